#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "platform/TextFile.h"
#include "platform/WebTransfer.h"

class FeatureHost;
class TQLProgress;
class WebTransfer;

/**
 * File > Open From Web (the download of a web page into the editor, also for web entries of the
 * history) and File > Save To Web (the upload of the document by FTP or SFTP). One transfer runs
 * at a time; while it runs the editor is read-only and the commands that would replace the
 * document are disabled. Closing the main window stops it.
 */
class WebCommands : public QObject
{
    Q_OBJECT

public:
    explicit WebCommands(FeatureHost &main);
    ~WebCommands() override;

    /** Downloads address and makes the page the document; a failure shows " Download failed". */
    void OpenWebDocument(const QString &address);
    WebTransfer &transfer() { return *m_transfer; }
    /** The progress window while one is shown. */
    TQLProgress *progressWindow() const;

public slots:
    void OpenFromWeb1Click();
    void SaveToWeb1Click();

private:
    void setTransferring(bool on);
    void showProgress(qint64 done, qint64 total);
    /** Shows the progress window, locks the document and starts request; done runs with the result. */
    void startTransfer(const TransferRequest &request, const QString &caption, const QString &label,
                       const QString &shown, std::function<void(const TransferResult &)> done);
    void transferEnded(bool ok);
    void downloadFinished(const QString &address, const TransferResult &result);
    /** Starts the upload of request to shown (host/path). */
    void startUpload(const TransferRequest &request, const QString &shown);
    /** request: what was sent, for a second go once the user trusts the server's key. */
    void uploadFinished(const TransferRequest &request, const QString &shown, const TransferResult &result);
    void mainClosing();

    FeatureHost &m_main;
    WebTransfer *m_transfer;
    QPointer<TQLProgress> m_progress;
};

/** The request for a web page: a GET with the program's Accept and User-Agent headers. */
TransferRequest webPageRequest(const QString &address);

/**
 * The bytes Save To Web sends: those Save would write (the document's encoding and BOM), with the
 * document's line breaks in binary mode and bare LF breaks in ASCII mode, where the FTP client
 * sends each LF as CR LF.
 */
QByteArray uploadBytes(const QString &crlfText, const TextFormat &format, bool ascii);

struct FtpTarget;
struct UploadRequest;
/**
 * The upload of body as the wizard asked for it, to a target ftpUploadTarget() accepted. An SFTP
 * upload goes on only to a server whose host key the known hosts list (SshKnownHosts).
 */
TransferRequest uploadTransferRequest(const FtpTarget &target, const UploadRequest &upload, const QByteArray &body);
/** The status bar's text after an upload: "" when it succeeded, else " Upload failed" and why when that helps. */
QString uploadStatus(const TransferResult &result);

/**
 * Open From Web and Save To Web in the File menu and the drop-downs of the Open and Save buttons;
 * web entries of the history.
 */
void installWebTransfer(FeatureHost &main);
