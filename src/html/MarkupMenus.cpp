/*
 * Builds the markup menus on the main window and ties two toolbar buttons to Format items. Each
 * menu object gets the same editor and adds itself to its top menu; the buttons are joined to the
 * items afterwards by name.
 */
#include "html/MarkupMenus.h"

#include "app/ActionIds.h"
#include "app/FeatureHost.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"
#include "html/CharactersMenu.h"
#include "html/FormatMenu.h"
#include "html/TagsMenu.h"
#include "html/TimeDateMenu.h"
#include "tools/ConvertMenu.h"

#include <QAction>
#include <QIcon>
#include <QToolButton>

namespace {

/** The toolbar button runs the menu item and follows its enabled state. */
void driveButton(FeatureHost &main, const char *button, const char *item, const char *themeIcon)
{
    auto *tool = qobject_cast<QToolButton *>(main.button(QLatin1String(button)));
    QAction *action = main.action(QLatin1String(item));
    // An unknown name, or a button that is no QToolButton, leaves everything as it was.
    if (!tool || !action)
        return;
    // The button shows its default action's icon, so the icon is set on the action. The "::" is
    // needed because the parameter hides the function of that name.
    action->setIcon(::themeIcon(themeIcon));
    tool->setDefaultAction(action);
    main.setButtonVisible(QLatin1String(button), true);
}

} // namespace

void installMarkupCommands(FeatureHost &main)
{
    // The editor must exist by now, as it is dereferenced unchecked.
    EditingInterface &editor = *main.editor();
    auto *format = new FormatMenu(editor, &main.mainWindow());
    format->addTo(main.menu(TopMenu::Format), main.require(ActionId::FormatSepWrap));
    format->takeTabKeys(main.editor()->focusWidget());
    // Comes after the Format items are added, since driveButton() looks the action up by name.
    driveButton(main, "butIndent", "BlockIndent1", "format-indent-more");
    driveButton(main, "butUnindent", "BlockUnindent1", "format-indent-less");
    (new TimeDateMenu(editor, &main.mainWindow()))->addTo(main.menu(TopMenu::Insert));
    (new TagsMenu(editor, &main.mainWindow()))->addTo(main.menu(TopMenu::Tags));
    (new CharactersMenu(editor, &main.mainWindow()))->addTo(main.menu(TopMenu::Characters));
    (new ConvertMenu(editor, &main.mainWindow()))->addTo(main.menu(TopMenu::Tools));
}
