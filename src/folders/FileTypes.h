#pragma once

#include <QHash>
#include <QList>
#include <QMimeDatabase>
#include <QString>

/** A file type as the file list shows it. */
struct FileType
{
    QString name;     // "HTML document", "XYZ File", "File Folder"
    QString iconName; // freedesktop icon name of the MIME type ("text-html"), "folder" for folders
    QString genericIconName;
    bool known = false; // the extension names a registered type: the list hides it
};

/**
 * The types of listed files, looked up once per extension in the MIME database (by the name
 * only, never by reading a file) and numbered, so a listed entry keeps a small index.
 */
class FileTypeTable
{
public:
    static constexpr quint32 kFolder = 0;

    FileTypeTable();

    /**
     * The type of a file name's extension (from its last "."): the MIME type's comment when the
     * extension is registered, else the extension in capitals + " File" ("XYZ File"), or "File"
     * for a name without one.
     */
    quint32 typeOfFile(QStringView fileName);
    const FileType &type(quint32 index) const { return m_types.at(index); }
    qsizetype count() const { return m_types.size(); }

private:
    QMimeDatabase m_mimes;
    QHash<QString, quint32> m_byExtension;
    QList<FileType> m_types;
};

/** The extension of a file name with its dot (".htm"), from the last "."; "" when there is none. */
QStringView fileExtension(QStringView fileName);
