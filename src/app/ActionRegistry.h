#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

/**
 * The window's actions by id (their object name): a menu it watches has its named items
 * registered as they are added, submenus included, so a lookup is one hash probe.
 */
class ActionRegistry : public QObject
{
public:
    using QObject::QObject;

    /** Registers the menu's named items, those there now and those added later. */
    void watch(QMenu *menu);
    /** Registers one named action (a window's own key, a toolbar's action). */
    void add(QAction *action);
    /** nullptr when no live action has the id. */
    QAction *find(const QString &id) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QString, QPointer<QAction>> m_actions;
};
