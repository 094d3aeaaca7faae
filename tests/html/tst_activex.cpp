// The ActiveX control list (parsing, merging, the shipped file) and the OBJECT element, without windows.
#include "editor/MemoryEditor.h"
#include "html/ActiveXList.h"
#include "html/ActiveXMarkup.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"
#include "wizards/TagWriter.h"

#include <QFile>
#include <QtTest>

using Controls = QList<ActiveXControl>;
// Tests how ActiveX controls get from a text list into a page. Lines of name, tab and identifier
// are parsed into ActiveXControl entries, the user's list is merged over the shipped one, and a
// chosen control with its size and code base becomes an OBJECT element written at the caret.
// shippedAndUserListsTogether() works on files and needs a TestEnv for the user's list; the other
// tests pass literals to the functions. Declaring the metatype lets a whole list of controls be a
// column of the parsing table.
Q_DECLARE_METATYPE(Controls)

namespace {

// An identifier in the form the parser accepts: braces around groups of 8, 4, 4, 4 and 12
// hexadecimal digits. Its letters are capitals, so toLower() gives the same identifier in another
// spelling.
const QString kSample = QStringLiteral("{12345678-ABCD-1234-ABCD-1234567890AB}");

} // namespace

class TstActiveX : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void userEntryWinsAndRowsKeepTheirIdentifiers();
    void shippedAndUserListsTogether();
    void element_data();
    void element();
    void insertedAtTheCaret();
};

void TstActiveX::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Controls>("controls");

    const ActiveXControl sample{QStringLiteral("Sample Control"), kSample};
    QTest::newRow("one line") << "Sample Control\t" + kSample << Controls{sample};
    // CR LF, LF alone and CR alone all occur here. The lone CR has to end the indented comment, or
    // the control behind it would be lost as part of that comment.
    QTest::newRow("comments, blank lines, every kind of line break")
        << "# a comment\r\n\r\n   \n  # indented comment\rSample Control\t" + kSample + "\r\n" << Controls{sample};
    QTest::newRow("blanks around name and identifier") << "  Sample Control \t  " + kSample + "  " << Controls{sample};
    QTest::newRow("lower-case identifier kept as written")
        << QStringLiteral("Lower\t{abcdef01-abcd-1234-abcd-1234567890ab}")
        << Controls{{QStringLiteral("Lower"), QStringLiteral("{abcdef01-abcd-1234-abcd-1234567890ab}")}};
    // Only the identifier is required. The tab at the start leaves the name empty and the entry is
    // still kept.
    QTest::newRow("empty name kept") << "\t" + kSample << Controls{{QString(), kSample}};
    QTest::newRow("no tab") << "Sample Control " + kSample << Controls{};
    // A line whose identifier is malformed is dropped, not repaired. The last group has 11 digits
    // here and 13 in the next row, where 12 are needed.
    QTest::newRow("one digit short") << QStringLiteral("A\t{12345678-ABCD-1234-ABCD-1234567890A}") << Controls{};
    QTest::newRow("one digit long") << QStringLiteral("A\t{12345678-ABCD-1234-ABCD-1234567890ABC}") << Controls{};
    QTest::newRow("no braces") << QStringLiteral("A\t12345678-ABCD-1234-ABCD-1234567890AB") << Controls{};
    QTest::newRow("text after the brace") << "A\t" + kSample + "x" << Controls{};
    QTest::newRow("not hexadecimal") << QStringLiteral("A\t{1234567G-ABCD-1234-ABCD-1234567890AB}") << Controls{};
    // Nine digits and then three: the total length and the number of digits are right and only the
    // dash is out of place, so a check of the length alone would not catch it.
    QTest::newRow("dash misplaced") << QStringLiteral("A\t{123456781-ABC-1234-ABCD-1234567890AB}") << Controls{};
    // Identifiers are compared without case, and the later line replaces the earlier entry as a
    // whole, both its name and its spelling of the identifier.
    QTest::newRow("same identifier later wins, case aside")
        << "Old\t" + kSample + "\nNew\t" + kSample.toLower() << Controls{{QStringLiteral("New"), kSample.toLower()}};
}

void TstActiveX::parse()
{
    QFETCH(QString, text);
    // QTEST fetches the "controls" column itself and compares with it, so only the input is
    // fetched above.
    QTEST(parseActiveXList(text), "controls");
}

void TstActiveX::userEntryWinsAndRowsKeepTheirIdentifiers()
{
    const Controls shipped = parseActiveXList(QStringLiteral("gamma\t{00000000-0000-0000-0000-000000000003}\n"
                                                             "Alpha\t{00000000-0000-0000-0000-00000000000A}\n"
                                                             "beta\t{00000000-0000-0000-0000-00000000000B}\n"));
    const Controls user = parseActiveXList(QStringLiteral("Mine\t{00000000-0000-0000-0000-00000000000b}\n"
                                                          "Delta\t{00000000-0000-0000-0000-00000000000D}\n"));
    const Controls merged = mergeActiveXLists(shipped, user);
    // Three shipped and two user entries give four: Mine has the identifier of beta in lower case
    // and takes its place. The order is by name without case; by character code Mine would come
    // before gamma.
    const Controls expected{
        {QStringLiteral("Alpha"), QStringLiteral("{00000000-0000-0000-0000-00000000000A}")},
        {QStringLiteral("Delta"), QStringLiteral("{00000000-0000-0000-0000-00000000000D}")},
        {QStringLiteral("gamma"), QStringLiteral("{00000000-0000-0000-0000-000000000003}")},
        {QStringLiteral("Mine"), QStringLiteral("{00000000-0000-0000-0000-00000000000b}")},
    };
    QCOMPARE(merged, expected);
    QCOMPARE(mergeActiveXLists({}, {}), Controls{});
}

void TstActiveX::shippedAndUserListsTogether()
{
    TestEnv env;
    // Every control line of the shipped list is in the exact form.
    const QString shippedPath = AppPaths::shippedFile(QStringLiteral("data/activex.txt"));
    QVERIFY(!shippedPath.isEmpty());
    QFile shippedFile(shippedPath);
    QVERIFY(shippedFile.open(QIODevice::ReadOnly));
    const QString shippedText = QString::fromUtf8(shippedFile.readAll());
    int controlLines = 0;
    // Counts the control lines without the parser: whatever is neither blank nor a comment. If the
    // parser returns the same number, no shipped line was dropped for its form and no identifier
    // occurs twice, since repeats would collapse into one entry.
    for (const QString &line : shippedText.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
            ++controlLines;
    }
    const Controls shipped = parseActiveXList(shippedText);
    QVERIFY(controlLines > 10);
    QCOMPARE(shipped.size(), controlLines);
    // No user list has been written yet, so the program offers the shipped controls alone.
    QCOMPARE(availableActiveXControls().size(), controlLines);

    const ActiveXControl flash = *std::find_if(shipped.begin(), shipped.end(), [](const ActiveXControl &c) {
        return c.name == QLatin1String("Shockwave Flash Object");
    });
    // One line is a new control and the other repeats a shipped identifier in lower case. The
    // escaped bytes are a dash and an accented letter in UTF-8, so the name survives only if the
    // file is read as UTF-8.
    env.writeFile(QStringLiteral("data/Vantor/Quillo/activex.txt"),
                  ("# mine\nMy Player \xE2\x80\x93 \xC3\xA9\t{11111111-2222-3333-4444-555555555555}\nFlash\t"
                   + flash.classId.toLower() + "\n").toUtf8());
    const Controls all = availableActiveXControls();
    // Two lines were added but the list grows by one, because Flash replaces the shipped entry
    // with the same identifier.
    QCOMPARE(all.size(), controlLines + 1);
    QVERIFY(all.contains(ActiveXControl{QStringLiteral("My Player \u2013 \u00e9"), QStringLiteral("{11111111-2222-3333-4444-555555555555}")}));
    QVERIFY(all.contains(ActiveXControl{QStringLiteral("Flash"), flash.classId.toLower()}));
    QVERIFY(!all.contains(flash));
}

void TstActiveX::element_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("codeBase");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("element");

    // The style changes the case of element and attribute names only. The identifier loses its
    // braces, gets "clsid:" in front and keeps its own capitals.
    QTest::newRow("lower case, the identifier keeps its capitals")
        << "Sample Control" << 200 << 150 << "" << true
        << "<object id=\"Sample Control\" classid=\"clsid:12345678-ABCD-1234-ABCD-1234567890AB\" width=\"200\" "
           "height=\"150\">\r\n</object>";
    // Blanks around the ID and the code base are cut off. In the rows where the code base is
    // empty, the attribute is left out altogether.
    QTest::newRow("capitals with a trimmed code base")
        << " Player " << 100 << 100 << "  http://example.com/player.cab#version=1,0,0,1 " << false
        << "<OBJECT ID=\"Player\" CLASSID=\"clsid:12345678-ABCD-1234-ABCD-1234567890AB\" WIDTH=\"100\" HEIGHT=\"100\" "
           "CODEBASE=\"http://example.com/player.cab#version=1,0,0,1\">\r\n</OBJECT>";
    // A field of blanks counts as empty, so no ID is written at all rather than an empty one.
    QTest::newRow("no ID when the field is blank")
        << "   " << 1 << 32767 << "" << false
        << "<OBJECT CLASSID=\"clsid:12345678-ABCD-1234-ABCD-1234567890AB\" WIDTH=\"1\" HEIGHT=\"32767\">\r\n</OBJECT>";
    // Quotes within a value are written as &quot;, so the text after x.cab stays part of the code
    // base and does not become an onload attribute.
    QTest::newRow("double quotes cannot end a value")
        << "a\"b" << 10 << 20 << "x.cab\" onload=\"run()" << true
        << "<object id=\"a&quot;b\" classid=\"clsid:12345678-ABCD-1234-ABCD-1234567890AB\" width=\"10\" height=\"20\" "
           "codebase=\"x.cab&quot; onload=&quot;run()\">\r\n</object>";
}

void TstActiveX::element()
{
    QFETCH(QString, id);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, codeBase);
    QFETCH(bool, lowercase);
    MarkupStyle style;
    style.lowercase = lowercase;
    QTEST(activeXElement(ActiveXObject{kSample, id, width, height, codeBase}, style), "element");
}

void TstActiveX::insertedAtTheCaret()
{
    MemoryEditor editor(QStringLiteral("<p>old</p>"));
    // Offset 3 is just behind <p> and the length of 3 covers "old", so the element has to replace
    // a selection.
    editor.setSelection(3, 3);
    insertActiveX(editor, ActiveXObject{kSample, QStringLiteral("X"), 100, 100, {}}, MarkupStyle{});
    const QString element = QStringLiteral("<OBJECT ID=\"X\" CLASSID=\"clsid:12345678-ABCD-1234-ABCD-1234567890AB\" "
                                           "WIDTH=\"100\" HEIGHT=\"100\">\r\n</OBJECT>");
    QCOMPARE(editor.text(), QStringLiteral("<p>") + element + QStringLiteral("</p>"));
    // The caret ends behind the element with nothing selected. The line break inside the element
    // counts as two characters, CR and LF.
    QCOMPARE(editor.selStart(), 3 + int(element.size()));
    QCOMPARE(editor.selLength(), 0);
}

// These tests create no widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TstActiveX)
#include "tst_activex.moc"
