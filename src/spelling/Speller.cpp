#include "spelling/Speller.h"

#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/Main.h"
#include "controls/ThemeIcon.h"
#include "controls/zkRichEdit.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "spelling/Dictionaries.h"
#include "spelling/HunspellEngine.h"
#include "spelling/SpellForm.h"
#include "spelling/SpellSession.h"
#include "spelling/WordLists.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

Speller::Speller(TQLMain &main)
    : QObject(&main), m_main(main), m_config(SpellConfig::load(SettingsStore::instance())), m_words(m_checker)
{
    m_checker.setOptions(m_config.options);
    loadEngine();
    m_words.setCustomDictionary(isCustomDictionaryName(m_config.customDictionary)
                                    ? customDictionaryPath(m_config.customDictionary) : QString());
    m_words.setAutoCorrectFile(autoCorrectPath());
}

Speller::~Speller()
{
    if (m_session)
        m_session->cancel();
}

void Speller::loadEngine()
{
    QStringList folders = m_config.dictionaryFolders;
    folders << systemDictionaryFolders();
    const QStringList files = activeDictionaries(m_config.mainDictionaries, findMainDictionaries(folders), QLocale().name());
    if (m_engine && files == m_engineFiles)
        return;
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
    if (custom != m_words.customDictionary())
        m_words.setCustomDictionary(custom);
    const QString error = config.save(SettingsStore::instance());
    if (!error.isEmpty())
        m_main.showStatus(QLatin1Char(' ') + error);
    emit configChanged();
}

ScanRules Speller::rules() const
{
    const bool web = isWebPageExtension(lowerExtension(m_main.doc().fileName));
    return ScanRules{web && m_config.has(SpellOption::IgnoreMarkup), m_config.has(SpellOption::IgnoreInternetAddresses)};
}

void Speller::CheckSpelling1Click()
{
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
    auto *form = new TSpellingForm(&m_main);
    m_form = form;
    m_session = std::make_unique<SpellSession>(*m_main.editor(), m_checker, m_words, *form, rules(),
                                               m_config.has(SpellOption::PromptRepeatedWord));
    form->attach(m_session.get());
    TzkRichEdit *editor = m_main.editor();
    form->setWordLocator([editor] {
        const QRect caret = editor->caretRect();
        return QRect(editor->mapToGlobal(caret.topLeft()), caret.size()).adjusted(-60, 0, 60, 0);
    });
    SpellSession *session = m_session.get();
    connect(m_main.editor(), &TzkRichEdit::textChanged, form, [session] { session->textEdited(); });
    connect(form, &QObject::destroyed, this, &Speller::checkEnded);
    m_session->start();
    if (m_session->isRunning()) {
        form->show();
        form->avoidWord();
        form->raise();
        form->activateWindow();
    }
}

void Speller::checkEnded()
{
    // The dialog is gone once the check has returned to it: the check can go now.
    m_session.reset();
    m_main.editor()->setFocus();
}


void installSpelling(TQLMain &main)
{
    auto *speller = new Speller(main);
    speller->setObjectName(QStringLiteral("Speller"));
    using Row = ActionRow<Speller>;
    QMenu *toolsMenu = main.menu(TopMenu::Tools);
    const QList<QAction *> tools = addActionTable<Speller>(toolsMenu, speller, {
        Row{{"CheckSpelling1", "&Spell Check", QKeySequence(Qt::Key_F7), "Spell Check|Check spelling in the selection or document"},
            &Speller::CheckSpelling1Click},
        Row{},
    }, toolsMenu->actions().value(0));
    QAction *check = tools.first();
    check->setIcon(themeIcon("tools-check-spelling"));
    auto *button = qobject_cast<QToolButton *>(main.button(QStringLiteral("butSpell")));
    button->setDefaultAction(check);
    button->show();
    QAction *before = main.action(QStringLiteral("Find2"));
    addActionTable<Speller>(main.contextMenu(), speller, {
        Row{{"CheckSpelling2", "Spell Check...", {}, "Spell Check|Check spelling in the selection or document"},
            &Speller::CheckSpelling1Click},
    }, before ? before : main.action(QStringLiteral("PopupSepEdit")));
}
