/*
 * Brings a web page into the editor and sends the document to an FTP or SFTP server, both through
 * one shared WebTransfer. The click slots ask the user and build a TransferRequest;
 * startTransfer() locks the document, opens the progress window and passes the one result on to
 * downloadFinished() or uploadFinished(). Both call transferEnded() first, which lifts the lock,
 * and then deliver the page or set the status bar. An upload refused over its host key can go back
 * through startUpload() once the user trusts the key. installWebTransfer() ties the commands to
 * the menu, the toolbar and the history.
 */
#include "web/WebCommands.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/HistoryMenus.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "text/zkUtils.h"
#include "platform/DialogOwner.h"
#include "platform/TextFile.h"
#include "platform/PromptService.h"
#include "platform/WebTransfer.h"
#include "web/FTPUpload.h"
#include "web/FtpUploadTarget.h"
#include "web/HostKeyTrust.h"
#include "web/SshKnownHosts.h"
#include "web/OpenURL.h"
#include "web/Progress.h"
#include "web/WebAddress.h"

#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

// Looked up by object name in setTransferring(), where a name without an action is skipped
// silently. A new command that replaces the document belongs here too, or it stays enabled during
// a transfer.
const char *const kReplacingCommands[] = {"New1",         "NewHTML1",     "Open1",      "OpenAsTemplate1",
                                          "OpenAtCursor1", "OpenFromWeb1", "OpenFromWeb2", "SaveToWeb1", "SaveToWeb2"};

} // namespace

TransferRequest webPageRequest(const QString &address)
{
    TransferRequest request;
    request.url = address;
    request.headers = {QByteArrayLiteral("Accept: text/html, */*")};
    request.userAgent = QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)");
    return request;
}

QByteArray uploadBytes(const QString &crlfText, const TextFormat &format, bool ascii)
{
    // Changed in a copy, so the document's own format keeps its line break.
    TextFormat sent = format;
    if (ascii)
        sent.lineBreak = LineBreak::Lf;
    return encodeText(crlfText, sent).bytes;
}

TransferRequest uploadTransferRequest(const FtpTarget &target, const UploadRequest &upload, const QByteArray &body)
{
    TransferRequest request;
    request.kind = TransferRequest::Kind::Upload;
    request.url = target.url;
    request.user = upload.user;
    request.password = upload.password;
    // An SFTP upload is marked binary even when the mode is not "b"; its text then goes out with
    // the bare LF breaks that uploadBytes() gave it.
    request.ascii = upload.mode != u"b" && upload.connection != FtpConnection::Sftp;
    request.requireTls = upload.connection == FtpConnection::Tls;
    if (upload.connection == FtpConnection::Sftp) {
        request.keyFile = upload.keyFile;
        // Host and port are copied because the check runs during the transfer, when the caller's
        // upload may be gone. Unknown and Changed both refuse the server; uploadFinished() then
        // offers to trust the key.
        request.acceptHostKey = [host = upload.host, port = ftpPort(upload.port, upload.connection)](const QByteArray &key) {
            return SshKnownHosts::check(host, port, SshHostKey{key}).status == HostKeyLookup::Known;
        };
    }
    request.body = body;
    return request;
}

// The reason is added for noEncryption alone; any other result that is not ok, a cancelled one
// included, gives the short text.
QString uploadStatus(const TransferResult &result)
{
    if (result.ok)
        return QString();
    // Said because it differs from a broken connection: the account asks for what the server lacks.
    if (result.noEncryption)
        return QStringLiteral(" Upload failed: ") + result.reason;
    return QStringLiteral(" Upload failed");
}

// The main window owns this object as its parent, and this object owns the transfer, so neither
// needs deleting by hand.
WebCommands::WebCommands(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main), m_transfer(new WebTransfer(this))
{
    connect(m_transfer, &WebTransfer::progress, this, &WebCommands::showProgress);
    connect(&main.events(), &FeatureEvents::closing, this, &WebCommands::mainClosing);
}

WebCommands::~WebCommands() = default;

TQLProgress *WebCommands::progressWindow() const
{
    return m_progress;
}

void WebCommands::OpenFromWeb1Click()
{
    // The busy test comes first, so that newTextDocument() is not called while a transfer still
    // has the document locked.
    if (m_transfer->isBusy() || !m_main.documents().newTextDocument())
        return;
    TURLDlg dialog(dialogOwner());
    if (!dialog.execute(QString()))
        return;
    QString address = completeWebAddress(dialog.entry());
    if (address.endsWith(QLatin1Char('/'))) {
        prompts().message(QStringLiteral("Document Name Required"),
                          QStringLiteral("Please enter a valid document name after the directory path.      "),
                          MsgIcon::Warning, MsgOk);
        if (!dialog.execute(address))
            return;
        address = completeWebAddress(dialog.entry());
        if (address.endsWith(QLatin1Char('/')))
            return;
    }
    OpenWebDocument(address);
}

void WebCommands::OpenWebDocument(const QString &address)
{
    if (m_transfer->isBusy())
        return;
    const QString shown = addressWithoutLogin(address);
    m_main.showStatus(QStringLiteral(" Downloading ") + shown + QStringLiteral("..."));
    // Refused before startTransfer(), so there is no lock, cursor or progress window to undo here.
    if (!isWebAddressAllowed(address)) {
        m_main.documents().webDocumentFailed(address, QStringLiteral("not a web address"));
        return;
    }
    startTransfer(webPageRequest(address), QStringLiteral("Open From Web"), QStringLiteral("Opening"), shown,
                  [this, address](const TransferResult &result) { downloadFinished(address, result); });
}

void WebCommands::SaveToWeb1Click()
{
    if (m_transfer->isBusy())
        return;
    const DocumentModel &doc = m_main.doc();
    UploadRequest upload;
    FtpTarget target;
    {
        TFTPUpDlg dialog(proposedUploadPath(doc.sourceUrl, doc.fileName), dialogOwner());
        if (dialog.exec() != QDialog::Accepted)
            return;
        upload = dialog.request();
        target = dialog.target();
    }
    // The text is encoded once, here; a retry after a host key question sends these same bytes.
    const TransferRequest request =
        uploadTransferRequest(target, upload, uploadBytes(m_main.editor()->text(), doc.format, upload.mode != u"b"));
    startUpload(request, target.shown);
}

void WebCommands::startUpload(const TransferRequest &request, const QString &shown)
{
    m_main.showStatus(QStringLiteral(" Saving ") + shown + QStringLiteral("..."));
    startTransfer(request, QStringLiteral("Save To Web"), QStringLiteral("Saving"), shown,
                  [this, request, shown](const TransferResult &result) { uploadFinished(request, shown, result); });
}

void WebCommands::startTransfer(const TransferRequest &request, const QString &caption, const QString &label,
                                const QString &shown, std::function<void(const TransferResult &)> done)
{
    // Qt stacks override cursors, so each transfer needs exactly one restore, in transferEnded()
    // or mainClosing().
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    setTransferring(true);
    m_progress = new TQLProgress(caption, label, shown, &m_main.mainWindow());
    connect(m_progress, &TQLProgress::cancelRequested, m_transfer, &WebTransfer::cancel);
    m_progress->show();
    // The handler must disconnect itself, but its connection exists only once connect() has
    // returned; the shared pointer lets it read the handle later. Without the disconnect, the next
    // transfer's result would also reach this transfer's done.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_transfer, &WebTransfer::finished, this, [connection, done](const TransferResult &result) {
        QObject::disconnect(*connection);
        done(result);
    });
    // Started last, so that a transfer that ends at once still finds its handler and window in
    // place.
    m_transfer->start(request);
}

// Runs before the result is used, so the editor is writable again when a page arrives, and a retry
// can lock it afresh. The window may already be gone, which the QPointer shows as null.
void WebCommands::transferEnded(bool ok)
{
    setTransferring(false);
    if (m_progress) {
        if (ok)
            m_progress->workEnd();
        else
            m_progress->dismiss();
    }
    QGuiApplication::restoreOverrideCursor();
}

void WebCommands::downloadFinished(const QString &address, const TransferResult &result)
{
    transferEnded(result.ok);
    if (result.ok)
        m_main.documents().showWebDocument(address, result.body);
    else
        m_main.documents().webDocumentFailed(address, result.reason);
}

// After a refused host key the same request is sent again if the user trusts the key. Its
// acceptHostKey looks the key up anew, so the entry just added counts. A cancelled upload asks
// nothing.
void WebCommands::uploadFinished(const TransferRequest &request, const QString &shown, const TransferResult &result)
{
    transferEnded(result.ok);
    if (!result.refusedHostKey.isEmpty() && !result.cancelled) {
        const QUrl address(request.url);
        // A URL without a port means 22, the SSH default, so the key is filed under the port that
        // was used.
        if (trustHostKey(address.host(), address.port(22), SshHostKey{result.refusedHostKey})) {
            startUpload(request, shown);
            return;
        }
    }
    m_main.showStatus(uploadStatus(result));
}

void WebCommands::showProgress(qint64 done, qint64 total)
{
    if (!m_progress)
        return;
    // A changed total, such as the first known size, restarts the bar before the progress is set.
    if (total != m_progress->total())
        m_progress->workBegin(total);
    m_progress->work(done);
}

void WebCommands::setTransferring(bool on)
{
    m_main.editor()->setReadOnly(on);
    for (const char *name : kReplacingCommands) {
        if (QAction *item = m_main.action(QLatin1String(name)))
            item->setEnabled(!on);
    }
    if (auto *historyMenu = m_main.mainWindow().findChild<QMenu *>(QStringLiteral("History1")))
        historyMenu->menuAction()->setEnabled(!on);
    for (const char *name : {"butNew", "butHistory"}) {
        if (QAbstractButton *button = m_main.button(QLatin1String(name)))
            button->setEnabled(!on);
    }
}

// Undoes startTransfer() itself after stopping the transfer, with no result to report. When
// nothing runs it must return early, or it would restore a cursor that was never set.
void WebCommands::mainClosing()
{
    if (!m_transfer->isBusy())
        return;
    m_transfer->stop();
    setTransferring(false);
    if (m_progress)
        m_progress->dismiss();
    QGuiApplication::restoreOverrideCursor();
}

void installWebTransfer(FeatureHost &main)
{
    auto *commands = new WebCommands(main);
    commands->setObjectName(QStringLiteral("WebCommands"));
    const QList<QAction *> items = addActionTable<WebCommands>(
        main.menu(TopMenu::File), commands,
        {{{"OpenFromWeb1", "Op&en From Web...", {}, "Open From Web|Open a document from the Internet"},
          &WebCommands::OpenFromWeb1Click}},
        main.require(ActionId::FileSepSave));
    const QList<QAction *> saveItems = addActionTable<WebCommands>(
        main.menu(TopMenu::File), commands,
        {{{"SaveToWeb1", "Sa&ve To Web...", {}, "Save To Web|Upload the document to an FTP server"},
          &WebCommands::SaveToWeb1Click}},
        main.require(ActionId::FileSepHistory));
    // The toolbar's drop-downs name the commands without the menu's access keys.
    const auto addDropDownItem = [commands, &main](const char *button, const char *name, const QString &caption,
                                                   QAction *menuItem, void (WebCommands::*slot)()) {
        // Needs the button to be a QToolButton that already has its menu. The new item runs the
        // same slot as the menu's command and borrows its status tip.
        auto *toolButton = qobject_cast<QToolButton *>(main.button(QLatin1String(button)));
        QAction *item = toolButton->menu()->addAction(caption);
        item->setObjectName(QLatin1String(name));
        main.registerAction(item);
        item->setStatusTip(menuItem->statusTip());
        QObject::connect(item, &QAction::triggered, commands, slot);
    };
    addDropDownItem("butOpen", "OpenFromWeb2", QStringLiteral("Open From Web..."), items[0], &WebCommands::OpenFromWeb1Click);
    addDropDownItem("butSave", "SaveToWeb2", QStringLiteral("Save To Web..."), saveItems[0], &WebCommands::SaveToWeb1Click);
    // History entries keep "&" doubled for their captions; the address has it single.
    if (auto *historyMenus = main.mainWindow().findChild<HistoryMenus *>())
        historyMenus->setWebOpener([commands](const QString &entry) { commands->OpenWebDocument(unescapeAmpersands(entry)); });
}
