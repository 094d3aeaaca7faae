#pragma once

#include "app/DocumentCommands.h"
#include "options/OptionsModel.h"

#include <QMainWindow>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QDockWidget;
class QMenu;
class QPoint;
class TzkRichEdit;

/** The top-level menus, in menu-bar order. Hidden is never shown; its items only catch keys. */
enum class TopMenu { File, Edit, View, Format, Search, Insert, Tags, Characters, Tools, Window, Help, Hidden };

/** What the main window tells its features; they connect to it when they are installed. */
class FeatureEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /**
     * The Options dialog has stored new settings: features apply theirs at once (the recovery
     * files follow RecoveryFiles; the spell checker's marks take SpellColor).
     */
    void optionsApplied(const OptionsChange &change);
    /** The Work Offline state changed (the preview's offline button follows). */
    void offlineChanged(bool offline);
    /** A folder was opened as a document: the folder bar shows it when visible. */
    void folderOpened(const QString &folder);
    /** The document was saved under a new name: the folder bar refreshes when visible. */
    void savedUnderNewName();
    /**
     * The window is closing, just before the settings record is written: features put their state
     * into the record, write what they keep (when settingsLoaded()) and delete their temporary files.
     */
    void closing();
};

/**
 * What a feature's installer (installXxx(FeatureHost &)) may use of the main window: the menus,
 * the action registry, the toolbar buttons, the editor and its context menu, the document and
 * the window's events. Items and anchors are named by the ids of app/ActionIds.h, which also says
 * where each feature's items go.
 */
class FeatureHost
{
public:
    virtual ~FeatureHost() = default;

    /** The window itself: the parent of what features create, and where their dialogs centre. */
    virtual QMainWindow &mainWindow() = 0;
    virtual QMenu *menu(TopMenu which) const = 0;
    /** The editor's context menu. */
    virtual QMenu *contextMenu() const = 0;
    /** A registered action by id ("WordWrap1"); nullptr when there is none. */
    virtual QAction *action(const QString &id) const = 0;
    /**
     * A registered action or anchor an installer depends on: a missing one is a fault of the
     * program (the install order or an id), which stops it at once with the id in the message.
     */
    QAction *require(const QString &id) const;
    /** Registers an action that is in none of the menus (a toolbar drop-down's own item) under its object name. */
    virtual void registerAction(QAction *action) = 0;
    /** A toolbar button by name ("butIndent"); nullptr when there is none. */
    virtual QAbstractButton *button(const QString &name) const = 0;
    /** Shows or hides a toolbar button by name; a shown one that does not fit is in the overflow. */
    virtual void setButtonVisible(const QString &name, bool visible) = 0;
    /** Whether a toolbar button is shown, on the toolbar or in its overflow. */
    virtual bool isButtonVisible(const QString &name) const = 0;
    virtual TzkRichEdit *editor() const = 0;
    /**
     * A feature that shows a menu of its own for some places of the editor (a misspelled word):
     * the handler returns true when it showed one; otherwise the editor's context menu shows.
     */
    virtual void addContextPopupHandler(std::function<bool(const QPoint &globalPos)> handler) = 0;
    /** A docked list under the editor (the feature shows and raises it); such panels share the place as tabs. */
    virtual void addPanel(QDockWidget *panel) = 0;
    /** The document model the window shows. */
    virtual DocumentModel &doc() const = 0;
    /** The document commands (open, save, the save question, ...). */
    virtual DocumentCommands &documents() = 0;
    /** Status panel 0, exactly as given (messages start with a blank). */
    virtual void showStatus(const QString &text) = 0;
    /** True once the start-up sequence has read the whole settings store. */
    virtual bool settingsLoaded() const = 0;
    /** After the Options dialog's OK: the window applies its settings, then optionsApplied(). */
    virtual void applyOptions(const OptionsChange &change) = 0;
    virtual FeatureEvents &events() = 0;
};
