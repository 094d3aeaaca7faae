// The Format menu's block, case and tag-case commands over the editing interface.
#include "editor/MemoryEditor.h"
#include "html/FormatCommands.h"
#include "support/MarkedText.h"

#include <QtTest>

// Runs the block, case and tag-case commands on an editor in memory and compares the text together
// with its selection. The tables give the state before and after as marked strings, [ ] for a
// selection and | for a caret; marked::load() sets the first up and marked::show() writes the
// result in the same form. Where the modified flag, the repaint count or undo matters, the test
// checks it after the text. The declaration here lets BlockOperation travel through the QVariant
// columns of a test table.
Q_DECLARE_METATYPE(BlockOperation)

class TstFormat : public QObject
{
    Q_OBJECT

private slots:
    void block_data();
    void block();
    void blockRepeats();
    void caseChange_data();
    void caseChange();
    void tagsCase_data();
    void tagsCase();
};

void TstFormat::block_data()
{
    QTest::addColumn<BlockOperation>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const auto indent = BlockOperation::Indent;
    const auto unindent = BlockOperation::Unindent;
    const auto trim = BlockOperation::TrimLeadingSpaces;

    // The break that ends the selection is left out of the work: d gets no tab, and the new
    // selection stops before that break.
    QTest::newRow("indent three whole lines") << indent << QStringLiteral("[a\r\nb\r\nc\r\n]d")
                                              << QStringLiteral("[\ta\r\n\tb\r\n\tc]\r\nd");
    QTest::newRow("indent empty line too") << indent << QStringLiteral("[a\r\n\r\nb]") << QStringLiteral("[\ta\r\n\t\r\n\tb]");
    // The first tab goes in where the selection starts, not at the start of its line; later lines
    // get theirs at the front.
    QTest::newRow("indent from mid-line") << indent << QStringLiteral("ab[cd\r\nef]") << QStringLiteral("ab[\tcd\r\n\tef]");
    QTest::newRow("indent nothing selected") << indent << QStringLiteral("ab|cd") << QStringLiteral("ab|cd");
    // Only one final break is left out. The empty line before it still counts as selected and gets
    // a tab.
    QTest::newRow("indent keeps the second of two final breaks") << indent << QStringLiteral("[a\r\n\r\n]b")
                                                                 << QStringLiteral("[\ta\r\n\t]\r\nb");
    // Without its one break the selection is empty, yet that empty piece still takes a tab.
    QTest::newRow("indent only a line break") << indent << QStringLiteral("a[\r\n]b") << QStringLiteral("a[\t]\r\nb");
    // One tab goes from each line that has one, so two become one and c stays as it is.
    QTest::newRow("unindent removes one tab") << unindent << QStringLiteral("[\t\ta\r\n\tb\r\nc]")
                                              << QStringLiteral("[\ta\r\nb\r\nc]");
    // No character changes, but the selection still gives up its final break.
    QTest::newRow("unindent leaves spaces") << unindent << QStringLiteral("[  a\r\n  b\r\n]")
                                            << QStringLiteral("[  a\r\n  b]\r\n");
    // Only blanks at the very front of a line go. The line that starts with a tab keeps its blank
    // behind the tab, the line of two blanks becomes empty, and the blank after y stays.
    QTest::newRow("trim leading spaces") << trim << QStringLiteral("[   <td>\r\n\t x\r\n  \r\n y ]")
                                         << QStringLiteral("[<td>\r\n\t x\r\n\r\ny ]");
    QTest::newRow("trim non-ASCII line") << trim << QStringLiteral("[  école]") << QStringLiteral("[école]");
}

void TstFormat::block()
{
    QFETCH(BlockOperation, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    runBlockOperation(editor, operation);
    QCOMPARE(marked::show(editor), after);
    // This is a count, so every suspension in the command must have been matched by a resume, even
    // when nothing was selected.
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstFormat::blockRepeats()
{
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("[a\r\nb\r\n]c"));
    runBlockOperation(editor, BlockOperation::Indent);
    // The second run works on the selection the first one left. It must still cover both lines
    // whole, or the tabs would not add up to two on each.
    runBlockOperation(editor, BlockOperation::Indent);
    QCOMPARE(marked::show(editor), QStringLiteral("[\t\ta\r\n\t\tb]\r\nc"));
    runBlockOperation(editor, BlockOperation::Unindent);
    QCOMPARE(marked::show(editor), QStringLiteral("[\ta\r\n\tb]\r\nc"));
}

void TstFormat::caseChange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QTest::newRow("accented to capitals") << fr << true << QStringLiteral("une [école]") << QStringLiteral("une [ÉCOLE]");
    QTest::newRow("accented to lower") << fr << false << QStringLiteral("[ÉCOLE Été]") << QStringLiteral("[école été]");
    // Six letters become seven, so the end of the selection has to move along and x must stay
    // outside it.
    QTest::newRow("sharp s grows") << fr << true << QStringLiteral("[straße]x") << QStringLiteral("[STRASSE]x");
    // Turkish turns a small i into a capital with a dot, where other locales give a plain I.
    QTest::newRow("locale rules for plain text") << tr << true << QStringLiteral("[istanbul]")
                                                 << QStringLiteral("[İSTANBUL]");
    QTest::newRow("nothing selected") << fr << true << QStringLiteral("abc|") << QStringLiteral("abc|");
}

void TstFormat::caseChange()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, upper);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    changeSelectionCase(editor, upper, locale);
    QCOMPARE(marked::show(editor), after);
    // A command that changes no text must not mark the document as modified, as in the row with
    // nothing selected.
    QCOMPARE(editor.isModified(), before != after);
}

void TstFormat::tagsCase_data()
{
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Tag and attribute names change but the value CENTER does not. The caret keeps its place
    // between e and x.
    QTest::newRow("whole document, caret kept") << true << QStringLiteral("<P ALIGN=CENTER>Te|xt</P>\r\n<BR>")
                                                << QStringLiteral("<p align=CENTER>Te|xt</p>\r\n<br>");
    // The b tags outside the selection stay in small letters; with only a caret, as in the row
    // above, the whole document is converted.
    QTest::newRow("selection only") << false << QStringLiteral("<b>[<i>x</i>]</b>")
                                    << QStringLiteral("<b>[<I>x</I>]</b>");
    QTest::newRow("nothing to change") << true << QStringLiteral("plain| text") << QStringLiteral("plain| text");
}

void TstFormat::tagsCase()
{
    QFETCH(bool, lowercase);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    convertTagsCase(editor, lowercase);
    QCOMPARE(marked::show(editor), after);
    QCOMPARE(editor.isModified(), before != after);
    QCOMPARE(editor.repaintSuspended(), 0);
    // The row with nothing to change may leave no undo step. Where there is one, a single undo
    // must use up the history, however many tags were converted.
    if (editor.canUndo()) {
        editor.undo();
        QCOMPARE(editor.canUndo(), false); // one edit
    }
}

// The editor lives in memory, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
