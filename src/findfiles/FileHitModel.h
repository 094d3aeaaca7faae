#pragma once

#include "findfiles/FileSearch.h"

#include <QAbstractListModel>
#include <QList>

/**
 * The rows of the Find in Files list: "path:line: text", the path relative to the folder searched.
 * MatchStartRole and MatchLengthRole say where the occurrence is in the row's text.
 */
class FileHitModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { MatchStartRole = Qt::UserRole + 1, MatchLengthRole };

    using QAbstractListModel::QAbstractListModel;

    /** Empties the list for a search of folder. */
    void reset(const QString &folder);
    void append(const QList<FileHit> &hits);
    const FileHit &hit(int row) const { return m_hits.at(row); }
    /** The row's text as the list shows it. */
    QString rowText(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString rowPrefix(const FileHit &hit) const;

    QString m_folder; // with a trailing "/"
    QList<FileHit> m_hits;
};
