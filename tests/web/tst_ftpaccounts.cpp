// Save To Web without a network: stored accounts, the proposed upload path and the checks on an
// upload's address.
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"
#include "web/FtpAccounts.h"
#include "web/FtpUploadTarget.h"

#include <QtTest>

#include <memory>

// Calls the account, path, port and address functions directly, with no peer running. Each slot
// whose name ends in _data fills a table, and Qt Test runs the slot of the same name once for each
// row. The init and cleanup slots surround every such run, so each row starts with its own test
// environment and settings file. The tests share nothing but that environment and the settings
// store instance pointed into it.
class TstFtpAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accountsRoundTrip();
    void storedConnection_data();
    void storedConnection();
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
    // Has to come before a test asks for SettingsStore::instance(), so that accounts are read and
    // written below the test environment.
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
}

void TstFtpAccounts::cleanup()
{
    // The store leaves the file first, because its path lies inside the environment that the next
    // line destroys.
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

void TstFtpAccounts::accountsRoundTrip()
{
    SettingsStore &store = SettingsStore::instance();
    // Shows that the store starts without accounts; the exact lists compared below depend on it.
    QVERIFY(FtpAccounts::names(store).isEmpty());
    QVERIFY(FtpAccounts::write({QStringLiteral("Work"), QStringLiteral("ftp.example.com"), QStringLiteral("2222"),
                                QStringLiteral("ann"), QStringLiteral("00ff"), FtpConnection::Sftp,
                                QStringLiteral("/home/ann/.ssh/id_ed25519")},
                               store)
                .ok());
    FtpAccounts::write({QStringLiteral("Home"), QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("bob"), QString(),
                        FtpConnection::Tls, QString()},
                       store);
    // Work was written first, yet Home is expected first: the names do not come in the order of
    // writing.
    QCOMPARE(FtpAccounts::names(store), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
    const FtpAccount work = FtpAccounts::read(QStringLiteral("Work"), store);
    QCOMPARE(work.host, QStringLiteral("ftp.example.com"));
    QCOMPARE(work.port, QStringLiteral("2222"));
    QCOMPARE(work.user, QStringLiteral("ann"));
    QCOMPARE(work.storedPassword, QStringLiteral("00ff"));
    QCOMPARE(work.connection, FtpConnection::Sftp);
    QCOMPARE(work.keyFile, QStringLiteral("/home/ann/.ssh/id_ed25519"));
    QCOMPARE(FtpAccounts::read(QStringLiteral("Home"), store).connection, FtpConnection::Tls);
    // Reads the account's key directly, past FtpAccounts, to pin the names and order of the stored
    // values. They are the storage format: if one were renamed, accounts already stored would lose
    // that field when read.
    const SettingsKey key(SettingsKeys::path() + QStringLiteral("\\Accounts\\Work"), false, store);
    QCOMPARE(key.valueNames(), (QStringList{QStringLiteral("Host"), QStringLiteral("Port"), QStringLiteral("User"),
                                            QStringLiteral("Pass"), QStringLiteral("Connection"), QStringLiteral("KeyFile")}));
    // The account is stored as "Work" and found as "work": the lookup ignores case.
    QVERIFY(FtpAccounts::exists(QStringLiteral("work"), store));
    // Returns true because the account was there; deleteMissingAccount() covers the other answer.
    // The next line shows that the other account stays.
    QVERIFY(FtpAccounts::remove(QStringLiteral("Work"), store));
    QCOMPARE(FtpAccounts::names(store), QStringList{QStringLiteral("Home")});
}

void TstFtpAccounts::storedConnection_data()
{
    QTest::addColumn<QString>("value"); // "-": no Connection value
    // The enum travels as an int, a type QTest columns take without a metatype declaration.
    QTest::addColumn<int>("connection");
    // Accounts from before the choice used TLS only when offered; they go on doing that.
    QTest::newRow("stored before the choice") << "-" << int(FtpConnection::TlsWhenOffered);
    // A text the program does not know is read like a missing value, not reported as an error.
    QTest::newRow("unknown value") << "ftps-implicit" << int(FtpConnection::TlsWhenOffered);
    QTest::newRow("FTP with TLS") << "tls" << int(FtpConnection::Tls);
    QTest::newRow("FTP, TLS when offered") << "tls-when-offered" << int(FtpConnection::TlsWhenOffered);
    QTest::newRow("SFTP") << "sftp" << int(FtpConnection::Sftp);
}

// Writes the values through SettingsKey instead of FtpAccounts::write(), which makes it possible
// to store accounts with no Connection value, with an unknown one, and without a KeyFile value.
void TstFtpAccounts::storedConnection()
{
    QFETCH(QString, value);
    SettingsStore &store = SettingsStore::instance();
    {
        // The block ends the key's life before the account is read. close() is checked inside it,
        // so a failed write shows up here and not as a wrong connection later.
        SettingsKey key(SettingsKeys::path() + QStringLiteral("\\Accounts\\Old"), true, store);
        key.writeString(QStringLiteral("Host"), QStringLiteral("h"));
        key.writeString(QStringLiteral("Port"), QStringLiteral("21"));
        key.writeString(QStringLiteral("User"), QStringLiteral("ann"));
        key.writeString(QStringLiteral("Pass"), QString());
        // For "-" the value is left out altogether, which differs from storing an empty text.
        if (value != u"-")
            key.writeString(QStringLiteral("Connection"), value);
        QVERIFY(key.close().ok());
    }
    const FtpAccount account = FtpAccounts::read(QStringLiteral("Old"), store);
    QTEST(int(account.connection), "connection");
    QCOMPARE(account.host, QStringLiteral("h"));
    // No row writes KeyFile, so a missing value has to read as an empty path.
    QCOMPARE(account.keyFile, QString());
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
    // The backslash separates key levels, as in "\Accounts\Work" above, so "a\b" would become a
    // key b below a.
    QTest::newRow("backslash would make a subkey") << "a\\b" << false;
    QTest::newRow("line break") << "a\nb" << false;
    QTest::newRow("tab") << "a\tb" << false;
}

void TstFtpAccounts::accountNames()
{
    QFETCH(QString, name);
    QTEST(FtpAccounts::isValidName(name), "valid");
}

// With a source address the proposal is the address's path without scheme and host; without one it
// comes from the file name.
void TstFtpAccounts::proposedPath_data()
{
    QTest::addColumn<QString>("sourceUrl");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::newRow("downloaded page") << "http://host/dir/page.html" << "%web%/page.html" << "dir/page.html";
    QTest::newRow("capital scheme") << "HTTP://host/dir/page.html" << "%web%/page.html" << "dir/page.html";
    QTest::newRow("https page") << "https://host/a/b.htm" << "%web%/b.htm" << "a/b.htm";
    // The address has no path to offer, so the proposal is the last part of the file name, "host".
    QTest::newRow("address without a path") << "http://host" << "%web%/host" << "host";
    // An absolute local path loses its leading slash, so that it reads as a path below the login
    // folder.
    QTest::newRow("local file") << "" << "/home/ann/www/site/index.htm" << "home/ann/www/site/index.htm";
    // A bare name has no folder to derive a path from, so nothing is proposed.
    QTest::newRow("untitled") << "" << "Untitled.htm" << "";
}

void TstFtpAccounts::proposedPath()
{
    QFETCH(QString, sourceUrl);
    QFETCH(QString, fileName);
    QTEST(proposedUploadPath(sourceUrl, fileName), "path");
}

// A usable number is taken as it is, whatever the connection. Otherwise the connection decides: 21
// for both kinds of FTP, 22 for SFTP.
void TstFtpAccounts::port_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("port");
    QTest::newRow("given") << "2121" << int(FtpConnection::Tls) << 2121;
    QTest::newRow("empty") << "" << int(FtpConnection::Tls) << 21;
    QTest::newRow("not a number") << "ftp" << int(FtpConnection::TlsWhenOffered) << 21;
    // Ports end at 65535. The number must fall back to 21, not wrap round to 70000 - 65536 = 4464.
    QTest::newRow("out of range") << "70000" << int(FtpConnection::Tls) << 21;
    QTest::newRow("SFTP given") << "2222" << int(FtpConnection::Sftp) << 2222;
    QTest::newRow("SFTP not a number") << "x" << int(FtpConnection::Sftp) << 22;
}

void TstFtpAccounts::port()
{
    QFETCH(QString, text);
    QFETCH(int, connection);
    QTEST(ftpPort(text, FtpConnection(connection)), "port");
}

void TstFtpAccounts::target_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url"); // empty: refused
    QTest::addColumn<int>("connection");
    QTest::newRow("nested") << "ftp.example.com" << "ann" << "pw" << "a/b/page.htm" << "ftp://ftp.example.com:21/a/b/page.htm" << int(FtpConnection::Tls);
    // The slash after the port already separates host and path, so "/a/page.htm" gives the same
    // address as "a/page.htm".
    QTest::newRow("one more leading slash removed") << "h" << "ann" << "pw" << "/a/page.htm" << "ftp://h:21/a/page.htm" << int(FtpConnection::Tls);
    QTest::newRow("login folder") << "h" << "ann" << "pw" << "page.htm" << "ftp://h:21/page.htm" << int(FtpConnection::Tls);
    // Each segment is encoded by itself and the slashes between them stay. The blank becomes %20,
    // # %23, % %25, ; %3B and ? %3F; a bare # would otherwise start a fragment and cut the name
    // off.
    QTest::newRow("segments encoded") << "h" << "ann" << "pw" << "b #%;/x #%;?.htm" << "ftp://h:21/b%20%23%25%3B/x%20%23%25%3B%3F.htm" << int(FtpConnection::Tls);
    // FTP commands end at a line break, so the rest of the text, "DELE x", would reach the server
    // as a command of its own. The same goes for the password and the user below.
    QTest::newRow("line break in the path") << "h" << "ann" << "pw" << "a\r\nDELE x" << "" << int(FtpConnection::Tls);
    QTest::newRow("line break in the password") << "h" << "ann" << "pw\r\nDELE x" << "a.htm" << "" << int(FtpConnection::Tls);
    QTest::newRow("line break in the user") << "h" << "ann\nX" << "pw" << "a.htm" << "" << int(FtpConnection::Tls);
    // In an address the slash would end the host and turn "x" into part of the path; in the next
    // row the @ would turn "u" into a login.
    QTest::newRow("host with a path") << "h/x" << "ann" << "pw" << "a.htm" << "" << int(FtpConnection::Tls);
    QTest::newRow("host with a login") << "u@h" << "ann" << "pw" << "a.htm" << "" << int(FtpConnection::Tls);
    QTest::newRow("empty folder name") << "h" << "ann" << "pw" << "a//b.htm" << "" << int(FtpConnection::Tls);
    QTest::newRow("no file name") << "h" << "ann" << "pw" << "a/" << "" << int(FtpConnection::Tls);
    // The path of an sftp address starts at the server's root, so "/~/" is put in front to start
    // at the login folder. Port 21 is no default here: target() passes "21" for every row.
    QTest::newRow("SFTP: below the login folder") << "h" << "ann" << "" << "/a/b #.htm" << "sftp://h:21/~/a/b%20%23.htm"
                                                  << int(FtpConnection::Sftp);
    QTest::newRow("SFTP: line break in the path") << "h" << "ann" << "" << "a\nb" << "" << int(FtpConnection::Sftp);
}

void TstFtpAccounts::target()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, path);
    QFETCH(QString, url);
    QFETCH(int, connection);
    const FtpTarget target = ftpUploadTarget(
        {host, QStringLiteral("21"), user, password, QStringLiteral("b"), path, FtpConnection(connection), QString()});
    QCOMPARE(target.url, url);
    // Exactly one of address and error is filled, so a caller can test either.
    QCOMPARE(target.error.isEmpty(), !url.isEmpty());
    // The text for the user is the plain host and path, not encoded and without the port, and it
    // is filled for refused targets too. "h" and "/a/page.htm" give "h//a/page.htm".
    QCOMPARE(target.shown, host + u'/' + path);
}

QTEST_GUILESS_MAIN(TstFtpAccounts)
#include "tst_ftpaccounts.moc"
