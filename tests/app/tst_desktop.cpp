// The main window on a real X server with a window manager (run through scripts/with-desktop.sh):
// keys go through the server to the window that has the focus, as a user types them, and windows
// take the activation as the window manager gives it. Offscreen window tests cannot show where
// focus goes.
#include "help/HelpWindow.h"
#include "options/OptionsDlg.h"
#include "editor/zkRichEdit.h"
#include "html/AutoComp.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/ModalWatcher.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

/** Answers each dialog from the keyboard once it has the activation (closed by force if it never does). */
ModalWatcher::Handler typeWhenActive(const QString &keys)
{
    // The keys are captured by value, since the watcher keeps the handler and calls it after this
    // function has returned. The result of sendKeys is dropped; a dialog that did not get its key
    // shows up in the test's own checks.
    return [keys](QWidget *) { sendKeys(keys); };
}

} // namespace

// Each test starts from a new, active main window made in init(). It loads a text with load(),
// sends keys and waits with the QTRY macros, because the keys come back through the X server some
// time later. Many tests end in typedXArrives(), which shows that the editor has the keyboard
// again.
class TstDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingGoesToTheEditorAfterThePopup_data();
    void typingGoesToTheEditorAfterThePopup();
    void dialogOverThePopup_data();
    void dialogOverThePopup();
    void closingAsksToSave_data();
    void closingAsksToSave();
    void shortcutsOpenTheirDialogs_data();
    void shortcutsOpenTheirDialogs();
    void helpKeyShowsHelp();
    void exitKeyClosesSavedDocument();
    void altWithALetterTypesNothing();
    void altWithALetterTypesNothingInDialogs_data();
    void altWithALetterTypesNothingInDialogs();
    void shortcutsCloseThePopupFirst_data();
    void shortcutsCloseThePopupFirst();
    void helpKeyInThePopupShowsItsPage();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void blockAndCaseKeys_data();
    void blockAndCaseKeys();
    void capsLockKeyShowsInThePanel();
    void optionsPagesAndSwatchByKeyboard();

private:
    /** Loads text with the caret at | into the editor, which has the focus afterwards. */
    bool load(const QString &marked, bool modified);
    /** Opens the AutoComplete popup from the keyboard; null if it did not come up active. */
    TAutoCompWin *openPopup();
    /** Types x and checks that it arrives in the editor at the caret. */
    void typedXArrives(const QString &expected);

    std::unique_ptr<WindowFixture> m_fixture;
    // Comes from m_fixture and has to be closed before the fixture is dropped, as cleanup() does.
    HostWindow m_main;
};

void TstDesktop::initTestCase()
{
    // Runs before all tests: when initTestCase fails or skips, QtTest does not run the test
    // functions.
    checkDesktop();
}

void TstDesktop::init()
{
    // Prompts::Dialogs has the program open its real message boxes and file dialogs, whose class,
    // title and parent the tests compare.
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Prompts::Dialogs);
    m_main = m_fixture->makeHostWindow();
    // Keys go to whichever window is active, so no test may send any before the main window has
    // the activation.
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstDesktop::cleanup()
{
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

bool TstDesktop::load(const QString &marked, bool modified)
{
    QString text = marked;
    // The first | marks the caret and is taken out before loading: "<td |>" gives caret 4 and the
    // text "<td >".
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(text);
    // Selection and modified flag are set after loadText(), as they have to describe the new text
    // and not the one it replaces.
    editor->setSelection(caret, 0);
    editor->setModified(modified);
    editor->setFocus();
    // The keyboard focus sits on a widget inside the editor, so that one is asked. It has the
    // focus only while its window is active; false means that this did not happen within the
    // waiting time.
    return QTest::qWaitFor([editor] { return editor->focusWidget()->hasFocus(); });
}

TAutoCompWin *TstDesktop::openPopup()
{
    if (!sendKeys(QStringLiteral("ctrl+space")))
        return nullptr;
    auto *commands = m_main.widget()->findChild<TAutoCompCommands *>();
    // The popup is checked for null first: with no popup and no active window both sides of the
    // comparison would be null, and the wait would end with success.
    if (!QTest::qWaitFor([commands] { return commands->popup() && QApplication::activeWindow() == commands->popup(); }))
        return nullptr;
    return commands->popup();
}

void TstDesktop::typedXArrives(const QString &expected)
{
    // A QVERIFY that fails in a helper leaves the helper only, not the test that called it. The
    // tests call this as their last step, so nothing runs on after a failure.
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
    QVERIFY(sendKeys(QStringLiteral("x")));
    QTRY_COMPARE(m_main->editor()->text(), expected);
}

void TstDesktop::typingGoesToTheEditorAfterThePopup_data()
{
    QTest::addColumn<QString>("closeKey");
    QTest::addColumn<QString>("expected");
    // Escape leaves the text alone and x lands at the old caret. Return inserts the chosen
    // attribute as ALIGN="" with the caret between the quotes, so the same x ends up inside them.
    QTest::newRow("Escape") << "Escape" << "<td x>";
    QTest::newRow("Return inserts") << "Return" << "<td ALIGN=\"x\">";
}

void TstDesktop::typingGoesToTheEditorAfterThePopup()
{
    QFETCH(QString, closeKey);
    QFETCH(QString, expected);
    QVERIFY(load(QStringLiteral("<td |>"), false));
    // A QPointer turns null when its object is deleted, so waiting for !popup waits until the
    // popup is really gone, not just hidden.
    QPointer<TAutoCompWin> popup = openPopup();
    QVERIFY(popup);
    QVERIFY(sendKeys(closeKey));
    QTRY_VERIFY(!popup);
    typedXArrives(expected);
}

void TstDesktop::dialogOverThePopup_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("title");
    // The document is loaded as modified, so Exit and Open first bring up the save question. The
    // other three commands do not touch the unsaved text and open their own dialog at once.
    QTest::newRow("Exit") << "ctrl+q" << "QMessageBox" << "Save Changes";
    QTest::newRow("Open") << "ctrl+o" << "QMessageBox" << "Save Changes";
    QTest::newRow("Save As") << "F12" << "QFileDialog" << "Save As";
    QTest::newRow("Hex Color") << "ctrl+shift+h" << "QColorDialog" << "Select Color";
    QTest::newRow("Image") << "ctrl+shift+i" << "QFileDialog" << "Insert Image";
}

void TstDesktop::dialogOverThePopup()
{
    // The popup closes as the dialog takes the activation; Escape then cancels the dialog, and the
    // editor has the keyboard again with its text as it was.
    QFETCH(QString, keys);
    QFETCH(QString, dialogClass);
    QFETCH(QString, title);
    QVERIFY(load(QStringLiteral("<td |>"), true));
    QPointer<TAutoCompWin> popup = openPopup();
    QVERIFY(popup);
    // The watcher has to be in place before the keys are sent, or the dialog could open with
    // nobody to answer it.
    ModalWatcher watcher(typeWhenActive(QStringLiteral("Escape")));
    QVERIFY(sendKeys(keys));
    QTRY_VERIFY(!watcher.seen().isEmpty());
    // Waits until the dialog has closed, because only then is the record of it complete and the
    // keyboard free for the editor.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Zero means that the dialog went away through its Escape key. A dialog the watcher had to
    // close itself never got the keyboard.
    QCOMPARE(watcher.forced(), 0);
    const ModalWatcher::Seen &seen = watcher.seen().first();
    QCOMPARE(seen.className, dialogClass);
    QCOMPARE(seen.title, title);
    // The dialog must belong to the main window and not to the popup: Qt deletes children with
    // their parent, and the popup is deleted while the dialog is open.
    QCOMPARE(seen.parent.data(), m_main.widget());
    QVERIFY(seen.active);
    QVERIFY(!popup);
    QVERIFY(m_main.widget()->isVisible());
    QVERIFY(m_main->editor()->isModified());
    typedXArrives(QStringLiteral("<td x>"));
}

void TstDesktop::closingAsksToSave_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stays");
    QTest::newRow("Exit, Cancel") << "ctrl+q" << "Escape" << true;
    QTest::newRow("window manager close, Cancel") << "alt+F4" << "Escape" << true;
    // A plain "n" without Alt answers the question, and as the text is dropped the window closes.
    // In the other two rows Escape stands for Cancel.
    QTest::newRow("Exit, No") << "ctrl+q" << "n" << false;
}

void TstDesktop::closingAsksToSave()
{
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(bool, stays);
    QVERIFY(load(QString(), false));
    // Blanks separate the keys in the string, so this types a, b and c and no blank. Typed text,
    // unlike loaded text, sets the modified flag by itself.
    QVERIFY(sendKeys(QStringLiteral("a b c")));
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("abc"));
    QVERIFY(m_main->editor()->isModified());

    ModalWatcher watcher(typeWhenActive(answer));
    QVERIFY(sendKeys(keys));
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Save Changes"));
    QCOMPARE(watcher.seen().first().parent.data(), m_main.widget());
    QVERIFY(watcher.seen().first().active);
    // After No there is no editor left to type into, so the test ends once the window is hidden.
    if (!stays) {
        QTRY_VERIFY(!m_main.widget()->isVisible());
        return;
    }
    QVERIFY(m_main.widget()->isVisible());
    typedXArrives(QStringLiteral("abcx"));
}

void TstDesktop::shortcutsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("title");
    // load() puts text in the editor without giving the document a file, so Save has no place to
    // write to and opens the Save As dialog.
    QTest::newRow("Save of an untitled document") << "ctrl+s" << "Save As";
    QTest::newRow("Save As") << "F12" << "Save As";
    QTest::newRow("Open") << "ctrl+o" << "Open";
    QTest::newRow("Open As Template") << "ctrl+shift+o" << "Open As Template";
}

void TstDesktop::shortcutsOpenTheirDialogs()
{
    QFETCH(QString, keys);
    QFETCH(QString, title);
    // Loaded as unmodified: otherwise Open would start with the save question, and the first
    // dialog seen would not be the file dialog.
    QVERIFY(load(QStringLiteral("text|"), false));
    ModalWatcher watcher(typeWhenActive(QStringLiteral("Escape")));
    QVERIFY(sendKeys(keys));
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("QFileDialog"));
    QCOMPARE(watcher.seen().first().title, title);
    QCOMPARE(watcher.seen().first().parent.data(), m_main.widget());
    QVERIFY(watcher.seen().first().active);
    typedXArrives(QStringLiteral("textx"));
}

void TstDesktop::helpKeyShowsHelp()
{
    QVERIFY(load(QStringLiteral("text|"), false));
    QVERIFY(sendKeys(QStringLiteral("F1")));
    // helpWindow() is null until help has been opened. Testing it first keeps a null active window
    // from being taken for it.
    QTRY_VERIFY(helpWindow() && QApplication::activeWindow() == helpWindow());
    QCOMPARE(helpWindow()->parentWidget(), m_main.widget());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Quillo")));
    QVERIFY(sendKeys(QStringLiteral("Escape")));
    // Escape hides the help window without deleting it; the check calls helpWindow() again and
    // relies on that.
    QTRY_VERIFY(!helpWindow()->isVisible());
    typedXArrives(QStringLiteral("textx"));
}

void TstDesktop::exitKeyClosesSavedDocument()
{
    QVERIFY(load(QStringLiteral("text|"), false));
    // No handler is needed, as no dialog may come up. The list is read after the window has
    // closed, when a save question would already have been recorded.
    ModalWatcher watcher;
    QVERIFY(sendKeys(QStringLiteral("ctrl+q")));
    QTRY_VERIFY(!m_main.widget()->isVisible());
    QVERIFY(watcher.seen().isEmpty());
}

void TstDesktop::altWithALetterTypesNothing()
{
    // No menu uses these letters, and no question is waiting for an Alt+N or Alt+Y.
    QVERIFY(load(QStringLiteral("|"), false));
    // That nothing arrives cannot be waited for. The x typed afterwards serves as the end mark:
    // keys arrive in order, so a text of just "x" proves that the six before it typed nothing.
    QVERIFY(sendKeys(QStringLiteral("alt+q alt+z alt+j alt+k alt+n alt+y")));
    typedXArrives(QStringLiteral("x"));
}

void TstDesktop::altWithALetterTypesNothingInDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Go To Line box") << "GoToLine1";
    QTest::newRow("Form wizard") << "Form1";
}

void TstDesktop::altWithALetterTypesNothingInDialogs()
{
    QFETCH(QString, command);
    QVERIFY(load(QStringLiteral("|"), false));
    // Stays empty if the handler gives up early, and the comparison with "1" at the end then
    // fails.
    QString typed;
    ModalWatcher watcher([&typed](QWidget *dialog) {
        // The keys go to the widget with the focus, so it has to be an edit box of this dialog;
        // anything else would make the test pass or fail for the wrong reason.
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!box || box->window() != dialog)
            return;
        // The box may open with a text of its own, which would get in the way of the exact
        // comparison.
        box->clear();
        // The 1 is the end mark here: once it is in the box, the Alt keys before it have been
        // handled, and the text has to be "1" and nothing more.
        sendKeys(QStringLiteral("alt+q alt+j alt+k 1"));
        if (!QTest::qWaitFor([box] { return box->text().endsWith(QLatin1Char('1')); }, 3000))
            return;
        // Read before Escape is sent, as the box may not outlive its dialog.
        typed = box->text();
        sendKeys(QStringLiteral("Escape"));
    });
    QAction *item = m_main->action(command);
    QVERIFY(item);
    // Queued, so that the dialog's own event loop starts out of the waits below and not inside
    // this call.
    QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(typed, QStringLiteral("1"));
}

void TstDesktop::shortcutsCloseThePopupFirst_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // The expected length counts both characters of each line break: 8 + 2 + 8 + 2 + 4 = 24 for
    // the whole text.
    QTest::addColumn<int>("selected");
    // Select All acts once the popup is gone: the Enter after it is the editor's, not the popup's.
    QTest::newRow("Select All") << "ctrl+a" << "line one\r\nline two\r\n<td " << 24;
    // With nothing selected the tags go in at the caret, behind "<td ", and no selection is left.
    QTest::newRow("Bold") << "ctrl+b" << "line one\r\nline two\r\n<td <B></B>" << 0;
}

void TstDesktop::shortcutsCloseThePopupFirst()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, selected);
    QVERIFY(load(QStringLiteral("line one\r\nline two\r\n<td |"), false));
    QPointer<TAutoCompWin> popup = openPopup();
    QVERIFY(popup);
    QVERIFY(sendKeys(keys));
    QTRY_VERIFY(!popup);
    QTRY_COMPARE(m_main->editor()->text(), expected);
    QCOMPARE(m_main->editor()->selLength(), selected);
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstDesktop::helpKeyInThePopupShowsItsPage()
{
    QVERIFY(load(QStringLiteral("<td |>"), false));
    QPointer<TAutoCompWin> popup = openPopup();
    QVERIFY(popup);
    QVERIFY(sendKeys(QStringLiteral("F1")));
    QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Press Ctrl+Space")));
}

void TstDesktop::undoAndRedoKeys_data()
{
    QTest::addColumn<QString>("redoKey");
    QTest::newRow("Ctrl+Y") << "ctrl+y";
    QTest::newRow("Ctrl+Shift+Z") << "ctrl+shift+z";
}

void TstDesktop::undoAndRedoKeys()
{
    QFETCH(QString, redoKey);
    QVERIFY(load(QStringLiteral("abc|"), false));
    QAction *redo = m_main->action(QStringLiteral("Redo1"));
    QVERIFY(redo);
    QVERIFY(!redo->isEnabled());
    QVERIFY(sendKeys(QStringLiteral("x")));
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("abcx"));
    // Typing makes a new step to undo but nothing to redo, so the command turns on only after the
    // undo below.
    QVERIFY(!redo->isEnabled());
    QVERIFY(sendKeys(QStringLiteral("ctrl+z")));
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("abc"));
    QVERIFY(redo->isEnabled());
    // Redo1 and Redo2 are two actions for the same command, and both have to follow the undo
    // state.
    QVERIFY(m_main->action(QStringLiteral("Redo2"))->isEnabled());
    QVERIFY(sendKeys(redoKey));
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("abcx"));
    QVERIFY(!redo->isEnabled());
    QVERIFY(m_main->action(QStringLiteral("Undo1"))->isEnabled());
}

void TstDesktop::blockAndCaseKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Tab indents lines") << "one\r\ntwo" << "Tab" << "\tone\r\n\ttwo";
    QTest::newRow("Shift+Tab unindents lines") << "\tone\r\n\ttwo" << "shift+Tab" << "one\r\ntwo";
    // The second Tab can indent again only because the first leaves the lines selected.
    QTest::newRow("Tab twice") << "one\r\ntwo" << "Tab Tab" << "\t\tone\r\n\t\ttwo";
    // A selection within one line is not indented but replaced, as by any typed character: "one"
    // becomes a single tab.
    QTest::newRow("Tab in a line types a tab") << "one" << "Tab" << "\t";
    QTest::newRow("Ctrl+Shift+Up") << "\u00e9cole" << "ctrl+shift+Up" << "\u00c9COLE";
    QTest::newRow("Ctrl+Shift+Down") << "ABC" << "ctrl+shift+Down" << "abc";
}

void TstDesktop::blockAndCaseKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QVERIFY(load(QStringLiteral("|") + text, false));
    // load() has only placed a caret at 0; the commands of this test work on a selection, so the
    // whole text is selected here.
    m_main->editor()->setSelection(0, int(text.size()));
    QVERIFY(sendKeys(keys));
    QTRY_COMPARE(m_main->editor()->text(), expected);
}

void TstDesktop::capsLockKeyShowsInThePanel()
{
    QVERIFY(load(QStringLiteral("|"), false));
    auto *panel = m_main.widget()->findChild<QLabel *>(QStringLiteral("StatPanel3"));
    QVERIFY(panel);
    QCOMPARE(panel->text(), QString());
    QVERIFY(sendKeys(QStringLiteral("Caps_Lock")));
    QTRY_COMPARE(panel->text(), QStringLiteral(" CAPS "));
    // Caps Lock is a state of the server, not of the window. The second press shows that the panel
    // empties again and also turns the lock off for the tests that follow.
    QVERIFY(sendKeys(QStringLiteral("Caps_Lock")));
    QTRY_COMPARE(panel->text(), QString());
    QVERIFY(m_main->editor()->text().isEmpty());
}

void TstDesktop::optionsPagesAndSwatchByKeyboard()
{
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from the first focus on; the spelling colour
    // swatch is reached with Tab and picks a colour on Space.
    QVERIFY(load(QStringLiteral("|"), false));
    // Takes the place of the real dialogs for this test, so that the swatch gets its colour at
    // once and no second modal window opens over the options.
    ScriptedPrompts scripted;
    scripted.answerColor(0x00FF00);
    setPrompts(&scripted);
    QList<int> pages;
    bool swatchFocused = false;
    std::optional<quint32> picked;
    // The handler writes to the locals above by reference. They are declared before the watcher
    // and so are still there as long as it can call.
    ModalWatcher watcher([&](QWidget *dialog) {
        auto *options = qobject_cast<TQLOptDlg *>(dialog);
        if (!options)
            return;
        QTabWidget *tabs = options->PC;
        // A page is noted only once it is in front. A turn that fails within 3000 ms leaves a gap
        // in the list, which the comparison at the end shows.
        const auto turn = [&](const QString &keys, int page) {
            sendKeys(keys);
            if (QTest::qWaitFor([tabs, page] { return tabs->currentIndex() == page; }, 3000))
                pages << page;
        };
        pages << tabs->currentIndex();
        turn(QStringLiteral("ctrl+Tab"), 1);
        turn(QStringLiteral("ctrl+shift+Tab"), 0);
        // Going back from page 0 wraps round to page 5, the last one. The three turns that follow
        // pass 0 and 1 and end on page 2; only that one is noted.
        turn(QStringLiteral("ctrl+shift+Tab"), 5);
        turn(QStringLiteral("ctrl+Tab ctrl+Tab ctrl+Tab"), 2);
        auto *swatch = options->findChild<QWidget *>(QStringLiteral("Shape1"));
        // Tab is pressed until the swatch has the focus, at most 30 times, so a swatch that cannot
        // be reached ends the loop instead of hanging the test. The short wait lets the focus move
        // before it is asked for again.
        for (int i = 0; i < 30 && swatch && !swatch->hasFocus(); ++i) {
            sendKeys(QStringLiteral("Tab"));
            QTest::qWait(20);
        }
        swatchFocused = swatch && swatch->hasFocus();
        if (swatchFocused) {
            sendKeys(QStringLiteral("space"));
            QTest::qWait(200);
            // The colour is read from the open dialog, before Escape cancels it, so the test does
            // not depend on the options being stored.
            picked = options->values().spellColor;
        }
        sendKeys(QStringLiteral("Escape"));
    }, 20000);
    QVERIFY(sendKeys(QStringLiteral("alt+Return")));
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The scripted prompts are a local that ends with this function. The fixture's own are put
    // back before the comparisons, since a failing QCOMPARE returns at once.
    m_fixture->installPrompts();
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(pages, (QList<int>{0, 1, 0, 5, 2}));
    QVERIFY(swatchFocused);
    QCOMPARE(picked, std::optional<quint32>(0x00FF00));
}

QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
