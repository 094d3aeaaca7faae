#pragma once

#include "folders/FileIcons.h"
#include "folders/FolderBarSettings.h"

#include <QFrame>

class FolderTreeModel;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QTreeView;
class TGradientPanel;
class TzkFileListView;
struct Settings;

/**
 * The folder bar's pane: a header with its buttons, the folder tree `DirTree` and the file list
 * `FileList` below it, split by `Splitter2`. The main window's folder-bar commands act on it; it
 * asks them to open a file, to show a status text and to close through its signals.
 */
class TFileView : public QFrame
{
    Q_OBJECT

public:
    explicit TFileView(QWidget *parent = nullptr);

    /** Once, on creation: the folder bar's settings applied, the tree built and the stored folder shown. */
    void load(const Settings &record);
    /** Folder, FolderRoot, FolderHeight and FolderMask into the record. */
    void storeSettings(Settings &record) const;

    /** Rebuilds the tree: "" the drive tree, otherwise that folder as its root (expanded when asked). */
    void setTreeRoot(const QString &path, bool expand);
    /** Walks the tree to an existing folder, selects the node reached and lists its files. */
    void locateFolder(const QString &path);
    /** Reads the tree again, locates the selected folder and re-reads the file list. */
    void refresh();
    /** Locates the file's folder and selects the file; false when it names no existing file. */
    bool locateFile(const QString &path);
    void setMask(FolderMask mask);
    FolderMask mask() const { return m_mask; }
    /** The menu-bar and folder-menu handlers, named after their items. */
    void SetFolderAsRoot1Click();
    void SetDriveAsRoot1Click();
    void ShowDriveTree1Click();

    TGradientPanel *header = nullptr;
    QLabel *caption = nullptr;
    QToolButton *butRefresh = nullptr;
    QToolButton *butMask = nullptr;
    QToolButton *butLocate = nullptr;
    QToolButton *butClose = nullptr;
    QTreeView *DirTree = nullptr;
    QSplitter *Splitter2 = nullptr;
    TzkFileListView *FileList = nullptr;
    QMenu *FolderMenu = nullptr;
    QMenu *MaskMenu = nullptr;
    QAction *SetFolderAsRoot1 = nullptr;
    QAction *SetDriveAsRoot1 = nullptr;
    QAction *ShowDriveTree1 = nullptr;
    QAction *maskItems[3] = {};

signals:
    void openRequested(const QString &path);
    void statusText(const QString &text);
    void maskChanged(FolderMask mask);
    void locateClicked();
    void closeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void selectNode(const QModelIndex &node);
    /** Lists a folder of the file list (through a link: where it leads) and selects it in the tree. */
    void enterFolder(const QString &path);
    void treeFocusChanged(const QModelIndex &current);
    void treeMenuRequested(const QPoint &pos);
    void fileSelectionChanged();
    void fileListDoubleClick();

    FolderTreeModel *m_tree = nullptr;
    FileIcons m_icons;
    FolderMask m_mask = FolderMask::AllFiles;
};
