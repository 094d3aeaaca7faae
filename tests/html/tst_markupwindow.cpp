// The markup commands in the main window: every shortcut sent as a key, the Indent and Unindent
// buttons, and the items that share one handler.
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "support/MarkedText.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QtTest>

#include <memory>

// Drives the markup commands through a real main window, by key press, button click or menu
// action, and compares the marked text in its editor afterwards. Tests that need a text call
// load() first; it sets text and selection and waits until the window has updated its actions,
// because some commands are disabled while nothing is selected. The window comes from a fixture
// that init() creates and cleanup() destroys around each data row, so no text or state is passed
// on. The last test looks at where the menus and submenus are placed.
class TstMarkupWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shortcut_data();
    void shortcut();
    void indentButtons();
    void sharedHandlers_data();
    void sharedHandlers();
    void menusInPlace();

private:
    /** Loads the marked text and waits until the window has seen the selection (it follows on repaint). */
    static void load(FeatureHost &window, const QString &text);

    // Exists from init() to cleanup(). The tests take their window from it, so it has to outlive
    // their use of that window.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstMarkupWindow::init()
{
    // Runs before every data row, so each shortcut is tried in a window that has not seen another
    // one.
    m_fixture = std::make_unique<WindowFixture>();
}

void TstMarkupWindow::cleanup()
{
    m_fixture.reset();
}

void TstMarkupWindow::load(FeatureHost &window, const QString &text)
{
    TzkRichEdit *editor = window.editor();
    marked::load(*editor, text);
    // Asks for a repaint, since that is when the window picks up the new selection; without it the
    // wait below might have nothing to wait for.
    editor->update();
    QAction *copy = window.action(QStringLiteral("Copy1"));
    QVERIFY(copy);
    // The Copy action serves as the signal: it is enabled exactly when the window has noticed a
    // selection. The macro keeps processing events until the states agree or its time runs out,
    // which lets the pending repaint happen.
    QTRY_COMPARE(copy->isEnabled(), editor->selLength() > 0);
}

// Each row sends one key combination and expects the text its command produces. Rows with Shift
// name the unshifted key plus the modifier, so superscript is Key_Equal with Shift and not
// Key_Plus.
void TstMarkupWindow::shortcut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);

    // The same key with Shift added inserts &lt; further down, so this row also guards against the
    // two being mixed up.
    QTest::newRow("Ctrl+, tag pair") << int(Qt::Key_Comma) << ctrl << QStringLiteral("[b]") << QStringLiteral("<[b]>");
    QTest::newRow("Ctrl+` quote pair") << int(Qt::Key_QuoteLeft) << ctrl << QStringLiteral("[b]") << QStringLiteral("\"[b]\"");
    // The caret must land on the empty line between the comment marks, ready for typing.
    QTest::newRow("Ctrl+9 script block") << int(Qt::Key_9) << ctrl << QStringLiteral("|")
                                         << QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\" TYPE=\"text/javascript\">"
                                                           "\r\n<!--\r\n|\r\n//-->\r\n</SCRIPT>");
    QTest::newRow("Ctrl+[ style block") << int(Qt::Key_BracketLeft) << ctrl << QStringLiteral("|")
                                         << QStringLiteral("<STYLE TYPE=\"text/css\">\r\n<!--\r\n|\r\n-->\r\n</STYLE>");
    QTest::newRow("Ctrl+B bold") << int(Qt::Key_B) << ctrl << QStringLiteral("[x]") << QStringLiteral("<B>[x]</B>");
    QTest::newRow("Ctrl+I italic") << int(Qt::Key_I) << ctrl << QStringLiteral("[x]") << QStringLiteral("<I>[x]</I>");
    QTest::newRow("Ctrl+U underline") << int(Qt::Key_U) << ctrl << QStringLiteral("[x]") << QStringLiteral("<U>[x]</U>");
    QTest::newRow("Ctrl+H horizontal rule") << int(Qt::Key_H) << ctrl << QStringLiteral("a|") << QStringLiteral("a<HR>|");
    QTest::newRow("Ctrl+1 heading 1") << int(Qt::Key_1) << ctrl << QStringLiteral("[x]") << QStringLiteral("<H1>[x]</H1>");
    QTest::newRow("Ctrl+2 heading 2") << int(Qt::Key_2) << ctrl << QStringLiteral("[x]") << QStringLiteral("<H2>[x]</H2>");
    QTest::newRow("Ctrl+3 heading 3") << int(Qt::Key_3) << ctrl << QStringLiteral("[x]") << QStringLiteral("<H3>[x]</H3>");
    QTest::newRow("Ctrl+= big") << int(Qt::Key_Equal) << ctrl << QStringLiteral("[x]") << QStringLiteral("<BIG>[x]</BIG>");
    QTest::newRow("Ctrl+- small") << int(Qt::Key_Minus) << ctrl << QStringLiteral("[x]") << QStringLiteral("<SMALL>[x]</SMALL>");
    // Shares its key with Ctrl+= for BIG; the added Shift alone selects SUP.
    QTest::newRow("Ctrl+Shift+= superscript") << int(Qt::Key_Equal) << ctrlShift << QStringLiteral("[x]")
                                              << QStringLiteral("<SUP>[x]</SUP>");
    QTest::newRow("Ctrl+Shift+- subscript") << int(Qt::Key_Minus) << ctrlShift << QStringLiteral("[x]")
                                            << QStringLiteral("<SUB>[x]</SUB>");
    QTest::newRow("Ctrl+Shift+F font") << int(Qt::Key_F) << ctrlShift << QStringLiteral("[x]") << QStringLiteral("<FONT>[x]</FONT>");
    QTest::newRow("Ctrl+Shift+B line break") << int(Qt::Key_B) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a<BR>|");
    QTest::newRow("Ctrl+Shift+P paragraph") << int(Qt::Key_P) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a<P>|");
    QTest::newRow("Ctrl+Shift+D division") << int(Qt::Key_D) << ctrlShift << QStringLiteral("[x]") << QStringLiteral("<DIV>[x]</DIV>");
    QTest::newRow("Ctrl+Shift+C center") << int(Qt::Key_C) << ctrlShift << QStringLiteral("[x]")
                                         << QStringLiteral("<CENTER>[x]</CENTER>");
    QTest::newRow("Ctrl+Shift+M comment") << int(Qt::Key_M) << ctrlShift << QStringLiteral("[x]") << QStringLiteral("<!-- [x] -->");
    QTest::newRow("Ctrl+Shift+L list item") << int(Qt::Key_L) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a<LI>|");
    QTest::newRow("Ctrl+Shift+Space nbsp") << int(Qt::Key_Space) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a&nbsp;|");
    QTest::newRow("Ctrl+Shift+2 quot") << int(Qt::Key_2) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a&quot;|");
    QTest::newRow("Ctrl+Shift+3 quot pair") << int(Qt::Key_3) << ctrlShift << QStringLiteral("[x]")
                                            << QStringLiteral("&quot;[x]&quot;");
    QTest::newRow("Ctrl+Shift+, less than") << int(Qt::Key_Comma) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a&lt;|");
    QTest::newRow("Ctrl+Shift+. greater than") << int(Qt::Key_Period) << ctrlShift << QStringLiteral("a|")
                                               << QStringLiteral("a&gt;|");
    QTest::newRow("Ctrl+Shift+7 ampersand") << int(Qt::Key_7) << ctrlShift << QStringLiteral("a|") << QStringLiteral("a&amp;|");
    // The selection ends at the very start of the c line, and that line is not indented.
    // Afterwards the selection covers the two indented lines without the last line break.
    QTest::newRow("Ctrl+Alt+Right block indent") << int(Qt::Key_Right) << ctrlAlt << QStringLiteral("[a\r\nb\r\n]c")
                                                 << QStringLiteral("[\ta\r\n\tb]\r\nc");
    // One tab is removed per line, so a line with two tabs keeps one.
    QTest::newRow("Ctrl+Alt+Left block unindent") << int(Qt::Key_Left) << ctrlAlt << QStringLiteral("[\ta\r\n\t\tb]")
                                                  << QStringLiteral("[a\r\n\tb]");
    // The accented É shows that the conversion goes beyond ASCII, and the unselected une stays in
    // lower case.
    QTest::newRow("Ctrl+Alt+Up to uppercase") << int(Qt::Key_Up) << ctrlAlt << QStringLiteral("une [école]")
                                              << QStringLiteral("une [ÉCOLE]");
    QTest::newRow("Ctrl+Alt+Down to lowercase") << int(Qt::Key_Down) << ctrlAlt << QStringLiteral("[ÉCOLE]")
                                                << QStringLiteral("[école]");
}

void TstMarkupWindow::shortcut()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto window = m_fixture->makeHostWindow();
    TzkRichEdit *editor = window->editor();
    QVERIFY(editor);
    // Has to come before the key press: Qt ignores the shortcut of a disabled action, and the
    // block commands are enabled only once the window has seen the selection.
    load(*window, before);
    // The key goes to the widget that holds the focus inside the editor, as typing would, so the
    // shortcut is tested together with its binding and not by triggering the action directly.
    QTest::keyClick(editor->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(marked::show(*editor), after);
}

void TstMarkupWindow::indentButtons()
{
    auto window = m_fixture->makeHostWindow();
    TzkRichEdit *editor = window->editor();
    QAbstractButton *indent = window->button(QStringLiteral("butIndent"));
    QAbstractButton *unindent = window->button(QStringLiteral("butUnindent"));
    QVERIFY(indent);
    QVERIFY(unindent);
    // isHidden() tells whether the button itself was hidden, so the check does not depend on its
    // parents being on screen.
    QVERIFY(!indent->isHidden());
    QVERIFY(!unindent->isHidden());
    QCOMPARE(indent->toolTip(), QStringLiteral("Block Indent"));
    QCOMPARE(indent->statusTip(), QStringLiteral("Indent each selected line by one tab space"));

    load(*window, QStringLiteral("a|b"));
    // With a bare caret there are no lines to work on, so both the button and the related menu
    // item have to be disabled.
    QVERIFY(!indent->isEnabled()); // nothing selected
    QVERIFY(!window->action(QStringLiteral("BlockSpaces1"))->isEnabled());
    load(*window, QStringLiteral("[a\r\nb]"));
    QVERIFY(indent->isEnabled());
    // The second click works on the selection the first one left. It must still cover both lines,
    // including the new tabs, or the result would not be two tabs on each.
    indent->click();
    indent->click();
    QCOMPARE(marked::show(*editor), QStringLiteral("[\t\ta\r\n\t\tb]"));
    // One click takes back one level, from two tabs to one, and keeps the lines selected.
    unindent->click();
    QCOMPARE(marked::show(*editor), QStringLiteral("[\ta\r\n\tb]"));
}

// These items are reached by object name, and several of them share a handler. A row therefore
// fails if the handler picks the wrong variant for the action that triggered it.
void TstMarkupWindow::sharedHandlers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // With no selection the whole document is converted. Element and attribute names change, while
    // the value b and the text t and x keep their case, and the caret does not move.
    QTest::newRow("tags to uppercase, whole document") << QStringLiteral("TagsToUppercase1") << QStringLiteral("<p a=b>t|x")
                                                       << QStringLiteral("<P A=b>t|x");
    // With a selection the change stays inside it: <B> before it is untouched, and the value X
    // keeps its case.
    QTest::newRow("tags to lowercase, selection") << QStringLiteral("TagsToLowercase1") << QStringLiteral("<B>[<I A=X>]")
                                                  << QStringLiteral("<B>[<i a=X>]");
    QTest::newRow("trim leading spaces") << QStringLiteral("BlockSpaces1") << QStringLiteral("[  a]") << QStringLiteral("[a]");
    // The selected line is wrapped in a quoted call and followed by a line break, and the
    // selection covers all of it. The next row differs in the name of the call alone.
    QTest::newRow("JS document.write") << QStringLiteral("HTMLtoJSdocumentwrite1") << QStringLiteral("[<p>]")
                                       << QStringLiteral("[document.write('<p>');\r\n]");
    QTest::newRow("ASP Response.Write") << QStringLiteral("ASPRW1") << QStringLiteral("[<p>]")
                                        << QStringLiteral("[Response.Write('<p>');\r\n]");
    // Works on the whole document without a selection, and the caret moves to the start of the
    // text.
    QTest::newRow("HTML to source") << QStringLiteral("HTMLToSource1") << QStringLiteral("<p>|")
                                    << QStringLiteral("|&lt;p&gt;");
    // Triggered without Shift, so the lower-case half of the item's code is inserted, 248.
    QTest::newRow("language item carries its code") << QStringLiteral("oslash1") << QStringLiteral("a|")
                                                    << QStringLiteral("a&#248;|");
    QTest::newRow("symbol item") << QStringLiteral("Degrees1") << QStringLiteral("a|") << QStringLiteral("a&#176;|");
}

void TstMarkupWindow::sharedHandlers()
{
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto window = m_fixture->makeHostWindow();
    TzkRichEdit *editor = window->editor();
    load(*window, before);
    QAction *action = window->action(item);
    QVERIFY(action);
    // trigger() does nothing on a disabled action, so checking first separates "was disabled" from
    // "did the wrong thing".
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(marked::show(*editor), after);
}

void TstMarkupWindow::menusInPlace()
{
    auto window = m_fixture->makeHostWindow();
    // Turns a menu into a list of object names with - for a separator, so order and grouping can
    // be compared in one step.
    const auto itemsOf = [](QMenu *menu) {
        QStringList names;
        for (const QAction *a : menu->actions())
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    };
    QMenu *characters = window->menu(TopMenu::Characters);
    QVERIFY(characters);
    const QStringList names = itemsOf(characters);
    // Takes five entries starting at Ampersand1 and leaves the rest of the menu free to change. If
    // Ampersand1 were missing, the slice could not begin with it and the comparison would fail.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("Ampersand1")), 5),
             QStringList({"Ampersand1", "-", "Language1", "-", "Copyright1"}));
    QAction *language = window->action(QStringLiteral("Language1"));
    // The submenu pointer is checked here because the loop below uses it directly.
    QVERIFY(language && language->menu());
    QCOMPARE(language->statusTip(), QStringLiteral("Insert foreign language characters (hold Shift for uppercase)"));
    QStringList groups;
    for (const QAction *group : language->menu()->actions()) {
        QVERIFY(group->menu());
        // Builds caption and entry count, such as A-E:11. The three groups of 11 add up to the 33
        // characters that the markup test expects in the list.
        groups << group->text() + QLatin1Char(':') + QString::number(group->menu()->actions().size());
    }
    QCOMPARE(groups, QStringList({"A-E:11", "I-O:11", "U-Z:11"}));

    QAction *timeDate = window->action(QStringLiteral("TimeDate1"));
    QVERIFY(timeDate && timeDate->menu());
    // Having a submenu is not enough: the item also has to sit directly in the Insert menu.
    // Convert1 is held to the same for Tools below.
    QVERIFY(window->menu(TopMenu::Insert)->actions().contains(timeDate));
    QAction *convert = window->action(QStringLiteral("Convert1"));
    QVERIFY(convert && convert->menu());
    QVERIFY(window->menu(TopMenu::Tools)->actions().contains(convert));
    // A menu's visibility in the menu bar is a property of its menuAction(), since the menu widget
    // itself is hidden until opened.
    QVERIFY(window->menu(TopMenu::Tags)->menuAction()->isVisible());
}

// Unlike the in-memory tests, this one creates widgets and needs the full application object that
// QTEST_MAIN sets up.
QTEST_MAIN(TstMarkupWindow)
#include "tst_markupwindow.moc"
