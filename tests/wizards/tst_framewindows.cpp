// The frameset wizard in the main window, headless: the menu item opens it, the pages follow each
// other with Next and Previous, the bars take their counts from the keys, the frame cells keep what
// was typed, Browse makes addresses relative to the base folder, and Finish inserts the frameset and
// remembers the frame names.
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompLists.h"
#include "support/MarkedText.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "wizards/FrameWizard.h"
#include "wizards/NumberBox.h"
#include "wizards/TableEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

// The wizard is driven in two ways: through the menu action, where a handler works the modal
// window and the editor text is compared afterwards, and as a local object whose slots and
// controls are used directly. Page 1 sets direction and count; rows then go through page 2 (bars)
// and page 4 (frames), columns through pages 3 and 5, and Previous walks the same path back. A
// fixture is made before each test and destroyed after it. The settings and the remembered targets
// are reached through global functions, so a test that expects no targets depends on none being
// left from an earlier one.
class TstFrameWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertMenuItem();
    void finishInsertsAndRemembersNames();
    void cancelInsertsNothing();
    void barsTakeDigitsAndArrows();
    void pagesForwardAndBack();
    void enterOnPageOneIsNext_data();
    void enterOnPageOneIsNext();
    void frameCellsKeepWhatWasTyped();
    void pictureFitsItsArea_data();
    void pictureFitsItsArea();
    void wizardsKeepTheirSize();
    void browseAsksForABaseFolderOnce();
    void browseBesideASavedDocument();
    void helpFollowsPage();
    void textsFitInAWideFont();

private:
    // Lives for one test, from init to cleanup; the tests reach the scripted prompts and the test
    // folder through it.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstFrameWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstFrameWindows::cleanup()
{
    // Qt Test calls this after a failed test too. The windows are locals of the test functions, so
    // they are gone before the fixture is.
    m_fixture.reset();
}

void TstFrameWindows::insertMenuItem()
{
    const HostWindow window = WindowFixture::buildHostWindow();
    QAction *frameset = window->action(QStringLiteral("Frameset1"));
    QVERIFY(frameset);
    QCOMPARE(frameset->text(), QStringLiteral("Fra&meset..."));
    QCOMPARE(frameset->statusTip(), QStringLiteral("Start the visual frameset wizard"));
    const QList<QAction *> items = window->menu(TopMenu::Insert)->actions();
    // The place is checked against the two neighbours, so items added elsewhere in the menu do not
    // disturb the test.
    const qsizetype at = items.indexOf(frameset);
    QCOMPARE(items.value(at - 1)->objectName(), QStringLiteral("Form1"));
    QCOMPARE(items.value(at + 1)->objectName(), QStringLiteral("InsertSepWizards"));
}

void TstFrameWindows::finishInsertsAndRemembersNames()
{
    // Set before the wizard opens; the expected markup below is in lower case because of it.
    settings().lowercaseTags = true;
    const HostWindow window = WindowFixture::buildHostWindow();
    window.widget()->show();
    // The brackets mark the selection, here the x. Finish replaces it, and the bar in the expected
    // text shows the caret behind the inserted markup.
    marked::load(*window->editor(), QStringLiteral("a[x]b"));
    // The handler has to be in place before the action is triggered, because the checks after the
    // trigger expect the wizard to have been worked through and closed by then.
    whenModal<TFrameWizard>([main = window.widget()](TFrameWizard &wizard) {
        QCOMPARE(wizard.parentWidget(), static_cast<QWidget *>(main));
        QCOMPARE(wizard.page(), 1);
        QVERIFY(!wizard.bPrev->isEnabled());
        wizard.rnum->setValue(2);
        wizard.cbBorder->setChecked(true);
        wizard.bNext->click();
        QCOMPARE(wizard.page(), 2);
        // Bars count from 0, so the 2 goes to the second row while the first keeps its single
        // frame. This is why the markup has one plain frame and then an inner frameset of two.
        wizard.RowBars->select(1);
        QTest::keyClick(wizard.RowBars, Qt::Key_2);
        wizard.bNext->click();
        QCOMPARE(wizard.page(), 4);
        QCOMPARE(wizard.bNext->text(), QStringLiteral("Fi&nish"));
        QCOMPARE(wizard.RowEditor.name->text(), QStringLiteral("Frame1"));
        wizard.RowEditor.name->setText(QStringLiteral("top"));
        wizard.RowEditor.scrolling->setCurrentIndex(2);
        // The arguments are part and frame, both from 0: the second frame of the second row,
        // Frame3. The name and scrolling typed so far stay with the first frame, as the markup
        // shows.
        wizard.c1MouseDown(1, 1);
        wizard.RowEditor.name->clear(); // an empty name is written, not remembered
        // On page 4 the same button is Finish, so this click ends the wizard.
        wizard.bNext->click();
    });
    window->action(QStringLiteral("Frameset1"))->trigger();
    QCOMPARE(marked::show(*window->editor()),
             QStringLiteral("a<frameset rows=\"50%,*\" frameborder=\"0\" framespacing=\"0\" border=\"0\">\r\n"
                            "\t<frame name=\"top\" src=\"\" scrolling=\"NO\">\r\n"
                            "\t<frameset cols=\"50%,*\">\r\n"
                            "\t\t<frame name=\"Frame2\" src=\"\">\r\n"
                            "\t\t<frame name=\"\" src=\"\">\r\n"
                            "\t</frameset>\r\n</frameset>\r\n|b"));
    QCOMPARE(rememberedTargets().entries(), QStringList({"top", "Frame2"}));
}

void TstFrameWindows::cancelInsertsNothing()
{
    const HostWindow window = WindowFixture::buildHostWindow();
    window.widget()->show();
    marked::load(*window->editor(), QStringLiteral("a[x]b"));
    whenModal<TFrameWizard>([](TFrameWizard &wizard) {
        // Two steps lead to the frames page, so Escape is tried when a complete frameset is
        // already there to be inserted.
        wizard.bNext->click();
        wizard.bNext->click();
        QTest::keyClick(&wizard, Qt::Key_Escape);
    });
    window->action(QStringLiteral("Frameset1"))->trigger();
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("a[x]b"));
    QVERIFY(rememberedTargets().isEmpty());
}

void TstFrameWindows::barsTakeDigitsAndArrows()
{
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    wizard.rnum->setValue(3);
    // Entering the bars page takes over the count from page 1, and new bars start at one frame
    // each.
    wizard.bNextClick();
    TFrameBars *bars = wizard.RowBars;
    QCOMPARE(bars->counts(), QList<int>({1, 1, 1}));
    // A count of 0 marks a bar that is not in use.
    QCOMPARE(bars->count(3), 0);
    // Digits go to the selected bar, at first bar 0. The 0 and the letter after it are ignored, so
    // the 5 stays.
    QTest::keyClick(bars, Qt::Key_5);
    QTest::keyClick(bars, Qt::Key_0); // no count
    QTest::keyClick(bars, Qt::Key_A);
    QCOMPARE(bars->count(0), 5);
    // From bar 0 the presses lead to 1 and 2, and the third has no effect.
    QTest::keyClick(bars, Qt::Key_Down);
    QTest::keyClick(bars, Qt::Key_Down);
    QTest::keyClick(bars, Qt::Key_Down); // the fourth bar is grey
    QCOMPARE(bars->selected(), 2);
    // Bar 2 is still selected and takes the 9, which gives {5, 1, 9} once the clicks are done.
    QTest::keyClick(bars, Qt::Key_9);
    QTest::mouseClick(bars, Qt::LeftButton, {}, bars->barRect(5).center()); // grey: nothing
    QCOMPARE(bars->selected(), 2);
    QTest::mouseClick(bars, Qt::LeftButton, {}, bars->barRect(1).center());
    QCOMPARE(bars->selected(), 1);
    QCOMPARE(bars->counts(), QList<int>({5, 1, 9}));

    // Fewer rows grey the last bar out; raising the count again brings it back at 1.
    wizard.bPrevClick();
    wizard.rnum->setValue(2);
    wizard.bNextClick();
    QCOMPARE(bars->count(2), 0);
    wizard.bPrevClick();
    wizard.rnum->setValue(3);
    wizard.bNextClick();
    // The third bar has lost its 9, while the two that stayed in use keep their counts.
    QCOMPARE(bars->counts(), QList<int>({5, 1, 1}));
}

void TstFrameWindows::pagesForwardAndBack()
{
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    // The direction decides which of the two number boxes can be used.
    wizard.rbCol->click();
    QVERIFY(wizard.cnum->isEnabled() && !wizard.rnum->isEnabled());
    wizard.cnum->setValue(2);
    wizard.bNextClick();
    QCOMPARE(wizard.page(), 3);
    QVERIFY(wizard.bPrev->isEnabled());
    wizard.bNextClick();
    QCOMPARE(wizard.page(), 5);
    // This name is there to be lost: going back to the bars and on again builds new records, and
    // the field shows Frame1.
    wizard.ColEditor.name->setText(QStringLiteral("changed"));
    wizard.bPrevClick();
    QCOMPARE(wizard.page(), 3);
    QCOMPARE(wizard.bNext->text(), QStringLiteral("&Next >>"));
    wizard.bNextClick(); // the frames start afresh
    QCOMPARE(wizard.ColEditor.name->text(), QStringLiteral("Frame1"));
    wizard.bPrevClick();
    wizard.bPrevClick();
    QCOMPARE(wizard.page(), 1);
    QVERIFY(!wizard.bPrev->isEnabled());
    // The direction outlasts the way back to page 1.
    QVERIFY(wizard.layout().columns);
}

void TstFrameWindows::enterOnPageOneIsNext_data()
{
    QTest::addColumn<QString>("focused");
    // The values are object names, which findChild looks up in the test; renaming a control in the
    // wizard means changing its row here.
    QTest::newRow("count") << "rnum";
    QTest::newRow("direction") << "rbRow";
    QTest::newRow("check box") << "cbNoFrames";
}

void TstFrameWindows::enterOnPageOneIsNext()
{
    QFETCH(QString, focused);
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    wizard.show();
    // The window must be up before a control in it can really take the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QWidget *box = wizard.findChild<QWidget *>(focused);
    QVERIFY(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(wizard.page(), 2);
    // Further on, Enter is no Next: a typed count is confirmed by it on the bars page.
    QTest::keyClick(wizard.RowBars, Qt::Key_Return);
    QCOMPARE(wizard.page(), 2);
}

void TstFrameWindows::pictureFitsItsArea_data()
{
    QTest::addColumn<bool>("columns");
    QTest::addColumn<int>("parts");
    // Two directions with one to nine parts make 18 rows, and the test tries one to nine frames
    // within each.
    for (const bool columns : {false, true}) {
        for (int parts = 1; parts <= 9; ++parts)
            QTest::addRow("%s %d", columns ? "columns" : "rows", parts) << columns << parts;
    }
}

void TstFrameWindows::pictureFitsItsArea()
{
    // Every cell with the line around it stays inside the picture, whatever the counts.
    QFETCH(bool, columns);
    QFETCH(int, parts);
    TFrameLayout picture(columns);
    // The picture is never shown or put into a layout here, so it has to be given its preferred
    // size by hand.
    picture.resize(picture.sizeHint());
    // One pixel less on each side leaves room for the line around a cell; a cell touching the
    // widget's edge would fail.
    const QRect inside = picture.rect().adjusted(1, 1, -1, -1);
    for (int frames = 1; frames <= 9; ++frames) {
        // The round brackets matter: they make a list of parts entries that all equal frames. With
        // braces, 9 parts of 2 frames would become the two-entry list {9, 2}.
        picture.setCounts(QList<int>(parts, frames));
        for (int part = 0; part < parts; ++part) {
            for (int frame = 0; frame < frames; ++frame) {
                const QRect cell = picture.cellRect(part, frame);
                QVERIFY2(inside.contains(cell), qPrintable(QStringLiteral("frames %1, cell %2.%3 at %4,%5 %6x%7")
                                                               .arg(frames).arg(part).arg(frame).arg(cell.x())
                                                               .arg(cell.y()).arg(cell.width()).arg(cell.height())));
            }
        }
    }
}

void TstFrameWindows::wizardsKeepTheirSize()
{
    // The layout picture does not stretch, so neither do the windows around it.
    QWidget owner;
    TFrameWizard frames(QString(), &owner);
    // Equal minimum and maximum sizes are what stops a window from being resized.
    QCOMPARE(frames.minimumSize(), frames.maximumSize());
    TTableWizard table(&owner);
    QCOMPARE(table.minimumSize(), table.maximumSize());
}

void TstFrameWindows::frameCellsKeepWhatWasTyped()
{
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    // With page 1 left at its start values there is one row, so the 3 typed next gives a single
    // part of three frames.
    wizard.bNextClick();
    QTest::keyClick(wizard.RowBars, Qt::Key_3);
    wizard.bNextClick();
    // One editor serves all the cells of the rows page. Selecting a cell puts its record into
    // these fields, and what was typed for the cell before must be kept first.
    TFrameEditor &e = wizard.RowEditor;
    e.name->setText(QStringLiteral("left"));
    e.marginWidth->setValue(4);
    e.noResize->setChecked(true);
    QTest::mouseClick(wizard.RowLayout, Qt::LeftButton, {}, wizard.RowLayout->cellRect(0, 2).center());
    QCOMPARE(wizard.selectedFrame(), 2);
    QCOMPARE(e.name->text(), QStringLiteral("Frame3"));
    // An unset margin shows as -1, so the 4 typed for the first frame has not leaked into the
    // third.
    QCOMPARE(e.marginWidth->value(), -1);
    QVERIFY(!e.noResize->isChecked());
    QTest::mouseClick(wizard.RowLayout, Qt::LeftButton, {}, wizard.RowLayout->cellRect(0, 0).center());
    QCOMPARE(e.name->text(), QStringLiteral("left"));
    QCOMPARE(e.marginWidth->value(), 4);
    // The first frame is selected again at this point, and its margin has to be in the layout as
    // well.
    const FramesetLayout l = wizard.layout();
    QCOMPARE(l.parts.size(), 1);
    QCOMPARE(l.parts[0].size(), 3);
    QCOMPARE(l.parts[0][0].marginWidth, 4);
    QCOMPARE(l.parts[0][1].marginWidth, -1);
}

void TstFrameWindows::browseAsksForABaseFolderOnce()
{
    QWidget owner;
    // This name belongs to no saved document, so the wizard starts without a base folder and
    // Browse has to ask for one.
    TFrameWizard wizard(QStringLiteral("Untitled.htm"), &owner);
    QVERIFY(wizard.baseFolder().isEmpty());
    wizard.bNextClick();
    wizard.bNextClick();
    const QString site = m_fixture->env().path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site + QStringLiteral("/pages")));

    // Answers are set before the click that uses them. A cancelled folder question ends Browse at
    // once, with no file question after it.
    m_fixture->prompts().answerFolder(std::nullopt); // cancelled: nothing changes
    wizard.SP2Click();
    QCOMPARE(wizard.RowEditor.url->text(), QString());
    m_fixture->prompts().answerFolder(site);
    m_fixture->prompts().answerFile(site + QStringLiteral("/pages/a.htm"));
    wizard.SP2Click();
    // The folder was answered without a closing slash and is kept with one.
    QCOMPARE(wizard.baseFolder(), site + QStringLiteral("/"));
    QCOMPARE(wizard.RowEditor.url->text(), QStringLiteral("pages/a.htm"));
    m_fixture->prompts().answerFile(QString()); // cancelled: the address stays
    // Alt+Down does the same as the Browse button. The base folder is known by now, so the file
    // question comes straight away.
    QTest::keyClick(&wizard, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(wizard.RowEditor.url->text(), QStringLiteral("pages/a.htm"));

    // Four questions in order: the cancelled folder, the folder, the chosen file and the cancelled
    // file. A folder question in the last Browse would make it five.
    const QList<ScriptedPrompts::Asked> &asked = m_fixture->prompts().asked();
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked[0].kind, QStringLiteral("folder"));
    QVERIFY(asked[0].caption.startsWith(QStringLiteral("The current document hasn't been saved.")));
    QCOMPARE(asked[2].kind, QStringLiteral("open"));
    QCOMPARE(asked[2].dialog.title, QStringLiteral("Select File for Link"));
    QCOMPARE(asked[2].dialog.filter, QStringLiteral("All files (*.*)|*.*"));
    QCOMPARE(asked[2].dialog.folder, site + QStringLiteral("/"));
    QCOMPARE(asked[3].kind, QStringLiteral("open"));
}

void TstFrameWindows::browseBesideASavedDocument()
{
    const QString site = m_fixture->env().path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site + QStringLiteral("/frames")));
    // An empty file on disk serves as the saved document, and its folder becomes the base without
    // a question.
    QFile page(site + QStringLiteral("/frames/index.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    QWidget owner;
    TFrameWizard wizard(page.fileName(), &owner);
    QCOMPARE(wizard.baseFolder(), site + QStringLiteral("/frames/"));
    wizard.bNextClick();
    wizard.bNextClick();
    m_fixture->prompts().answerFile(site + QStringLiteral("/menu.htm"));
    wizard.RowEditor.browse->click();
    // From site/frames/ one step up leads to site/, where menu.htm lies.
    QCOMPARE(wizard.RowEditor.url->text(), QStringLiteral("../menu.htm"));
    // The one question is the file; no folder was asked for.
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
}

void TstFrameWindows::helpFollowsPage()
{
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    // In the order of the pages on the rows path: 1, 2 and 4.
    const QStringList titles = {"Frameset Wizard: rows or columns", "Frameset Wizard: frames in each part",
                                "Frameset Wizard: the frames"};
    for (const QString &title : titles) {
        QTest::keyClick(&wizard, Qt::Key_F1);
        QVERIFY(helpWindow());
        QVERIFY2(helpWindow()->pageText().contains(title), qPrintable(title));
        // In the third pass this is Finish, pressed after the last title has been checked.
        wizard.bNextClick();
    }
    helpWindow()->close();
}

void TstFrameWindows::textsFitInAWideFont()
{
    // Declared first, so the font is there when the wizard is built and goes only after the wizard
    // has been destroyed.
    WideApplicationFont wide;
    QWidget owner;
    TFrameWizard wizard(QString(), &owner);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QStringList cut;
    // Cut-off texts are collected rather than checked page by page, so one run reports those of
    // all five pages. Pending events are handled first, so that the new page is laid out before it
    // is measured.
    const auto check = [&cut, &wizard] {
        QCoreApplication::processEvents();
        cut += cutOffTexts(&wizard);
    };
    check(); // rows or columns
    wizard.bNextClick();
    check(); // row bars
    wizard.bNextClick();
    check(); // rows layout
    // From page 4 back to page 1, where the direction can be changed for the column pages.
    wizard.bPrevClick();
    wizard.bPrevClick();
    wizard.rbCol->click();
    wizard.bNextClick();
    check(); // column bars
    wizard.bNextClick();
    check(); // columns layout
    QVERIFY(wizard.RowBars->width() >= wizard.RowBars->sizeHint().width());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Widgets need the full application object that this main creates.
QTEST_MAIN(TstFrameWindows)
#include "tst_framewindows.moc"
