// The colour translator's conversions and the pixel picker's colour text, without windows.
#include "tools/ColorTranslation.h"
#include "tools/NamedColors.h"
#include "tools/PickedColor.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

// Lets the two enums be stored in test data columns; it has to come before the first addColumn()
// or QFETCH that uses them.
Q_DECLARE_METATYPE(ColorMode)
Q_DECLARE_METATYPE(TranslateOutcome)

class TstColors : public QObject
{
    Q_OBJECT

private slots:
    void translate_data();
    void translate();
    void failedTranslationChangesNothing_data();
    void failedTranslationChangesNothing();
    void leavingRgbBox_data();
    void leavingRgbBox();
    void leavingHexBox_data();
    void leavingHexBox();
    void webSafeLevels_data();
    void webSafeLevels();
    void nameTable();
    void pickedColorText_data();
    void pickedColorText();
    void portalFractions_data();
    void portalFractions();
};

// Each row: the mode and what is typed (RGB boxes "r,g,b", hexadecimal box, name box), then what the
// translation shows.
void TstColors::translate_data()
{
    QTest::addColumn<ColorMode>("mode");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wantRgb");
    QTest::addColumn<QString>("wantHex");
    QTest::addColumn<QString>("wantName");
    QTest::addColumn<QString>("wantSafeRgb");
    QTest::addColumn<QString>("wantSafeHex");
    QTest::addColumn<bool>("webSafe");

    // Each web-safe component is the nearest multiple of 51: 128 / 51 is about 2.5 and rounds to
    // 3, giving 153, or 99 in hexadecimal.
    QTest::newRow("rgb 255,0,128") << ColorMode::Rgb << "255,0,128" << "" << "" << "255,0,128" << "FF0080" << "" << "255,0,153" << "FF0099" << false;
    QTest::newRow("rgb already web-safe") << ColorMode::Rgb << "0,51,102" << "" << "" << "0,51,102" << "003366" << "" << "0,51,102" << "003366" << true;
    // Two names share this value, and a lookup by value must give Aqua. The "Red" typed before
    // shows that a stale name is replaced.
    QTest::newRow("rgb of aqua names Aqua, not Cyan") << ColorMode::Rgb << "0,255,255" << "" << "Red" << "0,255,255" << "00FFFF" << "Aqua" << "0,255,255" << "00FFFF" << true;
    // The clamped number is also written back into the box, so the user sees 255 and not 300.
    QTest::newRow("rgb red 300 clamps to 255") << ColorMode::Rgb << "300,0,0" << "" << "" << "255,0,0" << "FF0000" << "Red" << "255,0,0" << "FF0000" << true;
    QTest::newRow("every box clamps, not only blue") << ColorMode::Rgb << "999,-5,260" << "" << "" << "255,0,255" << "FF00FF" << "Fuchsia" << "255,0,255" << "FF00FF" << true;
    // Numbers in range keep the text as typed, blanks included, while the conversion ignores the
    // blanks: 12, 34 and 56 become 0C, 22 and 38.
    QTest::newRow("rgb with blanks") << ColorMode::Rgb << " 12,34 ,56" << "" << "" << " 12,34 ,56" << "0C2238" << "" << "0,51,51" << "003333" << false;
    QTest::newRow("hex 808080 is Gray") << ColorMode::Hex << "" << "808080" << "" << "128,128,128" << "808080" << "Gray" << "153,153,153" << "999999" << false;
    QTest::newRow("hex FF00FF names Fuchsia") << ColorMode::Hex << "" << "FF00FF" << "" << "255,0,255" << "FF00FF" << "Fuchsia" << "255,0,255" << "FF00FF" << true;
    QTest::newRow("hex in lower case") << ColorMode::Hex << "" << "ff0080" << "" << "255,0,128" << "FF0080" << "" << "255,0,153" << "FF0099" << false;
    // Both the old RGB texts and the old name must give way: 12, 34 and 56 in hexadecimal are 18,
    // 52 and 86, and no name belongs to them.
    QTest::newRow("hex without a name clears the name") << ColorMode::Hex << "1,2,3" << "123456" << "Navy" << "18,52,86" << "123456" << "" << "0,51,102" << "003366" << false;
    // The name comes back in the table's spelling, whatever case was typed.
    QTest::newRow("name navy in any case") << ColorMode::Name << "" << "" << "nAvY" << "0,0,128" << "000080" << "Navy" << "0,0,153" << "000099" << false;
    QTest::newRow("name DeepSkyBlue") << ColorMode::Name << "" << "" << "DeepSkyBlue" << "0,191,255" << "00BFFF" << "DeepSkyBlue" << "0,204,255" << "00CCFF" << false;
    // The same colour as the Aqua row above, but a name that was typed is kept and not swapped for
    // the other one.
    QTest::newRow("name Cyan stays Cyan") << ColorMode::Name << "" << "" << "cyan" << "0,255,255" << "00FFFF" << "Cyan" << "0,255,255" << "00FFFF" << true;
}

void TstColors::translate()
{
    QFETCH(ColorMode, mode);
    QFETCH(QString, rgb);
    QFETCH(QString, hex);
    QFETCH(QString, name);
    ColorBoxes boxes;
    const QStringList parts = rgb.split(QLatin1Char(','));
    // Rows that type no RGB split into a single empty part and leave the three boxes as they were
    // constructed.
    if (parts.size() == 3) {
        boxes.red = parts[0];
        boxes.green = parts[1];
        boxes.blue = parts[2];
    }
    boxes.hex = hex;
    boxes.name = name;

    QCOMPARE(translateColor(boxes, mode), TranslateOutcome::Translated);
    QTEST(boxes.rgbText(), "wantRgb");
    QTEST(boxes.hex, "wantHex");
    QTEST(boxes.name, "wantName");
    QTEST(boxes.webSafeRgb, "wantSafeRgb");
    QTEST(boxes.webSafeHex, "wantSafeHex");
    QTEST(boxes.isWebSafe(), "webSafe");
    // A successful translation must also set both colours, not just the texts.
    QVERIFY(boxes.original && boxes.webSafe);
}

void TstColors::failedTranslationChangesNothing_data()
{
    QTest::addColumn<ColorMode>("mode");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TranslateOutcome>("outcome");

    // Only the red box varies in these rows; the test fills green and blue with valid numbers, so
    // red alone causes the failure.
    QTest::newRow("rgb box empty") << ColorMode::Rgb << "" << "" << "" << TranslateOutcome::BadRgb;
    QTest::newRow("rgb box not a number") << ColorMode::Rgb << "1a" << "" << "" << TranslateOutcome::BadRgb;
    // Translating does not pad short input, unlike leaving the box, where the same ABC becomes
    // ABC000.
    QTest::newRow("hex of three characters") << ColorMode::Hex << "1" << "ABC" << "" << TranslateOutcome::BadHex;
    QTest::newRow("hex with a G") << ColorMode::Hex << "1" << "ABCDEG" << "" << TranslateOutcome::BadHex;
    // Six characters long, so a check of the length alone would let it through.
    QTest::newRow("hex with a blank") << ColorMode::Hex << "1" << " ABCDE" << "" << TranslateOutcome::BadHex;
    QTest::newRow("name Grey is not in the table") << ColorMode::Name << "1" << "" << "Grey" << TranslateOutcome::UnknownName;
    QTest::newRow("empty name") << ColorMode::Name << "1" << "" << "" << TranslateOutcome::UnknownName;
}

void TstColors::failedTranslationChangesNothing()
{
    QFETCH(ColorMode, mode);
    ColorBoxes boxes;
    QFETCH(QString, red);
    boxes.red = red;
    boxes.green = QStringLiteral("2");
    boxes.blue = QStringLiteral("3");
    QFETCH(QString, hex);
    boxes.hex = hex;
    QFETCH(QString, name);
    boxes.name = name;
    // A marker no translation would produce: if it is still there afterwards, the web-safe result
    // was not touched.
    boxes.webSafeHex = QStringLiteral("old");
    const ColorBoxes before = boxes;

    QTEST(translateColor(boxes, mode), "outcome");
    QCOMPARE(boxes.rgbText(), before.rgbText());
    QCOMPARE(boxes.hex, before.hex);
    QCOMPARE(boxes.name, before.name);
    QCOMPARE(boxes.webSafeHex, QStringLiteral("old"));
    // No colour may be set either, or a failed translation would look like a finished one.
    QVERIFY(!boxes.original);
}

void TstColors::leavingRgbBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("300") << "300" << "255";
    QTest::newRow("256") << "256" << "255";
    QTest::newRow("255 stays") << "255" << "255";
    QTest::newRow("negative") << "-7" << "0";
    // Only a number out of range is rewritten; a valid one keeps even its leading blank.
    QTest::newRow("in range keeps its blanks") << " 12" << " 12";
    QTest::newRow("not a number stays") << "1a" << "1a";
    QTest::newRow("empty stays") << "" << "";
}

void TstColors::leavingRgbBox()
{
    QFETCH(QString, typed);
    QTEST(leftComponentText(typed), "left");
}

void TstColors::leavingHexBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // Zeros are added at the end up to six digits; the doubling known from style sheets would give
    // AABBCC.
    QTest::newRow("ABC pads with zeros, not repeats") << "ABC" << "ABC000";
    QTest::newRow("FFF") << "FFF" << "FFF000";
    QTest::newRow("lower case keeps its digits") << "ff0080" << "FF0080";
    // Blanks at the ends go before the padding: " 1A " becomes "1A" and then "1A0000".
    QTest::newRow("trimmed") << " 1A " << "1A0000";
    // The characters are replaced first, giving F009, and the padding then makes F00900.
    QTest::newRow("non-digits become 0") << "F-Z9" << "F00900";
    // Nothing is left after trimming, and the box stays empty instead of turning into black.
    QTest::newRow("blanks only") << "   " << "";
    QTest::newRow("empty") << "" << "";
}

void TstColors::leavingHexBox()
{
    QFETCH(QString, typed);
    QTEST(leftHexText(typed), "left");
}

void TstColors::webSafeLevels_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0 << 0;
    // 25 and 26 lie on either side of 25.5, the middle between levels 0 and 51; 229 and 230 do the
    // same around 229.5, between 204 and 255.
    QTest::newRow("25 goes down") << 25 << 0;
    QTest::newRow("26 goes up") << 26 << 51;
    QTest::newRow("128") << 128 << 153;
    QTest::newRow("191") << 191 << 204;
    QTest::newRow("229") << 229 << 204;
    QTest::newRow("230") << 230 << 255;
    QTest::newRow("255") << 255 << 255;
}

void TstColors::webSafeLevels()
{
    QFETCH(int, component);
    QTEST(webSafeLevel(component), "level");
}

void TstColors::nameTable()
{
    const auto table = namedColors();
    QCOMPARE(table.size(), size_t(140));
    QSet<QString> names;
    for (const NamedColor &entry : table) {
        const QString hex = QLatin1String(entry.hex);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(hex).hasMatch(), entry.name);
        // Lower case makes names that differ only in case collide, so the count of 140 below
        // proves them unique for a lookup that ignores case.
        names.insert(QString::fromLatin1(entry.name).toLower());
    }
    QCOMPARE(names.size(), 140);
    QCOMPARE(QLatin1String(table[0].name), QLatin1String("AliceBlue"));
    QCOMPARE(QLatin1String(table[139].name), QLatin1String("YellowGreen"));
    // The table is not in strict alphabetical order here; this pins the order of the two entries.
    QVERIFY(namedColorIndex(QStringLiteral("LightGreen")) < namedColorIndex(QStringLiteral("LightGray")));
    QCOMPARE(colorNameOf(QStringLiteral("FF00FF")), QStringLiteral("Fuchsia"));
    // The lookup by value expects capitals and finds nothing for lower case, while the lookup by
    // name ignores case.
    QCOMPARE(colorNameOf(QStringLiteral("ff00ff")), QString());
    QCOMPARE(namedColorIndex(QStringLiteral("BURLYWOOD")), namedColorIndex(QStringLiteral("Burlywood")));
}

void TstColors::pickedColorText_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("text");
    QTest::newRow("pure red") << 255 << 0 << 0 << "#FF0000";
    // Three different components show a swapped order at once, and 0x0c checks that a single digit
    // gets its leading zero.
    QTest::newRow("red first, capitals") << 0xab << 0x0c << 0xd9 << "#AB0CD9";
    QTest::newRow("black keeps six digits") << 0 << 0 << 0 << "#000000";
}

void TstColors::pickedColorText()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // The leading colons are needed: inside the class the plain name means the test slot.
    QTEST(::pickedColorText(rgbColor(red, green, blue)), "text");
}

void TstColors::portalFractions_data()
{
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<QString>("text");
    // 0.5 * 255 is 127.5, which must round up to 128, or 80 in hexadecimal.
    QTest::newRow("whole and half") << 1.0 << 0.0 << 0.5 << "#FF0080";
    // The products are 51, 102 and 153, which are 33, 66 and 99 in hexadecimal.
    QTest::newRow("rounding to nearest") << 0.2 << 0.4 << 0.6 << "#336699";
    // -0.1 becomes 0 and 1.5 becomes 255. NaN compares false with every number, so it needs care
    // in a clamp; here it must end as 0.
    QTest::newRow("out of range and NaN clamp") << -0.1 << 1.5 << std::numeric_limits<double>::quiet_NaN() << "#00FF00";
}

void TstColors::portalFractions()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QTEST(::pickedColorText(colorFromFractions(red, green, blue)), "text");
}

// The conversions work on plain values and texts, so the tests run without an application object.
QTEST_APPLESS_MAIN(TstColors)
#include "tst_colors.moc"
