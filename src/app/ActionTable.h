#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

#include <initializer_list>

/** One menu command: object name, caption, shortcut and "short|long" hint. */
struct MenuCommand
{
    const char *name = nullptr; // nullptr: a separator
    const char *caption = "";
    QKeySequence shortcut;
    const char *hint = "";
};

/** Creates the action: caption, shortcut, tooltip = short hint, status tip = long hint. */
QAction *createAction(QObject *parent, const MenuCommand &command);

/**
 * Adds a submenu item (the row's shortcut is not used): the submenu and its item both carry the
 * row's name, the item its hints. Goes before `before` when given.
 */
QMenu *addSubmenu(QMenu *menu, const MenuCommand &command, QAction *before = nullptr);

/** A row of a menu table: the command and the slot of the owner that handles it. */
template<class Owner>
struct MenuCommandRow
{
    MenuCommand command;
    void (Owner::*slot)() = nullptr;
};

/**
 * Builds menu items from a table, in order, connected to the owner's slots (a handler that serves
 * several items tells them apart by sender()). Items go before `before` when given. Returns the
 * actions created, separators included.
 */
template<class Owner>
QList<QAction *> addActionTable(QMenu *menu, Owner *owner, std::initializer_list<MenuCommandRow<Owner>> rows,
                                QAction *before = nullptr)
{
    QList<QAction *> made;
    for (const MenuCommandRow<Owner> &row : rows) {
        QAction *action = nullptr;
        if (!row.command.name) {
            action = new QAction(menu);
            action->setSeparator(true);
        } else {
            action = createAction(menu, row.command);
            if (row.slot)
                QObject::connect(action, &QAction::triggered, owner, row.slot);
        }
        menu->insertAction(before, action);
        made.append(action);
    }
    return made;
}
