// The spelling windows and their wiring into the main window, offscreen.
#include "app/Main.h"
#include "app/Settings.h"
#include "controls/zkRichEdit.h"
#include "platform/SettingsStore.h"
#include "spelling/SpellForm.h"
#include "spelling/SpellOptions.h"
#include "spelling/SpellTestDictionary.h"
#include "spelling/Speller.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

template<class T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QPushButton *button(QWidget *window, const char *name)
{
    return child<QPushButton>(window, name);
}

} // namespace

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
    void textsFitInAWideFont();

private:
    void start(const QString &dictionary);
    TSpellingForm *form() const { return m_main->findChild<Speller *>()->form(); }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<TQLMain> m_main;
    QString m_dic;
};

void TstSpellingWindows::init()
{
    m_env = std::make_unique<TestEnv>();
    m_prompts = std::make_unique<ScriptedPrompts>();
    settings() = Settings();
    m_dic = writeTestDictionary(m_env->path(QStringLiteral("dicts")));
}

void TstSpellingWindows::start(const QString &dictionary)
{
    SpellConfig config;
    config.mainDictionaries = QStringList{dictionary};
    QVERIFY(config.save(SettingsStore::instance()).isEmpty());
    m_main = std::make_unique<TQLMain>();
    m_main->setGeometry(100, 100, 700, 500);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TstSpellingWindows::cleanup()
{
    m_main.reset();
    m_prompts.reset();
    m_env.reset();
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
    editor->setSelection(3, 0);
    m_prompts->answerMessage(MsgOk);
    QTest::keyClick(editor->focusWidget(), Qt::Key_F7);
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Spelling"));
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), m_main.get());
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("teh"));
    QCOMPARE(child<QLineEdit>(dialog, "ReplaceWithEdit")->text(), QStringLiteral("the"));
    QCOMPARE(editor->selectedText(), QStringLiteral("teh"));
    QVERIFY(button(dialog, "ChangeButton")->isDefault());
    QTest::mouseClick(button(dialog, "ChangeButton"), Qt::LeftButton);
    QCOMPARE(editor->text(), QStringLiteral("hello the world"));
    QTRY_VERIFY(!form());
    QCOMPARE(m_prompts->asked().last().text, QStringLiteral("The spelling check is complete."));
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
    replace->clear();
    QVERIFY(!button(dialog, "ChangeButton")->isEnabled());
    QVERIFY(!button(dialog, "ChangeAllButton")->isEnabled());
    QVERIFY(!button(dialog, "AutoCorrectButton")->isEnabled());
    QVERIFY(button(dialog, "AddButton")->isEnabled());
    // The user goes to the editor: every command is off.
    QEvent deactivate(QEvent::WindowDeactivate);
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
    QCOMPARE(m_prompts->asked().size(), 0); // a cancelled check says nothing
}

void TstSpellingWindows::repeatedWordAndNoSuggestions()
{
    start(m_dic);
    m_main->editor()->loadText(QStringLiteral("the the qqqqqqqqq"));
    m_prompts->answerMessage(MsgOk);
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    TSpellingForm *dialog = form();
    QVERIFY(dialog);
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Repeated Word"));
    QCOMPARE(child<QLineEdit>(dialog, "NotFoundEdit")->text(), QStringLiteral("the the"));
    QCOMPARE(child<QLineEdit>(dialog, "ReplaceWithEdit")->text(), QStringLiteral("the"));
    QVERIFY(!button(dialog, "AddButton")->isEnabled());
    QVERIFY(!button(dialog, "IgnoreAllButton")->isEnabled());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog, &activate);
    QVERIFY(!button(dialog, "AddButton")->isEnabled()); // never adds "the the"
    QTest::mouseClick(button(dialog, "ChangeButton"), Qt::LeftButton);
    QCOMPARE(m_main->editor()->text(), QStringLiteral("the qqqqqqqqq"));
    QCOMPARE(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Not Found"));
    auto *list = child<QListWidget>(dialog, "SuggestionsListbox");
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
    start(m_env->path(QStringLiteral("gone/xx_XX.dic")));
    m_prompts->answerMessage(MsgOk);
    m_main->editor()->loadText(QStringLiteral("teh"));
    m_main->action(QStringLiteral("CheckSpelling1"))->trigger();
    QVERIFY(!form());
    QCOMPARE(m_prompts->asked().size(), 1);
    QCOMPARE(m_prompts->asked().first().icon, MsgIcon::Warning);
    QVERIFY(m_prompts->asked().first().text.contains(QLatin1String("dictionary")));
}

void TstSpellingWindows::textsFitInAWideFont()
{
    WideApplicationFont wide;
    QWidget owner;
    TSpellingForm dialog(&owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList cut = cutOffTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(dialog.width() >= 281 && dialog.height() >= 291);
}

QTEST_MAIN(TstSpellingWindows)
#include "tst_spellingwindows.moc"
