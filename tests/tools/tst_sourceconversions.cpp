// Tools > Convert: markup to quotable source and to script write statements, on the selection or
// the whole document.
#include "editor/MemoryEditor.h"
#include "support/MarkedText.h"
#include "tools/SourceConversions.h"

#include <QtTest>

// Runs each conversion twice over: on a MemoryEditor, where the text goes in and comes out with
// its selection marked, and as a plain string function. Qt Test calls each slot ending in _data
// first and then runs the slot of the matching name once per row, so the column names and types
// there must agree with the QFETCH lines. In the rows square brackets enclose the selection and a
// bar stands for a bare caret. With a bare caret the whole document is converted and the caret
// ends at its start.
class TstSourceConversions : public QObject
{
    Q_OBJECT

private slots:
    void toSource_data();
    void toSource();
    void toStatements_data();
    void toStatements();
    void mixedBreaksBecomeCrLf();
    void convertingTwiceEscapesAgain();
};

void TstSourceConversions::toSource_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty document") << QString() << QStringLiteral("|");
    QTest::newRow("one line selected, no br") << QStringLiteral("x[<a href=\"b\">R&D</a>]y")
                                              << QStringLiteral("x[&lt;a href=&quot;b&quot;&gt;R&amp;D&lt;/a&gt;]y");
    QTest::newRow("entities escaped again") << QStringLiteral("[&lt;]") << QStringLiteral("[&amp;lt;]");
    QTest::newRow("other characters kept") << QStringLiteral("[\t'école' ]") << QStringLiteral("[\t'école' ]");
    // Breaks between lines gain a br, but the last one vanishes, so the unselected c moves up to
    // follow b directly.
    QTest::newRow("final break dropped") << QStringLiteral("[a\r\nb\r\n]c") << QStringLiteral("[a<br>\r\nb]c");
    QTest::newRow("empty middle line") << QStringLiteral("[one\r\n\r\ntwo]") << QStringLiteral("[one<br>\r\n<br>\r\ntwo]");
    QTest::newRow("whole document") << QStringLiteral("<p>\r\n<b>|") << QStringLiteral("|&lt;p&gt;<br>\r\n&lt;b&gt;");
    // Just one final break is dropped: the second line is empty but still counts, which leaves the
    // br and break after a.
    QTest::newRow("two final breaks keep an empty line") << QStringLiteral("a\r\n\r\n|")
                                                          << QStringLiteral("|a<br>\r\n");
}

void TstSourceConversions::toSource()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    convertToSource(editor);
    QCOMPARE(marked::show(editor), after);
    // Each suspension of repainting must have been matched by a resume, or the editor would stay
    // frozen after the command.
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstSourceConversions::toStatements_data()
{
    QTest::addColumn<int>("statement");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const int js = int(WriteStatement::DocumentWrite);
    const int asp = int(WriteStatement::ResponseWrite);
    QTest::newRow("empty document") << js << QString() << QStringLiteral("|");
    // Every statement ends with a break, even if the selection had none, so the x lands on a line
    // of its own. Double quotes and ampersands pass unchanged because the literal is enclosed in
    // apostrophes.
    QTest::newRow("one line, ends with a break") << js << QStringLiteral("[<b>\"Hi\" & bye</b>]x")
                                                 << QStringLiteral("[document.write('<b>\"Hi\" & bye</b>');\r\n]x");
    QTest::newRow("ASP statement") << asp << QStringLiteral("[<p>]") << QStringLiteral("[Response.Write('<p>');\r\n]");
    QTest::newRow("indentation and trailing blanks stripped") << js << QStringLiteral("[\t  <td> \t]")
                                                               << QStringLiteral("[document.write('<td>');\r\n]");
    // The editor holds a\'b and gets a\\\'b: the backslash is doubled and the apostrophe gains its
    // own. Escaping the apostrophe first would double that new backslash too and let the
    // apostrophe end the literal.
    QTest::newRow("backslash before apostrophe") << js << QStringLiteral("[a\\'b]")
                                                 << QStringLiteral("[document.write('a\\\\\\'b');\r\n]");
    QTest::newRow("blank line gives empty statement") << js << QStringLiteral("[a\r\n   \r\nb\r\n]")
                                                      << QStringLiteral("[document.write('a');\r\ndocument.write('');\r\n"
                                                                        "document.write('b');\r\n]");
    QTest::newRow("whole document, caret at start") << asp << QStringLiteral("it's|")
                                                    << QStringLiteral("|Response.Write('it\\'s');\r\n");
}

void TstSourceConversions::toStatements()
{
    QFETCH(int, statement);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    convertToWriteStatements(editor, WriteStatement(statement));
    QCOMPARE(marked::show(editor), after);
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstSourceConversions::mixedBreaksBecomeCrLf()
{
    // The last break is CR LF, yet neither result has a fourth line: it ends line c and opens no
    // new one.
    const QString mixed = QStringLiteral("a\nb\rc\r\n");
    QCOMPARE(htmlToSource(mixed), QStringLiteral("a<br>\r\nb<br>\r\nc"));
    QCOMPARE(htmlToWriteStatements(mixed, WriteStatement::DocumentWrite),
             QStringLiteral("document.write('a');\r\ndocument.write('b');\r\ndocument.write('c');\r\n"));
}

void TstSourceConversions::convertingTwiceEscapesAgain()
{
    const QString once = htmlToSource(QStringLiteral("<a>\r\nb"));
    QCOMPARE(once, QStringLiteral("&lt;a&gt;<br>\r\nb"));
    QCOMPARE(htmlToSource(once), QStringLiteral("&amp;lt;a&amp;gt;&lt;br&gt;<br>\r\nb"));
}

QTEST_GUILESS_MAIN(TstSourceConversions)
#include "tst_sourceconversions.moc"
