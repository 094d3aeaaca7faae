#pragma once

#include "app/History.h"

#include <QObject>

class QAction;
class QMenu;
class FeatureHost;

/**
 * The two lists of the recent-documents history: the File > History submenu and the drop-down of
 * the history toolbar button. Each starts with Clear History and a separator, followed by the
 * entries newest first (drop-down entries with the icon of their file type); both follow history().
 */
class HistoryMenus : public QObject
{
    Q_OBJECT

public:
    HistoryMenus(QMenu *historyMenu, QMenu *dropDown, HistoryOpenActions actions, QObject *parent);

    /** How a web entry is downloaded (the entry as its item shows it); none: such entries cannot be opened. */
    void setWebOpener(std::function<void(const QString &entry)> opener) { m_actions.openWebDocument = std::move(opener); }

    QAction *clearMenuItem() const { return m_clear[0]; }
    QAction *clearDropDownItem() const { return m_clear[1]; }

public slots:
    /** A click on an entry of either list. */
    void OpenHistoryItem();
    void ClearHistory1Click();

private:
    void rebuild();

    QMenu *m_lists[2];
    QAction *m_clear[2];
    HistoryOpenActions m_actions;
};

/**
 * File > History and the history toolbar button of the main window; loads the history now (the
 * settings have been read) and saves it when the window closes.
 */
void installHistory(FeatureHost &main);
