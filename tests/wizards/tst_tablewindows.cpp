// The quick-table picker and the table wizard in the main window, headless: the menu items open
// them, a pick or Finish inserts at the caret, and the wizard's boxes drive its grid.
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "support/MarkedText.h"
#include "support/ModalWatcher.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "wizards/ColorBox.h"
#include "wizards/NumberBox.h"
#include "wizards/StepBox.h"
#include "wizards/QuickTable.h"
#include "wizards/QuickTableMarkup.h"
#include "wizards/TableEdit.h"
#include "wizards/TableLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/** The centre of the picker's grid cell in column, row (from 0). */
QPoint cellCentre(int column, int row)
{
    // Skips the grid's 2 pixel border, then steps 17 pixels per cell and 8 more to reach the
    // middle. Column 2, row 1 gives {44, 27}.
    return {2 + column * 17 + 8, 2 + row * 17 + 8};
}

} // namespace

// The tests drive real widgets by clicks, key presses and direct calls, then compare the editor's
// text or the state of the boxes.
class TstTableWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertMenuItems();
    void quickTablePickInserts();
    void quickTableClosesWithoutInserting_data();
    void quickTableClosesWithoutInserting();
    void quickTableKeptOnScreen();
    void wizardFinishInsertsAtCaret();
    void wizardCancelInsertsNothing();
    void wizardPage1Boxes();
    void wizardColourBox();
    void colourBoxFromTheKeyboard();
    void wizardGridAndSpans();
    void wizardHelpFollowsPage();
    void textsFitInAWideFont();
    void accessKeysReachTheirBoxes();

private:
    // Opens the picker through its menu action. The result is null when no picker came up, so
    // callers check it before use.
    TTableDlg *openPicker(FeatureHost &window);

    // Set only between init() and cleanup(), which Qt Test calls around each test.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstTableWindows::init()
{
    // Runs before each test function and each data row, so no test is handed the fixture of the
    // one before.
    m_fixture = std::make_unique<WindowFixture>();
}

void TstTableWindows::cleanup()
{
    // Windows made in a test are local to it, so they are destroyed before the fixture that made
    // them.
    m_fixture.reset();
}

TTableDlg *TstTableWindows::openPicker(FeatureHost &window)
{
    // The picker is a popup and doesn't block: trigger() returns while it is open, and it is then
    // found as the active popup.
    window.action(QStringLiteral("QuickTable1"))->trigger();
    auto *picker = qobject_cast<TTableDlg *>(QApplication::activePopupWidget());
    // A picker that isn't exposed in time only causes a warning and is still returned.
    if (picker && !QTest::qWaitForWindowExposed(picker))
        qWarning("picker not shown");
    return picker;
}

void TstTableWindows::insertMenuItems()
{
    auto window = m_fixture->makeHostWindow();
    const QList<QAction *> items = window->menu(TopMenu::Insert)->actions();
    // The size is checked first because the lines below index the list directly.
    QVERIFY(items.size() >= 4);
    QCOMPARE(items[0]->objectName(), QStringLiteral("QuickTable1"));
    QCOMPARE(items[0]->text(), QStringLiteral("&Quick Table..."));
    QCOMPARE(items[0]->statusTip(), QStringLiteral("Create a simple skeleton table layout"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("Table1"));
    QCOMPARE(items[1]->text(), QStringLiteral("&Table..."));
    QCOMPARE(items[1]->statusTip(), QStringLiteral("Start the visual table wizard"));
    // The other wizards follow; the separator closes the group.
    qsizetype separator = 2;
    // The search stops at the end of the list when the separator is missing, and the check after
    // it tests the index before using it.
    while (separator < items.size() && items[separator]->objectName() != QLatin1String("InsertSepWizards"))
        ++separator;
    QVERIFY(separator < items.size() && items[separator]->isSeparator());
    QCOMPARE(items.value(separator + 1)->objectName(), QStringLiteral("TimeDate1"));
}

void TstTableWindows::quickTablePickInserts()
{
    // The setting has to be in place before the pick, as the inserted markup is expected in lower
    // case.
    settings().lowercaseTags = true;
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("ab[xy]cd"));
    // The picker deletes itself after closing, so it is held in a QPointer, which turns null at
    // that moment. A plain pointer would dangle.
    QPointer<TTableDlg> picker = openPicker(*window);
    QVERIFY(picker);
    QCOMPARE(picker->statusText(), QStringLiteral("0 columns by 0 rows"));
    QTest::mouseMove(picker->Grid, cellCentre(2, 1));
    // The QTRY macros keep the event loop running until the text matches, so the mouse move
    // needn't be handled at once. Cells count from 0, so column 2, row 1 means 3 by 2.
    QTRY_COMPARE(picker->statusText(), QStringLiteral("3 columns by 2 rows"));
    QTest::mouseMove(picker->Grid, cellCentre(0, 0)); // back to a smaller size
    QTRY_COMPARE(picker->statusText(), QStringLiteral("1 column by 1 row"));
    QTest::mouseMove(picker->Grid, cellCentre(2, 1));
    QTRY_COMPARE(picker->columns(), 3);
    QTest::mouseClick(picker->Grid, Qt::LeftButton, {}, cellCentre(2, 1));
    QTRY_VERIFY(!picker);
    const QString table = quickTableMarkup(3, 2, MarkupStyle{true, false, false});
    // mid(6) drops the six characters of "<table", which are written out in front so that the
    // caret mark can follow them. The selected "xy" is gone, as the table replaces it.
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("ab<table|") + table.mid(6) + QStringLiteral("cd"));
}

void TstTableWindows::quickTableClosesWithoutInserting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("click on the status line") << "label";
    QTest::newRow("click on the grid's border, size 0 by 0") << "border";
}

void TstTableWindows::quickTableClosesWithoutInserting()
{
    QFETCH(QString, how);
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("ab|"));
    QPointer<TTableDlg> picker = openPicker(*window);
    QVERIFY(picker);
    // A size of 2 by 2 is picked first, so a table would be inserted if closing were mistaken for
    // a pick.
    QTest::mouseMove(picker->Grid, cellCentre(1, 1));
    QTRY_COMPARE(picker->rows(), 2);
    if (how == QLatin1String("esc")) {
        QTest::keyClick(picker->Grid, Qt::Key_Escape);
    } else if (how == QLatin1String("label")) {
        // Resting on the status line clears the picked size and turns its text into "Cancel", so
        // the click that follows has nothing to insert.
        QTest::mouseMove(picker->Label1, picker->Label1->rect().center());
        QTRY_COMPARE(picker->statusText(), QStringLiteral("Cancel"));
        QCOMPARE(picker->columns(), 0);
        QTest::mouseClick(picker->Label1, Qt::LeftButton);
    } else {
        // A height of 40 falls in the third row, as 38 / 17 is a little over 2. The size is still
        // 0 by 0, because a point outside the columns counts for neither direction.
        const QPoint border(0, 40); // left of the first column
        QTest::mouseMove(picker->Grid, border);
        QTRY_COMPARE(picker->statusText(), QStringLiteral("0 columns by 0 rows"));
        QTest::mouseClick(picker->Grid, Qt::LeftButton, {}, border);
    }
    QTRY_VERIFY(!picker);
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("ab|"));
}

void TstTableWindows::quickTableKeptOnScreen()
{
    QWidget owner;
    QPointer<TTableDlg> picker = new TTableDlg(&owner);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // Only 10 pixels are left to the right and below, while the picker is at least 147 by 162, so
    // it has to move itself to fit.
    picker->popup(room.bottomRight() - QPoint(10, 10));
    QVERIFY(room.contains(picker->frameGeometry()));
    QVERIFY(picker->width() >= 147 && picker->height() >= 162);
    QVERIFY(picker->Label1->width() >= picker->Label1->sizeHint().width()); // the widest status text fits
    picker->close();
    // Waits for the picker to delete itself, while its owner still exists.
    QTRY_VERIFY(!picker);
}

void TstTableWindows::wizardFinishInsertsAtCaret()
{
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("ab|cd"));
    QStringList shown; // page, Previous enabled, then page and caption after Next
    // The watcher must exist before the action is triggered. The wizard is modal, so its steps run
    // in this function while trigger() is still waiting below.
    ModalWatcher watcher([&shown](QWidget *dialog) {
        auto *wizard = qobject_cast<TTableWizard *>(dialog);
        // Another dialog would otherwise stay open and block the test, so it is closed and the
        // later checks fail instead.
        if (!wizard) {
            dialog->close();
            return;
        }
        shown << QString::number(wizard->page()) << (wizard->bPrev->isEnabled() ? "on" : "off");
        wizard->bNext->click();
        shown << QString::number(wizard->page()) << wizard->bNext->text();
        wizard->dWidth->setText(QStringLiteral("40")); // typed for the selected cell, never left
        // On page 2 the same button reads "Fi&nish", so this second click ends the wizard. The
        // width was set without the box losing focus, yet it has to reach the markup.
        wizard->bNext->click();
    });
    window->action(QStringLiteral("Table1"))->trigger();
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen()[0].title, QStringLiteral("Table Wizard"));
    QCOMPARE(watcher.seen()[0].parent.data(), static_cast<QWidget *>(window.widget()));
    // Pages count from 1, and Previous is off on the first one.
    QCOMPARE(shown, QStringList({"1", "off", "2", "Fi&nish"}));
    const QString table = QStringLiteral(
        "<TABLE>\r\n<TR>\r\n\t<TD WIDTH=\"40\">\r\n\t\r\n\t</TD>\r\n\t<TD>\r\n\t\r\n\t</TD>\r\n</TR>\r\n"
        "<TR>\r\n\t<TD>\r\n\t\r\n\t</TD>\r\n\t<TD>\r\n\t\r\n\t</TD>\r\n</TR>\r\n</TABLE>\r\n");
    // The caret ends up after the whole table here, unlike the quick table, which leaves it inside
    // the table tag.
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("ab") + table + QStringLiteral("|cd"));
}

void TstTableWindows::wizardCancelInsertsNothing()
{
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("a[b]c"));
    ModalWatcher watcher([](QWidget *dialog) {
        // Goes to page 2 first, so cancelling is tried after the wizard has been used.
        if (auto *wizard = qobject_cast<TTableWizard *>(dialog))
            wizard->bNext->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window->action(QStringLiteral("Table1"))->trigger();
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("a[b]c"));
    // Cancelling must leave the modified mark alone too, not just the text and the selection.
    QVERIFY(!window->editor()->isModified());
}

void TstTableWindows::wizardPage1Boxes()
{
    QWidget owner;
    TTableWizard wizard(&owner);
    // Frame and rules follow the border: only above 0.
    QVERIFY(!wizard.cbFrame->isEnabled());
    // Zero shows as "0" and is a value to write, but it doesn't enable the frame and rules. One
    // step up, to 1, does.
    wizard.cbBorder->setValue(0);
    QCOMPARE(wizard.cbBorder->text(), QStringLiteral("0"));
    QVERIFY(!wizard.cbFrame->isEnabled());
    wizard.cbBorder->stepUp();
    QVERIFY(wizard.cbFrame->isEnabled() && wizard.cbRules->isEnabled() && wizard.Label8->isEnabled());
    wizard.cbBorder->setValue(0);
    // One step below 0 is -1, which stands for "not set": the box looks empty, and the attributes
    // carry -1.
    wizard.cbBorder->stepDown(); // below 0: empty, nothing written
    QCOMPARE(wizard.cbBorder->text(), QString());
    QCOMPARE(wizard.attributes().border, -1);

    // Percent limits the width to 100; pixels allow 99999.
    wizard.cbWidth->setValue(500);
    QCOMPARE(wizard.cbWidth->value(), 100);
    // Raising the limit doesn't bring back the 500 that was cut to 100, so the value is set again.
    wizard.cbP1->setChecked(false);
    wizard.cbWidth->setValue(500);
    QCOMPARE(wizard.cbWidth->value(), 500);
    QCOMPARE(wizard.cbWidth->maximum(), 99999);
    // Going back to percent lowers the maximum at once and cuts the 500 in the box down to 100.
    wizard.cbP1->setChecked(true);
    QCOMPARE(wizard.cbWidth->value(), 100);

    // Typing nothing empties a box.
    auto *widthText = wizard.cbWidth->findChild<QLineEdit *>();
    QVERIFY(widthText);
    widthText->selectAll();
    QTest::keyClick(widthText, Qt::Key_Delete);
    // Makes the box read its text now, as the emptied field may not have been turned into a value
    // yet.
    wizard.cbWidth->interpretText();
    QCOMPARE(wizard.cbWidth->value(), -1);
    // The entries match the indexes used for the markup: 9 frames end with index 8, written as
    // BOX, and 7 rules end with index 6, written as ALL.
    QCOMPARE(wizard.cbFrame->count(), 9);
    QCOMPARE(wizard.cbRules->count(), 7);
    QCOMPARE(wizard.cbFrame->itemText(8), QStringLiteral("All edges"));
}

void TstTableWindows::wizardColourBox()
{
    QWidget owner;
    TTableWizard wizard(&owner);
    // The lowest byte is red, so the number reads blue, green, red, while the text in the box is
    // red first: 0x0080FF becomes FF8000.
    m_fixture->prompts().answerColor(0x0080FF); // red FF, green 80, blue 00
    // Answers are used in the order they are queued. This one, for the second click, has no value
    // and stands for a cancelled dialog.
    m_fixture->prompts().answerColor(std::nullopt);
    wizard.BgCol->setText(QStringLiteral("#102030"));
    wizard.BgCol->button()->click();
    QCOMPARE(wizard.BgCol->text(), QStringLiteral("FF8000"));
    wizard.BgCol->button()->click(); // cancelled: the text stays
    QCOMPARE(wizard.BgCol->text(), QStringLiteral("FF8000"));
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    QCOMPARE(m_fixture->prompts().asked()[0].kind, QStringLiteral("color"));
}

void TstTableWindows::colourBoxFromTheKeyboard()
{
    QWidget owner;
    TTableWizard wizard(&owner);
    wizard.show();
    wizard.activateWindow();
    // Keyboard focus is looked up through the application, which knows it only for an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    // Tab goes from each colour's text to its button, and Space there opens the dialog.
    for (TColorBox *box : {wizard.BgCol, wizard.BCol, wizard.DCol, wizard.LCol}) {
        box->edit()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box->button()));
    }
    m_fixture->prompts().answerColor(0x0000FF);
    QTest::keyClick(wizard.LCol->button(), Qt::Key_Space);
    QCOMPARE(wizard.LCol->text(), QStringLiteral("FF0000"));
    // Alt+Down and F4 in the text open it too.
    m_fixture->prompts().answerColor(0x00FF00);
    // Two answers are now waiting: green for Alt+Down and blue for F4. As the lowest byte is red,
    // 0xFF0000 comes out as 0000FF.
    m_fixture->prompts().answerColor(0xFF0000);
    QTest::keyClick(wizard.BgCol->edit(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(wizard.BgCol->text(), QStringLiteral("00FF00"));
    QTest::keyClick(wizard.BgCol->edit(), Qt::Key_F4);
    QCOMPARE(wizard.BgCol->text(), QStringLiteral("0000FF"));
    QCOMPARE(m_fixture->prompts().asked().size(), 3);
    // A plain Down is no colour dialog.
    QTest::keyClick(wizard.BgCol->edit(), Qt::Key_Down);
    // The count stays at three, one for Space and two for the text field, which shows that Down
    // needs Alt to open the dialog.
    QCOMPARE(m_fixture->prompts().asked().size(), 3);
    QVERIFY(wizard.LCol->button()->toolTip().contains(QStringLiteral("Alt+Down")));
}

void TstTableWindows::wizardGridAndSpans()
{
    QWidget owner;
    TTableWizard wizard(&owner);
    // The wizard isn't shown in this test, so it gets its size by hand before the mouse presses
    // aim at cell positions.
    wizard.resize(wizard.sizeHint());
    wizard.bNextClick();
    wizard.r1->setValue(3);
    wizard.c1->setValue(3);
    QCOMPARE(wizard.model().rows(), 3);

    // Only the arrows change a span, and the box shows the span that took effect.
    QVERIFY(wizard.SR->findChild<QLineEdit *>());
    // Typing is locked because a typed span could be one the model refuses. An arrow press asks
    // for one step at a time.
    QVERIFY(wizard.SR->findChild<QLineEdit *>()->isReadOnly());
    wizard.SR->stepBy(1);
    wizard.SC->stepBy(1);
    QCOMPARE(wizard.SR->value(), 2);
    QCOMPARE(wizard.model().selectedCell().columnSpan, 2);
    wizard.SR->stepBy(1);
    // The span already covers the three rows of the grid. The model refuses a fourth, and the box
    // goes on showing 3.
    wizard.SR->stepBy(1); // past the last row: refused
    QCOMPARE(wizard.SR->value(), 3);
    QCOMPARE(wizard.model().selectedCell().rowSpan, 3);
    wizard.SR->stepBy(-1);
    QCOMPARE(wizard.SR->value(), 2);

    // A press inside the span selects it; a press on r3c3 selects that cell and shows its values.
    wizard.dWidth->setText(QStringLiteral("50%"));
    QTest::mouseClick(wizard.Panel1, Qt::LeftButton, {}, wizard.Panel1->cellRect({2, 2}).center());
    QCOMPARE(wizard.model().selected(), CellPos({2, 2}));
    QCOMPARE(wizard.SR->value(), 1);
    QCOMPARE(wizard.dWidth->text(), QString());
    wizard.dWrap->setChecked(true);
    // {1, 1} lies inside the span, so the press selects r1c1 and its boxes fill with that cell's
    // values again.
    QTest::mouseClick(wizard.Panel1, Qt::LeftButton, {}, wizard.Panel1->cellRect({1, 1}).center());
    QCOMPARE(wizard.model().selected(), CellPos({0, 0}));
    QCOMPARE(wizard.dWidth->text(), QStringLiteral("50%"));
    QCOMPARE(wizard.model().cell({2, 2}).properties.noWrap, true);

    // Fewer rows: r3c3 would vanish, so r1c1 is selected; spans and properties are gone.
    QTest::mouseClick(wizard.Panel1, Qt::LeftButton, {}, wizard.Panel1->cellRect({2, 2}).center());
    wizard.r1->setValue(2);
    QCOMPARE(wizard.model().selected(), CellPos({0, 0}));
    QCOMPARE(wizard.SR->value(), 1);
    QCOMPARE(wizard.model().cell({0, 0}).rowSpan, 1);
    // Next on the last page finishes the wizard, and only then is the markup read. Two rows of
    // three single cells make the six opening tags.
    wizard.bNextClick();
    QCOMPARE(wizard.result().count(QStringLiteral("<TD")), 6);
}

void TstTableWindows::wizardHelpFollowsPage()
{
    QWidget owner;
    TTableWizard wizard(&owner);
    wizard.butHelp->click();
    QVERIFY(helpWindow());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Table Wizard: the table")));
    wizard.bNextClick();
    // F1 has to follow the current page just as the Help button does. Page 1 was tried with the
    // button, page 2 is tried with the key.
    QTest::keyClick(&wizard, Qt::Key_F1);
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Table Wizard: rows, columns and cells")));
    // The help window isn't a local object of this test, so it is closed by hand.
    helpWindow()->close();
}

void TstTableWindows::textsFitInAWideFont()
{
    // Has to come before the windows are built, so that they are laid out with the wide font.
    WideApplicationFont wide;
    QWidget owner;
    TTableWizard wizard(&owner);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QStringList cut = cutOffTexts(&wizard);
    wizard.bNextClick();
    // Lets page 2 finish its layout, as its labels might otherwise be measured with old sizes.
    QCoreApplication::processEvents();
    cut += cutOffTexts(&wizard);
    TTableDlg *picker = new TTableDlg(&owner);
    picker->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    cut += cutOffTexts(picker);
    QVERIFY(picker->Label1->width() >= picker->Label1->sizeHint().width());
    picker->close();
    // The texts from both pages and the picker are collected first, so a failure names each of
    // them at once.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstTableWindows::accessKeysReachTheirBoxes()
{
    // A label's access key gives focus to its buddy only when the buddy takes focus itself.
    QWidget owner;
    TTableWizard wizard(&owner);
    const QList<QLabel *> labels = wizard.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        // A label without a buddy has no box to pass focus to, so there is nothing to check.
        if (!label->buddy())
            continue;
        // A box made of several widgets may accept no focus by itself, and the label's key would
        // then do nothing. The label's text in the message tells which one failed.
        QVERIFY2(label->buddy()->focusPolicy() & Qt::TabFocus, qPrintable(label->text()));
    }
    // A colour box is made of a text field and a button. Focus given to the whole has to arrive in
    // the text field.
    wizard.BgCol->setFocus();
    QCOMPARE(wizard.focusWidget(), static_cast<QWidget *>(wizard.BgCol->edit()));
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TstTableWindows)
#include "tst_tablewindows.moc"
