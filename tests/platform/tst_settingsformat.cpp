// The stored form of the lists and records kept in the settings store: a user's settings.json must
// read back the same whatever the code that writes it, so each is pinned here byte for byte.
#include "app/History.h"
#include "html/AutoCompLists.h"
#include "platform/SettingsStore.h"
#include "spelling/SpellOptions.h"
#include "support/TestEnv.h"
#include "web/DownloadHistory.h"
#include "web/FtpAccounts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Drives the write functions of five features against one store, then compares the whole tree of
// subkeys with kExpected at once. The steps share that store and the program-wide history and
// hand-over lists, so their order counts: the comparison has to come before the hand-over lists
// are read back, because that read deletes the Auto key.
class TstSettingsFormat : public QObject
{
    Q_OBJECT

private slots:
    void listsAndRecordsKeepTheirForm();
};

namespace {

// The subkeys of the program's key as compact JSON (the store lists subkeys in name order and
// values in the order first written).
const char kExpected[] = "{"
    R"("Accounts":{"keys":{"Home":{"values":[{"data":"h","name":"Host","type":"SZ"},{"data":"21","name":"Port","type":"SZ"},{"data":"bob","name":"User","type":"SZ"},{"data":"","name":"Pass","type":"SZ"},{"data":"tls-when-offered","name":"Connection","type":"SZ"},{"data":"","name":"KeyFile","type":"SZ"}]},"Work":{"values":[{"data":"ftp.example.com","name":"Host","type":"SZ"},{"data":"2121","name":"Port","type":"SZ"},{"data":"ann","name":"User","type":"SZ"},{"data":"00ff","name":"Pass","type":"SZ"},{"data":"sftp","name":"Connection","type":"SZ"},{"data":"/k","name":"KeyFile","type":"SZ"}]}}},)"
    R"("Auto":{"values":[{"data":"00FF00\r\nFF0000\r\n","name":"c","type":"SZ"},{"data":"main\r\n","name":"t","type":"SZ"}]},)"
    R"("DLHistory":{"values":[{"data":"","name":"host/c.htm","type":"SZ"},{"data":"","name":"host/b.htm","type":"SZ"},{"data":"","name":"host/a.htm","type":"SZ"}]},)"
    R"("History":{"values":[{"data":"/site/a.htm","name":"00","type":"SZ"},{"data":"/site/b&&c.htm","name":"01","type":"SZ"}]},)"
    R"("Spelling":{"values":[{"data":1,"name":"CheckAsYouType","type":"DWORD"},{"data":1,"name":"CorrectAsYouType","type":"DWORD"},{"data":0,"name":"IgnoreUppercase","type":"DWORD"},{"data":1,"name":"IgnoreNumbers","type":"DWORD"},{"data":1,"name":"IgnoreMarkup","type":"DWORD"},{"data":1,"name":"IgnoreInternetAddresses","type":"DWORD"},{"data":1,"name":"IgnoreAbbreviations","type":"DWORD"},{"data":0,"name":"SuggestMainOnly","type":"DWORD"},{"data":1,"name":"PromptRepeatedWord","type":"DWORD"},{"data":"en_US\nde_DE","name":"MainDictionaries","type":"SZ"},{"data":"user.dic","name":"CustomDictionary","type":"SZ"},{"data":"/dicts","name":"DictionaryFolders","type":"SZ"}]})"
    "}";

/** The program's subkeys as stored in the file, in compact form. */
QByteArray storedSubkeys(const QString &file)
{
    // Text that does not parse gives an empty object, and so does a missing step below. A damaged
    // file therefore ends as {} and fails the comparison.
    QJsonObject key = QJsonDocument::fromJson(TestEnv::readFile(file)).object();
    // Children lie under "keys", so one step down takes two lookups: "keys", then the name. After
    // three steps key is the object of Quillo.
    for (const char *name : {"Software", "Vantor", "Quillo"})
        key = key.value(QLatin1String("keys")).toObject().value(QLatin1String(name)).toObject();
    // QJsonObject sorts its members by name, which is why kExpected has data before name before
    // type. Values held directly by the Quillo key are not part of the result.
    return QJsonDocument(key.value(QLatin1String("keys")).toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

void TstSettingsFormat::listsAndRecordsKeepTheirForm()
{
    // Declared before the store, so it is destroyed after it.
    TestEnv env;
    const QString file = env.path(QStringLiteral("settings.json"));
    SettingsStore store(file);

    QCOMPARE(DownloadHistory::load(store), QStringList());
    // HOST/A.HTM counts as host/a.htm again: it adds no entry and does not move the old one. The
    // list goes a, then b a, then c b a, newest first.
    for (const char *address : {"host/a.htm", "host/b.htm", "HOST/A.HTM", "host/c.htm"})
        QVERIFY(DownloadHistory::remember(QLatin1String(address), store).ok());
    QCOMPARE(DownloadHistory::load(store), (QStringList{"host/c.htm", "host/b.htm", "host/a.htm"}));

    // The fields are name, host, port, user, password, connection and key file. The name becomes
    // the subkey and the others its values, with the port kept as text.
    QVERIFY(FtpAccounts::write({QStringLiteral("Work"), QStringLiteral("ftp.example.com"), QStringLiteral("2121"),
                                QStringLiteral("ann"), QStringLiteral("00ff"), FtpConnection::Sftp, QStringLiteral("/k")},
                               store)
                .ok());
    // Written only to be removed below, so kExpected has no account named Old.
    QVERIFY(FtpAccounts::write({QStringLiteral("Old"), QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("bob"), QString(),
                                FtpConnection::Tls, QString()},
                               store)
                .ok());
    // Written after Work but listed before it, as subkeys come in name order.
    QVERIFY(FtpAccounts::write({QStringLiteral("Home"), QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("bob"), QString(),
                                FtpConnection::TlsWhenOffered, QString()},
                               store)
                .ok());
    QVERIFY(FtpAccounts::remove(QStringLiteral("Old"), store));
    QCOMPARE(FtpAccounts::names(store), (QStringList{"Home", "Work"}));
    QCOMPARE(FtpAccounts::read(QStringLiteral("Work"), store).port, QStringLiteral("2121"));

    history().setRecording(true);
    history().setEntries({QStringLiteral("/site/a.htm"), QStringLiteral("/site/b&&c.htm")});
    QVERIFY(SaveHistory(store).ok());
    // Emptied in memory first, so what LoadHistory brings back can only come from the store.
    history().clear();
    LoadHistory(store);
    QCOMPARE(history().entries(), (QStringList{"/site/a.htm", "/site/b&&c.htm"}));

    resetAutoCompLists();
    // Adding at the front puts the later colour first: the stored text is 00FF00, then FF0000,
    // with CR LF after each.
    rememberedColours().addFront(QStringLiteral("FF0000"));
    rememberedColours().addFront(QStringLiteral("00FF00"));
    rememberedTargets().addBack(QStringLiteral("main"));
    QVERIFY(writeAutoCompHandOver(store).ok());

    // Options not set here are stored with their defaults, for example IgnoreUppercase as 0, and
    // so is the custom dictionary. Changing a default therefore changes kExpected too.
    SpellConfig config;
    config.set(SpellOption::IgnoreNumbers, true);
    // The list is stored as one string joined by a line feed.
    config.mainDictionaries = QStringList{QStringLiteral("en_US"), QStringLiteral("de_DE")};
    config.dictionaryFolders = {QStringLiteral("/dicts")};
    QVERIFY(config.save(store).ok());
    QCOMPARE(SpellConfig::load(store), config);

    QCOMPARE(QString::fromUtf8(storedSubkeys(file)), QString::fromUtf8(kExpected));

    // The hand-over lists are taken once: reading them deletes their key.
    resetAutoCompLists();
    readAutoCompHandOver(store);
    QCOMPARE(rememberedColours().entries(), (QStringList{"00FF00", "FF0000"}));
    QCOMPARE(rememberedTargets().entries(), QStringList{"main"});
    // Opened without creating: with true the key would be made anew and the check would fail.
    QVERIFY(!SettingsKey(QStringLiteral("Software\\Vantor\\Quillo\\Auto"), false, store).isOpen());
    history().clear();
}

QTEST_GUILESS_MAIN(TstSettingsFormat)
#include "tst_settingsformat.moc"
