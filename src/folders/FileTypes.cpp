/*
 * Turns the extension of a file name into an index into a growing list of types. A hash answers
 * extensions met before; on a miss the MIME database is asked and the result appended. Entries are
 * not removed or reordered, so an index handed out stays valid as long as the table lives.
 */
#include "folders/FileTypes.h"

QStringView fileExtension(QStringView fileName)
{
    // The last dot counts: "a.tar.gz" gives ".gz", and ".profile" gives the whole name.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : fileName.mid(dot);
}

FileTypeTable::FileTypeTable()
{
    // Must be the first entry appended, because kFolder is the fixed index 0.
    m_types.append(FileType{QStringLiteral("File Folder"), QStringLiteral("folder"), QStringLiteral("folder"), false});
}

quint32 FileTypeTable::typeOfFile(QStringView fileName)
{
    const QStringView extension = fileExtension(fileName);
    // The cache is keyed by the extension as written: MIME globs may tell letter cases apart (".C").
    const auto found = m_byExtension.constFind(extension.toString());
    if (found != m_byExtension.cend())
        return *found;

    FileType made;
    // The database sees an invented name, "x" plus the extension, so the real name plays no part
    // in the result. A lone "." has size 1 and is treated like no extension.
    const QMimeType mime = extension.size() > 1
        ? m_mimes.mimeTypeForFile(QLatin1Char('x') + extension.toString(), QMimeDatabase::MatchExtension)
        : QMimeType();
    if (mime.isValid() && !mime.isDefault()) {
        made.name = mime.comment();
        made.iconName = mime.iconName();
        made.genericIconName = mime.genericIconName();
        made.known = true;
    } else {
        made.name = extension.size() > 1 ? extension.mid(1).toString().toUpper() + QLatin1String(" File")
                                         : QStringLiteral("File");
        made.iconName = QStringLiteral("application-octet-stream");
        made.genericIconName = QStringLiteral("application-x-generic");
    }
    // Taken before the append, so it is the position the new entry will get.
    const quint32 index = quint32(m_types.size());
    m_types.append(made);
    m_byExtension.insert(extension.toString(), index);
    return index;
}
