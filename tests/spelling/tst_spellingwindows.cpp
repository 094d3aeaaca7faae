// The spelling windows and their wiring into the main window, offscreen.
#include "editor/zkRichEdit.h"
#include "platform/SettingsStore.h"
#include "spelling/ConfigForm.h"
#include "spelling/LiveSpeller.h"
#include "spelling/SpellForm.h"
#include "spelling/WordLists.h"
#include "spelling/SpellOptions.h"
#include "spelling/SpellTestDictionary.h"
#include "spelling/Speller.h"
#include "support/ModalWatcher.h"
#include "support/NamedChild.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QPushButton *button(QWidget *window, const char *name)
{
    return child<QPushButton>(window, name);
}

} // namespace

// QtTest runs init() before and cleanup() after each test function and each data row, so each
// works with its own fixture and window. Most tests first call start(), then reach the speller as
// a child of the main window and the dialogs' controls by object name.
class TstSpellingWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsAreWired();
    void f7ChangesTeh();
    void buttonsFollowTheWordWhenActiveAgain();
    void repeatedWordAndNoSuggestions();
    void withoutDictionaryTheUserIsTold();
    void liveMarksFollowTyping();
    void wordMenuOffersSuggestionsAndCommands();
    void dialogAnswersClearTheLiveMarks_data();
    void dialogAnswersClearTheLiveMarks();
    void autoCorrectAsYouType();
    void optionsDialog();
    void optionsFromTheSpellingDialog();
    void customDictionaryListsAgree();
    void textsFitInAWideFont();

private:
    void start(const QString &dictionary);
    // Looks the speller up anew on each call and gives null while no spelling dialog is open,
    // which is how the tests see that a check has ended. It needs the window that start() builds:
    // there is no speller to find before.
    TSpellingForm *form() const { return m_main.widget()->findChild<Speller *>()->form(); }

    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
    QString m_dic;
};

void TstSpellingWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_dic = writeTestDictionary(m_fixture->env().path(QStringLiteral("dicts")));
}

// Saves the given dictionary as the one main dictionary, then builds the window, so that its
// speller starts from this list. The path need not exist: the test without a dictionary passes one
// to a missing file.
void TstSpellingWindows::start(const QString &dictionary)
{
    SpellConfig config;
    config.mainDictionaries = QStringList{dictionary};
    QVERIFY(config.save(SettingsStore::instance()).ok());
    m_main = WindowFixture::buildHostWindow();
    m_main.widget()->setGeometry(100, 100, 700, 500);
    m_main.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.widget()));
}

void TstSpellingWindows::cleanup()
{
    // The window goes first, since it ran with the prompts and the environment that the fixture
    // holds.
    m_main.reset();
    m_fixture.reset();
}

void TstSpellingWindows::commandsAreWired()
{
    start(m_dic);
    QAction *check = m_main->action(QStringLiteral("CheckSpelling1"));
    QVERIFY(check);
    QCOMPARE(check->text(), QStringLiteral("&Spell Check"));
    QCOMPARE(check->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(check->statusTip(), QStringLiteral("Check spelling in the selection or document"));
    QVERIFY(m_main->menu(TopMenu::Tools)->actions().contains(check));
    QAbstractButton *butSpell = m_main->button(QStringLiteral("butSpell"));
    QVERIFY(butSpell->isVisible());
    QAction *popup = m_main->action(QStringLiteral("CheckSpelling2"));
    QVERIFY(popup);
    QCOMPARE(popup->text(), QStringLiteral("Spell Check..."));
    const QList<QAction *> items = m_main->contextMenu()->actions();
    QVERIFY(items.indexOf(popup) < items.indexOf(m_main->action(QStringLiteral("Find2"))));
}

void TstSpellingWindows::f7ChangesTeh()
{
    start(m_dic);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(QStringLiteral("hello teh world"));
    // The caret stands inside "hello", before the error at 6. The test ends by checking that it
    // returns to 3, although the dialog has selected "teh" in the meantime.
    editor->setSelection(3, 0);
    // Queued before the key, because the closing message can come up as soon as the last word is
    // changed and needs its answer ready.
    m_fixture->prompts().answerMessage(MsgOk);
    QTest::keyClick(editor->focusWidget(), Qt::Key_F7);
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Spelling"));
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), m_main.widget());
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("teh"));
    QCOMPARE(child<QLineEdit>(dialog, "ReplaceWithEdit")->text(), QStringLiteral("the"));
    QCOMPARE(editor->selectedText(), QStringLiteral("teh"));
    QVERIFY(button(dialog, "ChangeButton")->isDefault());
    QTest::mouseClick(button(dialog, "ChangeButton"), Qt::LeftButton);
    QCOMPARE(editor->text(), QStringLiteral("hello the world"));
    // The text is already changed when the click returns, but the dialog may go later, so this
    // keeps the event loop running until form() gives null.
    QTRY_VERIFY(!form());
    QCOMPARE(m_fixture->prompts().asked().last().text, QStringLiteral("The spelling check is complete."));
    // The caret is back where it was.
    QCOMPARE(editor->selStart(), 3);
    QCOMPARE(editor->selLength(), 0);
}

void TstSpellingWindows::buttonsFollowTheWordWhenActiveAgain()
{
    start(m_dic);
    m_main->editor()->loadText(QStringLiteral("teh"));
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    auto *replace = child<QLineEdit>(dialog, "ReplaceWithEdit");
    // An empty replacement box turns off the three commands that need a replacement, while Add
    // needs only the word that was not found.
    replace->clear();
    QVERIFY(!button(dialog, "ChangeButton")->isEnabled());
    QVERIFY(!button(dialog, "ChangeAllButton")->isEnabled());
    QVERIFY(!button(dialog, "AutoCorrectButton")->isEnabled());
    QVERIFY(button(dialog, "AddButton")->isEnabled());
    // The user goes to the editor: every command is off.
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent by hand instead of moving the focus. sendEvent() delivers it before returning, so the
    // buttons can be checked at once.
    QApplication::sendEvent(dialog, &deactivate);
    for (const char *name : {"IgnoreButton", "IgnoreAllButton", "ChangeButton", "AddButton", "OptionsButton", "UndoButton"})
        QVERIFY2(!button(dialog, name)->isEnabled(), name);
    QVERIFY(!replace->isEnabled());
    // Back in the dialog: the commands follow the word and the empty box, not all on.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog, &activate);
    QVERIFY(button(dialog, "IgnoreButton")->isEnabled());
    QVERIFY(replace->isEnabled());
    QVERIFY(!button(dialog, "ChangeButton")->isEnabled());
    QVERIFY(!button(dialog, "ChangeAllButton")->isEnabled());
    QVERIFY(!button(dialog, "UndoButton")->isEnabled());
    QTest::mouseClick(button(dialog, "CancelButton"), Qt::LeftButton);
    QTRY_VERIFY(!form());
    QCOMPARE(m_main->editor()->text(), QStringLiteral("teh"));
    QCOMPARE(m_fixture->prompts().asked().size(), 0); // a cancelled check says nothing
}

void TstSpellingWindows::repeatedWordAndNoSuggestions()
{
    start(m_dic);
    // Two findings in a row: first the pair "the the", then "qqqqqqqqq", for which the dictionary
    // has no suggestion.
    m_main->editor()->loadText(QStringLiteral("the the qqqqqqqqq"));
    m_fixture->prompts().answerMessage(MsgOk);
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Repeated Word"));
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("the the"));
    QCOMPARE(child<QLineEdit>(dialog, "ReplaceWithEdit")->text(), QStringLiteral("the"));
    QVERIFY(!button(dialog, "AddButton")->isEnabled());
    QVERIFY(!button(dialog, "IgnoreAllButton")->isEnabled());
    // Activation sets the buttons anew, so it must keep to the kind of finding and not just turn
    // Add on.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog, &activate);
    QVERIFY(!button(dialog, "AddButton")->isEnabled()); // never adds "the the"
    // Change puts the single "the" of the box in place of the whole pair, and the dialog goes on
    // to "qqqqqqqqq" within the same click.
    QTest::mouseClick(button(dialog, "ChangeButton"), Qt::LeftButton);
    QCOMPARE(m_main->editor()->text(), QStringLiteral("the qqqqqqqqq"));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Not Found"));
    auto *list = child<QListWidget>(dialog, "SuggestionsListbox");
    // The list holds one disabled row as a message in place of suggestions. It must not be taken
    // for a word, neither into the replacement box nor by a double click.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("(no suggestions)"));
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(child<QLineEdit>(dialog, "ReplaceWithEdit")->text().isEmpty());
    // A double click on the entry writes nothing into the text.
    emit list->itemDoubleClicked(list->item(0));
    QCOMPARE(m_main->editor()->text(), QStringLiteral("the qqqqqqqqq"));
    QVERIFY(!button(dialog, "ChangeButton")->isEnabled());
    QVERIFY(button(dialog, "UndoButton")->isEnabled());
    QTest::mouseClick(button(dialog, "UndoButton"), Qt::LeftButton);
    QCOMPARE(m_main->editor()->text(), QStringLiteral("the the qqqqqqqqq"));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Repeated Word"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!form());
}

void TstSpellingWindows::withoutDictionaryTheUserIsTold()
{
    // No file was made at this path, so the speller starts with a dictionary it cannot load.
    start(m_fixture->env().path(QStringLiteral("gone/xx_XX.dic")));
    m_fixture->prompts().answerMessage(MsgOk);
    m_main->editor()->loadText(QStringLiteral("teh"));
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    QVERIFY(!form());
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().first().icon, MsgIcon::Warning);
    QVERIFY(m_fixture->prompts().asked().first().text.contains(QLatin1String("dictionary")));
    // Live marking is off and the status bar says so once.
    Speller *speller = m_main.widget()->findChild<Speller *>();
    QVERIFY(!speller->live()->isActive());
    // Runs a check at once, so the missing marks come from having no dictionary and not from a
    // check that is still to come.
    speller->live()->checkNow();
    QVERIFY(m_main->editor()->spellMarks(0, 3).isEmpty());
    QVERIFY(m_main.widget()->findChild<QLabel *>(QStringLiteral("StatPanel0"))->text().contains(QLatin1String("dictionary")));
}

void TstSpellingWindows::liveMarksFollowTyping()
{
    start(m_dic);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(QStringLiteral("the brwn fox"));
    LiveSpeller *live = m_main.widget()->findChild<Speller *>()->live();
    // Marks are pairs of start and length: "brwn" begins at 4 and has 4 letters. They come some
    // time after the text is loaded, hence the waiting comparison.
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()), (QList<QPair<int, int>>{{4, 4}}));
    // Typing the missing letter clears the mark; a new misspelling is marked.
    editor->setFocus();
    // Position 6 lies between "br" and "wn", so the typed "o" gives "brown".
    editor->setSelection(6, 0);
    QTest::keyClicks(editor->focusWidget(), QStringLiteral("o"));
    QCOMPARE(editor->text(), QStringLiteral("the brown fox"));
    live->checkNow();
    QTRY_VERIFY(editor->spellMarks(0, editor->textLength()).isEmpty());
    editor->setSelection(editor->textLength(), 0);
    // The text is 13 characters long, so the typed blank lands at 13 and "jmups" at 14 with 5
    // letters.
    QTest::keyClicks(editor->focusWidget(), QStringLiteral(" jmups"));
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()), (QList<QPair<int, int>>{{14, 5}}));
    // In a web page the markup is left alone.
    m_main->documents().openDocument(m_fixture->env().writeFile(QStringLiteral("page.htm"), ""));
    editor->loadText(QStringLiteral("<p class=\"qqq\">teh</p>"));
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()), (QList<QPair<int, int>>{{15, 3}}));
    // Switched off in the options: no marks.
    SpellConfig config = m_main.widget()->findChild<Speller *>()->config();
    config.set(SpellOption::CheckAsYouType, false);
    m_main.widget()->findChild<Speller *>()->setConfig(config);
    live->checkNow();
    QVERIFY(editor->spellMarks(0, editor->textLength()).isEmpty());
}

void TstSpellingWindows::wordMenuOffersSuggestionsAndCommands()
{
    start(m_dic);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(QStringLiteral("teh dog and teh fox"));
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()).size(), 2);
    Speller *speller = m_main.widget()->findChild<Speller *>();
    // Puts the caret at a position and gives a screen point 2 pixels to the right of it, which
    // falls on the letter that follows. Position 6 falls on the "g" of "dog", position 1 on the
    // "e" of the first "teh".
    const auto pointAt = [editor](int pos) {
        editor->setSelection(pos, 0);
        return editor->mapToGlobal(editor->caretRect().center() + QPoint(2, 0));
    };
    QVERIFY(!speller->wordMenu(pointAt(6))); // "dog": the editor's own menu
    // wordMenu() returns true when it has put up a menu of its own for the word; for a correct
    // word it returns false and leaves the click to the editor.
    QVERIFY(speller->wordMenu(pointAt(1)));
    QMenu *menu = m_main.widget()->findChild<QMenu *>(QStringLiteral("SpellWordMenu"));
    QVERIFY(menu);
    QStringList captions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            captions << action->text();
    }
    QCOMPARE(captions.first(), QStringLiteral("the"));
    for (const char *entry : {"Ignore", "Ignore All", "Add", "Change All", "Auto-Correct", "Spell Check..."})
        QVERIFY2(captions.contains(QLatin1String(entry)), entry);
    // Change All from the menu changes both.
    QMenu *changeAll = menu->findChild<QMenu *>(QStringLiteral("SpellChangeAll"));
    // The first entry of the submenu is the suggestion "the"; it replaces both "teh", at 0 and at
    // 12.
    changeAll->actions().first()->trigger();
    QCOMPARE(editor->text(), QStringLiteral("the dog and the fox"));
    menu->close();
    // Add puts the word in the user's list; its marks go.
    editor->loadText(QStringLiteral("Quillo rocks"));
    // Neither word is in the test dictionary, so both are marked; after Add only "rocks" is left,
    // at 7 behind the six letters and the blank.
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()).size(), 2);
    QVERIFY(speller->wordMenu(pointAt(2)));
    menu = m_main.widget()->findChild<QMenu *>(QStringLiteral("SpellWordMenu"));
    menu->findChild<QAction *>(QStringLiteral("SpellAdd"))->trigger();
    menu->close();
    QCOMPARE(ListFile(customDictionaryPath(QStringLiteral("user.dic"))).read(), QStringList{"Quillo"});
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()), (QList<QPair<int, int>>{{7, 5}}));
}

void TstSpellingWindows::dialogAnswersClearTheLiveMarks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Ignore All") << "IgnoreAllButton";
    QTest::newRow("Add") << "AddButton";
}

void TstSpellingWindows::dialogAnswersClearTheLiveMarks()
{
    // One speller: the word's marks go everywhere at once, as from the word menu, while the
    // dialog goes on to the next word.
    QFETCH(QString, answer);
    start(m_dic);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(QStringLiteral("teh dog teh zzz"));
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()).size(), 3);
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("teh"));
    // The row's value is the object name of the button. One answer settles both "teh", at 0 and 8,
    // so the dialog goes past the second one to "zzz".
    QTest::mouseClick(button(dialog, answer.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("zzz"));
    QTRY_COMPARE(editor->spellMarks(0, editor->textLength()), (QList<QPair<int, int>>{{12, 3}}));
    QTest::mouseClick(button(dialog, "CancelButton"), Qt::LeftButton);
    QTRY_VERIFY(!form());
}

void TstSpellingWindows::autoCorrectAsYouType()
{
    // An entry is the wrong and the right word with a tab between them. It is written before
    // start(), so the list is in place when the speller is made.
    ListFile(autoCorrectPath()).update([](QStringList &lines) { lines << QStringLiteral("teh\tthe"); });
    start(m_dic);
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(QString());
    editor->setFocus();
    QTest::keyClicks(editor->focusWidget(), QStringLiteral("teh dog"));
    QTRY_COMPARE(editor->text(), QStringLiteral("the dog"));
    // The correction keeps the length, so the caret is still at the end of "the dog", at 7, and
    // typing went on undisturbed.
    QCOMPARE(editor->selStart(), 7);
    editor->undo();
    editor->undo();
    // Off in the options: nothing changes.
    SpellConfig config = m_main.widget()->findChild<Speller *>()->config();
    config.set(SpellOption::CorrectAsYouType, false);
    m_main.widget()->findChild<Speller *>()->setConfig(config);
    editor->loadText(QString());
    QTest::keyClicks(editor->focusWidget(), QStringLiteral("teh dog"));
    // Runs the live check now, so that "teh" is left alone by the option and not because the check
    // has yet to run.
    m_main.widget()->findChild<Speller *>()->live()->checkNow();
    QCOMPARE(editor->text(), QStringLiteral("teh dog"));
}

void TstSpellingWindows::optionsDialog()
{
    start(m_dic);
    Speller *speller = m_main.widget()->findChild<Speller *>();
    QAction *options = m_main->action(QStringLiteral("SpellcheckOptions1"));
    QVERIFY(options);
    QCOMPARE(options->text(), QStringLiteral("&Spell Check Options..."));
    QVERIFY(m_main->menu(TopMenu::View)->actions().contains(options));

    TSpellCheckConfigDialog dialog(*speller, m_main.widget());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Spelling Options"));
    QVERIFY(dialog.height() >= 397 - 16);
    QStringList shown;
    for (int i = 1; i <= 10; ++i) {
        auto *box = child<QCheckBox>(&dialog, qPrintable(QStringLiteral("Option%1").arg(i)));
        if (box->isVisible())
            shown << box->text();
    }
    QCOMPARE(shown.size(), 9);
    QCOMPARE(shown[4], QStringLiteral("Ignore markup languages (&HTML, XML, etc)"));
    // A box takes effect at once and is kept in the settings store.
    child<QCheckBox>(&dialog, "Option4")->setChecked(true);
    QVERIFY(speller->config().has(SpellOption::IgnoreNumbers));
    QVERIFY(SpellConfig::load(SettingsStore::instance()).has(SpellOption::IgnoreNumbers));
    // The dictionaries: the test dictionary is ticked; unticking it leaves no dictionary.
    auto *list = child<QTreeWidget>(&dialog, "MainDictionaries");
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == QStringLiteral("qtest.dic"))
            row = list->topLevelItem(i);
    }
    QVERIFY(row);
    QCOMPARE(row->text(0), QStringLiteral("???"));
    QCOMPARE(row->checkState(0), Qt::Checked);
    // The last row is a command in the shape of an entry: ticking it asks for a folder.
    QCOMPARE(list->topLevelItem(list->topLevelItemCount() - 1)->text(0), QStringLiteral("Locate Dictionaries..."));
    // It was the one dictionary in use, so a single tick decides whether the speller can check at
    // all; both changes reach the speller at once.
    row->setCheckState(0, Qt::Unchecked);
    QVERIFY(!speller->hasDictionary());
    row->setCheckState(0, Qt::Checked);
    QVERIFY(speller->hasDictionary());
    // Locate Dictionaries: a folder of the user's; the row stays unticked.
    const QString more = m_fixture->env().path(QStringLiteral("more"));
    writeTestDictionary(more, QStringLiteral("de_DE"));
    // The answer must be waiting before the tick, because ticking the row asks for the folder
    // within setCheckState().
    m_fixture->prompts().answerFolder(more);
    list->topLevelItem(list->topLevelItemCount() - 1)->setCheckState(0, Qt::Checked);
    QVERIFY(speller->config().dictionaryFolders.contains(more));
    QCOMPARE(list->topLevelItem(list->topLevelItemCount() - 1)->checkState(0), Qt::Unchecked);
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    QVERIFY(names.contains(QStringLiteral("German (Germany)")));
    // The custom dictionary the user's words go to.
    QCOMPARE(child<QComboBox>(&dialog, "CustomCombo")->currentText(), QStringLiteral("user.dic"));
    // Reset Defaults: exactly the six default options.
    QTest::mouseClick(child<QPushButton>(&dialog, "ResetButton"), Qt::LeftButton);
    int ticked = 0;
    for (int i = 1; i <= 9; ++i)
        ticked += child<QCheckBox>(&dialog, qPrintable(QStringLiteral("Option%1").arg(i)))->isChecked();
    QCOMPARE(ticked, 6);
    QCOMPARE(speller->config(), SpellConfig{});
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList cut = cutOffTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstSpellingWindows::optionsFromTheSpellingDialog()
{
    start(m_dic);
    m_main->editor()->loadText(QStringLiteral("teh"));
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    // Must exist before the click: the options dialog is modal, so mouseClick() returns only after
    // the watcher has dealt with it.
    ModalWatcher watcher;
    QTest::mouseClick(button(dialog, "OptionsButton"), Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Spelling Options"));
    QCOMPARE(watcher.seen().first().parent.data(), dialog);
    QCOMPARE(watcher.forced(), 0);
    QTest::mouseClick(button(dialog, "CancelButton"), Qt::LeftButton);
    QTRY_VERIFY(!form());
}

void TstSpellingWindows::customDictionaryListsAgree()
{
    start(m_dic);
    TSpellCheckConfigDialog dialog(*m_main.widget()->findChild<Speller *>(), m_main.widget());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A null list gives no names, so a missing DictionaryList shows up as a failed comparison and
    // not as a crash.
    const auto rows = [](const QListWidget *list) {
        QStringList names;
        for (int i = 0; list && i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    };
    // Filled inside the modal dialog and compared after it has closed. If the watcher's function
    // never ran, both stay empty and the comparisons fail.
    QStringList fresh;
    QStringList afterNew;
    // Answers the question for a name that NewButton asks; the list then shows "mine" with ".dic"
    // added.
    m_fixture->prompts().answerInput(QStringLiteral("mine"));
    {
        // Runs while the click below waits for the modal dialog. The list is read before and after
        // the new entry, and lists->close() lets the click return.
        ModalWatcher watcher([&](QWidget *lists) {
            auto *list = lists->findChild<QListWidget *>(QStringLiteral("DictionaryList"));
            fresh = rows(list);
            if (auto *add = lists->findChild<QPushButton *>(QStringLiteral("NewButton")))
                add->click();
            afterNew = rows(list);
            lists->close();
        });
        QTest::mouseClick(child<QPushButton>(&dialog, "DictionariesButton"), Qt::LeftButton);
        QCOMPARE(watcher.forced(), 0);
    }
    QCOMPARE(fresh, QStringList{QStringLiteral("user.dic")});
    QCOMPARE(afterNew, (QStringList{QStringLiteral("user.dic"), QStringLiteral("mine.dic")}));
    auto *combo = child<QComboBox>(&dialog, "CustomCombo");
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    // The options dialog was open before "mine.dic" existed, so its combo has to take up the new
    // entry. The choice itself stays at "user.dic".
    QCOMPARE(offered, afterNew);
    QCOMPARE(combo->currentText(), QStringLiteral("user.dic"));
}

// Needs no start(): both dialogs are made on a bare owner, without a main window or text, since
// only their layout counts.
void TstSpellingWindows::textsFitInAWideFont()
{
    // Declared first, so that the wide font is in force when the dialogs are laid out and goes
    // only after they are destroyed.
    WideApplicationFont wide;
    QWidget owner;
    TSpellingForm dialog(&owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList cut = cutOffTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(dialog.width() >= 281 && dialog.height() >= 291);
    TCustomDictionariesDialog lists(&owner);
    lists.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lists));
    QVERIFY2(cutOffTexts(&lists).isEmpty(), qPrintable(cutOffTexts(&lists).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstSpellingWindows)
#include "tst_spellingwindows.moc"
