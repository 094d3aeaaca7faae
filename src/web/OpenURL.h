#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class SettingsStore;

/**
 * "Open URL": asks for the address of a page, offering the download history (DLHistory) in its
 * drop-down and an Internet shortcut from the bookmarks folder through "&Favorites...".
 */
class TURLDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TURLDlg(QWidget *parent);

    /**
     * Shows the dialog with initial as the entry text; true when closed with OK. The entry is then
     * added to the download history (without a login part), unless it is there in any letter case.
     */
    bool execute(const QString &initial);
    /** The entry text as the box shows it (Enter and OK leave it unchanged). */
    QString entry() const;

    QComboBox *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

public slots:
    void Button3Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateOk();
};
