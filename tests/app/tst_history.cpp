// The recent-documents history: recording, the History subkey, reopening entries.
#include "app/History.h"
#include "app/Settings.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <memory>

namespace {

// The string is built during static initialisation, before init() makes the first TestEnv, so one
// value serves every test. Tests open this key with false to look at it and with true to fill it
// beforehand.
const QString kHistoryKey = SettingsKeys::path() + QStringLiteral("\\History");

// Records what reopening asked of the window.
struct Window
{
    bool saveAnswer = true;
    QStringList imageFiles;
    QStringList calls;
    // Runs inside querySave, after the call is logged and before the answer is returned, so a test
    // can change the history while openHistoryEntry is still at work.
    std::function<void()> duringQuerySave;

    // The lambdas capture this, so the Window must stay alive and in place for as long as the
    // returned actions are used. With canDownload false, openWebDocument is left unset, which
    // stands for a window that cannot download.
    HistoryOpenActions actions(bool canDownload = true)
    {
        HistoryOpenActions a;
        a.querySave = [this] {
            calls << QStringLiteral("querySave");
            if (duringQuerySave)
                duringQuerySave();
            return saveAnswer;
        };
        a.viewIfImage = [this](const QString &path) {
            // A refused path leaves no trace in calls. The expected lists therefore hold a "view"
            // line just for paths put into imageFiles, and a plain file shows up as "open" alone.
            if (!imageFiles.contains(path))
                return false;
            calls << QStringLiteral("view ") + path;
            return true;
        };
        a.openDocument = [this](const QString &path) { calls << QStringLiteral("open ") + path; };
        if (canDownload)
            a.openWebDocument = [this](const QString &address) { calls << QStringLiteral("download ") + address; };
        return a;
    }
};

} // namespace

// Drives the process-wide history through AddToHistory, SaveHistory, LoadHistory and
// openHistoryEntry, and checks both the list in memory and the values in the History subkey.
// Entries run newest first. init() gives each test a fresh TestEnv and an empty list with
// recording on. The reopening tests pass Window's actions instead of a real window and compare the
// log of calls, while ScriptedPrompts catches the messages.
class TstHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameDocumentTwiceMovesToTop();
    void thirteenthDropsTheOldest();
    void ampersandRoundTrip();
    void longNamesRestored();
    void clearThenCloseLeavesEmptySubkey();
    void saveReplacesTheWholeSubkey();
    void loadSkipsGapsAndStrangers();
    void loadWithoutSubkeyLeavesEmpty();
    void useHistoryOff();
    void missingFileReportedAndRemoved();
    void missingFileRemovedAfterSaveQuestionAddsAnother();
    void reopen_data();
    void reopen();

private:
    // Creates the file as well as naming it: an entry whose file is missing takes a different
    // route when it is reopened. The returned path is the form the entry comparisons expect.
    QString existing(const QString &relative) { return m_env->writeFile(relative, "text"); }

    std::unique_ptr<TestEnv> m_env;
};

void TstHistory::init()
{
    m_env = std::make_unique<TestEnv>();
    // history() outlives the single test, and useHistoryOff leaves recording switched off. Without
    // this line AddToHistory would add nothing in the tests that run after it.
    history().setRecording(true);
    history().clear();
}

void TstHistory::cleanup()
{
    m_env.reset();
}

void TstHistory::sameDocumentTwiceMovesToTop()
{
    const QString a = existing(QStringLiteral("a.txt"));
    const QString b = existing(QStringLiteral("b.txt"));
    AddToHistory(a);
    AddToHistory(b);
    // The list goes from [a] to [b, a] to [a, b]: a repeated document is moved to the top and its
    // older place disappears, so the length stays at two.
    AddToHistory(a);
    QCOMPARE(history().entries(), (QStringList{a, b}));
}

void TstHistory::thirteenthDropsTheOldest()
{
    QStringList added;
    for (int i = 0; i < 13; ++i) {
        // Prepending mirrors the history's own order. After the loop added[0] is doc12.txt and
        // added[12] is doc0.txt, so mid(0, 12) is the full list without the first document
        // recorded.
        added.prepend(existing(QStringLiteral("doc%1.txt").arg(i)));
        AddToHistory(added.first());
    }
    QCOMPARE(history().entries(), added.mid(0, 12));
    QVERIFY(SaveHistory().ok());
    SettingsKey key(kHistoryKey, false);
    QVERIFY(key.isOpen());
    // Value names are two digits counted from 00, so twelve entries end at 11, and 00 holds the
    // newest.
    QCOMPARE(key.valueNames(), (QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}));
    QCOMPARE(key.readString(QStringLiteral("00")), added[0]);
    QCOMPARE(key.readString(QStringLiteral("11")), added[11]);
}

void TstHistory::ampersandRoundTrip()
{
    const QString path = existing(QStringLiteral("R&D/notes.txt"));
    QString escaped = path;
    // Entries keep each ampersand doubled, because a single one in a menu caption marks the
    // shortcut letter: "R&D/notes.txt" is held as "R&&D/notes.txt", in memory and in the subkey
    // alike.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    AddToHistory(path);
    QCOMPARE(history().entries(), QStringList{escaped});
    QVERIFY(SaveHistory().ok());
    QCOMPARE(SettingsKey(kHistoryKey, false).readString(QStringLiteral("00")), escaped);

    // Emptying the list first makes sure that what LoadHistory leaves can come only from the
    // subkey. It also shows that loading does not double the ampersands a second time.
    history().clear();
    LoadHistory();
    QCOMPARE(history().entries(), QStringList{escaped});
    Window w;
    openHistoryEntry(escaped, w.actions());
    // Reopening undoes the doubling for a file: the entry has "&&", but the window is asked to
    // open the real path with one "&".
    QCOMPARE(w.calls, (QStringList{"querySave", "open " + path}));
}

void TstHistory::longNamesRestored()
{
    const QString path = existing(QStringLiteral("pages/index.htm"));
    // The file exists, so the dotted spelling has to be stored as the plain path that existing()
    // returned. The missing file below has no such form to look up and is expected exactly as it
    // was passed in.
    AddToHistory(m_env->path(QStringLiteral("pages/./../pages/index.htm")));
    const QString missing = m_env->path(QStringLiteral("pages/./gone.htm"));
    AddToHistory(missing);
    QCOMPARE(history().entries(), (QStringList{missing, path}));
}

void TstHistory::clearThenCloseLeavesEmptySubkey()
{
    AddToHistory(existing(QStringLiteral("a.txt")));
    QVERIFY(SaveHistory().ok());
    history().clear();
    // Clearing touches just the list in memory. The stored value stays until the next SaveHistory,
    // which then empties the subkey but keeps the key itself.
    QCOMPARE(SettingsKey(kHistoryKey, false).valueNames().size(), 1);
    QVERIFY(SaveHistory().ok());
    SettingsKey key(kHistoryKey, false);
    QVERIFY(key.isOpen());
    QVERIFY(key.valueNames().isEmpty());
}

void TstHistory::saveReplacesTheWholeSubkey()
{
    {
        // The inner block ends this key object before SaveHistory rewrites the same subkey. The
        // seeded names include a gap and a name that is no number, and all five values must give
        // way to the single 00.
        SettingsKey key(kHistoryKey, true);
        for (const char *name : {"00", "01", "02", "05", "Other"})
            key.writeString(QLatin1String(name), QStringLiteral("old"));
    }
    const QString a = existing(QStringLiteral("a.txt"));
    AddToHistory(a);
    QVERIFY(SaveHistory().ok());
    SettingsKey key(kHistoryKey, false);
    QCOMPARE(key.valueNames(), QStringList{"00"});
    QCOMPARE(key.readString(QStringLiteral("00")), a);
}

void TstHistory::loadSkipsGapsAndStrangers()
{
    {
        SettingsKey key(kHistoryKey, true);
        // The values are written out of order, and the load has to return them by number: 00, 03,
        // 11. Of the rest, 01 is skipped because it is a number and not a string, 12 because the
        // last place is 11, and 5 because it lacks the leading zero.
        key.writeString(QStringLiteral("03"), QStringLiteral("third"));
        key.writeString(QStringLiteral("00"), QStringLiteral("first"));
        key.writeDword(QStringLiteral("01"), 7);
        key.writeString(QStringLiteral("12"), QStringLiteral("beyond twelve"));
        key.writeString(QStringLiteral("5"), QStringLiteral("one digit"));
        key.writeString(QStringLiteral("11"), QStringLiteral("last"));
    }
    LoadHistory();
    QCOMPARE(history().entries(), (QStringList{"first", "third", "last"}));
}

void TstHistory::loadWithoutSubkeyLeavesEmpty()
{
    {
        // The settings key exists here with a value of its own, so just the History subkey is
        // absent. Loading must leave the list empty and must not create the subkey.
        SettingsKey root(SettingsKeys::path(), true);
        root.writeDword(QStringLiteral("UseHistory"), 1);
    }
    LoadHistory();
    QVERIFY(history().entries().isEmpty());
    QVERIFY(!SettingsKey(kHistoryKey, false).isOpen());
}

void TstHistory::useHistoryOff()
{
    {
        SettingsKey key(kHistoryKey, true);
        key.writeString(QStringLiteral("00"), QStringLiteral("kept"));
    }
    const QString a = existing(QStringLiteral("a.txt"));
    AddToHistory(a);
    // From here on the three operations have no effect: b.txt is not added, LoadHistory does not
    // replace [a] with the stored "kept", and SaveHistory reports success while leaving the subkey
    // alone.
    history().setRecording(false);
    AddToHistory(existing(QStringLiteral("b.txt")));
    QCOMPARE(history().entries(), QStringList{a});
    LoadHistory();
    QCOMPARE(history().entries(), QStringList{a});
    QVERIFY(SaveHistory().ok());
    SettingsKey key(kHistoryKey, false);
    QCOMPARE(key.valueNames(), QStringList{"00"});
    QCOMPARE(key.readString(QStringLiteral("00")), QStringLiteral("kept"));
}

void TstHistory::missingFileReportedAndRemoved()
{
    const QString a = existing(QStringLiteral("a.txt"));
    const QString gone = existing(QStringLiteral("gone.txt"));
    const QString b = existing(QStringLiteral("b.txt"));
    for (const QString &path : {a, gone, b})
        AddToHistory(path);
    // The file is deleted after it was recorded, so the list is [b, gone, a] when the entry is
    // chosen. One warning is expected, and then [b, a].
    QFile::remove(gone);
    ScriptedPrompts prompts;
    Window w;
    openHistoryEntry(gone, w.actions());
    // The save question is asked even though the file is gone, but neither viewing nor opening
    // follows.
    QCOMPARE(w.calls, QStringList{"querySave"});
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].caption, QStringLiteral("File Not Found"));
    QCOMPARE(prompts.asked()[0].text, QStringLiteral("The file \"") + gone + QStringLiteral("\" does not exist!      "));
    QCOMPARE(prompts.asked()[0].icon, MsgIcon::Warning);
    QCOMPARE(history().entries(), (QStringList{b, a}));
}

void TstHistory::missingFileRemovedAfterSaveQuestionAddsAnother()
{
    const QString gone = existing(QStringLiteral("gone.txt"));
    const QString a = existing(QStringLiteral("a.txt"));
    AddToHistory(gone);
    AddToHistory(a);
    QFile::remove(gone);
    const QString current = existing(QStringLiteral("current.txt"));
    ScriptedPrompts prompts;
    Window w;
    // Leaving the current document records it on top, which moves every entry down by one.
    w.duringQuerySave = [&] { AddToHistory(current); };
    // Before the call the list is [a, gone], with gone at index 1. The save question makes it
    // [current, a, gone], so index 1 is now a: the entry has to be found by its text afterwards,
    // or the wrong one would be removed.
    openHistoryEntry(gone, w.actions());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(history().entries(), (QStringList{current, a}));
}

void TstHistory::reopen_data()
{
    QTest::addColumn<QString>("entry"); // "@" stands for the temporary root
    QTest::addColumn<bool>("saveAnswer");
    QTest::addColumn<bool>("canDownload");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("entriesAfter");
    QTest::addColumn<int>("messages");

    QTest::newRow("a file opens") << "@/a.txt" << true << true << QStringList{"querySave", "open @/a.txt"}
                                  << QStringList{"@/a.txt", "http://example.com/page.htm"} << 0;
    QTest::newRow("cancelled save question") << "@/a.txt" << false << true << QStringList{"querySave"}
                                             << QStringList{"@/a.txt", "http://example.com/page.htm"} << 0;
    QTest::newRow("an image is shown") << "@/pic.png" << true << true << QStringList{"querySave", "view @/pic.png"}
                                       << QStringList{"@/pic.png", "@/a.txt", "http://example.com/page.htm"} << 0;
    QTest::newRow("a web address downloads")
        << "http://example.com/page.htm" << true << true
        << QStringList{"querySave", "download http://example.com/page.htm"}
        << QStringList{"http://example.com/page.htm", "@/a.txt"} << 0;
    // Unlike a file path, a web address reaches the download with its doubled ampersand as it
    // stands in the entry.
    QTest::newRow("a secure web address downloads")
        << "https://example.com/a&&b.htm" << true << true
        << QStringList{"querySave", "download https://example.com/a&&b.htm"}
        << QStringList{"https://example.com/a&&b.htm", "@/a.txt", "http://example.com/page.htm"} << 0;
    QTest::newRow("without downloads a web address is reported and kept")
        << "http://example.com/page.htm" << true << false << QStringList{"querySave"}
        << QStringList{"http://example.com/page.htm", "@/a.txt"} << 1;
    // A folder exists on disk but is treated like a missing file: one message, nothing opened, and
    // the entry is dropped from the list.
    QTest::newRow("a folder is no file") << "@/folder" << true << true << QStringList{"querySave"}
                                         << QStringList{"@/a.txt", "http://example.com/page.htm"} << 1;
}

void TstHistory::reopen()
{
    QFETCH(QString, entry);
    QFETCH(bool, saveAnswer);
    QFETCH(bool, canDownload);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, entriesAfter);
    QFETCH(int, messages);
    const QString root = m_env->root();
    existing(QStringLiteral("a.txt"));
    existing(QStringLiteral("pic.png"));
    QDir(root).mkpath(QStringLiteral("folder"));
    entry.replace(QLatin1Char('@'), root);
    // The starting list is the entry under test, then a.txt, then the web page. Where the entry is
    // one of those two it is only moved to the top, which is why some rows expect two entries and
    // others three.
    history().setEntries({QStringLiteral("http://example.com/page.htm")});
    history().add(root + QStringLiteral("/a.txt"));
    history().add(entry);

    ScriptedPrompts prompts;
    Window w;
    w.saveAnswer = saveAnswer;
    w.imageFiles << root + QStringLiteral("/pic.png");
    openHistoryEntry(entry, w.actions(canDownload));
    QCOMPARE(w.calls, calls.replaceInStrings(QStringLiteral("@"), root));
    QCOMPARE(history().entries(), entriesAfter.replaceInStrings(QStringLiteral("@"), root));
    QCOMPARE(prompts.asked().size(), messages);
}

QTEST_GUILESS_MAIN(TstHistory)
#include "tst_history.moc"
