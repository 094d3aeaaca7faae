#pragma once

#include "folders/FileIcons.h"

#include <QTreeView>

class FileListModel;

/**
 * The file list: the items of one folder filtered by a file mask, in a detail view (Name, Size,
 * Type, Modified, Attributes) or a names-only single column, with the desktop's file-type icons.
 * It lists nothing until Folder is first set; from then on any change of folder, mask or display
 * flag re-reads the folder. It does not watch the folder: refresh() re-reads it.
 *
 * A double click or Enter on a selected item with AllowExecute on enters a folder item and opens
 * a file item with the desktop's default action; otherwise doubleClick() is emitted.
 */
class TzkFileListView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QString Folder READ folder WRITE setFolder)
    Q_PROPERTY(QString Mask READ mask WRITE setMask)
    Q_PROPERTY(bool ShowFolders READ showFolders WRITE setShowFolders)
    Q_PROPERTY(bool ShowAllFiles READ showAllFiles WRITE setShowAllFiles)
    Q_PROPERTY(bool ShowExtensions READ showExtensions WRITE setShowExtensions)
    Q_PROPERTY(bool AllowExecute READ allowExecute WRITE setAllowExecute)
    Q_PROPERTY(bool AllowContextPopup READ allowContextPopup WRITE setAllowContextPopup)

public:
    explicit TzkFileListView(QWidget *parent = nullptr);

    FileListModel *fileModel() const { return m_model; }

    QString folder() const;
    void setFolder(const QString &folder);
    QString mask() const;
    void setMask(const QString &mask);
    bool showFolders() const;
    void setShowFolders(bool on);
    bool showAllFiles() const;
    void setShowAllFiles(bool on);
    bool showExtensions() const;
    void setShowExtensions(bool on);
    bool allowExecute() const { return m_allowExecute; }
    void setAllowExecute(bool on) { m_allowExecute = on; }
    bool allowContextPopup() const { return m_allowContextPopup; }
    void setAllowContextPopup(bool on) { m_allowContextPopup = on; }

    /** Re-reads the folder now. */
    void refresh();
    /** Names-only layout (on) or the five columns (off). */
    void setSingleColumn(bool on);
    bool singleColumn() const;
    /**
     * Shows the file's folder (re-reading it when it is another folder) and selects the file. False,
     * with nothing changed, when the folder does not exist; true otherwise, also when no item matched.
     */
    bool selectFile(const QString &path);
    /** The row of the selected item, or -1. */
    int selectedRow() const;
    /** The selected item's full path, or "" when none is selected. */
    QString selectedPath() const;

signals:
    /** A double click (or Enter) that did not execute an item. */
    void doubleClick();
    void beforeChangeFolder();
    void changeFolder(const QString &folder, int itemCount, qint64 bytes, const QString &byteText);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void execute();
    void fitColumns();

    FileListModel *m_model;
    FileIcons m_icons;
    bool m_allowExecute = true;
    bool m_allowContextPopup = true;
};
