// The code template and link windows: the editor and manager dialogs, the Anchor dialog, the
// unsaved-document flash, picture sizes, and the menu commands reached by their keys.
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AnchorDialog.h"
#include "html/AutoComp.h"
#include "html/AutoCompLists.h"
#include "html/CodeTempAdd.h"
#include "html/CodeTemplates.h"
#include "html/PictureSize.h"
#include "html/TemplatesAndLinks.h"
#include "html/UnsavedWarning.h"
#include "support/FixedBorder.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

/** A GIF of the given size (one colour, one pixel of image data), written byte by byte. */
QByteArray gifBytes(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    // Puts the low byte first, as GIF stores its numbers: 300 (0x012c) goes out as 2c 01. A reader
    // that took only the low byte would see 44.
    const auto le16 = [&gif](quint16 v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    le16(width);
    le16(height);
    // The length is given because the bytes hold zeros: without it append would stop at the first
    // NUL and add one byte instead of three, shifting all that follows.
    gif.append("\x80\x00\x00", 3);             // global colour table of two entries
    gif.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    gif.append(',');                           // image descriptor
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    // The descriptor's flags: no colour table of its own and no interlacing, so the image uses the
    // global table written above.
    gif.append('\0');
    gif.append("\x02\x02\x44\x01\x00", 5); // LZW minimum code size 2, one block
    gif.append(';');
    return gif;
}

/** Records the window colour of a widget at each change of its palette. */
struct PaletteLog : QObject
{
    // Logging starts here, so a colour the widget had before is not in the list. The widget is
    // held by a plain pointer and must outlive the use of the log.
    explicit PaletteLog(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends this event after the new palette is in place, so palette() already gives the
        // new colour.
        if (event->type() == QEvent::PaletteChange)
            colours << m_widget->palette().color(QPalette::Window);
        // The event is only watched: returning false passes it on, and the widget still repaints
        // in its new colours.
        return false;
    }
    QList<QColor> colours;
    QWidget *m_widget;
};

/** A scripted template editor: each call takes the next answer, recording what it was shown. */
struct ScriptedEditor
{
    // std::nullopt stands for a cancelled dialog, a value for one that was accepted with those
    // fields.
    QList<std::optional<TemplateFields>> answers;
    // The fields as they came in, copied before the answer overwrites them; a second entry
    // therefore shows what the caller kept after a refusal.
    QList<TemplateFields> shown;
    QList<bool> editing;

    // The returned function captures this, so the ScriptedEditor must stay where it is and be
    // alive whenever the dialog or command calls it.
    TemplateEditor editor()
    {
        return [this](TemplateFields &fields, bool isEditing) {
            shown.append(fields);
            editing.append(isEditing);
            // An empty queue answers as Cancel. A caller that opens the editor again after a
            // refusal thus comes to an end instead of asking for ever.
            const std::optional<TemplateFields> answer = answers.isEmpty() ? std::nullopt : answers.takeFirst();
            if (answer)
                fields = *answer;
            // On Cancel the fields are left as they came in, and false tells the caller so.
            return answer.has_value();
        };
    }
};

} // namespace

// Each test works on real files below the fixture's folder and on scripted prompts. Answers are
// queued before the action that asks for them, since the prompt comes up inside that call; asked()
// is read afterwards and keeps the prompts in order, so at(0) is the first one of the test.
// Dialogs run modally by a command are driven through whenModal, which also has to be set up
// before the key is pressed.
class TstTemplatesWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorDialogFields();
    void editorDialogReservedCharacter();
    void editorDialogCtrlEnter();
    void managerListsSorted();
    void fixedBordersAskForNoMoreButtons();
    void managerAddRefusesDuplicate();
    void managerEditMovesSection();
    void managerDeleteAsks();
    void managerFailedWriteKeepsList();
    void textsFitInAWideFont_data();
    void textsFitInAWideFont();

    void anchorDialogListsAnchors();
    void flashThreeTimes();
    void pictureSizes_data();
    void pictureSizes();

    void expandKey();
    void newTemplateFromSelection();
    void imageKey();
    void hexColorKey();
    void anchorKey();
    void urlOnUntitledFlashes();
    void autoCompleteAddressValue();
    void autoCompletePictureValue();
    void autoCompleteNewColour();

private:
    /** Puts text in the editor with the caret at caret and presses Ctrl+Space. */
    void autoComplete(FeatureHost &window, const QString &text, int caret);
    QString writeTemplates(const QByteArray &bytes);

    // Made anew for each test function and each data row. Qt Test runs the _data functions before
    // init(), so this is null there: they may hold file names, but no paths from the fixture.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstTemplatesWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstTemplatesWindows::cleanup()
{
    // Runs also when a check has ended the test early. If the fixture were left for init() to
    // replace, the new one would be built while the old one still lived.
    m_fixture.reset();
}

// The key goes straight to the widget that takes the editor's input, once it has the focus. A
// failed wait returns from this helper only: the key is then not sent, but the calling test runs
// on to its own checks.
void TstTemplatesWindows::autoComplete(FeatureHost &window, const QString &text, int caret)
{
    TzkRichEdit *editor = window.editor();
    editor->loadText(text);
    editor->setSelection(caret, 0);
    editor->focusWidget()->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    QTest::keyClick(editor->focusWidget(), Qt::Key_Space, Qt::ControlModifier);
}

// Returns the full path of the written file, ready for a CodeTemplateStore. In the bytes, \xff
// stands for a line break inside a Code value, which has to stay on one line.
QString TstTemplatesWindows::writeTemplates(const QByteArray &bytes)
{
    return m_fixture->env().writeFile(QStringLiteral("codetemp.dat"), bytes);
}

// One line break has three forms here: #255 in the stored code, LF in the memo, CR LF in what
// fields() returns. The keyword "tr" is shown in capitals.
void TstTemplatesWindows::editorDialogFields()
{
    TCodeTempDlg dialog;
    dialog.load({QStringLiteral("tr"), QStringLiteral("Row"), QStringLiteral("<TR>\xff<TD>|</TD>\xff</TR>")}, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Code Template"));
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("TR"));
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("<TR>\n<TD>|</TD>\n</TR>"));
    QVERIFY(dialog.Button1->isEnabled());
    QCOMPARE(dialog.fields().code, QStringLiteral("<TR>\r\n<TD>|</TD>\r\n</TR>"));

    // Loading again on the same dialog must wipe the earlier template: the title changes and the
    // button, enabled before, goes off because all three fields are empty.
    dialog.load({}, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Code Template"));
    QVERIFY(!dialog.Button1->isEnabled());
    // Sent as key presses rather than setText, so the change to capitals is checked as it happens
    // for someone typing.
    QTest::keyClicks(dialog.Edit1, QStringLiteral("abc"));
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("ABC"));
    dialog.Edit2->setText(QStringLiteral("d"));
    // Keyword and description alone are not enough; the code is still empty. Only the third field
    // enables the button.
    QVERIFY(!dialog.Button1->isEnabled());
    dialog.Memo1->setPlainText(QStringLiteral("x"));
    QVERIFY(dialog.Button1->isEnabled());
}

void TstTemplatesWindows::editorDialogReservedCharacter()
{
    TCodeTempDlg dialog;
    dialog.load({QStringLiteral("K"), QStringLiteral("d"), QStringLiteral("ab")}, false);
    // Queued first, because the message comes up while insertPlainText below is still running.
    m_fixture->prompts().answerMessage(MsgOk);
    dialog.Memo1->moveCursor(QTextCursor::End);
    // Two reserved characters in one insertion: both are dropped, the x between them stays ("ab"
    // becomes "abx"), and the user is told once, not twice.
    dialog.Memo1->insertPlainText(QStringLiteral("\xffx\xff"));
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("abx"));
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().at(0).caption, QStringLiteral("Reserved Character"));
    QCOMPARE(m_fixture->prompts().asked().at(0).text,
             QStringLiteral("Sorry, the #255 character is used internally and cannot be stored in a Code Template.      "));
    QCOMPARE(m_fixture->prompts().asked().at(0).icon, MsgIcon::Warning);
}

// Ctrl+Enter accepts the dialog from inside the memo, but only when the fields are filled. With
// the description empty it does nothing at all: the dialog stays open and no line break slips into
// the code.
void TstTemplatesWindows::editorDialogCtrlEnter()
{
    TCodeTempDlg dialog;
    dialog.load({QStringLiteral("K"), QString(), QStringLiteral("code")}, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Memo1->setFocus();
    QTest::keyClick(dialog.Memo1, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("code"));

    dialog.Edit2->setText(QStringLiteral("desc"));
    QTest::keyClick(dialog.Memo1, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TstTemplatesWindows::managerListsSorted()
{
    // The sections are out of order on purpose: TR, B, P in the file must be listed as B, P, TR.
    // The third part of the B heading, "extra", must not show in the description column.
    CodeTemplateStore store(writeTemplates("[TR|Row]\r\nCode=<TR>\xff</TR>\r\n[B|Bold|extra]\r\nCode=<B>|</B>\r\n"
                                           "[P|Paragraph]\r\nCode=<P>\r\n"));
    ScriptedEditor editor;
    TCTemp dialog(store, editor.editor());
    QCOMPARE(dialog.Codelist->topLevelItemCount(), 3);
    QCOMPARE(dialog.Codelist->topLevelItem(0)->text(0), QStringLiteral("B"));
    QCOMPARE(dialog.Codelist->topLevelItem(0)->text(1), QStringLiteral("Bold"));
    QCOMPARE(dialog.Codelist->topLevelItem(2)->text(0), QStringLiteral("TR"));
    // The first row is selected as soon as the dialog is built, so the preview and the buttons
    // have something to work on without a click.
    QVERIFY(dialog.Codelist->topLevelItem(0)->isSelected());
    QCOMPARE(dialog.Memo->toPlainText(), QStringLiteral("<B>|</B>"));
    QVERIFY(dialog.butEdit->isEnabled());

    dialog.Codelist->setCurrentItem(dialog.Codelist->topLevelItem(2));
    QCOMPARE(dialog.Memo->toPlainText(), QStringLiteral("<TR>\n</TR>"));
    // In Qt this drops the selection but leaves the current item. The preview and the buttons must
    // therefore follow the selection, or TR would still be shown and could be edited.
    dialog.Codelist->clearSelection();
    QCOMPARE(dialog.Memo->toPlainText(), QString());
    QVERIFY(!dialog.butEdit->isEnabled());
    QVERIFY(!dialog.butDelete->isEnabled());

    // The file does not exist. The store then counts as empty, and the manager opens with no row,
    // its starting column widths and nothing to edit.
    CodeTemplateStore none(m_fixture->env().path(QStringLiteral("none.dat")));
    TCTemp empty(none, editor.editor());
    QCOMPARE(empty.Codelist->columnWidth(0), 80);
    QCOMPARE(empty.Codelist->columnWidth(1), 350);
    QVERIFY(!empty.butEdit->isEnabled());
}

void TstTemplatesWindows::fixedBordersAskForNoMoreButtons()
{
    // Declared before the dialogs, so it is destroyed after them. The other way round, its
    // destructor would try to delete child dialogs that live on the stack.
    QWidget mainWindow;
    CodeTemplateStore store(m_fixture->env().path(QStringLiteral("none.dat")));
    ScriptedEditor editor;
    TCTemp manager(store, editor.editor(), &mainWindow);
    TCodeTempDlg one(&mainWindow);
    TAnchorDlg anchor(&mainWindow);
    // The list's type is spelled out because the three pointers have different types, from which
    // the compiler could deduce no common one.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&manager, &one, &anchor}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // An empty string means no fault was found; otherwise the comparison prints the
        // description of the fault.
        QCOMPARE(fixedBorderFault(dialog, Qt::Dialog), QString());
        dialog->hide();
    }
}

// A keyword in use is refused after the editor has closed, and the editor opens again with the
// keyword emptied but the description and code kept. The clash is found whatever the case: "tr"
// against TR.
void TstTemplatesWindows::managerAddRefusesDuplicate()
{
    const QString path = writeTemplates("[TR|Row]\r\nCode=<TR>\r\n");
    CodeTemplateStore store(path);
    ScriptedEditor editor;
    editor.answers = {TemplateFields{"tr", "Again", "<TR>\r\n</TR>"}, TemplateFields{"td", "Again", "<TD>\r\n</TD>"}};
    TCTemp dialog(store, editor.editor());
    // One answer for one message: only the first of the two editor answers clashes.
    m_fixture->prompts().answerMessage(MsgOk);
    dialog.butAddClick();

    QCOMPARE(editor.shown.size(), 2);
    QCOMPARE(editor.shown.at(1).keyword, QString());
    QCOMPARE(editor.shown.at(1).description, QStringLiteral("Again"));
    QCOMPARE(editor.shown.at(1).code, QStringLiteral("<TR>\r\n</TR>"));
    QCOMPARE(m_fixture->prompts().asked().at(0).caption, QStringLiteral("Keyword Already Used"));
    QCOMPARE(m_fixture->prompts().asked().at(0).text,
             QStringLiteral("The keyword TR has already been assigned.      \r\n"
                            "Please choose a different keyword for this template.      "));
    // The new section goes to the end of the file, with its keyword in capitals and its CR LF
    // stored as #255; the section already there is unchanged byte for byte.
    QCOMPARE(TestEnv::readFile(path), QByteArray("[TR|Row]\r\nCode=<TR>\r\n[TD|Again]\r\nCode=<TD>\xff</TD>\r\n"));
    // The list is sorted although the file is not: TD comes before TR, so the new template is row
    // 0, and it is selected.
    QCOMPARE(dialog.Codelist->topLevelItem(0)->text(0), QStringLiteral("TD"));
    QVERIFY(dialog.Codelist->topLevelItem(0)->isSelected());
    QCOMPARE(dialog.Memo->toPlainText(), QStringLiteral("<TD>\n</TD>"));
}

// The section's heading is made of keyword and description, so changing either one replaces the
// section: [TR|Row] goes and [TR|Table row] is added after Z. The list still shows it at row 1,
// between A and Z.
void TstTemplatesWindows::managerEditMovesSection()
{
    const QString path = writeTemplates("[A|First]\r\nCode=a\r\n[TR|Row]\r\nCode=<TR>\r\n[Z|Last]\r\nCode=z\r\n");
    CodeTemplateStore store(path);
    ScriptedEditor editor;
    // "z" clashes with the other template Z and is refused. "tr" is the keyword of the template
    // being edited and must not count as a clash with itself.
    editor.answers = {TemplateFields{"z", "Clash", "x"}, TemplateFields{"tr", "Table row", "<TR>"}};
    TCTemp dialog(store, editor.editor());
    dialog.Codelist->setCurrentItem(dialog.Codelist->topLevelItem(1));
    m_fixture->prompts().answerMessage(MsgOk);
    dialog.butEditClick();

    QCOMPARE(editor.editing, (QList<bool>{true, true}));
    QCOMPARE(editor.shown.at(0).keyword, QStringLiteral("TR"));
    QCOMPARE(editor.shown.at(1).keyword, QString());
    QCOMPARE(TestEnv::readFile(path),
             QByteArray("[A|First]\r\nCode=a\r\n[Z|Last]\r\nCode=z\r\n[TR|Table row]\r\nCode=<TR>\r\n"));
    QCOMPARE(dialog.Codelist->topLevelItem(1)->text(1), QStringLiteral("Table row"));

    // The same keyword and description: written in place.
    editor.answers = {TemplateFields{"TR", "Table row", "<TR>|"}};
    // Works on the row changed above, which must still be selected after the first edit. Only the
    // code differs, so the section keeps its place.
    dialog.butEditClick();
    QCOMPARE(TestEnv::readFile(path),
             QByteArray("[A|First]\r\nCode=a\r\n[Z|Last]\r\nCode=z\r\n[TR|Table row]\r\nCode=<TR>|\r\n"));
}

// The row selected at opening, A, is the one asked about. No leaves the list as it was; Yes
// removes the section from the file as well as the row.
void TstTemplatesWindows::managerDeleteAsks()
{
    const QString path = writeTemplates("[A|First]\r\nCode=a\r\n[B|Second]\r\nCode=b\r\n");
    CodeTemplateStore store(path);
    ScriptedEditor editor;
    TCTemp dialog(store, editor.editor());
    m_fixture->prompts().answerMessage(MsgNo);
    dialog.butDeleteClick();
    QCOMPARE(dialog.Codelist->topLevelItemCount(), 2);
    QCOMPARE(m_fixture->prompts().asked().at(0).caption, QStringLiteral("Delete Code Template"));
    QCOMPARE(m_fixture->prompts().asked().at(0).text,
             QStringLiteral("Are you sure you want to delete the code template named A?      "));
    QCOMPARE(m_fixture->prompts().asked().at(0).buttons, MsgYes | MsgNo);

    m_fixture->prompts().answerMessage(MsgYes);
    dialog.butDeleteClick();
    QCOMPARE(dialog.Codelist->topLevelItemCount(), 1);
    QCOMPARE(TestEnv::readFile(path), QByteArray("[B|Second]\r\nCode=b\r\n"));
}

void TstTemplatesWindows::managerFailedWriteKeepsList()
{
    // A plain file stands where the data folder should be: every write fails.
    m_fixture->env().writeFile(QStringLiteral("blocked"), "x");
    CodeTemplateStore store(m_fixture->env().path(QStringLiteral("blocked/codetemp.dat")));
    ScriptedEditor editor;
    // The second answer cancels the editor that opens again after the failed write; the manager
    // would otherwise go on trying.
    editor.answers = {TemplateFields{"NEW", "New", "<B>"}, std::nullopt};
    TCTemp dialog(store, editor.editor());
    m_fixture->prompts().answerMessage(MsgOk);
    dialog.butAddClick();

    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().at(0).icon, MsgIcon::Warning);
    QVERIFY(m_fixture->prompts().asked().at(0).text.startsWith(QStringLiteral("The code template could not be saved.")));
    // The opening sentence alone has 37 characters, so a message with nothing after it fails here.
    QVERIFY(m_fixture->prompts().asked().at(0).text.size() > 60); // the system's reason follows
    QCOMPARE(editor.shown.size(), 2);
    // Unlike after a clash, the keyword is kept too, since nothing is wrong with it.
    QCOMPARE(editor.shown.at(1).keyword, QStringLiteral("NEW")); // nothing typed is lost
    QCOMPARE(editor.shown.at(1).code, QStringLiteral("<B>"));
    // The list shows only what was written: the failed template must not appear in it.
    QCOMPARE(dialog.Codelist->topLevelItemCount(), 0);
}

void TstTemplatesWindows::textsFitInAWideFont_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("new code template") << "editor";
    QTest::newRow("code templates manager") << "manager";
    QTest::newRow("insert url") << "anchor";
}

void TstTemplatesWindows::textsFitInAWideFont()
{
    QFETCH(QString, dialog);
    // Stands before the windows, so that they are built and laid out with this font.
    WideApplicationFont wide;
    auto main = m_fixture->makeHostWindow();
    CodeTemplateStore store(writeTemplates("[TR|Table row]\r\nCode=<TR><TD>|</TD></TR>\r\n"));
    ScriptedEditor editor;
    // Declared last and so destroyed first: the dialog is a child of the main window and also uses
    // the store and the scripted editor, which all have to outlive it.
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("editor")) {
        auto templateDialog = std::make_unique<TCodeTempDlg>(main.widget());
        templateDialog->load({}, false);
        window = std::move(templateDialog);
    } else if (dialog == QLatin1String("manager")) {
        window = std::make_unique<TCTemp>(store, editor.editor(), main.widget());
    } else {
        auto anchor = std::make_unique<TAnchorDlg>(main.widget());
        anchor->setup(QString(), QString(), QString(), true, {});
        window = std::move(anchor);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Holds one entry for each text that does not fit. They are joined into the failure message,
    // so one run shows all of them.
    const QStringList cut = cutOffTexts(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstTemplatesWindows::anchorDialogListsAnchors()
{
    const QString linked = m_fixture->env().writeFile(QStringLiteral("site/b/x.htm"),
                                                      "<a name=\"top\"></a><A NAME=bottom></A>");
    const QString document = m_fixture->env().writeFile(QStringLiteral("site/a/page.htm"), "x");
    TAnchorDlg dialog;
    dialog.setup(document, QStringLiteral("<a name=\"own\">"), QString(), true, {QStringLiteral("main")});
    // Row 0 is not one of the page's anchors, so the count is one more than the anchors: 2 for the
    // single "own", and 3 below for "top" and "bottom".
    QCOMPARE(dialog.Combo->count(), 2);
    QCOMPARE(dialog.Combo->itemText(1), QStringLiteral("own"));
    // Neither an address nor an anchor is chosen yet, so there is nothing to insert. Choosing
    // "own" alone is enough to enable the button.
    QVERIFY(!dialog.Button1->isEnabled());
    QVERIFY(!dialog.butRefresh->isEnabled());
    QCOMPARE(dialog.ComboTargets->itemText(0), QStringLiteral("main"));
    QCOMPARE(dialog.ComboTargets->count(), 6);

    dialog.Combo->setCurrentIndex(1);
    QVERIFY(dialog.Button1->isEnabled());

    // Relative to the document's folder; the "#" part chooses the anchor.
    dialog.setup(document, QString(), QStringLiteral("../b/x.htm#bottom"), false, {QStringLiteral("main")});
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("../b/x.htm"));
    QVERIFY(dialog.butRefresh->isEnabled());
    QCOMPARE(dialog.Combo->currentText(), QStringLiteral("bottom"));
    QVERIFY(!dialog.ComboTargets->isEnabled());
    // One entry fewer than with targets on, though the same remembered list was handed over.
    QCOMPARE(dialog.ComboTargets->count(), 5);
    QCOMPARE(dialog.choice().anchor, QStringLiteral("bottom"));

    // No such file beside the document, so there are no anchors to read and Refresh goes off.
    dialog.Edit1->setText(QStringLiteral("missing.htm"));
    QVERIFY(!dialog.butRefresh->isEnabled());
    m_fixture->prompts().answerFile(linked);
    dialog.ToolbarButton971Click();
    // The file dialog starts in the document's own folder, even with an address in the box that
    // leads nowhere.
    QCOMPARE(m_fixture->prompts().asked().at(0).dialog.folder, QFileInfo(document).absolutePath());
    // The full path is shown here as it was picked; making it relative is left to the command that
    // inserts the link, as anchorKey checks.
    QCOMPARE(dialog.Edit1->text(), linked);
    QCOMPARE(dialog.Combo->count(), 3);
}

void TstTemplatesWindows::flashThreeTimes()
{
    QStatusBar bar;
    auto *panel = new QLabel(QStringLiteral(" Ready"), &bar);
    bar.addWidget(panel, 1);
    bar.show();
    // Read before the flash begins, to compare with the colour left at the end.
    const QColor normal = bar.palette().color(QPalette::Window);
    QStringList texts;
    const auto setText = [&](const QString &text) {
        panel->setText(text);
        texts << text;
    };
    // Every palette change of the bar, as it happens.
    PaletteLog log(&bar);
    flashUnsavedWarning(&bar, [&] { return panel->text(); }, setText, 40);
    // By now the panel already shows the warning. A second run that took this as the text to put
    // back would leave the warning standing for good.
    flashUnsavedWarning(&bar, [&] { return panel->text(); }, setText, 40); // already running: nothing more
    // Checked without running the event loop: the first flash must show before the call returns.
    QCOMPARE(panel->text(), kUnsavedWarning);
    QCOMPARE(bar.palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QTRY_COMPARE_WITH_TIMEOUT(panel->text(), QStringLiteral(" Ready"), 2000);
    // The warning is set again at each flash, while the old text comes back once, at the very end.
    // Between flashes only the colour changes.
    QCOMPARE(texts, (QStringList{kUnsavedWarning, kUnsavedWarning, kUnsavedWarning, QStringLiteral(" Ready")}));
    QCOMPARE(log.colours.count(QColor(96, 96, 96)), 3);
    // Three changes to grey and three back. A second run started by the repeated call would add
    // more.
    QCOMPARE(log.colours.size(), 6);
    QCOMPARE(bar.palette().color(QPalette::Window), normal);
}

// Width and height differ in each picture, so swapped values are noticed, and 300 needs both bytes
// of the GIF field. A file that cannot be read must give 0 by 0, not the -1 by -1 of a default
// QSize.
void TstTemplatesWindows::pictureSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("PNG") << "a.png" << QSize(120, 60);
    QTest::newRow("JPEG") << "a.jpg" << QSize(33, 17);
    QTest::newRow("JPEG as .jpe") << "a.jpe" << QSize(33, 17);
    QTest::newRow("BMP") << "a.bmp" << QSize(5, 7);
    QTest::newRow("GIF") << "a.gif" << QSize(300, 2);
    QTest::newRow("not a picture") << "bad.gif" << QSize(0, 0);
    QTest::newRow("missing") << "missing.png" << QSize(0, 0);
}

void TstTemplatesWindows::pictureSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, expected);
    QImage(120, 60, QImage::Format_RGB32).save(m_fixture->env().path(QStringLiteral("a.png")));
    QImage(33, 17, QImage::Format_RGB32).save(m_fixture->env().path(QStringLiteral("a.jpg")), "JPEG");
    // The format is named because save() would otherwise go by the suffix, and .jpe need not be
    // one that Qt knows.
    QImage(33, 17, QImage::Format_RGB32).save(m_fixture->env().path(QStringLiteral("a.jpe")), "JPEG");
    QImage(5, 7, QImage::Format_RGB32).save(m_fixture->env().path(QStringLiteral("a.bmp")));
    // Built by hand, since Qt reads GIF but does not write it.
    m_fixture->env().writeFile(QStringLiteral("a.gif"), gifBytes(300, 2));
    m_fixture->env().writeFile(QStringLiteral("bad.gif"), "GIF8 not really");
    QCOMPARE(pictureSize(m_fixture->env().path(name)), expected);
}

// The caret stands at 7, the end of "x table". Ctrl+E takes the word before it, finds the template
// although the word is in small letters, and leaves "x " alone. The caret ends up right behind the
// first cell's <TD>, ready for typing.
void TstTemplatesWindows::expandKey()
{
    auto window = m_fixture->makeHostWindow();
    TzkRichEdit *editor = window->editor();
    editor->loadText(QStringLiteral("x table"));
    editor->setSelection(7, 0);
    QTest::keyClick(editor->focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(editor->text().startsWith(QStringLiteral("x <TABLE")), qPrintable(editor->text()));
    QCOMPARE(editor->text().mid(editor->selStart() - 4, 4), QStringLiteral("<TD>"));
}

void TstTemplatesWindows::newTemplateFromSelection()
{
    auto window = m_fixture->makeHostWindow();
    TTemplatesAndLinks *commands = templatesAndLinks(*window);
    QVERIFY(commands);
    ScriptedEditor scripted;
    scripted.answers = {TemplateFields{"SIG", "Signature", "<P>Me</P>\r\n"}};
    // Puts the scripted editor in place of the dialog, so the key below opens no modal window that
    // would hold up the test.
    commands->setTemplateEditor(scripted.editor());
    TzkRichEdit *editor = window->editor();
    editor->loadText(QStringLiteral("<P>Me</P>\r\n"));
    editor->setSelection(0, editor->textLength());
    QTest::keyClick(editor->focusWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(scripted.shown.size(), 1);
    QCOMPARE(scripted.shown.at(0).code, QStringLiteral("<P>Me</P>\r\n"));
    QCOMPARE(scripted.editing.at(0), false);
    // A new store, read from the default path, shows that the template reached the disk. Its code
    // is looked up by the whole heading, keyword and description, and the trailing CR LF has
    // become #255.
    const CodeTemplateStore store(CodeTemplateStore::defaultPath());
    QCOMPARE(store.code(QStringLiteral("SIG|Signature")), QStringLiteral("<P>Me</P>\xff"));
}

void TstTemplatesWindows::imageKey()
{
    settings().lowercaseTags = true;
    settings().imageAlt = true;
    auto window = m_fixture->makeHostWindow();
    const QString document = m_fixture->env().writeFile(QStringLiteral("site/index.htm"), "");
    // The document needs a file name: the folder of the picture dialog and the relative src are
    // both worked out from it.
    window->documents().openDocument(document);
    QDir().mkpath(m_fixture->env().path(QStringLiteral("site/img")));
    QImage(120, 60, QImage::Format_RGB32).save(m_fixture->env().path(QStringLiteral("site/img/logo.png")));
    m_fixture->prompts().answerFile(m_fixture->env().path(QStringLiteral("site/img/logo.png")));
    TzkRichEdit *editor = window->editor();
    QTest::keyClick(editor->focusWidget(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(m_fixture->prompts().asked().at(0).dialog.title, QStringLiteral("Insert Image"));
    QCOMPARE(m_fixture->prompts().asked().at(0).dialog.folder, m_fixture->env().path(QStringLiteral("site")));
    QCOMPARE(editor->text(), QStringLiteral("<img src=\"img/logo.png\" width=\"120\" height=\"60\" alt=\"\">"));
    // Two characters from the end is between the quotes of alt="", where the user types next.
    QCOMPARE(editor->selStart(), int(editor->text().size()) - 2);
}

void TstTemplatesWindows::hexColorKey()
{
    auto window = m_fixture->makeHostWindow();
    TzkRichEdit *editor = window->editor();
    editor->loadText(QStringLiteral("<font color=\"#ff8800\">"));
    // Characters 14 to 19 are ff8800, without the # at 13. The new digits replace just these six,
    // so the # is not doubled.
    editor->setSelection(14, 6);
    m_fixture->prompts().answerColor(0x00ff00);
    QTest::keyClick(editor->focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture->prompts().asked().at(0).kind, QStringLiteral("color"));
    QCOMPARE(m_fixture->prompts().asked().at(0).text, QString::number(0x0088ff)); // red ff, green 88, blue 00
    QCOMPARE(editor->text(), QStringLiteral("<font color=\"#00FF00\">"));
    QCOMPARE(rememberedColours().entries(), QStringList{QStringLiteral("00FF00")});

    // The dialog opens on the colour selected before.
    editor->setSelection(13, 7);
    // This time the selection begins at the #, and the dialog must still open on 00FF00. The empty
    // answer is a cancel, after which the text has to stay as it is.
    m_fixture->prompts().answerColor(std::nullopt);
    QTest::keyClick(editor->focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_fixture->prompts().asked().at(1).text, QString::number(0x00ff00));
    QCOMPARE(editor->text(), QStringLiteral("<font color=\"#00FF00\">"));
}

void TstTemplatesWindows::anchorKey()
{
    auto window = m_fixture->makeHostWindow();
    const QString document = m_fixture->env().writeFile(QStringLiteral("site/a/page.htm"), "");
    m_fixture->env().writeFile(QStringLiteral("site/b/x.htm"), "<a name=\"top\">");
    window->documents().openDocument(document);
    TzkRichEdit *editor = window->editor();
    editor->loadText(QStringLiteral("go there"));
    editor->setSelection(3, 5);
    // The function runs while keyClick below is still waiting on the open dialog. A failed check
    // inside leaves only this function, not the test.
    whenModal<TAnchorDlg>([&](TAnchorDlg &dialog) {
        QVERIFY(dialog.ComboTargets->isEnabled());
        dialog.Edit1->setText(m_fixture->env().path(QStringLiteral("site/b/x.htm")));
        // Reads the anchors of the file just entered, so that "top" is in the list when findText
        // looks for it.
        dialog.butRefreshClick();
        dialog.Combo->setCurrentIndex(dialog.Combo->findText(QStringLiteral("top")));
        dialog.ComboTargets->setEditText(QStringLiteral("main"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    QTest::keyClick(editor->focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    // Seen from site/a, the file site/b/x.htm is ../b/x.htm: the full path typed into the dialog
    // is made relative, and the anchor is added after a #. Only the selected word is wrapped, and
    // it stays selected.
    QCOMPARE(editor->text(), QStringLiteral("go <A HREF=\"../b/x.htm#top\" TARGET=\"main\">there</A>"));
    QCOMPARE(editor->selectedText(), QStringLiteral("there"));
    QCOMPARE(rememberedTargets().entries(), QStringList{QStringLiteral("main")});
}

void TstTemplatesWindows::urlOnUntitledFlashes()
{
    auto window = m_fixture->makeHostWindow();
    TTemplatesAndLinks *commands = templatesAndLinks(*window);
    QVERIFY(commands);
    // A shorter step than usual, so the flash is over well within the wait at the end.
    commands->setFlashStep(30);
    TzkRichEdit *editor = window->editor();
    editor->loadText(QString());
    whenModal<TAnchorDlg>([&](TAnchorDlg &dialog) {
        QVERIFY(!dialog.ComboTargets->isEnabled());
        dialog.Edit1->setText(m_fixture->env().path(QStringLiteral("web/img/pic.gif")));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    QTest::keyClick(editor->focusWidget(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    // An untitled document has no folder to be relative to, so only the bare file name goes in,
    // and the status bar warns about it.
    QCOMPARE(editor->text(), QStringLiteral("pic.gif"));
    auto *panel = window.widget()->findChild<QLabel *>(QStringLiteral("StatPanel0"));
    QVERIFY(panel);
    QCOMPARE(panel->text(), kUnsavedWarning);
    QTRY_VERIFY_WITH_TIMEOUT(panel->text() != kUnsavedWarning, 2000);
}

void TstTemplatesWindows::autoCompleteAddressValue()
{
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(m_fixture->env().writeFile(QStringLiteral("site/index.htm"), ""));
    // Set up before Ctrl+Space, which opens the dialog by itself in an address attribute. The
    // target box is off because only the value is filled in.
    whenModal<TAnchorDlg>([&](TAnchorDlg &dialog) {
        QVERIFY(!dialog.ComboTargets->isEnabled());
        dialog.Edit1->setText(m_fixture->env().path(QStringLiteral("site/about.htm")));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    // Position 8 is right after the equals sign. There are no quotes in the text, so they have to
    // come with the value.
    autoComplete(*window, QStringLiteral("<a href=>"), 8);
    QCOMPARE(window->editor()->text(), QStringLiteral("<a href=\"about.htm\">"));
}

void TstTemplatesWindows::autoCompletePictureValue()
{
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(m_fixture->env().writeFile(QStringLiteral("site/index.htm"), ""));
    m_fixture->prompts().answerFile(m_fixture->env().path(QStringLiteral("site/img/back.png")));
    // Position 18 is between the two quotes, which are used as they are and not doubled. The
    // picture need not exist for its path to be inserted.
    autoComplete(*window, QStringLiteral("<body background=\"\">"), 18);
    QCOMPARE(m_fixture->prompts().asked().at(0).dialog.title, QStringLiteral("Insert Image"));
    QCOMPARE(window->editor()->text(), QStringLiteral("<body background=\"img/back.png\">"));
}

void TstTemplatesWindows::autoCompleteNewColour()
{
    auto window = m_fixture->makeHostWindow();
    m_fixture->prompts().answerColor(0x00ff00);
    autoComplete(*window, QStringLiteral("<font color=\"#\">"), 14);
    auto *commands = window.widget()->findChild<TAutoCompCommands *>();
    QVERIFY(commands);
    // A guarded pointer, which turns null if the popup is deleted, so it cannot be left dangling
    // once a choice closes it.
    QPointer<TAutoCompWin> popup = commands->popup();
    QVERIFY(popup);
    // With no colours remembered yet, the entry that opens the colour dialog is the first row, and
    // Return takes it. value(0) gives an empty string for an empty list, so the check fails rather
    // than crashes.
    QCOMPARE(popup->list().rows.value(0), QStringLiteral("..."));
    QTest::keyClick(popup->box(), Qt::Key_Return);
    QTRY_COMPARE(window->editor()->text(), QStringLiteral("<font color=\"#00FF00\">"));
    QCOMPARE(rememberedColours().entries(), QStringList{QStringLiteral("00FF00")});
}

// Makes a full QApplication, which the widgets here need. The .moc file is included after the
// class because Q_OBJECT stands in a .cpp file and the generated code needs the class declaration.
QTEST_MAIN(TstTemplatesWindows)
#include "tst_templateswindows.moc"
