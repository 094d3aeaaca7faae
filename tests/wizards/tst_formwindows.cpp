// The form wizard and its field dialogs in the main window, headless: the menu item opens the
// wizard, Enter on page 1 is Next, a field added through its dialog appears in the list and the
// preview, the list buttons act only on a focused row, and Finish inserts the form at the caret.
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompLists.h"
#include "support/MarkedText.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WebScript.h"
#include "support/WindowFixture.h"
#include "web/SafeWebPage.h"
#include "wizards/FrmAddRB.h"
#include "wizards/FrmArea.h"
#include "wizards/FrmButton.h"
#include "wizards/FrmCheckbox.h"
#include "wizards/FrmChooseEntry.h"
#include "wizards/FrmField.h"
#include "wizards/FrmHidden.h"
#include "wizards/FrmRBGroup.h"
#include "wizards/FrmSelect.h"
#include "wizards/FrmSubmit.h"
#include "wizards/FormWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

/** Exposes the page's navigation decisions. */
class PageProbe : public TSafeWebPage
{
public:
    using TSafeWebPage::acceptNavigationRequest;
    using TSafeWebPage::createWindow;
};

// Looks among the toolbar's children by object name. An unknown name gives null, so the names
// passed here must match the ones the wizard sets on its actions.
QAction *tool(TFrmWizard &wizard, const char *name)
{
    return wizard.ControlBar1->findChild<QAction *>(QLatin1String(name));
}

} // namespace

// Windows are driven for real here, and modal ones through whenModal: the steps are handed over
// first, then the call that opens the dialog is made, since that call comes back only after the
// dialog is closed.
class TstFormWindows : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application. The attribute has to be set by then,
    // because Qt WebEngine needs the shared OpenGL contexts and setting it later has no effect.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void init();
    void cleanup();

    void insertMenuItem();
    void enterIsNextAndFinishInserts();
    void cancelInsertsNothing();
    void pageOneStartValues();
    void listButtonsFollowTheFocusedRow();
    void pageTwoFromTheKeyboard();
    void previewShowsTheFormAndStaysOnIt();
    void radioGroupDialogs();
    void selectListDialogs();
    void chooserMessageInTwoLines_data();
    void chooserMessageInTwoLines();
    void spanBoxesOnlyInTableLayout();
    void submitBoxesFollowTheirCheckBoxes();
    void helpFollowsPage();
    void textsFitInAWideFont();

private:

    // Held by pointer so that it can be built anew for each test and destroyed at a set moment,
    // while the application still exists.
    std::unique_ptr<WindowFixture> m_fixture;
};

// Runs before each test slot, so settings and prompts are reached through a fixture that no
// earlier test has used.
void TstFormWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

// Qt Test calls this after a failed test too, so a broken check doesn't leave its fixture to the
// next test.
void TstFormWindows::cleanup()
{
    m_fixture.reset();
}

void TstFormWindows::insertMenuItem()
{
    auto window = m_fixture->makeHostWindow();
    QAction *form = window->action(QStringLiteral("Form1"));
    QVERIFY(form);
    QCOMPARE(form->text(), QStringLiteral("&Form..."));
    QCOMPARE(form->statusTip(), QStringLiteral("Start the visual form wizard"));
    // The place in the menu is checked relative to its neighbour: the form item stands directly
    // behind the table item, wherever the two are in the list.
    const QList<QAction *> items = window->menu(TopMenu::Insert)->actions();
    const qsizetype at = items.indexOf(form);
    QCOMPARE(items.value(at - 1)->objectName(), QStringLiteral("Table1"));
}

void TstFormWindows::enterIsNextAndFinishInserts()
{
    // Set before the insertion, so the result at the end has lower-case names while values such as
    // POST and TEXT keep their capitals.
    settings().lowercaseTags = true;
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("ab[xy]cd"));
    // Queued before the menu item is triggered, because triggering runs the wizard to its end. The
    // checks after the trigger see the finished editor.
    whenModal<TFrmWizard>([main = window.widget()](TFrmWizard &wizard) {
        QCOMPARE(wizard.parentWidget(), static_cast<QWidget *>(main));
        QCOMPARE(wizard.page(), 1);
        wizard.EdName->setText(QStringLiteral("Order"));
        wizard.cbTable->setChecked(false);
        // The key goes to the method box and not to the button, which shows that Enter moves on
        // from inside a field of page 1.
        QTest::keyClick(wizard.ComboMethod, Qt::Key_Return);
        QCOMPARE(wizard.page(), 2);
        QCOMPARE(wizard.butNext->text(), QStringLiteral("Fi&nish"));

        // Nested in the same way: the steps for the field dialog are set before the toolbar action
        // opens it on top of the wizard.
        whenModal<TFrmField>([](TFrmField &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Field"));
            QCOMPARE(dialog.SizeSpin->value(), 40);
            dialog.edName->setText(QStringLiteral("user"));
            dialog.edLabel->setText(QStringLiteral("Name:"));
            dialog.butOK->click();
        });
        tool(wizard, "Field")->trigger();
        // The accepted dialog has become one list row, shown under the field's name.
        QCOMPARE(wizard.Tree->count(), 1);
        QCOMPARE(wizard.Tree->item(0)->text(), QStringLiteral("user"));

        // Cancelling a field dialog adds nothing, so the list still counts one.
        whenModal<TFrmHidden>([](TFrmHidden &dialog) { dialog.butCancel->click(); });
        tool(wizard, "Hidden")->trigger();
        QCOMPARE(wizard.Tree->count(), 1);
        // The same button that was Next finishes on page 2, as its changed text above says.
        wizard.butNext->click();
    });
    window->action(QStringLiteral("Form1"))->trigger();
    // The selected xy is replaced and the caret stands behind </form>. The flow layout comes from
    // the cleared table box: label, break, input and paragraph tag on lines of their own.
    QCOMPARE(marked::show(*window->editor()),
             QStringLiteral("ab<form name=\"Order\" method=\"POST\">\r\nName:\r\n<br>\r\n"
                            "<input type=\"TEXT\" name=\"user\" size=\"40\">\r\n<p>\r\n\r\n</form>|cd"));
}

void TstFormWindows::cancelInsertsNothing()
{
    auto window = m_fixture->makeHostWindow();
    marked::load(*window->editor(), QStringLiteral("a[b]c"));
    whenModal<TFrmWizard>([](TFrmWizard &wizard) {
        // The wizard is brought to page 2 and given a field first, so there would be a form to
        // insert when Escape closes it.
        wizard.butNextClick();
        wizard.addField(FormField{});
        QTest::keyClick(&wizard, Qt::Key_Escape);
    });
    window->action(QStringLiteral("Form1"))->trigger();
    // The selection is still there and the editor counts as unmodified, so cancelling leaves no
    // trace for undo or saving either.
    QCOMPARE(marked::show(*window->editor()), QStringLiteral("a[b]c"));
    QVERIFY(!window->editor()->isModified());
}

void TstFormWindows::pageOneStartValues()
{
    // Has to come before the wizard is built, so that the target is already remembered when its
    // list is filled.
    rememberedTargets().addBack(QStringLiteral("Frame1"));
    QWidget owner;
    TFrmWizard wizard(&owner);
    QCOMPARE(wizard.ComboMethod->currentText(), QStringLiteral("POST"));
    QCOMPARE(wizard.ComboTarget->currentText(), QString());
    // Five entries come before the remembered one, which therefore has index 5; the shown text
    // stays empty until something is chosen.
    QCOMPARE(wizard.ComboTarget->count(), 6);
    QCOMPARE(wizard.ComboTarget->itemText(5), QStringLiteral("Frame1"));
    QCOMPARE(wizard.ComboType->currentText(), QString());
    QVERIFY(wizard.cbTable->isChecked());
    wizard.ComboTarget->setCurrentIndex(5);
    // The encoding box takes typed text as well, and attributes() must return it as typed, not
    // just entries of the list.
    wizard.ComboType->setEditText(QStringLiteral("text/plain"));
    const FormAttributes a = wizard.attributes();
    QCOMPARE(a.target, QStringLiteral("Frame1"));
    QCOMPARE(a.encType, QStringLiteral("text/plain"));
    QVERIFY(a.tableLayout);
}

void TstFormWindows::listButtonsFollowTheFocusedRow()
{
    QWidget owner;
    TFrmWizard wizard(&owner);
    wizard.butNextClick();
    // Fields are added directly, without their dialogs. The kind stays at its default, since just
    // the names matter for following the order.
    for (const char *name : {"a", "b", "c"}) {
        FormField f;
        f.name = QString::fromLatin1(name);
        wizard.addField(f);
    }
    // Adding leaves no row focused, so all three buttons are off although the list has three rows.
    QVERIFY(!wizard.butUp->isEnabled() && !wizard.butDown->isEnabled() && !wizard.butDelete->isEnabled());
    // The slot is called directly because a click on a disabled button does nothing and wouldn't
    // reach it.
    wizard.butDeleteClick(); // nothing focused: nothing removed
    QCOMPARE(wizard.fields().size(), 3);

    wizard.Tree->setCurrentRow(0);
    QVERIFY(!wizard.butUp->isEnabled() && wizard.butDown->isEnabled() && wizard.butDelete->isEnabled());
    // The field a goes from row 0 to row 1 and the focus goes with it, so the next click moves a
    // again, to the end.
    wizard.butDown->click();
    QCOMPARE(wizard.Tree->item(1)->text(), QStringLiteral("a"));
    QCOMPARE(wizard.Tree->currentRow(), 1);
    wizard.butDown->click();
    QVERIFY(wizard.butUp->isEnabled() && !wizard.butDown->isEnabled());
    // The wizard's own list has the new order too, not just the visible rows; the markup is made
    // from the fields.
    QCOMPARE(wizard.fields().last().name, QStringLiteral("a"));

    // Delete the last row: the new last row has the focus, and the buttons say so.
    wizard.butDelete->click();
    QCOMPARE(wizard.Tree->count(), 2);
    QCOMPARE(wizard.Tree->currentRow(), 1);
    QVERIFY(wizard.butUp->isEnabled() && !wizard.butDown->isEnabled());
    // Two clicks in a row empty the list. That works because the focus stays on a remaining row
    // and so keeps the button enabled for the second click.
    wizard.butDelete->click();
    wizard.butDelete->click();
    QCOMPARE(wizard.Tree->count(), 0);
    QVERIFY(!wizard.butUp->isEnabled() && !wizard.butDown->isEnabled() && !wizard.butDelete->isEnabled());
}

void TstFormWindows::pageTwoFromTheKeyboard()
{
    QWidget owner;
    TFrmWizard wizard(&owner);
    // Keyboard focus needs a shown and active window; without the wait, focusWidget() could be
    // null and the Tab keys below would have no receiver.
    wizard.show();
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    wizard.butNextClick();
    for (const char *name : {"a", "b", "c"}) {
        FormField f;
        f.name = QString::fromLatin1(name);
        wizard.addField(f);
    }
    // The middle row is chosen so that up, down and delete are all enabled. Tab skips disabled
    // widgets, and with the first or last row one of them would be missing from the round.
    wizard.Tree->setCurrentRow(1);

    // Every button of the page is in the tab order.
    QList<QWidget *> wanted;
    // The toolbar holds actions, while the focus lands on the button the toolbar made for an
    // action, so that widget is the one to collect.
    for (const char *name : {"Hidden", "Field", "Area", "Cbox", "Radio", "Select", "Button", "Submit", "butRefresh"})
        wanted << wizard.ControlBar1->widgetForAction(tool(wizard, name));
    wanted << wizard.butUp << wizard.butDown << wizard.butDelete << wizard.Tree << wizard.Button1;
    // From the first field button on, the preview last: it keeps Tab for its own fields.
    QList<QWidget *> reached;
    wanted.first()->setFocus();
    // Follows Tab until it comes back to a widget already seen. The limit of 30 ends the loop if
    // that doesn't happen.
    for (int i = 0; i < 30 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // On failure the message lists the class, name and tooltip of the widgets that were reached,
    // which tells where the round broke off.
    for (QWidget *w : wanted)
        QVERIFY2(reached.contains(w), qPrintable([&] { QStringList n; for (QWidget *r : reached) n << QString::fromLatin1(r->metaObject()->className()) + r->objectName() + r->toolTip(); return n.join(", "); }()));

    // Each has a key, named in its tooltip.
    for (const char *name : {"Hidden", "Field", "Area", "Cbox", "Radio", "Select", "Button", "Submit", "butRefresh"}) {
        // The tooltip must start with the action's text and contain the shortcut in the platform's
        // own spelling, so the comparison uses NativeText too.
        const QAction *a = tool(wizard, name);
        QVERIFY2(!a->shortcut().isEmpty(), name);
        QVERIFY(a->toolTip().startsWith(a->text()));
        QVERIFY(a->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)));
    }
    // The list buttons have no action to ask for a shortcut, so the test looks for the bracket
    // that follows the text in the tooltip.
    for (QToolButton *b : {wizard.butUp, wizard.butDown, wizard.butDelete})
        QVERIFY2(b->toolTip().startsWith(b->text() + QStringLiteral(" (")), qPrintable(b->toolTip()));
    QCOMPARE(tool(wizard, "Hidden")->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(tool(wizard, "Submit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+8")));

    // The keys do what the buttons do.
    wizard.Tree->setFocus();
    // Row 1 is b in a, b, c. Ctrl+Up makes it the first, Ctrl+Down brings it back to row 1, and
    // Delete then removes it, which leaves a and c.
    wizard.Tree->setCurrentRow(1);
    QTest::keyClick(wizard.Tree, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(wizard.fields().first().name, QStringLiteral("b"));
    QTest::keyClick(wizard.Tree, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(wizard.fields().at(1).name, QStringLiteral("b"));
    QTest::keyClick(wizard.Tree, Qt::Key_Delete);
    QCOMPARE(wizard.fields().size(), 2);
    QCOMPARE(wizard.fields().at(1).name, QStringLiteral("c"));
    // The flag proves that the dialog opened; without it the test would also pass if the key did
    // nothing.
    bool asked = false;
    whenModal<TFrmHidden>([&asked](TFrmHidden &dialog) {
        asked = true;
        dialog.reject();
    });
    QTest::keyClick(wizard.Tree, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(asked);
}

void TstFormWindows::previewShowsTheFormAndStaysOnIt()
{
    // Lower case is switched on so that the capitals found in the page file further down show that
    // the preview doesn't follow the setting.
    settings().lowercaseTags = true;
    QWidget owner;
    TFrmWizard wizard(&owner);
    wizard.resize(640, 480);
    wizard.show();
    // The spy has to exist before page 2 is opened, because that starts the first load and its
    // signal could otherwise be missed.
    QSignalSpy loaded(wizard.previewPage(), &QWebEnginePage::loadFinished);
    wizard.butNextClick();
    // The long limit allows for the web engine's start, which can take seconds on a slow machine;
    // the wait ends as soon as the page is loaded.
    QVERIFY(loaded.wait(20000));
    QVERIFY(loaded.last().at(0).toBool());
    QCOMPARE(runScript(wizard.previewPage(), QStringLiteral("document.forms.length")).toInt(), 1);

    // An added field goes into the shown page; the result is the page the file gives.
    const int loads = int(loaded.size());
    const QString inputs = QStringLiteral("document.querySelectorAll('input').length");
    // Blanks and breaks between tags are dropped, so the patched page and the reloaded one are
    // compared by their elements and not by their line breaks.
    const QString form = QStringLiteral("document.forms[0].innerHTML.replace(/>\\s+</g, '><').trim()");
    FormField text;
    text.name = QStringLiteral("q");
    wizard.addField(text);
    // Asked repeatedly, because the change reaches the page some time after addField() has
    // returned and no load signal announces it.
    QTRY_COMPARE_WITH_TIMEOUT(runScript(wizard.previewPage(), inputs).toInt(), 1, 10000);
    FormField box;
    box.kind = FormFieldKind::Checkbox;
    box.name = QStringLiteral("c");
    // A label may hold markup of its own; it must arrive in the page as an element and not as
    // visible angle brackets.
    box.label = QStringLiteral("<B>Tick</B>");
    wizard.addField(box);
    QTRY_COMPARE_WITH_TIMEOUT(runScript(wizard.previewPage(), inputs).toInt(), 2, 10000);
    QCOMPARE(loaded.size(), loads);
    const QString patched = runScript(wizard.previewPage(), form).toString();
    QVERIFY(patched.contains(QStringLiteral("<b>Tick</b>")));
    // A full load from the file must give the same content as the patches did, or the preview
    // would depend on how the user got there.
    wizard.RefreshBrowser1Click();
    QVERIFY(loaded.wait(20000));
    QCOMPARE(runScript(wizard.previewPage(), form).toString(), patched);

    // A hidden field shows nothing: no refresh. The next field then loads the whole page.
    FormField hidden;
    hidden.kind = FormFieldKind::Hidden;
    // Counted afresh, since the refresh above has added a load. The hidden field must leave this
    // number as it is.
    const int reloads = int(loaded.size());
    wizard.addField(hidden);
    QCOMPARE(loaded.size(), reloads);
    wizard.addField(text);
    QVERIFY(loaded.wait(20000));
    // Four inputs: q, the checkbox, the hidden field and q again. The hidden one came along with
    // this load although adding it didn't start one.
    QCOMPARE(runScript(wizard.previewPage(), inputs).toInt(), 4);

    // The page file holds the capitals as built, whatever the tag-case setting.
    QFile page(wizard.previewFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("<INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"40\">"));
    page.close();

    // Links, submits and pop-ups go nowhere, Ctrl or not.
    PageProbe probe;
    // The probe gets the wizard's page file and is told to hold that page, so its decisions can be
    // asked directly without sending clicks to the browser.
    probe.setPageFile(wizard.previewFile());
    probe.setHoldPage(true);
    // A form sent to another address is refused, even as a main frame navigation, so trying the
    // submit button in the preview doesn't lead away from the form.
    QVERIFY(!probe.acceptNavigationRequest(QUrl(QStringLiteral("http://127.0.0.1:9/x")),
                                           QWebEnginePage::NavigationTypeFormSubmitted, true));
    // The page's own file has to stay allowed, or a refresh would be refused as well.
    QVERIFY(probe.acceptNavigationRequest(QUrl::fromLocalFile(wizard.previewFile()),
                                          QWebEnginePage::NavigationTypeReload, true));
    // No page is handed out for a new tab, so a link that asks for one has nowhere to open.
    QVERIFY(!probe.createWindow(QWebEnginePage::WebBrowserTab));

    // close() hides the window while the wizard object still lives, and its page file must still
    // be there at that point.
    const QString file = wizard.previewFile();
    wizard.close();
    QVERIFY(QFile::exists(file));
}

void TstFormWindows::radioGroupDialogs()
{
    QWidget owner;
    // The first argument says whether the form uses the table layout.
    TFrmRBGroup group(true, &owner);
    QCOMPARE(group.windowTitle(), QStringLiteral("Radio Button Group"));
    // Each round first sets up the answers and then opens the add dialog. The dialog must come up
    // empty the second time too, so nothing typed for Small is carried over.
    for (const auto &[value, text] : {std::pair{"s", "Small"}, std::pair{"m", "Medium"}}) {
        whenModal<TFrmAddRB>([value, text](TFrmAddRB &add) {
            QCOMPARE(add.windowTitle(), QStringLiteral("Add Radio Button"));
            QVERIFY(add.Edit1->text().isEmpty());
            add.Edit1->setText(QString::fromLatin1(value));
            add.Edit2->setText(QString::fromLatin1(text));
            add.accept();
        });
        group.Button3Click();
    }
    // A cancelled add dialog leaves no row, so the count below is two after three openings.
    whenModal<TFrmAddRB>([](TFrmAddRB &add) { add.reject(); });
    group.Button3Click();
    QCOMPARE(group.ListView1->topLevelItemCount(), 2);
    QCOMPARE(group.ListView1->topLevelItem(1)->text(1), QStringLiteral("Medium"));

    // Remove acts on the selected row only, and is disabled without one.
    group.ListView1->clearSelection();
    QVERIFY(!group.Button4->isEnabled());
    // Called directly, as the disabled button would swallow a click; with no row selected the slot
    // must leave the list alone.
    group.Button4Click();
    QCOMPARE(group.ListView1->topLevelItemCount(), 2);

    whenModal<TFrmChooseEntry>([](TFrmChooseEntry &chooser) {
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Select Checked Button"));
        // Three entries for two buttons, because a blank one for no choice comes first and is the
        // one shown at the start.
        QCOMPARE(chooser.ComboBox1->count(), 3);
        QCOMPARE(chooser.ComboBox1->currentIndex(), 0);
        // Entry 2 of the chooser is button 1 of the group, since the blank entry shifts the
        // numbers by one.
        chooser.ComboBox1->setCurrentIndex(2);
        chooser.reject(); // closing in any way takes the entry
    });
    // The chooser appears while OK is being handled, so the group is accepted only after it has
    // closed.
    group.butOK->click();
    QCOMPARE(group.result(), int(QDialog::Accepted));
    const FormField f = group.field();
    QCOMPARE(f.buttons.size(), 2);
    QCOMPARE(f.checkedButton, 1);
}

void TstFormWindows::selectListDialogs()
{
    QWidget owner;
    TFrmSelect select(&owner);
    // The answers are used up in the order given, one per click: a text, a cancelled prompt and an
    // empty text.
    m_fixture->prompts().answerInput(QStringLiteral("Red"));
    m_fixture->prompts().answerInput(std::nullopt);
    m_fixture->prompts().answerInput(QString());
    for (int i = 0; i < 3; ++i)
        select.Button3Click();
    QCOMPARE(m_fixture->prompts().asked().first().caption, QStringLiteral("Add List Item"));
    QCOMPARE(m_fixture->prompts().asked().first().text, QStringLiteral("Enter text for the new list item"));
    QCOMPARE(select.Box->count(), 2); // the empty text counts, the cancelled one does not
    // Without a selected row the removal does nothing and both items stay.
    select.Box->clearSelection();
    select.Button4Click();
    QCOMPARE(select.Box->count(), 2);
    // Row 1 is the empty item, so Red is the one left.
    select.Box->setCurrentRow(1);
    select.Button4Click();
    QCOMPARE(select.Box->count(), 1);

    whenModal<TFrmChooseEntry>([](TFrmChooseEntry &chooser) {
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose Selected Item"));
        chooser.accept(); // the empty entry
    });
    select.butOK->click();
    const FormField f = select.field();
    QCOMPARE(f.items, QStringList{QStringLiteral("Red")});
    // The blank entry gives -1, which stands for no selected item.
    QCOMPARE(f.selectedItem, -1);
    // One item but two options: for -1 the markup adds the empty selected option in front of Red.
    QCOMPARE(formFieldMarkup(f, false, MarkupStyle{}).count(QStringLiteral("<OPTION")), 2);
}

void TstFormWindows::chooserMessageInTwoLines_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Select Checked Button") << true
        << QStringList{"Select the radio button that should be shown as", "'checked' or leave blank if none should be checked."};
    QTest::newRow("Choose Selected Item") << false
        << QStringList{"Select the list item that should be shown as 'selected'", "or leave blank if none should be selected."};
}

// The radio column decides which dialog opens the chooser. In both cases the message has to show
// exactly two lines, also with a wide font.
void TstFormWindows::chooserMessageInTwoLines()
{
    QFETCH(bool, radio);
    QFETCH(QStringList, lines);
    // Made before the dialogs, so that their labels are laid out with the wide font from the
    // start.
    WideApplicationFont wide;
    QWidget owner;
    QStringList shown;
    whenModal<TFrmChooseEntry>([&shown](TFrmChooseEntry &chooser) {
        // Lets the pending layout finish; the label's size isn't settled before that, and the room
        // would be measured too small or too large.
        QCoreApplication::processEvents();
        const QLabel *label = chooser.Label1;
        const QRect room = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // Measures the text in the label's real width and with its own wrapping. The height of
        // 10000 sets no limit, so a third line would show up in the result.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
        // As many lines as the text has, each whole.
        QCOMPARE(needed.height() / label->fontMetrics().lineSpacing(), 2);
        QVERIFY(needed.width() <= room.width());
        // Trimmed because a line may end in a blank before its break, which isn't visible in the
        // label.
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            shown << line.trimmed();
        chooser.accept();
    });
    if (radio) {
        // Accepting the dialog is enough to bring up the chooser, even with no buttons or items
        // entered.
        TFrmRBGroup group(true, &owner);
        group.accept();
    } else {
        TFrmSelect select(&owner);
        select.accept();
    }
    QCOMPARE(shown, lines);
}

void TstFormWindows::spanBoxesOnlyInTableLayout()
{
    QWidget owner;
    // False means flow layout, where no row exists to span, so the box is disabled. In the table
    // layout it is enabled and starts checked for the checkbox.
    TFrmCheckbox flowBox(false, &owner);
    QVERIFY(!flowBox.cbSpan->isEnabled());
    TFrmCheckbox tableBox(true, &owner);
    QVERIFY(tableBox.cbSpan->isEnabled() && tableBox.cbSpan->isChecked());
    TFrmRBGroup flowGroup(false, &owner);
    QVERIFY(!flowGroup.cbSpan->isEnabled());
}

void TstFormWindows::submitBoxesFollowTheirCheckBoxes()
{
    QWidget owner;
    TFrmSubmit dialog(&owner);
    dialog.show();
    // The focus check below needs the dialog on screen, so the test waits until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.Edit1->isEnabled() && !dialog.Edit4->isEnabled());
    // The reset box switches on its own two fields and moves the focus to the first of them; the
    // submit field stays off.
    dialog.cbRes->setChecked(true);
    QVERIFY(dialog.Edit3->isEnabled() && dialog.Edit4->isEnabled() && !dialog.Edit1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.Edit3));
    // Reset alone gives its own caption, taken from the dialog's field and so from the state of
    // the two check boxes.
    QCOMPARE(formFieldCaption(dialog.field()), QStringLiteral("Reset"));
}

void TstFormWindows::helpFollowsPage()
{
    QWidget owner;
    TFrmWizard wizard(&owner);
    // Help is reached in two ways, by the button on page 1 and by F1 on page 2, and the text must
    // follow the page shown at that moment.
    wizard.Button1->click();
    QVERIFY(helpWindow());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Form Wizard: the form")));
    wizard.butNextClick();
    QTest::keyClick(&wizard, Qt::Key_F1);
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Form Wizard: the fields")));
    // The help window is reached through a function of its own and not through the wizard, so the
    // test closes it itself.
    helpWindow()->close();
}

void TstFormWindows::textsFitInAWideFont()
{
    WideApplicationFont wide;
    QWidget owner;
    QStringList cut;
    // Shows a window, collects its cut-off texts and closes it again. A window that doesn't appear
    // is noted in the same list instead of ending the test, so one run reports on all of them.
    const auto check = [&cut](QWidget &window) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            cut << window.objectName() + QStringLiteral(" not shown");
        cut += cutOffTexts(&window);
        window.close();
    };
    TFrmWizard wizard(&owner);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    cut += cutOffTexts(&wizard);
    // The second page is checked separately, since its widgets are laid out only once it is shown;
    // the pending events are handled first for that reason.
    wizard.butNextClick();
    QCoreApplication::processEvents();
    cut += cutOffTexts(&wizard);
    wizard.close();
    TFrmHidden hidden(&owner);
    TFrmField text(&owner);
    TFrmArea area(&owner);
    TFrmCheckbox box(true, &owner);
    TFrmRBGroup group(true, &owner);
    TFrmSelect select(&owner);
    TFrmButton button(&owner);
    TFrmSubmit submit(&owner);
    TFrmAddRB add(&owner);
    // Built directly with a title, a message and one entry, so its texts can be checked without
    // going through the radio group dialog.
    TFrmChooseEntry chooser("FrmRBChecked", QStringLiteral("Select Checked Button"),
                            QStringLiteral("Select the radio button that should be shown as \n"
                                           "'checked' or leave blank if none should be checked."),
                            {QStringLiteral("a")}, &owner);
    // The list names its element type because the dialogs are of different classes and the
    // compiler couldn't settle on a common pointer type by itself.
    for (QWidget *w : std::initializer_list<QWidget *>{&hidden, &text, &area, &box, &group, &select, &button, &submit,
                                                       &add, &chooser})
        check(*w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Creates a full QApplication, which widgets and the web engine need, after it has called
// initMain().
QTEST_MAIN(TstFormWindows)
#include "tst_formwindows.moc"
