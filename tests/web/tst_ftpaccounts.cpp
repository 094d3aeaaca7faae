// Save To Web without a network: stored accounts, the proposed upload path and the checks on an
// upload's address.
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"
#include "web/FtpAccounts.h"
#include "web/FtpUploadTarget.h"

#include <QtTest>

#include <memory>

class TstFtpAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accountsRoundTrip();
    void deleteMissingAccount();
    void accountNames_data();
    void accountNames();
    void proposedPath_data();
    void proposedPath();
    void port_data();
    void port();
    void target_data();
    void target();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstFtpAccounts::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
}

void TstFtpAccounts::cleanup()
{
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

void TstFtpAccounts::accountsRoundTrip()
{
    SettingsStore &store = SettingsStore::instance();
    QVERIFY(FtpAccounts::names(store).isEmpty());
    QVERIFY(FtpAccounts::write({QStringLiteral("Work"), QStringLiteral("ftp.example.com"), QStringLiteral("2121"),
                                QStringLiteral("ann"), QStringLiteral("00ff")},
                               store)
                .ok());
    FtpAccounts::write({QStringLiteral("Home"), QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("bob"), QString()}, store);
    QCOMPARE(FtpAccounts::names(store), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
    const FtpAccount work = FtpAccounts::read(QStringLiteral("Work"), store);
    QCOMPARE(work.host, QStringLiteral("ftp.example.com"));
    QCOMPARE(work.port, QStringLiteral("2121"));
    QCOMPARE(work.user, QStringLiteral("ann"));
    QCOMPARE(work.storedPassword, QStringLiteral("00ff"));
    const SettingsKey key(SettingsKeys::path() + QStringLiteral("\\Accounts\\Work"), false, store);
    QCOMPARE(key.valueNames(), (QStringList{QStringLiteral("Host"), QStringLiteral("Port"), QStringLiteral("User"), QStringLiteral("Pass")}));
    QVERIFY(FtpAccounts::exists(QStringLiteral("work"), store));
    QVERIFY(FtpAccounts::remove(QStringLiteral("Work"), store));
    QCOMPARE(FtpAccounts::names(store), QStringList{QStringLiteral("Home")});
}

void TstFtpAccounts::deleteMissingAccount()
{
    QVERIFY(!FtpAccounts::remove(QStringLiteral("Gone"), SettingsStore::instance()));
}

void TstFtpAccounts::accountNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "My site" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("backslash would make a subkey") << "a\\b" << false;
    QTest::newRow("line break") << "a\nb" << false;
    QTest::newRow("tab") << "a\tb" << false;
}

void TstFtpAccounts::accountNames()
{
    QFETCH(QString, name);
    QTEST(FtpAccounts::isValidName(name), "valid");
}

void TstFtpAccounts::proposedPath_data()
{
    QTest::addColumn<QString>("sourceUrl");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::newRow("downloaded page") << "http://host/dir/page.html" << "%web%/page.html" << "dir/page.html";
    QTest::newRow("capital scheme") << "HTTP://host/dir/page.html" << "%web%/page.html" << "dir/page.html";
    QTest::newRow("https page") << "https://host/a/b.htm" << "%web%/b.htm" << "a/b.htm";
    QTest::newRow("address without a path") << "http://host" << "%web%/host" << "host";
    QTest::newRow("local file") << "" << "/home/ann/www/site/index.htm" << "home/ann/www/site/index.htm";
    QTest::newRow("untitled") << "" << "Untitled.htm" << "";
}

void TstFtpAccounts::proposedPath()
{
    QFETCH(QString, sourceUrl);
    QFETCH(QString, fileName);
    QTEST(proposedUploadPath(sourceUrl, fileName), "path");
}

void TstFtpAccounts::port_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    QTest::newRow("given") << "2121" << 2121;
    QTest::newRow("empty") << "" << 21;
    QTest::newRow("not a number") << "ftp" << 21;
    QTest::newRow("out of range") << "70000" << 21;
}

void TstFtpAccounts::port()
{
    QFETCH(QString, text);
    QTEST(ftpPort(text), "port");
}

void TstFtpAccounts::target_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url"); // empty: refused
    QTest::newRow("nested") << "ftp.example.com" << "ann" << "pw" << "a/b/page.htm" << "ftp://ftp.example.com:21/a/b/page.htm";
    QTest::newRow("one more leading slash removed") << "h" << "ann" << "pw" << "/a/page.htm" << "ftp://h:21/a/page.htm";
    QTest::newRow("login folder") << "h" << "ann" << "pw" << "page.htm" << "ftp://h:21/page.htm";
    QTest::newRow("segments encoded") << "h" << "ann" << "pw" << "b #%;/x #%;?.htm" << "ftp://h:21/b%20%23%25%3B/x%20%23%25%3B%3F.htm";
    QTest::newRow("line break in the path") << "h" << "ann" << "pw" << "a\r\nDELE x" << "";
    QTest::newRow("line break in the password") << "h" << "ann" << "pw\r\nDELE x" << "a.htm" << "";
    QTest::newRow("line break in the user") << "h" << "ann\nX" << "pw" << "a.htm" << "";
    QTest::newRow("host with a path") << "h/x" << "ann" << "pw" << "a.htm" << "";
    QTest::newRow("host with a login") << "u@h" << "ann" << "pw" << "a.htm" << "";
    QTest::newRow("empty folder name") << "h" << "ann" << "pw" << "a//b.htm" << "";
    QTest::newRow("no file name") << "h" << "ann" << "pw" << "a/" << "";
}

void TstFtpAccounts::target()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, path);
    QFETCH(QString, url);
    const FtpTarget target = ftpUploadTarget(host, QStringLiteral("21"), user, password, path);
    QCOMPARE(target.url, url);
    QCOMPARE(target.error.isEmpty(), !url.isEmpty());
    QCOMPARE(target.shown, host + u'/' + path);
}

QTEST_GUILESS_MAIN(TstFtpAccounts)
#include "tst_ftpaccounts.moc"
