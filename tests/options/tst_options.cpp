// The Options dialog's values: filled from the settings record, stored back on OK, and through the
// settings store into the next start.
#include "options/OptionsModel.h"
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>

// Carries option values between three forms: the dialog's OptionsValues, the Settings record and
// the stored file. storeOptions() writes values into a record and reports which of them changed,
// and optionsFromSettings() reads them back. A second record loaded from the same store plays the
// next start of the program. Some values are corrected or rewritten on the way, such as a low
// autoItems or a colour's byte order, and the data tables give the cases.
class TstOptions : public QObject
{
    Q_OBJECT

private slots:
    void roundTripThroughStore();
    void templateFile_data();
    void templateFile();
    void changes();
    void autoItemsClampedAtNextStart();
    void spellColor_data();
    void spellColor();
    void quotesDropped();
};

void TstOptions::roundTripThroughStore()
{
    TestEnv env;
    OptionsValues v;
    v.start = 0;
    v.saveSize = false;
    v.savePosition = false;
    v.noLoadFolders = false;
    v.tooltips = false;
    v.xpSkin = false;
    v.lowercaseTags = true;
    v.imageAlt = true;
    v.imageBorder = true;
    v.imageGallery = true;
    v.divCenter = true;
    v.closePTag = true;
    v.completeAsYouType = false;
    v.closeTags = false;
    v.autoIndent = true;
    v.autoItems = 17;
    v.useHistory = false;
    v.recoveryFiles = false;
    // The number holds its bytes in the reverse order of the stored text: the low byte 34 comes
    // first, then AB, then 12, which gives "34AB12" at the end.
    v.spellColor = 0x12AB34;
    v.useTemplateFile = true;
    v.templateFile = QStringLiteral("/home/me/My Pages/template.htm");
    v.xmlExpand = true;
    v.xmlClosing = true;
    // Values equal to the defaults would come back right even if nothing were stored.
    QVERIFY(!(v == OptionsValues{}));

    Settings record;
    storeOptions(v, record);
    QCOMPARE(optionsFromSettings(record), v);

    SettingsStore store(env.path(QStringLiteral("settings.json")));
    QVERIFY(saveMainWindowSettings(record, store).ok());
    // A new record, so what it holds after loading can only be defaults or come from the store.
    Settings next;
    loadMainWindowSettings(next, store);
    QCOMPARE(optionsFromSettings(next), v);
    QCOMPARE(next.spellColor, QStringLiteral("34AB12"));
}

void TstOptions::templateFile_data()
{
    QTest::addColumn<bool>("useFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("internal template") << false << "/t.htm" << "";
    QTest::newRow("file") << true << "/t.htm" << "/t.htm";
    QTest::newRow("file, untrimmed text kept") << true << " /t.htm " << " /t.htm ";
    // Spaces alone count as no file, although the file choice is on. In the row above, spaces
    // around a path are kept.
    QTest::newRow("blank field") << true << "   " << "";
}

void TstOptions::templateFile()
{
    QFETCH(bool, useFile);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    Settings record;
    // A path already in the record turns useTemplateFile on, and an empty result then shows that
    // the old path was overwritten.
    record.templateFile = QStringLiteral("/old.htm");
    OptionsValues v = optionsFromSettings(record);
    QVERIFY(v.useTemplateFile);
    v.useTemplateFile = useFile;
    v.templateFile = text;
    storeOptions(v, record);
    QCOMPARE(record.templateFile, stored);
}

void TstOptions::changes()
{
    Settings record;
    OptionsValues v = optionsFromSettings(record);
    // Storing what was just read must report no change.
    OptionsChange change = storeOptions(v, record);
    QVERIFY(!change.start && !change.tooltips && !change.xpSkin && !change.spellColor && !change.recoveryFiles);
    v.start = 0;
    v.recoveryFiles = false;
    v.spellColor = 0x00FF00;
    // The change is measured against the record as it stood before this call, so only the three
    // values set above are reported.
    change = storeOptions(v, record);
    QVERIFY(change.start && change.recoveryFiles && change.spellColor);
    QVERIFY(!change.tooltips && !change.xpSkin);
    // A stored colour in small letters is the same colour.
    record.spellColor = QStringLiteral("00ff00");
    // Colours are compared by value and not by spelling, and the record keeps its small letters.
    QVERIFY(!storeOptions(optionsFromSettings(record), record).spellColor);
    QCOMPARE(record.spellColor, QStringLiteral("00ff00"));
}

void TstOptions::autoItemsClampedAtNextStart()
{
    TestEnv env;
    Settings record;
    OptionsValues v = optionsFromSettings(record);
    v.autoItems = 2;
    storeOptions(v, record);
    QCOMPARE(record.autoItems, 2); // accepted until the next start
    SettingsStore store(env.path(QStringLiteral("settings.json")));
    saveMainWindowSettings(record, store);
    Settings next;
    loadMainWindowSettings(next, store);
    // The 2 is stored as it is and raised to the minimum of 4 only by loading.
    QCOMPARE(next.autoItems, 4);
}

void TstOptions::spellColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("back");
    QTest::newRow("default dark red") << "A00000" << quint32(0x0000A0) << "A00000";
    // The bytes 12, AB and 34 turn round to 0x34AB12, and the way back writes capitals.
    QTest::newRow("mixed") << "12ab34" << quint32(0x34AB12) << "12AB34";
    // Text that is not six hexadecimal digits gives the default colour instead of a partly read
    // number.
    QTest::newRow("not six digits") << "12345" << quint32(0x0000A0) << "A00000";
    QTest::newRow("not hexadecimal") << "GGGGGG" << quint32(0x0000A0) << "A00000";
}

void TstOptions::spellColor()
{
    QFETCH(QString, text);
    QFETCH(quint32, value);
    QFETCH(QString, back);
    QCOMPARE(spellColorValue(text), value);
    QCOMPARE(spellColorText(value), back);
}

void TstOptions::quotesDropped()
{
    // Only the quotes go; the space inside the path stays.
    QCOMPARE(withoutDoubleQuotes(QStringLiteral("\"/home/me/My Pages/t.htm\"")), QStringLiteral("/home/me/My Pages/t.htm"));
    QCOMPARE(withoutDoubleQuotes(QStringLiteral("plain")), QStringLiteral("plain"));
}

QTEST_GUILESS_MAIN(TstOptions)
#include "tst_options.moc"
