// The Find and Replace dialogs on the main window: placement, buttons, keys and the clipboard keys.
#include "find/FindDialogs.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Drives the Find and Replace dialogs on a real main window and checks what reaches the editor,
// the prompts, the focus and the clipboard. Constructing this struct shows the window, waits until
// it is active and looks up the commands, the editor and the clipboard actions the tests use. A
// test then loads a text, opens a dialog by key, menu or click handler, acts on its widgets and
// reads the outcome from the editor or the recorded messages. Tests that apply to both dialogs
// take a "replace" column that chooses between them.
struct Window
{
    WindowFixture fixture{WindowFixture::Prompts::None};
    ScriptedPrompts prompts; // not checked: the searches' reports are read, not answered
    // Declared after the fixture and the prompts, so it is destroyed before them.
    HostWindow main;
    FindReplaceCommands *commands = nullptr;
    TzkRichEdit *editor = nullptr;
    // Holds the actions in the order Cut1, Copy1, Paste1; copyInTheFindField relies on index 1
    // being Copy1.
    QList<QAction *> clipboard;

    Window()
    {
        main = fixture.makeHostWindow();
        // Key clicks that trigger shortcuts, and the focus checks, depend on the window being
        // active, which the window system reports only after some delay.
        QVERIFY(QTest::qWaitForWindowActive(main.widget()));
        commands = main.widget()->findChild<FindReplaceCommands *>();
        QVERIFY(commands);
        editor = main->editor();
        for (const char *name : {"Cut1", "Copy1", "Paste1"})
            clipboard << main->action(QLatin1String(name));
    }
};

} // namespace

class TstFindWindows : public QObject
{
    Q_OBJECT

private slots:
    void searchItems();
    void placement_data();
    void placement();
    void findNextFromTheDialog();
    void findNextKeyWithoutTextOpensFind();
    void replaceAllFromTheDialog();
    void replaceAllAtTheKeyboard();
    void tabOrder_data();
    void tabOrder();
    void textsFitInAWideFont_data();
    void textsFitInAWideFont();
    void clipboardKeysStepAside();
    void copyInTheFindField();
};

void TstFindWindows::searchItems()
{
    Window w;
    QStringList search;
    // Turns the menu into one line per entry, text and shortcut or "-" for a separator, so that an
    // added, missing or moved entry fails the comparison below.
    for (QAction *item : w.main->menu(TopMenu::Search)->actions())
        search << (item->isSeparator() ? QStringLiteral("-") : item->text() + QLatin1Char(' ') + item->shortcut().toString());
    QCOMPARE(search, (QStringList{"&Find... Ctrl+F", "Find &Next F3", "&Replace... Ctrl+R", "Find in &Files... Ctrl+Shift+G", "-",
                                  "&Go To Line... Ctrl+G", "Go To &Matching Tag Ctrl+M"}));
    auto *butFind = qobject_cast<QToolButton *>(w.main->button(QStringLiteral("butFind")));
    // isHidden() asks only whether the button itself was hidden, whatever the state of its
    // parents.
    QVERIFY(butFind && !butFind->isHidden());
    // The default action is what a plain click on the button runs; its menu offers the same action
    // again, followed by Find Next.
    QCOMPARE(butFind->defaultAction(), w.main->action(QStringLiteral("Find1")));
    QCOMPARE(butFind->menu()->actions(),
             (QList<QAction *>{w.main->action(QStringLiteral("Find1")), w.main->action(QStringLiteral("FindNext1"))}));
    QVERIFY(w.main->isButtonVisible(QStringLiteral("butReplace")));
    const QList<QAction *> popup = w.main->contextMenu()->actions();
    // Spell Check... comes first, then Find and Replace.
    QCOMPARE(popup[0]->text(), QStringLiteral("Spell Check..."));
    QCOMPARE(popup[1]->text(), QStringLiteral("Find..."));
    QCOMPARE(popup[2]->text(), QStringLiteral("Replace..."));
    QCOMPARE(popup[3], w.main->action(QStringLiteral("PopupSepEdit")));
    w.editor->loadText(QStringLiteral("some text"));
    // Selects "text" in "some text", which the Replace dialog is expected to take over as its find
    // text.
    w.editor->setSelection(5, 4);
    popup[2]->trigger();
    QVERIFY(w.commands->replaceDialog()->isVisible());
    QCOMPARE(w.commands->replaceDialog()->findEdit()->text(), QStringLiteral("text"));
}

void TstFindWindows::placement_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QSize>("mainSize"); // frame included
    QTest::addColumn<QPoint>("offset");  // of the dialog's frame from the main window's
    // The offsets are half the difference of the frame sizes. A dialog frame of 360 by 106 fits
    // both Find rows: (600 - 360) / 2 = 120 and (400 - 106) / 2 = 147 here, and for the small
    // window -59 / 2 and -5 / 2, which give -29 and -2.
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
    Window w;
    // Lowers the window's own minimum, which could otherwise keep it from shrinking to the 301 by
    // 101 of the last row.
    w.main.widget()->setMinimumSize(50, 50);
    // resize() sets the size without the frame, so the frame's share, the difference between the
    // two sizes, is taken off first.
    w.main.widget()->resize(mainSize - (w.main.widget()->frameGeometry().size() - w.main.widget()->size()));
    QCOMPARE(w.main.widget()->frameGeometry().size(), mainSize);
    w.editor->loadText(QStringLiteral("alpha beta"));
    w.editor->setSelection(6, 4);
    if (replace)
        w.commands->Replace1Click();
    else
        w.commands->Find1Click();
    TFindReplaceDialog *dialog = replace ? w.commands->replaceDialog() : w.commands->findDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // Measured from the main window's corner, so the place the window system gave that window does
    // not matter.
    QCOMPARE(dialog->frameGeometry().topLeft(), w.main.widget()->frameGeometry().topLeft() + offset);
    QCOMPARE(dialog->findEdit()->text(), QStringLiteral("beta"));
}

void TstFindWindows::findNextFromTheDialog()
{
    Window w;
    w.editor->loadText(QStringLiteral("one two one"));
    QTest::keyClick(w.main.widget(), Qt::Key_F, Qt::ControlModifier);
    TFindReplaceDialog *dialog = w.commands->findDialog();
    QVERIFY(dialog->isVisible());
    // Typed in capitals to show that case is ignored while the box is unchecked: the first "one"
    // at 0 is found.
    QTest::keyClicks(dialog->findEdit(), QStringLiteral("ONE"));
    QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(w.editor->selStart(), 0);
    QCOMPARE(w.editor->selLength(), 3);
    // Compared with the editor's own focusWidget(), which also holds when a child widget inside
    // the editor takes the keyboard.
    QCOMPARE(QApplication::focusWidget(), w.editor->focusWidget());
    // The dialog is closed by now, yet its find text still serves F3, which goes on from the
    // selection to the second "one" at 8.
    QTest::keyClick(w.main.widget(), Qt::Key_F3);
    QCOMPARE(w.editor->selStart(), 8);
    // Changing the box in the hidden dialog already affects the next F3. "ONE" does not occur in
    // that case, so a message is recorded and the selection stays at 8.
    dialog->matchCaseBox()->setChecked(true);
    QTest::keyClick(w.main.widget(), Qt::Key_F3);
    QCOMPARE(w.prompts.asked().size(), 1);
    QCOMPARE(w.prompts.asked()[0].text, QStringLiteral("Search string \"ONE\" not found.      "));
    QCOMPARE(w.editor->selStart(), 8);
}

void TstFindWindows::findNextKeyWithoutTextOpensFind()
{
    Window w;
    w.editor->loadText(QStringLiteral("abc"));
    // No find text has been entered yet, so F3 opens the Find dialog without a message, and its
    // Find Next button stays disabled while the field is empty.
    QTest::keyClick(w.main.widget(), Qt::Key_F3);
    QVERIFY(w.commands->findDialog()->isVisible());
    QVERIFY(!w.commands->findDialog()->findNextButton()->isEnabled());
    QVERIFY(w.prompts.asked().isEmpty());
}

void TstFindWindows::replaceAllFromTheDialog()
{
    Window w;
    w.editor->loadText(QStringLiteral("aaa"));
    QTest::keyClick(w.main.widget(), Qt::Key_R, Qt::ControlModifier);
    TFindReplaceDialog *dialog = w.commands->replaceDialog();
    QVERIFY(dialog->isVisible());
    dialog->findEdit()->setText(QStringLiteral("a"));
    // The replacement contains the find text, which shows whether inserted text is searched again.
    dialog->replaceEdit()->setText(QStringLiteral("ba"));
    // A single Replace turns "aaa" into "baaa" and leaves the dialog open for the next step.
    QTest::mouseClick(dialog->replaceButton(), Qt::LeftButton);
    QCOMPARE(w.editor->text(), QStringLiteral("baaa"));
    QVERIFY(dialog->isVisible());
    // Goes on behind the inserted "ba": the two remaining a's are replaced, giving "bababa" and a
    // count of 2, and the dialog closes.
    QTest::mouseClick(dialog->replaceAllButton(), Qt::LeftButton);
    QCOMPARE(w.editor->text(), QStringLiteral("bababa"));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(w.prompts.asked().size(), 1);
    QCOMPARE(w.prompts.asked()[0].text, QStringLiteral("2 replacements were made.      "));
    QCOMPARE(w.prompts.asked()[0].caption, QStringLiteral("Search Complete"));
}

void TstFindWindows::replaceAllAtTheKeyboard()
{
    Window w;
    w.editor->loadText(QStringLiteral("aaa"));
    w.editor->setSelection(0, 0);
    QTest::keyClick(w.main.widget(), Qt::Key_R, Qt::ControlModifier);
    TFindReplaceDialog *dialog = w.commands->replaceDialog();
    // The dialog becomes active with a delay; until then the focus widget may still be one of the
    // main window's.
    QTRY_VERIFY(dialog->isActiveWindow());
    // The keys go to whatever has the focus and not to a named field, so this also proves that
    // typing starts in the find field and that Tab leads to the replace field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ba"));
    QCOMPARE(dialog->replaceEdit()->text(), QStringLiteral("ba"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // A button's mnemonic clicks it after a short animation.
    QTRY_COMPARE(w.editor->text(), QStringLiteral("bababa"));
    QCOMPARE(w.prompts.asked().size(), 1);
    // No single Replace came first here, so all three a's count.
    QCOMPARE(w.prompts.asked()[0].text, QStringLiteral("3 replacements were made.      "));
}

void TstFindWindows::tabOrder_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("order"); // from the find field, Tab after Tab, back to it
    QTest::newRow("find") << false
                          << QStringList{"findEdit", "matchCaseBox", "findNextButton", "cancelButton", "findEdit"};
    QTest::newRow("replace") << true
                             << QStringList{"findEdit",         "replaceEdit",  "matchCaseBox",
                                            "findNextButton",   "replaceButton", "replaceAllButton",
                                            "cancelButton",     "findEdit"};
}

void TstFindWindows::tabOrder()
{
    QFETCH(bool, replace);
    QFETCH(QStringList, order);
    Window w;
    w.editor->loadText(QStringLiteral("text"));
    // The buttons are enabled only with a find text; the walk passes through all of them.
    w.editor->setSelection(0, 4);
    if (replace)
        w.commands->Replace1Click();
    else
        w.commands->Find1Click();
    TFindReplaceDialog *dialog = replace ? w.commands->replaceDialog() : w.commands->findDialog();
    QTRY_VERIFY(dialog->isActiveWindow());
    QStringList walked{QApplication::focusWidget()->objectName()};
    // The first entry was recorded before the loop. The last Tab must come back to the find field,
    // which shows that the order is a closed ring.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, order);
}

void TstFindWindows::textsFitInAWideFont_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("find") << false;
    QTest::newRow("replace") << true;
}

void TstFindWindows::textsFitInAWideFont()
{
    QFETCH(bool, replace);
    // Declared before the window, so the font is in place when the widgets are built and outlives
    // them.
    WideApplicationFont wide;
    Window w;
    if (replace)
        w.commands->Replace1Click();
    else
        w.commands->Find1Click();
    TFindReplaceDialog *dialog = replace ? w.commands->replaceDialog() : w.commands->findDialog();
    // The dialog must be on screen with its layout done before its texts are measured.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QStringList cut = cutOffTexts(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstFindWindows::clipboardKeysStepAside()
{
    Window w;
    const QKeySequence aside(Qt::CTRL | Qt::ALT | Qt::Key_Print);
    // Reads the shortcuts anew at each call, so the same lambda serves for the states before,
    // during and after.
    auto shortcuts = [&w] {
        QList<QKeySequence> keys;
        for (QAction *action : w.clipboard)
            keys << action->shortcut();
        return keys;
    };
    const QList<QKeySequence> normal = shortcuts();
    w.commands->Find1Click();
    QCOMPARE(shortcuts(), QList<QKeySequence>(3, aside));
    // With both dialogs opened, closing one must not bring the normal keys back; they return only
    // when the second is closed too.
    w.commands->Replace1Click();
    w.commands->findDialog()->reject();
    QCOMPARE(shortcuts(), QList<QKeySequence>(3, aside));
    w.commands->replaceDialog()->reject();
    QCOMPARE(shortcuts(), normal);
}

void TstFindWindows::copyInTheFindField()
{
    Window w;
    w.editor->loadText(QStringLiteral("document text"));
    // Selects "document" in the editor, so a Ctrl+C that went there and not to the field would put
    // that word on the clipboard.
    w.editor->setSelection(0, 8);
    // A known content beforehand, so that the later "field" can only come from the copy.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.commands->Replace1Click();
    TFindReplaceDialog *dialog = w.commands->replaceDialog();
    QTRY_VERIFY(dialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), dialog->findEdit());
    dialog->findEdit()->setText(QStringLiteral("field"));
    dialog->findEdit()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("field"));
    // Pasted at the caret, so only a real paste makes "field field".
    dialog->findEdit()->setText(QStringLiteral("field "));
    // setText() leaves the caret at the end of "field ", so the paste adds the word there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog->findEdit()->text(), QStringLiteral("field field"));
    // Copy1 still carries its substitute shortcut while the dialog is open, so Ctrl+C and Ctrl+V
    // were handled by the field.
    QCOMPARE(w.clipboard[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Print));
    QCOMPARE(w.editor->text(), QStringLiteral("document text"));
    QCOMPARE(w.editor->selLength(), 8);
}

QTEST_MAIN(TstFindWindows)
#include "tst_findwindows.moc"
