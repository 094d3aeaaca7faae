// The editor view's logic on the editing interface: line indicator, auto-indent, Go To Line, paste.
#include "app/EditorView.h"
#include "editor/MemoryEditor.h"

#include <QtTest>

// Runs the editor view's free functions against a MemoryEditor, so text, caret and selection can
// be checked without a real editor widget. The table-driven tests pair a _data method, which fills
// named columns, with a method of the same base name that Qt Test runs once for each row. A
// typical test loads a text, sets a selection, calls one function and compares what the editor
// then holds. The Enter key rule needs no editor, because its state sits in a small tracker
// object. Editors and trackers are local to a test, so rows cannot affect one another.
class TstEditorView : public QObject
{
    Q_OBJECT

private slots:
    void lineIndicator_data();
    void lineIndicator();
    void autoIndent_data();
    void autoIndent();
    void enterKeyRule_data();
    void enterKeyRule();
    void goToLine_data();
    void goToLine();
    void pastePlainText();
};

void TstEditorView::lineIndicator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("panel");
    QTest::newRow("empty document") << "" << 0 << " Line 1/1";
    QTest::newRow("one line") << "abc" << 2 << " Line 1/1";
    QTest::newRow("abc + break, caret on line 1") << "abc\r\n" << 1 << " Line 1/1";
    QTest::newRow("abc + break, caret after the break") << "abc\r\n" << 5 << " Line 1/1";
    QTest::newRow("abc + two breaks, caret at the end") << "abc\r\n\r\n" << 7 << " Line 3/3";
    QTest::newRow("only a break") << "\r\n" << 2 << " Line 2/2";
    QTest::newRow("three lines, middle") << "a\r\nb\r\nc" << 3 << " Line 2/3";
}

void TstEditorView::lineIndicator()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, panel);
    MemoryEditor editor(text);
    editor.setSelection(caret, 0);
    QCOMPARE(linePanelText(linePanel(editor)), panel);
}

// Only tabs at the start of the previous line are carried over. In the first row the space ends
// the run, so two tabs are added and the space is not.
void TstEditorView::autoIndent_data()
{
    QTest::addColumn<QString>("before"); // text with the new line just typed, caret at the end
    QTest::addColumn<QString>("after");
    QTest::newRow("two tabs then a space") << "\t\t x\r\n" << "\t\t x\r\n\t\t";
    QTest::newRow("spaces are no indentation") << "    x\r\n" << "    x\r\n";
    QTest::newRow("no indentation") << "x\r\n" << "x\r\n";
    // With no line above the caret there is nothing to copy, and the text must stay empty.
    QTest::newRow("first line") << "" << "";
    QTest::newRow("tabs only") << "\t\t\r\n" << "\t\t\r\n\t\t";
}

void TstEditorView::autoIndent()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor(before);
    editor.setSelection(int(before.size()), 0);
    autoIndentNewLine(editor);
    QCOMPARE(editor.text(), after);
    // The caret must end after the inserted tabs: the first row grows from 6 to 8 characters, so
    // the caret goes to 8.
    QCOMPARE(editor.selStart(), int(after.size()));
    QCOMPARE(editor.selLength(), 0);
    // A count of 0 shows that each suspension of repainting was ended, also in the rows where no
    // tab is inserted.
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstEditorView::enterKeyRule_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoIndentOn");
    QTest::addColumn<bool>("indent");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::Key_Return) << 0 << true << true;
    // The keypad key carries a modifier of its own, so the rule cannot simply demand that no
    // modifier is set.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << false;
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << false;
    QTest::newRow("setting off") << int(Qt::Key_Return) << int(Qt::Key_Return) << 0 << false << false;
    // The press and the release must both be Enter. This row and the next break one half of the
    // pair each.
    QTest::newRow("other key pressed last") << int(Qt::Key_A) << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("other key released") << int(Qt::Key_Return) << int(Qt::Key_A) << 0 << true << false;
}

void TstEditorView::enterKeyRule()
{
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(int, modifiers);
    QFETCH(bool, autoIndentOn);
    QFETCH(bool, indent);
    EnterKeyTracker tracker;
    tracker.keyPressed(pressed);
    QCOMPARE(tracker.keyReleased(released, Qt::KeyboardModifiers(modifiers), autoIndentOn), indent);
    // The remembered key is used once.
    if (indent)
        QVERIFY(!tracker.keyReleased(released, Qt::KeyboardModifiers(modifiers), autoIndentOn));
}

void TstEditorView::goToLine_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("caret");
    // The test text has its lines at offsets 0, 5 and 10, since each three-letter line is followed
    // by a two-character break.
    QTest::newRow("line 2") << "2" << true << 5;
    QTest::newRow("first line") << "1" << true << 0;
    QTest::newRow("below 1 goes to the first line") << "0" << true << 0;
    QTest::newRow("beyond the end goes to the last line") << "99" << true << 10;
    QTest::newRow("not a number") << "two" << false << 1;
    QTest::newRow("empty") << "" << false << 1;
}

void TstEditorView::goToLine()
{
    QFETCH(QString, entry);
    QFETCH(bool, moved);
    QFETCH(int, caret);
    MemoryEditor editor(QStringLiteral("abc\r\ndef\r\nghi"));
    editor.setSelection(1, 2);
    // The leading colons reach the free function, which the test method of the same name would
    // otherwise hide.
    QCOMPARE(::goToLine(editor, entry), moved);
    QCOMPARE(editor.selStart(), caret);
    // A refused entry must leave the selection of two characters at offset 1 untouched, not just
    // report false.
    QCOMPARE(editor.selLength(), moved ? 0 : 2);
}

void TstEditorView::pastePlainText()
{
    MemoryEditor editor(QStringLiteral("one two"));
    // Selects "two", which the paste replaces. The lone LF becomes CR LF, so four characters go in
    // at offset 4 and the caret lands on 8.
    editor.setSelection(4, 3);
    ::pastePlainText(editor, QStringLiteral("2\n3"));
    QCOMPARE(editor.text(), QStringLiteral("one 2\r\n3"));
    QCOMPARE(editor.selStart(), 8);
    QCOMPARE(editor.selLength(), 0);
    QVERIFY(editor.canUndo());
    QCOMPARE(editor.repaintSuspended(), 0);
}

// No GUI application is created, so code reached from these tests must not make widgets.
QTEST_GUILESS_MAIN(TstEditorView)
#include "tst_editorview.moc"
