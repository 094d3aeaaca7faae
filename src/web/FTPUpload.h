#pragma once

#include "web/FtpUploadTarget.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

/** What "Save To Web" uploads where, as the wizard leaves it. */
struct UploadRequest
{
    QString host;
    QString port;
    QString user;
    QString password;
    /** "b" binary, "a" ASCII. */
    QString mode;
    /** The path below the login folder, one leading "/" removed. */
    QString path;
};

/**
 * The "Save To Web" wizard: page 1 chooses a stored account (New, Edit and Delete manage them),
 * page 2 enters a new or changed account, page 3 takes the password (when none is remembered), the
 * transfer mode and the upload path. An account is stored when page 2 is left, whatever follows;
 * its password only in protected form (PasswordProtection), and only with "Re&member password".
 */
class TFTPUpDlg : public QDialog
{
    Q_OBJECT

public:
    /** uploadPath: the path proposed in "Uploa&d path:". */
    TFTPUpDlg(const QString &uploadPath, QWidget *parent);

    /** The request as the dialog stands. */
    UploadRequest request() const;
    /** Where the request uploads to; "Fi&nish" keeps the wizard open while it is refused. */
    FtpTarget target() const;

    QStackedWidget *PC = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butCancel = nullptr;
    QPushButton *butNext = nullptr;
    // Page 1
    QComboBox *cbAccount = nullptr;
    QPushButton *butNew = nullptr;
    QPushButton *butEdit = nullptr;
    QPushButton *butDelete = nullptr;
    QLabel *lHost = nullptr;
    QLabel *lPort = nullptr;
    QLabel *lUser = nullptr;
    QLabel *lPass = nullptr;
    // Page 2
    QLineEdit *edNewAc = nullptr;
    QLineEdit *edNewHost = nullptr;
    QLineEdit *edNewPort = nullptr;
    QLineEdit *edNewUser = nullptr;
    QLineEdit *edNewPass = nullptr;
    QCheckBox *cbRem = nullptr;
    // Page 3
    QLineEdit *edPW = nullptr;
    QRadioButton *rbAscii = nullptr;
    QRadioButton *rbBinary = nullptr;
    QLineEdit *edUp = nullptr;

public slots:
    void butNewClick();
    void butEditClick();
    void butDeleteClick();
    void butNextClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage1();
    QWidget *buildPage2();
    QWidget *buildPage3();
    void loadAccounts();
    void accountSelected();
    void updatePage1Buttons();
    void updatePage2Next();
    void updateFinish();
    /** Leaves page 2: false when the account must not (or may not yet) be stored. */
    bool storeAccount();
    void toPage3(const QString &accountName);
    void clearSummary();

    QLabel *m_pwLabel = nullptr;
    QLabel *m_newPassLabel = nullptr;
    /** The decoded password of the account chosen on page 1. */
    QString m_password;
    bool m_editing = false;
    bool m_onPage3 = false;
};
