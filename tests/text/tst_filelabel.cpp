// The path label's fitting: which parts of a path or address stay when it is too wide.
#include "text/FileLabelFit.h"

#include <QtTest>

namespace {

/** Ten pixels a character: the widths in the table are easy to follow. */
int tenPerChar(const QString &text)
{
    return int(text.size()) * 10;
}

} // namespace

// Checks splitting and fitting separately, each from a table. Fitting gets its measuring function
// as an argument, so the expected captions do not depend on any font.
class TstFileLabel : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void fit_data();
    void fit();
};

void TstFileLabel::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("keepFirst");
    // The empty part stands between the two slashes; without it, joining the parts would lose one.
    QTest::newRow("address keeps its empty part") << "http://host/a" << "/" << QStringList{"http:", "", "host", "a"} << true;
    QTest::newRow("drive letter") << "C:\\dir\\f.txt" << "\\" << QStringList{"C:", "dir", "f.txt"} << true;
    // A first part ending in a colon is kept only with something before the colon, as in "http:"
    // or "C:".
    QTest::newRow("a lone colon is no drive") << ":/x" << "/" << QStringList{":", "x"} << false;
    QTest::newRow("relative path") << "dir/f.txt" << "/" << QStringList{"dir", "f.txt"} << false;
    QTest::newRow("empty separator: one part") << "a/b" << "" << QStringList{"a/b"} << false;
}

void TstFileLabel::split()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    const FileLabelParts split = splitFileLabel(text, separator);
    QTEST(split.parts, "parts");
    QTEST(split.keepFirst, "keepFirst");
}

void TstFileLabel::fit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    const QString address = QStringLiteral("http://host/a/b/c/page.htm"); // 26 characters
    // The column holds an int, so fit() turns it back into a TDirection.
    const int left = int(TDirection::drFromLeft);
    const int right = int(TDirection::drFromRight);
    QTest::newRow("fits whole") << address << left << 260 << address;
    QTest::newRow("empty") << QString() << left << 0 << QString();
    // "http:/" + ".../" + "page.htm" = 18 characters; each middle part adds 2.
    QTest::newRow("from left keeps the parts nearest the end") << address << left << 220 << "http:/.../b/c/page.htm";
    QTest::newRow("a part whose sum equals the width is taken") << address << left << 200 << "http:/.../c/page.htm";
    QTest::newRow("from right keeps the parts nearest the start") << address << right << 240 << "http://host/.../page.htm";
    // The empty part adds just its slash, 180 + 10 = 190; "host/" would need 240.
    QTest::newRow("from right: the empty part goes first") << address << right << 190 << "http://.../page.htm";
    // "http:/.../page.htm" is exactly 180 wide and still loses its first part: unlike a middle
    // part, the first one needs width to spare.
    QTest::newRow("first part and ellipsis exactly fill: ellipsis and last") << address << left << 180 << ".../page.htm";
    // The same strictness one step further: ".../page.htm" is exactly 120 wide, so the ellipsis
    // goes too.
    QTest::newRow("ellipsis and last part exactly fill: last alone") << address << left << 120 << "page.htm";
    // ".../dir3/file.txt" takes 170; "dir2/" would bring it to 220, over the 200 allowed.
    QTest::newRow("no drive: ellipsis then parts") << "dir1/dir2/dir3/file.txt" << left << 200 << ".../dir3/file.txt";
}

void TstFileLabel::fit()
{
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(int, width);
    QTEST(fitFileLabel(text, QStringLiteral("/"), TDirection(direction), width, tenPerChar), "caption");
}

QTEST_GUILESS_MAIN(TstFileLabel)
#include "tst_filelabel.moc"
