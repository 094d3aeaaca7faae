#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

/** One transfer: an HTTP(S) download into memory or an FTP or SFTP upload from memory. */
struct TransferRequest
{
    enum class Kind { Download, Upload };
    Kind kind = Kind::Download;
    /**
     * http or https for a download (redirects stay on those, never from https to http); ftp or
     * sftp for an upload.
     */
    QString url;
    /** Extra request headers of a download, "Name: value". */
    QList<QByteArray> headers;
    QByteArray userAgent;
    /** The upload's login; never part of the url. For SFTP with a key file the password is its passphrase. */
    QString user;
    QString password;
    /** FTP: AUTH TLS is required before the login (else TLS only when the server offers it). */
    bool requireTls = true;
    /** SFTP: the OpenSSH private key; without one the ssh-agent, and the password when there is one. */
    QString keyFile;
    /**
     * SFTP: asked on the worker thread with the host key the server shows (its SSH wire form),
     * before anything of the login is sent; the upload goes on only when it says yes. Unset, every
     * key is refused.
     */
    std::function<bool(const QByteArray &hostKey)> acceptHostKey;
    /** The upload's bytes, stored as they are. */
    QByteArray body;
    /** An upload in ASCII mode (TYPE A) rather than binary. */
    bool ascii = false;
    int connectTimeoutSeconds = 30;
    /** A transfer that moves no byte for this long fails. */
    int stallSeconds = 60;
    /** A download whose body (after decompression) grows past this fails as "too large". */
    qint64 maxBodyBytes = kLargestDocumentBytes;
};

struct TransferResult
{
    bool ok = false;
    bool cancelled = false;
    /** Work Offline was on: nothing was sent. */
    bool offline = false;
    /** What went wrong, for the developer (never holds the password). */
    QString error;
    /**
     * What went wrong in a few words for the status bar ("404 Not Found", "connection refused",
     * "certificate not trusted", "too large"); empty when ok.
     */
    QString reason;
    /** The status of the last HTTP response; 0 for none. */
    long status = 0;
    /** A download's whole body, empty unless ok. */
    QByteArray body;
    /** FTP with TLS required: the server offered no TLS, and neither user nor password was sent. */
    bool noEncryption = false;
    /** SFTP: the host key that acceptHostKey refused; empty when none was. */
    QByteArray refusedHostKey;
};

/**
 * The program's transfers, one at a time, each on a worker thread with its own libcurl easy
 * handle, so the windows never wait. progress() and finished() arrive as queued signals on the
 * thread that owns this object. A download succeeds only with a complete body and a 2xx status; a
 * cut body, a broken chunk, a stall, a refused redirect, a body past maxBodyBytes, a full memory or
 * a cancel is a failure and its bytes are dropped. The buffer grows with what has arrived, never
 * with what the server announces. Certificates are checked against the system store (tests may name their own CA file).
 * While Work Offline is on nothing is sent. Destroying the object cancels and waits for the worker.
 */
class WebTransfer : public QObject
{
    Q_OBJECT

public:
    explicit WebTransfer(QObject *parent = nullptr);
    ~WebTransfer() override;

    bool isBusy() const { return m_busy; }
    /** Starts a transfer; false (and nothing started) while another one runs. */
    bool start(const TransferRequest &request);
    /** Stops the running transfer at its next progress call; finished() then reports it cancelled. */
    void cancel();
    /** Cancels and waits until the worker has stopped (its result is dropped). */
    void stop();

    /** Test hook: certificates are checked against this PEM file instead of the system store. */
    static void setCertificateAuthorityFile(const QString &pemFile);

signals:
    /** total: the announced size, 0 while unknown. */
    void progress(qint64 done, qint64 total);
    void finished(const TransferResult &result);

private:
    struct Job;
    void run(std::shared_ptr<Job> job);
    /** curl: the easy handle of job's upload. */
    static void setSftpOptions(void *curl, Job &job, const QByteArray &keyFile, const QByteArray &password);

    std::thread m_worker;
    std::shared_ptr<Job> m_job;
    bool m_busy = false;
};
