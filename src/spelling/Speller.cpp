/*
 * Connects spell checking to the main window: it owns the checker, the dictionary engine and the
 * word lists that the Spelling dialog, the live marking and the word menu share. A configuration
 * change passes through setConfig(), which updates the checker, engine and word lists, saves, and
 * then signals the live speller to recheck. The dialog works through a SpellSession that lives
 * until its form is destroyed, while the word menu edits the editor directly. Both use rules() to
 * decide what the scanner skips, so they agree on what a word is.
 */
#include "spelling/Speller.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/EditingInterface.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"
#include "platform/DialogOwner.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "spelling/Dictionaries.h"
#include "spelling/ConfigForm.h"
#include "spelling/HunspellEngine.h"
#include "spelling/LiveSpeller.h"
#include "spelling/SpellForm.h"
#include "spelling/SpellSession.h"
#include "spelling/WordLists.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

Speller::Speller(FeatureHost &main)
    : QObject(&main.mainWindow()), m_main(main), m_config(SpellConfig::load(SettingsStore::instance())), m_words(m_checker)
{
    // Options, engine and word lists are set up before the live speller exists and before the list
    // callback is installed, so loading them starts no recheck.
    m_checker.setOptions(m_config.options);
    loadEngine();
    m_words.setCustomDictionary(isCustomDictionaryName(m_config.customDictionary)
                                    ? customDictionaryPath(m_config.customDictionary) : QString());
    m_words.setAutoCorrectFile(autoCorrectPath());
    setColour(settings().spellColor);
    m_live = new LiveSpeller(main.editor(), *this);
    // One speller: a word ignored or added in the Spelling dialog or the word menu loses its
    // marks at once.
    m_checker.setListsChanged([live = QPointer<LiveSpeller>(m_live)] {
        if (live)
            live->recheck();
    });
    connect(this, &Speller::configChanged, m_live, &LiveSpeller::recheck);
    // A web page and a text are read by different rules.
    connect(&main.mainWindow(), &QWidget::windowTitleChanged, this, [this] {
        // The title changes for other reasons too, so a recheck runs only when the markup rule
        // really differs from the one last used.
        if (m_live->isActive() && rules().markup != m_liveMarkup) {
            m_liveMarkup = rules().markup;
            m_live->recheck();
        }
    });
    m_liveMarkup = rules().markup;
    connect(&main.events(), &FeatureEvents::closing, this, [this] { settings().spellColor = m_colour; });
    connect(&main.events(), &FeatureEvents::optionsApplied, this, [this] { setColour(settings().spellColor); });
}

// Takes exactly six hex digits; anything else leaves the current colour as it is.
void Speller::setColour(const QString &rrggbb)
{
    bool ok = false;
    const uint rgb = rrggbb.toUInt(&ok, 16);
    if (!ok || rrggbb.size() != 6)
        return;
    // Stored in the RRGGBB form, because this string goes back to the settings on closing. For the
    // editor, red and blue trade places: FF8000 becomes 0x0080FF.
    m_colour = rrggbb.toUpper();
    // The editor takes 0xBBGGRR.
    m_main.editor()->setSpellMarkColour(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// The window's children go with it (the dialog and the editor perhaps first): a running check is
// dropped without calling back into them.
Speller::~Speller() = default;

void Speller::loadEngine()
{
    QStringList folders = m_config.dictionaryFolders;
    // The user's own folders come before the system's in the search list.
    folders << systemDictionaryFolders();
    const QStringList files = activeDictionaries(m_config.mainDictionaries, findMainDictionaries(folders), QLocale().name());
    // Loading is skipped when the resolved file list is the same, so changing a mere option does
    // not read the dictionaries again.
    if (m_engine && files == m_engineFiles)
        return;
    // The checker keeps a plain pointer to the engine, and the assignment below destroys the old
    // one, so it is detached first. If the new engine does not load, the checker stays without one
    // and hasDictionary() is false.
    m_checker.setEngine(nullptr);
    m_engine = std::make_unique<HunspellEngine>(files);
    m_engineFiles = files;
    if (m_engine->isLoaded())
        m_checker.setEngine(m_engine.get());
}

TSpellingForm *Speller::form() const
{
    return m_form;
}

bool Speller::hasDictionary() const
{
    return m_checker.hasEngine();
}

void Speller::setConfig(const SpellConfig &config)
{
    m_config = config;
    m_checker.setOptions(config.options);
    loadEngine();
    const QString custom = isCustomDictionaryName(config.customDictionary) ? customDictionaryPath(config.customDictionary)
                                                                           : QString();
    // The list is set again only when the path differs. A name that isCustomDictionaryName()
    // refuses gives an empty path.
    if (custom != m_words.customDictionary())
        m_words.setCustomDictionary(custom);
    // Saving comes after the new settings are in effect, so a failed save shows in the status line
    // but does not undo them for this run.
    const Result<void> saved = config.save(SettingsStore::instance());
    if (!saved)
        m_main.showStatus(QLatin1Char(' ') + saved.error());
    emit configChanged();
}

// Markup is skipped only when the file has a web page extension and the option is on; in a plain
// text file "<b>" is scanned as text. A SpellSession copies the rules when it is created, so a
// check already running keeps its old ones.
ScanRules Speller::rules() const
{
    const bool web = isWebPageExtension(lowerExtension(m_main.doc().fileName));
    return ScanRules{web && m_config.has(SpellOption::IgnoreMarkup), m_config.has(SpellOption::IgnoreInternetAddresses)};
}

void Speller::CheckSpelling1Click()
{
    // There is one check at a time: a second request brings the open dialog forward.
    if (m_form) {
        m_form->raise();
        m_form->activateWindow();
        return;
    }
    if (!hasDictionary()) {
        prompts().message(QStringLiteral("Spelling"),
                          QStringLiteral("No spelling dictionary could be loaded, so the text cannot be checked.      \n"
                                         "Choose a dictionary in View > Spell Check Options, or install a Hunspell dictionary."),
                          MsgIcon::Warning, MsgOk);
        return;
    }
    m_words.reload(); // another window may have added words
    auto *form = new TSpellingForm(&m_main.mainWindow());
    m_form = form;
    m_session = std::make_unique<SpellSession>(*m_main.editor(), m_checker, m_words, *form, rules(),
                                               m_config.has(SpellOption::PromptRepeatedWord));
    form->attach(m_session.get());
    connect(form, &TSpellingForm::optionsRequested, this, &Speller::SpellcheckOptions1Click);
    TzkRichEdit *editor = m_main.editor();
    form->setWordLocator([editor] {
        const QRect caret = editor->caretRect();
        // Widens the caret rectangle by 60 pixels on both sides to stand for the word around it: a
        // caret at x = 200 gives a left edge of 140.
        return QRect(editor->mapToGlobal(caret.topLeft()), caret.size()).adjusted(-60, 0, 60, 0);
    });
    SpellSession *session = m_session.get();
    // The form is the context object, so the connection ends with it. The plain session pointer
    // holds until then, because checkEnded() frees the session only when the form is destroyed.
    connect(m_main.editor(), &TzkRichEdit::textChanged, form, [session] { session->textEdited(); });
    connect(form, &QObject::destroyed, this, &Speller::checkEnded);
    // Runs before the form is shown: when no word needs an answer, the check is over on return and
    // the form is not shown here.
    m_session->start();
    if (m_session->isRunning()) {
        form->show();
        form->avoidWord();
        form->raise();
        form->activateWindow();
    }
}

// Runs on the form's destroyed signal. Freeing the session any earlier could delete it while one
// of its own methods, called from the dialog, is still on the stack.
void Speller::checkEnded()
{
    // The dialog is gone once the check has returned to it: the check can go now.
    m_session.reset();
    m_main.editor()->setFocus();
}


void Speller::SpellcheckOptions1Click()
{
    // From the Spelling dialog's Options button the options show over the dialog.
    showOptions(m_form && sender() == m_form ? static_cast<QWidget *>(m_form) : dialogOwner());
}

void Speller::showOptions(QWidget *parent)
{
    TSpellCheckConfigDialog dialog(*this, parent);
    dialog.exec();
}

// Returns true only when the menu was opened; without live marking, a position in the text or a
// mark at that position, nothing is shown.
bool Speller::wordMenu(const QPoint &globalPos)
{
    TzkRichEdit *editor = m_main.editor();
    if (!m_live->isActive())
        return false;
    const int pos = editor->positionAt(globalPos);
    if (pos < 0)
        return false;
    const auto [start, length] = editor->spellMarkAt(pos);
    if (length == 0)
        return false;
    const QString marked = editor->textRange(start, length);
    // Scanning the marked text again gives the word as the checker knows it: in a web page
    // "caf&eacute;" is looked up as "café", while replacements still cover the text as written.
    SpellScanner scanner(marked, rules());
    SpellWord word;
    if (!scanner.next(word))
        return false;
    const QString checked = word.word;
    const QStringList suggestions = m_checker.suggestions(checked);

    auto *menu = new QMenu(&m_main.mainWindow());
    menu->setObjectName(QStringLiteral("SpellWordMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto item = [menu](QMenu *into, const char *name, const QString &caption, auto handler) {
        QAction *action = into->addAction(caption);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, menu, handler);
        return action;
    };
    // popup() returns at once, so the handlers capture copies; start and marked let them find the
    // word later and notice that it has changed.
    for (const QString &suggestion : suggestions)
        item(menu, "SpellSuggestion", suggestion, [=, this] { replaceMarked(start, marked, suggestion); });
    if (suggestions.isEmpty())
        menu->addAction(QStringLiteral("(no suggestions)"))->setEnabled(false);
    menu->addSeparator();
    // Clears the mark on this one occurrence and records nothing in the checker, unlike Ignore
    // All.
    item(menu, "SpellIgnore", QStringLiteral("Ignore"), [=] {
        if (editor->textRange(start, length) == marked)
            editor->setSpellMarks(start, length, {});
    });
    item(menu, "SpellIgnoreAll", QStringLiteral("Ignore All"), [=, this] {
        m_checker.ignoreAll(checked);
    });
    item(menu, "SpellAdd", QStringLiteral("Add"), [=, this] {
        const Result<void> added = m_words.add(checked);
        if (!added)
            prompts().message(QStringLiteral("Spelling"), added.error(), MsgIcon::Warning, MsgOk);
    })->setEnabled(m_words.hasCustomDictionary());
    QMenu *changeAll = menu->addMenu(QStringLiteral("Change All"));
    changeAll->setObjectName(QStringLiteral("SpellChangeAll"));
    QMenu *autoCorrect = menu->addMenu(QStringLiteral("Auto-Correct"));
    autoCorrect->setObjectName(QStringLiteral("SpellAutoCorrect"));
    for (const QString &suggestion : suggestions) {
        // Applies to the text as it is now; it does not enter the session's Change All table, so
        // words typed later are not affected.
        item(changeAll, "SpellChangeAllTo", suggestion, [=, this] { changeEveryWord(checked, suggestion); });
        item(autoCorrect, "SpellAutoCorrectTo", suggestion, [=, this] {
            const Result<void> added = m_words.addAutoCorrect(checked, suggestion);
            if (!added)
                prompts().message(QStringLiteral("Spelling"), added.error(), MsgIcon::Warning, MsgOk);
            // The word in the text is replaced even when storing the pair failed and a warning was
            // shown.
            replaceMarked(start, marked, suggestion);
        });
    }
    changeAll->setEnabled(!suggestions.isEmpty());
    autoCorrect->setEnabled(!suggestions.isEmpty() && m_words.hasCustomDictionary());
    menu->addSeparator();
    item(menu, "SpellDialog", QStringLiteral("Spell Check..."), [this] { CheckSpelling1Click(); });
    menu->popup(globalPos);
    return true;
}

void Speller::replaceMarked(int start, const QString &marked, const QString &replacement)
{
    TzkRichEdit *editor = m_main.editor();
    // The menu does not wait: the word may have been edited since it opened.
    if (editor->textRange(start, int(marked.size())) != marked)
        return;
    editor->setSelection(start, int(marked.size()));
    // This is not the session's own edit, so an open Spelling dialog takes it as an outside change
    // and compares the text again before its next answer.
    editor->assignSelectedText(replacement);
}

void Speller::changeEveryWord(const QString &word, const QString &replacement)
{
    TzkRichEdit *editor = m_main.editor();
    const QString text = editor->text();
    QList<QPair<int, int>> found;
    SpellScanner scanner(text, rules());
    SpellWord w;
    while (scanner.next(w)) {
        // Compares the decoded word exactly, including case, but keeps the length as written, so
        // an entity is replaced whole.
        if (w.word == word)
            found.append({w.start, w.length});
    }
    if (found.isEmpty())
        return;
    const int caret = editor->selStart();
    int shift = 0;
    RepaintSuspender suspend(*editor);
    // Works from the end to the start, so the positions not yet handled stay valid although the
    // lengths change.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        editor->setSelection(it->first, it->second);
        editor->assignSelectedText(replacement);
        // Only words that start before the caret move it. Changing "teh teh" to "tech tech" with
        // the caret at 7 adds 1 twice and puts it at 9.
        if (it->first < caret)
            shift += int(replacement.size()) - it->second;
    }
    editor->setSelection(caret + shift, 0);
}

void installSpelling(FeatureHost &main)
{
    // Not leaked: the constructor passes the main window as parent, and the window deletes its
    // children.
    auto *speller = new Speller(main);
    speller->setObjectName(QStringLiteral("Speller"));
    using Row = MenuCommandRow<Speller>;
    QMenu *toolsMenu = main.menu(TopMenu::Tools);
    const QList<QAction *> tools = addActionTable<Speller>(toolsMenu, speller, {
        Row{{ActionId::CheckSpelling1, "&Spell Check", QKeySequence(Qt::Key_F7), "Spell Check|Check spelling in the selection or document"},
            &Speller::CheckSpelling1Click},
        Row{},
    }, toolsMenu->actions().value(0));
    QAction *check = tools.first();
    check->setIcon(themeIcon("tools-check-spelling"));
    auto *button = qobject_cast<QToolButton *>(main.button(QStringLiteral("butSpell")));
    // As the default action, it gives the button its icon, tool tip and enabled state, so button
    // and menu item stay alike.
    button->setDefaultAction(check);
    main.setButtonVisible(button->objectName(), true);
    addActionTable<Speller>(main.menu(TopMenu::View), speller, {
        Row{{"SpellcheckOptions1", "&Spell Check Options...", {}, "Spell Check Options|Choose the spelling options and dictionaries"},
            &Speller::SpellcheckOptions1Click},
    });
    main.addContextPopupHandler([speller](const QPoint &globalPos) { return speller->wordMenu(globalPos); });
    addActionTable<Speller>(main.contextMenu(), speller, {
        Row{{"CheckSpelling2", "Spell Check...", {}, "Spell Check|Check spelling in the selection or document"},
            &Speller::CheckSpelling1Click},
    }, main.require(ActionId::Find2));
}
