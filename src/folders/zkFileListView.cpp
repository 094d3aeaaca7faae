/*
 * Shows the rows of a FileListModel in a tree view without branches and turns user input into
 * opening files or changing folder. The property setters pass straight to the model, which reports
 * back through beforeChangeFolder and listed; the handlers for these two signals, set up in the
 * constructor, manage the wait cursor, column widths, scroll position and the outgoing signals.
 * Double click and Enter meet in execute(), which works on the selection and not on the mouse
 * position.
 */
#include "folders/zkFileListView.h"

#include "folders/FileListModel.h"
#include "folders/SizeText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMetaMethod>
#include <QScrollBar>
#include <QUrl>

TzkFileListView::TzkFileListView(QWidget *parent) : QTreeView(parent), m_model(new FileListModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view measure one row and use that height for the others, which keeps long folders
    // quick to lay out.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    // The delegate asks this callback for a row's icon. The type number stored under TypeRole is
    // looked up in the model's type table, and the folder flag chooses the standard icon passed
    // along with the names.
    setItemDelegate(new TIconDelegate(
        [this](const QModelIndex &index) {
            const FileType &type = m_model->types().type(index.data(FileListModel::TypeRole).toUInt());
            const bool folder = index.data(FileListModel::IsFolderRole).toBool();
            return m_icons.icon(type.iconName, type.genericIconName, folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
        },
        this));

    // Override cursors form a stack: the one pushed here is popped in the listed handler below, so
    // the model has to emit the two signals in pairs or the wait cursor stays.
    connect(m_model, &FileListModel::beforeChangeFolder, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        emit beforeChangeFolder();
    });
    connect(m_model, &FileListModel::listed, this, [this] {
        // An empty folder leaves the column widths as they were, since there is no content to
        // measure.
        const int count = m_model->rowCount();
        if (count > 0)
            fitColumns();
        scrollToTop();
        horizontalScrollBar()->setValue(0);
        // Restored before changeFolder goes out, so a listener that opens a window does not do so
        // under the wait cursor.
        QApplication::restoreOverrideCursor();
        // The total costs a status read per file: counted only when someone listens.
        if (isSignalConnected(QMetaMethod::fromSignal(&TzkFileListView::changeFolder))) {
            // Listeners get the folder without its trailing slash: "/home/" becomes "/home", while
            // "/" stays.
            QString shown = m_model->folder();
            if (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
                shown.chop(1);
            const qint64 bytes = m_model->listedBytes();
            emit changeFolder(shown, count, bytes, sizeText(bytes));
        }
    });
}

QString TzkFileListView::folder() const
{
    return m_model->folder();
}

void TzkFileListView::setFolder(const QString &folder)
{
    m_model->setFolder(folder);
}

QString TzkFileListView::mask() const
{
    return m_model->mask();
}

void TzkFileListView::setMask(const QString &mask)
{
    m_model->setMask(mask);
}

bool TzkFileListView::showFolders() const
{
    return m_model->showFolders();
}

void TzkFileListView::setShowFolders(bool on)
{
    m_model->setShowFolders(on);
}

bool TzkFileListView::showAllFiles() const
{
    return m_model->showAllFiles();
}

void TzkFileListView::setShowAllFiles(bool on)
{
    m_model->setShowAllFiles(on);
}

bool TzkFileListView::showExtensions() const
{
    return m_model->showExtensions();
}

void TzkFileListView::setShowExtensions(bool on)
{
    m_model->setShowExtensions(on);
}

void TzkFileListView::refresh()
{
    m_model->refresh();
}

bool TzkFileListView::singleColumn() const
{
    return m_model->singleColumn();
}

void TzkFileListView::setSingleColumn(bool on)
{
    m_model->setSingleColumn(on);
    // The name column of the single-column layout always spans the client area.
    header()->setStretchLastSection(on);
    // fitColumns() does nothing in single-column mode, so folders listed during that time have not
    // been fitted; this catches up when the five columns return.
    if (!on && m_model->rowCount() > 0)
        fitColumns();
}

void TzkFileListView::fitColumns()
{
    if (m_model->singleColumn())
        return;
    // Relies on the column numbers running from NameColumn up to AttributesColumn as the last.
    // Attributes is sized by its header alone, not by its contents.
    for (int column = FileListModel::NameColumn; column < FileListModel::AttributesColumn; ++column)
        resizeColumnToContents(column);
    header()->resizeSection(FileListModel::AttributesColumn, header()->sectionSizeHint(FileListModel::AttributesColumn));
}

bool TzkFileListView::selectFile(const QString &path)
{
    QString file = path;
    // "/a/b/" is treated as the item "b" in "/a"; with the slash left on, absolutePath() would
    // give "/a/b" instead.
    while (file.size() > 1 && file.endsWith(QLatin1Char('/')))
        file.chop(1);
    const QFileInfo info(file);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return false;
    // absolutePath() has no trailing slash except for "/", so the model's folder is cleaned before
    // comparing. If it is the same folder, nothing is read again, and an item created since the
    // last listing is not found.
    if (QDir::cleanPath(m_model->folder()) != folder)
        setFolder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    // The lookup needs the rows of the new folder, so it relies on setFolder() having filled the
    // model by the time it returns.
    const int row = m_model->rowOfPath(info.absoluteFilePath());
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, 0);
        setCurrentIndex(index);
        setFocus();
        scrollTo(index);
    }
    return true;
}

// With several rows selected this is the first one the selection model reports, which need not be
// the topmost.
int TzkFileListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString TzkFileListView::selectedPath() const
{
    return m_model->fullPath(selectedRow());
}

// Without a selected row, or with execution switched off, the action is handed to the owner as
// doubleClick(). The path is taken before setFolder() because the row number means nothing once
// the model is refilled. A file that has vanished since the listing fails the isFile() test, and
// nothing happens.
void TzkFileListView::execute()
{
    const int row = selectedRow();
    if (row < 0 || !m_allowExecute) {
        emit doubleClick();
        return;
    }
    const QString path = m_model->fullPath(row);
    if (m_model->entry(row).folder)
        setFolder(path + QLatin1Char('/'));
    else if (QFileInfo(path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TzkFileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    execute();
}

// The key is consumed here when it executes. Return together with Shift or Ctrl goes on to the
// base class like other keys.
void TzkFileListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        execute();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TzkFileListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QString path = selectedPath();
    if (!m_allowContextPopup || path.isEmpty()) {
        QTreeView::contextMenuEvent(event);
        return;
    }
    // The desktop offers no context menu of its own for a file: the list offers the default action.
    QMenu menu(this);
    // The action holds its own copy of the path, so it does not depend on the selection or the
    // rows staying the same while the menu is open.
    menu.addAction(QStringLiteral("&Open"), this, [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    menu.exec(event->globalPos());
}
