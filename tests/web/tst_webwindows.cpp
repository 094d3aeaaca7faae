// Open From Web in the main window: the menu items, the Open URL dialog, the progress window and
// web entries of the history, against a real HTTP peer on 127.0.0.1.
#include "app/Document.h"
#include "app/History.h"
#include "app/FeatureHost.h"
#include "controls/FileLbl.h"
#include "editor/zkRichEdit.h"
#include "platform/PasswordProtection.h"
#include "platform/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "web/DownloadHistory.h"
#include "web/FTPUpload.h"
#include "web/FtpAccounts.h"
#include "web/OpenURL.h"
#include "web/Progress.h"
#include "web/SshKnownHosts.h"
#include "web/WebCommands.h"
#include "SshPeer.h"
#include "WebPeer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Drives the main window's web download and upload commands from menu item to result, over real
// local HTTP, FTP and SSH peers. Qt Test runs init and cleanup around each test and each data row,
// so a test starts with fresh settings, an empty document and a new window. Dialogs are modal: a
// test first registers a handler with whenModal and queues message answers, then triggers the
// action, which returns only once the dialogs are closed. Transfers go on afterwards, so results
// are awaited with QTRY macros in the status panel, the document, the peer's log or the stored
// file.
class TstWebWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openFromWebMenuDownloads();
    void trailingSlashAsksOnce();
    // Qt Test pairs this slot with the test of the same name by its _data suffix and runs that
    // test once per row, with init and cleanup around each row.
    void enterOpensTheBoxText_data();
    void enterOpensTheBoxText();
    void failedDownloadReported();
    void historyEntryDownloadsAgain();
    void closingTheWindowStopsTheTransfer();
    void saveToWebWithNewAccount();
    void saveToWebWithStoredAccount();
    void wrongPasswordKeepsTheAccount();
    void refusedPathKeepsTheWizard();
    void nextFollowsRememberPassword();
    void connectionChoiceOnTheAccountPage();
    void oldAccountShowsItsConnection();
    void requiredTlsAgainstPlainServer();
    void sftpAccountTrustsTheServerOnce();
    void dialogsShowWholeTexts();

private:
    // Looked up by object name on each call rather than kept, so it follows m_main when that is
    // rebuilt. The result is null if no such child exists, which init rules out before a test
    // starts.
    WebCommands *commands() const { return m_main.widget()->findChild<WebCommands *>(QStringLiteral("WebCommands")); }
    /** Answers the next Open URL dialog with entry and OK. */
    static void typeAddress(const QString &entry);
    /** Starts the FTP peer over a fresh folder. */
    void startFtp();
    /** Stores an account for the FTP peer with a remembered password. */
    void storeAccount(const QString &name, const QString &password);

    // Null except in tests that call startFtp. Anything that reads its port, storeAccount
    // included, must come after that call.
    std::unique_ptr<WebPeer> m_ftp;
    QString m_ftpRoot;

    // Holds the test environment and the scripted answers to message and file prompts. It is
    // created before the window and released after it.
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<WebPeer> m_http;
    HostWindow m_main;
};

// The order matters: the fixture comes first, then the global document is reset, and only then is
// the window built, so that it starts from clean state.
void TstWebWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    // document() is shared by the whole process, so a file name, source address or format left by
    // the previous test would leak into this one.
    document() = DocumentModel{};
    m_http = std::make_unique<WebPeer>(QStringLiteral("webpeer.py"));
    QVERIFY(m_http->port());
    m_main = WindowFixture::buildHostWindow();
    m_main.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.widget()));
    QVERIFY(commands());
}

void TstWebWindows::cleanup()
{
    // The window goes first, while the peers it may still be talking to and the fixture it was
    // built under exist. The reset of m_ftp does nothing in tests that never started it.
    m_main.reset();
    m_http.reset();
    m_ftp.reset();
    m_fixture.reset();
}

// Only registers the answer and returns; the dialog appears when the caller triggers the action
// afterwards. The entry is therefore captured by value. A failed check inside the handler leaves
// the handler, not the calling test.
void TstWebWindows::typeAddress(const QString &entry)
{
    whenModal<TURLDlg>([entry](TURLDlg &dialog) {
        // With an empty box there is nothing to open, so OK must start disabled and come on
        // through the text change alone.
        QVERIFY(!dialog.Button1->isEnabled());
        dialog.Edit1->setEditText(entry);
        QVERIFY(dialog.Button1->isEnabled());
        dialog.Button1->click();
    });
}

void TstWebWindows::openFromWebMenuDownloads()
{
    // The command is reachable in two places, the File menu and the drop-down of the Open button.
    // The captions differ: only the File menu's has an access key.
    QAction *menuItem = m_main->action(QStringLiteral("OpenFromWeb1"));
    QVERIFY(menuItem);
    QCOMPARE(menuItem->text(), QStringLiteral("Op&en From Web..."));
    QVERIFY(m_main->menu(TopMenu::File)->actions().indexOf(menuItem)
            < m_main->menu(TopMenu::File)->actions().indexOf(m_main->action(QStringLiteral("Save1"))));
    auto *openButton = qobject_cast<QToolButton *>(m_main->button(QStringLiteral("butOpen")));
    QAction *dropDownItem = openButton->menu()->actions().last();
    QCOMPARE(dropDownItem->text(), QStringLiteral("Open From Web..."));

    // Without a scheme the address is requested over http.
    const QString entry = m_http->url(QStringLiteral("http"), QStringLiteral("dir/page.html")).mid(7);
    typeAddress(entry);
    dropDownItem->trigger();
    // The transfer has started but no event loop has run since trigger returned, so these checks
    // see it in flight. Anything that processes events before them could let the download finish
    // and make them fail.
    QVERIFY(m_main->editor()->isReadOnly());
    QVERIFY(!menuItem->isEnabled());
    QVERIFY(commands()->progressWindow());
    QCOMPARE(commands()->progressWindow()->windowTitle(), QStringLiteral("Open From Web"));
    QCOMPARE(commands()->progressWindow()->Label1->text(), QStringLiteral("Opening"));
    QCOMPARE(commands()->progressWindow()->FileLabel1->fileName(), QStringLiteral("http://") + entry);

    // Waiting here runs the event loop and lets the download complete. The title changes with the
    // loaded document, so the plain checks that follow can rely on it.
    QTRY_COMPARE(m_main.widget()->windowTitle(), QStringLiteral("Vantor Quillo - page.html"));
    QVERIFY(m_main->editor()->text().contains(QStringLiteral("Gr\u00fc\u00dfe")));
    // The name carries only the last part of the path behind a %web% marker; the full address is
    // kept apart in sourceUrl.
    QCOMPARE(document().fileName, QStringLiteral("%web%/page.html"));
    QCOMPARE(document().sourceUrl, QStringLiteral("http://") + entry);
    QVERIFY(!m_main->editor()->isModified());
    QVERIFY(!m_main->editor()->isReadOnly());
    QVERIFY(menuItem->isEnabled());
    QCOMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
    // Waited for separately, because the progress window may still be there for a moment after the
    // document has loaded.
    QTRY_VERIFY(!commands()->progressWindow());
    QCOMPARE(DownloadHistory::load(SettingsStore::instance()), QStringList{entry});
}

void TstWebWindows::trailingSlashAsksOnce()
{
    const QString folder = m_http->url(QStringLiteral("http"), QStringLiteral("dir/"));
    // Queued before the action, since the warning comes up inside trigger, when the test body has
    // no chance to answer.
    m_fixture->prompts().answerMessage(MsgOk);
    whenModal<TURLDlg>([folder](TURLDlg &first) {
        first.Edit1->setEditText(folder);
        // The handler for the reopened dialog is registered from inside the first one, before its
        // click, so it is ready when the second dialog appears.
        whenModal<TURLDlg>([folder](TURLDlg &second) {
            // The second run shows the address just entered.
            QCOMPARE(second.entry(), folder);
            // OK is disabled although the box is filled: the refused address has to be changed
            // before it can be sent again.
            QVERIFY(!second.Button1->isEnabled());
            second.Edit1->setEditText(folder + QStringLiteral("page.html"));
            second.Button1->click();
        });
        first.Button1->click();
    });
    m_main->action(QStringLiteral("OpenFromWeb1"))->trigger();
    // Both dialogs and the warning ran within trigger, so the count is final here. One message
    // shows that the corrected address was accepted without a further question.
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked()[0].caption, QStringLiteral("Document Name Required"));
    QCOMPARE(m_fixture->prompts().asked()[0].text, QStringLiteral("Please enter a valid document name after the directory path.      "));
    QTRY_COMPARE(document().fileName, QStringLiteral("%web%/page.html"));
}

void TstWebWindows::enterOpensTheBoxText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The history holds 127.0.0.1:{port}/other.html and 127.0.0.1:{port}/dir/page.html.
    QTest::newRow("other letter case") << "127.0.0.1:{port}/dir/PAGE.html" << "127.0.0.1:{port}/dir/PAGE.html";
    // Typing "pa" shows the rest of page.html as a completion, and Enter takes the text as shown,
    // not just the typed part.
    QTest::newRow("inline completion showing") << "127.0.0.1:{port}/dir/pa" << "127.0.0.1:{port}/dir/page.html";
    // The match ignores case, but only the missing "l" is added. The typed letters stay, giving
    // PAGE.html and not the page.html of the history.
    QTest::newRow("other letter case, completion showing") << "127.0.0.1:{port}/dir/PAGE.htm" << "127.0.0.1:{port}/dir/PAGE.html";
    // Both history entries could continue an address, yet nothing is proposed right after a slash.
    // The text therefore stays a folder, and the test takes its warning branch.
    QTest::newRow("no completion after a /") << "127.0.0.1:{port}/dir/" << "127.0.0.1:{port}/dir/";
}

void TstWebWindows::enterOpensTheBoxText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QString port = QString::number(m_http->port());
    // The peer's port is known only at run time, so the rows carry a placeholder. QFETCH made
    // local copies, which may be changed freely.
    typed.replace(QStringLiteral("{port}"), port);
    shown.replace(QStringLiteral("{port}"), port);
    for (const char *path : {"dir/page.html", "other.html"})
        QVERIFY(DownloadHistory::remember(QStringLiteral("127.0.0.1:%1/%2").arg(port, QLatin1String(path)), SettingsStore::instance()).ok());
    // A text ending in a slash names no document: it leads to the warning and a second dialog
    // instead of a download.
    const bool folder = shown.endsWith(u'/');
    if (folder)
        m_fixture->prompts().answerMessage(MsgOk);
    whenModal<TURLDlg>([typed, shown, folder](TURLDlg &dialog) {
        // Typed into the box, which has the focus and hands the keys to its entry.
        QTest::keyClicks(dialog.Edit1, typed);
        QCOMPARE(dialog.entry(), shown);
        if (folder) // the warning, then the dialog again: cancelled
            whenModal<TURLDlg>([](TURLDlg &second) { second.reject(); });
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        // Enter must close the dialog at once, in the folder case too, where the warning and the
        // second dialog have already come and gone by now.
        QVERIFY(!dialog.isVisible());
    });
    m_main->action(QStringLiteral("OpenFromWeb1"))->trigger();
    if (folder) {
        QCOMPARE(m_fixture->prompts().asked().size(), 1);
        QCOMPARE(m_fixture->prompts().asked()[0].caption, QStringLiteral("Document Name Required"));
        return;
    }
    QTRY_VERIFY(!commands()->transfer().isBusy());
    QVERIFY(m_http->log().contains(QStringLiteral("GET ") + shown.mid(shown.indexOf(u'/')) + u' '));
}

void TstWebWindows::failedDownloadReported()
{
    // Text in the editor makes the document modified, which brings up the save question that the
    // next line answers.
    m_main->editor()->setText(QStringLiteral("typed"));
    m_fixture->prompts().answerMessage(MsgNo); // the save question before the new document
    const QString address = m_http->url(QStringLiteral("http"), QStringLiteral("status/404"));
    typeAddress(address);
    m_main->action(QStringLiteral("OpenFromWeb1"))->trigger();
    // The panel shows its text with a leading space, while the tooltip has the same message
    // without it.
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" Download failed: 404 Not Found"));
    QCOMPARE(m_main.widget()->findChild<QLabel *>(QStringLiteral("StatPanel0"))->toolTip(), QStringLiteral("Download failed: 404 Not Found"));
    // The old text is gone even though the download failed, because the new document was made
    // first. What remains is an empty untitled document that still knows the address it was meant
    // to come from.
    QCOMPARE(m_main->editor()->text(), QString());
    QCOMPARE(document().fileName, QStringLiteral("Untitled.txt"));
    QCOMPARE(document().sourceUrl, address);
    QVERIFY(!commands()->progressWindow());
    QVERIFY(!m_main->editor()->isReadOnly());
}

void TstWebWindows::historyEntryDownloadsAgain()
{
    // The peer's query holds a "&", doubled in the entry's caption.
    const QString address = m_http->url(QStringLiteral("http"), QStringLiteral("page.html?a=1&b=2"));
    // A single "&" in a menu caption marks an access key, so the entry holds "a=1&&b=2". Choosing
    // it must turn that back into "a=1&b=2", which the peer's log confirms below.
    history().setEntries({QString(address).replace(QStringLiteral("&"), QStringLiteral("&&"))});
    auto *historyMenu = m_main.widget()->findChild<QMenu *>(QStringLiteral("History1"));
    QVERIFY(historyMenu);
    historyMenu->actions().last()->trigger();
    QTRY_COMPARE(document().sourceUrl, address);
    QTRY_VERIFY(m_main->editor()->text().contains(QStringLiteral("Gr\u00fc\u00dfe")));
    QVERIFY(m_http->log().contains(QStringLiteral("GET /page.html?a=1&b=2 ")));
}

void TstWebWindows::closingTheWindowStopsTheTransfer()
{
    // Calls the command directly, as the dialog plays no part in this test.
    commands()->OpenWebDocument(m_http->url(QStringLiteral("http"), QStringLiteral("slow")));
    QVERIFY(commands()->transfer().isBusy());
    // Some data must have arrived before the window closes, so that the close interrupts a running
    // transfer and not one still connecting.
    QTRY_VERIFY(commands()->progressWindow()->Prog->value() > 0);
    m_main.widget()->close();
    // Checked without waiting: the transfer must have stopped by the time close returns. The
    // closed window still exists, as m_main owns it until cleanup.
    QVERIFY(!commands()->transfer().isBusy());
    QVERIFY(!m_main->editor()->isReadOnly());
}

void TstWebWindows::startFtp()
{
    // The peer serves this folder, so tests read uploaded files straight from disk below
    // m_ftpRoot.
    m_ftpRoot = m_fixture->env().path(QStringLiteral("ftproot"));
    QVERIFY(QDir().mkpath(m_ftpRoot));
    m_ftp = std::make_unique<WebPeer>(QStringLiteral("ftppeer.py"), QStringList{m_ftpRoot});
    QVERIFY(m_ftp->port());
}

// Needs startFtp first, for the port. The password is sealed as the dialog would store it, and TLS
// is optional because the peer offers none.
void TstWebWindows::storeAccount(const QString &name, const QString &password)
{
    FtpAccounts::write({name, QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()), QStringLiteral("ann"),
                        PasswordProtection::protect(password).value(), FtpConnection::TlsWhenOffered, QString()},
                       SettingsStore::instance());
}

void TstWebWindows::saveToWebWithNewAccount()
{
    startFtp();
    QAction *menuItem = m_main->action(QStringLiteral("SaveToWeb1"));
    QVERIFY(menuItem);
    QCOMPARE(menuItem->text(), QStringLiteral("Sa&ve To Web..."));
    auto *saveButton = qobject_cast<QToolButton *>(m_main->button(QStringLiteral("butSave")));
    QAction *dropDownItem = saveButton->menu()->actions().last();
    QCOMPARE(dropDownItem->text(), QStringLiteral("Save To Web..."));

    // A Windows-1252 document goes up in its own bytes, as Save would write it.
    m_main->editor()->setText(QStringLiteral("<p>caf\u00e9</p>\r\n"));
    document().format = TextFormat{TextEncoding::Windows1252, false, LineBreak::CrLf};
    const int port = m_ftp->port();
    // Kept for the last check, which shows that an upload does not rename the document.
    const QString name = document().fileName;
    whenModal<TFTPUpDlg>([port](TFTPUpDlg &dialog) {
        QVERIFY(!dialog.butNext->isEnabled()); // no account yet
        QCOMPARE(dialog.edUp->text(), QString()); // an untitled document proposes nothing
        dialog.butNew->click();
        QCOMPARE(dialog.PC->currentIndex(), 1);
        dialog.edNewAc->setText(QStringLiteral("Peer"));
        dialog.edNewHost->setText(QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog.cbConnection->currentText(), QStringLiteral("FTP with TLS"));
        // Choosing the connection comes before the port, as a change of connection may replace a
        // default port.
        dialog.cbConnection->setCurrentIndex(1); // the peer has no TLS
        dialog.edNewPort->setText(QString::number(port));
        dialog.edNewUser->setText(QStringLiteral("ann"));
        QVERIFY(!dialog.butNext->isEnabled()); // a remembered password is still missing
        dialog.edNewPass->setText(QStringLiteral("s3cret pass"));
        QVERIFY(dialog.butNext->isEnabled());
        dialog.butNext->click();
        QCOMPARE(dialog.PC->currentIndex(), 2);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save To Web: Peer"));
        // The password was remembered on the account page, so the last page does not ask for it
        // again. Finish then depends only on the upload path.
        QVERIFY(!dialog.edPW->isEnabled());
        QCOMPARE(dialog.butNext->text(), QStringLiteral("Fi&nish"));
        QVERIFY(!dialog.butNext->isEnabled());
        dialog.edUp->setText(QStringLiteral("/site/page.htm"));
        dialog.rbBinary->setChecked(true);
        dialog.butNext->click();
    });
    dropDownItem->trigger();
    // Seen before the event loop runs again, like the progress window below. Host and path are
    // joined with one slash although the path was typed with a leading one.
    QCOMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" Saving 127.0.0.1/site/page.htm..."));
    QVERIFY(commands()->progressWindow());
    QCOMPARE(commands()->progressWindow()->windowTitle(), QStringLiteral("Save To Web"));
    QCOMPARE(commands()->progressWindow()->Label1->text(), QStringLiteral("Saving"));
    // The panel is cleared when the upload ends, so the file is complete when it is read next.
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
    // In Windows-1252 the é is the single byte E9; UTF-8 would have sent C3 A9. The CR LF pair
    // also arrives unchanged.
    QCOMPARE(TestEnv::readFile(QDir(m_ftpRoot).filePath(QStringLiteral("site/page.htm"))), QByteArray("<p>caf\xe9</p>\r\n"));
    // The account was stored with its password sealed.
    const FtpAccount account = FtpAccounts::read(QStringLiteral("Peer"), SettingsStore::instance());
    QCOMPARE(account.port, QString::number(port));
    QVERIFY(!account.storedPassword.contains(QStringLiteral("s3cret")));
    QCOMPARE(PasswordProtection::unprotect(account.storedPassword), QStringLiteral("s3cret pass"));
    // Uploading changes nothing in the document.
    QVERIFY(m_main->editor()->isModified());
    QCOMPARE(document().fileName, name);
}

void TstWebWindows::saveToWebWithStoredAccount()
{
    startFtp();
    storeAccount(QStringLiteral("Peer"), QStringLiteral("s3cret pass"));
    // The wizard proposes an upload path from this address: host and leading slash are dropped,
    // leaving dir/page.html.
    document().sourceUrl = QStringLiteral("http://example.com/dir/page.html");
    m_main->editor()->setText(QStringLiteral("page"));
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        QCOMPARE(dialog.cbAccount->currentText(), QStringLiteral("Peer"));
        QCOMPARE(dialog.lUser->text(), QStringLiteral("ann"));
        QCOMPARE(dialog.lPass->text(), QStringLiteral("***********"));
        QCOMPARE(dialog.edUp->text(), QStringLiteral("dir/page.html"));
        QVERIFY(dialog.butNext->isEnabled());
        // The first click moves from the account page to the upload page, the second finishes. The
        // path was already proposed, so nothing is typed in between.
        dialog.butNext->click();
        QVERIFY(!dialog.edPW->isEnabled());
        dialog.butNext->click();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    QTRY_COMPARE(TestEnv::readFile(QDir(m_ftpRoot).filePath(QStringLiteral("dir/page.html"))), QByteArray("page"));
    // The file can be complete before the session is, so the test also waits for the panel to
    // clear before cleanup takes the peer away.
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
}

void TstWebWindows::wrongPasswordKeepsTheAccount()
{
    startFtp();
    storeAccount(QStringLiteral("Peer"), QStringLiteral("wrong"));
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        dialog.butNext->click();
        dialog.edUp->setText(QStringLiteral("page.htm"));
        dialog.butNext->click();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" Upload failed"));
    QVERIFY(!commands()->progressWindow());
    // A refused login may be a passing trouble of the server, so the stored account must survive
    // it.
    QVERIFY(FtpAccounts::exists(QStringLiteral("Peer"), SettingsStore::instance()));
    QVERIFY(!QFile::exists(QDir(m_ftpRoot).filePath(QStringLiteral("page.htm"))));
}

void TstWebWindows::refusedPathKeepsTheWizard()
{
    startFtp();
    // Stored without its password: page 3 asks for it.
    FtpAccounts::write({QStringLiteral("Peer"), QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()),
                        QStringLiteral("ann"), QString(), FtpConnection::TlsWhenOffered, QString()},
                       SettingsStore::instance());
    m_main->editor()->setText(QStringLiteral("page"));
    m_fixture->prompts().answerMessage(MsgOk);
    // The handler captures this to read the prompts while the wizard is still open. That is sound
    // because it runs within trigger, during the test.
    whenModal<TFTPUpDlg>([this](TFTPUpDlg &dialog) {
        dialog.butNext->click();
        QVERIFY(dialog.edPW->isEnabled());
        dialog.edPW->setText(QStringLiteral("s3cret pass"));
        dialog.edUp->setText(QStringLiteral("site/"));
        dialog.butNext->click();
        // The message comes up and is answered within the click, so it can be counted right after
        // it.
        QCOMPARE(m_fixture->prompts().asked().size(), 1);
        QCOMPARE(m_fixture->prompts().asked()[0].text, QStringLiteral("The upload path must end with a file name.      "));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.PC->currentIndex(), 2);
        // The rejected path is selected and focused, ready to be typed over, and the password
        // entered on the same page is not lost.
        QCOMPARE(dialog.edUp->selectedText(), QStringLiteral("site/"));
        QCOMPARE(dialog.focusWidget(), dialog.edUp);
        QCOMPARE(dialog.edPW->text(), QStringLiteral("s3cret pass"));
        dialog.edUp->setText(QStringLiteral("site/page.htm"));
        dialog.butNext->click();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    QTRY_COMPARE(TestEnv::readFile(QDir(m_ftpRoot).filePath(QStringLiteral("site/page.htm"))), QByteArray("page"));
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
}

void TstWebWindows::nextFollowsRememberPassword()
{
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        dialog.butNew->click();
        dialog.edNewAc->setText(QStringLiteral("Peer"));
        dialog.edNewHost->setText(QStringLiteral("127.0.0.1"));
        dialog.edNewUser->setText(QStringLiteral("ann"));
        QVERIFY(!dialog.butNext->isEnabled()); // the password to remember is missing
        // A real mouse click near the left edge, on the box itself. The centre, which is the
        // default point, can lie right of the caption in a wide check box, where a click does not
        // toggle it.
        QTest::mouseClick(dialog.cbRem, Qt::LeftButton, {}, QPoint(4, dialog.cbRem->height() / 2));
        QVERIFY(!dialog.cbRem->isChecked());
        QVERIFY(dialog.butNext->isEnabled());
        dialog.cbRem->click();
        QVERIFY(!dialog.butNext->isEnabled());
        // Closes the wizard so that trigger returns; no upload is started.
        dialog.reject();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
}

void TstWebWindows::connectionChoiceOnTheAccountPage()
{
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        dialog.butNew->click();
        QStringList items;
        for (int i = 0; i < dialog.cbConnection->count(); ++i)
            items.append(dialog.cbConnection->itemText(i));
        QCOMPARE(items, (QStringList{QStringLiteral("FTP with TLS"), QStringLiteral("FTP, TLS when offered"), QStringLiteral("SFTP")}));
        QCOMPARE(dialog.cbConnection->currentIndex(), 0);
        QCOMPARE(dialog.edNewPort->text(), QStringLiteral("21"));
        QVERIFY(!dialog.edKeyFile->isEnabled());
        QVERIFY(!dialog.butKeyFile->isEnabled());
        QCOMPARE(dialog.lConnectionNote->text(), QStringLiteral("Nothing goes to a server without TLS."));
        dialog.cbConnection->setCurrentIndex(2);
        QCOMPARE(dialog.lConnectionNote->text(), QStringLiteral("The server's key is checked first."));
        // The port field held the default 21, so it follows the connection to 22 and later back to
        // 21.
        QCOMPARE(dialog.edNewPort->text(), QStringLiteral("22"));
        QVERIFY(dialog.edKeyFile->isEnabled());
        QVERIFY(dialog.butKeyFile->isEnabled());
        dialog.cbConnection->setCurrentIndex(1);
        QCOMPARE(dialog.edNewPort->text(), QStringLiteral("21"));
        QCOMPARE(dialog.lConnectionNote->text(), QStringLiteral("The password may travel unencrypted."));
        QVERIFY(!dialog.edKeyFile->isEnabled());
        // A port of the user's own stays whatever the connection.
        dialog.edNewPort->setText(QStringLiteral("2121"));
        dialog.cbConnection->setCurrentIndex(2);
        QCOMPARE(dialog.edNewPort->text(), QStringLiteral("2121"));
        // SFTP may log in by the agent: no password needed to go on.
        dialog.edNewAc->setText(QStringLiteral("Sftp"));
        dialog.edNewHost->setText(QStringLiteral("h"));
        dialog.edNewUser->setText(QStringLiteral("ann"));
        // Remember password is ticked and the password is empty, which blocks the FTP choices.
        // With SFTP it does not, as the return to index 0 shows.
        QVERIFY(dialog.cbRem->isChecked());
        QVERIFY(dialog.butNext->isEnabled());
        dialog.cbConnection->setCurrentIndex(0);
        QVERIFY(!dialog.butNext->isEnabled());

        // Follows the focus chain from the account name and notes each widget that Tab can reach.
        // The key file fields are listed although they are disabled with the current choice,
        // because the focus policy does not depend on the enabled state.
        QStringList order;
        QWidget *widget = dialog.edNewAc;
        // The loop ends back at the start or after twelve names, as the chain runs through the
        // whole window. Only the first nine are compared.
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != dialog.edNewAc && order.size() < 12);
        QCOMPARE(order.mid(0, 9), (QStringList{QStringLiteral("edNewAc"), QStringLiteral("edNewHost"), QStringLiteral("edNewPort"),
                                              QStringLiteral("cbConnection"), QStringLiteral("edNewUser"), QStringLiteral("edNewPass"),
                                              QStringLiteral("edKeyFile"), QStringLiteral("butKeyFile"), QStringLiteral("cbRem")}));
        dialog.reject();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
}

void TstWebWindows::oldAccountShowsItsConnection()
{
    {
        // Written directly rather than through FtpAccounts, to get an account without any
        // connection value. The enclosing block releases the key before the dialog opens.
        SettingsKey key(SettingsKeys::path() + QStringLiteral("\\Accounts\\Old"), true,
                        SettingsStore::instance());
        // Comparing with a string_view compares the characters; two plain char pointers would be
        // compared by address.
        for (const char *name : {"Host", "Port", "User", "Pass"})
            key.writeString(QLatin1String(name), name == std::string_view("Port") ? QStringLiteral("21") : QString());
    }
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        // A missing connection value reads as TLS when offered, not as the FTP with TLS that a new
        // account starts with, so such an account goes on reaching servers without TLS.
        QCOMPARE(dialog.lConnection->text(), QStringLiteral("FTP, TLS when offered"));
        dialog.butEdit->click();
        QCOMPARE(dialog.cbConnection->currentText(), QStringLiteral("FTP, TLS when offered"));
        QCOMPARE(dialog.edNewPort->text(), QStringLiteral("21"));
        QCOMPARE(dialog.lConnectionNote->text(), QStringLiteral("The password may travel unencrypted."));
        dialog.reject();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
}

void TstWebWindows::requiredTlsAgainstPlainServer()
{
    startFtp();
    FtpAccounts::write({QStringLiteral("Peer"), QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()),
                        QStringLiteral("ann"), PasswordProtection::protect(QStringLiteral("s3cret pass")).value(),
                        FtpConnection::Tls, QString()},
                       SettingsStore::instance());
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        dialog.butNext->click();
        dialog.edUp->setText(QStringLiteral("page.htm"));
        dialog.butNext->click();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" Upload failed: the server offers no encryption"));
    // The refusal must come before the login: the peer's log may not show a PASS command, or the
    // password would have travelled in the clear.
    QVERIFY(!m_ftp->log().contains(QStringLiteral("<- PASS")));
    QVERIFY(!commands()->progressWindow());
}

void TstWebWindows::sftpAccountTrustsTheServerOnce()
{
    // Local to this test and therefore gone before cleanup runs. Both uploads have to be waited
    // for to their end while it lives.
    SshPeer ssh;
    QVERIFY(ssh.port());
    // Sent as Save writes it, CR LF breaks and all: SFTP has no ASCII mode.
    m_main->editor()->setText(QStringLiteral("<p>over ssh</p>\r\n"));
    document().format = TextFormat{TextEncoding::Utf8, false, LineBreak::CrLf};
    const int port = ssh.port();
    const QString key = ssh.key();
    // Answers the file prompt that the key file button opens inside the wizard below.
    m_fixture->prompts().answerFile(key);
    whenModal<TFTPUpDlg>([port](TFTPUpDlg &dialog) {
        dialog.butNew->click();
        dialog.edNewAc->setText(QStringLiteral("Ssh"));
        dialog.edNewHost->setText(QStringLiteral("127.0.0.1"));
        dialog.cbConnection->setCurrentIndex(2);
        dialog.edNewPort->setText(QString::number(port));
        dialog.edNewUser->setText(SshPeer::user());
        dialog.butKeyFile->click();
        QVERIFY(dialog.butNext->isEnabled());
        dialog.butNext->click();
        QCOMPARE(dialog.PC->currentIndex(), 2);
        // The choice of SFTP sets binary and locks it, so the line breaks of the document reach
        // the server unchanged.
        QVERIFY(dialog.rbBinary->isChecked());
        QVERIFY(!dialog.rbAscii->isEnabled());
        QVERIFY(dialog.edPW->isEnabled()); // no passphrase remembered: the key needs none
        dialog.edUp->setText(QStringLiteral("site/new/page.htm"));
        QVERIFY(dialog.butNext->isEnabled());
        dialog.butNext->click();
    });
    // Queued before trigger, as the question about the unknown server key comes up in the course
    // of the upload.
    m_fixture->prompts().answerMessage(MsgYes);
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    const QString stored = QDir(ssh.root()).filePath(QStringLiteral("site/new/page.htm"));
    QTRY_COMPARE(TestEnv::readFile(stored), QByteArray("<p>over ssh</p>\r\n"));
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
    // One prompt for the key file and one for the server. The same count is checked after the
    // second upload, where a repeated trust question would make it three.
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    QCOMPARE(m_fixture->prompts().asked()[0].kind, QStringLiteral("open"));
    QVERIFY(m_fixture->prompts().asked()[1].text.endsWith(QStringLiteral("Trust this server?")));
    const FtpAccount account = FtpAccounts::read(QStringLiteral("Ssh"), SettingsStore::instance());
    QCOMPARE(account.connection, FtpConnection::Sftp);
    QCOMPARE(account.keyFile, key);

    // The second upload asks nothing: the server is known now.
    QFile::remove(stored);
    m_main->editor()->setText(QStringLiteral("again"));
    whenModal<TFTPUpDlg>([](TFTPUpDlg &dialog) {
        QCOMPARE(dialog.lConnection->text(), QStringLiteral("SFTP"));
        dialog.butNext->click();
        dialog.edUp->setText(QStringLiteral("site/new/page.htm"));
        dialog.butNext->click();
    });
    m_main->action(QStringLiteral("SaveToWeb1"))->trigger();
    QTRY_COMPARE(TestEnv::readFile(stored), QByteArray("again"));
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QString());
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
}

void TstWebWindows::dialogsShowWholeTexts()
{
    // Fonts are taken up as widgets are built, so the window from init is dropped and a new one is
    // made under the wide font.
    m_main.reset();
    WideApplicationFont wide;
    const HostWindow host = WindowFixture::buildHostWindow();
    QMainWindow &main = *host.widget();
    main.show();
    // The dialogs have the window as parent but live on the stack. Declared after host, they are
    // destroyed before it, so the window never tries to delete them itself.
    TURLDlg dialog(&main);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // texts that did not fit.
    QCOMPARE(cutOffTexts(&dialog), QStringList());
    TQLProgress progress(QStringLiteral("Save To Web"), QStringLiteral("Saving"), QStringLiteral("host/a/b/page.htm"), &main);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QCOMPARE(cutOffTexts(&progress), QStringList());
    QVERIFY(progress.width() >= 298);
    TFTPUpDlg upload(QStringLiteral("site/page.htm"), &main);
    upload.show();
    QVERIFY(QTest::qWaitForWindowExposed(&upload));
    for (int page = 0; page < 3; ++page) {
        upload.PC->setCurrentIndex(page);
        QCOMPARE(cutOffTexts(&upload), QStringList());
    }
    // Opens the account page as its button would. The note beside the connection changes with each
    // choice, so the fit is measured for all three.
    upload.butNewClick();
    for (int connection = 0; connection < 3; ++connection) {
        upload.cbConnection->setCurrentIndex(connection);
        QCOMPARE(cutOffTexts(&upload), QStringList());
    }
}

// Supplies main with a QApplication and runs the slots. As the class is declared in a .cpp file,
// its generated meta-object code has to be included here, after the declaration.
QTEST_MAIN(TstWebWindows)
#include "tst_webwindows.moc"
