/*
 * Holds the hits of one folder search as list rows, added in batches after a reset. The row text
 * and the match offset are both built on rowPrefix, which keeps the marked part aligned with the
 * text shown.
 */
#include "findfiles/FileHitModel.h"

#include <QDir>

void FileHitModel::reset(const QString &folder)
{
    beginResetModel();
    // The closing slash stops "/a/b" from counting as the folder of "/a/bc/x.htm".
    m_folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    m_hits.clear();
    endResetModel();
}

void FileHitModel::append(const QList<FileHit> &hits)
{
    // An empty batch would give a last row before the first, which beginInsertRows does not
    // accept.
    if (hits.isEmpty())
        return;
    beginInsertRows(QModelIndex(), int(m_hits.size()), int(m_hits.size() + hits.size() - 1));
    m_hits.append(hits);
    endInsertRows();
}

QString FileHitModel::rowPrefix(const FileHit &hit) const
{
    const QString path = hit.path.startsWith(m_folder) ? hit.path.mid(m_folder.size()) : hit.path;
    return QStringLiteral("%1:%2: ").arg(QDir::toNativeSeparators(path)).arg(hit.hit.line);
}

QString FileHitModel::rowText(int row) const
{
    const FileHit &h = m_hits.at(row);
    return rowPrefix(h) + h.hit.excerpt;
}

int FileHitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hits.size());
}

QVariant FileHitModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_hits.size())
        return {};
    const FileHit &h = m_hits.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return rowText(index.row());
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(h.path);
    case MatchStartRole:
        // The prefix "a.htm:12: " has 10 characters, so excerpt column 4 becomes 14 in the row.
        return int(rowPrefix(h).size()) + h.hit.excerptColumn;
    case MatchLengthRole:
        return h.hit.length;
    default:
        return {};
    }
}
