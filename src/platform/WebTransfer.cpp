#include "platform/WebTransfer.h"

#include "platform/OfflineState.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::mutex g_caMutex;
QByteArray g_caFile;

// Returns a copy made under the lock, because a worker reads the path while another thread may be
// setting it.
QByteArray certificateAuthorityFile()
{
    std::lock_guard lock(g_caMutex);
    return g_caFile;
}

// Called by the constructor, so curl's global setup is complete before any worker uses it, however
// many objects are made at once.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/** Progress reaches the windows at most this often; more would only fill the event queue. */
constexpr qint64 kProgressIntervalMs = 40;

} // namespace

struct WebTransfer::Job
{
    TransferRequest request;
    std::atomic<bool> cancel{false};
    QByteArray received;
    qsizetype sent = 0;
    QElapsedTimer sinceProgress;
    WebTransfer *owner = nullptr;
    QByteArray refusedHostKey;
};

namespace {

/** A page's bytes, kept below the limit; the buffer grows with what has arrived. */
struct Receiver
{
    CURL *curl = nullptr;
    QByteArray *bytes = nullptr;
    qint64 limit = 0;
    bool tooLarge = false;
    bool outOfMemory = false;
    /** The reason phrase of the last status line ("Not Found"). */
    QByteArray statusText;
};

/**
 * Maps in the pages of a reserved buffer with one call. Touched one at a time, each page of a long
 * page is a fault of its own, which costs more than the copy itself; failing, this changes nothing.
 */
void populate(char *data, qsizetype size)
{
#ifdef MADV_POPULATE_WRITE
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down, so only pages wholly inside the buffer are touched.
    // With 4096-byte pages, data at 4112 and size 10000, the range is 8192 to 12288; a buffer
    // covering no whole page is skipped.
    const quintptr first = (quintptr(data) + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(pageSize - 1);
    if (end > first)
        (void)madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

/**
 * Makes room for needed bytes: twice what has arrived, so a long page is copied a few times only,
 * but never more than has been shown to arrive. The announced size only caps the step, so that a
 * truthful one ends with a buffer of exactly its size.
 */
void makeRoom(Receiver &receiver, qsizetype needed)
{
    QByteArray &bytes = *receiver.bytes;
    if (needed <= bytes.capacity())
        return;
    qsizetype room = std::max<qsizetype>(2 * needed, 64 * 1024);
    curl_off_t announced = -1;
    curl_easy_getinfo(receiver.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= needed)
        room = std::min<qsizetype>(room, qsizetype(announced));
    room = std::min<qsizetype>(room, qsizetype(receiver.limit));
    bytes.reserve(room);
    populate(bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
}

size_t receiveBody(char *data, size_t size, size_t count, void *user)
{
    auto *receiver = static_cast<Receiver *>(user);
    QByteArray &bytes = *receiver->bytes;
    const qsizetype n = qsizetype(size * count);
    if (qint64(bytes.size()) + n > receiver->limit) {
        receiver->tooLarge = true;
        return 0; // ends the transfer
    }
    try {
        makeRoom(*receiver, bytes.size() + n);
        bytes.append(data, n);
    } catch (const std::bad_alloc &) {
        receiver->outOfMemory = true;
        return 0;
    }
    return size * count;
}

size_t receiveHeader(char *data, size_t size, size_t count, void *user)
{
    auto *receiver = static_cast<Receiver *>(user);
    const QByteArrayView line(data, qsizetype(size * count));
    // "HTTP/1.1 404 Not Found": each response of a redirect chain replaces the last one's.
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.toByteArray().trimmed().split(' ');
        receiver->statusText = parts.mid(2).join(' ');
    }
    return size * count;
}

/** The usual reason phrase of a status, for servers (HTTP/2 and later) that send none. */
QString standardStatusText(long status)
{
    switch (status) {
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 405: return QStringLiteral("Method Not Allowed");
    case 408: return QStringLiteral("Request Timeout");
    case 410: return QStringLiteral("Gone");
    case 429: return QStringLiteral("Too Many Requests");
    case 500: return QStringLiteral("Internal Server Error");
    case 501: return QStringLiteral("Not Implemented");
    case 502: return QStringLiteral("Bad Gateway");
    case 503: return QStringLiteral("Service Unavailable");
    case 504: return QStringLiteral("Gateway Timeout");
    default: return QString();
    }
}

/** The few words that say why a download failed. */
QString failureReason(CURLcode code, long osError, const Receiver &receiver)
{
    if (receiver.tooLarge)
        return QStringLiteral("too large");
    if (receiver.outOfMemory)
        return QStringLiteral("not enough memory");
    switch (code) {
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("too large");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("not enough memory");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return QStringLiteral("certificate not trusted");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("secure connection failed");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("the server offers no encryption");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("host not found");
    case CURLE_COULDNT_CONNECT:
        return osError == ECONNREFUSED ? QStringLiteral("connection refused") : QStringLiteral("could not connect");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("timed out");
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("too many redirects");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("redirect refused");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("cancelled");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_BAD_CONTENT_ENCODING:
        return QStringLiteral("connection broken off");
    default:
        return QString::fromUtf8(curl_easy_strerror(code));
    }
}

void setFtpOptions(CURL *curl, const TransferRequest &request, const QByteArray &password)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, request.ascii ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    // Required: a server that refuses AUTH TLS ends the upload before USER, so a man in the
    // middle cannot talk us out of encryption. When offered: TLS if the server has it, plain
    // FTP otherwise. The certificate is checked either way.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(request.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    // Passive mode; the address a server announces for it is ignored (it may be a private one).
    curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
}

} // namespace

void WebTransfer::setSftpOptions(void *curl, Job &job, const QByteArray &keyFile, const QByteArray &password)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp");
    if (!keyFile.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PUBLICKEY));
        curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile.constData());
        if (!password.isEmpty())
            curl_easy_setopt(curl, CURLOPT_KEYPASSWD, password.constData());
    } else if (password.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_AGENT));
    } else {
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_AGENT));
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYDATA, &job);
    curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYFUNCTION, +[](void *user, int, const char *key, size_t length) -> int {
        auto *job = static_cast<Job *>(user);
        const QByteArray hostKey(key, qsizetype(length));
        if (job->request.acceptHostKey && job->request.acceptHostKey(hostKey))
            return CURLKHMATCH_OK;
        job->refusedHostKey = hostKey;
        return CURLKHMATCH_MISMATCH;
    });
}

WebTransfer::WebTransfer(QObject *parent) : QObject(parent)
{
    initCurlOnce();
    qRegisterMetaType<TransferResult>();
}

WebTransfer::~WebTransfer()
{
    stop();
}

// run() reads the path once at its beginning, so a change applies to later transfers and not to
// one already set up. An empty path leaves curl's own default in force.
void WebTransfer::setCertificateAuthorityFile(const QString &pemFile)
{
    std::lock_guard lock(g_caMutex);
    g_caFile = pemFile.toLocal8Bit();
}

bool WebTransfer::start(const TransferRequest &request)
{
    if (m_busy)
        return false;
    m_busy = true;
    auto job = std::make_shared<Job>();
    job->request = request;
    job->owner = this;
    m_job = job;
    if (OfflineState::isOffline()) {
        TransferResult result;
        result.offline = true;
        result.error = QStringLiteral("Work Offline is on");
        result.reason = result.error;
        QMetaObject::invokeMethod(this, [this, job, result] {
            if (job != m_job)
                return;
            m_job.reset();
            m_busy = false;
            emit finished(result);
        }, Qt::QueuedConnection);
        return true;
    }
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this, job] { run(job); });
    return true;
}

// Only raises a flag: the worker notices it at curl's next progress call, and finished still
// arrives, with cancelled set if curl was stopped by it.
void WebTransfer::cancel()
{
    if (m_job)
        m_job->cancel = true;
}

// Blocks until the worker has left run(), which is why the destructor can rely on it: curl's
// callbacks use this object. No finished follows, since clearing m_job makes a queued result
// stale.
void WebTransfer::stop()
{
    cancel();
    if (m_worker.joinable())
        m_worker.join();
    m_job.reset();
    m_busy = false;
}

void WebTransfer::run(std::shared_ptr<Job> job)
{
    const TransferRequest &request = job->request;
    TransferResult result;
    CURL *curl = curl_easy_init();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist *headers = nullptr;
    const QByteArray url = request.url.toUtf8();
    const QByteArray user = request.user.toUtf8();
    QByteArray password = request.password.toUtf8();
    const QByteArray keyFile = QFile::encodeName(request.keyFile);
    const QByteArray caFile = certificateAuthorityFile();
    Receiver receiver;
    receiver.curl = curl;
    receiver.bytes = &job->received;
    receiver.limit = request.maxBodyBytes;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(request.stallSeconds));
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                     +[](void *user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) -> int {
                         auto *job = static_cast<Job *>(user);
                         if (job->cancel)
                             return 1;
                         const bool upload = job->request.kind == TransferRequest::Kind::Upload;
                         const qint64 total = upload ? upTotal : downTotal;
                         const qint64 done = upload ? upNow : downNow;
                         if (job->sinceProgress.isValid() && job->sinceProgress.elapsed() < kProgressIntervalMs
                             && !(total > 0 && done == total))
                             return 0;
                         job->sinceProgress.start();
                         WebTransfer *owner = job->owner;
                         QMetaObject::invokeMethod(owner, [owner, done, total] { emit owner->progress(done, total); },
                                                   Qt::QueuedConnection);
                         return 0;
                     });

    if (request.kind == TransferRequest::Kind::Download) {
        const bool secure = url.startsWith("https:") || url.startsWith("HTTPS:");
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects stay on the web, at most ten, and never leave https for plain http.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        if (!request.userAgent.isEmpty())
            curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.constData());
        for (const QByteArray &header : request.headers)
            headers = curl_slist_append(headers, header.constData());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 256L * 1024);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receiveBody);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &receiver);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &receiveHeader);
        // An announced size past the limit fails before any of the body arrives.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
    } else {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.body.size()));
        // Each missing folder is made (FTP: where CWD fails, MKD and CWD again; SFTP: mkdir).
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
        if (url.startsWith("sftp:"))
            setSftpOptions(curl, *job, keyFile, password);
        else
            setFtpOptions(curl, request, password);
        curl_easy_setopt(curl, CURLOPT_READDATA, job.get());
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, +[](char *buffer, size_t size, size_t count, void *user) -> size_t {
            auto *job = static_cast<Job *>(user);
            const QByteArray &body = job->request.body;
            const size_t n = std::min(size * count, size_t(body.size() - job->sent));
            memcpy(buffer, body.constData() + job->sent, n);
            job->sent += qsizetype(n);
            return n;
        });
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OK && request.kind == TransferRequest::Kind::Download) {
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok) {
            result.error = QStringLiteral("HTTP status %1").arg(result.status);
            const QString text = receiver.statusText.isEmpty() ? standardStatusText(result.status)
                                                               : QString::fromLatin1(receiver.statusText);
            result.reason = QString::number(result.status) + (text.isEmpty() ? QString() : QLatin1Char(' ') + text);
        }
    } else if (code == CURLE_OK) {
        // Every byte of the body was handed over (the count sent differs in ASCII mode, where
        // each LF goes out as CR LF) and the server confirmed the transfer.
        result.ok = job->sent == request.body.size();
        if (!result.ok)
            result.error = QStringLiteral("the upload stopped after %1 bytes").arg(qint64(job->sent));
    } else {
        result.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
        result.noEncryption = code == CURLE_USE_SSL_FAILED;
        result.refusedHostKey = job->refusedHostKey;
        result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
        long osError = 0;
        curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
        result.reason = failureReason(code, osError, receiver);
    }
    if (result.ok)
        result.body = std::move(job->received);
    job->received = QByteArray();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // The password's copy goes now rather than whenever its memory is reused.
    std::fill(password.begin(), password.end(), '\0');

    QMetaObject::invokeMethod(this, [this, job, result] {
        if (job != m_job)
            return;
        if (m_worker.joinable())
            m_worker.join();
        m_job.reset();
        m_busy = false;
        emit finished(result);
    }, Qt::QueuedConnection);
}
