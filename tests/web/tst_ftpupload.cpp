// Uploads through the transfer layer against a real FTP peer (pyftpdlib) on 127.0.0.1, and the
// protection of stored passwords.
#include "platform/AppPaths.h"
#include "platform/OfflineState.h"
#include "platform/PasswordProtection.h"
#include "platform/SettingsStore.h"
#include "platform/WebTransfer.h"
#include "support/TestEnv.h"
#include "web/FTPUpload.h"
#include "web/FtpUploadTarget.h"
#include "web/WebCommands.h"
#include "WebPeer.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("s3cret pass");

} // namespace

class TstFtpUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uploads_data();
    void uploads();
    void binaryIsByteExact();
    void lineBreaksOnTheWire_data();
    void lineBreaksOnTheWire();
    void refusedUploadFails_data();
    void refusedUploadFails();
    void offlineSendsNothing();
    void tlsUsedWhenOffered();
    void storedPasswordIsSealed();
    void foreignValueIsNotRemembered_data();
    void foreignValueIsNotRemembered();
    void racingWritersShareOneKey();

private:
    /** Uploads body to path on the peer as user. */
    TransferResult upload(const QString &path, const QByteArray &body, const QString &user = QStringLiteral("ann"),
                          const QString &password = kPassword, const QString &mode = QStringLiteral("b"));

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<WebPeer> m_ftp;
    QString m_root;
    QTemporaryDir m_certificates;
};

void TstFtpUpload::initTestCase()
{
    QVERIFY(WebPeer::makeCertificates(m_certificates.path()));
}

void TstFtpUpload::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
    m_root = m_env->path(QStringLiteral("ftproot"));
    QVERIFY(QDir().mkpath(m_root));
    m_ftp = std::make_unique<WebPeer>(QStringLiteral("ftppeer.py"), QStringList{m_root});
    QVERIFY(m_ftp->port());
}

void TstFtpUpload::cleanup()
{
    m_ftp.reset();
    WebTransfer::setCertificateAuthorityFile(QString());
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

TransferResult TstFtpUpload::upload(const QString &path, const QByteArray &body, const QString &user,
                                    const QString &password, const QString &mode)
{
    UploadRequest request{QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()), user, password, mode, path};
    const FtpTarget target = ftpUploadTarget(request.host, request.port, request.user, request.password, request.path);
    if (!target.error.isEmpty()) {
        qWarning("refused: %s", qPrintable(target.error));
        return {};
    }
    WebTransfer transfer;
    return runTransfer(transfer, uploadTransferRequest(target, request, body));
}

void TstFtpUpload::uploads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nested folders created") << "site/sub/page.htm" << "site/sub/page.htm";
    QTest::newRow("leading slash: below the login folder") << "/a/b/page.htm" << "a/b/page.htm";
    QTest::newRow("login folder") << "page.htm" << "page.htm";
    QTest::newRow("name with blank, #, % and ;") << "odd #%;/x #%;.htm" << "odd #%;/x #%;.htm";
}

void TstFtpUpload::uploads()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    const QByteArray body("<p>uploaded</p>\r\n");
    const TransferResult result = upload(path, body);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(stored)), body);
    // Folders are created only where changing into them failed.
    if (stored.count(u'/') == 2)
        QVERIFY(m_ftp->log().contains(QStringLiteral("<- MKD ") + stored.section(u'/', 1, 1)));
}

void TstFtpUpload::binaryIsByteExact()
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char(i % 256));
    bytes.append("\r\n\n\r");
    const TransferResult result = upload(QStringLiteral("all.bin"), bytes);
    QVERIFY(result.ok);
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("all.bin"))), bytes);
}

void TstFtpUpload::lineBreaksOnTheWire_data()
{
    QTest::addColumn<int>("lineBreak");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QByteArray>("stored");
    // ASCII mode sends every break as CR LF, whatever the document's; the peer stores LF for it.
    QTest::newRow("ascii, CR LF document") << int(LineBreak::CrLf) << "a" << QByteArray("a\r\nb\r\n\r\nc") << QByteArray("a\nb\n\nc");
    QTest::newRow("ascii, LF document") << int(LineBreak::Lf) << "a" << QByteArray("a\r\nb\r\n\r\nc") << QByteArray("a\nb\n\nc");
    QTest::newRow("ascii, CR document") << int(LineBreak::Cr) << "a" << QByteArray("a\r\nb\r\n\r\nc") << QByteArray("a\nb\n\nc");
    // Binary mode sends and stores the document's own breaks.
    QTest::newRow("binary, CR LF document") << int(LineBreak::CrLf) << "b" << QByteArray("a\r\nb\r\n\r\nc") << QByteArray("a\r\nb\r\n\r\nc");
    QTest::newRow("binary, LF document") << int(LineBreak::Lf) << "b" << QByteArray("a\nb\n\nc") << QByteArray("a\nb\n\nc");
    QTest::newRow("binary, CR document") << int(LineBreak::Cr) << "b" << QByteArray("a\rb\r\rc") << QByteArray("a\rb\r\rc");
}

void TstFtpUpload::lineBreaksOnTheWire()
{
    QFETCH(int, lineBreak);
    QFETCH(QString, mode);
    QFETCH(QByteArray, wire);
    QFETCH(QByteArray, stored);
    const TextFormat format{TextEncoding::Utf8, false, LineBreak(lineBreak)};
    const TransferResult result = upload(QStringLiteral("page.htm"),
                                         uploadBytes(QStringLiteral("a\r\nb\r\n\r\nc"), format, mode == u"a"),
                                         QStringLiteral("ann"), kPassword, mode);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("page.htm"))), stored);
    QByteArray sent;
    static const QRegularExpression data(QStringLiteral("^DATA ([0-9a-f]+)$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &piece : data.globalMatch(m_ftp->log()))
        sent += QByteArray::fromHex(piece.captured(1).toLatin1());
    QCOMPARE(sent, wire);
}

void TstFtpUpload::refusedUploadFails_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << "ann" << "wrong";
    QTest::newRow("read-only user") << "reader" << kPassword;
}

void TstFtpUpload::refusedUploadFails()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const TransferResult result = upload(QStringLiteral("dir/page.htm"), "text", user, password);
    QVERIFY(!result.ok);
    QVERIFY(!QFile::exists(QDir(m_root).filePath(QStringLiteral("dir/page.htm"))));
}

void TstFtpUpload::offlineSendsNothing()
{
    QVERIFY(OfflineState::setOffline(true));
    const TransferResult result = upload(QStringLiteral("page.htm"), "text");
    QVERIFY(!result.ok);
    QVERIFY(result.offline);
    QTest::qWait(200);
    QVERIFY(!m_ftp->log().contains(QStringLiteral("USER")));
}

void TstFtpUpload::tlsUsedWhenOffered()
{
    const QDir folder(m_certificates.path());
    m_ftp = std::make_unique<WebPeer>(QStringLiteral("ftppeer.py"),
                                      QStringList{m_root, QStringLiteral("--cert"), folder.filePath(QStringLiteral("server.pem")),
                                                  QStringLiteral("--key"), folder.filePath(QStringLiteral("server.key"))});
    QVERIFY(m_ftp->port());
    // A certificate the system store does not know stops the upload: no fall-back to plain FTP.
    QVERIFY(!upload(QStringLiteral("tls.htm"), "secure").ok);
    QVERIFY(!QFile::exists(QDir(m_root).filePath(QStringLiteral("tls.htm"))));
    WebTransfer::setCertificateAuthorityFile(folder.filePath(QStringLiteral("ca.pem")));
    const TransferResult result = upload(QStringLiteral("tls.htm"), "secure");
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("tls.htm"))), QByteArray("secure"));
    const QString log = m_ftp->log();
    QVERIFY(log.contains(QStringLiteral("<- AUTH TLS")));
    QVERIFY(log.contains(QStringLiteral("<- PROT P")));
}

void TstFtpUpload::storedPasswordIsSealed()
{
    const std::optional<QString> first = PasswordProtection::protect(kPassword);
    const std::optional<QString> second = PasswordProtection::protect(kPassword);
    QVERIFY(first && second);
    QVERIFY(*first != *second); // a fresh nonce each time
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    QVERIFY(hex.match(*first).hasMatch());
    QVERIFY(!first->contains(QStringLiteral("s3cret")));
    QVERIFY(!QString::fromLatin1(QByteArray::fromHex(first->toLatin1())).contains(QStringLiteral("s3cret")));
    QCOMPARE(PasswordProtection::unprotect(*first), kPassword);
    QString altered = *first;
    altered[altered.size() - 1] = altered.endsWith(u'0') ? u'1' : u'0';
    QCOMPARE(PasswordProtection::unprotect(altered), std::nullopt);
    QCOMPARE(PasswordProtection::protect(QString()), QString());
    QCOMPARE(PasswordProtection::unprotect(QString()), QString());
    const QFile key(AppPaths::configFolder() + QStringLiteral("/secret.key"));
    QCOMPARE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TstFtpUpload::foreignValueIsNotRemembered_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("scrambled by hand") << "terces";
    QTest::newRow("odd hex") << "abc";
    QTest::newRow("too short") << "00ff";
}

void TstFtpUpload::foreignValueIsNotRemembered()
{
    QFETCH(QString, stored);
    QCOMPARE(PasswordProtection::unprotect(stored), std::nullopt);
}

void TstFtpUpload::racingWritersShareOneKey()
{
    // Each writer finds no key and makes one; only one may win, or some passwords would not open.
    std::vector<std::optional<QString>> sealed(8);
    std::vector<std::thread> writers;
    for (auto &slot : sealed)
        writers.emplace_back([&slot] { slot = PasswordProtection::protect(kPassword); });
    for (std::thread &writer : writers)
        writer.join();
    for (const std::optional<QString> &value : sealed) {
        QVERIFY(value);
        QCOMPARE(PasswordProtection::unprotect(*value), kPassword);
    }
}

QTEST_GUILESS_MAIN(TstFtpUpload)
#include "tst_ftpupload.moc"
