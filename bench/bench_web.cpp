// Web transfers: a 50 MB page downloaded from a local http.server into the editor, beside curl
// fetching the same address, and a 50 MB upload to a local pyftpdlib and to a local sshd (SFTP)
// beside curl -T; the worst lateness of a 16 ms timer on the UI thread while the transfer runs.
#include "Bench.h"
#include "QuietHost.h"

#include "app/Document.h"
#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "platform/WebTransfer.h"
#include "web/WebCommands.h"
#include "web/SshPeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {

/** A python3 server module on 127.0.0.1 with a free port, read from what it prints. */
class LocalServer
{
public:
    // Starts the module and waits until it has printed its port, so a caller can connect as soon
    // as the object exists. After ten seconds, or once the process has ended, it gives up and the
    // port stays 0.
    LocalServer(const QStringList &arguments, const QString &folder)
    {
        // http.server serves its working directory, so this folder is what the URLs are resolved
        // against.
        m_process.setWorkingDirectory(folder);
        // One channel for both outputs, so the port is found whether the module prints it to
        // standard output or to the error stream.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // -u turns off Python's output buffering; through a pipe the start message could otherwise
        // stay in the buffer and the wait would run out.
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-u"), QStringLiteral("-m")} + arguments);
        static const QRegularExpression portText(QStringLiteral("(?:port |127\\.0\\.0\\.1:)(\\d+)"));
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            // Output is gathered and searched as a whole, as the message may arrive in several
            // pieces.
            out += m_process.readAll();
            const QRegularExpressionMatch match = portText.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                break;
            }
        }
    }
    ~LocalServer()
    {
        // The server runs until it is killed, so it is stopped here, and the wait lets the process
        // end before its QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished();
    }
    // Zero means the server did not come up; the benches then return without reporting rows.
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

struct Run
{
    TransferResult result;
    double seconds = 0;
    double worstLateMs = 0;
};

/** One transfer to its end, with a 16 ms timer on this thread noting how late it fires. */
Run transfer(const TransferRequest &request)
{
    Run run;
    WebTransfer transfer;
    QEventLoop loop;
    // Runs inside the event loop below: it stores the result in the local run and then ends the
    // loop, which lets the function go on.
    QObject::connect(&transfer, &WebTransfer::finished, &loop, [&](const TransferResult &result) {
        run.result = result;
        loop.quit();
    });
    QTimer tick;
    // Qt's default coarse timer may be off by some 5 percent on its own, which would blur the
    // lateness measured here.
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // The gap since the last tick less the 16 ms it should take: a gap of 41 ms counts as 25
        // ms late. A tick that comes early gives a negative number, which the maximum drops.
        run.worstLateMs = std::max(run.worstLateMs, sinceTick.nsecsElapsed() / 1e6 - 16);
        // Starting afresh at each tick keeps one long delay from being counted again in the next.
        sinceTick.start();
    });
    QElapsedTimer clock;
    // Started before the transfer, so the time includes connecting.
    clock.start();
    sinceTick.start();
    tick.start(16);
    transfer.start(request);
    loop.exec();
    run.seconds = clock.nsecsElapsed() / 1e9;
    return run;
}

/** The better of two runs of request; its result fails when either run failed. */
Run bestOfTwo(const TransferRequest &request)
{
    // The runs are kept whole, so the lateness reported belongs to the faster run and is not the
    // worst of both.
    Run best;
    for (int i = 0; i < 2; ++i) {
        const Run run = transfer(request);
        if (!run.result.ok)
            return run;
        // The first run is taken without comparing, as best starts at 0 seconds and no real time
        // would beat that.
        if (i == 0 || run.seconds < best.seconds)
            best = run;
    }
    return best;
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray readInput(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeInput(const QString &name)
{
    const QString path = bench::scratchPath(name);
    // The name may hold a subfolder, such as "web/page50.htm", which has to exist before the file
    // can be opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bench::sampleHtml(50LL * 1024 * 1024));
    return path;
}

} // namespace

QUILLO_BENCH("web-download-50MB")
{
    const QString page = writeInput(QStringLiteral("web/page50.htm"));
    const qint64 bytes = QFile(page).size();
    // Port 0 lets the system pick a free one, so a busy port can't spoil the bench; the
    // constructor reads back which it was.
    LocalServer server({QStringLiteral("http.server"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")},
                       QFileInfo(page).path());
    if (!server.port())
        return;
    const QString url = QStringLiteral("http://127.0.0.1:%1/page50.htm").arg(server.port());
    // The better of two runs, as with our own transfer, so that both sides are treated alike.
    const double curl = std::min(bench::timeCommand(QStringLiteral("curl -s -o /dev/null ") + url),
                                 bench::timeCommand(QStringLiteral("curl -s -o /dev/null ") + url));
    bench::report(QStringLiteral("peer: curl -s -o /dev/null"), bytes, curl);
    // The editor needs the bytes in memory; curl writing them to a file pays for that memory too.
    const QString copy = bench::scratchPath(QStringLiteral("web/curl-copy.htm"));
    const double curlToFile = std::min(bench::timeCommand(QStringLiteral("curl -s -o %1 %2").arg(copy, url)),
                                       bench::timeCommand(QStringLiteral("curl -s -o %1 %2").arg(copy, url)));
    QFile::remove(copy);
    bench::report(QStringLiteral("peer: curl -s -o file"), bytes, curlToFile);

    const Run best = bestOfTwo(webPageRequest(url));
    if (!best.result.ok)
        return;
    bench::report(QStringLiteral("transfer into memory"), bytes, best.seconds,
                  QStringLiteral("%1x curl (goal 1.5x), %2x curl to a file; 16 ms timer late by at most %3 ms (goal 50)")
                      .arg(best.seconds / curl, 0, 'f', 2)
                      .arg(best.seconds / curlToFile, 0, 'f', 2)
                      .arg(best.worstLateMs, 0, 'f', 1));

    TzkRichEdit editor;
    QuietHost host;
    DocumentModel model;
    // Holds on to the editor, the model and the host declared above it, which must outlive it;
    // being declared last, it is destroyed first.
    DocumentCommands docs(editor, model, host, settings());
    QElapsedTimer clock;
    clock.start();
    // A new download rather than the one measured above, since the clock here has to run from the
    // request until the editor shows the page.
    const Run run = transfer(webPageRequest(url));
    docs.showWebDocument(url, run.result.body);
    const double whole = clock.nsecsElapsed() / 1e9;
    // The same page opened from the disk: the editor's own part of the whole open.
    const double local = bench::timeIt([&] { docs.openDocument(page); });
    bench::report(QStringLiteral("peer: the same page opened from the disk"), bytes, local);
    bench::report(QStringLiteral("whole open: transfer, decode, editor"), bytes, whole,
                  QStringLiteral("%1x curl (goal 2x), %2x the open from the disk")
                      .arg(whole / curl, 0, 'f', 2)
                      .arg(whole / local, 0, 'f', 2));
}

QUILLO_BENCH("web-upload-50MB")
{
    const QString page = writeInput(QStringLiteral("upload/page50.htm"));
    // Read before anything is timed, so our upload starts from memory, while curl reads the file
    // as it sends.
    const QByteArray body = readInput(page);
    const QString root = bench::scratchPath(QStringLiteral("ftproot"));
    QDir().mkpath(root);
    // -w lets the anonymous user write, without which the uploads would be refused, and -d makes
    // root the folder they land in.
    LocalServer server({QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                        QStringLiteral("0"), QStringLiteral("-w"), QStringLiteral("-d"), root},
                       root);
    if (!server.port())
        return;
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/").arg(server.port());
    // curl and our transfer store under different names, so neither overwrites the other's file;
    // the second run of each replaces its own first.
    const QString curlCommand = QStringLiteral("curl -s -T ") + page + u' ' + base + QStringLiteral("curl.htm");
    const double curl = std::min(bench::timeCommand(curlCommand), bench::timeCommand(curlCommand));
    bench::report(QStringLiteral("peer: curl -T"), body.size(), curl);

    TransferRequest request;
    request.kind = TransferRequest::Kind::Upload;
    request.url = base + QStringLiteral("ours.htm");
    request.user = QStringLiteral("anonymous");
    request.requireTls = false; // as curl -T: the peer has no TLS
    request.body = body;
    const Run best = bestOfTwo(request);
    if (!best.result.ok)
        return;
    bench::report(QStringLiteral("upload from memory"), body.size(), best.seconds,
                  QStringLiteral("%1x curl (goal 1.5x); 16 ms timer late by at most %2 ms")
                      .arg(best.seconds / curl, 0, 'f', 2)
                      .arg(best.worstLateMs, 0, 'f', 1));
}

QUILLO_BENCH("web-upload-sftp-50MB")
{
    const QString page = writeInput(QStringLiteral("upload/page50.htm"));
    const QByteArray body = readInput(page);
    SshPeer ssh;
    if (!ssh.port())
        return;
    // In an SFTP address for curl, "/~/" stands for the user's home folder, so both uploads land
    // there.
    const QString base = QStringLiteral("sftp://127.0.0.1:%1/~/").arg(ssh.port());
    // -k: curl skips the host key check; ours compares the key with the server's own.
    const QString curlCommand = QStringLiteral("curl -s -k -u %1: --key %2 -T %3 %4curl.htm")
                                    .arg(SshPeer::user(), ssh.key(), page, base);
    const double curl = std::min(bench::timeCommand(curlCommand), bench::timeCommand(curlCommand));
    // A command that fails gives a negative time, and the smaller of the two is then negative as
    // well. Without a peer there is nothing to compare with, so the bench stops here.
    if (curl < 0)
        return;
    bench::report(QStringLiteral("peer: curl -T sftp://"), body.size(), curl);

    TransferRequest request;
    request.kind = TransferRequest::Kind::Upload;
    request.url = base + QStringLiteral("ours.htm");
    request.user = SshPeer::user();
    request.keyFile = ssh.key();
    // The expected key is copied into the function, which accepts a server only when the key it
    // shows is the same byte for byte.
    request.acceptHostKey = [key = ssh.hostKey()](const QByteArray &shown) { return shown == key; };
    request.body = body;
    const Run best = bestOfTwo(request);
    if (!best.result.ok)
        return;
    // Compared with the better curl run; 1.2 s against 1.0 s would read 1.20x and meet the goal of
    // 1.3.
    bench::report(QStringLiteral("SFTP upload from memory"), body.size(), best.seconds,
                  QStringLiteral("%1x curl (goal 1.3x); 16 ms timer late by at most %2 ms")
                      .arg(best.seconds / curl, 0, 'f', 2)
                      .arg(best.worstLateMs, 0, 'f', 1));
}
