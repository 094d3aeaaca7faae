#pragma once

#include "app/CommandLine.h"
#include "app/DocumentCommands.h"
#include "app/ActionRegistry.h"
#include "app/EditorView.h"
#include "app/FeatureHost.h"
#include "options/OptionsModel.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QLabel;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;
class QToolButton;
class TGradientPanel;
class TFileNoticeBar;
class TzkRichEdit;

/**
 * The main window: menu bar, toolbar, editor, status bar, and the commands on the document.
 *
 * Features add themselves through their installers (installXxx(FeatureHost &)), called from the
 * constructor in the order of the table in app/Features.cpp. An installer adds its items to
 * menu(...), finds existing items by id with action(...) (require(...) for the ones it cannot do
 * without), connects its toolbar buttons found with button(...) and shows them with
 * setButtonVisible(...), and adds items to the editor's contextMenu(). A top-level menu with no
 * visible item is hidden. Where two menu items share a key, the first in menu order keeps it and
 * the later one loses it.
 *
 * The ids of the window's items and the anchors features insert before, with where each
 * feature's items go, are in app/ActionIds.h.
 */
class TQLMain : public QMainWindow, public FeatureHost, private DocumentHost
{
    Q_OBJECT

public:
    /** arguments: the command line without the program path, handled when the window is first shown. */
    explicit TQLMain(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TQLMain() override;

    // FeatureHost
    QMainWindow &mainWindow() override { return *this; }
    QMenu *menu(TopMenu which) const override;
    QMenu *contextMenu() const override;
    /** A registered action by id (app/ActionIds.h), one hash lookup; nullptr when there is none. */
    QAction *action(const QString &id) const override;
    void registerAction(QAction *action) override;
    QAbstractButton *button(const QString &name) const override;
    void setButtonVisible(const QString &name, bool visible) override;
    bool isButtonVisible(const QString &name) const override;
    TzkRichEdit *editor() const override;
    void addContextPopupHandler(std::function<bool(const QPoint &globalPos)> handler) override;
    void addPanel(QDockWidget *panel) override;
    DocumentModel &doc() const override;
    DocumentCommands &documents() override;
    /** Status panel 0, exactly as given (messages start with a blank). */
    void showStatus(const QString &text) override;
    bool settingsLoaded() const override { return m_settingsLoaded; }
    /**
     * After the Options dialog's OK: the New drop-down's default item and butNew's image follow
     * Start, the toolbar's gradient follows XPSkin (tooltips follow Tooltips as they are asked
     * for); then optionsApplied() lets features apply their own settings.
     */
    void applyOptions(const OptionsChange &change) override;
    FeatureEvents &events() override { return m_events; }

    void OpenDocument(const QString &path);
    /** The save-before-discard question; false: the calling command stops. */
    bool QuerySave();
    bool ViewIfImage(const QString &path);
    void UpdateTitle(const QString &displayName, bool readOnly) override;
    void UpdateLinePanel() override;
    /** The status bar shows the editor's modified flag. */
    void ShowModified() override;
    void UpdatePasteState();
    void SetEditorMargins();
    /** The editor font becomes font; the modified flag stays as it was. */
    void applyEditorFont(const QFont &font);
    /** Prints the whole text, or the selection only, on a printer that has been set up. */
    void printDocument(QPrinter &printer, bool selectionOnly);

public slots:
    void NewHTML1Click();
    void New1Click();
    void Open1Click();
    void OpenAsTemplate1Click();
    void OpenAtCursor1Click();
    void Save1Click();
    void SaveAs1Click();
    void Print1Click();
    void WorkOffline1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void SelectAll1Click();
    void Toolbar1Click();
    void StatusBar1Click();
    void WordWrap1Click();
    void SetFont1Click();
    void GoToLine1Click();
    void GoToFolder1Click();
    void HelpTopics1Click();
    void QuickStart1Click();
    void VantorWebsite1Click();
    void EmailVantor1Click();
    void AboutQuillo1Click();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // DocumentHost
    QString caption() const override;
    void showFolder(const QString &folder) override;
    void documentSavedAs() override;
    void showPicture(const QString &path) override;
    void showFileNotice(const QString &notice, bool readOnly) override;

    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void buildContextMenu();
    void applySettings();
    void applyStartSetting();
    void storeSettings();
    void handleCommandLine();
    /** True when another window's document was taken in. */
    bool takeHandOver();
    void updateTopMenus();
    void updateToolbarSeparators();
    void resolveShortcutClashes();
    void showTicksOfToggles();
    void updateOfflineState();
    void setOfflineTick(bool offline);
    void EditorChange();
    /** Undo and Redo (menu, context menu, butUndo) are enabled while there is something to take. */
    void updateUndoState();
    void EditorSelectionChange();
    void EditorKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void EditorContextPopup(const QPoint &globalPos);
    /** Opens what was dropped on the window or the editor, once the drop itself is finished. */
    void FilesDropped(const QStringList &paths);
    void updateClock();
    void Tools1Click();
    QAction *buttonAction(const QString &name) const;
    QToolButton *addButton(const char *name, QAction *defaultAction, std::initializer_list<QAction *> menuItems = {});
    QAction *addSeparator(QMenu *menu, const char *name);

    FeatureEvents m_events;
    ActionRegistry m_actions;
    TzkRichEdit *m_editor = nullptr;
    TFileNoticeBar *m_fileNotice = nullptr;
    DocumentCommands m_docs;
    EnterKeyTracker m_enterKey;
    CommandLineAction m_commandLine; // read once: the window is placed by it before it is shown
    QString m_handOverPath; // the hand-over file the starting window named, if any
    QList<QMenu *> m_menus;
    QMenu *m_popup = nullptr;
    QList<std::function<bool(const QPoint &)>> m_popupHandlers;
    QMenu *m_newMenu = nullptr;
    TGradientPanel *m_toolPanel = nullptr;
    QToolBar *m_toolBar = nullptr;
    QList<QWidget *> m_toolItems; // the toolbar buttons
    QToolButton *m_butNew = nullptr;
    QLabel *m_panels[5] = {};
    QString m_statusMessage; // panel 0's text from the last command, shown again after a hint
    // Undo1/Undo2 and Redo1/Redo2, looked up once: their state follows every edit.
    QList<QAction *> m_undoActions;
    QList<QAction *> m_redoActions;
    QTimer *m_offlineTimer = nullptr;
    QTimer *m_clock = nullptr;
    bool m_settingsLoaded = false;
    bool m_shown = false;
    bool m_selectionEmpty = false;
    bool m_htmlColouring = false;
};
