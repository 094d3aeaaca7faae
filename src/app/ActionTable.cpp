/*
 * Turns table rows into actions and submenus. The object name and the submenu are set before
 * insertAction(), so a handler of the menu's ActionAdded event finds both in place.
 */
#include "app/ActionTable.h"

QAction *createAction(QObject *parent, const MenuCommand &command)
{
    auto *action = new QAction(QString::fromUtf8(command.caption), parent);
    action->setObjectName(QString::fromLatin1(command.name));
    if (!command.shortcut.isEmpty())
        action->setShortcut(command.shortcut);
    const QString hint = QString::fromUtf8(command.hint);
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    // "Open|Open a file" gives the tooltip "Open" and the status tip "Open a file"; without a bar
    // both get the whole hint.
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    return action;
}

QMenu *addSubmenu(QMenu *menu, const MenuCommand &command, QAction *before)
{
    auto *sub = new QMenu(QString::fromUtf8(command.caption), menu);
    sub->setObjectName(QString::fromLatin1(command.name));
    QAction *item = createAction(menu, command);
    item->setMenu(sub);
    menu->insertAction(before, item);
    return sub;
}
