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

/**
 * The "Save To Web" wizard: page 1 chooses a stored account (New, Edit and Delete manage them),
 * page 2 enters a new or changed account (its connection: FTP with TLS, FTP with TLS when offered,
 * or SFTP with an optional key file), page 3 takes the password (when none is remembered), the
 * transfer mode and the upload path. An account is stored when page 2 is left, whatever follows;
 * its password (or key passphrase) only in protected form (PasswordProtection), and only with
 * "Re&member password". An SFTP account may go without a password (the ssh-agent, or a key file
 * without a passphrase) and is always sent in binary mode.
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
    QLabel *lConnection = nullptr;
    // Page 2
    QLineEdit *edNewAc = nullptr;
    QLineEdit *edNewHost = nullptr;
    QLineEdit *edNewPort = nullptr;
    QComboBox *cbConnection = nullptr;
    /** Under the connection box: what the chosen connection risks. */
    QLabel *lConnectionNote = nullptr;
    QLineEdit *edNewUser = nullptr;
    QLineEdit *edNewPass = nullptr;
    QLineEdit *edKeyFile = nullptr;
    QPushButton *butKeyFile = nullptr;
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
    /** The connection box changed: the port follows (21 and 22), the key file box is for SFTP only. */
    void connectionChosen();
    void browseKeyFile();
    FtpConnection page2Connection() const;
    void updateFinish();
    /** Leaves page 2: false when the account must not (or may not yet) be stored. */
    bool storeAccount();
    void toPage3(const QString &accountName);
    void clearSummary();

    QLabel *m_pwLabel = nullptr;
    QLabel *m_newPassLabel = nullptr;
    QLabel *m_keyFileLabel = nullptr;
    QLabel *m_modeLabel = nullptr;
    /** The decoded password of the account chosen on page 1. */
    QString m_password;
    /** The connection and key file of the account chosen on page 1 or stored on page 2. */
    FtpConnection m_connection = FtpConnection::Tls;
    QString m_keyFile;
    FtpConnection m_shownConnection = FtpConnection::Tls;
    bool m_editing = false;
    bool m_onPage3 = false;
};
