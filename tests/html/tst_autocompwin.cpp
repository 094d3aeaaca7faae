// The AutoComplete popup on a real editor control: where it opens, its keys and mouse, drawing and
// closing. What the lists hold and what accepting writes is tested without windows in tst_autocomp.
#include "help/HelpWindow.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoComp.h"
#include "html/AutoCompLists.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/ModalWatcher.h"
#include "support/RealDialogs.h"
#include "support/WindowFixture.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

// Drives the AutoComplete popup through real window activation, focus, keys and mouse. Most tests
// go through open(), which turns marked text into a caret position, runs the command and hands
// back the popup; press() then sends keys to its list, and the editor's text, the signals and
// commands->popup() show the outcome. The last tests build the whole main window instead, to cover
// shortcuts, menus, dialogs and help. A popup frees itself after closing, so tests that outlive
// one hold it in a QPointer and wait for that to clear. Settings and remembered lists are global
// and are put back after each test.
class TstAutoCompWin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensUnderTheCaret_data();
    void opensUnderTheCaret();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void placeOnScreen_data();
    void placeOnScreen();
    void letterJumpsInTheTagList();
    void enterInserts();
    void escapeCloses();
    void enterWithoutSelectedRowCloses();
    void mousePressAccepts();
    void colourRowsShowSwatches();
    void closesWhenDeactivated();
    void secondCommandKeepsTheOpenPopup();
    void noPopupWithoutFocus();
    void addressValuesRunCommands();
    void f1AsksForHelp();
    void mainWindowCommands();
    void dialogsOverThePopup_data();
    void dialogsOverThePopup();
    void helpFromThePopupStays();

private:
    /** Loads text with the caret at |, focuses the editor and runs the command. */
    TAutoCompWin *open(const QString &marked);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /** Shows main with "<td |>" typed (modified) and opens the popup from the keyboard. */
    static TAutoCompWin *popupInMainWindow(HostWindow &main);

    // Made first and released last, so the windows of a test live entirely inside it.
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    // A child of m_window: it goes when cleanup() resets the window and must not be deleted on its
    // own.
    TzkRichEdit *m_editor = nullptr;
    TAutoCompCommands *m_commands = nullptr;
};

// Runs before each test and before each data row, so no row sees the editor or the popup of the
// one before.
void TstAutoCompWin::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(500, 300);
    m_editor = new TzkRichEdit(m_window.get());
    m_editor->setGeometry(0, 0, 500, 300);
    m_commands = new TAutoCompCommands(*m_editor, [] { return QString(); }, m_window.get());
    m_window->show();
    m_window->activateWindow();
    // The window has to be active before a test starts: open() waits for keyboard focus, which a
    // widget in an inactive window does not get.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Runs after failed tests too, so it cannot count on the test having closed its popup.
void TstAutoCompWin::cleanup()
{
    // Several tests end with the popup still up, such as the one for letters and the one for F1.
    // It is closed while the editor and the commands object it works with still exist.
    if (m_commands->popup())
        m_commands->popup()->close();
    m_window.reset();
    // Tests change autoItems and lowercaseTags and fill the colour list. These are globals, so
    // without the two resets the next test would start with other row counts, other letter case or
    // extra rows.
    settings() = Settings();
    resetAutoCompLists();
    m_fixture.reset();
}

// The text must contain a bar; the first one gives the caret and is taken out, so "<td |>" loads
// "<td >" with the caret at 4. Null has three causes: the focus did not arrive, the command opened
// no popup, or the popup was not activated in time.
TAutoCompWin *TstAutoCompWin::open(const QString &marked)
{
    QString text = marked;
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    m_editor->loadText(text);
    m_editor->setSelection(caret, 0);
    // Focus goes to the widget the editor names, not to the editor itself. The command opens
    // nothing when the editor lacks the focus, so this has to be settled before the command runs.
    m_editor->focusWidget()->setFocus();
    if (!QTest::qWaitFor([this] { return m_editor->focusWidget()->hasFocus(); }))
        return nullptr;
    m_commands->AutoComp1Click();
    TAutoCompWin *popup = m_commands->popup();
    // A popup that is up but not yet active would make the later steps unreliable, since tests
    // take the activation away and expect that to close it. When there is no popup the wait is
    // skipped and null is returned at once.
    if (popup && !QTest::qWaitFor([popup] { return QApplication::activeWindow() == popup; }))
        return nullptr;
    return popup;
}

// The counterpart of open() for the whole main window. It goes through Ctrl+Space rather than
// calling the command, so the shortcut is tested as well. The caller keeps the HostWindow alive
// for as long as it uses the popup.
TAutoCompWin *TstAutoCompWin::popupInMainWindow(HostWindow &main)
{
    main.widget()->show();
    main.widget()->activateWindow();
    if (!QTest::qWaitForWindowActive(main.widget()))
        return nullptr;
    TzkRichEdit *editor = main->editor();
    // setText() leaves the document modified, which the Exit and Open rows of dialogsOverThePopup
    // need: they expect to be asked about saving.
    editor->setText(QStringLiteral("<td >"));
    // Position 4 is behind the blank of "<td ", where attribute names are offered.
    editor->setSelection(4, 0);
    editor->focusWidget()->setFocus();
    if (!QTest::qWaitFor([editor] { return editor->focusWidget()->hasFocus(); }))
        return nullptr;
    QTest::keyClick(editor->focusWidget(), Qt::Key_Space, Qt::ControlModifier);
    TAutoCompWin *popup = main.widget()->findChild<TAutoCompCommands *>()->popup();
    if (popup && !QTest::qWaitFor([popup] { return QApplication::activeWindow() == popup; }))
        return nullptr;
    return popup;
}

// Needs an open popup. The pointer is fetched anew for each key because a key such as Return or
// Escape closes the popup; a further press() would then fail its check instead of using a dead
// list.
void TstAutoCompWin::press(int key, Qt::KeyboardModifiers modifiers)
{
    QVERIFY(m_commands->popup());
    QTest::keyClick(m_commands->popup()->box(), Qt::Key(key), modifiers);
}

void TstAutoCompWin::opensUnderTheCaret_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QPoint>("corner");
    // DejaVu Sans Mono 10 pt: lines 16 pixels apart from y 1, text 15 pixels high, characters 7.8
    // pixels wide from x 2. The corner is under the column where the selection starts, the text
    // height below the top of its line.
    const QString tag = QStringLiteral("<p>\r\n<img |");
    // A row is 14 pixels high and 6 more go around the list: 8 * 14 + 6 = 118, 4 * 14 + 6 = 62, 20
    // * 14 + 6 = 286. "<img " is five characters, so x is 2 + 5 * 7.8 = 41, and the second line
    // starts at y 17. In the last row the value starts after ten characters: 2 + 10 * 7.8 = 80.
    QTest::newRow("default 8 rows") << 8 << 118 << tag << "ALIGN=\"\"" << QPoint(41, 17 + 15);
    QTest::newRow("4 rows") << 4 << 62 << tag << "ALIGN=\"\"" << QPoint(41, 17 + 15);
    QTest::newRow("20 rows") << 20 << 286 << tag << "ALIGN=\"\"" << QPoint(41, 17 + 15);
    // The value around the caret is selected: the corner is under its first character.
    QTest::newRow("value selected") << 8 << 118 << "<p align=\"ce|nter\">" << "CENTER" << QPoint(80, 1 + 15);
}

void TstAutoCompWin::opensUnderTheCaret()
{
    QFETCH(int, items);
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QPoint, corner);
    // Set before open(), because the popup takes its height from this value when it is made.
    settings().autoItems = items;
    // A monospaced face of known size, so the expected corner can be written out.
    m_editor->setEditorFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    TAutoCompWin *popup = open(text);
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->windowTitle(), QStringLiteral("AutoCompWin"));
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(popup->size(), QSize(220, height));
    QCOMPARE(popup->box()->currentRow(), 0);
    QCOMPARE(popup->box()->currentItem()->text(), first);
    // Being the current row is not enough: Enter accepts a selected row and otherwise just closes,
    // so the first row must be both for Enter to work straight away.
    QVERIFY(popup->box()->currentItem()->isSelected());
    // The heights in the data table are built on this row height; if it changes, they change too.
    QCOMPARE(popup->box()->visualItemRect(popup->box()->item(0)).height(), 14);
    QCOMPARE(popup->box()->font().pixelSize(), 11);
    QVERIFY(popup->box()->font().bold());

    // The corner is written in the editor's coordinates, while a top-level window's position is in
    // screen coordinates.
    QCOMPARE(popup->pos(), m_editor->mapToGlobal(corner));
}

void TstAutoCompWin::staysOnTheScreen_data()
{
    QTest::addColumn<QPoint>("fromCorner"); // the window's top-left, from the screen's bottom-right
    QTest::addColumn<bool>("above");
    // The popup is 118 pixels high. With the window's top 60 pixels above the screen's bottom
    // there is no room under the first line; with 300 pixels there is. A window 40 pixels from the
    // right edge leaves too little for the width of 220, so the popup has to move left.
    QTest::newRow("bottom edge: above the caret") << QPoint(-500, -60) << true;
    QTest::newRow("right edge: moved left") << QPoint(-40, -300) << false;
    QTest::newRow("bottom-right corner") << QPoint(-40, -60) << true;
}

void TstAutoCompWin::staysOnTheScreen()
{
    QFETCH(QPoint, fromCorner);
    QFETCH(bool, above);
    const QRect screen = m_window->screen()->availableGeometry();
    // QRect::bottomRight() is the last pixel inside, hence the added (1, 1). On a 1000 x 900
    // screen it is (999, 899), and the first row puts the window at (500, 840).
    m_window->move(screen.bottomRight() + QPoint(1, 1) + fromCorner);
    // The window system may carry out a move later. Opening the popup before the window has
    // arrived would place it by the old position.
    QTRY_COMPARE(m_window->pos(), screen.bottomRight() + QPoint(1, 1) + fromCorner);
    TAutoCompWin *popup = open(QStringLiteral("<img |"));
    QVERIFY(popup);
    QVERIFY2(screen.contains(popup->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
        .arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
    const int lineTop = m_editor->mapToGlobal(m_editor->caretRect().topLeft()).y();
    // bottom() is the last row of pixels inside the popup, so a popup that ends right where the
    // line begins still counts as above. Comparing with the flag also checks the other direction:
    // at the right edge the popup must not flip.
    QCOMPARE(popup->frameGeometry().bottom() < lineTop, above);
}

void TstAutoCompWin::placeOnScreen_data()
{
    QTest::addColumn<QPoint>("below");
    QTest::addColumn<int>("lineTop");
    QTest::addColumn<QPoint>("expected");
    // A 220 x 118 popup on a 1000 x 900 screen; the caret line is 16 pixels high.
    QTest::newRow("fits") << QPoint(100, 200) << 184 << QPoint(100, 200);
    // 782 + 118 = 900, exactly the height of the screen, which still fits. One pixel more would
    // not.
    QTest::newRow("touches the bottom") << QPoint(100, 782) << 766 << QPoint(100, 782);
    // 871 + 118 = 989 goes past 900, so the popup's bottom edge is put at the top of the caret
    // line: 855 - 118 = 737.
    QTest::newRow("bottom: flips above") << QPoint(100, 871) << 855 << QPoint(100, 855 - 118);
    // 900 + 220 = 1120 is too wide for 1000. Only x is corrected, to 780; y stays under the line.
    QTest::newRow("right: moves left") << QPoint(900, 200) << 184 << QPoint(1000 - 220, 200);
    QTest::newRow("left of the screen") << QPoint(-30, 200) << 184 << QPoint(0, 200);
    // Below does not fit, and above would start at 60 - 118 = -58. The popup then stays on the
    // screen at 900 - 118 = 782, even if it covers the line.
    QTest::newRow("no room above: as low as fits") << QPoint(100, 871) << 60 << QPoint(100, 900 - 118);
}

void TstAutoCompWin::placeOnScreen()
{
    QFETCH(QPoint, below);
    QFETCH(int, lineTop);
    QFETCH(QPoint, expected);
    // The placement is computed from plain numbers, so these cases need no real screen of this
    // size.
    QCOMPARE(TAutoCompWin::placeOnScreen(below, lineTop, QSize(220, 118), QRect(0, 0, 1000, 900)), expected);
}

void TstAutoCompWin::letterJumpsInTheTagList()
{
    // The rows are compared in lower case below, so the setting has to be in place before the list
    // is built.
    settings().lowercaseTags = true;
    TAutoCompWin *popup = open(QStringLiteral("text |"));
    QVERIFY(popup);
    // The rows begin with "<", so a letter is matched against the tag name behind it.
    press(Qt::Key_T);
    QCOMPARE(popup->box()->currentItem()->text(), QStringLiteral("<table></table>"));
    press(Qt::Key_I);
    QCOMPARE(popup->box()->currentItem()->text(), QStringLiteral("<i></i>"));
    // Keys of the popup: no row begins with them, and the list does not search for them either.
    press(Qt::Key_Semicolon);
    press(Qt::Key_X);
    QCOMPARE(popup->box()->currentItem()->text(), QStringLiteral("<i></i>"));
    // An arrow key still moves by one row from where the letters led.
    press(Qt::Key_Down);
    QCOMPARE(popup->box()->currentItem()->text(), QStringLiteral("<iframe></iframe>"));
    // Moving through the list writes nothing; the text changes only on accepting a row.
    QCOMPARE(m_editor->text(), QStringLiteral("text "));
}

void TstAutoCompWin::enterInserts()
{
    QPointer<TAutoCompWin> popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    press(Qt::Key_Down);
    QCOMPARE(popup->box()->currentItem()->text(), QStringLiteral("BACKGROUND=\"\""));
    press(Qt::Key_Return);
    QCOMPARE(m_editor->text(), QStringLiteral("<td BACKGROUND=\"\">"));
    // BACKGROUND="" is 13 characters long and goes in at 4, so it ends at 17. The caret at 16
    // stands between the quotes, ready for the value.
    QCOMPARE(m_editor->selStart(), 16);
    QCOMPARE(m_editor->selLength(), 0);
    // The commands object forgets the popup at once, but the popup itself is freed a little later,
    // so the second check has to wait.
    QVERIFY(!m_commands->popup());
    QTRY_VERIFY(!popup);
}

void TstAutoCompWin::escapeCloses()
{
    QPointer<TAutoCompWin> popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    press(Qt::Key_Escape);
    QVERIFY(!m_commands->popup());
    QTRY_VERIFY(!popup);
    QCOMPARE(m_editor->text(), QStringLiteral("<td >"));
}

void TstAutoCompWin::enterWithoutSelectedRowCloses()
{
    QPointer<TAutoCompWin> popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    // This takes the selection away but leaves the current row as it was, so the test shows that
    // Enter goes by the selection.
    popup->box()->clearSelection();
    // The Enter key of the number pad; the other tests use Return, and both must be handled.
    press(Qt::Key_Enter);
    QTRY_VERIFY(!popup);
    QCOMPARE(m_editor->text(), QStringLiteral("<td >"));
}

void TstAutoCompWin::mousePressAccepts()
{
    QPointer<TAutoCompWin> popup = open(QStringLiteral("<p align=\"|\">"));
    QVERIFY(popup);
    QListWidget *box = popup->box();
    QCOMPARE(box->item(2)->text(), QStringLiteral("RIGHT"));
    // There is no release, so the press alone must accept, and on a row that was not selected
    // before. Item views receive the mouse on their viewport, which visualItemRect() also measures
    // in.
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(2)).center());
    QCOMPARE(m_editor->text(), QStringLiteral("<p align=\"RIGHT\">"));
    // The value fills 10 to 15 and the closing quote stands at 15, so the caret ends up behind the
    // quote at 16.
    QCOMPARE(m_editor->selStart(), 16);
    QTRY_VERIFY(!popup);
}

void TstAutoCompWin::colourRowsShowSwatches()
{
    // Colours are remembered without "#" and in either letter case. They must be in the list
    // before open(), which reads them.
    rememberedColours().addBack(QStringLiteral("FF0000"));
    rememberedColours().addBack(QStringLiteral("00ff00"));
    TAutoCompWin *popup = open(QStringLiteral("<font color=\"#|\">"));
    QVERIFY(popup);
    QListWidget *box = popup->box();
    // The "..." row plus the two remembered colours.
    QCOMPARE(box->count(), 3);
    const QImage image = box->viewport()->grab().toImage();
    auto swatch = [&](int row) {
        const QRect r = box->visualItemRect(box->item(row));
        // The point lies 10 pixels right and 7 down from the row's corner: well inside the swatch
        // and half way down a row of 14 pixels.
        return QColor(image.pixel(r.left() + 2 + 8, r.top() + 1 + 6));
    };
    QCOMPARE(swatch(0), QColor(96, 96, 96)); // the selected "..." row has no swatch
    QCOMPARE(swatch(1), QColor(255, 0, 0));
    QCOMPARE(swatch(2), QColor(0, 255, 0));
    const QRect r1 = box->visualItemRect(box->item(1));
    // One pixel in from the left, on the row's top line, is still background, so the swatch keeps
    // a margin and does not fill the row.
    QCOMPARE(QColor(image.pixel(r1.left() + 1, r1.top())), box->palette().color(QPalette::Base));

    // The "..." row hands over to the colour command.
    QSignalSpy hexColor(m_commands, &TAutoCompCommands::hexColorRequested);
    QPointer<TAutoCompWin> guard = popup;
    press(Qt::Key_Return);
    QCOMPARE(hexColor.size(), 1);
    QTRY_VERIFY(!guard);
    QCOMPARE(m_editor->text(), QStringLiteral("<font color=\"#\">"));
}

void TstAutoCompWin::closesWhenDeactivated()
{
    // Back to the editor's window.
    QPointer<TAutoCompWin> popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    // Losing the activation closes the popup the way Escape does: nothing is inserted.
    m_window->activateWindow();
    QTRY_VERIFY(!popup);
    QVERIFY(!m_commands->popup());
    QCOMPARE(m_editor->text(), QStringLiteral("<td >"));

    // Another window.
    popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!popup);
    QCOMPARE(m_editor->text(), QStringLiteral("<td >"));
}

void TstAutoCompWin::secondCommandKeepsTheOpenPopup()
{
    TAutoCompWin *popup = open(QStringLiteral("<td |>"));
    QVERIFY(popup);
    // The focus is in the popup by now, not in the editor, yet the command neither closes the
    // popup nor puts a new one in its place.
    m_commands->AutoComp1Click();
    QCOMPARE(m_commands->popup(), popup);
}

void TstAutoCompWin::noPopupWithoutFocus()
{
    // Loaded by hand because open() would set the focus. Text and caret are those where a popup
    // does appear with focus, so the missing focus is the one thing that prevents it here.
    m_editor->loadText(QStringLiteral("<td "));
    m_editor->setSelection(4, 0);
    m_editor->focusWidget()->clearFocus();
    m_commands->AutoComp1Click();
    QVERIFY(!m_commands->popup());
    // Nothing fits: no popup either.
    QVERIFY(!open(QStringLiteral("</|")));
}

void TstAutoCompWin::addressValuesRunCommands()
{
    QSignalSpy anchor(m_commands, &TAutoCompCommands::anchorRequested);
    QSignalSpy image(m_commands, &TAutoCompCommands::imageRequested);
    // For an address value the command emits a signal instead of showing a list, so open() gives
    // null.
    QVERIFY(!open(QStringLiteral("<a href=\"|\">")));
    QCOMPARE(anchor.size(), 1);
    QVERIFY(!open(QStringLiteral("<img src=|>")));
    QCOMPARE(image.size(), 1);
    // Counted again to show that the image address did not ask for an anchor as well.
    QCOMPARE(anchor.size(), 1);
}

void TstAutoCompWin::f1AsksForHelp()
{
    QSignalSpy help(m_commands, &TAutoCompCommands::helpRequested);
    QVERIFY(open(QStringLiteral("<td |>")));
    press(Qt::Key_F1);
    QCOMPARE(help.size(), 1);
    // Asking for help does not itself close the popup. It closes when a help window takes the
    // activation, as in helpFromThePopupStays.
    QVERIFY(m_commands->popup());
}

void TstAutoCompWin::mainWindowCommands()
{
    const QString autoKey = SettingsKeys::path() + QLatin1String("\\Auto");
    {
        // Written before the main window is built, since the window takes the lists over while it
        // starts. The inner block ends the life of this key object first.
        SettingsKey key(autoKey, true);
        key.writeString(QStringLiteral("t"), QStringLiteral("main\r\nside\r\n"));
    }
    ScriptedPrompts prompts;
    HostWindow main = WindowFixture::buildHostWindow();
    // The lists handed over by the window that started this one are taken, and the key is gone.
    QCOMPARE(rememberedTargets().entries(), (QStringList{"main", "side"}));
    QVERIFY(!SettingsKey(autoKey, false).isOpen());

    QAction *autoComp = main->action(QStringLiteral("AutoComp1"));
    QVERIFY(autoComp);
    QCOMPARE(autoComp->text(), QStringLiteral("&AutoComplete..."));
    QCOMPARE(autoComp->statusTip(), QStringLiteral("Show the AutoComplete popup"));
    const QList<QAction *> view = main->menu(TopMenu::View)->actions();
    // The action stands directly before the separator. A missing separator would give -1, which
    // the left side cannot equal because it is at least 0.
    QCOMPARE(view.indexOf(autoComp) + 1, view.indexOf(main->action(QStringLiteral("ViewSepPreview"))));
    QAction *reset = main->action(QStringLiteral("ResetAutoCompleteStore1"));
    QVERIFY(reset);
    QVERIFY(main->menu(TopMenu::Tools)->actions().contains(reset));

    main.widget()->show();
    main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.widget()));
    TzkRichEdit *editor = main->editor();
    editor->loadText(QStringLiteral("<a target=\"\">"));
    // `<a target="` is 11 characters long, so the caret stands between the quotes, where targets
    // are offered.
    editor->setSelection(11, 0);
    editor->focusWidget()->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    QTest::keyClick(editor->focusWidget(), Qt::Key_Space, Qt::ControlModifier);
    auto *commands = main.widget()->findChild<TAutoCompCommands *>();
    QVERIFY(commands);
    QPointer<TAutoCompWin> popup = commands->popup();
    QVERIFY(popup);
    // Only the first three rows are compared: the "..." row, then the remembered targets in their
    // stored order.
    QCOMPARE(popup->list().rows.mid(0, 3), (QStringList{"...", "main", "side"}));
    QTRY_COMPARE(QApplication::activeWindow(), popup.data());
    QTest::keyClick(popup->box(), Qt::Key_Escape);
    QTRY_VERIFY(!popup);

    reset->trigger();
    QVERIFY(rememberedTargets().isEmpty());
}

void TstAutoCompWin::dialogsOverThePopup_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("title");
    // Exit and Open ask about saving because popupInMainWindow() leaves the document modified. The
    // other rows open their own dialog directly.
    QTest::newRow("Exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "QMessageBox" << "Save Changes";
    QTest::newRow("Open on a modified document") << QKeySequence(Qt::CTRL | Qt::Key_O) << "QMessageBox" << "Save Changes";
    QTest::newRow("Save As") << QKeySequence(Qt::Key_F12) << "QFileDialog" << "Save As";
    QTest::newRow("Hex Color") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H) << "QColorDialog" << "Select Color";
    QTest::newRow("Image") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I) << "QFileDialog" << "Insert Image";
}

void TstAutoCompWin::dialogsOverThePopup()
{
    // A command whose dialog opens while the popup is up: the popup closes and frees itself as the
    // dialog takes the activation, so the dialog must belong to the main window, not to the popup.
    QFETCH(QKeySequence, keys);
    QFETCH(QString, dialogClass);
    QFETCH(QString, title);
    const RealDialogs dialogs;
    HostWindow main = WindowFixture::buildHostWindow();
    QPointer<TAutoCompWin> popup = popupInMainWindow(main);
    QVERIFY(popup);
    TzkRichEdit *editor = main->editor();

    // In place before the key is sent, because a modal dialog can keep keyClick() from returning
    // until it is closed.
    ModalWatcher watcher;
    const QKeyCombination key = keys[0];
    // The key goes to the popup's list, not to the main window, so the popup has to let the main
    // window's shortcuts through.
    QTest::keyClick(popup->box(), key.key(), key.keyboardModifiers());
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QCOMPARE(watcher.forced(), 0);
    const ModalWatcher::Seen &seen = watcher.seen().first();
    QCOMPARE(seen.className, dialogClass);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.parent.data(), main.widget());
    QTRY_VERIFY(!popup);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Cancelled: the window and the text are still there.
    QVERIFY(main.widget()->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("<td >"));
    // Still modified: cancelling neither saved the text nor threw it away.
    QVERIFY(editor->isModified());
}

void TstAutoCompWin::helpFromThePopupStays()
{
    // F1 in the popup: the help window takes the activation, the popup closes, the help stays.
    HostWindow main = WindowFixture::buildHostWindow();
    QPointer<TAutoCompWin> popup = popupInMainWindow(main);
    QVERIFY(popup);
    QTest::keyClick(popup->box(), Qt::Key_F1);
    QTRY_VERIFY(!popup);
    QPointer<THelpWindow> help = helpWindow();
    QVERIFY(help);
    // A help window belonging to the popup would be deleted along with it, so its parent has to be
    // the main window.
    QCOMPARE(help->parentWidget(), main.widget());
    QVERIFY(help->isVisible());
    QVERIFY(help->pageText().contains(QStringLiteral("AutoComplete")));
    // Deleted while its parent is alive: a child takes itself off its parent's list, so the main
    // window does not free it a second time.
    delete help;
}

QTEST_MAIN(TstAutoCompWin)
#include "tst_autocompwin.moc"
