/*
 * Runs one HTTP download or FTP upload at a time with libcurl on a worker thread and hands the
 * outcome back through finished on the owner's thread. start() creates a job shared by the object,
 * the worker and the queued calls; run() drives curl, whose callbacks fill or drain that job. Only
 * the job's cancel flag is touched by both threads during a transfer, while m_job, m_busy and
 * m_worker stay with the owner's thread. A result counts only if its job is still m_job, so stop()
 * silences a transfer whose result is already queued.
 */
#include "platform/WebTransfer.h"

#include "platform/OfflineState.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>

#include <curl/curl.h>

#include <mutex>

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

// Held by shared pointer, so it lives until the last of m_job, the worker and the queued result
// lets go. Everything but cancel belongs to the worker once the thread runs.
struct WebTransfer::Job
{
    TransferRequest request;
    std::atomic<bool> cancel{false};
    QByteArray received;
    // Offset into the request body of the next byte to hand to curl.
    qsizetype sent = 0;
    QElapsedTimer sinceProgress;
    WebTransfer *owner = nullptr;
};

namespace {

/** A page's bytes; the announced size is reserved at once, so a long page is not copied as it grows. */
struct Receiver
{
    CURL *curl = nullptr;
    QByteArray *bytes = nullptr;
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

size_t receiveBody(char *data, size_t size, size_t count, void *user)
{
    auto *receiver = static_cast<Receiver *>(user);
    QByteArray &bytes = *receiver->bytes;
    // True until the first bytes are stored, so the reservation is made once. Without an announced
    // length curl gives -1, and the buffer then grows by appending, as it does for 2 GiB or more.
    if (bytes.isEmpty()) {
        curl_off_t announced = -1;
        curl_easy_getinfo(receiver->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && announced < (curl_off_t(1) << 31)) {
            bytes.reserve(qsizetype(announced));
            populate(bytes.data(), qsizetype(announced));
        }
    }
    bytes.append(data, qsizetype(size * count));
    // Any other count would make curl abort the transfer with a write error.
    return size * count;
}

} // namespace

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

// Returns false, changing nothing, while a transfer is in progress. After true, finished follows
// unless stop() comes first.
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
        // Queued even though the answer is known, so finished never fires inside start() and the
        // caller sees the same order as with a real transfer.
        QMetaObject::invokeMethod(this, [this, job, result] {
            if (job != m_job)
                return;
            m_job.reset();
            m_busy = false;
            emit finished(result);
        }, Qt::QueuedConnection);
        return true;
    }
    // Assigning to a std::thread that is still joinable would terminate the program.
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
    const QByteArray password = request.password.toUtf8();
    const QByteArray caFile = certificateAuthorityFile();
    Receiver receiver{curl, &job->received};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps curl from using signals for timeouts, which are unsuitable in a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(request.connectTimeoutSeconds));
    // Gives up when the speed stays below one byte per second for stallSeconds. No limit is set on
    // the total time, so a slow but moving transfer may go on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(request.stallSeconds));
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    // Curl calls the progress function only with this at 0, and cancelling depends on that call.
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
                         // The first report passes because the timer is not yet valid, and the
                         // final one passes whenever the total is known. Between them, calls at 0,
                         // 15, 30 and 45 ms would report at 0 and 45.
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
    } else {
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, request.ascii ? 1L : 0L);
        // Each directory: CWD, else MKD and CWD again; then STOR.
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
        // TLS whenever the server offers it (its certificate checked), plain FTP otherwise.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        // Passive mode; the address a server announces for it is ignored (it may be a private one).
        curl_easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, job.get());
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, +[](char *buffer, size_t size, size_t count, void *user) -> size_t {
            auto *job = static_cast<Job *>(user);
            const QByteArray &body = job->request.body;
            // Hands out at most what is left: a body of 100000 bytes with a 65536-byte buffer goes
            // as 65536, then 34464. A further call gets 0, which curl takes as the end.
            const size_t n = std::min(size * count, size_t(body.size() - job->sent));
            memcpy(buffer, body.constData() + job->sent, n);
            job->sent += qsizetype(n);
            return n;
        });
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OK && request.kind == TransferRequest::Kind::Download) {
        // Curl reports success for a 404 too, so the status decides here; such a page becomes an
        // error and its body is not passed on.
        result.ok = result.status >= 200 && result.status < 300;
        if (!result.ok)
            result.error = QStringLiteral("HTTP status %1").arg(result.status);
    } else if (code == CURLE_OK) {
        curl_off_t uploaded = 0;
        curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        result.ok = uploaded == curl_off_t(request.body.size());
        if (!result.ok)
            result.error = QStringLiteral("the upload stopped after %1 bytes").arg(qint64(uploaded));
    } else {
        result.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
        // The buffer was zeroed at the start, so an empty first byte means curl left no detail and
        // its general text for the code is used.
        result.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    }
    if (result.ok)
        result.body = std::move(job->received);
    // The queued call below keeps the job alive, so the bytes of a failed download are freed now.
    job->received = QByteArray();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    QMetaObject::invokeMethod(this, [this, job, result] {
        if (job != m_job)
            return;
        // Posting this call is the worker's last step, so the join waits only for the thread to
        // wind down.
        if (m_worker.joinable())
            m_worker.join();
        m_job.reset();
        // Cleared before the signal, so a slot connected to finished may call start() again
        // directly.
        m_busy = false;
        emit finished(result);
    }, Qt::QueuedConnection);
}
