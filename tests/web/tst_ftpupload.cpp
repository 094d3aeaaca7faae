// Uploads through the transfer layer against real peers on 127.0.0.1: FTP (pyftpdlib) with and
// without TLS, and SFTP (OpenSSH's sshd) with its host key checks; and the protection of stored
// passwords.
#include "platform/AppPaths.h"
#include "platform/OfflineState.h"
#include "platform/PasswordProtection.h"
#include "platform/SettingsStore.h"
#include "platform/WebTransfer.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "web/FTPUpload.h"
#include "web/FtpUploadTarget.h"
#include "web/HostKeyTrust.h"
#include "web/SshKnownHosts.h"
#include "web/WebCommands.h"
#include "SshPeer.h"
#include "WebPeer.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

// storedPasswordIsSealed() searches the sealed text for the first word of this password; change
// both together, or that search proves nothing.
const QString kPassword = QStringLiteral("s3cret pass");

} // namespace

// Sends uploads through the program's own path, from an upload request by way of its target
// address to a transfer, and then compares the result with the files and logs on the peer's side.
// Every test, and every data row, gets a new environment, settings file and plain FTP peer; tests
// that need TLS replace that peer, and SFTP tests start sshd themselves. The certificates are made
// once and shared by the whole run. The last tests use no peer and check how stored passwords are
// sealed and opened.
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
    void tlsRequired_data();
    void tlsRequired();
    void sftpUploadsIntoNewFolders_data();
    void sftpUploadsIntoNewFolders();
    void sftpUnknownHostIsAskedThenRemembered();
    void sftpChangedHostKeyIsRefused();
    void sftpHostKnownToSsh();
    void sftpLogins_data();
    void sftpLogins();
    void sftpAgentLogin();
    void storedPasswordIsSealed();
    void foreignValueIsNotRemembered_data();
    void foreignValueIsNotRemembered();
    void racingWritersShareOneKey();

private:
    /** Uploads body to path on the peer as user. */
    TransferResult upload(const QString &path, const QByteArray &body, const QString &user = QStringLiteral("ann"),
                          const QString &password = kPassword, const QString &mode = QStringLiteral("b"),
                          FtpConnection connection = FtpConnection::TlsWhenOffered);
    /** Uploads body as request asks, the way Save To Web does. */
    static TransferResult send(const UploadRequest &request, const QByteArray &body);
    /** Starts the FTP peer with TLS (a certificate of the test CA). */
    void startTlsPeer();
    /** Starts sshd; trusted: its host key is in the program's known hosts. */
    void startSsh(bool trusted);
    /** Uploads body to path on sshd. */
    TransferResult sftpUpload(const QString &path, const QByteArray &body, const QString &keyFile,
                              const QString &password = QString(), const QString &mode = QStringLiteral("b"));
    // Where an upload to path should land on disk. Needs startSsh() first, as m_ssh is null until
    // then.
    QString sshFile(const QString &path) const { return QDir(m_ssh->root()).filePath(path); }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<WebPeer> m_ftp;
    // Null except in tests that called startSsh(); sftpUpload() and sshFile() use it without a
    // check.
    std::unique_ptr<SshPeer> m_ssh;
    // The folder the FTP peer serves. Tests look into it directly, so they do not rely on what the
    // transfer reports.
    QString m_root;
    // Lives as long as the test object, unlike m_env, because initTestCase() fills it once for all
    // tests.
    QTemporaryDir m_certificates;
};

void TstFtpUpload::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so the TLS tests need not check
    // that the certificate files exist.
    QVERIFY(WebPeer::makeCertificates(m_certificates.path()));
}

void TstFtpUpload::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
    m_root = m_env->path(QStringLiteral("ftproot"));
    QVERIFY(QDir().mkpath(m_root));
    // Started without a certificate, so this peer offers no TLS. The folder it serves has to exist
    // before.
    m_ftp = std::make_unique<WebPeer>(QStringLiteral("ftppeer.py"), QStringList{m_root});
    QVERIFY(m_ftp->port());
}

void TstFtpUpload::cleanup()
{
    // The peers stop before m_env goes, since the FTP peer serves a folder inside it. m_ssh may be
    // null here, which reset() allows.
    m_ftp.reset();
    m_ssh.reset();
    // This setting is static and outlives the test. Left in place, it would make the test
    // certificate trusted in the next one, and the row "certificate not trusted" would upload.
    WebTransfer::setCertificateAuthorityFile(QString());
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

TransferResult TstFtpUpload::upload(const QString &path, const QByteArray &body, const QString &user,
                                    const QString &password, const QString &mode, FtpConnection connection)
{
    // The port is read at each call, so an upload after startTlsPeer() goes to the new peer.
    return send({QStringLiteral("127.0.0.1"), QString::number(m_ftp->port()), user, password, mode, path, connection, QString()},
                body);
}

TransferResult TstFtpUpload::send(const UploadRequest &request, const QByteArray &body)
{
    const FtpTarget target = ftpUploadTarget(request);
    // A refused target ends here with a default result and no transfer. The warning lets the test
    // output tell this from a refusal by the peer.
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
    // Where the file must lie below the served folder, which differs from the path sent when that
    // starts with a slash.
    QTest::addColumn<QString>("stored");
    QTest::newRow("nested folders created") << "site/sub/page.htm" << "site/sub/page.htm";
    QTest::newRow("leading slash: below the login folder") << "/a/b/page.htm" << "a/b/page.htm";
    QTest::newRow("login folder") << "page.htm" << "page.htm";
    QTest::newRow("name with blank, #, % and ;") << "odd #%;/x #%;.htm" << "odd #%;/x #%;.htm";
}

// Compares the file on disk, then looks for the command that made the inner folder. Only paths
// with two slashes are checked for it: section() takes "sub" out of "site/sub/page.htm" and "b"
// out of "a/b/page.htm".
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
    // Runs through all 256 byte values 16 times, zero bytes included, so a cut at a zero byte or a
    // conversion of any value would show.
    for (int i = 0; i < 4096; ++i)
        bytes.append(char(i % 256));
    // Adds CR LF, a lone LF and a lone CR next to each other, the sequences a text transfer would
    // rewrite.
    bytes.append("\r\n\n\r");
    const TransferResult result = upload(QStringLiteral("all.bin"), bytes);
    QVERIFY(result.ok);
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("all.bin"))), bytes);
}

void TstFtpUpload::lineBreaksOnTheWire_data()
{
    QTest::addColumn<int>("lineBreak");
    QTest::addColumn<QString>("mode");
    // What must cross the connection, as opposed to what the peer then writes to disk. In ASCII
    // mode the two differ, so the file alone could not show what was sent.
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
    // Every row starts from the same text with CR LF breaks; uploadBytes() converts it for the
    // format and mode. With LF, binary mode gives "a\nb\n\nc", while ASCII mode gives CR LF again.
    const TextFormat format{TextEncoding::Utf8, false, LineBreak(lineBreak)};
    const TransferResult result = upload(QStringLiteral("page.htm"),
                                         uploadBytes(QStringLiteral("a\r\nb\r\n\r\nc"), format, mode == u"a"),
                                         QStringLiteral("ann"), kPassword, mode);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("page.htm"))), stored);
    QByteArray sent;
    // The peer logs the data it receives as hexadecimal on DATA lines. The multiline option lets ^
    // and $ match at each line of the log, not just at its ends.
    static const QRegularExpression data(QStringLiteral("^DATA ([0-9a-f]+)$"), QRegularExpression::MultilineOption);
    // The data may arrive in several pieces, so they are joined in log order before the
    // comparison.
    for (const QRegularExpressionMatch &piece : data.globalMatch(m_ftp->log()))
        sent += QByteArray::fromHex(piece.captured(1).toLatin1());
    QCOMPARE(sent, wire);
}

void TstFtpUpload::refusedUploadFails_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << "ann" << "wrong";
    // Gives the right password, so unlike the row above it fails for the missing right to write
    // and not at the login.
    QTest::newRow("read-only user") << "reader" << kPassword;
}

void TstFtpUpload::refusedUploadFails()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const TransferResult result = upload(QStringLiteral("dir/page.htm"), "text", user, password);
    QVERIFY(!result.ok);
    // A failed upload must not leave a file behind, not even an empty one.
    QVERIFY(!QFile::exists(QDir(m_root).filePath(QStringLiteral("dir/page.htm"))));
}

void TstFtpUpload::offlineSendsNothing()
{
    QVERIFY(OfflineState::setOffline(true));
    const TransferResult result = upload(QStringLiteral("page.htm"), "text");
    QVERIFY(!result.ok);
    // Tells an upload stopped for being offline from one that failed at the server.
    QVERIFY(result.offline);
    // Gives a login that was sent after all the time to reach the log; without the wait its
    // absence would prove little.
    QTest::qWait(200);
    QVERIFY(!m_ftp->log().contains(QStringLiteral("USER")));
}

void TstFtpUpload::startTlsPeer()
{
    const QDir folder(m_certificates.path());
    // The new peer starts before the assignment stops the old one. That works because each takes a
    // free port of its own, and both serve m_root.
    m_ftp = std::make_unique<WebPeer>(QStringLiteral("ftppeer.py"),
                                      QStringList{m_root, QStringLiteral("--cert"), folder.filePath(QStringLiteral("server.pem")),
                                                  QStringLiteral("--key"), folder.filePath(QStringLiteral("server.key"))});
    QVERIFY(m_ftp->port());
}

void TstFtpUpload::tlsUsedWhenOffered()
{
    const QDir folder(m_certificates.path());
    startTlsPeer();
    // A certificate the system store does not know stops the upload: no fall-back to plain FTP.
    QVERIFY(!upload(QStringLiteral("tls.htm"), "secure").ok);
    QVERIFY(!QFile::exists(QDir(m_root).filePath(QStringLiteral("tls.htm"))));
    // The peer and the upload stay the same and just the CA is added, so the success below shows
    // that the certificate was what stopped the first attempt.
    WebTransfer::setCertificateAuthorityFile(folder.filePath(QStringLiteral("ca.pem")));
    const TransferResult result = upload(QStringLiteral("tls.htm"), "secure");
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(QDir(m_root).filePath(QStringLiteral("tls.htm"))), QByteArray("secure"));
    const QString log = m_ftp->log();
    QVERIFY(log.contains(QStringLiteral("<- AUTH TLS")));
    // AUTH TLS encrypts the command connection alone; PROT P asks for the same on the data
    // connection, which carries the file.
    QVERIFY(log.contains(QStringLiteral("<- PROT P")));
}

void TstFtpUpload::tlsRequired_data()
{
    QTest::addColumn<bool>("serverTls");
    QTest::addColumn<bool>("trustedCertificate");
    QTest::addColumn<bool>("ok");
    QTest::newRow("server without TLS") << false << false << false;
    QTest::newRow("certificate not trusted") << true << false << false;
    QTest::newRow("trusted certificate") << true << true << true;
}

void TstFtpUpload::tlsRequired()
{
    QFETCH(bool, serverTls);
    QFETCH(bool, trustedCertificate);
    QFETCH(bool, ok);
    // Without this the plain peer from init() stays in place and serves as the server that has no
    // TLS.
    if (serverTls)
        startTlsPeer();
    if (trustedCertificate)
        WebTransfer::setCertificateAuthorityFile(QDir(m_certificates.path()).filePath(QStringLiteral("ca.pem")));
    const TransferResult result = upload(QStringLiteral("tls.htm"), "secure", QStringLiteral("ann"), kPassword,
                                         QStringLiteral("b"), FtpConnection::Tls);
    QCOMPARE(result.ok, ok);
    QCOMPARE(QFile::exists(QDir(m_root).filePath(QStringLiteral("tls.htm"))), ok);
    QTest::qWait(100); // the peer's last log lines
    const QString log = m_ftp->log();
    // Expected in every row: the client asks for TLS even where the peer cannot give it, and what
    // follows depends on the answer.
    QVERIFY(log.contains(QStringLiteral("<- AUTH TLS")));
    // No login, and above all no password, ever goes over an unencrypted line.
    QCOMPARE(log.contains(QStringLiteral("<- USER")), ok);
    QCOMPARE(log.contains(QStringLiteral("<- PASS")), ok);
    // Set when the server has no TLS, and not when its certificate was refused. The status text
    // depends on it: the first case names the missing encryption, the second gives the general
    // failure.
    QCOMPARE(result.noEncryption, !serverTls);
    if (!serverTls)
        QCOMPARE(uploadStatus(result), QStringLiteral(" Upload failed: the server offers no encryption"));
    else if (!ok)
        QCOMPARE(uploadStatus(result), QStringLiteral(" Upload failed"));
}

void TstFtpUpload::startSsh(bool trusted)
{
    m_ssh = std::make_unique<SshPeer>();
    QVERIFY(m_ssh->port());
    // The key is stored for this host and port together, as sshd's port can differ from test to
    // test.
    if (trusted)
        QVERIFY(SshKnownHosts::trust(QStringLiteral("127.0.0.1"), m_ssh->port(), SshHostKey{m_ssh->hostKey()}).ok());
}

TransferResult TstFtpUpload::sftpUpload(const QString &path, const QByteArray &body, const QString &keyFile,
                                        const QString &password, const QString &mode)
{
    // With a key file the password field carries the key's passphrase; sftpLogins() passes it that
    // way.
    return send({QStringLiteral("127.0.0.1"), QString::number(m_ssh->port()), SshPeer::user(), password, mode, path,
                 FtpConnection::Sftp, keyFile},
                body);
}

void TstFtpUpload::sftpUploadsIntoNewFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("mode");
    QTest::newRow("nested folders created") << "site/sub/page.htm" << "site/sub/page.htm" << "b";
    QTest::newRow("leading slash: below the login folder") << "/a/b/page.htm" << "a/b/page.htm" << "b";
    QTest::newRow("login folder") << "page.htm" << "page.htm" << "b";
    QTest::newRow("name with blank, #, % and ;") << "odd #%;/x #%;.htm" << "odd #%;/x #%;.htm" << "b";
    // SFTP has no text mode, so the mode asked for must not change the bytes: the body has to
    // arrive with its mixed line breaks as they are.
    QTest::newRow("ASCII asked: still binary") << "ascii/page.htm" << "ascii/page.htm" << "a";
}

void TstFtpUpload::sftpUploadsIntoNewFolders()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QFETCH(QString, mode);
    startSsh(true);
    // Starts with CR LF, LF and CR and goes on with every byte value, so any conversion on the way
    // changes the comparison.
    QByteArray body("<p>\r\n\n\r</p>");
    for (int i = 0; i < 4096; ++i)
        body.append(char(i % 256));
    // For "site/sub/page.htm" just "sub" is left to make, while "a/b" and "odd #%;" are made from
    // nothing.
    QVERIFY(QDir().mkpath(sshFile(QStringLiteral("site")))); // one folder there, one to make
    const TransferResult result = sftpUpload(path, body, m_ssh->key(), QString(), mode);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(sshFile(stored)), body);
}

void TstFtpUpload::sftpUnknownHostIsAskedThenRemembered()
{
    startSsh(false);
    const QString host = QStringLiteral("127.0.0.1");
    const SshHostKey hostKey{m_ssh->hostKey()};
    TransferResult result = sftpUpload(QStringLiteral("page.htm"), "text", m_ssh->key());
    QVERIFY(!result.ok);
    // The refused transfer hands back the key the server showed, which is what trustHostKey()
    // needs to ask the user about it.
    QCOMPARE(result.refusedHostKey, hostKey.blob);
    QVERIFY(!QFile::exists(sshFile(QStringLiteral("page.htm"))));
    // sshd logs "Accepted" when a login succeeds. Its absence shows that the transfer stopped at
    // the host key, before the client logged in.
    QVERIFY(!m_ssh->log().contains(QStringLiteral("Accepted")));

    ScriptedPrompts prompts;
    // The answers are set before the call that asks, as no user is there to click. First No, which
    // must store nothing, then Yes.
    prompts.answerMessage(MsgNo);
    QVERIFY(!trustHostKey(host, m_ssh->port(), hostKey));
    QVERIFY(!QFile::exists(SshKnownHosts::ownFile()));
    prompts.answerMessage(MsgYes);
    QVERIFY(trustHostKey(host, m_ssh->port(), hostKey));
    QCOMPARE(prompts.asked().size(), 2);
    // Index 1 is the question answered with Yes; index 0 was the one answered with No.
    const ScriptedPrompts::Asked &question = prompts.asked()[1];
    QCOMPARE(question.icon, MsgIcon::Question);
    QCOMPARE(question.buttons, MsgYes | MsgNo);
    QVERIFY(question.text.endsWith(QStringLiteral("Trust this server?")));
    QVERIFY(question.text.contains(QStringLiteral("ssh-ed25519")));
    QVERIFY(question.text.contains(hostKey.fingerprint()));
    // Qt also reports the current user's rights as ReadUser and WriteUser, so these are masked
    // out. What is left must be reading and writing by the owner alone, 0600.
    QCOMPARE(QFile(SshKnownHosts::ownFile()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);

    // The second round shows that the key stays known after the first upload, and that an existing
    // file is written over.
    for (int i = 0; i < 2; ++i) {
        result = sftpUpload(QStringLiteral("page.htm"), "text", m_ssh->key());
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.refusedHostKey.isEmpty());
    }
    QCOMPARE(TestEnv::readFile(sshFile(QStringLiteral("page.htm"))), QByteArray("text"));
    // Once trusted, the key is known: no question.
    QVERIFY(trustHostKey(host, m_ssh->port(), hostKey));
    QCOMPARE(prompts.asked().size(), 2);
}

void TstFtpUpload::sftpChangedHostKeyIsRefused()
{
    startSsh(false);
    const QString host = QStringLiteral("127.0.0.1");
    // Stores another server's key for this very host and port, so that the key sshd shows
    // contradicts the stored one.
    const SshHostKey stored{m_ssh->otherHostKey()};
    QVERIFY(SshKnownHosts::trust(host, m_ssh->port(), stored).ok());
    // Kept to compare at the end: neither the refused upload nor the warning may change the stored
    // key.
    const QByteArray knownHosts = TestEnv::readFile(SshKnownHosts::ownFile());
    const TransferResult result = sftpUpload(QStringLiteral("page.htm"), "text", m_ssh->key());
    QVERIFY(!result.ok);
    QCOMPARE(result.refusedHostKey, m_ssh->hostKey());
    QVERIFY(!QFile::exists(sshFile(QStringLiteral("page.htm"))));
    QVERIFY(!m_ssh->log().contains(QStringLiteral("Accepted")));

    ScriptedPrompts prompts;
    // A changed key offers OK and nothing else, so the user can acknowledge it but not accept it,
    // unlike the Yes and No for an unknown host.
    prompts.answerMessage(MsgOk);
    QVERIFY(!trustHostKey(host, m_ssh->port(), SshHostKey{result.refusedHostKey}));
    QCOMPARE(prompts.asked().size(), 1);
    const ScriptedPrompts::Asked &warning = prompts.asked()[0];
    QCOMPARE(warning.icon, MsgIcon::Warning);
    QCOMPARE(warning.buttons, int(MsgOk));
    // The message must show both fingerprints, the stored one and the one the server shows now, so
    // that the user can compare them.
    QVERIFY(warning.text.contains(stored.fingerprint()));
    QVERIFY(warning.text.contains(SshHostKey{m_ssh->hostKey()}.fingerprint()));
    QCOMPARE(TestEnv::readFile(SshKnownHosts::ownFile()), knownHosts);
}

void TstFtpUpload::sftpHostKnownToSsh()
{
    // The program's own file does not know the host, so the upload can succeed only through the
    // file written below.
    startSsh(false);
    // As ssh writes it for a port other than 22, with a comment; read, never written.
    const QByteArray line = "[127.0.0.1]:" + QByteArray::number(m_ssh->port()) + " ssh-ed25519 " + m_ssh->hostKey().toBase64()
                            + " host\n";
    const QString sshKnownHosts = m_env->writeFile(QStringLiteral("home/.ssh/known_hosts"), line);
    const TransferResult result = sftpUpload(QStringLiteral("page.htm"), "text", m_ssh->key());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(sshKnownHosts), line);
    // A key found in ssh's file is not copied into the program's own.
    QVERIFY(!QFile::exists(SshKnownHosts::ownFile()));
}

void TstFtpUpload::sftpLogins_data()
{
    QTest::addColumn<QString>("key"); // "client", "locked", "stranger", "missing"
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<bool>("ok");
    QTest::newRow("key without passphrase") << "client" << "" << true;
    QTest::newRow("locked key with its passphrase") << "locked" << SshPeer::lockedKeyPassphrase() << true;
    QTest::newRow("locked key, wrong passphrase") << "locked" << "wrong" << false;
    QTest::newRow("locked key, no passphrase") << "locked" << "" << false;
    QTest::newRow("key the server does not know") << "stranger" << "" << false;
    QTest::newRow("key file missing") << "missing" << "" << false;
}

void TstFtpUpload::sftpLogins()
{
    QFETCH(QString, key);
    QFETCH(QString, passphrase);
    QFETCH(bool, ok);
    startSsh(true);
    // Any name not listed, here "missing", ends in a path where no file exists.
    const QString keyFile = key == u"client" ? m_ssh->key()
                            : key == u"locked" ? m_ssh->lockedKey()
                            : key == u"stranger" ? m_ssh->strangerKey()
                                                 : m_env->path(QStringLiteral("no-such-key"));
    const TransferResult result = sftpUpload(QStringLiteral("dir/page.htm"), "text", keyFile, passphrase);
    QCOMPARE(result.ok, ok);
    // Checked for successes and failures alike: the file exists exactly when the transfer said so.
    QCOMPARE(QFile::exists(sshFile(QStringLiteral("dir/page.htm"))), ok);
    if (!ok) {
        QCOMPARE(uploadStatus(result), QStringLiteral(" Upload failed"));
        // Every text contains the empty one, so without this condition the rows that have no
        // passphrase would fail here.
        if (!passphrase.isEmpty())
            QVERIFY(!result.error.contains(passphrase));
    }
}

void TstFtpUpload::sftpAgentLogin()
{
    startSsh(true);
    const QString socket = m_ssh->startAgent();
    QVERIFY(!socket.isEmpty());
    const QByteArray saved = qgetenv("SSH_AUTH_SOCK");
    // qgetenv() gives an empty value both for an unset variable and for an empty one; this flag
    // tells them apart when restoring.
    const bool wasSet = qEnvironmentVariableIsSet("SSH_AUTH_SOCK");
    qputenv("SSH_AUTH_SOCK", socket.toLocal8Bit());
    // Neither a key file nor a password is given, so the key has to come from the agent.
    const TransferResult result = sftpUpload(QStringLiteral("agent/page.htm"), "by agent", QString());
    // Restored before the first check, because a failing check leaves the function at once and
    // later tests would go on with this agent's socket.
    if (wasSet)
        qputenv("SSH_AUTH_SOCK", saved);
    else
        qunsetenv("SSH_AUTH_SOCK");
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestEnv::readFile(sshFile(QStringLiteral("agent/page.htm"))), QByteArray("by agent"));
    QVERIFY(m_ssh->log().contains(QStringLiteral("Accepted publickey")));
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
    // Decodes the hexadecimal first, since the plain search above would miss a password that had
    // merely been written as hex.
    QVERIFY(!QString::fromLatin1(QByteArray::fromHex(first->toLatin1())).contains(QStringLiteral("s3cret")));
    QCOMPARE(PasswordProtection::unprotect(*first), kPassword);
    QString altered = *first;
    // Changes the last digit to one that surely differs and is still hexadecimal: 0 becomes 1,
    // anything else becomes 0. The value thus stays well formed, and unprotect() has to notice the
    // change instead of giving a wrong password.
    altered[altered.size() - 1] = altered.endsWith(u'0') ? u'1' : u'0';
    QCOMPARE(PasswordProtection::unprotect(altered), std::nullopt);
    // An empty password stays empty instead of being sealed, and opens to an empty text, not to
    // nullopt, which stands for a value that cannot be opened.
    QCOMPARE(PasswordProtection::protect(QString()), QString());
    QCOMPARE(PasswordProtection::unprotect(QString()), QString());
    const QFile key(AppPaths::configFolder() + QStringLiteral("/secret.key"));
    // The key opens every stored password, so group and others may neither read nor write its
    // file.
    QCOMPARE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TstFtpUpload::foreignValueIsNotRemembered_data()
{
    QTest::addColumn<QString>("stored");
    // Each row fails for a reason of its own: letters that are not hexadecimal, three digits that
    // make no whole bytes, and valid hexadecimal of just two bytes.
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
    // Each thread writes to its own element, so no lock is needed here. The vector keeps its eight
    // elements throughout, which keeps the captured references valid.
    for (auto &slot : sealed)
        writers.emplace_back([&slot] { slot = PasswordProtection::protect(kPassword); });
    // All writers have to end before the results are read; destroying a std::thread that was not
    // joined would also end the program.
    for (std::thread &writer : writers)
        writer.join();
    for (const std::optional<QString> &value : sealed) {
        QVERIFY(value);
        // All eight values are opened after the race, with the key that is left then. One sealed
        // with a key that was later replaced would give nullopt.
        QCOMPARE(PasswordProtection::unprotect(*value), kPassword);
    }
}

// Runs without a display: ScriptedPrompts answers the questions, so no window has to open.
QTEST_GUILESS_MAIN(TstFtpUpload)
#include "tst_ftpupload.moc"
