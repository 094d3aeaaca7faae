// Check Markup and Tidy Up Markup on the editing interface, with scripted answers: what each leaves
// in the text, the undo step, the question, and a text that changes while tidy works.
#include "editor/MemoryEditor.h"
#include "markup/TidyCommands.h"
#include "support/ScriptedPrompts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Runs the two markup commands on an editor held in memory and compares text, status line and
// questions with what is expected. Each test makes its own Fixture, loads a page, starts a command
// and calls settle() before it looks at the result, because the work goes on after the click
// returns. ScriptedPrompts is never handed to the commands: it has to be alive, with its answer
// queued, before the question comes up.
const QString kStrayEnd = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head><title>T</title></head>\r\n<body>\r\n"
                                         "</p>\r\n<p>text</p>\r\n</body>\r\n</html>\r\n");
// The b element is still open when its paragraph ends, so mending it puts </b> before </p>.
const QString kUnclosed = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head><title>T</title></head>\r\n<body>\r\n"
                                         "<p><b>bold</p>\r\n</body>\r\n</html>\r\n");

struct Fixture
{
    MemoryEditor editor;
    QString status;
    bool xhtml = false;
    // Must stay below editor, which it takes while being constructed. The two lambdas use the
    // fixture's own fields whenever they are called, so a test can still set xhtml after
    // construction.
    TidyCommands commands{editor, [this](const QString &text) { status = text; }, [this] { return xhtml; }};

    /** Waits for the run that the last command started. */
    bool settle()
    {
        // Events run during this wait, so results, signals and questions arrive inside it. It
        // gives false if the run is still busy after 20 seconds.
        return QTest::qWaitFor([this] { return !commands.isBusy(); }, 20000);
    }
};

} // namespace

class TestTidyCommands : public QObject
{
    Q_OBJECT

private slots:
    void checkListsFindingsAndChangesNothing();
    void cleanCheckSaysSo();
    void tidyUpDocumentIsOneUndoStep();
    void tidyUpSelectionReplacesItOnly();
    void tidyUpAnsweredNoChangesNothing();
    void tidyUpOfChangedTextChangesNothing();
    void tidyUpWithErrorsExplains();
    void tidyUpWritesXhtml();
};

void TestTidyCommands::checkListsFindingsAndChangesNothing()
{
    Fixture f;
    ScriptedPrompts prompts;
    f.editor.loadText(kStrayEnd);
    // A spy records only what is emitted after it is made, so it comes before the click.
    QSignalSpy checked(&f.commands, &TidyCommands::checked);
    f.commands.CheckMarkup1Click();
    // Read before settle(): the click itself sets this message.
    QCOMPARE(f.status, QStringLiteral(" Checking markup..."));
    // One copy of the text, taken at once: typing on while tidy works is safe.
    QCOMPARE(f.editor.wholeTextReads(), 1);
    QVERIFY(f.settle());
    QCOMPARE(checked.size(), 1);
    const auto findings = checked[0][0].value<QList<MarkupFinding>>();
    QVERIFY(!findings.isEmpty());
    QCOMPARE(findings.first().where(), QStringLiteral("line 5 column 1"));
    QCOMPARE(kStrayEnd.mid(findings.first().position, 4), QStringLiteral("</p>"));
    QCOMPARE(f.status, QStringLiteral(" %1 problems found").arg(findings.size()));
    QCOMPARE(f.editor.text(), kStrayEnd);
    QVERIFY(!f.editor.isModified());
    QVERIFY(prompts.asked().isEmpty());
}

void TestTidyCommands::cleanCheckSaysSo()
{
    Fixture f;
    f.editor.loadText(QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>T</title></head><body><p>x</p></body></html>\r\n"));
    QSignalSpy clean(&f.commands, &TidyCommands::checkedClean);
    f.commands.CheckMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(clean.size(), 1);
    QCOMPARE(f.status, QStringLiteral(" No markup problems found"));
}

void TestTidyCommands::tidyUpDocumentIsOneUndoStep()
{
    Fixture f;
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgYes);
    f.editor.loadText(kUnclosed);
    f.commands.TidyUpMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].caption, QStringLiteral("Tidy Up Markup"));
    // The second argument is false for the whole document and true for a selection, as in the next
    // test.
    QCOMPARE(prompts.asked()[0].text, tidyUpQuestion(1, false));
    QCOMPARE(prompts.asked()[0].buttons, MsgYes | MsgNo);
    QVERIFY(f.editor.text().contains(QStringLiteral("<p><b>bold</b></p>")));
    QVERIFY(f.editor.text().endsWith(QStringLiteral("</html>\r\n")));
    QVERIFY(f.editor.isModified());
    // A single undo has to bring back the whole page, which shows that the replacement went in as
    // one step.
    f.editor.undo();
    QCOMPARE(f.editor.text(), kUnclosed);
}

void TestTidyCommands::tidyUpSelectionReplacesItOnly()
{
    Fixture f;
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgYes);
    const QString before = QStringLiteral("keep <i>this</i>\r\n");
    const QString piece = QStringLiteral("<ul><li><b>one</ul>");
    f.editor.loadText(before + piece + QStringLiteral("\r\nand this"));
    // Starts at 18, the 16 characters of the first line plus \r\n, and covers the 19 characters of
    // the piece.
    f.editor.setSelection(before.size(), piece.size());
    f.commands.TidyUpMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].text, tidyUpQuestion(1, true));
    // The piece comes back as a fragment, without doctype or body around it, and only the line
    // break that already followed it stands after </ul>.
    QCOMPARE(f.editor.text(), before + QStringLiteral("<ul>\r\n<li><b>one</b></li>\r\n</ul>\r\nand this"));
}

void TestTidyCommands::tidyUpAnsweredNoChangesNothing()
{
    Fixture f;
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgNo);
    f.editor.loadText(kUnclosed);
    f.commands.TidyUpMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(f.editor.text(), kUnclosed);
    // An empty undo history tells an untouched text from one that was changed and put back.
    QVERIFY(!f.editor.canUndo());
}

void TestTidyCommands::tidyUpOfChangedTextChangesNothing()
{
    Fixture f;
    ScriptedPrompts prompts;
    // Yes is ready, so a refusal cannot be the reason why the page stays as it is.
    prompts.answerMessage(MsgYes);
    f.editor.loadText(kUnclosed);
    f.commands.TidyUpMarkup1Click();
    // A key typed while tidy works.
    f.editor.setSelection(0, 0);
    // No events are processed by the test between the click and this edit, so the text differs by
    // the time settle() lets the result in.
    f.editor.assignSelectedText(QStringLiteral("x"));
    QVERIFY(f.settle());
    QCOMPARE(f.editor.text(), QStringLiteral("x") + kUnclosed);
    QCOMPARE(f.status, QStringLiteral(" The text changed meanwhile: Tidy Up Markup changed nothing"));
}

void TestTidyCommands::tidyUpWithErrorsExplains()
{
    Fixture f;
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgOk);
    // The unknown element foo is the one error that the warning counts.
    const QString text = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>T</title></head><body><foo>x</foo></body></html>\r\n");
    f.editor.loadText(text);
    f.commands.TidyUpMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].icon, MsgIcon::Warning);
    QVERIFY(prompts.asked()[0].text.startsWith(QStringLiteral("The markup has 1 error that tidy cannot mend.")));
    QCOMPARE(f.editor.text(), text);
}

void TestTidyCommands::tidyUpWritesXhtml()
{
    Fixture f;
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgYes);
    f.xhtml = true;
    f.editor.loadText(QStringLiteral("<p>a<br><b>b</p>"));
    // With everything selected the text is treated as a piece, so the result gets no html or head
    // around it.
    f.editor.setSelection(0, f.editor.textLength());
    f.commands.TidyUpMarkup1Click();
    QVERIFY(f.settle());
    QCOMPARE(f.editor.text(), QStringLiteral("<p>a<br />\r\n<b>b</b></p>"));
}

QTEST_GUILESS_MAIN(TestTidyCommands)
#include "tst_tidycommands.moc"
