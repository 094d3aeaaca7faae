// Host key checking for SFTP: known_hosts lines as OpenSSH writes them, the program's own file and
// the user's ~/.ssh/known_hosts, and the fingerprints shown.
#include "platform/AppPaths.h"
#include "support/TestEnv.h"
#include "web/SshKnownHosts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

/** A key blob of type with some key bytes: the wire form starts with the type as an SSH string. */
SshHostKey makeKey(const QByteArray &type, char fill)
{
    QByteArray blob;
    const quint32 length = quint32(type.size());
    blob.append(char(length >> 24)).append(char(length >> 16)).append(char(length >> 8)).append(char(length));
    blob.append(type).append(QByteArray(32, fill));
    return SshHostKey{blob};
}

const SshHostKey kKey = makeKey("ssh-ed25519", 'a');
const SshHostKey kOtherKey = makeKey("ssh-ed25519", 'b');
const SshHostKey kEcdsaKey = makeKey("ecdsa-sha2-nistp256", 'c');

QByteArray line(const QByteArray &hosts, const SshHostKey &key)
{
    return hosts + ' ' + key.type().toLatin1() + ' ' + key.blob.toBase64() + " comment\n";
}

} // namespace

Q_DECLARE_METATYPE(SshHostKey)

class TstSshKnownHosts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookUp_data();
    void lookUp();
    void hashedNamesAsSshKeygenWrites();
    void keyTypeAndFingerprint();
    void ownFileDecidesFirst();
    void trustAddsToOwnFileOnly();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstSshKnownHosts::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstSshKnownHosts::cleanup()
{
    m_env.reset();
}

void TstSshKnownHosts::lookUp_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("status");
    QTest::addColumn<SshHostKey>("stored");
    const int known = HostKeyLookup::Known, changed = HostKeyLookup::Changed, unknown = HostKeyLookup::Unknown;
    QTest::newRow("listed") << line("h.example", kKey) << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("name in capitals") << line("H.Example", kKey) << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("another key of the type") << line("h.example", kOtherKey) << "h.example" << 22 << changed << kOtherKey;
    QTest::newRow("the right key beside an old one") << line("h.example", kOtherKey) + line("h.example", kKey)
                                                     << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("only a key of another type") << line("h.example", kEcdsaKey) << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("another host") << line("g.example", kOtherKey) << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("port in brackets") << line("[h.example]:2222", kKey) << "h.example" << 2222 << known << SshHostKey{};
    QTest::newRow("plain name is port 22 only") << line("h.example", kOtherKey) << "h.example" << 2222 << unknown << SshHostKey{};
    QTest::newRow("bracketed port 22 is not port 22's name") << line("[h.example]:2222", kOtherKey) << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("list of names") << line("g.example,h.example,10.0.0.1", kKey) << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("wildcard") << line("*.example", kKey) << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("question mark") << line("?.example", kKey) << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("wildcard with a port") << line("[*.example]:2222", kKey) << "h.example" << 2222 << known << SshHostKey{};
    QTest::newRow("negated name") << line("*.example,!h.example", kOtherKey) << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("revoked key") << "@revoked * " + line("", kKey).trimmed() + '\n' + line("h.example", kKey)
                                 << "h.example" << 22 << changed << kKey;
    QTest::newRow("certificate authority is not a host key") << "@cert-authority " + line("h.example", kKey)
                                                             << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("comments, blanks and CR LF") << "# h.example\r\n\r\n  " + line("h.example", kKey).replace('\n', "\r\n")
                                                << "h.example" << 22 << known << SshHostKey{};
    QTest::newRow("line cut short") << QByteArray("h.example ssh-ed25519\n") << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("key that is not base64") << QByteArray("h.example ssh-ed25519 !!!!\n") << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("hashed name of another host") << QByteArray("|1|c2FsdA==|AAAAAAAAAAAAAAAAAAAAAAAAAAA= ssh-ed25519 ")
                                                        + kOtherKey.blob.toBase64() + '\n'
                                                 << "h.example" << 22 << unknown << SshHostKey{};
    QTest::newRow("empty file") << QByteArray() << "h.example" << 22 << unknown << SshHostKey{};
}

void TstSshKnownHosts::lookUp()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(SshHostKey, stored);
    const HostKeyLookup result = SshKnownHosts::lookUp(file, host, port, kKey);
    QTEST(int(result.status), "status");
    QCOMPARE(result.stored, stored);
}

void TstSshKnownHosts::hashedNamesAsSshKeygenWrites()
{
    // ssh-keygen -H hashes the names of a file the way ssh does with HashKnownHosts.
    const QString path = m_env->writeFile(QStringLiteral("hosts"), line("h.example", kKey) + line("[g.example]:2222", kOtherKey));
    QProcess keygen;
    keygen.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-H"), QStringLiteral("-f"), path});
    QVERIFY(keygen.waitForFinished());
    QCOMPARE(keygen.exitCode(), 0);
    const QByteArray hashed = TestEnv::readFile(path);
    QVERIFY(!hashed.contains("example"));
    QCOMPARE(SshKnownHosts::lookUp(hashed, QStringLiteral("h.example"), 22, kKey).status, HostKeyLookup::Known);
    QCOMPARE(SshKnownHosts::lookUp(hashed, QStringLiteral("g.example"), 2222, kKey).status, HostKeyLookup::Changed);
    QCOMPARE(SshKnownHosts::lookUp(hashed, QStringLiteral("g.example"), 22, kKey).status, HostKeyLookup::Unknown);
}

void TstSshKnownHosts::keyTypeAndFingerprint()
{
    // The fingerprint ssh-keygen -l shows for the same key.
    const QString path = m_env->path(QStringLiteral("key"));
    QProcess keygen;
    keygen.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                                QStringLiteral("-N"), QString(), QStringLiteral("-f"), path});
    QVERIFY(keygen.waitForFinished());
    const SshHostKey key{QByteArray::fromBase64(TestEnv::readFile(path + QStringLiteral(".pub")).split(' ').value(1))};
    keygen.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-l"), QStringLiteral("-f"), path + QStringLiteral(".pub")});
    QVERIFY(keygen.waitForFinished());
    const QByteArray listed = keygen.readAllStandardOutput();
    QCOMPARE(key.type(), QStringLiteral("ssh-ed25519"));
    QVERIFY2(listed.contains(key.fingerprint().toLatin1()), listed.constData());
    QCOMPARE(kEcdsaKey.type(), QStringLiteral("ecdsa-sha2-nistp256"));
    QCOMPARE(SshHostKey{"\xff\xff\xff\xff"}.type(), QString());
    QCOMPARE(SshHostKey{}.type(), QString());
}

void TstSshKnownHosts::ownFileDecidesFirst()
{
    const QString host = QStringLiteral("h.example");
    QCOMPARE(SshKnownHosts::check(host, 22, kKey).status, HostKeyLookup::Unknown);
    m_env->writeFile(QStringLiteral("home/.ssh/known_hosts"), line("h.example", kKey));
    QCOMPARE(SshKnownHosts::check(host, 22, kKey).status, HostKeyLookup::Known);
    QCOMPARE(SshKnownHosts::check(host, 22, kOtherKey).status, HostKeyLookup::Changed);
    // A key the user trusted in the program since overrides the one of ~/.ssh.
    QVERIFY(SshKnownHosts::trust(host, 22, kOtherKey).ok());
    QCOMPARE(SshKnownHosts::check(host, 22, kOtherKey).status, HostKeyLookup::Known);
    QCOMPARE(SshKnownHosts::check(host, 22, kKey).status, HostKeyLookup::Changed);
}

void TstSshKnownHosts::trustAddsToOwnFileOnly()
{
    const QString own = SshKnownHosts::ownFile();
    QCOMPARE(QFileInfo(own).absolutePath(), AppPaths::configFolder());
    // A last line without its break, as an editor may leave it.
    m_env->writeFile(QStringLiteral("home/.ssh/known_hosts"), line("g.example", kKey));
    QFile::remove(own);
    QFile handMade(own);
    QVERIFY(handMade.open(QIODevice::WriteOnly));
    handMade.write(line("g.example", kKey).trimmed());
    handMade.close();
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(SshKnownHosts::trust(QStringLiteral("h.example"), 2222, kKey).ok());
    QCOMPARE(TestEnv::readFile(own), line("g.example", kKey).trimmed() + '\n' + SshKnownHosts::entry(QStringLiteral("h.example"), 2222, kKey));
    QCOMPARE(SshKnownHosts::entry(QStringLiteral("H.example"), 2222, kKey),
             "[h.example]:2222 ssh-ed25519 " + kKey.blob.toBase64() + '\n');
    QCOMPARE(SshKnownHosts::entry(QStringLiteral("h.example"), 22, kKey), "h.example ssh-ed25519 " + kKey.blob.toBase64() + '\n');
    QCOMPARE(QFile(own).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(TestEnv::readFile(m_env->path(QStringLiteral("home/.ssh/known_hosts"))), line("g.example", kKey));
}

QTEST_GUILESS_MAIN(TstSshKnownHosts)
#include "tst_sshknownhosts.moc"
