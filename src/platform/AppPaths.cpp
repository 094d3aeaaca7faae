/*
 * Finds the program's folders and files. The per-user folders go through privateFolder, which
 * creates them and limits them to their owner. Shipped files are searched in the order
 * shippedRoots gives, and userDataFile joins the two by copying a shipped file into the data
 * folder when the user has none yet.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The mode is set on each call, so a folder that already existed with wider permissions is
// narrowed as well.
QString privateFolder(const QString &path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString vendorFolder(QStandardPaths::StandardLocation base)
{
    return privateFolder(QStandardPaths::writableLocation(base) + QStringLiteral("/Vantor/Quillo"));
}

} // namespace

namespace AppPaths {

QString configFolder()
{
    return vendorFolder(QStandardPaths::GenericConfigLocation);
}

QString dataFolder()
{
    return vendorFolder(QStandardPaths::GenericDataLocation);
}

QString tempFolder()
{
    // The user name keeps the folders of several users apart: USER=ann gives quillo-ann below the
    // temp folder, and an unset variable gives quillo-user.
    const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
    return privateFolder(QDir::tempPath() + QStringLiteral("/quillo-") + user);
}

QString homeFolder()
{
    return QDir::homePath();
}

QStringList shippedRoots(const QString &programFolder)
{
    QStringList roots;
    if (!programFolder.isEmpty()) {
        roots << programFolder << QDir::cleanPath(programFolder + QStringLiteral("/../share/quillo"));
        // A program run from its build tree uses the files of its source tree; an installed one only
        // its own, so a broken installation shows as such instead of borrowing from a checkout.
        const QString buildTree = QDir::cleanPath(QStringLiteral(QUILLO_BINARY_DIR)) + QLatin1Char('/');
        // Both sides end in a slash, so a program in /src/build2 does not count as lying inside
        // /src/build.
        if (!(QDir::cleanPath(programFolder) + QLatin1Char('/')).startsWith(buildTree))
            return roots;
    }
    roots << QStringLiteral(QUILLO_SOURCE_DIR);
    return roots;
}

QString shippedFile(const QString &relative)
{
    // Qt knows the program's folder only once an application object exists; without one the empty
    // string leaves just the source tree to search.
    const QString programFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    for (const QString &root : shippedRoots(programFolder)) {
        const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + relative);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

QString userDataFile(const QString &name)
{
    const QString target = dataFolder() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(target)) {
        const QString shipped = shippedFile(QStringLiteral("data/") + name);
        // An existing target is left alone, which preserves the user's changes. QFile::copy takes
        // over the source's permissions, so a read-only shipped file would give a copy the program
        // could not write; hence the new mode.
        if (!shipped.isEmpty() && QFile::copy(shipped, target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return target;
}

} // namespace AppPaths
