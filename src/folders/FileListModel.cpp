/*
 * Serves one folder's entries as table rows. The setters store a value and lead to relist(), which
 * swaps all rows inside a model reset. Sizes, times and write access come later: data() and
 * listedBytes() ask entry(), which fills a row in place on first use, so even const calls may read
 * the disk.
 */
#include "folders/FileListModel.h"

#include "folders/SizeText.h"


FileListModel::FileListModel(QObject *parent) : QAbstractTableModel(parent) {}

void FileListModel::setFolder(const QString &folder)
{
    // "/a" and "/a/" count as different here and cause a new reading.
    if (folder == m_folder)
        return;
    m_folder = folder;
    m_listing = true;
    relist();
}

template<class T>
void FileListModel::change(T &field, const T &value)
{
    if (field == value)
        return;
    // Stored even while listing is off, so the first reading picks it up.
    field = value;
    if (m_listing)
        relist();
}

void FileListModel::setMask(const QString &mask)
{
    change(m_options.mask, mask);
}

void FileListModel::setShowFolders(bool on)
{
    change(m_showFolders, on);
}

void FileListModel::setShowAllFiles(bool on)
{
    change(m_options.showAllFiles, on);
}

void FileListModel::setShowExtensions(bool on)
{
    change(m_options.showExtensions, on);
}

void FileListModel::refresh()
{
    relist();
}

void FileListModel::setSingleColumn(bool on)
{
    if (on == m_singleColumn)
        return;
    if (on) {
        beginRemoveColumns(QModelIndex(), 1, ColumnCount - 1);
        // columnCount() depends on this flag, so it changes between the begin and end calls;
        // columns 1 to 4 go.
        m_singleColumn = true;
        endRemoveColumns();
    } else {
        beginInsertColumns(QModelIndex(), 1, ColumnCount - 1);
        m_singleColumn = false;
        endInsertColumns();
    }
}

QString FileListModel::folderWithSlash() const
{
    return m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
}

void FileListModel::relist()
{
    // Listeners still find the old rows here, while m_folder and the options already hold their
    // new values.
    emit beforeChangeFolder();
    DirectoryListing listing = readDirectory(folderWithSlash(), m_options, m_types);
    beginResetModel();
    m_items.clear();
    // Gives back the old buffer, so a small folder does not hold on to the memory of a large one.
    m_items.shrink_to_fit();
    m_items.reserve((m_showFolders ? listing.folders.size() : 0) + listing.files.size());
    if (m_showFolders)
        std::move(listing.folders.begin(), listing.folders.end(), std::back_inserter(m_items));
    std::move(listing.files.begin(), listing.files.end(), std::back_inserter(m_items));
    // The cached total belongs to the old rows.
    m_bytes.reset();
    endResetModel();
    emit listed();
}

qint64 FileListModel::listedBytes() const
{
    if (!m_bytes) {
        qint64 total = 0;
        for (int row = 0; row < rowCount(); ++row) {
            // Folders add nothing. A file listed twice because it matches two mask parts counts
            // twice: 100 bytes add 200.
            if (!m_items[size_t(row)].folder)
                total += entry(row).size;
        }
        m_bytes = total;
    }
    return *m_bytes;
}

QString FileListModel::fullPath(int row) const
{
    return row >= 0 && row < rowCount() ? folderWithSlash() + m_items[size_t(row)].name : QString();
}

int FileListModel::rowOfPath(const QString &path) const
{
    const QString folder = folderWithSlash();
    if (!path.startsWith(folder))
        return -1;
    // With the folder "/a/", "/a/b/c" leaves "b/c", which matches no entry name and gives -1. For
    // a file listed twice the first row wins.
    const QStringView name = QStringView(path).mid(folder.size());
    for (size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row].name == name)
            return int(row);
    }
    return -1;
}

const ListedEntry &FileListModel::entry(int row) const
{
    // at() throws for a row out of range. The returned reference holds only until the next
    // relist().
    ListedEntry &e = m_items.at(size_t(row));
    if (!e.detailed)
        readDetails(folderWithSlash(), e);
    return e;
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (m_singleColumn ? 1 : int(ColumnCount));
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Taken without details, so showing names or types costs no status read; the columns that need
    // them go through entry().
    const ListedEntry &e = m_items[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return e.shownName().toString();
        case SizeColumn:
            return e.folder ? QString() : sizeText(entry(index.row()).size);
        case TypeColumn:
            return m_types.type(e.type).name;
        case ModifiedColumn:
            return m_dates.text(entry(index.row()).modified);
        case AttributesColumn:
            return attributeText(entry(index.row()).attributes);
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case FullPathRole:
        return fullPath(index.row());
    case TypeRole:
        return e.type;
    case IsFolderRole:
        return e.folder;
    }
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const kTitles[] = {"Name", "Size", "Type", "Modified", "Attributes"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kTitles[section]) : QString();
}
