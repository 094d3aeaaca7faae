/*
 * Hosts a folder and file pane left of the editor and turns menu commands into calls on it.
 * Construction wraps the window's central widget in a splitter beside an empty, hidden host; the
 * pane is built on first show, so handlers test isShown() or m_pane before using it. Menu actions
 * and the pane's signals end in the same slots, which keeps both in step. Stored values travel
 * through the shared settings record: read into it when the pane is created, written back from it
 * at closing.
 */
#include "folders/FolderBar.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "folders/FileForm.h"
#include "folders/FileListModel.h"
#include "folders/zkFileListView.h"
#include "platform/SettingsStore.h"

#include <QActionGroup>
#include <QCursor>
#include <QFileInfo>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kSplitterMinimum = 140;

} // namespace

// The main window becomes the QObject parent, which folderBarFolder() relies on to find the bar
// among its direct children. The old central widget is taken out first because setCentralWidget()
// would delete one still in place.
FolderBar::FolderBar(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main)
{
    // The editor's panel moves to the right of a splitter whose left side hosts the pane.
    QWidget *panel = main.mainWindow().takeCentralWidget();
    m_split = new QSplitter(Qt::Horizontal);
    m_split->setObjectName(QStringLiteral("Splitter1"));
    m_split->setChildrenCollapsible(false);
    m_host = new QWidget(m_split);
    m_host->setObjectName(QStringLiteral("FormDisplay1"));
    auto *hostLayout = new QVBoxLayout(m_host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_split->addWidget(m_host);
    m_split->addWidget(panel);
    // Factors 0 and 1 give the width gained or lost in a window resize to the editor, so the bar
    // keeps its own.
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_host->hide();
    main.mainWindow().setCentralWidget(m_split);
    buildMenus();

    connect(&main.events(), &FeatureEvents::folderOpened, this, [this](const QString &folder) {
        if (isShown())
            m_pane->locateFolder(folder);
    });
    connect(&main.events(), &FeatureEvents::savedUnderNewName, this, [this] {
        if (isShown())
            m_pane->FileList->refresh();
    });
    connect(&main.events(), &FeatureEvents::closing, this, &FolderBar::saveSettings);
}

void FolderBar::buildMenus()
{
    using Row = MenuCommandRow<FolderBar>;
    QMenu *view = m_main.menu(TopMenu::View);
    QAction *before = m_main.require(ActionId::ViewSepAutoComplete);
    addActionTable<FolderBar>(view, this, {
        Row{{"FolderBar1", "&Folder Bar", QKeySequence(Qt::Key_F4), "Folder Bar|Show or hide the folder bar"}, &FolderBar::FolderBar1Click},
    }, before);
    m_main.action(QStringLiteral("FolderBar1"))->setCheckable(true);
    QMenu *masks = addSubmenu(view, {"FileMask1", "File &Mask", {}, "File Mask|Mask the list of files displayed"}, before);
    const QList<QAction *> items = addActionTable<FolderBar>(masks, this, {
        Row{{"AllFiles1", "&All Files", {}, "All Files|Show all files"}, &FolderBar::AllFiles1Click},
        Row{{"WebTextFiles1", "&Web && Text Files", {}, "Web and Text Files|Show only web and text files"}, &FolderBar::AllFiles1Click},
        Row{{"WebTextImageFiles1", "Web, Text && &Image Files", {}, "Web, Text and Image Files|Show web, text and image files"}, &FolderBar::AllFiles1Click},
    });
    // An action group is exclusive by default, so checking one mask unchecks the other two.
    auto *group = new QActionGroup(masks);
    for (int i = 0; i < 3; ++i) {
        m_maskItems[i] = items[i];
        // All three items share one slot, which subtracts 1 again: the third item has i = 2, tag 3
        // and yields FolderMask(2), WebTextImage. Item order must therefore match the enum order;
        // checkMask() indexes by it too.
        items[i]->setData(i + 1); // the tag that tells the items apart
        items[i]->setCheckable(true);
        group->addAction(items[i]);
    }
    m_maskItems[0]->setChecked(true);
    addActionTable<FolderBar>(view, this, {
        Row{{"LocateCurrentFile1", "Lo&cate Current File", {}, "Locate Current File|Synchronize the folder view with the current file location"}, &FolderBar::LocateCurrentFile1Click},
        Row{{"RefreshFolders1", "&Refresh Folders", {}, "Refresh Folders|Reload the folder and file views"}, &FolderBar::RefreshFolders1Click},
    }, before);
    connect(view, &QMenu::aboutToShow, this, &FolderBar::View1Click);
    // Run once now so that the items start out disabled, before the menu has ever opened.
    View1Click();

    addActionTable<FolderBar>(m_main.menu(TopMenu::Window), this, {
        Row{{"FolderList1", "Fol&der List", {}, "Folder List|Move the keyboard focus to the folder list"}, &FolderBar::FolderList1Click},
        Row{{"FileList1", "&File List", {}, "File List|Move the keyboard focus to the file list"}, &FolderBar::FileList1Click},
        Row{},
        Row{{"HorizontalSplit1", "&Horizontal Split", {}, "Horizontal Split|Move the pointer onto the split between folders and files"}, &FolderBar::HorizontalSplit1Click},
        Row{{"VerticalSplit1", "&Vertical Split", {}, "Vertical Split|Move the pointer onto the split between the folder bar and the document"}, &FolderBar::VerticalSplit1Click},
    });
}

bool FolderBar::isShown() const
{
    // isHidden() reads the host's own hide flag, not whether it is on screen. The bar thus counts
    // as shown even while the main window is not yet visible, as can happen at start-up.
    return m_pane && !m_host->isHidden();
}

void FolderBar::View1Click()
{
    const bool shown = isShown();
    for (const char *name : {"RefreshFolders1", "FileMask1", "LocateCurrentFile1"})
        m_main.action(QLatin1String(name))->setEnabled(shown);
}

// Signals are connected before load(), so anything the pane emits while loading already reaches
// the bar. The record is filled before the pane reads it, and applyStoredWidth() later takes
// folderWidth from the same record.
void FolderBar::createPane()
{
    m_pane = new TFileView(m_host);
    m_host->layout()->addWidget(m_pane);
    connect(m_pane, &TFileView::statusText, this, [this](const QString &text) { m_main.showStatus(text); });
    connect(m_pane, &TFileView::openRequested, this, &FolderBar::openFile);
    connect(m_pane, &TFileView::maskChanged, this, &FolderBar::checkMask);
    connect(m_pane, &TFileView::locateClicked, this, &FolderBar::LocateCurrentFile1Click);
    connect(m_pane, &TFileView::closeClicked, this, &FolderBar::FolderBar1Click);

    Settings &record = settings();
    loadFolderBarSettings(record, SettingsStore::instance());
    m_pane->load(record);
    // Never narrower than the splitter's minimum, nor than its header needs.
    m_host->setMinimumWidth(std::max(kSplitterMinimum, m_pane->minimumSizeHint().width()));
}

void FolderBar::applyStoredWidth()
{
    // The stored width, bounded so that the editor keeps the window's minimum width.
    const int total = m_main.mainWindow().isVisible() ? m_split->width() : m_main.mainWindow().width(); // not laid out before the first show
    // With a total of 1000 and a minimum of 140, a stored 900 becomes 850. With a total of 250 the
    // upper bound would be 100, below the minimum; the inner max raises it to 140, since
    // std::clamp needs ordered bounds.
    const int width = std::clamp(settings().folderWidth, m_host->minimumWidth(), std::max(m_host->minimumWidth(), total - 150));
    m_split->setSizes({width, std::max(1, total - width - m_split->handleWidth())});
}

void FolderBar::FolderBar1Click()
{
    const bool show = !isShown();
    // Set explicitly because the pane's close button also lands here, without the menu action
    // having been toggled.
    m_main.action(QStringLiteral("FolderBar1"))->setChecked(show);
    QAction *windowMenu = m_main.menu(TopMenu::Window)->menuAction();
    if (!show) {
        m_host->hide();
        windowMenu->setEnabled(false);
        View1Click();
        return;
    }
    const bool created = !m_pane;
    if (created)
        createPane();
    m_host->show();
    // The stored width is applied on creation only; later shows leave the splitter alone, so a
    // width the user dragged is not overwritten.
    if (created)
        applyStoredWidth();
    windowMenu->setEnabled(true);
    View1Click();
    focusEditor();
}

void FolderBar::RefreshFolders1Click()
{
    // Tests the pane rather than isShown(), so a hidden pane is refreshed as well.
    if (m_pane)
        m_pane->refresh();
}

void FolderBar::LocateCurrentFile1Click()
{
    if (!isShown())
        return;
    const QString fileName = m_main.doc().fileName;
    if (namesExistingFile(fileName))
        m_pane->locateFile(fileName);
    focusEditor();
}

void FolderBar::AllFiles1Click()
{
    // The sender's tag selects the mask, so a direct call without a sending action does nothing.
    const auto *item = qobject_cast<QAction *>(sender());
    if (!isShown() || !item)
        return;
    m_pane->setMask(FolderMask(item->data().toInt() - 1));
}

void FolderBar::checkMask(FolderMask mask)
{
    m_maskItems[int(mask)]->setChecked(true);
}

void FolderBar::FolderList1Click()
{
    if (isShown())
        m_pane->DirTree->setFocus();
}

void FolderBar::FileList1Click()
{
    if (!isShown())
        return;
    TzkFileListView *list = m_pane->FileList;
    // A selected row wins. Without one, the item at the top of the visible part is taken, so a
    // list scrolled to row 40 does not jump back to row 0. An empty list yields an invalid index
    // and just gets the focus.
    QModelIndex item = list->model()->index(std::max(0, list->selectedRow()), 0);
    if (list->model()->rowCount() > 0 && list->selectedRow() < 0) {
        const QModelIndex topmost = list->indexAt(QPoint(1, 1));
        item = topmost.isValid() ? topmost : list->model()->index(0, 0);
    }
    if (item.isValid())
        list->setCurrentIndex(item);
    list->setFocus();
}

void FolderBar::HorizontalSplit1Click()
{
    if (!isShown())
        return;
    // Handle 1 lies between the first and second widget; handle 0 is permanently hidden in a
    // QSplitter. The cursor needs screen coordinates, hence mapToGlobal().
    const QWidget *handle = m_pane->Splitter2->handle(1);
    QCursor::setPos(handle->mapToGlobal(QPoint(handle->width() / 2, 1)));
}

void FolderBar::VerticalSplit1Click()
{
    if (!isShown())
        return;
    const QWidget *handle = m_split->handle(1);
    QCursor::setPos(handle->mapToGlobal(QPoint(1, handle->height() / 2)));
}

void FolderBar::openFile(const QString &path)
{
    // Only a regular file opens: a pipe or device would block the read, and a vanished file does nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_main.documents().openChosenFile(path);
    focusEditor();
}

void FolderBar::focusEditor()
{
    m_main.editor()->setFocus();
}

void FolderBar::saveSettings()
{
    // If the pane was never created, nothing is written and the stored values, ShowFolders
    // included, stay as they were.
    if (!m_pane || !m_main.settingsLoaded())
        return;
    Settings &record = settings();
    m_pane->storeSettings(record);
    record.folderWidth = m_host->width();
    record.showFolders = isShown();
    saveFolderBarSettings(record, SettingsStore::instance());
}

QString folderBarFolder(FeatureHost &main)
{
    const FolderBar *bar = main.mainWindow().findChild<FolderBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar && bar->isShown() ? bar->pane()->FileList->folder() : QString();
}

void installFolderBar(FeatureHost &main)
{
    auto *bar = new FolderBar(main);
    // The host starts hidden, so this toggle shows the bar.
    if (showFolderBarAtStart(settings(), SettingsStore::instance()))
        bar->FolderBar1Click();
}
