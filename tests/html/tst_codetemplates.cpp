// Code templates: the INI routines they are stored with, the template file with its line-break
// byte, the shipped default set and the expansion of a keyword in the editor.
#include "editor/MemoryEditor.h"
#include "html/CodeTemplateStore.h"
#include "platform/IniFile.h"
#include "support/MarkedText.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <memory>

namespace {

// Stored form of a three-line template. A line break is the character U+00FF, because an INI value
// must stay on one line; the bar marks where the caret goes after expansion.
const QString kTable = QStringLiteral("<TABLE>\xff<TR><TD>|</TD></TR>\xff</TABLE>");

/** A file with sections given as (section name, stored code), written by the store's own routines. */
QString templateFile(const TestEnv &env, const QList<QPair<QString, QString>> &sections)
{
    const QString path = env.path(QStringLiteral("codetemp.dat"));
    IniFile file(path);
    // Sections land in the file in the order given, which matters to tests where two sections
    // share a keyword. Going below CodeTemplateStore also allows names without a bar or with two.
    for (const auto &[name, code] : sections)
        file.writeString(name, QStringLiteral("Code"), code);
    return path;
}

} // namespace

// Works upwards through the layers: IniDocument parses and changes INI text in memory, IniFile
// does so on disk, CodeTemplateStore keeps templates in sections named keyword|description, and
// expandCodeTemplate() replaces a keyword in an editor with the stored code. Everything runs
// without windows on a MemoryEditor, and the files live in a TestEnv folder made anew for each
// test.
class TstCodeTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iniReadsHandWrittenText();
    void iniWrite_data();
    void iniWrite();
    void iniValuesRoundTrip_data();
    void iniValuesRoundTrip();
    void iniReadLimits();
    void iniEraseSection();

    void fileRoundTrip();
    void handWrittenSingleByteFile();
    void failedWriteReportsTheSystemError();
    void sectionsAndKeywords();

    void expand_data();
    void expand();
    void expandKeepsCaretWithoutFile();
    void defaultSetSeededAndExpands();

private:
    // Replaced before each test and each data row, so a codetemp.dat written by one is not found
    // by the next.
    std::unique_ptr<TestEnv> m_env;
};

void TstCodeTemplates::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstCodeTemplates::cleanup()
{
    m_env.reset();
}

void TstCodeTemplates::iniReadsHandWrittenText()
{
    const IniDocument doc = IniDocument::parse(QStringLiteral(
        "stray=before any section\n"
        "; a comment\n"
        "  [ TABLE|By hand ]  \n"
        "  code =  <b>|</b>  \n"
        "Other\n"
        "[]\n"
        "[quoted]\r\n"
        "Code=\"  spaced  \"\r"
        "[half]\n"
        "Code='x\"\n"
        "[TABLE|By hand]\n"
        "Code=second copy\n"));
    // A section that occurs twice is listed twice, in file order, and the header with no name is
    // left out.
    QCOMPARE(doc.sectionNames(),
             (QStringList{"TABLE|By hand", "quoted", "half", "TABLE|By hand"}));
    // Names match without regard to case, blanks around name, key and value are dropped, and the
    // first of two equal sections wins, so "second copy" is not reached.
    QCOMPARE(doc.readString(QStringLiteral("table|by HAND"), QStringLiteral("CODE")),
             std::optional<QString>(QStringLiteral("<b>|</b>")));
    // One matching pair of quotes is taken off and the blanks inside survive. The line ends in a
    // lone CR, which counts as a line break; otherwise the [half] header would be lost.
    QCOMPARE(doc.readString(QStringLiteral("quoted"), QStringLiteral("Code")),
             std::optional<QString>(QStringLiteral("  spaced  ")));
    // The quotes at the two ends differ, so they are no pair and stay part of the value.
    QCOMPARE(doc.readString(QStringLiteral("half"), QStringLiteral("Code")),
             std::optional<QString>(QStringLiteral("'x\"")));
    // "Other" has no equals sign, so it is not a key. A missing key and a missing section both
    // give nullopt.
    QCOMPARE(doc.readString(QStringLiteral("TABLE|By hand"), QStringLiteral("Other")), std::nullopt);
    QCOMPARE(doc.readString(QStringLiteral("missing"), QStringLiteral("Code")), std::nullopt);
    // A line before the first header belongs to no section and cannot be read.
    QCOMPARE(doc.readString(QString(), QStringLiteral("stray")), std::nullopt);
}

void TstCodeTemplates::iniWrite_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty file") << "" << "B|b" << "x" << "[B|b]\r\nCode=x\r\n";
    // New sections go to the end and are not sorted in: M comes after A here.
    QTest::newRow("new section appended at the end")
        << "[Z|z]\r\nCode=1\r\n[A|a]\r\nCode=2\r\n" << "M|m" << "3"
        << "[Z|z]\r\nCode=1\r\n[A|a]\r\nCode=2\r\n[M|m]\r\nCode=3\r\n";
    QTest::newRow("value replaced in place, order kept")
        << "[Z|z]\r\nCode=1\r\n[A|a]\r\nCode=2\r\n" << "Z|z" << "9"
        << "[Z|z]\r\nCode=9\r\n[A|a]\r\nCode=2\r\n";
    // The header and the key keep their old spelling, but the line is written anew, so the blanks
    // around the equals sign go.
    QTest::newRow("section found without regard to case")
        << "[Z|z]\r\ncode = 1\r\n" << "z|Z" << "2" << "[Z|z]\r\ncode=2\r\n";
    // The new key joins its section's lines, and the blank line stays as the gap before the next
    // header. The LF input comes out with CRLF throughout.
    QTest::newRow("key added before the blank line that ends its section")
        << "; notes\n[A|a]\nOther=1\n\n[B|b]\nCode=2\n" << "A|a" << "x"
        << "; notes\r\n[A|a]\r\nOther=1\r\nCode=x\r\n\r\n[B|b]\r\nCode=2\r\n";
    // The name runs to the last closing bracket, so "[B|b]]x" is the section "B|b]". What follows
    // the bracket is ignored when searching but kept when writing.
    QTest::newRow("headers kept as written")
        << "  [A|a]  ; hand-written note\r\nCode=1\r\n[B|b]]x\r\nCode=2\r\n" << "B|b]" << "3"
        << "  [A|a]  ; hand-written note\r\nCode=1\r\n[B|b]]x\r\nCode=3\r\n";
    // Reading trims outer blanks, so without the quotes " x " would come back as "x".
    QTest::newRow("value with outer blanks quoted") << "" << "A|a" << " x " << "[A|a]\r\nCode=\" x \"\r\n";
    // Reading would take the single quotes off as a pair. The double quotes around them are the
    // pair that gets removed, and 'x' is left.
    QTest::newRow("value in quotes quoted again") << "" << "A|a" << "'x'" << "[A|a]\r\nCode=\"'x'\"\r\n";
}

void TstCodeTemplates::iniWrite()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, value);
    QFETCH(QString, after);
    IniDocument doc = IniDocument::parse(before);
    doc.writeString(section, QStringLiteral("Code"), value);
    // The whole text is compared, so a change to a line that was not meant is noticed too.
    QCOMPARE(doc.toText(), after);
}

void TstCodeTemplates::iniValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("leading blanks") << "  <TD>";
    QTest::newRow("trailing tab") << "<TD>\t";
    QTest::newRow("double quotes around") << "\"x\"";
    QTest::newRow("single quotes around") << "'x'";
    // A single character cannot be both the opening and the closing quote, so it must not be
    // stripped to nothing.
    QTest::newRow("one quote") << "\"";
    QTest::newRow("equals signs and brackets") << "a=b [c]";
    QTest::newRow("line-break markers") << QStringLiteral("a\xff\xff b");
}

void TstCodeTemplates::iniValuesRoundTrip()
{
    QFETCH(QString, value);
    IniDocument doc;
    doc.writeString(QStringLiteral("S"), QStringLiteral("Code"), value);
    // Read from the written text and not from the same object, so the quoting added on writing has
    // to be undone by the parser.
    const IniDocument reread = IniDocument::parse(doc.toText());
    QCOMPARE(reread.readString(QStringLiteral("S"), QStringLiteral("Code")), std::optional<QString>(value));
}

void TstCodeTemplates::iniReadLimits()
{
    IniDocument doc;
    const QString longCode(3000, QLatin1Char('x'));
    doc.writeString(QStringLiteral("LONG|long"), QStringLiteral("Code"), longCode);
    // A value is cut to 2047 characters when read, without an error. Longer template code
    // therefore loses its end, as the last row of expand_data() shows.
    QCOMPARE(doc.readString(QStringLiteral("LONG|long"), QStringLiteral("Code"))->size(), 2047);

    // Each name takes its length + 1 of the 16384-character buffer, the last NUL aside; the
    // name that no longer fits comes back cut to the room left.
    IniDocument names;
    for (QChar c : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('d')})
        names.writeString(QString(5000, c), QStringLiteral("Code"), QStringLiteral("x"));
    const QStringList read = names.sectionNames();
    QCOMPARE(read.size(), 4);
    QCOMPARE(read.at(2), QString(5000, QLatin1Char('c')));
    // Three names of 5000 use 3 * 5001 = 15003 of the 16383 places. That leaves 1380, less one for
    // the end of the name: 1379 letters of the fourth.
    QCOMPARE(read.at(3), QString(16383 - 3 * 5001 - 1, QLatin1Char('d')));
}

void TstCodeTemplates::iniEraseSection()
{
    IniDocument doc = IniDocument::parse(QStringLiteral("[A|a]\nCode=1\n; kept\n[B|b]\nCode=2\n[C|c]\nCode=3\n"));
    // Found without regard to case. The second call returns false because the section is gone, not
    // because of its spelling.
    QVERIFY(doc.eraseSection(QStringLiteral("b|B")));
    QVERIFY(!doc.eraseSection(QStringLiteral("B|b")));
    // The comment line stands above the erased header, so it belongs to the section before and
    // stays.
    QCOMPARE(doc.toText(), QStringLiteral("[A|a]\r\nCode=1\r\n; kept\r\n[C|c]\r\nCode=3\r\n"));
}

void TstCodeTemplates::fileRoundTrip()
{
    CodeTemplateStore store(m_env->path(QStringLiteral("codetemp.dat")));
    // A file that does not exist yet reads as an empty list; the first write creates it.
    QVERIFY(store.templates().isEmpty());
    // CRLF and a lone LF both become one marker. Which of them it was is not kept: editableCode()
    // turns every marker into CRLF.
    const QString code = codetemp::storedCode(QStringLiteral("<TABLE>\r\n<TR><TD>|</TD></TR>\n</TABLE>"));
    QCOMPARE(code, kTable);
    QVERIFY(store.write(QStringLiteral("TABLE"), QStringLiteral("Table à deux"), code).ok());
    QVERIFY(store.write(QStringLiteral("BR"), QStringLiteral("Break"), QStringLiteral("<BR>")).ok());

    // One value per line, the line breaks of the code as the byte 255, the rest UTF-8.
    QCOMPARE(TestEnv::readFile(store.path()),
             QByteArray("[TABLE|Table \xc3\xa0 deux]\r\nCode=<TABLE>\xff<TR><TD>|</TD></TR>\xff</TABLE>\r\n"
                        "[BR|Break]\r\nCode=<BR>\r\n"));
    const QList<CodeTemplate> read = store.templates();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).keyword, QStringLiteral("TABLE"));
    QCOMPARE(read.at(0).description, QStringLiteral("Table à deux"));
    QCOMPARE(read.at(0).code, kTable);
    QCOMPARE(codetemp::editableCode(read.at(0).code),
             QStringLiteral("<TABLE>\r\n<TR><TD>|</TD></TR>\r\n</TABLE>"));

    // Keyword and description together name the section, so another template with the same keyword
    // would stay.
    QVERIFY(store.erase(QStringLiteral("TABLE"), QStringLiteral("Table à deux")).ok());
    QCOMPARE(TestEnv::readFile(store.path()), QByteArray("[BR|Break]\r\nCode=<BR>\r\n"));
}

void TstCodeTemplates::handWrittenSingleByteFile()
{
    // Written by hand in the single-byte code page: é is 0xE9, line breaks LF, a comment.
    const QString path = m_env->writeFile(QStringLiteral("codetemp.dat"),
                                          "; mine\n[P|Paragraphe \xe9tendu]\nCode = <P>\xff|\xff</P>\n");
    CodeTemplateStore store(path);
    const QList<CodeTemplate> read = store.templates();
    QCOMPARE(read.size(), 1);
    // The byte 0xE9 followed by "t" is not valid UTF-8, so the file is read in the single-byte
    // code page. The marker 255 is no help in telling the two apart, since it occurs in UTF-8
    // template files as well.
    QCOMPARE(read.at(0).description, QStringLiteral("Paragraphe étendu"));
    QCOMPARE(codetemp::editableCode(read.at(0).code), QStringLiteral("<P>\r\n|\r\n</P>"));

    QVERIFY(store.write(QStringLiteral("B"), QStringLiteral("Gras"), QStringLiteral("<B>|</B>")).ok());
    // Adding a template keeps the file's own form: the single-byte é, the LF line breaks, the
    // comment and the blanks around the equals sign. The new lines end in LF too.
    QCOMPARE(TestEnv::readFile(path),
             QByteArray("; mine\n[P|Paragraphe \xe9tendu]\nCode = <P>\xff|\xff</P>\n[B|Gras]\nCode=<B>|</B>\n"));
}

void TstCodeTemplates::failedWriteReportsTheSystemError()
{
    // A folder that cannot hold the file (a plain file stands where the folder should be).
    m_env->writeFile(QStringLiteral("blocked"), "not a folder");
    // The path leads through a plain file, so the write fails whatever rights the user running the
    // test has.
    CodeTemplateStore store(m_env->path(QStringLiteral("blocked/codetemp.dat")));
    const Result<void> result = store.write(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("x"));
    QVERIFY(!result.ok());
    // Only checked for being there, because the system's wording differs between platforms and
    // languages.
    QVERIFY(!result.error().isEmpty());
}

void TstCodeTemplates::sectionsAndKeywords()
{
    const QString path = templateFile(*m_env, {{"TABLE|First", "1"},
                                               {"TABLES|Plural", "2"},
                                               {"TABLE|Second", "3"},
                                               {"NODESC", "4"},
                                               {"A|b|c", "5"}});
    CodeTemplateStore store(path);
    // Two sections have this keyword and the first in the file wins. TABLES does not match, as the
    // keyword must be complete up to the bar.
    QCOMPARE(store.sectionFor(QStringLiteral("table")), std::optional<QString>(QStringLiteral("TABLE|First")));
    // Without a bar the section is not found for expansion, yet keywordUsed() still counts its
    // name as taken.
    QCOMPARE(store.sectionFor(QStringLiteral("NODESC")), std::nullopt);
    QVERIFY(store.keywordUsed(QStringLiteral("tables")));
    QVERIFY(store.keywordUsed(QStringLiteral("NODESC")));
    // The start of a keyword is not a match.
    QVERIFY(!store.keywordUsed(QStringLiteral("TAB")));
    const QList<CodeTemplate> all = store.templates();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.at(4).keyword, QStringLiteral("A"));
    // The description ends at the second bar, so the "c" of "A|b|c" belongs to neither part.
    QCOMPARE(all.at(4).description, QStringLiteral("b"));
    QCOMPARE(all.at(3).keyword, QStringLiteral("NODESC"));
    QCOMPARE(all.at(3).description, QString());
}

void TstCodeTemplates::expand_data()
{
    QTest::addColumn<QString>("text");     // selection marked with [ ], caret with |
    QTest::addColumn<QString>("code");     // the stored code of TABLE|Table ("" for none)
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("expected"); // the same marking
    QTest::addColumn<bool>("expanded");

    // The expanded form of kTable: each marker has become CRLF. The bar shows where the caret is
    // expected.
    const QString table = QStringLiteral("<TABLE>\r\n<TR><TD>|</TD></TR>\r\n</TABLE>");
    QTest::newRow("word before the caret") << "x table| y" << kTable << false
                                           << "x " + table + " y" << true;
    QTest::newRow("LowercaseTags lowers the tags")
        << "x table|" << kTable << true << "x <table>\r\n<tr><td>|</td></tr>\r\n</table>" << true;
    // Tag and attribute names are raised, while the quoted value "Big" keeps its case.
    QTest::newRow("setting off raises names written in lower case")
        << "table|" << "<td class=\"Big\">|</td>" << false << "<TD CLASS=\"Big\">|</TD>" << true;
    QTest::newRow("keyword at the very start") << "TaBlE|" << kTable << false << table << true;
    QTest::newRow("keyword after a line break") << "a\r\ntable|" << kTable << false << "a\r\n" + table << true;
    QTest::newRow("keyword after a tab") << "a\ttable|" << kTable << false << "a\t" + table << true;
    QTest::newRow("selection is the keyword") << "[TABLE] and more" << kTable << false
                                              << table + " and more" << true;
    QTest::newRow("selection anywhere") << "before\r\n[table]" << kTable << false << "before\r\n" + table
                                        << true;
    // The word is taken from the text before the caret only: here "tab", which is no keyword
    // although the caret stands inside "table".
    QTest::newRow("not a keyword: caret kept") << "x tab|le" << kTable << false << "x tab|le" << false;
    QTest::newRow("not a keyword: selection kept") << "[tables]" << kTable << false << "[tables]" << false;
    // The blank counts as part of the word, so "table " is looked up and not found.
    QTest::newRow("blank before the caret belongs to the word")
        << "table |" << kTable << false << "table |" << false;
    QTest::newRow("caret at the start of the text") << "|table" << kTable << false << "|table" << false;
    // Without a bar in the code the caret goes to the end of the inserted text.
    QTest::newRow("no marker: caret behind") << "table|" << "<BR>" << false << "<BR>|" << true;
    // The caret stands after "a"; the second bar of the code stays as text.
    QTest::newRow("only the first bar is the marker") << "table|" << "a|b|c" << false << "a|b|c" << true;
    // Replacing the keyword with nothing would just delete it, so the text and the caret stay as
    // they are.
    QTest::newRow("empty code does not expand") << "table|" << "" << false << "table|" << false;
    // Of the stored code 2046 x and the "a" fit into 2047 characters. "b", the bar and "c" are
    // cut, so no marker is left and the caret goes to the end.
    QTest::newRow("code longer than 2047 cut") << "table|" << QString(2046, QLatin1Char('x')) + "ab|c" << false
                                               << QString(2046, QLatin1Char('x')) + "a|" << true;
}

void TstCodeTemplates::expand()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(bool, lower);
    QFETCH(QString, expected);
    QFETCH(bool, expanded);
    // TABS comes first in the file and begins with the same letters, so neither taking the first
    // section nor comparing only the start would pass.
    const QString path = templateFile(*m_env, {{"TABS|Tabs", "<TABS>"}, {"TABLE|Table", code}});
    const CodeTemplateStore store(path);
    MemoryEditor editor;
    marked::load(editor, text);

    QCOMPARE(expandCodeTemplate(editor, store, lower), expanded);
    QCOMPARE(marked::show(editor), expected);
    // Repainting is held back during the change and must be released again, also when nothing was
    // expanded.
    QCOMPARE(editor.repaintSuspended(), 0);
    if (expanded) {
        editor.undo();
        // Removing the keyword and inserting the code have to be one step; otherwise a single undo
        // would leave the text half changed.
        QVERIFY2(!editor.canUndo(), "one expansion is one undoable edit");
    }
}

void TstCodeTemplates::expandKeepsCaretWithoutFile()
{
    const CodeTemplateStore store(m_env->path(QStringLiteral("missing.dat")));
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("table|"));
    // A missing file means there are no templates: the call returns false and leaves text and
    // caret alone.
    QVERIFY(!expandCodeTemplate(editor, store, false));
    QCOMPARE(marked::show(editor), QStringLiteral("table|"));
    MemoryEditor empty;
    // An empty editor has no word before the caret.
    QVERIFY(!expandCodeTemplate(empty, store, false));
}

void TstCodeTemplates::defaultSetSeededAndExpands()
{
    const QString path = CodeTemplateStore::defaultPath();
    // The default path must lie inside the test folder, so that the test does not work on the
    // user's own templates.
    QVERIFY(path.startsWith(m_env->root()));
    QVERIFY(QFileInfo::exists(path));
    const CodeTemplateStore store(path);
    const QList<CodeTemplate> all = store.templates();
    QStringList keywords;
    for (const CodeTemplate &t : all) {
        // A repeated keyword would be unreachable, since a lookup gives the first section that has
        // it.
        QVERIFY2(!keywords.contains(t.keyword), qPrintable(t.keyword));
        keywords.append(t.keyword);
        // Typed in lower case with the caret behind it, as a user would, so each shipped keyword
        // is looked up without regard to case.
        MemoryEditor editor(t.keyword.toLower());
        editor.setSelection(int(t.keyword.size()), 0);
        QVERIFY2(expandCodeTemplate(editor, store, true), qPrintable(t.keyword));
        QVERIFY2(editor.text().startsWith(QLatin1Char('<')), qPrintable(editor.text()));
    }
    // Other keywords may be added to the shipped set, but these must be in it.
    for (const char *wanted : {"HTML", "TABLE", "UL", "FORM", "LINK", "IMG", "META", "CSS", "JS"})
        QVERIFY2(keywords.contains(QLatin1String(wanted)), wanted);
}

// Runs with a QCoreApplication only, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(TstCodeTemplates)
#include "tst_codetemplates.moc"
