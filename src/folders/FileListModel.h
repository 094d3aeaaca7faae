#pragma once

#include "folders/DirectoryListing.h"
#include "folders/FileTypes.h"

#include <QAbstractTableModel>

#include <optional>

/**
 * The items of the file list: one folder read through readDirectory(), its subfolders ahead of
 * its files. Holds the list's properties: nothing is listed until the folder is first set; from
 * then on a change of folder, mask or display flag re-reads the folder at once. Icons are left to
 * the view: TypeRole gives the index of the entry's type in types().
 */
class FileListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, AttributesColumn, ColumnCount };
    enum Role { FullPathRole = Qt::UserRole + 1, TypeRole, IsFolderRole };

    explicit FileListModel(QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    /** Re-lists when the folder differs from the current one (compared exactly). */
    void setFolder(const QString &folder);
    QString mask() const { return m_options.mask; }
    void setMask(const QString &mask);
    bool showFolders() const { return m_showFolders; }
    void setShowFolders(bool on);
    bool showAllFiles() const { return m_options.showAllFiles; }
    void setShowAllFiles(bool on);
    bool showExtensions() const { return m_options.showExtensions; }
    void setShowExtensions(bool on);
    /** Re-reads the folder now. */
    void refresh();

    /** Single-column layout: the Name column only. */
    bool singleColumn() const { return m_singleColumn; }
    void setSingleColumn(bool on);

    /** The folder with a trailing "/" + the entry's name. */
    QString fullPath(int row) const;
    /** The row whose full path is path (compared exactly), or -1. */
    int rowOfPath(const QString &path) const;
    /** The entry of a row, its details read. */
    const ListedEntry &entry(int row) const;
    const FileTypeTable &types() const { return m_types; }
    /** Total size of the listed files in bytes (reads every file's details the first time). */
    qint64 listedBytes() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    /** Before every re-listing. */
    void beforeChangeFolder();
    /** After every re-listing. */
    void listed();

private:
    /** A property set: stored, and the folder re-read when listing is on and the value changed. */
    template<class T>
    void change(T &field, const T &value);
    void relist();
    QString folderWithSlash() const;

    QString m_folder;
    ListingOptions m_options;
    bool m_showFolders = true;
    bool m_listing = false; // false until the folder is first set
    bool m_singleColumn = false;
    FileTypeTable m_types;
    ModifiedFormat m_dates;
    mutable std::vector<ListedEntry> m_items; // folders (when shown) then files; details read on demand
    mutable std::optional<qint64> m_bytes;
};
