// The colour translator window, the tracker and the colour tools' wiring into the main window, headless.
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "support/NamedChild.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "tools/ColGrabTracker.h"
#include "tools/ColorSwatch.h"
#include "tools/ColorToolsMenu.h"
#include "tools/ColorTranslation.h"
#include "tools/NamedColors.h"
#include "tools/WebSafeCols.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

QLineEdit *box(QWidget *window, const char *name)
{
    return child<QLineEdit>(window, name);
}

/** Types into a box the way the user does: focus it, type, and optionally leave it with Tab. */
void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus();
    // Keys sent before the focus has arrived could miss the box's focus handling. If the wait
    // fails, it ends this helper only; the calling test goes on with the failure recorded. With
    // empty text the helper just moves the focus.
    QTRY_VERIFY(widget->hasFocus());
    QTest::keyClicks(widget, text);
}

} // namespace

// Each test starts with a fresh fixture and a shown main window, opens the translator through its
// menu item as a user would, and finds the controls by object name. The translator is a single
// shared instance, so the tests must not leave one behind.
class TstColorWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namedColorsMatchTheWebKeywords();
    void opensOnceOverMainWindow();
    void typedRgbTranslates();
    void enterInHexBox_data();
    void enterInHexBox();
    void leavingBoxesAppliesTheirRules();
    void pastedLowerCaseHexKeepsItsDigits();
    void nameTranslatesAndCopies();
    void colorDialogTranslatesTheChoice();
    void resetEmptiesEverything();
    void maximizeRollsAndAutoRollIsStored();
    void trackerShowsColorAndFitsItsText();
    void textsFitInAWideFont();
    void pickerWithNoWayTellsTheUser();

private:
    // Set up before the main window and released after it.
    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
    TColTrans *open();
};

void TstColorWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    // The position lives outside the window object and would carry over from an earlier test. With
    // (-1, -1) the window opens at its default place again.
    TColTrans::rememberedPosition() = QPoint(-1, -1);
    m_main = WindowFixture::buildHostWindow();
    // A fixed geometry gives the placement check a known corner to compare with.
    m_main.widget()->setGeometry(100, 100, 700, 500);
    m_main.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.widget()));
}

void TstColorWindows::cleanup()
{
    // The translator has no parent, so deleting the main window would not delete it. It goes
    // first, while the main window and the fixture still exist; deleting a null instance does
    // nothing.
    delete TColTrans::instance();
    m_main.reset();
    m_fixture.reset();
}

TColTrans *TstColorWindows::open()
{
    m_main->action(QStringLiteral("WebSafeColors1"))->trigger();
    TColTrans *translator = TColTrans::instance();
    // The result can be null, so callers check it before use. A window that does not become active
    // only gives a warning here, and the focus checks that follow would show the effect.
    if (translator) {
        translator->activateWindow();
        if (!QTest::qWaitForWindowActive(translator))
            qWarning("translator not active");
    }
    return translator;
}

void TstColorWindows::namedColorsMatchTheWebKeywords()
{
    for (const NamedColor &entry : namedColors()) {
        // The colour table is measured against Qt's own web colour keywords, which are looked up
        // in lower case.
        const QColor keyword = QColor::fromString(QString::fromLatin1(entry.name).toLower());
        QVERIFY2(keyword.isValid(), entry.name);
        // QColor writes "#rrggbb", so the sign is cut off and the letters are raised to match the
        // table's form.
        QCOMPARE(keyword.name(QColor::HexRgb).mid(1).toUpper(), QLatin1String(entry.hex));
    }
}

void TstColorWindows::opensOnceOverMainWindow()
{
    QAction *item = m_main->action(QStringLiteral("WebSafeColors1"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Color Translator..."));
    QAction *picker = m_main->action(QStringLiteral("PixelPicker1"));
    QVERIFY(picker);
    QCOMPARE(picker->text(), QStringLiteral("&Pixel Picker..."));
    QCOMPARE(picker->statusTip(), QStringLiteral("Copy a screen pixel's color to the clipboard as a hex triplet"));
    QVERIFY(m_main->menu(TopMenu::Tools)->actions().contains(item));

    TColTrans *translator = open();
    QVERIFY(translator);
    QCOMPARE(translator->windowTitle(), QStringLiteral("Color Translator"));
    QVERIFY(translator->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without a parent the window does not close through Qt's ownership, which is why closing it
    // along with the main window is checked separately at the end.
    QVERIFY(!translator->parent());
    QVERIFY(translator->width() >= 296 && translator->height() >= 324);
    // Top right inside the main window.
    QCOMPARE(translator->frameGeometry().right(), m_main.widget()->geometry().right());
    // The main window's top is at y = 100 and the translator has to line up with it, as its right
    // edge does.
    QCOMPARE(translator->y(), m_main.widget()->geometry().y());
    QVERIFY(box(translator, "Edit1")->hasFocus());
    QCOMPARE(translator->mode(), ColorMode::Hex);
    QCOMPARE(child<QComboBox>(translator, "Combo")->count(), 140);
    QVERIFY(child<QComboBox>(translator, "Combo")->currentText().isEmpty());
    // There is nothing to copy yet, so the copy buttons start disabled.
    for (const char *name : {"butCopyRGB", "butCopyHex", "butCopyName", "butCopyWebSafeRGB", "butCopyWebSafeHex"})
        QVERIFY2(!child<QToolButton>(translator, name)->isEnabled(), name);

    // A second trigger has to bring back the same window and not create another.
    item->trigger();
    QCOMPARE(TColTrans::instance(), translator);
    QCOMPARE(QApplication::topLevelWidgets().count(qobject_cast<QWidget *>(translator)), 1);

    // The place is moved away from the default corner, so that the check after reopening can tell
    // a remembered position from a default one.
    translator->move(40, 30);
    const QPoint closedAt = translator->pos();
    QTest::keyClick(translator, Qt::Key_Escape);
    // Events are processed until the instance is gone. Opening again before that could return the
    // old window.
    QTRY_VERIFY(!TColTrans::instance());
    TColTrans *again = open();
    QVERIFY(again);
    QCOMPARE(again->pos(), closedAt);

    // Closing the main window closes the translator with it.
    m_main.widget()->close();
    QTRY_VERIFY(!TColTrans::instance());
}

void TstColorWindows::typedRgbTranslates()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    // Three digits fill the box, which makes the focus move on without a Tab.
    typeInto(box(translator, "c1"), QStringLiteral("255"));
    // A full red box hands on to green, and green to blue.
    QTRY_VERIFY(box(translator, "c2")->hasFocus());
    QCOMPARE(translator->mode(), ColorMode::Rgb);
    QTest::keyClicks(box(translator, "c2"), QStringLiteral("0"));
    // A single "0" does not fill the green box, so the focus is moved to the blue one by hand.
    typeInto(box(translator, "c3"), QStringLiteral("128"));
    QTest::keyClick(box(translator, "c3"), Qt::Key_Return);

    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("FF0080"));
    // Web-safe components are multiples of 51. 128 lies 26 above 102 and 25 below 153, so blue
    // becomes 153, or 99 in hex, while 255 and 0 stay.
    QCOMPARE(box(translator, "Edit2")->text(), QStringLiteral("255,0,153"));
    QCOMPARE(box(translator, "Edit3")->text(), QStringLiteral("FF0099"));
    // After translating, the focus goes to the web-safe result with its text selected.
    QVERIFY(box(translator, "Edit2")->hasFocus());
    QCOMPARE(box(translator, "Edit2")->selectedText(), QStringLiteral("255,0,153"));
    QVERIFY(!child<QLabel>(translator, "imgWebSafe")->isVisibleTo(translator));
    QCOMPARE(child<TColorSwatch>(translator, "Shape1")->color(), std::optional<quint32>(rgbColor(255, 0, 128)));
    QCOMPARE(child<TColorSwatch>(translator, "Shape2")->color(), std::optional<quint32>(rgbColor(255, 0, 153)));
    QVERIFY(child<QToolButton>(translator, "butCopyHex")->isEnabled());
    // FF0080 has no name in the list, so there is no name to copy.
    QVERIFY(!child<QToolButton>(translator, "butCopyName")->isEnabled());

    child<QToolButton>(translator, "butCopyRGB")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255,0,128"));
    child<QToolButton>(translator, "butCopyHex")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF0080"));
    child<QToolButton>(translator, "butCopyWebSafeHex")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF0099"));

    // A web-safe colour shows the mark.
    box(translator, "c2")->setText(QStringLiteral("51"));
    box(translator, "c1")->setText(QStringLiteral("0"));
    box(translator, "c3")->setText(QStringLiteral("102"));
    // The empty text types nothing and only gives the blue box the focus, so that Return
    // translates from the RGB side.
    typeInto(box(translator, "c3"), QString());
    QTest::keyClick(box(translator, "c3"), Qt::Key_Return);
    // 0, 51 and 102 are all multiples of 51, so the web-safe colour equals the one entered.
    QCOMPARE(box(translator, "Edit3")->text(), QStringLiteral("003366"));
    QVERIFY(child<QLabel>(translator, "imgWebSafe")->isVisibleTo(translator));
}

void TstColorWindows::enterInHexBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("translated");
    QTest::newRow("six digits translate") << "808080" << true;
    // Return treats a short value differently from Tab: it does not fill it up with zeros, as
    // leaving the box does.
    QTest::newRow("three digits are selected, not padded") << "ABC" << false;
}

void TstColorWindows::enterInHexBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, translated);
    TColTrans *translator = open();
    QVERIFY(translator);
    QLineEdit *hex = box(translator, "Edit1");
    typeInto(hex, typed);
    QTest::keyClick(hex, Qt::Key_Return);
    if (translated) {
        QCOMPARE(child<QComboBox>(translator, "Combo")->currentText(), QStringLiteral("Gray"));
        QCOMPARE(translator->boxes().rgbText(), QStringLiteral("128,128,128"));
        QVERIFY(child<QToolButton>(translator, "butCopyName")->isEnabled());
    } else {
        QCOMPARE(hex->text(), typed);
        QVERIFY(hex->hasFocus());
        // The whole text is selected so that the next typing replaces it.
        QCOMPARE(hex->selectedText(), typed);
        // No colour was stored, so the refused entry left no half-finished translation behind.
        QVERIFY(!translator->boxes().original);
    }
}

void TstColorWindows::leavingBoxesAppliesTheirRules()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    typeInto(box(translator, "Edit1"), QStringLiteral("ABC"));
    QTest::keyClick(box(translator, "Edit1"), Qt::Key_Tab);
    // Leaving the box fills the missing digits with zeros on the right, as the lenient hexToColor
    // does.
    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("ABC000"));

    // The third digit fills the box and moves the focus to the next one. Leaving the box is what
    // limits 300 to 255.
    typeInto(box(translator, "c2"), QStringLiteral("300"));
    QCOMPARE(translator->mode(), ColorMode::Rgb);
    QTRY_VERIFY(box(translator, "c3")->hasFocus());
    QCOMPARE(box(translator, "c2")->text(), QStringLiteral("255"));
    // Two characters do not fill the box, so the focus has to be moved away before the lower limit
    // of 0 is applied.
    typeInto(box(translator, "c1"), QStringLiteral("-9"));
    box(translator, "c3")->setFocus();
    QTRY_COMPARE(box(translator, "c1")->text(), QStringLiteral("0"));
}

void TstColorWindows::pastedLowerCaseHexKeepsItsDigits()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    QLineEdit *hex = box(translator, "Edit1");
    hex->setFocus();
    // The clipboard is used because pasting hands over the text in one piece, unlike typed keys.
    QGuiApplication::clipboard()->setText(QStringLiteral("ff0080"));
    hex->paste();
    QCOMPARE(hex->text(), QStringLiteral("FF0080"));
    QTest::keyClick(hex, Qt::Key_Tab);
    QCOMPARE(hex->text(), QStringLiteral("FF0080"));
    // Tab has moved the focus away; the empty text only brings it back.
    typeInto(hex, QString());
    hex->clear();
    // Seven characters are typed: the letters are raised and the seventh is dropped.
    QTest::keyClicks(hex, QStringLiteral("a1b2c3d"));
    QCOMPARE(hex->text(), QStringLiteral("A1B2C3"));

    // What the pixel picker copies pastes as its six digits.
    hex->clear();
    // With its "#" this is seven characters long. The sign has to go before the limit of six is
    // applied, or the last digit would be lost.
    QGuiApplication::clipboard()->setText(QStringLiteral("#ab0cd9"));
    hex->paste();
    QCOMPARE(hex->text(), QStringLiteral("AB0CD9"));
    QTest::keyClick(hex, Qt::Key_Return);
    // AB is 171, 0C is 12 and D9 is 217.
    QCOMPARE(translator->boxes().rgbText(), QStringLiteral("171,12,217"));
}

void TstColorWindows::nameTranslatesAndCopies()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    auto *combo = child<QComboBox>(translator, "Combo");
    combo->setFocus();
    // Giving the name box the focus is enough to switch the mode; nothing has been typed yet.
    QTRY_COMPARE(translator->mode(), ColorMode::Name);
    combo->setEditText(QStringLiteral("navy"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // The name is found regardless of case and then shown in the spelling of the list.
    QCOMPARE(combo->currentText(), QStringLiteral("Navy"));
    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("000080"));
    QCOMPARE(translator->boxes().rgbText(), QStringLiteral("0,0,128"));
    // Blue is 128, which goes to the nearest multiple of 51, 153, written 99.
    QCOMPARE(box(translator, "Edit3")->text(), QStringLiteral("000099"));
    child<QToolButton>(translator, "butCopyName")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Navy"));

    // An unknown name changes nothing.
    combo->setFocus();
    // The list has "Gray" but not this spelling, so the lookup fails and the hex value of Navy has
    // to stay.
    combo->setEditText(QStringLiteral("Grey"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("000080"));
}

void TstColorWindows::colorDialogTranslatesTheChoice()
{
    ScriptedPrompts prompts;
    // The answer must be in place before the button is clicked, since the scripted prompt takes
    // the place of the colour dialog.
    prompts.answerColor(rgbColor(0, 51, 102));
    TColTrans *translator = open();
    QVERIFY(translator);
    // An untranslated value is put in the hex box to show that the chosen colour overwrites it.
    box(translator, "Edit1")->setText(QStringLiteral("FF0080"));
    child<QPushButton>(translator, "butColor")->click();
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked().first().kind, QStringLiteral("color"));
    // The choice is entered as RGB values, so the mode changes from Hex to Rgb and the other boxes
    // follow from there.
    QCOMPARE(translator->mode(), ColorMode::Rgb);
    QCOMPARE(translator->boxes().rgbText(), QStringLiteral("0,51,102"));
    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("003366"));
    QVERIFY(child<QLabel>(translator, "imgWebSafe")->isVisibleTo(translator));

    // An empty answer stands for a cancelled dialog, which must leave the colour from before.
    prompts.answerColor(std::nullopt);
    child<QPushButton>(translator, "butColor")->click();
    QCOMPARE(box(translator, "Edit1")->text(), QStringLiteral("003366"));
}

void TstColorWindows::resetEmptiesEverything()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    typeInto(box(translator, "Edit1"), QStringLiteral("00FFFF"));
    QTest::keyClick(box(translator, "Edit1"), Qt::Key_Return);
    // Aqua and Cyan are the same colour among the web keywords; the list gives Aqua.
    QCOMPARE(child<QComboBox>(translator, "Combo")->currentText(), QStringLiteral("Aqua"));
    child<QPushButton>(translator, "butReset")->click();
    const ColorBoxes boxes = translator->boxes();
    for (const QString &text : {boxes.red, boxes.green, boxes.blue, boxes.hex, boxes.name, boxes.webSafeRgb, boxes.webSafeHex})
        QVERIFY(text.isEmpty());
    // Besides the texts, the stored colours have to be empty as well.
    QVERIFY(!boxes.original && !boxes.webSafe);
    QVERIFY(!child<QToolButton>(translator, "butCopyHex")->isEnabled());
    QVERIFY(!child<QLabel>(translator, "imgWebSafe")->isVisibleTo(translator));
    QVERIFY(box(translator, "Edit1")->hasFocus());
}

void TstColorWindows::maximizeRollsAndAutoRollIsStored()
{
    TColTrans *translator = open();
    QVERIFY(translator);
    // Kept to check that rolling down restores exactly this height.
    const int height = translator->height();
    // The maximize button: the window system maximizes the window.
    translator->windowHandle()->setWindowStates(Qt::WindowMaximized);
    // Maximizing is taken as a request to roll up, so the window becomes a thin strip instead of
    // filling the screen.
    QTRY_VERIFY(translator->rolledUp());
    QVERIFY(translator->height() < 10);
    // The maximized state has to be taken back before the next request, because asking for a state
    // the window already has would change nothing.
    QTRY_VERIFY(!(translator->windowState() & Qt::WindowMaximized));
    translator->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(!translator->rolledUp());
    QCOMPARE(translator->height(), height);

    child<QCheckBox>(translator, "cbAuto")->click();
    // The setting is stored at the click, not only when the window closes.
    QVERIFY(settings().colDlgAuto);
    // With Auto-roll on, leaving the window rolls it up and coming back rolls it down.
    translator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(translator));
    // Activating the main window takes the activation away from the translator, which is what
    // triggers the roll-up.
    m_main.widget()->activateWindow();
    QTRY_VERIFY(translator->rolledUp());
    translator->activateWindow();
    QTRY_VERIFY(!translator->rolledUp());
    QCOMPARE(translator->height(), height);

    translator->close();
    QTRY_VERIFY(!TColTrans::instance());
    TColTrans *again = open();
    // The new window reads the stored setting, so the box is ticked without a click.
    QVERIFY(child<QCheckBox>(again, "cbAuto")->isChecked());
}

void TstColorWindows::trackerShowsColorAndFitsItsText()
{
    TCGTracker tracker(m_main.widget()->font());
    tracker.showColor(rgbColor(255, 0, 0));
    QCOMPARE(tracker.caption(), QStringLiteral("FF0000"));
    // 50 by 50 is the least size; a larger font may make the tracker bigger.
    QVERIFY(tracker.width() >= 50 && tracker.height() >= 50);
    tracker.show();

    tracker.followPointer(QPoint(300, 300));
    // The tracker sits 20 pixels to the right of the pointer and 20 above it. Its left edge at 320
    // keeps it off the pixel being read at 300.
    QCOMPARE(tracker.pos(), QPoint(320, 280));
    QVERIFY(!tracker.frameGeometry().contains(QPoint(300, 300)));
}

void TstColorWindows::textsFitInAWideFont()
{
    // The wide font has to be in force before the windows below are built, as their sizes are
    // worked out from it. Being declared first, it is also destroyed last.
    WideApplicationFont wide;
    QWidget mainWindow;
    TColTrans translator(&mainWindow);
    translator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&translator));
    QStringList cut = cutOffTexts(&translator);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // The longest name and the longest values show whole in their boxes.
    auto *combo = child<QComboBox>(&translator, "Combo");
    combo->setEditText(QStringLiteral("LightGoldenrodYellow"));
    // The line edit inside the combo box is measured, since the arrow button takes part of the
    // full width.
    QVERIFY(combo->lineEdit()->width() >= combo->fontMetrics().horizontalAdvance(combo->currentText()));
    for (const auto &[name, text] : {std::pair{"c1", "255"}, std::pair{"Edit1", "DDDDDD"}, std::pair{"Edit2", "255,255,255"}}) {
        QLineEdit *edit = box(&translator, name);
        // Eight pixels are taken off the box's width as an allowance for its frame and margins.
        QVERIFY2(edit->width() - 8 >= edit->fontMetrics().horizontalAdvance(QLatin1String(text)), name);
    }

    TCGTracker tracker(mainWindow.font());
    // DDDDDD gives the caption six wide characters.
    tracker.showColor(rgbColor(0xDD, 0xDD, 0xDD));
    tracker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tracker));
    cut = cutOffTexts(&tracker);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstColorWindows::pickerWithNoWayTellsTheUser()
{
    // The headless platform offers no way to read the screen.
    qunsetenv("WAYLAND_DISPLAY");
    ScriptedPrompts prompts;
    // The message box is answered by script; an open one would wait for a user.
    prompts.answerMessage(MsgOk);
    // A known text on the clipboard shows afterwards whether the failed pick touched it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QAction *item = m_main->action(QStringLiteral("PixelPicker1"));
    item->trigger();
    // The message may come only after the trigger has returned, so events are processed until it
    // has been asked.
    QTRY_COMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked().first().caption, QStringLiteral("Vantor Quillo"));
    QVERIFY(prompts.asked().first().text.contains(QStringLiteral("No color was copied")) ||
            prompts.asked().first().text.contains(QStringLiteral("no color was copied")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // The menu item has to be usable again after the failure, so that the user can try once more.
    QVERIFY(item->isEnabled());
}

// These tests create widgets, so they need a full QApplication.
QTEST_MAIN(TstColorWindows)
#include "tst_colorwindows.moc"
