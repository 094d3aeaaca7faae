/*
 * Expands the one row list twice, once into the menu's rows and once into the handler bodies, so
 * that both agree on every name. Each handler only passes its own name to run(), which reads the
 * settings afresh on every click.
 */
#include "html/TagsMenu.h"

#include "app/ActionTable.h"
#include "app/Settings.h"
#include "html/MarkupCommands.h"

TagsMenu::TagsMenu(EditingInterface &editor, QObject *parent) : QObject(parent), m_editor(editor) {}

void TagsMenu::addTo(QMenu *tags)
{
    using Row = MenuCommandRow<TagsMenu>;
#define QUILLO_TAGS_ROW(item, caption, keys, hint) Row{{#item, caption, keys, hint}, &TagsMenu::item##Click},
    addActionTable<TagsMenu>(tags, this, {QUILLO_TAGS_MENU(QUILLO_TAGS_ROW)});
#undef QUILLO_TAGS_ROW
}

void TagsMenu::run(QStringView item)
{
    runMarkupCommand(m_editor, item, settings());
}

#define QUILLO_TAGS_HANDLER(item, caption, keys, hint)                                                                 \
    void TagsMenu::item##Click() { run(u"" #item); }
QUILLO_TAGS_MENU(QUILLO_TAGS_HANDLER)
#undef QUILLO_TAGS_HANDLER
