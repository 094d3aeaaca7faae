#pragma once

#include "app/ActionRegistry.h"
#include "app/DocumentCommands.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "support/RecordingHost.h"

#include <QAction>
#include <QDockWidget>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

#include <functional>

/**
 * A host for installing features without the main window: empty menus, a context menu, an editor
 * and hidden toolbar buttons made on demand. Anchors the window would have are added by the test
 * (addAnchor), so a test states what a feature needs.
 */
class FakeFeatureHost : public FeatureHost
{
public:
    FakeFeatureHost() : m_registry(&m_window), m_editor(new TzkRichEdit(&m_window)), m_docs(*m_editor, m_doc, m_recorder, settings())
    {
        for (int i = 0; i <= int(TopMenu::Hidden); ++i) {
            m_menus << new QMenu(&m_window);
            m_registry.watch(m_menus.last());
        }
        m_popup = new QMenu(&m_window);
        m_registry.watch(m_popup);
        m_window.setCentralWidget(m_editor);
    }

    /** A named separator at the end of the menu, as the window's anchors are. */
    QAction *addAnchor(QMenu *where, const char *id)
    {
        QAction *anchor = where->addSeparator();
        anchor->setObjectName(QLatin1String(id));
        m_registry.add(anchor);
        return anchor;
    }
    /** A named plain item at the end of the menu (an item of the window a feature follows). */
    QAction *addItem(QMenu *where, const char *id)
    {
        auto *item = new QAction(QLatin1String(id), where);
        item->setObjectName(QLatin1String(id));
        where->addAction(item);
        return item;
    }

    QMainWindow &mainWindow() override { return m_window; }
    QMenu *menu(TopMenu which) const override { return m_menus.value(int(which)); }
    QMenu *contextMenu() const override { return m_popup; }
    QAction *action(const QString &id) const override { return m_registry.find(id); }
    void registerAction(QAction *action) override { m_registry.add(action); }
    QAbstractButton *button(const QString &name) const override
    {
        QToolButton *&made = m_buttons[name];
        if (!made) {
            made = new QToolButton(const_cast<QMainWindow *>(&m_window));
            made->setObjectName(name);
            made->setMenu(new QMenu(made));
            made->hide();
        }
        return made;
    }
    void setButtonVisible(const QString &name, bool visible) override { m_visible[name] = visible; }
    bool isButtonVisible(const QString &name) const override { return m_visible.value(name); }
    TzkRichEdit *editor() const override { return m_editor; }
    void addContextPopupHandler(std::function<bool(const QPoint &)> handler) override { popupHandlers << handler; }
    void addPanel(QDockWidget *panel) override { m_window.addDockWidget(Qt::BottomDockWidgetArea, panel); }
    DocumentModel &doc() const override { return m_doc; }
    DocumentCommands &documents() override { return m_docs; }
    void showStatus(const QString &text) override { status = text; }
    bool settingsLoaded() const override { return true; }
    void applyOptions(const OptionsChange &change) override { emit m_events.optionsApplied(change); }
    FeatureEvents &events() override { return m_events; }

    QString status;
    QList<std::function<bool(const QPoint &)>> popupHandlers;

private:
    QMainWindow m_window;
    FeatureEvents m_events;
    ActionRegistry m_registry;
    QList<QMenu *> m_menus;
    QMenu *m_popup = nullptr;
    TzkRichEdit *m_editor;
    mutable DocumentModel m_doc;
    RecordingHost m_recorder;
    DocumentCommands m_docs;
    mutable QHash<QString, QToolButton *> m_buttons;
    QHash<QString, bool> m_visible;
};
