/*
 * Turns the text of a menu row into Qt actions. Submenu items are made by the same routine as
 * plain commands, so both treat their hints alike.
 */
#include "app/ActionTable.h"

QAction *createAction(QObject *parent, const ActionSpec &spec)
{
    auto *action = new QAction(QString::fromUtf8(spec.caption), parent);
    action->setObjectName(QString::fromLatin1(spec.name));
    if (!spec.shortcut.isEmpty())
        action->setShortcut(spec.shortcut);
    const QString hint = QString::fromUtf8(spec.hint);
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    // "Open|Opens a file" gives tooltip "Open" and status tip "Opens a file".
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    return action;
}

QMenu *addSubmenu(QMenu *menu, const ActionSpec &spec, QAction *before)
{
    auto *sub = new QMenu(QString::fromUtf8(spec.caption), menu);
    sub->setObjectName(QString::fromLatin1(spec.name));
    QAction *item = createAction(menu, spec);
    item->setMenu(sub);
    menu->insertAction(before, item);
    return sub;
}
