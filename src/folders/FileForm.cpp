/*
 * Builds the folder bar, a header with buttons over a folder tree and a file list, and keeps tree
 * and list on the same folder. The tree leads: when its current node changes, treeFocusChanged()
 * loads that folder into the list, so locating a folder mostly means selecting its node. A folder
 * double-clicked in the list goes through enterFolder(), which moves the tree too. Files to open
 * and status texts leave as signals. load() and storeSettings() carry mask, tree root, folder and
 * tree height between sessions.
 */
#include "folders/FileForm.h"

#include "app/Settings.h"
#include "controls/GradientPanel.h"
#include "controls/ThemeIcon.h"
#include "folders/FileListModel.h"
#include "folders/FolderTreeModel.h"
#include "folders/FolderTreeView.h"
#include "folders/SizeText.h"
#include "folders/zkFileListView.h"
#include "platform/AppPaths.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString folderWithSlash(const QString &path)
{
    // Gives a folder one spelling that can be compared as text: "/home/u/../v" becomes "/home/v/",
    // while "/" stays as it is and gets no second slash.
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QToolButton *headerButton(QWidget *parent, const char *name, const char *icon, QStyle::StandardPixmap fallback,
                          const char *tip, const char *status)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // A click on a header button leaves the focus where it was, so the file list gets no FocusOut
    // and its status text stays.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(themeIcon(icon, fallback));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QLatin1String(tip));
    button->setStatusTip(QLatin1String(status));
    // The button shows only an icon, so the tip also serves as its name for screen readers.
    button->setAccessibleName(QLatin1String(tip));
    return button;
}

} // namespace

TFileView::TFileView(QWidget *parent) : QFrame(parent), m_tree(new FolderTreeModel(this))
{
    setObjectName(QStringLiteral("FileView"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // Creates header, so it has to run before the next line adds it to the layout.
    buildHeader();
    layout->addWidget(header);

    DirTree = new TFolderTreeView(this);
    DirTree->setObjectName(QStringLiteral("DirTree"));
    DirTree->setModel(m_tree);
    DirTree->setHeaderHidden(true);
    DirTree->setUniformRowHeights(true);
    DirTree->setRootIsDecorated(true);
    DirTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DirTree->setIconSize(QSize(16, 16));
    DirTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The column is as wide as its widest content and does not stretch, so deep folders scroll
    // sideways instead of being cut off.
    DirTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DirTree->header()->setStretchLastSection(false);
    DirTree->setItemDelegate(new TIconDelegate(
        [this](const QModelIndex &index) {
            const QString name = index.data(FolderTreeModel::IconNameRole).toString();
            // Nodes named "folder" ask for the directory pixmap as fallback, other nodes for the
            // hard disk pixmap.
            const bool folder = name == QLatin1String("folder");
            return m_icons.icon(name, QStringLiteral("folder"), folder ? QStyle::SP_DirIcon : QStyle::SP_DriveHDIcon);
        },
        DirTree));

    FileList = new TzkFileListView(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    // eventFilter() watches the list for the loss of focus, which clears the status text.
    FileList->installEventFilter(this);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    Splitter2->addWidget(DirTree);
    Splitter2->addWidget(FileList);
    // Extra height goes to the file list alone, so the tree keeps the height the user gave it when
    // the bar is resized.
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    layout->addWidget(Splitter2, 1);

    FolderMenu = new QMenu(this);
    FolderMenu->setObjectName(QStringLiteral("FolderMenu"));
    SetFolderAsRoot1 = FolderMenu->addAction(QStringLiteral("Set Folder As Root"), this, &TFileView::SetFolderAsRoot1Click);
    SetFolderAsRoot1->setObjectName(QStringLiteral("SetFolderAsRoot1"));
    SetDriveAsRoot1 = FolderMenu->addAction(QStringLiteral("Set Drive As Root"), this, &TFileView::SetDriveAsRoot1Click);
    SetDriveAsRoot1->setObjectName(QStringLiteral("SetDriveAsRoot1"));
    FolderMenu->addSeparator();
    ShowDriveTree1 = FolderMenu->addAction(QStringLiteral("Show Drive Tree"), this, &TFileView::ShowDriveTree1Click);
    ShowDriveTree1->setObjectName(QStringLiteral("ShowDriveTree1"));

    // Connected after setModel(), because that call gives the view a new selection model. Setting
    // another model later would need this connection made again.
    connect(DirTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { treeFocusChanged(current); });
    connect(DirTree, &QWidget::customContextMenuRequested, this, &TFileView::treeMenuRequested);
    connect(FileList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFileView::fileSelectionChanged);
    // A reloaded list has no selection, and the selection model says so without a signal.
    connect(FileList->fileModel(), &QAbstractItemModel::modelReset, this, [this] { emit statusText(QString()); });
    connect(FileList, &TzkFileListView::doubleClick, this, &TFileView::fileListDoubleClick);
}

void TFileView::buildHeader()
{
    header = new TGradientPanel(this);
    header->setObjectName(QStringLiteral("Header"));
    header->setColors(palette().color(QPalette::Button), QColor(249, 248, 242));
    header->setGradient(true);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(4, 1, 1, 1);
    row->setSpacing(0);
    caption = new QLabel(QStringLiteral("Folders"), header);
    caption->setObjectName(QStringLiteral("Caption"));
    row->addWidget(caption);
    row->addStretch(1);

    butRefresh = headerButton(header, "butRefresh", "view-refresh", QStyle::SP_BrowserReload, "Refresh",
                              "Reload the folder and file views");
    butMask = headerButton(header, "butMask", "view-filter", QStyle::SP_FileDialogListView, "File Mask",
                           "Mask the list of files displayed");
    butLocate = headerButton(header, "butLocate", "find-location", QStyle::SP_FileDialogContentsView,
                             "Locate Current File", "Synchronize the folder view with the current file location");
    butClose = headerButton(header, "butClose", "window-close", QStyle::SP_TitleBarCloseButton, "Close",
                            "Hide the folder bar");
    for (QToolButton *button : {butRefresh, butMask, butLocate, butClose})
        row->addWidget(button);
    // Tooltips of these three follow the Tooltips setting.
    for (QToolButton *button : {butMask, butLocate, butClose})
        button->installEventFilter(this);

    MaskMenu = new QMenu(this);
    MaskMenu->setObjectName(QStringLiteral("MaskMenu"));
    auto *group = new QActionGroup(this);
    // The order has to match the values of FolderMask, since the index is cast to one below and
    // setMask() uses the mask as an index into maskItems. "&&" shows as a single "&".
    const std::pair<const char *, const char *> items[] = {
        {"All Files", "Show all files"},
        {"Web && Text Files", "Show only web and text files"},
        {"Web, Text && Image Files", "Show web, text and image files"},
    };
    for (int i = 0; i < 3; ++i) {
        QAction *item = MaskMenu->addAction(QLatin1String(items[i].first));
        item->setObjectName(QStringList{QStringLiteral("AllFiles2"), QStringLiteral("WebTextFiles2"), QStringLiteral("WebTextImageFiles2")}[i]);
        item->setStatusTip(QLatin1String(items[i].second));
        item->setCheckable(true);
        // The group is exclusive: checking one item unchecks the others, so setMask() only has to
        // check the new one.
        group->addAction(item);
        // triggered comes from the user's choice and not from setChecked(), so setMask() can check
        // the item without being called again.
        connect(item, &QAction::triggered, this, [this, i] { setMask(FolderMask(i)); });
        maskItems[i] = item;
    }
    maskItems[0]->setChecked(true);
    butMask->setMenu(MaskMenu);
    butMask->setPopupMode(QToolButton::InstantPopup);

    connect(butRefresh, &QToolButton::clicked, this, &TFileView::refresh);
    connect(butLocate, &QToolButton::clicked, this, &TFileView::locateClicked);
    connect(butClose, &QToolButton::clicked, this, &TFileView::closeClicked);
}

void TFileView::load(const Settings &record)
{
    // The mask is set before a folder is listed, so the first listing is already filtered.
    setMask(folderMaskFromSetting(record.folderMask));
    FileList->setSingleColumn(true);
    FileList->setAllowExecute(false);
    FileList->setAllowContextPopup(false);
    FileList->setHeaderHidden(true);
    FileList->setSelectionMode(QAbstractItemView::SingleSelection);
    FileList->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With a stored height of 200 in a bar 600 high the tree gets 200 and the list 400. A negative
    // height counts as 0, and the list gets at least 1 when the stored height exceeds the bar's.
    Splitter2->setSizes({std::max(record.folderHeight, 0), std::max(1, height() - record.folderHeight)});

    // A stored folder that is gone, or is no folder any more, is replaced by the home folder.
    const QString folder = QFileInfo(record.folder).isDir() ? record.folder : AppPaths::homeFolder();
    setTreeRoot(record.folderRoot, true);
    locateFolder(folder);
    // Selecting the tree node may have listed a folder already, but the tree can lack this one
    // when it lies outside the stored root. Setting it here makes the list show it in either case.
    FileList->setFolder(folderWithSlash(folder));
}

void TFileView::storeSettings(Settings &record) const
{
    // Taken from the list, not the tree, which has no current node while a folder outside its root
    // is listed.
    record.folder = FileList->folder();
    record.folderRoot = m_tree->root();
    record.folderHeight = DirTree->height();
    record.folderMask = folderMaskSetting(m_mask);
}

void TFileView::setTreeRoot(const QString &path, bool expand)
{
    m_tree->setRoot(path);
    // Row 0 is the root folder itself. An empty root means the drive tree, whose first drive is
    // not opened unasked.
    if (expand && !m_tree->root().isEmpty())
        DirTree->expand(m_tree->index(0, 0));
}

void TFileView::locateFolder(const QString &path)
{
    const QModelIndex reached = m_tree->locate(path);
    // When the tree reaches no node, the current node and the list stay as they are.
    if (reached.isValid())
        selectNode(reached);
}

void TFileView::selectNode(const QModelIndex &node)
{
    DirTree->scrollTo(node);
    // Fires currentChanged if the node is a new one, and treeFocusChanged() then loads the file
    // list.
    DirTree->setCurrentIndex(node);
    DirTree->expand(node);
}

void TFileView::enterFolder(const QString &path)
{
    // A link the tree cannot follow by its name (one to a folder above it has no subfolders
    // there) is entered at the folder it leads to, so that tree and list show the same folder.
    QString folder = folderWithSlash(path);
    // locate() may reach a different node than the one asked for, so the path of the reached node
    // is compared. With a link "/a/b/up" to "/a", the tree does not reach "/a/b/up/", and folder
    // becomes "/a/".
    if (m_tree->pathOf(m_tree->locate(folder)) != folder) {
        const QString target = QFileInfo(path).canonicalFilePath();
        // The target is empty for a broken link; the path then stays as it was given.
        if (!target.isEmpty())
            folder = folderWithSlash(target);
    }
    const QModelIndex reached = m_tree->locate(folder);
    if (m_tree->pathOf(reached) == folder) {
        selectNode(reached);
    } else {
        // Outside the tree's root: no folder of the tree is the one listed.
        DirTree->selectionModel()->clear();
    }
    // Needed even after selectNode(): if the node was current already, no currentChanged came, and
    // outside the root the tree has no node to load the list from.
    FileList->setFolder(folder);
}

void TFileView::refresh()
{
    // Kept as paths, because a model index must not be used after its model has been rebuilt.
    const QString selected = m_tree->pathOf(DirTree->currentIndex());
    const QString listed = FileList->folder();
    setTreeRoot(m_tree->root(), true);
    if (!selected.isEmpty())
        locateFolder(selected);
    // Not read again if the located folder was just listed in its place.
    if (FileList->folder() == listed)
        FileList->refresh();
}

bool TFileView::locateFile(const QString &path)
{
    const QFileInfo file(path);
    // Missing files and folders are turned down before anything moves, so tree and list keep their
    // state.
    if (!file.isFile())
        return false;
    // Goes first, so that a newly selected node has loaded its folder into the list by the time
    // the file is selected there.
    locateFolder(file.absolutePath());
    FileList->selectFile(file.absoluteFilePath());
    return true;
}

void TFileView::setMask(FolderMask mask)
{
    m_mask = mask;
    FileList->setMask(maskPattern(mask));
    maskItems[int(mask)]->setChecked(true);
    // Emitted on each call, also when the mask is unchanged and when load() sets it.
    emit maskChanged(mask);
}

void TFileView::SetFolderAsRoot1Click()
{
    // The path is read from the old tree before the root changes. The folder then is row 0, and
    // making it current lists it.
    setTreeRoot(m_tree->pathOf(DirTree->currentIndex()), true);
    DirTree->setCurrentIndex(m_tree->index(0, 0));
}

void TFileView::SetDriveAsRoot1Click()
{
    // driveOf() is asked before the tree changes, as the current node belongs to the old one.
    setTreeRoot(m_tree->driveOf(DirTree->currentIndex()), true);
    DirTree->setCurrentIndex(m_tree->index(0, 0));
}

void TFileView::ShowDriveTree1Click()
{
    // Remembered so that the same folder can be found and opened again below its drive.
    const QString selected = m_tree->pathOf(DirTree->currentIndex());
    setTreeRoot(QString(), false);
    locateFolder(selected);
}

void TFileView::treeFocusChanged(const QModelIndex &current)
{
    // Clearing the tree's selection, as enterFolder() does outside the root, also ends up here
    // with an invalid index. The list must then keep its folder.
    if (!current.isValid())
        return;
    // Override cursors form a stack for the whole application, so this call needs its restore
    // below; a return between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FileList->setFolder(m_tree->pathOf(current));
    QApplication::restoreOverrideCursor();
}

void TFileView::treeMenuRequested(const QPoint &pos)
{
    const QModelIndex node = DirTree->indexAt(pos);
    if (!node.isValid())
        return;
    // The menu's actions work on the current node, so the node under the mouse has to become
    // current first. This also lists its folder.
    DirTree->setCurrentIndex(node);
    ShowDriveTree1->setEnabled(!m_tree->root().isEmpty());
    // The top node is already the root when one is set, so choosing it would change nothing.
    SetFolderAsRoot1->setEnabled(node != m_tree->index(0, 0));
    // Off when the node's drive is the root already, and on a drive itself, for which Set Folder
    // As Root does the same.
    SetDriveAsRoot1->setEnabled(m_tree->root() != m_tree->driveOf(node) && !m_tree->isDriveRoot(node));
    FolderMenu->popup(DirTree->viewport()->mapToGlobal(pos));
}

void TFileView::fileSelectionChanged()
{
    const int row = FileList->selectedRow();
    if (row < 0) {
        emit statusText(QString());
        return;
    }
    const FileListModel *files = FileList->fileModel();
    const ListedEntry &entry = files->entry(row);
    // Folders have no size, so their text ends in empty brackets, as in " images, " followed by
    // the type and " []". The full name is used, so an extension hidden in the list still shows
    // here.
    const QString size = entry.folder ? QString() : sizeText(entry.size);
    emit statusText(QLatin1Char(' ') + entry.name + QStringLiteral(", ") + files->types().type(entry.type).name
                    + QStringLiteral(" [") + size + QLatin1Char(']'));
}

void TFileView::fileListDoubleClick()
{
    const int row = FileList->selectedRow();
    if (row < 0)
        return;
    const QString path = FileList->fileModel()->fullPath(row);
    if (FileList->fileModel()->entry(row).folder) {
        // Goes through the tree rather than straight to the list, so both end on the same folder.
        enterFolder(path);
        return;
    }
    emit openRequested(path);
}

bool TFileView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FileList && event->type() == QEvent::FocusOut) {
        // Focus moving on inside the window, not the window or a menu taking it away.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a menu keeps the text, since the selection it
        // describes is still in use on return.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit statusText(QString());
    }
    else if (event->type() == QEvent::ToolTip && !settings().tooltips)
        return true;
    // A FocusOut is passed on after the status text was cleared, so the list still handles it.
    // Tooltips switched off by the setting end above; butRefresh gets no filter here and keeps its
    // own.
    return QFrame::eventFilter(watched, event);
}
