#pragma once

#include "folders/FileTypes.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <vector>

/** The attribute letters of a listed entry (archive and hidden have no meaning here). */
enum EntryAttribute : quint8 {
    AttrReadOnly = 1, // the user may not write it: "R"
    AttrSystem = 2,   // not a regular file or folder (pipe, socket, device): "S"
};

/**
 * One entry of a folder as the file list keeps it: small, the texts made when they are shown. The
 * directory read gives name, kind and type; size, time and write access cost a status read each,
 * made when first needed (readDetails()).
 */
struct ListedEntry
{
    QString name;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    quint32 type = FileTypeTable::kFolder;
    quint16 shownLength = 0; // the shown name is the name's first shownLength characters
    quint8 attributes = 0;   // AttrSystem from the directory read, AttrReadOnly with the details
    bool folder = false;
    bool detailed = false; // size, modified and AttrReadOnly have been read

    QStringView shownName() const { return QStringView(name).left(shownLength); }
};

struct ListingOptions
{
    QString mask = QStringLiteral("*.*"); // "" counts as "*.*"
    bool showAllFiles = false; // also list pipes, sockets and devices
    bool showExtensions = false;
};

/** The folders and files of one folder, each list sorted as the file list shows it. */
struct DirectoryListing
{
    std::vector<ListedEntry> folders;
    std::vector<ListedEntry> files; // a file once for every mask part it matches
};

/**
 * Reads a folder (folder: with a trailing "/"): one directory read, status reads only for links
 * and entries of unknown kind; file contents are never read. Names starting with "." are skipped;
 * folders are listed whatever the mask; a symbolic link counts as what it points to, a broken one
 * as a file. A folder that cannot be read gives an empty listing. Both lists are sorted without
 * regard to case by shown name; entries whose shown names tie go on by size text, type, modified
 * text and attributes (their details are read for that).
 */
DirectoryListing readDirectory(const QString &folder, const ListingOptions &options, FileTypeTable &types);

/** Reads size, modification time and write access of an entry of folder (with "/"); a vanished entry keeps zeros. */
void readDetails(const QString &folder, ListedEntry &entry);

/** "R", "S", "R, S" or "". */
QString attributeText(quint8 attributes);

/** The texts of the Modified column: the locale's short date and long time (without time zone). */
class ModifiedFormat
{
public:
    explicit ModifiedFormat(const QLocale &locale = QLocale::system());
    QString text(qint64 msecsSinceEpoch) const;

private:
    QLocale m_locale;
    QString m_format;
};
