// The settings store: typed values under keys in a JSON file, shared safely by several instances.
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Built during static initialization, so SettingsKeys::path() runs before the first init() has
// made a TestEnv.
const QString kRoot = SettingsKeys::path();

// Path of a key below the program's key. Levels are parted by backslashes and name may hold
// several of them, as in Accounts\Home\Deep.
QString sub(const QString &name)
{
    return kRoot + QLatin1Char('\\') + name;
}

// The 256 byte values in rising order, so a binary round trip also covers NUL and bytes that are
// not valid UTF-8 on their own.
QByteArray allBytes()
{
    QByteArray bytes;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

// The usual pattern is to change values through one SettingsKey, let it close, and check through a
// second one what reached the file. The inner braces matter for this: a key saves when it is
// closed or destroyed, so without them the second key would open before the first had saved.
// init() and cleanup() give each test a new TestEnv and put the shared instance back on its
// standard file.
class TstSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void fileIsPrivateAndReadable();
    void openWithoutCreate();
    void valuesKeepTheOrderFirstWritten();
    void namesIgnoreLetterCase();
    void deleteValue();
    void deleteKeyRemovesEverythingBelow();
    void wrongTypeReadsAbsent();
    void malformedEntryReadsAbsent_data();
    void malformedEntryReadsAbsent();
    void brokenFileMovedAside_data();
    void brokenFileMovedAside();
    void twoKeysKeepBothWrites();
    void concurrentProcessesLoseNothing();
    void instanceFileFollowsEnvironment();
    void failedSaveReportsError();

private:
    // Where the shared instance keeps its file while no other has been set with setInstanceFile().
    QString standardFile() const { return m_env->path(QStringLiteral("config/Vantor/Quillo/settings.json")); }
    void writeRawFile(const QByteArray &bytes) const;

    // Held by pointer so that init() can make a new environment for each test and cleanup() can
    // drop it.
    std::unique_ptr<TestEnv> m_env;
};

// QtTest calls this before each test function and each data row, so rows do not see one another's
// files.
void TstSettingsStore::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(QString());
}

// Runs after a failed test too, so a file set by instanceFileFollowsEnvironment() does not stay in
// force for the next test.
void TstSettingsStore::cleanup()
{
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

// Puts bytes in the standard file without going through the store, for contents the store would
// not write itself. A failing QVERIFY here marks the test as failed but returns only from this
// helper, not from its caller.
void TstSettingsStore::writeRawFile(const QByteArray &bytes) const
{
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(standardFile()).absolutePath());
    QFile f(standardFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk when f is destroyed at the end of this function, before the caller
    // opens a key.
    f.write(bytes);
}

// The type travels as an int and is cast back in roundTrip(). The value is a QVariant because its
// C++ type differs from row to row.
void TstSettingsStore::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");

    const int dword = int(SettingsKey::Type::Dword);
    const int sz = int(SettingsKey::Type::String);
    const int binary = int(SettingsKey::Type::Binary);
    QTest::newRow("dword zero") << dword << QVariant(quint32(0));
    // 4294967295 does not fit a signed 32-bit integer, so it would come back changed if the number
    // were handled as one on the way.
    QTest::newRow("dword max") << dword << QVariant(quint32(0xFFFFFFFFu));
    QTest::newRow("sz empty") << sz << QVariant(QString());
    // Backslash, quotes and control characters need escapes in JSON, the emoji is a surrogate pair
    // in UTF-16, and the NUL in the middle would cut the text short if it passed through a C
    // string.
    QTest::newRow("sz awkward") << sz << QVariant(QStringLiteral("C:\\a \"b\"\r\n\t é 中 😀 \u0000 end"));
    QTest::newRow("binary empty") << binary << QVariant(QByteArray());
    QTest::newRow("binary every byte") << binary << QVariant(allBytes());
}

void TstSettingsStore::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    const auto t = SettingsKey::Type(type);
    {
        // Created here and opened below without creating, so the second open succeeds only if this
        // one was saved.
        SettingsKey key(kRoot, true);
        QVERIFY(key.isOpen());
        if (t == SettingsKey::Type::Dword)
            key.writeDword(QStringLiteral("v"), value.value<quint32>());
        else if (t == SettingsKey::Type::String)
            key.writeString(QStringLiteral("v"), value.toString());
        else
            key.writeBinary(QStringLiteral("v"), value.toByteArray());
        // Closed by hand rather than by the destructor, because only close() hands back a result
        // to check.
        QVERIFY(key.close().ok());
    }
    SettingsKey key(kRoot, false);
    QVERIFY(key.isOpen());
    // The stored type has to survive as well, since a read with another type finds nothing.
    QCOMPARE(key.valueType(QStringLiteral("v")), t);
    if (t == SettingsKey::Type::Dword)
        QCOMPARE(key.readDword(QStringLiteral("v")), value.value<quint32>());
    else if (t == SettingsKey::Type::String)
        QCOMPARE(key.readString(QStringLiteral("v")), value.toString());
    else
        QCOMPARE(key.readBinary(QStringLiteral("v")), value.toByteArray());
}

void TstSettingsStore::fileIsPrivateAndReadable()
{
    {
        // Not closed by hand: leaving the block has to save it, and the checks below read the file
        // itself.
        SettingsKey key(kRoot, true);
        key.writeDword(QStringLiteral("Width"), 584);
        key.writeString(QStringLiteral("FontName"), QStringLiteral("Tahoma"));
        key.writeBinary(QStringLiteral("PreviewWindow"), QByteArray::fromHex("0a00ff"));
    }
    QCOMPARE(SettingsStore::instance().filePath(), standardFile());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(standardFile()).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 lets the owner read and
    // write and gives nobody else access.
    QCOMPARE(st.st_mode & 0777, 0600u);

    const QJsonObject root = QJsonDocument::fromJson(TestEnv::readFile(standardFile())).object();
    // The path alternates "keys" and a key's name. A missing step gives an undefined value and in
    // the end an empty object, so a wrong layout fails at the size check.
    const QJsonObject quillo = root["keys"]["Software"]["keys"]["Vantor"]["keys"]["Quillo"].toObject();
    const QJsonArray values = quillo["values"].toArray();
    QCOMPARE(values.size(), 3);
    QCOMPARE(values[0].toObject(), (QJsonObject{{"name", "Width"}, {"type", "DWORD"}, {"data", 584}}));
    QCOMPARE(values[1].toObject(), (QJsonObject{{"name", "FontName"}, {"type", "SZ"}, {"data", "Tahoma"}}));
    // Binary data is stored as lower-case hex text, two digits for a byte: 0a, 00 and ff.
    QCOMPARE(values[2].toObject(), (QJsonObject{{"name", "PreviewWindow"}, {"type", "BINARY"}, {"data", "0a00ff"}}));
}

// A key opened without creating may be absent. Reads then find nothing, a write is dropped,
// close() still succeeds, and no file appears.
void TstSettingsStore::openWithoutCreate()
{
    {
        SettingsKey key(sub(QStringLiteral("History")), false);
        QVERIFY(!key.isOpen());
        QVERIFY(!key.readString(QStringLiteral("00")));
        key.writeString(QStringLiteral("00"), QStringLiteral("ignored"));
        QVERIFY(key.valueNames().isEmpty());
        QVERIFY(key.close().ok());
    }
    QVERIFY(!QFile::exists(standardFile()));

    // Creating a key without values is a change in itself: it has to be there when opened again,
    // and be listed by its parent.
    SettingsKey(sub(QStringLiteral("History")), true).close();
    SettingsKey reopened(sub(QStringLiteral("History")), false);
    QVERIFY(reopened.isOpen());
    QVERIFY(reopened.valueNames().isEmpty());
    QCOMPARE(SettingsKey(kRoot, false).subkeyNames(), QStringList{QStringLiteral("History")});
}

void TstSettingsStore::valuesKeepTheOrderFirstWritten()
{
    {
        SettingsKey key(sub(QStringLiteral("DLHistory")), true);
        key.writeString(QStringLiteral("b"), QString());
        key.writeString(QStringLiteral("a"), QString());
        key.writeString(QStringLiteral("c"), QString());
        key.writeDword(QStringLiteral("a"), 7); // rewriting keeps the place, even with another type
        QCOMPARE(key.valueNames(), (QStringList{"b", "a", "c"}));
    }
    {
        SettingsKey key(sub(QStringLiteral("DLHistory")), false);
        QCOMPARE(key.valueNames(), (QStringList{"b", "a", "c"}));
        QCOMPARE(key.readDword(QStringLiteral("a")), 7u);
        // Deleting gives up the place. b a c becomes a c, and writing b again puts it at the end:
        // a c b.
        QVERIFY(key.deleteValue(QStringLiteral("b")));
        key.writeString(QStringLiteral("b"), QString());
    }
    QCOMPARE(SettingsKey(sub(QStringLiteral("DLHistory")), false).valueNames(), (QStringList{"a", "c", "b"}));
}

void TstSettingsStore::namesIgnoreLetterCase()
{
    {
        // Stays open while three other keys write below it and is closed after them, so its own
        // closing must not undo their changes.
        SettingsKey accounts(sub(QStringLiteral("Accounts")), true);
        for (const char *name : {"zeta", "Alpha", "beta"})
            SettingsKey(sub(QStringLiteral("Accounts\\")) + QLatin1String(name), true).writeString(QStringLiteral("Host"), QLatin1String(name));
    }
    SettingsKey accounts(sub(QStringLiteral("ACCOUNTS")), false);
    QVERIFY(accounts.isOpen());
    // Written as zeta, Alpha, beta, they come back in name order and with the letter case they
    // were first given.
    QCOMPARE(accounts.subkeyNames(), (QStringList{"Alpha", "beta", "zeta"}));
    QVERIFY(accounts.hasSubkey(QStringLiteral("ALPHA")));

    {
        // Opening with create must find Alpha and not make a second key beside it. The count of
        // three at the end checks that.
        SettingsKey alpha(sub(QStringLiteral("accounts\\alpha")), true);
        QCOMPARE(alpha.readString(QStringLiteral("HOST")), QStringLiteral("Alpha"));
        // Replaces the data of Host and leaves the name spelled as it was first written.
        alpha.writeString(QStringLiteral("host"), QStringLiteral("changed"));
        QCOMPARE(alpha.valueNames(), QStringList{QStringLiteral("Host")});
    }
    SettingsKey alpha(sub(QStringLiteral("Accounts\\Alpha")), false);
    QCOMPARE(alpha.valueNames(), QStringList{QStringLiteral("Host")});
    QCOMPARE(alpha.readString(QStringLiteral("Host")), QStringLiteral("changed"));
    QCOMPARE(SettingsKey(sub(QStringLiteral("Accounts")), false).subkeyNames().size(), 3);
}

// The return value tells whether something was removed, so a second call for Max gives false, as
// does a name that was never written.
void TstSettingsStore::deleteValue()
{
    {
        SettingsKey key(kRoot, true);
        key.writeDword(QStringLiteral("Max"), 1);
        key.writeDword(QStringLiteral("Left"), 10);
    }
    {
        SettingsKey key(kRoot, false);
        QVERIFY(key.deleteValue(QStringLiteral("Max")));
        QVERIFY(!key.deleteValue(QStringLiteral("Max")));
        QVERIFY(!key.valueExists(QStringLiteral("Max")));
        QVERIFY(!key.deleteValue(QStringLiteral("Absent")));
    }
    // A new key shows that the deletion reached the file and that the value beside it was kept.
    SettingsKey key(kRoot, false);
    QVERIFY(!key.valueExists(QStringLiteral("Max")));
    QCOMPARE(key.readDword(QStringLiteral("Left")), 10u);
}

void TstSettingsStore::deleteKeyRemovesEverythingBelow()
{
    // Opening a deep path with create makes the levels in between too, here Home and Deep.
    SettingsKey(sub(QStringLiteral("Accounts\\Home\\Deep\\Deeper")), true).writeString(QStringLiteral("x"), QStringLiteral("y"));
    SettingsKey(sub(QStringLiteral("Accounts\\Home")), true).writeString(QStringLiteral("Host"), QStringLiteral("h"));
    // A sibling of the deleted key, which must be left alone.
    SettingsKey(sub(QStringLiteral("Accounts\\Work")), true).writeString(QStringLiteral("Host"), QStringLiteral("w"));
    {
        SettingsKey accounts(sub(QStringLiteral("Accounts")), false);
        QVERIFY(accounts.deleteSubkey(QStringLiteral("Home")));
        QVERIFY(!accounts.hasSubkey(QStringLiteral("Home")));
        QVERIFY(!accounts.deleteSubkey(QStringLiteral("Home")));
        QVERIFY(!accounts.deleteSubkey(QStringLiteral("Nowhere")));
    }
    // Checked through new keys after the block has closed the parent, so these look at what was
    // saved.
    QVERIFY(!SettingsKey(sub(QStringLiteral("Accounts\\Home")), false).isOpen());
    QVERIFY(!SettingsKey(sub(QStringLiteral("Accounts\\Home\\Deep\\Deeper")), false).isOpen());
    QCOMPARE(SettingsKey(sub(QStringLiteral("Accounts\\Work")), false).readString(QStringLiteral("Host")), QStringLiteral("w"));

    // Recreating the deleted key starts it empty.
    SettingsKey home(sub(QStringLiteral("Accounts\\Home")), true);
    QVERIFY(home.valueNames().isEmpty());
    QVERIFY(home.subkeyNames().isEmpty());
}

// Values are not converted between types: neither the text 1 nor the byte 0x01 reads as the number
// 1. To a reader with the wrong type the value looks absent, while valueExists() goes by the name
// alone.
void TstSettingsStore::wrongTypeReadsAbsent()
{
    {
        SettingsKey key(kRoot, true);
        key.writeDword(QStringLiteral("d"), 1);
        key.writeString(QStringLiteral("s"), QStringLiteral("1"));
        key.writeBinary(QStringLiteral("b"), QByteArray("\x01", 1));
    }
    SettingsKey key(kRoot, false);
    QVERIFY(!key.readString(QStringLiteral("d")));
    QVERIFY(!key.readBinary(QStringLiteral("d")));
    QVERIFY(!key.readDword(QStringLiteral("s")));
    QVERIFY(!key.readBinary(QStringLiteral("s")));
    QVERIFY(!key.readDword(QStringLiteral("b")));
    QVERIFY(!key.readString(QStringLiteral("b")));
    QVERIFY(key.valueExists(QStringLiteral("d")));
}

void TstSettingsStore::malformedEntryReadsAbsent_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("dword as text") << QByteArray(R"({"name":"v","type":"DWORD","data":"12"})");
    QTest::newRow("dword negative") << QByteArray(R"({"name":"v","type":"DWORD","data":-1})");
    QTest::newRow("dword fraction") << QByteArray(R"({"name":"v","type":"DWORD","data":1.5})");
    // 2 to the power of 32, one more than the largest DWORD. Cut to 32 bits it would read as 0.
    QTest::newRow("dword too large") << QByteArray(R"({"name":"v","type":"DWORD","data":4294967296})");
    QTest::newRow("sz as number") << QByteArray(R"({"name":"v","type":"SZ","data":3})");
    QTest::newRow("binary odd hex") << QByteArray(R"({"name":"v","type":"BINARY","data":"abc"})");
    // QByteArray::fromHex() skips characters that are not hex digits and reports no error, so the
    // text has to be checked apart from decoding it.
    QTest::newRow("binary not hex") << QByteArray(R"({"name":"v","type":"BINARY","data":"zz"})");
    QTest::newRow("unknown type") << QByteArray(R"({"name":"v","type":"QWORD","data":1})");
}

// The bad entry stands before a good one in the same key. Reading ok as 5 shows that one bad entry
// is passed over without losing those after it.
void TstSettingsStore::malformedEntryReadsAbsent()
{
    QFETCH(QByteArray, entry);
    writeRawFile(R"({"keys":{"Software":{"keys":{"Vantor":{"keys":{"Quillo":{"values":[)" + entry
                 + R"(,{"name":"ok","type":"DWORD","data":5}]}}}}}}})");
    SettingsKey key(kRoot, false);
    QVERIFY(key.isOpen());
    // Tried with the three read functions, as v must not turn up under another type either.
    QVERIFY(!key.readDword(QStringLiteral("v")));
    QVERIFY(!key.readString(QStringLiteral("v")));
    QVERIFY(!key.readBinary(QStringLiteral("v")));
    QCOMPARE(key.readDword(QStringLiteral("ok")), 5u);
}

void TstSettingsStore::brokenFileMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // QByteArrayLiteral takes the length from the literal. The constructor from a plain C string
    // would stop at the leading NUL and give empty content.
    QTest::newRow("garbage") << QByteArrayLiteral("\x00\xff not json");
    QTest::newRow("truncated") << QByteArray(R"({"keys":{"Software":{"keys":)");
    // Valid JSON, but the store needs an object at the top.
    QTest::newRow("array at top") << QByteArray("[1,2,3]");
}

void TstSettingsStore::brokenFileMovedAside()
{
    QFETCH(QByteArray, content);
    writeRawFile(content);
    {
        SettingsKey key(kRoot, true);
        QVERIFY(key.isOpen());
        QVERIFY(key.valueNames().isEmpty());
        // Checked before anything is written: the old bytes are already in the .bad file once the
        // key is open.
        QCOMPARE(TestEnv::readFile(standardFile() + QStringLiteral(".bad")), content);
        key.writeDword(QStringLiteral("Start"), 0);
        QVERIFY(key.close().ok());
    }
    QCOMPARE(SettingsKey(kRoot, false).readDword(QStringLiteral("Start")), 0u);
    // Saving the new file must leave the one set aside as it was.
    QCOMPARE(TestEnv::readFile(standardFile() + QStringLiteral(".bad")), content);
}

void TstSettingsStore::twoKeysKeepBothWrites()
{
    // Two stores on one file stand for two running instances; both open before either writes.
    SettingsStore first(standardFile());
    SettingsStore second(standardFile());
    SettingsKey a(kRoot, true, first);
    SettingsKey b(kRoot, true, second);
    a.writeString(QStringLiteral("FromA"), QStringLiteral("a"));
    b.writeString(QStringLiteral("FromB"), QStringLiteral("b"));
    // b was opened before FromA existed. Its save has to add its own change to what the file holds
    // by then, as writing back its view from opening would drop FromA.
    QVERIFY(a.close().ok());
    QVERIFY(b.close().ok());

    SettingsKey check(kRoot, false);
    QCOMPARE(check.readString(QStringLiteral("FromA")), QStringLiteral("a"));
    QCOMPARE(check.readString(QStringLiteral("FromB")), QStringLiteral("b"));
}

// Four child processes save fifteen values each to the same file at the same time. A save that
// overwrote another's change would show as a name missing from the 60 expected.
void TstSettingsStore::concurrentProcessesLoseNothing()
{
    constexpr int kProcesses = 4;
    constexpr int kWrites = 15;
    QList<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        // The child leaves through _exit(), so it neither runs on into the rest of the test nor
        // destroys objects it shares by copy with the parent. Status 1 stands for a failed save.
        if (pid == 0) {
            for (int i = 0; i < kWrites; ++i) {
                // Made anew in each round, so each value is a full cycle of open, change and save
                // that can meet those of the other processes.
                SettingsKey key(kRoot, true);
                // Process and round are both in the name, as in p2_7, so no two writes aim at the
                // same value.
                key.writeDword(QStringLiteral("p%1_%2").arg(p).arg(i), quint32(i));
                if (!key.close().ok())
                    ::_exit(1);
            }
            ::_exit(0);
        }
        children << pid;
    }
    // The children have to be finished before the file is read below.
    for (pid_t pid : children) {
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        // WIFEXITED rules out a child ended by a signal, for which the exit status means nothing.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SettingsKey key(kRoot, false);
    QCOMPARE(key.valueNames().size(), kProcesses * kWrites);
    for (int p = 0; p < kProcesses; ++p) {
        for (int i = 0; i < kWrites; ++i)
            QCOMPARE(key.readDword(QStringLiteral("p%1_%2").arg(p).arg(i)), quint32(i));
    }
}

void TstSettingsStore::instanceFileFollowsEnvironment()
{
    const QString custom = m_env->path(QStringLiteral("elsewhere/custom.json"));
    SettingsStore::setInstanceFile(custom);
    // The temporary key is destroyed at the end of the statement, which saves it.
    SettingsKey(kRoot, true).writeDword(QStringLiteral("Custom"), 1);
    QVERIFY(QFile::exists(custom));
    QVERIFY(!QFile::exists(standardFile()));

    SettingsStore::setInstanceFile(QString());
    QCOMPARE(SettingsStore::instance().filePath(), standardFile());
    // The value went to the custom file, so the standard one has no such key to open.
    QVERIFY(!SettingsKey(kRoot, false).isOpen());

    // The path has to follow the variable as it is now, not as it was when the instance was first
    // used.
    qputenv("XDG_CONFIG_HOME", m_env->path(QStringLiteral("config2")).toLocal8Bit());
    QCOMPARE(SettingsStore::instance().filePath(), m_env->path(QStringLiteral("config2/Vantor/Quillo/settings.json")));
}

void TstSettingsStore::failedSaveReportsError()
{
    // The folder of the file is taken by a plain file, so nothing can be saved there.
    const QString blocker = m_env->writeFile(QStringLiteral("blocker"), "x");
    SettingsStore store(blocker + QStringLiteral("/settings.json"));
    SettingsKey key(kRoot, true, store);
    // Opening succeeds although the file can never be written. The failure comes out at close(),
    // so a caller that ignores that result does not learn of it.
    QVERIFY(key.isOpen());
    key.writeDword(QStringLiteral("v"), 1);
    const Result<void> closed = key.close();
    QVERIFY(!closed.ok());
    QVERIFY(!closed.error().isEmpty());
}

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
