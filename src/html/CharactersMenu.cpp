/*
 * Fills the Characters menu and turns each click into an insertion in the editor. The
 * QUILLO_CHARACTERS_MENU list is expanded twice here, in addTo to make the menu entries and at the
 * end to define their click handlers, so a row added to the list gets both. Those handlers pass
 * their item name through run, while the Language items share agrave1Click, which works from the
 * code stored in the clicked action.
 */
#include "html/CharactersMenu.h"

#include "app/ActionTable.h"
#include "app/Settings.h"
#include "html/MarkupCommands.h"

#include <QGuiApplication>

namespace {
constexpr int kLanguageGroup = 11; // items per Language submenu
} // namespace

CharactersMenu::CharactersMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void CharactersMenu::addTo(QMenu *characters)
{
    using Row = MenuCommandRow<CharactersMenu>;
#define QUILLO_CHARACTERS_ROW(item, caption, keys, hint)                                                               \
    addActionTable<CharactersMenu>(characters, this, {Row{{#item, caption, keys, hint}, &CharactersMenu::item##Click}});
#define QUILLO_CHARACTERS_SEPARATOR() characters->addSeparator();
#define QUILLO_CHARACTERS_LANGUAGE() addLanguage(characters);
    QUILLO_CHARACTERS_MENU(QUILLO_CHARACTERS_ROW, QUILLO_CHARACTERS_SEPARATOR, QUILLO_CHARACTERS_LANGUAGE)
#undef QUILLO_CHARACTERS_ROW
#undef QUILLO_CHARACTERS_SEPARATOR
#undef QUILLO_CHARACTERS_LANGUAGE
}

void CharactersMenu::addLanguage(QMenu *characters)
{
    QMenu *language = addSubmenu(characters, {"Language1", "Lan&guage", {},
                                              "Insert foreign language characters (hold Shift for uppercase)"});
    const char *const groups[][2] = {{"LanguageAE1", "A-E"}, {"LanguageIO1", "I-O"}, {"LanguageUZ1", "U-Z"}};
    const auto chars = languageCharacters();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // A new submenu starts at every eleventh character: index 0 opens A-E, 11 opens I-O and 22
        // opens U-Z. The three rows of groups therefore cover at most 33 characters, and the order
        // of languageCharacters decides where each one lands.
        if (i % kLanguageGroup == 0) {
            const auto &group = groups[i / kLanguageGroup];
            addSubmenu(language, {group[0], group[1], {}, ""});
        }
        QMenu *sub = language->actions().constLast()->menu();
        QAction *item = createAction(sub, {chars[i].name, chars[i].caption, {}, ""});
        item->setData(chars[i].code);
        connect(item, &QAction::triggered, this, &CharactersMenu::agrave1Click);
        sub->addAction(item);
    }
}

void CharactersMenu::run(QStringView item)
{
    runMarkupCommand(m_editor, item, settings());
}

void CharactersMenu::agrave1Click()
{
    // The slot is shared, so the sender tells which item was clicked; a direct call has no sender
    // and does nothing.
    const auto *item = qobject_cast<QAction *>(sender());
    if (!item)
        return;
    insertLanguageCharacter(m_editor, item->data().toInt(), QGuiApplication::queryKeyboardModifiers());
}

#define QUILLO_CHARACTERS_HANDLER(item, caption, keys, hint)                                                           \
    void CharactersMenu::item##Click() { run(u"" #item); }
#define QUILLO_CHARACTERS_NONE()
QUILLO_CHARACTERS_MENU(QUILLO_CHARACTERS_HANDLER, QUILLO_CHARACTERS_NONE, QUILLO_CHARACTERS_NONE)
#undef QUILLO_CHARACTERS_HANDLER
#undef QUILLO_CHARACTERS_NONE
