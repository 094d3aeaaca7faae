// Downloads through the transfer layer against a real HTTP(S) peer on 127.0.0.1.
#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "platform/OfflineState.h"
#include "platform/SettingsStore.h"
#include "platform/WebTransfer.h"
#include "support/RecordingHost.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "web/WebCommands.h"
#include "WebPeer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kPage = QStringLiteral("<html><body><p>Gr\u00fc\u00dfe aus dem Netz</p></body></html>\r\n").toUtf8();

} // namespace

class TstWebTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloads_data();
    void downloads();
    void headersAsTheServerSawThem();
    void chunkedFiftyMegabytes();
    void stalledServerTimesOut();
    void cancelStopsTheDownload();
    void oneTransferAtATime();
    void offlineSendsNothing();
    void httpsChecksTheCertificate();
    void httpsNeverFallsBackToHttp();
    void windows1252PageSavedBackByteExact();
    void bodyPastTheLimitFails_data();
    void bodyPastTheLimitFails();
    void announcedSizeReservesNothing();
    void failureReasons_data();
    void failureReasons();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<WebPeer> m_http;
    QTemporaryDir m_certificates;
};

void TstWebTransfer::initTestCase()
{
    QVERIFY(WebPeer::makeCertificates(m_certificates.path()));
}

void TstWebTransfer::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    m_http = std::make_unique<WebPeer>(QStringLiteral("webpeer.py"));
    QVERIFY(m_http->port());
}

void TstWebTransfer::cleanup()
{
    m_http.reset();
    WebTransfer::setCertificateAuthorityFile(QString());
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

void TstWebTransfer::downloads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200 UTF-8") << "page.html" << true << kPage;
    QTest::newRow("404 with a body") << "status/404" << false << QByteArray();
    QTest::newRow("500 with a body") << "status/500" << false << QByteArray();
    for (const int code : {301, 302, 307, 308})
        QTest::addRow("%d followed", code) << QStringLiteral("redirect/%1").arg(code) << true << kPage;
    QTest::newRow("redirect to file: refused") << "to-file" << false << QByteArray();
    QTest::newRow("ten redirects followed") << "hops/10" << true << kPage;
    QTest::newRow("eleven redirects refused") << "hops/11" << false << QByteArray();
    QTest::newRow("Content-Length larger than the body") << "short" << false << QByteArray();
    QTest::newRow("broken chunked body") << "broken-chunk" << false << QByteArray();
    QTest::newRow("gzip inflated") << "gzip" << true << kPage;
}

void TstWebTransfer::bodyPastTheLimitFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("endless body") << "endless";
    QTest::newRow("gzip bomb: 64 MiB from 64 KiB") << "bomb/64";
    QTest::newRow("announced past the limit") << "announce";
}

void TstWebTransfer::bodyPastTheLimitFails()
{
    QFETCH(QString, path);
    WebTransfer transfer;
    TransferRequest request = webPageRequest(m_http->url(QStringLiteral("http"), path));
    request.maxBodyBytes = 16 << 20;
    const TransferResult result = runTransfer(transfer, request);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("too large"));
    QVERIFY(result.body.isEmpty());
    // The limit counts what the page inflates to: under it, the same bomb arrives whole.
    if (path.startsWith(QLatin1String("bomb"))) {
        request.maxBodyBytes = 64 << 20;
        const TransferResult whole = runTransfer(transfer, request);
        QVERIFY2(whole.ok, qPrintable(whole.error));
        QCOMPARE(whole.body, QByteArray(64 << 20, '\0'));
    }
}

namespace {

/** The memory this process holds in RAM (VmRSS), in bytes. */
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

void TstWebTransfer::announcedSizeReservesNothing()
{
    // 900 MiB announced, 1 MiB sent: the buffer follows the megabyte, not the announcement.
    WebTransfer transfer;
    qint64 peak = 0;
    connect(&transfer, &WebTransfer::progress, &transfer, [&](qint64, qint64) { peak = std::max(peak, residentBytes()); });
    const qint64 before = residentBytes();
    const TransferResult result = runTransfer(
        transfer, webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("announce?%1").arg(900 << 20))));
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("connection broken off"));
    peak = std::max(peak, residentBytes());
    QVERIFY2(peak - before < qint64(64) << 20, qPrintable(QString::number(peak - before)));
}

void TstWebTransfer::failureReasons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("404") << "status/404" << "404 Not Found";
    QTest::newRow("500") << "status/500" << "500 Internal Server Error";
    QTest::newRow("redirect to file:") << "to-file" << "redirect refused";
    QTest::newRow("eleven redirects") << "hops/11" << "too many redirects";
    QTest::newRow("cut short") << "short" << "connection broken off";
    QTest::newRow("nobody listening") << "refused" << "connection refused";
    QTest::newRow("unknown certificate") << "https" << "certificate not trusted";
}

void TstWebTransfer::failureReasons()
{
    QFETCH(QString, path);
    std::unique_ptr<WebPeer> https;
    QString address = m_http->url(QStringLiteral("http"), path);
    if (path == QLatin1String("refused")) {
        // The peer's port once it is gone: nothing listens there any more.
        address = m_http->url(QStringLiteral("http"), QStringLiteral("page.html"));
        m_http.reset();
    } else if (path == QLatin1String("https")) {
        const QDir folder(m_certificates.path());
        https = std::make_unique<WebPeer>(QStringLiteral("webpeer.py"),
                                          QStringList{QStringLiteral("--cert"), folder.filePath(QStringLiteral("server.pem")),
                                                      QStringLiteral("--key"), folder.filePath(QStringLiteral("server.key"))});
        QVERIFY(https->port());
        address = https->url(QStringLiteral("https"), QStringLiteral("page.html"));
    }
    WebTransfer transfer;
    const TransferResult result = runTransfer(transfer, webPageRequest(address));
    QVERIFY(!result.ok);
    QTEST(result.reason, "reason");
}

void TstWebTransfer::downloads()
{
    QFETCH(QString, path);
    WebTransfer transfer;
    const TransferResult result = runTransfer(transfer, webPageRequest(m_http->url(QStringLiteral("http"), path)));
    QTEST(result.ok, "ok");
    QTEST(result.body, "body");
    QVERIFY(!transfer.isBusy());
}

void TstWebTransfer::headersAsTheServerSawThem()
{
    WebTransfer transfer;
    const TransferResult result = runTransfer(transfer, webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("headers"))));
    QVERIFY(result.ok);
    QCOMPARE(result.body, QByteArray("Accept: text/html, */*\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
}

void TstWebTransfer::chunkedFiftyMegabytes()
{
    WebTransfer transfer;
    QSignalSpy progress(&transfer, &WebTransfer::progress);
    const TransferResult result = runTransfer(transfer, webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("chunked/50"))));
    QVERIFY(result.ok);
    QCOMPARE(result.body.size(), 50 * 1024 * 1024);
    QVERIFY(result.body.endsWith("0123456789abcd\r\n"));
    QVERIFY(!progress.isEmpty());
}

void TstWebTransfer::stalledServerTimesOut()
{
    WebTransfer transfer;
    TransferRequest request = webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("stall")));
    request.stallSeconds = 2;
    const TransferResult result = runTransfer(transfer, request);
    QVERIFY(!result.ok);
    QVERIFY(!result.cancelled);
    QVERIFY(result.body.isEmpty());
}

void TstWebTransfer::cancelStopsTheDownload()
{
    WebTransfer transfer;
    connect(&transfer, &WebTransfer::progress, &transfer, [&](qint64 done, qint64) {
        if (done > 0)
            transfer.cancel();
    });
    const TransferResult result = runTransfer(transfer, webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("slow"))));
    QVERIFY(!result.ok);
    QVERIFY(result.cancelled);
    QVERIFY(result.body.isEmpty());
}

void TstWebTransfer::oneTransferAtATime()
{
    WebTransfer transfer;
    QVERIFY(transfer.start(webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("slow")))));
    QVERIFY(transfer.isBusy());
    QVERIFY(!transfer.start(webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("page.html")))));
    // Destroying it stops the worker: no wait for the slow body.
}

void TstWebTransfer::offlineSendsNothing()
{
    QVERIFY(OfflineState::setOffline(true));
    WebTransfer transfer;
    const TransferResult result = runTransfer(transfer, webPageRequest(m_http->url(QStringLiteral("http"), QStringLiteral("page.html"))));
    QVERIFY(!result.ok);
    QVERIFY(result.offline);
    QTest::qWait(200);
    QCOMPARE(m_http->log(), QString());
}

void TstWebTransfer::httpsChecksTheCertificate()
{
    const QDir folder(m_certificates.path());
    WebPeer https(QStringLiteral("webpeer.py"), {QStringLiteral("--cert"), folder.filePath(QStringLiteral("server.pem")),
                                                 QStringLiteral("--key"), folder.filePath(QStringLiteral("server.key"))});
    QVERIFY(https.port());
    const TransferRequest request = webPageRequest(https.url(QStringLiteral("https"), QStringLiteral("page.html")));
    WebTransfer transfer;
    // The system store does not know the test's CA.
    TransferResult result = runTransfer(transfer, request);
    QVERIFY(!result.ok);
    QVERIFY(result.body.isEmpty());
    WebTransfer::setCertificateAuthorityFile(folder.filePath(QStringLiteral("ca.pem")));
    result = runTransfer(transfer, request);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body, kPage);
}

void TstWebTransfer::httpsNeverFallsBackToHttp()
{
    const QDir folder(m_certificates.path());
    WebPeer https(QStringLiteral("webpeer.py"), {QStringLiteral("--cert"), folder.filePath(QStringLiteral("server.pem")),
                                                 QStringLiteral("--key"), folder.filePath(QStringLiteral("server.key"))});
    QVERIFY(https.port());
    WebTransfer::setCertificateAuthorityFile(folder.filePath(QStringLiteral("ca.pem")));
    WebTransfer transfer;
    const TransferResult result = runTransfer(
        transfer, webPageRequest(https.url(QStringLiteral("https"), QStringLiteral("to-http?%1").arg(m_http->port()))));
    QVERIFY(!result.ok);
    QVERIFY(https.log().contains(QStringLiteral("GET /to-http")));
    QCOMPARE(m_http->log(), QString());
}

void TstWebTransfer::windows1252PageSavedBackByteExact()
{
    ScriptedPrompts prompts;
    MemoryEditor editor;
    RecordingHost host;
    DocumentModel model;
    DocumentCommands docs(editor, model, host, settings());
    const QString address = m_http->url(QStringLiteral("http"), QStringLiteral("cp1252.htm"));
    WebTransfer transfer;
    const TransferResult result = runTransfer(transfer, webPageRequest(address));
    QVERIFY(result.ok);
    docs.showWebDocument(address, result.body);
    QCOMPARE(model.fileName, QStringLiteral("%web%/cp1252.htm"));
    const QString saved = m_env->path(QStringLiteral("saved.htm"));
    prompts.answerFile(saved);
    QVERIFY(docs.save()); // a downloaded page has no file: Save goes to Save As
    QCOMPARE(prompts.asked().last().dialog.fileName, QStringLiteral("cp1252.htm"));
    QByteArray expected;
    for (int byte = 0x80; byte <= 0xff; ++byte)
        expected.append(char(byte));
    expected.append("\r\nline two\r\n");
    QCOMPARE(TestEnv::readFile(saved), expected);
}

QTEST_GUILESS_MAIN(TstWebTransfer)
#include "tst_webtransfer.moc"
