// The shared routines: paths, menu-caption escaping, colour texts and the field splitter.
#include "text/zkTokenizer.h"
#include "text/zkUtils.h"
#include "text/zkWinUtils.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

#include <climits>
#include <optional>

// The tests call free functions, several of which share their name with a test slot. Inside the
// class the slot hides the function, hence the leading :: in those calls.
class TstUtils : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void splitReplacesState();
    void hexToColor_data();
    void hexToColor();
    void colorToHex_data();
    void colorToHex();
    void ampersands_data();
    void ampersands();
    void leftChars_data();
    void leftChars();
    void slashes();
    void longPathName_data();
    void longPathName();
    void appFolderEndsWithSlash();
    void favoritesFolder();
};

void TstUtils::fields_data()
{
    // Fields count from 1. With several fields, a number above the count gives the last field and
    // a number below 1 gives empty text. With a single field the number does not matter.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");

    QTest::newRow("a,,b field 1") << "a,,b" << 3 << 1 << "a";
    QTest::newRow("a,,b empty middle field") << "a,,b" << 3 << 2 << "";
    QTest::newRow("a,,b field 3") << "a,,b" << 3 << 3 << "b";
    QTest::newRow("a,,b above the count gives the last") << "a,,b" << 3 << 5 << "b";
    QTest::newRow("a,,b field 0") << "a,,b" << 3 << 0 << "";
    QTest::newRow("a,,b negative field") << "a,,b" << 3 << -4 << "";
    // The extreme numbers make sure that no arithmetic on the field number overflows into a wrong
    // index.
    QTest::newRow("a,,b huge field number") << "a,,b" << 3 << INT_MAX << "b";
    QTest::newRow("a,,b lowest field number") << "a,,b" << 3 << INT_MIN << "";
    QTest::newRow("one field, any number") << "abc" << 1 << 7 << "abc";
    // Number 0 gives the whole text here, while it gives empty text for "a,,b".
    QTest::newRow("one field, number 0") << "abc" << 1 << 0 << "abc";
    QTest::newRow("one field, negative number") << "abc" << 1 << -1 << "abc";
    QTest::newRow("trailing delimiter: first") << "a," << 2 << 1 << "a";
    QTest::newRow("trailing delimiter: empty last") << "a," << 2 << 2 << "";
    QTest::newRow("leading delimiter: empty first") << ",a" << 2 << 1 << "";
    QTest::newRow("leading delimiter: second") << ",a" << 2 << 2 << "a";
    QTest::newRow("delimiter only") << "," << 2 << 2 << "";
    // Even empty text counts as one field, so the count is at least 1 in this table.
    QTest::newRow("empty text has one field") << "" << 1 << 1 << "";
    QTest::newRow("empty text, field 3") << "" << 1 << 3 << "";
}

void TstUtils::fields()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, n);
    QFETCH(QString, field);
    // The split must come first: getField takes no text and answers from what the last splitFields
    // call stored.
    QCOMPARE(splitFields(text, QLatin1Char(',')), count);
    QCOMPARE(getField(n), field);
}

void TstUtils::splitReplacesState()
{
    QCOMPARE(splitFields(QStringLiteral("x|y|z"), QLatin1Char('|')), 3);
    QCOMPARE(splitFields(QStringLiteral("p;q"), QLatin1Char(';')), 2);
    QCOMPARE(getField(2), QStringLiteral("q"));
    // Number 3 now lies above the new count of 2 and gives the last field. A leftover of the
    // earlier split would show up here as "z".
    QCOMPARE(getField(3), QStringLiteral("q"));
    // The old delimiter means nothing to the new state.
    QCOMPARE(splitFields(QStringLiteral("a|b"), QLatin1Char(';')), 1);
    // The text has no semicolon, so it is one field, which comes back for number 2 as well.
    QCOMPARE(getField(2), QStringLiteral("a|b"));
}

void TstUtils::hexToColor_data()
{
    // The colour value holds red in its lowest byte and blue in its third, so "123456" becomes
    // 0x563412. The lenient reading fills short text with zeros on the right; the strict one
    // refuses fewer than six digits.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("lenient"); // -1: fails
    QTest::addColumn<qint64>("strict");

    QTest::newRow("ff padded is red") << "ff" << qint64(0x0000FF) << qint64(-1);
    QTest::newRow("G fails") << "12G456" << qint64(-1) << qint64(-1);
    QTest::newRow("short text with G fails") << "g" << qint64(-1) << qint64(-1);
    QTest::newRow("123456") << "123456" << qint64(0x563412) << qint64(0x563412);
    QTest::newRow("lower case digits") << "a0b0c0" << qint64(0xC0B0A0) << qint64(0xC0B0A0);
    QTest::newRow("characters after the sixth ignored") << "123456zz" << qint64(0x563412) << qint64(0x563412);
    QTest::newRow("empty pads to black") << "" << qint64(0) << qint64(-1);
    // "FFFFF" is filled up to "FFFFF0": red FF, green FF and blue F0, which makes 0xF0FFFF.
    QTest::newRow("five digits pad the blue") << "FFFFF" << qint64(0xF0FFFF) << qint64(-1);
    QTest::newRow("blank fails") << "12 456" << qint64(-1) << qint64(-1);
    QTest::newRow("hash sign fails") << "#12345" << qint64(-1) << qint64(-1);
    // These count as digits in Unicode but are not hex digits here. The literal is split in two
    // because the \x escape would otherwise take in the 3456 that follows.
    QTest::newRow("full-width digits fail") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92""3456") << qint64(-1) << qint64(-1);
    // Each of the three ligatures becomes "FF" under full Unicode upper-casing, so a conversion
    // before the check would turn this text into six valid digits.
    QTest::newRow("ligature ff fails") << QString::fromUtf8("\xef\xac\x80\xef\xac\x80\xef\xac\x80") << qint64(-1) << qint64(-1);
}

void TstUtils::hexToColor()
{
    QFETCH(QString, text);
    QFETCH(qint64, lenient);
    QFETCH(qint64, strict);
    // A negative table value stands for "no colour", which the functions report as an empty
    // optional.
    auto expected = [](qint64 v) { return v < 0 ? std::nullopt : std::optional<quint32>(quint32(v)); };
    QCOMPARE(::hexToColor(text), expected(lenient));
    QCOMPARE(hexToColorStrict(text), expected(strict));
}

void TstUtils::colorToHex_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("hex");
    QTest::newRow("red 18 green 52 blue 86") << quint32(0x563412) << "123456";
    // Each component keeps its leading zero, so the text has six digits even for small values.
    QTest::newRow("red 160") << quint32(0x0000A0) << "A00000";
    QTest::newRow("black") << quint32(0) << "000000";
    QTest::newRow("white") << quint32(0xFFFFFF) << "FFFFFF";
    QTest::newRow("blue only") << quint32(0xFF0000) << "0000FF";
    QTest::newRow("high byte ignored") << quint32(0x80563412) << "123456";
}

void TstUtils::colorToHex()
{
    QFETCH(quint32, color);
    QFETCH(QString, hex);
    QCOMPARE(::colorToHex(color), hex);
    // Reading the text back must give the same colour, apart from the high byte, which the hex
    // text does not carry.
    QCOMPARE(::hexToColorStrict(hex), color & 0xFFFFFF);
}

void TstUtils::ampersands_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("R&D") << "R&D" << "R&&D";
    QTest::newRow("no ampersand") << "notes.txt" << "notes.txt";
    // Each ampersand is doubled on its own, so an existing pair becomes four and unescaping can
    // restore it exactly.
    QTest::newRow("two together") << "a&&b" << "a&&&&b";
    QTest::newRow("at both ends") << "&x&" << "&&x&&";
    QTest::newRow("empty") << "" << "";
}

void TstUtils::ampersands()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QCOMPARE(escapeAmpersands(plain), escaped);
    QCOMPARE(unescapeAmpersands(escaped), plain);
}

void TstUtils::leftChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("left");
    QTest::newRow("part") << "abcdef" << 2 << "ab";
    QTest::newRow("exact length") << "abc" << 3 << "abc";
    QTest::newRow("more than the length") << "abc" << 10 << "abc";
    QTest::newRow("zero") << "abc" << 0 << "";
    // Negative lengths give empty text. QString::left would return the whole string for them.
    QTest::newRow("negative") << "abc" << -3 << "";
    QTest::newRow("empty text") << "" << 2 << "";
}

void TstUtils::leftChars()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, left);
    QCOMPARE(::leftChars(text, n), left);
}

void TstUtils::slashes()
{
    QCOMPARE(slashesFromBackslashes(QStringLiteral("pages\\img\\a.gif")), QStringLiteral("pages/img/a.gif"));
    // The literal is two backslashes, and both are kept as slashes: a leading pair is not merged
    // into one.
    QCOMPARE(slashesFromBackslashes(QStringLiteral("\\\\")), QStringLiteral("//"));
    QCOMPARE(slashesFromBackslashes(QStringLiteral("a/b")), QStringLiteral("a/b"));
}

void TstUtils::longPathName_data()
{
    // Paths are relative to a temporary root holding "My Pages/index.htm"; "@" stands for that root.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("already long") << "@/My Pages/index.htm" << "@/My Pages/index.htm";
    QTest::newRow("dot segment cleaned") << "@/My Pages/./index.htm" << "@/My Pages/index.htm";
    QTest::newRow("double slash cleaned") << "@//My Pages//index.htm" << "@/My Pages/index.htm";
    QTest::newRow("parent segment cleaned") << "@/My Pages/../My Pages/index.htm" << "@/My Pages/index.htm";
    // QDir::cleanPath on its own would drop this last slash.
    QTest::newRow("folder keeps its trailing slash") << "@/My Pages/./" << "@/My Pages/";
    QTest::newRow("relative path made absolute") << "My Pages/index.htm" << "@/My Pages/index.htm";
    // The path is returned exactly as given, with its dot segment, because no such file exists.
    QTest::newRow("missing path unchanged") << "@/My Pages/./gone.htm" << "@/My Pages/./gone.htm";
    // This row needs a file system that tells upper from lower case.
    QTest::newRow("other letter case is another file") << "@/my pages/INDEX.HTM" << "@/my pages/INDEX.HTM";
    QTest::newRow("root unchanged") << "/" << "/";
    QTest::newRow("empty unchanged") << "" << "";
    QTest::newRow("address unchanged") << "http://example.com/./a" << "http://example.com/./a";
    QTest::newRow("ampersands doubled for a menu") << "@/R&&D/./x" << "@/R&&D/./x";
}

void TstUtils::longPathName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    TestEnv env;
    env.writeFile(QStringLiteral("My Pages/index.htm"), "<html>");
    // The temporary folder may itself lie behind a symbolic link, so the root is resolved first to
    // make the expected paths comparable.
    const QString root = QDir(env.root()).canonicalPath();
    const QString previous = QDir::currentPath();
    // The row with a relative path depends on the current folder.
    QDir::setCurrent(root);
    const QString got = ::longPathName(path.replace(QLatin1Char('@'), root));
    // The folder is restored before the comparison, since a failing QCOMPARE leaves the function
    // at once and the later tests would start in the wrong place.
    QDir::setCurrent(previous);
    QCOMPARE(got, expected.replace(QLatin1Char('@'), root));
}

void TstUtils::appFolderEndsWithSlash()
{
    QCOMPARE(appFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void TstUtils::favoritesFolder()
{
    TestEnv env;
    // With neither folder present the answer is empty. The test relies on TestEnv making the
    // "home" folder under its root the home folder of the process.
    QCOMPARE(::favoritesFolder(), QString());
    QDir(env.root()).mkpath(QStringLiteral("home/Bookmarks"));
    QCOMPARE(::favoritesFolder(), QDir::homePath() + QStringLiteral("/Bookmarks"));
    QDir(env.root()).mkpath(QStringLiteral("home/Favorites"));
    // Bookmarks still exists at this point, so this also shows that Favorites wins when both are
    // there.
    QCOMPARE(::favoritesFolder(), QDir::homePath() + QStringLiteral("/Favorites"));
}

// A core application is enough here, and it has to exist for applicationDirPath to work.
QTEST_GUILESS_MAIN(TstUtils)
#include "tst_utils.moc"
