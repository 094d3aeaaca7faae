/*
 * Walks the user through three pages and ends with an upload request built from what the widgets
 * hold. Next on page 1 goes straight to page 3 with the selected account, while New or Edit opens
 * page 2, whose account is written to the settings before page 3 appears. The summary labels of
 * page 1 double as storage: both routes fill them, and request() reads host, port and user back
 * from them, with m_connection and m_keyFile travelling alongside. One Next button serves all
 * three pages, so the update methods of pages 2 and 3 do nothing while another page shows.
 */
#include "web/FTPUpload.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "platform/AppPaths.h"
#include "platform/DesktopShell.h"
#include "platform/PasswordProtection.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "web/FtpAccounts.h"
#include "web/FtpUploadTarget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Hands the same pointer back with its own type, so that a widget can be created, named and
// assigned in one expression.
template<class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The buddy is what makes the "&" letter of the caption work: its shortcut moves the focus to that
// field.
QLabel *buddyLabel(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel *boldLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Masking changes only what is displayed; text() still returns the characters as typed, which is
// what storeAccount and request() read.
QLineEdit *lineEdit(const char *name, QWidget *parent, bool masked = false)
{
    auto *edit = named(new QLineEdit(parent), name);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

/** What the account page says under the connection box about the choice. */
QString connectionNote(FtpConnection connection)
{
    switch (connection) {
    case FtpConnection::Tls: return QStringLiteral("Nothing goes to a server without TLS.");
    case FtpConnection::TlsWhenOffered: return QStringLiteral("The password may travel unencrypted.");
    case FtpConnection::Sftp: return QStringLiteral("The server's key is checked first.");
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new connection has no note.
    return {};
}

} // namespace

// Builds the pages first, then the buttons, and loads the accounts last: loadAccounts enables or
// disables butNext, which must exist by then.
TFTPUpDlg::TFTPUpDlg(const QString &uploadPath, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FTPUpDlg"));
    setWindowTitle(QStringLiteral("Save To Web"));
    if (parent) {
        // Only the font family is taken from the parent; the size and weight stay the dialog's
        // own.
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }
    PC = named(new QStackedWidget(this), "PC");
    // The position in the stack is the page number used elsewhere: 0 and 2 as well as the 1 that
    // updatePage2Next tests. The pages are created without a parent, and addWidget takes ownership
    // of them.
    PC->addWidget(buildPage1());
    PC->addWidget(buildPage2());
    PC->addWidget(buildPage3());
    // The textChanged signal already reaches updateFinish here, while butNext is still null;
    // m_onPage3 being false keeps that call away from the button.
    edUp->setText(uploadPath);

    butHelp = named(new QPushButton(QStringLiteral("&Help"), this), "butHelp");
    butCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "butCancel");
    butNext = named(new QPushButton(QStringLiteral("&Next >>"), this), "butNext");
    butNext->setDefault(true);
    connect(butHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic::SaveToWeb); });
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(butNext, &QPushButton::clicked, this, &TFTPUpDlg::butNextClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(butHelp);
    buttons->addStretch(1);
    buttons->addWidget(butCancel);
    buttons->addWidget(butNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PC, 1);
    layout->addLayout(buttons);

    for (int i = 0; i < PC->count(); ++i)
        giveThemedPageFace(PC->widget(i));
    setFixedClientSize(this, QSize(326, 283));
    loadAccounts();
}

QWidget *TFTPUpDlg::buildPage1()
{
    auto *page = named(new QWidget, "TabSheet1");
    cbAccount = named(new QComboBox(page), "cbAccount");
    QFont bold = cbAccount->font();
    bold.setBold(true);
    cbAccount->setFont(bold);
    butNew = named(new QPushButton(QStringLiteral("Ne&w..."), page), "butNew");
    butEdit = named(new QPushButton(QStringLiteral("&Edit..."), page), "butEdit");
    butDelete = named(new QPushButton(QStringLiteral("&Delete"), page), "butDelete");
    // Both need a selected account; updatePage1Buttons enables them once there is one.
    butEdit->setEnabled(false);
    butDelete->setEnabled(false);
    connect(butNew, &QPushButton::clicked, this, &TFTPUpDlg::butNewClick);
    connect(butEdit, &QPushButton::clicked, this, &TFTPUpDlg::butEditClick);
    connect(butDelete, &QPushButton::clicked, this, &TFTPUpDlg::butDeleteClick);
    connect(cbAccount, &QComboBox::currentIndexChanged, this, &TFTPUpDlg::accountSelected);

    lHost = named(new QLabel(page), "lHost");
    lPort = named(new QLabel(page), "lPort");
    lUser = named(new QLabel(page), "lUser");
    lPass = named(new QLabel(page), "lPass");
    lConnection = named(new QLabel(page), "lConnection");
    auto *summary = new QGridLayout;
    int row = 0;
    for (auto [caption, value] : {std::pair{"Hostname:", lHost}, std::pair{"Port:", lPort},
                                  std::pair{"Connection:", lConnection}, std::pair{"Username:", lUser},
                                  std::pair{"Password:", lPass}}) {
        summary->addWidget(boldLabel(QLatin1String(caption), page), row, 0);
        // Shows stored text literally. With the default automatic detection, a host or user name
        // that looks like HTML would be rendered as rich text.
        value->setTextFormat(Qt::PlainText);
        summary->addWidget(value, row++, 1);
    }
    summary->setColumnStretch(1, 1);

    auto *accountButtons = new QHBoxLayout;
    accountButtons->addWidget(butNew);
    accountButtons->addWidget(butEdit);
    accountButtons->addWidget(butDelete);
    accountButtons->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buddyLabel(QStringLiteral("&Account name:"), cbAccount, page));
    layout->addWidget(cbAccount);
    layout->addLayout(accountButtons);
    layout->addSpacing(8);
    layout->addLayout(summary);
    layout->addStretch(1);
    return page;
}

QWidget *TFTPUpDlg::buildPage2()
{
    auto *page = named(new QWidget, "TabSheet2");
    edNewAc = lineEdit("edNewAc", page);
    edNewHost = lineEdit("edNewHost", page);
    edNewPort = lineEdit("edNewPort", page);
    edNewPort->setText(QStringLiteral("21"));
    // Digits only: what is typed must still read as a port number.
    edNewPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edNewPort));
    cbConnection = named(new QComboBox(page), "cbConnection");
    // The items must follow the order of the enumerators, because page2Connection turns the index
    // straight into an FtpConnection: the third entry has index 2, which is Sftp.
    for (const FtpConnection connection : {FtpConnection::Tls, FtpConnection::TlsWhenOffered, FtpConnection::Sftp})
        cbConnection->addItem(FtpAccounts::connectionName(connection));
    lConnectionNote = named(new QLabel(page), "lConnectionNote");
    // As wide as the widest note, so that the dialog is sized for each of them.
    int noteWidth = 0;
    for (const FtpConnection connection : {FtpConnection::Tls, FtpConnection::TlsWhenOffered, FtpConnection::Sftp})
        noteWidth = std::max(noteWidth, lConnectionNote->fontMetrics().horizontalAdvance(connectionNote(connection)));
    lConnectionNote->setMinimumWidth(noteWidth + 2);
    lConnectionNote->setText(connectionNote(FtpConnection::Tls));
    edNewUser = lineEdit("edNewUser", page);
    edNewPass = lineEdit("edNewPass", page, true);
    edKeyFile = lineEdit("edKeyFile", page);
    butKeyFile = named(new QPushButton(QStringLiteral("..."), page), "butKeyFile");
    butKeyFile->setAccessibleName(QStringLiteral("Browse for the key file"));
    butKeyFile->setToolTip(QStringLiteral("Browse"));
    butKeyFile->setFixedWidth(butKeyFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    cbRem = named(new QCheckBox(QStringLiteral("Re&member password"), page), "cbRem");
    cbRem->setChecked(true);
    edNewHost->installEventFilter(this);

    auto *grid = new QGridLayout(page);
    int row = 0;
    m_newPassLabel = buddyLabel(QStringLiteral("Pass&word:"), edNewPass, page);
    m_keyFileLabel = buddyLabel(QStringLiteral("&Key file:"), edKeyFile, page);
    auto *keyFileRow = new QHBoxLayout;
    keyFileRow->addWidget(edKeyFile, 1);
    keyFileRow->addWidget(butKeyFile);
    // When fieldLayout is given it takes the cell and field is ignored, as for the key file, whose
    // edit already sits in keyFileRow beside its browse button. Each call uses up one row.
    const auto addRow = [&](QLabel *label, QWidget *field, QLayout *fieldLayout = nullptr) {
        grid->addWidget(label, row, 0);
        if (fieldLayout)
            grid->addLayout(fieldLayout, row++, 1);
        else
            grid->addWidget(field, row++, 1);
    };
    addRow(buddyLabel(QStringLiteral("&Account name:"), edNewAc, page), edNewAc);
    addRow(buddyLabel(QStringLiteral("Hos&tname:"), edNewHost, page), edNewHost);
    addRow(buddyLabel(QStringLiteral("Po&rt:"), edNewPort, page), edNewPort);
    addRow(buddyLabel(QStringLiteral("&Connection:"), cbConnection, page), cbConnection);
    grid->addWidget(lConnectionNote, row++, 1);
    addRow(buddyLabel(QStringLiteral("&Username:"), edNewUser, page), edNewUser);
    addRow(m_newPassLabel, edNewPass);
    addRow(m_keyFileLabel, edKeyFile, keyFileRow);
    // The key file is left out because updatePage2Next does not look at it: it is optional even
    // for SFTP.
    for (QLineEdit *edit : {edNewAc, edNewHost, edNewPort, edNewUser, edNewPass})
        connect(edit, &QLineEdit::textChanged, this, &TFTPUpDlg::updatePage2Next);
    grid->addWidget(cbRem, row++, 1);
    grid->setRowStretch(row, 1);
    QWidget *order[] = {edNewAc, edNewHost, edNewPort, cbConnection, edNewUser, edNewPass, edKeyFile, butKeyFile, cbRem};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Connected only after the items are in. The first addItem moves the index from -1 to 0, which
    // would otherwise run connectionChosen before the key file widgets exist.
    connect(cbConnection, &QComboBox::currentIndexChanged, this, &TFTPUpDlg::connectionChosen);
    connect(butKeyFile, &QPushButton::clicked, this, &TFTPUpDlg::browseKeyFile);
    // clicked comes from the user alone, not from setChecked. butNewClick and butEditClick
    // therefore set the enabled state of the password field and its label themselves. Unticking
    // the box leaves the typed password in the field, so it can still serve this one upload.
    connect(cbRem, &QCheckBox::clicked, this, [this](bool checked) {
        edNewPass->setEnabled(checked);
        m_newPassLabel->setEnabled(checked);
        updatePage2Next();
    });
    return page;
}

QWidget *TFTPUpDlg::buildPage3()
{
    auto *page = named(new QWidget, "TabSheet3");
    edPW = lineEdit("edPW", page, true);
    m_pwLabel = buddyLabel(QStringLiteral("Pass&word:"), edPW, page);
    // The two buttons share a parent, so Qt treats them as exclusive: checking one unchecks the
    // other. toPage3 relies on this when it forces binary.
    rbAscii = named(new QRadioButton(QStringLiteral("&ASCII"), page), "rbAscii");
    rbBinary = named(new QRadioButton(QStringLiteral("&Binary"), page), "rbBinary");
    rbAscii->setChecked(true);
    m_modeLabel = new QLabel(QStringLiteral("Transfer mode:"), page);
    auto *hint = new QLabel(QStringLiteral("Enter the destination path for this file on the host, then click Finish to upload."), page);
    hint->setWordWrap(true);
    edUp = lineEdit("edUp", page);
    connect(edPW, &QLineEdit::textChanged, this, &TFTPUpDlg::updateFinish);
    connect(edUp, &QLineEdit::textChanged, this, &TFTPUpDlg::updateFinish);

    auto *passRow = new QHBoxLayout;
    passRow->addWidget(m_pwLabel);
    passRow->addWidget(edPW, 1);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(m_modeLabel);
    modeRow->addWidget(rbAscii);
    modeRow->addWidget(rbBinary);
    modeRow->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(passRow);
    layout->addLayout(modeRow);
    layout->addSpacing(8);
    layout->addWidget(hint);
    layout->addWidget(buddyLabel(QStringLiteral("Uploa&d path:"), edUp, page));
    layout->addWidget(edUp);
    layout->addStretch(1);
    return page;
}

// Fills the box and shows the first account. With no accounts the summary stays blank and Next,
// Edit and Delete are disabled, which leaves New as the way forward.
void TFTPUpDlg::loadAccounts()
{
    // Adding the first item to an empty box selects it and would emit currentIndexChanged. With
    // the signal held back, accountSelected runs once, by the explicit call below.
    const QSignalBlocker quiet(cbAccount);
    cbAccount->addItems(FtpAccounts::names(SettingsStore::instance()));
    clearSummary();
    PC->setCurrentIndex(0);
    if (cbAccount->count() > 0) {
        cbAccount->setCurrentIndex(0);
        accountSelected();
    }
    updatePage1Buttons();
}

// Clears the decoded password and key file together with the labels, so that nothing of a deleted
// account is carried into an upload.
void TFTPUpDlg::clearSummary()
{
    for (QLabel *label : {lHost, lPort, lConnection, lUser, lPass})
        label->clear();
    m_password.clear();
    m_keyFile.clear();
}

// Makes the selected account the current one for page 3. It runs from the box's signal, and
// directly where that signal is blocked, in loadAccounts and butDeleteClick. An empty name leaves
// the summary as it was.
void TFTPUpDlg::accountSelected()
{
    const QString name = cbAccount->currentText();
    if (!name.isEmpty()) {
        const FtpAccount account = FtpAccounts::read(name, SettingsStore::instance());
        lHost->setText(account.host);
        lPort->setText(account.port);
        lUser->setText(account.user);
        lConnection->setText(FtpAccounts::connectionName(account.connection));
        m_connection = account.connection;
        m_keyFile = account.keyFile;
        // A password this user's key did not seal counts as not remembered: it will be asked for.
        m_password = PasswordProtection::unprotect(account.storedPassword).value_or(QString());
        // One asterisk for each character; the label is empty when no password is available, which
        // is also when page 3 asks for it.
        lPass->setText(QString(m_password.size(), QLatin1Char('*')));
    }
    updatePage1Buttons();
}

void TFTPUpDlg::updatePage1Buttons()
{
    const bool chosen = cbAccount->count() > 0 && cbAccount->currentIndex() >= 0;
    butNext->setEnabled(chosen);
    butEdit->setEnabled(chosen);
    butDelete->setEnabled(chosen);
}

// Opens page 2 blank for a new account. While the fields are being reset page 1 is still showing,
// so the textChanged signals do not touch Next; the explicit updatePage2Next after the page switch
// sets it.
void TFTPUpDlg::butNewClick()
{
    m_editing = false;
    edNewAc->setReadOnly(false);
    edNewAc->setBackgroundRole(QPalette::Base);
    for (QLineEdit *edit : {edNewAc, edNewHost, edNewUser, edNewPass, edKeyFile})
        edit->clear();
    cbConnection->setCurrentIndex(int(FtpConnection::Tls));
    // setCurrentIndex emits nothing when the index is already the wanted one, so the port, note
    // and key file box are brought in line by a direct call.
    connectionChosen();
    edNewPort->setText(FtpAccounts::defaultPort(FtpConnection::Tls));
    cbRem->setChecked(true);
    edNewPass->setEnabled(true);
    m_newPassLabel->setEnabled(true);
    PC->setCurrentIndex(1);
    updatePage2Next();
    edNewAc->setFocus();
}

// Opens page 2 with the selected account, read afresh from the settings except for the password,
// which is the one accountSelected already decoded.
void TFTPUpDlg::butEditClick()
{
    m_editing = true;
    const FtpAccount account = FtpAccounts::read(cbAccount->currentText(), SettingsStore::instance());
    edNewAc->setText(account.name);
    edNewHost->setText(account.host);
    cbConnection->setCurrentIndex(int(account.connection));
    connectionChosen();
    // Set after connectionChosen, which may swap a default port: the stored port must have the
    // last word. A missing port reads as empty and keeps Next disabled until one is typed.
    edNewPort->setText(account.port);
    edKeyFile->setText(account.keyFile);
    edNewUser->setText(account.user);
    edNewPass->setText(m_password);
    // Ticked only when there is a password to show. If the box stays unticked, storeAccount writes
    // an empty password.
    cbRem->setChecked(!m_password.isEmpty());
    edNewPass->setEnabled(cbRem->isChecked());
    m_newPassLabel->setEnabled(cbRem->isChecked());
    // The name is the key the account is stored under. Changing it here would write a second
    // account and leave the first in place, so the field is locked and takes the button colour to
    // show it.
    edNewAc->setReadOnly(true);
    QPalette face = edNewAc->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    edNewAc->setPalette(face);
    PC->setCurrentIndex(1);
    updatePage2Next();
    edNewHost->setFocus();
}

// Deletes the selected account after a confirmation, then shows the first one left. Any answer but
// Yes, or a failed removal, leaves the box and the summary unchanged.
void TFTPUpDlg::butDeleteClick()
{
    if (cbAccount->count() == 0 || cbAccount->currentIndex() < 0)
        return;
    const QString name = cbAccount->currentText();
    if (prompts().message(QStringLiteral("Delete Account"),
                          QStringLiteral("Are you sure you want to delete the account \"") + name + QStringLiteral("\"?      "),
                          MsgIcon::Question, MsgYes | MsgNo)
        != MsgYes)
        return;
    if (!FtpAccounts::remove(name, SettingsStore::instance())) {
        prompts().message(QStringLiteral("Account Deletion Error"),
                          QStringLiteral("The account could not be deleted. The registry key was not found.      "),
                          MsgIcon::Error, MsgOk);
        return;
    }
    clearSummary();
    {
        // Removing the current item and choosing another would each emit currentIndexChanged. The
        // block holds these back so that the account is read once, after the box has settled.
        const QSignalBlocker quiet(cbAccount);
        cbAccount->removeItem(cbAccount->currentIndex());
        if (cbAccount->count() > 0)
            cbAccount->setCurrentIndex(0);
    }
    // When the last account is gone there is nothing to read: the summary stays cleared and
    // updatePage1Buttons disables Next.
    if (cbAccount->count() > 0)
        accountSelected();
    updatePage1Buttons();
}

// Enables Next when every required field of page 2 is filled. A password is required only if it is
// to be remembered and the connection is not SFTP; otherwise page 3 can ask for it.
void TFTPUpDlg::updatePage2Next()
{
    if (PC->currentIndex() != 1)
        return;
    bool complete = !edNewAc->text().isEmpty() && !edNewHost->text().isEmpty() && !edNewPort->text().isEmpty()
                    && !edNewUser->text().isEmpty();
    // SFTP may log in without a password: by the ssh-agent or a key without a passphrase.
    if (cbRem->isChecked() && page2Connection() != FtpConnection::Sftp)
        complete = complete && !edNewPass->text().isEmpty();
    butNext->setEnabled(complete);
}

FtpConnection TFTPUpDlg::page2Connection() const
{
    // A box with no selection has index -1, which counts as Tls here.
    return FtpConnection(std::max(0, cbConnection->currentIndex()));
}

// Brings the port, the note and the key file box in line with the chosen connection.
// m_shownConnection holds the previous choice, so it must be compared before it is overwritten.
void TFTPUpDlg::connectionChosen()
{
    const FtpConnection chosen = page2Connection();
    const bool sftp = chosen == FtpConnection::Sftp;
    const bool wasSftp = m_shownConnection == FtpConnection::Sftp;
    // The port changes only on a move between FTP and SFTP, and only if it still is the old
    // default. From Tls to Sftp, 21 becomes 22 but 2121 stays; from Tls to TlsWhenOffered nothing
    // changes.
    if (sftp != wasSftp && edNewPort->text() == FtpAccounts::defaultPort(m_shownConnection))
        edNewPort->setText(FtpAccounts::defaultPort(chosen));
    m_shownConnection = chosen;
    for (QWidget *keyFile : {static_cast<QWidget *>(edKeyFile), static_cast<QWidget *>(butKeyFile),
                             static_cast<QWidget *>(m_keyFileLabel)})
        keyFile->setEnabled(sftp);
    lConnectionNote->setText(connectionNote(chosen));
    updatePage2Next();
}

// Lets the user pick the key file; cancelling leaves the field as it was.
void TFTPUpDlg::browseKeyFile()
{
    FileDialogState state;
    state.title = QStringLiteral("Key File");
    state.filter = QStringLiteral("All Files|*");
    const QFileInfo current(edKeyFile->text());
    const QString sshFolder = AppPaths::homeFolder() + QStringLiteral("/.ssh");
    // Starts in the folder of the path already entered if that folder exists, else in .ssh under
    // the home folder if there is one, else in the home folder itself.
    state.folder = !edKeyFile->text().isEmpty() && current.absoluteDir().exists() ? current.absolutePath()
                   : QFileInfo(sshFolder).isDir()                                  ? sshFolder
                                                                                   : AppPaths::homeFolder();
    if (prompts().openFile(state) && !state.fileName.isEmpty())
        edKeyFile->setText(state.fileName);
    edKeyFile->setFocus();
}

// Enables Finish when there is an upload path and either a password or an SFTP connection, which
// may log in without one. Before page 3 the call does nothing.
void TFTPUpDlg::updateFinish()
{
    if (m_onPage3)
        butNext->setEnabled((!edPW->text().isEmpty() || m_connection == FtpConnection::Sftp) && !edUp->text().isEmpty());
}

// Moves the wizard on from whichever page is showing. Page 3 has no way back, so its password
// field is prepared here once, before toPage3 decides where the focus goes.
void TFTPUpDlg::butNextClick()
{
    switch (PC->currentIndex()) {
    case 0:
        // A remembered password is filled in and locked; without one the field stays empty and
        // enabled for typing.
        if (!m_password.isEmpty()) {
            edPW->setText(m_password);
            edPW->setEnabled(false);
            m_pwLabel->setEnabled(false);
        }
        toPage3(cbAccount->currentText());
        break;
    case 1:
        if (!storeAccount())
            return;
        // Takes the password from page 2 even when it is not to be remembered, so it need not be
        // typed twice. The page 3 field is open for typing only if none was given.
        edPW->setText(edNewPass->text());
        edPW->setEnabled(edPW->text().isEmpty());
        m_pwLabel->setEnabled(edPW->isEnabled());
        toPage3(edNewAc->text());
        break;
    default:
        // An empty error means the target was accepted, and the dialog closes. The widgets keep
        // their values, so request() and target() give the same answer after accept().
        if (const FtpTarget refused = target(); !refused.error.isEmpty()) {
            // The wizard stays open with what was typed, so only the path needs mending.
            prompts().message(QStringLiteral("Save To Web"), refused.error, MsgIcon::Warning, MsgOk);
            edUp->setFocus();
            edUp->selectAll();
            return;
        }
        accept();
        break;
    }
}

// Checks the name, asks before replacing another account, writes the account and makes it the
// current one. On false the wizard stays on page 2 with the focus in the name field and nothing
// written.
bool TFTPUpDlg::storeAccount()
{
    SettingsStore &store = SettingsStore::instance();
    const QString name = edNewAc->text();
    if (!FtpAccounts::isValidName(name)) {
        prompts().message(QStringLiteral("Save To Web"),
                          QStringLiteral("An account name cannot contain \"\\\" or control characters.      "),
                          MsgIcon::Warning, MsgOk);
        edNewAc->setFocus();
        return false;
    }
    // The question is only for new accounts: when editing, the account exists by design and
    // replacing it is the purpose.
    if (!m_editing && FtpAccounts::exists(name, store)
        && prompts().message(QStringLiteral("Save To Web"),
                             QStringLiteral("An account named \"") + name
                                 + QStringLiteral("\" already exists. Do you want to replace it?      "),
                             MsgIcon::Question, MsgYes | MsgNo)
               != MsgYes) {
        edNewAc->setFocus();
        return false;
    }
    FtpAccount account;
    account.name = name;
    account.host = edNewHost->text();
    account.port = edNewPort->text();
    account.user = edNewUser->text();
    account.connection = page2Connection();
    // The disabled key file box may still hold a path from an earlier switch to SFTP; for the FTP
    // connections that path is not stored.
    if (account.connection == FtpConnection::Sftp)
        account.keyFile = edKeyFile->text();
    // Without a usable key the password is not remembered rather than stored in the clear.
    if (cbRem->isChecked())
        account.storedPassword = PasswordProtection::protect(edNewPass->text()).value_or(QString());
    FtpAccounts::write(account, store);
    // request() reads these labels, not the fields of page 2, so they must show the new account
    // before page 3 is reached.
    lHost->setText(account.host);
    lPort->setText(account.port);
    lUser->setText(account.user);
    lConnection->setText(FtpAccounts::connectionName(account.connection));
    m_connection = account.connection;
    m_keyFile = account.keyFile;
    return true;
}

// Shows page 3 for the account that accountSelected or storeAccount made current. m_connection
// must already be set, since it decides the transfer mode and whether Finish needs a password.
void TFTPUpDlg::toPage3(const QString &accountName)
{
    setWindowTitle(QStringLiteral("Save To Web: ") + accountName);
    PC->setCurrentIndex(2);
    m_onPage3 = true;
    // SFTP has no ASCII mode: the file goes as it is.
    const bool sftp = m_connection == FtpConnection::Sftp;
    if (sftp)
        rbBinary->setChecked(true);
    for (QWidget *mode : {static_cast<QWidget *>(m_modeLabel), static_cast<QWidget *>(rbAscii),
                          static_cast<QWidget *>(rbBinary)})
        mode->setEnabled(!sftp);
    // The focus goes to the first field that still needs typing: the password, or the path when
    // the password is already filled in and locked.
    if (edPW->isEnabled())
        edPW->setFocus();
    else
        edUp->setFocus();
    butNext->setText(QStringLiteral("Fi&nish"));
    butNext->setDefault(true);
    // Needed even if no text changes from here on: the password was filled in before m_onPage3 was
    // set, so its signal was ignored.
    updateFinish();
}

// Collects the request from the widgets on each call, so it follows later edits. The password
// comes from page 3, whether it was typed there or filled in by butNextClick.
UploadRequest TFTPUpDlg::request() const
{
    UploadRequest request;
    request.host = lHost->text();
    request.port = lPort->text();
    request.user = lUser->text();
    request.password = edPW->text();
    request.mode = rbBinary->isChecked() ? QStringLiteral("b") : QStringLiteral("a");
    request.path = edUp->text();
    request.connection = m_connection;
    request.keyFile = m_connection == FtpConnection::Sftp ? m_keyFile : QString();
    // Drops one leading slash: "/pub/a.html" becomes "pub/a.html", while "//pub" keeps its second
    // slash.
    if (request.path.startsWith(QLatin1Char('/')))
        request.path.remove(0, 1);
    return request;
}

FtpTarget TFTPUpDlg::target() const
{
    return ftpUploadTarget(request());
}

// F1 ends here; other keys go to QDialog, which handles Escape and Enter.
void TFTPUpDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpTopic::SaveToWeb);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFTPUpDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edNewHost && event->type() == QEvent::FocusOut && !edNewHost->text().isEmpty()) {
        QString host = edNewHost->text();
        if (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        if (host.startsWith(QLatin1String("sftp://"), Qt::CaseInsensitive))
            host.remove(0, 7);
        const qsizetype scheme = host.indexOf(QLatin1String("ftp://"), 0, Qt::CaseInsensitive);
        if (scheme >= 0)
            host.remove(scheme, 6);
        edNewHost->setText(host);
    }
    return QDialog::eventFilter(watched, event);
}
