/*
 * Keeps a table from object name to action up to date by filtering the ActionAdded events of
 * watched menus. Submenus are followed through add() and watch() calling each other, so an action
 * needs its name and submenu before it is inserted.
 */
#include "app/ActionRegistry.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>

void ActionRegistry::watch(QMenu *menu)
{
    menu->installEventFilter(this);
    for (QAction *item : menu->actions())
        add(item);
}

void ActionRegistry::add(QAction *action)
{
    if (QMenu *sub = action->menu())
        watch(sub);
    const QString id = action->objectName();
    if (id.isEmpty())
        return;
    // The first live action keeps its id, as a search in menu order found it.
    QPointer<QAction> &slot = m_actions[id];
    // The pointer turns null when its action is deleted, which frees the id for a later action.
    if (!slot)
        slot = action;
}

QAction *ActionRegistry::find(const QString &id) const
{
    return m_actions.value(id);
}

bool ActionRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ActionAdded)
        add(static_cast<QActionEvent *>(event)->action());
    return QObject::eventFilter(watched, event);
}
