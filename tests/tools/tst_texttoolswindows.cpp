// The text tools' dialogs and their wiring into the main window, headless.
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "editor/zkRichEdit.h"
#include "support/FixedBorder.h"
#include "support/ModalDialogs.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "tools/Lorem.h"
#include "tools/LoremText.h"
#include "tools/SplitLinesDialog.h"
#include "tools/WordCounter.h"
#include "tools/WrapLinesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <memory>

// Checks the word count, wrap, split and lorem dialogs in two ways. Some tests build a dialog
// directly and compare its starting values, geometry or results; the others build a host window,
// load text, trigger a menu action by its object name and compare the editor's text or the
// dialog's message. Where an action opens a modal dialog, the test registers a handler with
// whenModal before triggering it, because the handler has to fill in and close the dialog. The
// lorem tests also share the global loremOptions(), which init() puts back to its defaults before
// each run.
class TstTextToolsWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countBoxSizedAndCentred_data();
    void countBoxSizedAndCentred();
    void wrapAndSplitDialogsStart();
    void textsFitInAWideFont_data();
    void textsFitInAWideFont();
    void loremCreateRemembersAndInserts();
    void loremCloseInsertsNothing();
    void loremValueBelowRangeIsClamped_data();
    void loremValueBelowRangeIsClamped();
    void fixedBordersAskForNoMoreButtons();

    void menusInMainWindow();
    void sortFromMenu();
    void wordCountFromMenu();
    void wrapFromMenu();
    void splitCancelChangesNothing();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

// Qt Test calls this before every test function and again for each data row, so no row sees what
// an earlier one left behind.
void TstTextToolsWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    // loremOptions() returns the one shared object, and accepting the lorem dialog writes to it.
    // Without this reset the 2 paragraphs of 10 stored by loremCreateRemembersAndInserts would
    // break tests that expect 1 paragraph at the start.
    loremOptions() = LoremOptions();
}

// Destroys the fixture as soon as a test ends, also after a failed check, instead of leaving it
// alive until the next init() replaces it.
void TstTextToolsWindows::cleanup()
{
    m_fixture.reset();
}

void TstTextToolsWindows::countBoxSizedAndCentred_data()
{
    QTest::addColumn<QString>("message");
    // Tells whether the label must grow past 143 pixels, which is what decides the expected dialog
    // width.
    QTest::addColumn<bool>("widened");
    QTest::newRow("short message keeps the width") << "2 words in a.txt" << false;
    QTest::newRow("long file name widens")
        << "12 words in a-file-name-long-enough-to-widen-the-little-box-by-a-lot.htm" << true;
    // A second line must neither widen the box nor make it taller: the test expects a height of 84
    // for every row.
    QTest::newRow("two lines") << "3 words in a.txt\n2 words selected." << false;
}

void TstTextToolsWindows::countBoxSizedAndCentred()
{
    QFETCH(QString, message);
    QFETCH(bool, widened);
    QWidget window;
    // Declared after its parent window, so it is destroyed first; in the other order the parent
    // would try to delete a child that lives on the stack.
    TWordCntDlg dialog(&window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Word Count"));
    dialog.setMessage(message);
    QCOMPARE(dialog.Label1->text(), message);
    QCOMPARE(dialog.Label1->width() > 143, widened);
    // The two widths are separate cases and not one formula: a narrow label gives a fixed 247,
    // while a label of 200, for example, gives 200 + 112 = 312.
    QCOMPARE(dialog.width(), widened ? dialog.Label1->width() + 112 : 247);
    QCOMPARE(dialog.height(), 84);
    dialog.show();
    // lround rounds halves away from zero, so in a box of 247 a label of 142 belongs at 52.5,
    // rounded to 53. Integer division would give 52.
    QCOMPARE(dialog.Label1->x(), int(std::lround((dialog.width() - dialog.Label1->width()) / 2.0)));
    // The button sits two pixels left of the centre: in the 247 wide box (247 - 75) / 2 is 86, so
    // x is 84.
    QCOMPARE(dialog.Button1->x(), int(std::lround((dialog.width() - 75) / 2.0)) - 2);
    QVERIFY(dialog.Button1->isDefault());
    QCOMPARE(dialog.Image1->geometry(), QRect(8, 8, 32, 32));
}

void TstTextToolsWindows::wrapAndSplitDialogsStart()
{
    TWrapLinesDlg wrap(nullptr);
    QCOMPARE(wrap.windowTitle(), QStringLiteral("Wrap Lines"));
    QCOMPARE(wrap.lineLength(), 76);
    QCOMPARE(wrap.Edit1->minimum(), 1);
    QCOMPARE(wrap.Edit1->maximum(), 9999);

    TSplitLinesDlg split(nullptr);
    QCOMPARE(split.windowTitle(), QStringLiteral("Split Lines"));
    QVERIFY(split.rbBefore->isChecked());
    QCOMPARE(split.mode(), SplitMode::Before);
    // The radio buttons exclude each other, so checking one is enough to move mode() on; the test
    // never unchecks the previous one.
    split.rbAfter->setChecked(true);
    QCOMPARE(split.mode(), SplitMode::After);
    split.rbReplace->setChecked(true);
    QCOMPARE(split.mode(), SplitMode::Replace);
    QVERIFY(split.separator().isEmpty());
}

void TstTextToolsWindows::textsFitInAWideFont_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("wrap lines") << "wrap";
    QTest::newRow("split lines") << "split";
    QTest::newRow("lorem ipsum") << "lorem";
    // The count box rows carry the message itself in the column. Any value other than wrap, split
    // or lorem ends up in the last branch of the test.
    QTest::newRow("count box, one line") << "12 words in index.htm";
    QTest::newRow("count box, two lines")
        << "1234 character(s) in document + 56 line breaks\n12 character(s) selected + 1 line breaks";
}

void TstTextToolsWindows::textsFitInAWideFont()
{
    QFETCH(QString, dialog);
    // Must come before the dialogs so that they are built and laid out with the wide font, and it
    // outlives them because locals are destroyed in reverse order.
    WideApplicationFont wide;
    QWidget mainWindow;
    MemoryEditor editor;
    // Declared after mainWindow, so the dialog is deleted and leaves its parent before the parent
    // goes. Otherwise the parent would delete the child and this pointer would delete it again.
    std::unique_ptr<QDialog> window;
    if (dialog == QLatin1String("wrap")) {
        window = std::make_unique<TWrapLinesDlg>(&mainWindow);
    } else if (dialog == QLatin1String("split")) {
        window = std::make_unique<TSplitLinesDlg>(&mainWindow);
    } else if (dialog == QLatin1String("lorem")) {
        window = std::make_unique<TLoremDlg>(editor, &mainWindow);
    } else {
        // Kept in a pointer of its own type first, since setMessage() cannot be reached through
        // the QDialog pointer.
        auto count = std::make_unique<TWordCntDlg>(&mainWindow);
        count->setMessage(dialog);
        window = std::move(count);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList cut = cutOffTexts(window.get());
    // Joins every text that was cut off into the failure message, so one run names them all.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstTextToolsWindows::loremCreateRemembersAndInserts()
{
    MemoryEditor editor(QStringLiteral("ab"));
    // An empty selection at 1 puts the caret between a and b, so the final text shows both where
    // the insertion starts and that nothing was overwritten.
    editor.setSelection(1, 0);
    settings().lowercaseTags = true;
    {
        TLoremDlg dialog(editor, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lorem Ipsum"));
        QCOMPARE(dialog.edPara->value(), 1);
        QCOMPARE(dialog.edWord->value(), 150);
        QCOMPARE(dialog.Combo->currentText(), QStringLiteral("words"));
        QVERIFY(dialog.cbBlank->isChecked());
        QVERIFY(dialog.cbP->isChecked());
        dialog.edPara->setValue(2);
        dialog.edWord->setValue(10);
        // Index 1 is "characters", as the second dialog below confirms by its text.
        dialog.Combo->setCurrentIndex(1);
        dialog.cbBlank->setChecked(false);
        dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Ten characters per paragraph count the space and cut words: "Lorem ipsu" and "Consectetu".
    // Each then gets a full stop, a lower-case <br> as lowercaseTags asks, and CR LF, making 10 +
    // 1 + 4 + 2 = 17 characters, 34 for both.
    const QString inserted = QStringLiteral("Lorem ipsu.<br>\r\nConsectetu.<br>\r\n");
    QCOMPARE(editor.text(), QStringLiteral("a") + inserted + QStringLiteral("b"));
    // The caret must end up behind the inserted text, at 1 + 34 = 35, with nothing selected.
    QCOMPARE(editor.selStart(), 1 + int(inserted.size()));
    QCOMPARE(editor.selLength(), 0);

    // A new dialog is built after the first is gone, so the values it shows can only come from
    // what was stored outside it.
    TLoremDlg again(editor, nullptr);
    QCOMPARE(again.edPara->value(), 2);
    QCOMPARE(again.edWord->value(), 10);
    QCOMPARE(again.Combo->currentText(), QStringLiteral("characters"));
    QVERIFY(!again.cbBlank->isChecked());
    QVERIFY(again.cbP->isChecked());
}

void TstTextToolsWindows::loremCloseInsertsNothing()
{
    MemoryEditor editor(QStringLiteral("ab"));
    {
        TLoremDlg dialog(editor, nullptr);
        dialog.edPara->setValue(7);
        dialog.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    }
    QCOMPARE(editor.text(), QStringLiteral("ab"));
    // The 7 entered above must be dropped along with the dialog; 1 is the default that init()
    // restored.
    QCOMPARE(loremOptions().paragraphs, 1);
}

void TstTextToolsWindows::loremValueBelowRangeIsClamped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("size");
    // The lower limit is 10, so 9 moves up to it, while the paragraph count stays at its default
    // of 1.
    QTest::newRow("each containing 9 becomes 10") << "edWord" << "9" << 1 << 10;
    QTest::newRow("a value in range stays") << "edWord" << "12" << 1 << 12;
}

void TstTextToolsWindows::loremValueBelowRangeIsClamped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, paragraphs);
    QFETCH(int, size);
    MemoryEditor editor;
    TLoremDlg dialog(editor, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *spin = dialog.findChild<QSpinBox *>(box);
    QVERIFY(spin);
    spin->setFocus();
    // The text goes through the inner line edit because setValue() would clamp at once and skip
    // the handling of typed input, where 9 may stand until it is committed, as it could be the
    // start of 90.
    auto *line = spin->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, typed);
    // Return makes the spin box commit its text, then passes on to the dialog and presses the
    // default button. The stored size shows that the clamped value is ready before the dialog is
    // accepted.
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(loremOptions().paragraphs, paragraphs);
    QCOMPARE(loremOptions().size, size);
}

void TstTextToolsWindows::fixedBordersAskForNoMoreButtons()
{
    QWidget mainWindow;
    MemoryEditor editor;
    TWordCntDlg count(&mainWindow);
    count.setMessage(QStringLiteral("2 words in a.txt"));
    TLoremDlg lorem(editor, &mainWindow);
    // Both windows have to be on screen before their borders are examined below.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&count, &lorem}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    // An empty string means no fault. Comparing strings, and not a bool, puts the fault's text
    // into the test output. The count box is expected to be a tool window, the lorem box a plain
    // dialog.
    QCOMPARE(fixedBorderFault(&count, Qt::Tool), QString());
    QCOMPARE(fixedBorderFault(&lorem, Qt::Dialog), QString());
}

void TstTextToolsWindows::menusInMainWindow()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    const struct
    {
        const char *name;
        const char *caption;
        const char *hint;
    } items[] = {
        {"StripHTML1", "&Strip HTML", "Remove HTML formatting and convert document to plain text"},
        {"WordCount1", "&Word Count (Text)", "Count the number of words in the document"},
        {"WordCountHTML1", "W&ord Count (HTML)", "Count the words in an HTML document (excluding tags)"},
        {"CharacterCount1", "C&haracter Count", "Count the characters in the document and selection"},
        {"SortLines1", "Sor&t Lines", "Change the order of all or selected lines"},
        {"Alphabetically1", "&Alphabetically", "Sort lines alphabetically"},
        {"Numerically1", "&Numerically", "Sort numbered lines numerically"},
        {"ReverseOrder1", "&Reverse Order", "Reverse the order of all or selected lines"},
        {"WrapLines1", "Wr&ap Lines...", "Wrap all or selected lines to a maximum number of characters"},
        {"SplitLines1", "Spl&it Lines...", "Split text into multiple lines at a chosen character or sequence"},
        {"LoremIpsum1", "&Lorem Ipsum...", "Generate and insert placeholder text"},
    };
    for (const auto &item : items) {
        QAction *action = main->action(QLatin1String(item.name));
        // Stops with the name of the missing action before the pointer is used.
        QVERIFY2(action, item.name);
        // The ampersands are part of the comparison, so a moved keyboard mnemonic fails as well.
        QCOMPARE(action->text(), QString::fromUtf8(item.caption));
        QCOMPARE(action->statusTip(), QString::fromUtf8(item.hint));
    }
    QAction *convert = main->action(QStringLiteral("Convert1"));
    QVERIFY(convert && convert->menu());
    QVERIFY(convert->menu()->actions().contains(main->action(QStringLiteral("StripHTML1"))));
    QMenu *tools = main->menu(TopMenu::Tools);
    QVERIFY(tools->actions().contains(main->action(QStringLiteral("WordCount1"))));
    QVERIFY(tools->actions().contains(main->action(QStringLiteral("LoremIpsum1"))));
    QVERIFY(main->action(QStringLiteral("SortLines1"))->menu()->actions().contains(main->action(QStringLiteral("ReverseOrder1"))));
}

void TstTextToolsWindows::sortFromMenu()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    main->editor()->loadText(QStringLiteral("b\r\nA\r\na\r\nB"));
    main->action(QStringLiteral("Alphabetically1"))->trigger();
    // Sorting ignores case and keeps the first of lines that differ only in case: b, A, a, B
    // leaves A and b. The last line gains a line break it did not have.
    QCOMPARE(main->editor()->text(), QStringLiteral("A\r\nb\r\n"));
    main->action(QStringLiteral("ReverseOrder1"))->trigger();
    QCOMPARE(main->editor()->text(), QStringLiteral("b\r\nA\r\n"));
}

void TstTextToolsWindows::wordCountFromMenu()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    main->editor()->loadText(QStringLiteral("one two three"));
    QString shown;
    // Registered before trigger(), since the comparison right after it relies on the dialog having
    // been handled. The text is copied out because the dialog may not outlive the call.
    whenModal<TWordCntDlg>([&shown](TWordCntDlg &dialog) {
        shown = dialog.windowTitle() + QLatin1Char('|') + dialog.Label1->text();
        dialog.accept();
    });
    main->action(QStringLiteral("WordCount1"))->trigger();
    QCOMPARE(shown, QStringLiteral("Word Count|3 words in Untitled.txt"));
    whenModal<TWordCntDlg>([&shown](TWordCntDlg &dialog) {
        shown = dialog.windowTitle() + QLatin1Char('|') + dialog.Label1->text();
        dialog.accept();
    });
    main->action(QStringLiteral("CharacterCount1"))->trigger();
    // The 13 characters are 3 + 1 + 3 + 1 + 5, spaces included; the same dialog class serves here
    // under another title.
    QCOMPARE(shown, QStringLiteral("Character Count|13 character(s) in document + 0 CR/LF characters."));
}

void TstTextToolsWindows::wrapFromMenu()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    main->editor()->loadText(QStringLiteral("abc def ghi"));
    whenModal<TWrapLinesDlg>([](TWrapLinesDlg &dialog) {
        dialog.Edit1->setValue(5);
        dialog.accept();
    });
    main->action(QStringLiteral("WrapLines1"))->trigger();
    // With a limit of 5, "abc def" is 7 characters long, so each word gets its own line, and the
    // last one ends in a line break too.
    QCOMPARE(main->editor()->text(), QStringLiteral("abc\r\ndef\r\nghi\r\n"));
}

void TstTextToolsWindows::splitCancelChangesNothing()
{
    const HostWindow main = WindowFixture::buildHostWindow();
    main->editor()->loadText(QStringLiteral("a,b,c"));
    whenModal<TSplitLinesDlg>([](TSplitLinesDlg &dialog) {
        dialog.Edit1->setText(QStringLiteral(","));
        dialog.reject();
    });
    main->action(QStringLiteral("SplitLines1"))->trigger();
    QCOMPARE(main->editor()->text(), QStringLiteral("a,b,c"));
    // The same separator is now accepted, which proves that the cancelled run would have changed
    // the text. Replace mode drops the commas and, unlike wrapping, adds no final line break.
    whenModal<TSplitLinesDlg>([](TSplitLinesDlg &dialog) {
        dialog.Edit1->setText(QStringLiteral(","));
        dialog.rbReplace->setChecked(true);
        dialog.accept();
    });
    main->action(QStringLiteral("SplitLines1"))->trigger();
    QCOMPARE(main->editor()->text(), QStringLiteral("a\r\nb\r\nc"));
}

// Supplies a main() that creates the QApplication and runs the private slots. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstTextToolsWindows)
#include "tst_texttoolswindows.moc"
