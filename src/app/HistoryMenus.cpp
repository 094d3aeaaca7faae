/*
 * Fills the File menu's history submenu and the toolbar drop-down from the shared history, and
 * ties that history to the window's settings and closing. Each change to the list rebuilds the
 * entries of both menus, and a click passes the entry on to be reopened through the callbacks set
 * up here. Installation builds the menus first and loads the list last, so the loaded entries
 * appear through the same change signal as later ones.
 */
#include "app/HistoryMenus.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "controls/ThemeIcon.h"
#include "text/zkUtils.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

HistoryMenus::HistoryMenus(QMenu *historyMenu, QMenu *dropDown, HistoryOpenActions actions, QObject *parent)
    : QObject(parent), m_lists{historyMenu, dropDown}, m_actions(std::move(actions))
{
    const MenuCommand clear[2] = {
        {"ClearHistory1", "Clear &History", {}, "Clear History|Remove every document from the history list"},
        {"ClearHistory2", "Clear History", {}, "Clear History|Remove every document from the history list"},
    };
    for (int i = 0; i < 2; ++i) {
        m_clear[i] = createAction(m_lists[i], clear[i]);
        connect(m_clear[i], &QAction::triggered, this, &HistoryMenus::ClearHistory1Click);
        m_lists[i]->addAction(m_clear[i]);
        m_lists[i]->addSeparator();
    }
    connect(&history(), &RecentHistory::changed, this, &HistoryMenus::rebuild);
    rebuild();
}

void HistoryMenus::OpenHistoryItem()
{
    // The entry is passed as a copy taken from the item's data. The save question may change the
    // history and so replace this item, yet the text stays valid until the call ends.
    if (const auto *item = qobject_cast<QAction *>(sender()))
        openHistoryEntry(item->data().toString(), m_actions);
}

void HistoryMenus::ClearHistory1Click()
{
    history().clear();
}

void HistoryMenus::rebuild()
{
    const QStringList &entries = history().entries();
    QFileIconProvider icons;
    for (int i = 0; i < 2; ++i) {
        // Skips the clear command and the separator, which the constructor put in places 0 and 1;
        // anything inserted before them would break this.
        const QList<QAction *> items = m_lists[i]->actions();
        // The item being clicked may be the one replaced: it goes once its signal has returned.
        for (QAction *item : items.mid(2)) {
            m_lists[i]->removeAction(item);
            item->deleteLater();
        }
        for (const QString &entry : entries) {
            auto *item = new QAction(entry, m_lists[i]);
            item->setData(entry);
            if (i == 1)
                item->setIcon(icons.icon(QFileInfo(unescapeAmpersands(entry))));
            connect(item, &QAction::triggered, this, &HistoryMenus::OpenHistoryItem);
            m_lists[i]->addAction(item);
        }
        m_clear[i]->setEnabled(!entries.isEmpty());
    }
}

void installHistory(FeatureHost &main)
{
    QMenu *file = main.menu(TopMenu::File);
    auto *submenu = new QMenu(QStringLiteral("H&istory"), file);
    submenu->setObjectName(QStringLiteral("History1"));
    submenu->menuAction()->setStatusTip(QStringLiteral("Reopen a recently used document"));
    file->insertMenu(main.require(ActionId::FileSepPrint), submenu);

    auto *button = qobject_cast<QToolButton *>(main.button(QStringLiteral("butHistory")));
    QMenu *dropDown = button->menu();
    dropDown->setObjectName(QStringLiteral("PopHistory"));
    button->setIcon(themeIcon("document-open-recent"));
    button->setToolTip(QStringLiteral("History"));
    button->setStatusTip(QStringLiteral("Reopen a recently used document"));
    main.setButtonVisible(button->objectName(), true);

    // The web opener is left empty here, so web entries are reported as missing until setWebOpener
    // supplies one.
    HistoryOpenActions actions;
    actions.querySave = [&main] { return main.documents().querySave(); };
    actions.viewIfImage = [&main](const QString &path) { return main.documents().viewIfImage(path); };
    actions.openDocument = [&main](const QString &path) { main.documents().openDocument(path); };
    new HistoryMenus(submenu, dropDown, actions, &main.mainWindow());

    // One window per process: its lists start empty and then hold what the store kept.
    history().clear();
    // Must come before loading, which does nothing while recording is off. Switching the option
    // off later keeps the entries shown but stops adding and saving.
    history().setRecording(settings().useHistory);
    QObject::connect(&main.events(), &FeatureEvents::optionsApplied, &main.mainWindow(),
                     [] { history().setRecording(settings().useHistory); });
    LoadHistory();
    // The window sends this signal only after the save question has let it close, so a document
    // recorded during that question is saved too. Without loaded settings nothing is written,
    // which keeps the stored list from being replaced.
    QObject::connect(&main.events(), &FeatureEvents::closing, &main.mainWindow(), [&main] {
        if (main.settingsLoaded())
            SaveHistory();
    });
}
