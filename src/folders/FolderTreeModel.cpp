/*
 * Supplies a folder hierarchy to a tree view and reads the disk only as deep as someone looks.
 * setRoot builds the top nodes; readSubfolders then fills one node at a time, called by setRoot
 * itself, by fetchMore when a view expands a node, or by locate on its way down. Each node's
 * unread flag drives this: it marks a node as expandable and is cleared by the one read. Model
 * indexes hold raw Node pointers, so a rebuild of the tree must happen inside a model reset.
 */
#include "folders/FolderTreeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

// Each node is held by a unique_ptr, so its address stays the same while the vector around it
// grows; the indexes given to views rely on that. Top nodes have a null parent.
struct FolderTreeModel::Node
{
    QString caption;
    QString path; // ends with "/"
    QString icon;
    Node *parent = nullptr;
    int row = 0; // rows never change once read
    std::vector<std::unique_ptr<Node>> children;
    bool unread = false; // subfolders not read yet; the expand button shows
};

namespace {

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Whether an entry met in a directory read is a folder: the entry type, or a status read for a
// link (followed) or a file system that gives no type.
bool isFolderEntry(int dirFd, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat st;
    // The name is resolved relative to the open directory, and flag 0 follows links. A link whose
    // target is gone fails here and does not count as a folder.
    return fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

// A link to the folder itself or to one of the folders above it leads in a circle: expanding it
// would show the same folders again without end, so it gets no expand button.
bool linksUpwards(const QString &childPath, const QString &parentPath)
{
    // The trailing "/" is cut off so that the path names the link itself and not the folder behind
    // it.
    const QFileInfo child(childPath.chopped(1));
    if (!child.isSymLink())
        return false;
    const QString target = withSlash(child.canonicalFilePath());
    const QString parent = withSlash(QFileInfo(parentPath).canonicalFilePath());
    // A link in "/a/b/" to "/a" gives target "/a/", which "/a/b/" starts with, so it leads
    // upwards. The closing slashes keep "/a/b/" from matching "/a/bc/". A target of just "/" is
    // above everything; an unresolved link also ends up as "/" and is likewise not expanded.
    return target.size() > 1 ? parent.startsWith(target) : true;
}

QStringList subfolderNames(const QString &folder)
{
    QStringList names;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && isFolderEntry(dirfd(dir), entry))
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
    // Names that differ only in letter case compare equal at first; the second comparison gives
    // them a fixed order, "ABC" before "abc".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QString volumeIcon(Volume::Kind kind)
{
    switch (kind) {
    case Volume::Removable:
        return QStringLiteral("drive-removable-media");
    case Volume::Network:
        return QStringLiteral("folder-remote");
    case Volume::Fixed:
        break;
    }
    return QStringLiteral("drive-harddisk");
}

} // namespace

// Stops at the first match, so it is cheaper than listing the folder. A folder that cannot be
// opened counts as having none.
bool hasSubfolder(const QString &folder)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && isFolderEntry(dirfd(dir), entry)) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

FolderTreeModel::FolderTreeModel(QObject *parent) : QAbstractItemModel(parent), m_volumeSource(mountedVolumes) {}

// Defined here and not in the header, because deleting the unique_ptr members needs the complete
// Node type.
FolderTreeModel::~FolderTreeModel() = default;

void FolderTreeModel::setVolumeSource(std::function<QList<Volume>()> source)
{
    m_volumeSource = std::move(source);
}

QList<Volume> FolderTreeModel::volumes() const
{
    // Asks the source on every call, so driveOf and isDriveRoot see the volumes of that moment,
    // which can differ from those the tree was built with.
    return m_volumeSource ? m_volumeSource() : QList<Volume>();
}

void FolderTreeModel::setRoot(const QString &path)
{
    // Clearing m_top frees every node that existing indexes point to; the reset tells views to
    // drop those indexes.
    beginResetModel();
    m_top.clear();
    m_root = path.isEmpty() ? QString() : withSlash(QDir::cleanPath(path));
    if (m_root.isEmpty()) {
        for (const Volume &volume : volumes()) {
            auto node = std::make_unique<Node>();
            node->caption = volumeCaption(volume);
            node->path = volume.root;
            node->icon = volumeIcon(volume.kind);
            // The order of the two tests matters: for removable and network volumes the first is
            // true and hasSubfolder is not called, so a slow or sleeping device is not touched.
            node->unread = volume.kind != Volume::Fixed || hasSubfolder(volume.root);
            m_top.push_back(std::move(node));
        }
    } else {
        auto node = std::make_unique<Node>();
        // "/srv/www/" is shown as "www"; the root folder has no file name, so it is shown as "/".
        node->caption = m_root == QLatin1String("/") ? m_root : QFileInfo(m_root.chopped(1)).fileName();
        node->path = m_root;
        node->icon = QStringLiteral("folder");
        node->unread = true;
        m_top.push_back(std::move(node));
    }
    for (size_t row = 0; row < m_top.size(); ++row)
        m_top[row]->row = int(row);
    endResetModel();
    // Must follow endResetModel, since the read announces inserted rows of its own and that may
    // not happen inside a reset.
    if (!m_root.isEmpty())
        readSubfolders(m_top.front().get());
}

void FolderTreeModel::readSubfolders(const QModelIndex &index)
{
    if (Node *node = nodeOf(index))
        readSubfolders(node);
}

void FolderTreeModel::readSubfolders(Node *node)
{
    if (!node->unread)
        return;
    // Cleared before any signal goes out, so a view that reacts by asking canFetchMore does not
    // start a second read of this node.
    node->unread = false;
    const QStringList names = subfolderNames(node->path);
    const QModelIndex parent = indexOf(node);
    if (names.isEmpty()) {
        // The expand button goes.
        emit dataChanged(parent, parent);
        return;
    }
    // The names are collected first because the row range must be announced before the children
    // are added: three names announce rows 0 to 2. An empty list has returned above, as it would
    // give the invalid range 0 to -1.
    beginInsertRows(parent, 0, int(names.size()) - 1);
    for (const QString &name : names) {
        auto child = std::make_unique<Node>();
        child->caption = name;
        child->path = node->path + name + QLatin1Char('/');
        child->icon = QStringLiteral("folder");
        child->parent = node;
        child->row = int(node->children.size());
        // A link that leads upwards starts with unread false and no children, so neither a view
        // nor locate descends into it.
        child->unread = !linksUpwards(child->path, node->path) && hasSubfolder(child->path);
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

// With root "/srv/" and path "/srv/www/img", the rest is "www/img/" and the walk takes two steps.
// It ends early at a name that is not among the children, such as one starting with ".", and
// returns the node reached so far.
QModelIndex FolderTreeModel::locate(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir() || m_top.empty())
        return {};
    const QString target = withSlash(QDir::cleanPath(path));
    Node *node = nullptr;
    QString rest;
    if (!m_root.isEmpty()) {
        node = m_top.front().get();
        if (target.startsWith(m_root))
            rest = target.mid(m_root.size());
    } else {
        for (const auto &top : m_top) {
            // The longest matching root wins: "/mnt/usb/a/" starts with both "/" and "/mnt/usb/",
            // and belongs to the second.
            if (target.startsWith(top->path) && (!node || top->path.size() > node->path.size()))
                node = top.get();
        }
        if (!node)
            return {};
        rest = target.mid(node->path.size());
    }
    for (const QStringView field : QStringView(rest).split(u'/', Qt::SkipEmptyParts)) {
        // The children must be loaded before they are searched; for a node already read this
        // returns at once.
        readSubfolders(node);
        const QString wanted = node->path + field.toString() + QLatin1Char('/');
        const auto found = std::find_if(node->children.begin(), node->children.end(),
                                        [&](const std::unique_ptr<Node> &child) { return child->path == wanted; });
        if (found == node->children.end())
            break;
        node = found->get();
    }
    return indexOf(node);
}

QString FolderTreeModel::pathOf(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->path : QString();
}

QString FolderTreeModel::driveOf(const QModelIndex &index) const
{
    const QList<Volume> all = volumes();
    const Volume *volume = volumeOfPath(all, pathOf(index));
    return volume ? volume->root : QStringLiteral("/");
}

bool FolderTreeModel::isDriveRoot(const QModelIndex &index) const
{
    const QString path = pathOf(index);
    const QList<Volume> all = volumes();
    // Compares the whole text including the final "/", so only the volume's root matches and not a
    // folder inside it.
    return !path.isEmpty() && std::any_of(all.begin(), all.end(), [&](const Volume &v) { return v.root == path; });
}

FolderTreeModel::Node *FolderTreeModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : nullptr;
}

// A null node stands for the invisible root above the top nodes, which is what an invalid index
// means in Qt's models.
const std::vector<std::unique_ptr<FolderTreeModel::Node>> &FolderTreeModel::childrenOf(const Node *node) const
{
    return node ? node->children : m_top;
}

// Uses the stored row instead of searching the siblings, so row must equal the node's position in
// its vector.
QModelIndex FolderTreeModel::indexOf(const Node *node) const
{
    return node ? createIndex(node->row, 0, const_cast<Node *>(node)) : QModelIndex();
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const auto &children = childrenOf(nodeOf(parent));
    if (column != 0 || row < 0 || size_t(row) >= children.size())
        return {};
    return createIndex(row, 0, children[size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeOf(child);
    return node ? indexOf(node->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children.
    return parent.column() > 0 ? 0 : int(childrenOf(nodeOf(parent)).size());
}

int FolderTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node->caption;
    case IconNameRole:
        return node->icon;
    case PathRole:
        return node->path;
    }
    return {};
}

bool FolderTreeModel::hasChildren(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // An unread node claims children before they are known, so that the view offers to expand it;
    // if the read finds none, readSubfolders emits dataChanged.
    return node ? node->unread || !node->children.empty() : !m_top.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    return node && node->unread;
}

void FolderTreeModel::fetchMore(const QModelIndex &parent)
{
    // Reads all subfolders in one go, after which canFetchMore is false for this node.
    readSubfolders(parent);
}
