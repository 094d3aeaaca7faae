// Start-up read and close write of the main window's settings: defaults, clamps, conditions.
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <memory>

// Checks how loadMainWindowSettings and saveMainWindowSettings carry values between a Settings
// record and the store. Whole records go through this pair, while rootKey reaches single stored
// values directly, to plant one before a load or look at one after a save. Expected defaults are
// written out as literals, so a changed default has to be changed here as well.
class TstSettingsIO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRunWritesEveryValue();
    void roundTrip();
    void autoItemsClamp_data();
    void autoItemsClamp();
    void rejectedValuesKeepDefaults();
    void maximizedKeepsStoredGeometry();
    void saveSizeAndPositionOff();
    void negativePositionSurvives();

private:
    // Tests pass true to plant values in a store nothing has saved to, and false to look at what a
    // save left. The key is built on *m_store, so use it only within the running test.
    SettingsKey rootKey(bool create) { return SettingsKey(SettingsKeys::path(), create, *m_store); }

    // Declared before m_store so that, even without cleanup, the store is destroyed first.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SettingsStore> m_store;
};

// QtTest calls this before each test function and each data row, so the four clamp rows cannot see
// one another's AutoItems.
void TstSettingsIO::init()
{
    m_env = std::make_unique<TestEnv>();
    m_store = std::make_unique<SettingsStore>(m_env->path(QStringLiteral("settings.json")));
}

void TstSettingsIO::cleanup()
{
    // The store goes first, because its file path came from m_env.
    m_store.reset();
    m_env.reset();
}

void TstSettingsIO::firstRunWritesEveryValue()
{
    Settings record;
    // Nothing has been written yet, so the values checked next are the defaults.
    loadMainWindowSettings(record, *m_store);
    QCOMPARE(record.width, 584);
    QCOMPARE(record.height, 432);
    QCOMPARE(record.start, 1);
    QVERIFY(record.wordWrap);
    QVERIFY(saveMainWindowSettings(record, *m_store).ok());

    SettingsKey key = rootKey(false);
    QVERIFY(key.isOpen());
    // Every value of the main window's table, in table order.
    const QStringList expected = {
        "SaveSize", "SavePosition", "Max", "Left", "Top", "Width", "Height", "FontName", "FontSize",
        "FontStyle", "LowercaseTags", "ImageAlt", "Toolbar", "Statusbar", "AutoItems", "AutoIndent",
        "DialogPath", "SpellColor", "Filter", "ColDlgAuto", "UseHistory", "Start", "WordWrap",
        "TemplateFile", "XMLExpand", "XMLClosing", "ImageBorder", "DivCenter", "ClosePTag", "ImageGallery",
        "PreviewWindow", "PreviewRedirect", "PreviewErrors", "Tooltips", "NoLoadFolders", "XPSkin",
        "RecoveryFiles", "CompleteAsYouType", "CloseTags"};
    // Comparing lists checks the order too: an entry added to the table, removed or moved fails
    // here.
    QCOMPARE(key.valueNames(), expected);
    QCOMPARE(key.readString(QStringLiteral("SpellColor")), std::optional<QString>(QStringLiteral("A00000")));
    QCOMPARE(key.readBinary(QStringLiteral("PreviewWindow"))->size(), 16);
    // The optional tells a stored 0 from a missing value: Max has to be written even when it is
    // off.
    QCOMPARE(key.readDword(QStringLiteral("Max")), std::optional<quint32>(0));
}

void TstSettingsIO::roundTrip()
{
    // Values should differ from the defaults, or a load that did nothing would pass: start is 0
    // against 1, wordWrap false against true, width 800 against 584.
    Settings written;
    written.fontName = QStringLiteral("DejaVu Sans Mono");
    written.fontSize = 11;
    written.fontStyle = 3;
    written.wordWrap = false;
    written.autoIndent = true;
    written.dialogPath = QStringLiteral("/srv/pages");
    written.filter = 2;
    written.start = 0;
    written.templateFile = QStringLiteral("/srv/pages/template.htm");
    written.tooltips = false;
    written.width = 800;
    written.height = 600;
    written.left = 12;
    written.top = 34;
    QVERIFY(saveMainWindowSettings(written, *m_store).ok());

    Settings read;
    loadMainWindowSettings(read, *m_store);
    QCOMPARE(read.fontName, written.fontName);
    QCOMPARE(read.fontSize, 11);
    QCOMPARE(read.fontStyle, 3);
    QCOMPARE(read.wordWrap, false);
    QCOMPARE(read.autoIndent, true);
    QCOMPARE(read.dialogPath, written.dialogPath);
    QCOMPARE(read.filter, 2);
    QCOMPARE(read.start, 0);
    QCOMPARE(read.templateFile, written.templateFile);
    QCOMPARE(read.tooltips, false);
    QCOMPARE(QRect(read.left, read.top, read.width, read.height), QRect(12, 34, 800, 600));
}

void TstSettingsIO::autoItemsClamp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("below 4 raised") << 2 << 4;
    QTest::newRow("above 20 lowered") << 25 << 20;
    QTest::newRow("in range kept") << 12 << 12;
    QTest::newRow("zero from Options") << 0 << 4;
}

void TstSettingsIO::autoItemsClamp()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    {
        // The key lives in its own block so that it is gone before the load uses the store.
        SettingsKey key = rootKey(true);
        key.writeDword(QStringLiteral("AutoItems"), quint32(stored));
    }
    Settings record;
    loadMainWindowSettings(record, *m_store);
    QCOMPARE(record.autoItems, read);
    // The Options dialog may set any value; it is written as set and clamped on the next read.
    record.autoItems = stored;
    // In the row with 25 the load gave 20 and the record was set back to 25. A save that clamped
    // would store 20 and fail the next check.
    saveMainWindowSettings(record, *m_store);
    QCOMPARE(rootKey(false).readDword(QStringLiteral("AutoItems")), std::optional<quint32>(quint32(stored)));
}

void TstSettingsIO::rejectedValuesKeepDefaults()
{
    {
        SettingsKey key = rootKey(true);
        key.writeDword(QStringLiteral("FontStyle"), 7);          // no style number
        key.writeString(QStringLiteral("SpellColor"), QStringLiteral("red"));
        // Eight bytes, where a save writes sixteen: the wrong length has to be refused.
        key.writeBinary(QStringLiteral("PreviewWindow"), QByteArray(8, '\1'));
        // The text would convert to a number, yet it must not be taken: width stays 584.
        key.writeString(QStringLiteral("Width"), QStringLiteral("900")); // wrong type
        key.writeDword(QStringLiteral("Tooltips"), 5);           // any non-zero is on
        key.writeDword(QStringLiteral("Statusbar"), 0);
    }
    Settings record;
    // Set before the load to show that a refused value leaves the field as the caller had it: 2
    // goes in, 7 is stored, 2 comes out.
    record.fontStyle = 2;
    const QByteArray defaultBounds = record.previewWindow;
    loadMainWindowSettings(record, *m_store);
    QCOMPARE(record.fontStyle, 2);
    QCOMPARE(record.spellColor, QStringLiteral("A00000"));
    QCOMPARE(record.previewWindow, defaultBounds);
    QCOMPARE(record.width, 584);
    // Tooltips and Statusbar hold usable values, so these two checks show that refused neighbours
    // do not stop the load.
    QCOMPARE(record.tooltips, true);
    QCOMPARE(record.statusbar, false);
}

void TstSettingsIO::maximizedKeepsStoredGeometry()
{
    Settings first;
    first.left = 10;
    first.top = 20;
    first.width = 700;
    first.height = 500;
    // Puts a normal geometry into the store; without it the maximized save would have nothing to
    // keep.
    saveMainWindowSettings(first, *m_store);

    Settings closingMaximized = first;
    closingMaximized.max = true;
    closingMaximized.left = 0;
    closingMaximized.top = 0;
    closingMaximized.width = 1920;
    closingMaximized.height = 1080;
    // Has to store Max but not 0, 0, 1920, 1080, so the next start is maximized and still knows
    // 10, 20, 700, 500 for the restored window.
    saveMainWindowSettings(closingMaximized, *m_store);

    Settings next;
    loadMainWindowSettings(next, *m_store);
    QVERIFY(next.max);
    QCOMPARE(QRect(next.left, next.top, next.width, next.height), QRect(10, 20, 700, 500));
}

void TstSettingsIO::saveSizeAndPositionOff()
{
    Settings record;
    record.saveSize = false;
    record.savePosition = false;
    saveMainWindowSettings(record, *m_store);
    SettingsKey key = rootKey(false);
    // The store is new for this test, so none of the five names can be left over from an earlier
    // save.
    for (const char *absent : {"Max", "Width", "Height", "Left", "Top"})
        QVERIFY2(!key.valueExists(QLatin1String(absent)), absent);
    // The switch itself must be stored, or the next start could not know that it was off.
    QVERIFY(key.valueExists(QStringLiteral("SaveSize")));
    QVERIFY(key.valueExists(QStringLiteral("FontName")));
}

void TstSettingsIO::negativePositionSurvives()
{
    Settings record;
    // As a quint32, the type of the numbers planted in other tests, -1200 would be 4294966096;
    // whatever the stored form, the sign has to come back.
    record.left = -1200; // a window on a screen left of the primary one
    record.top = 40;
    saveMainWindowSettings(record, *m_store);
    Settings read;
    loadMainWindowSettings(read, *m_store);
    QCOMPARE(read.left, -1200);
}

QTEST_GUILESS_MAIN(TstSettingsIO)
#include "tst_settingsio.moc"
