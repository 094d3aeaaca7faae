// The Find and Replace dialogs on a main window: placement, buttons, keys and the clipboard keys.
#include "app/FindDialogs.h"
#include "controls/zkRichEdit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// A main window with an editor, Edit > Cut/Copy/Paste and a Search menu, like the program's.
struct Window
{
    QMainWindow main;
    // The main window takes ownership when this becomes its central widget, so no delete is
    // needed.
    TzkRichEdit *editor = new TzkRichEdit;
    QList<QAction *> clipboard;
    FindReplaceCommands *commands = nullptr;

    Window()
    {
        main.setCentralWidget(editor);
        QMenu *edit = main.menuBar()->addMenu(QStringLiteral("&Edit"));
        for (const auto &[name, key] : {std::pair{"Cut1", Qt::Key_X}, {"Copy1", Qt::Key_C}, {"Paste1", Qt::Key_V}}) {
            QAction *action = edit->addAction(QLatin1String(name));
            action->setObjectName(QLatin1String(name));
            // These are the real clipboard shortcuts, which the dialogs must move aside while they
            // are open.
            action->setShortcut(QKeySequence(Qt::CTRL | key));
            clipboard << action;
        }
        commands = new FindReplaceCommands(&main, editor);
        commands->setClipboardActions(clipboard);
        commands->addToMenu(main.menuBar()->addMenu(QStringLiteral("&Search")));
        main.setGeometry(100, 80, 600, 400);
        main.show();
        main.activateWindow();
        // Shortcuts such as Ctrl+F and F3 fire only in the active window, so the key clicks in the
        // tests depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
};

} // namespace

// Drives the dialogs through a real, visible main window, with key and mouse events or direct
// calls to the commands. Each test creates its TestEnv before its Window, so the window is
// destroyed first and the environment outlasts it.
class TstFindWindows : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void findNextFromTheDialog();
    void findNextKeyWithoutTextOpensFind();
    void replaceAllFromTheDialog();
    void clipboardKeysStepAside();
    void copyInTheFindField();
};

void TstFindWindows::placement_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QSize>("mainSize"); // frame included
    QTest::addColumn<QPoint>("offset");  // of the dialog's frame from the main window's
    // The offset is half the difference between the two frames. A dialog frame of 360 by 106 gives
    // (600 - 360) / 2 = 120 and (400 - 106) / 2 = 147.
    QTest::newRow("find, centred") << false << QSize(600, 400) << QPoint(120, 147);
    QTest::newRow("replace, centred") << true << QSize(600, 400) << QPoint(124, 111);
    // Halves round toward zero, also below zero.
    QTest::newRow("find over a small window") << false << QSize(301, 101) << QPoint(-29, -2);
}

void TstFindWindows::placement()
{
    QFETCH(bool, replace);
    QFETCH(QSize, mainSize);
    QFETCH(QPoint, offset);
    TestEnv env;
    Window w;
    // An explicit minimum replaces the one the layout works out, which could otherwise keep the
    // window from shrinking to 301 by 101.
    w.main.setMinimumSize(50, 50);
    // resize sets the size without the frame, so the frame's share is taken off first to make the
    // outer size match the row.
    w.main.resize(mainSize - (w.main.frameGeometry().size() - w.main.size()));
    QCOMPARE(w.main.frameGeometry().size(), mainSize);
    w.editor->loadText(QStringLiteral("alpha beta"));
    // Selects "beta", which the dialog must offer as its search text when it opens.
    w.editor->setSelection(6, 4);
    if (replace)
        w.commands->Replace1Click();
    else
        w.commands->Find1Click();
    TFindReplaceDialog *dialog = replace ? w.commands->replaceDialog() : w.commands->findDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->frameGeometry().topLeft(), w.main.frameGeometry().topLeft() + offset);
    QCOMPARE(dialog->findEdit()->text(), QStringLiteral("beta"));
}

void TstFindWindows::findNextFromTheDialog()
{
    TestEnv env;
    ScriptedPrompts prompts;
    Window w;
    w.editor->loadText(QStringLiteral("one two one"));
    QTest::keyClick(&w.main, Qt::Key_F, Qt::ControlModifier);
    TFindReplaceDialog *dialog = w.commands->findDialog();
    QVERIFY(dialog->isVisible());
    // Typed in capitals to show that case is ignored until the box is ticked.
    QTest::keyClicks(dialog->findEdit(), QStringLiteral("ONE"));
    QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(w.editor->selStart(), 0);
    QCOMPARE(w.editor->selLength(), 3);
    // The dialog is closed by now, yet F3 goes on with its text and finds the second "one" at
    // offset 8.
    QTest::keyClick(&w.main, Qt::Key_F3);
    QCOMPARE(w.editor->selStart(), 8);
    // The hidden dialog's box still counts: "ONE" in exact case is nowhere in the text, so a
    // message appears and the selection stays.
    dialog->matchCaseBox()->setChecked(true);
    QTest::keyClick(&w.main, Qt::Key_F3);
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].text, QStringLiteral("Search string \"ONE\" not found.      "));
    QCOMPARE(w.editor->selStart(), 8);
}

void TstFindWindows::findNextKeyWithoutTextOpensFind()
{
    TestEnv env;
    ScriptedPrompts prompts;
    Window w;
    w.editor->loadText(QStringLiteral("abc"));
    QTest::keyClick(&w.main, Qt::Key_F3);
    QVERIFY(w.commands->findDialog()->isVisible());
    // With an empty search field there is nothing to look for, so the button is disabled and no
    // message is shown.
    QVERIFY(!w.commands->findDialog()->findNextButton()->isEnabled());
    QVERIFY(prompts.asked().isEmpty());
}

void TstFindWindows::replaceAllFromTheDialog()
{
    TestEnv env;
    ScriptedPrompts prompts;
    Window w;
    w.editor->loadText(QStringLiteral("aaa"));
    QTest::keyClick(&w.main, Qt::Key_R, Qt::ControlModifier);
    TFindReplaceDialog *dialog = w.commands->replaceDialog();
    QVERIFY(dialog->isVisible());
    dialog->findEdit()->setText(QStringLiteral("a"));
    // The replacement contains the search text, so a search that went over inserted text again
    // would keep finding matches.
    dialog->replaceEdit()->setText(QStringLiteral("ba"));
    QTest::mouseClick(dialog->replaceButton(), Qt::LeftButton);
    // One click replaces the first "a" and leaves the dialog open for the next.
    QCOMPARE(w.editor->text(), QStringLiteral("baaa"));
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->replaceAllButton(), Qt::LeftButton);
    // Replace All goes on after the "ba" already put in, so it changes the two remaining letters.
    // Starting again from the top would make three replacements and give "bbababa".
    QCOMPARE(w.editor->text(), QStringLiteral("bababa"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked()[0].text, QStringLiteral("2 replacements were made.      "));
    QCOMPARE(prompts.asked()[0].caption, QStringLiteral("Search Complete"));
}

void TstFindWindows::clipboardKeysStepAside()
{
    TestEnv env;
    Window w;
    const QKeySequence aside(Qt::CTRL | Qt::ALT | Qt::Key_Print);
    // Reads the shortcuts afresh at each call, so the states before, during and after the dialogs
    // can be compared.
    auto shortcuts = [&w] {
        QList<QKeySequence> keys;
        for (QAction *action : w.clipboard)
            keys << action->shortcut();
        return keys;
    };
    const QList<QKeySequence> normal = shortcuts();
    w.commands->Find1Click();
    QCOMPARE(shortcuts(), QList<QKeySequence>(3, aside));
    // Opening the second dialog must not store the moved keys as the normal ones, or the last
    // comparison would fail.
    w.commands->Replace1Click();
    w.commands->findDialog()->reject();
    // Closing one dialog is not enough: the keys come back only when the other has closed as well.
    QCOMPARE(shortcuts(), QList<QKeySequence>(3, aside));
    w.commands->replaceDialog()->reject();
    QCOMPARE(shortcuts(), normal);
}

void TstFindWindows::copyInTheFindField()
{
    TestEnv env;
    Window w;
    w.editor->loadText(QStringLiteral("document text"));
    w.editor->setSelection(0, 8);
    // A known starting value shows whether the copy below happened at all.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.commands->Replace1Click();
    TFindReplaceDialog *dialog = w.commands->replaceDialog();
    // The window system activates a window some time after it is shown, so this retries instead of
    // checking once.
    QTRY_VERIFY(dialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), dialog->findEdit());
    dialog->findEdit()->setText(QStringLiteral("field"));
    dialog->findEdit()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // Had the key gone to the editor, the clipboard would hold "document", its selected text.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("field"));
    // The field's text is still selected, so pasting replaces it with itself. The checks that
    // follow show that the editor's text and selection were not touched.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog->findEdit()->text(), QStringLiteral("field"));
    QCOMPARE(w.editor->text(), QStringLiteral("document text"));
    QCOMPARE(w.editor->selLength(), 8);
}

QTEST_MAIN(TstFindWindows)
#include "tst_findwindows.moc"
