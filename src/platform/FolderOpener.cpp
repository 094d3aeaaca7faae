#include "platform/FolderOpener.h"

#include "platform/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString kFolderType = QStringLiteral("inode/directory");
const QString kEntryGroup = QStringLiteral("Desktop Entry");

MimeAppsList readList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return MimeAppsList(QString::fromUtf8(file.readAll()));
}

// A hidden entry stands for an application that was removed.
bool hidden(const MimeAppsList &entry)
{
    return entry.value(kEntryGroup, QStringLiteral("Hidden")) == QLatin1String("true");
}

// Whether the applications folders hold a usable desktop entry for the application id.
bool installed(const QStringList &folders, const QString &id)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(id);
        if (QFile::exists(path))
            return !hidden(readList(path));
    }
    return false;
}

} // namespace

bool folderOpenerRegistered()
{
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList lists;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &folder : applications)
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &path : lists) {
        const MimeAppsList list = readList(path);
        for (const char *group : {MimeAppsList::kDefaults, MimeAppsList::kAdded}) {
            for (const QString &id : list.entries(QLatin1String(group), kFolderType)) {
                if (installed(applications, id))
                    return true;
            }
        }
    }
    for (const QString &folder : applications) {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QString &name : names) {
            const MimeAppsList entry = readList(QDir(folder).filePath(name));
            if (!hidden(entry) && entry.entries(kEntryGroup, QStringLiteral("MimeType")).contains(kFolderType))
                return true;
        }
    }
    return false;
}
