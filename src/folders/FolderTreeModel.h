#pragma once

#include "folders/Volumes.h"

#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <vector>

/**
 * The folder tree: either the drive tree (one top node per mounted volume) or one folder as its
 * only top node. Folders are read lazily, node by node, when a node expands or a location walks
 * through it, and are not read again until the tree is rebuilt. A node whose subfolders have not
 * been read shows an expand button exactly when it has a subfolder; removable and network volumes
 * show one without being read. Names starting with "." are never shown. Paths end with "/".
 */
class FolderTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role { PathRole = Qt::UserRole + 1, IconNameRole }; // IconNameRole: a freedesktop icon name

    explicit FolderTreeModel(QObject *parent = nullptr);
    ~FolderTreeModel() override;

    /** Where the drive tree takes its volumes from (tests give their own). */
    void setVolumeSource(std::function<QList<Volume>()> source);

    /**
     * Rebuilds the tree: "" gives the drive tree; a folder gives that folder as the top node, its
     * subfolders read at once (a folder that does not exist gives a top node without children).
     */
    void setRoot(const QString &path);
    /** The tree root with a trailing "/", or "" for the drive tree. */
    QString root() const { return m_root; }

    /**
     * Walks from the top towards an existing folder, reading subfolders on the way; returns the
     * last node reached (the top node for a folder outside the root), or an invalid index when
     * path names no existing folder. Under a folder root only a path that begins with the root, up
     * to a "/" and with the same letter case, walks below the top node.
     */
    QModelIndex locate(const QString &path);
    /** Reads the node's subfolders if they have not been read yet. */
    void readSubfolders(const QModelIndex &index);

    QString pathOf(const QModelIndex &index) const;
    /** The root of the volume that holds the node's folder ("/" at least). */
    QString driveOf(const QModelIndex &index) const;
    /** True when the node's folder is the root of a mounted volume. */
    bool isDriveRoot(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    struct Node;

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    const std::vector<std::unique_ptr<Node>> &childrenOf(const Node *node) const;
    void readSubfolders(Node *node);
    QList<Volume> volumes() const;

    QString m_root;
    std::vector<std::unique_ptr<Node>> m_top;
    std::function<QList<Volume>()> m_volumeSource;
};

/** True when the folder holds a folder whose name does not start with "." (links to folders count). */
bool hasSubfolder(const QString &folder);
