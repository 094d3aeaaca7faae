#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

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

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/** Why path is not a private folder of ours (a folder, not a link, owned by us, mode 0700); empty when it is. */
QString privateFolderProblem(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return systemError(errno) + QLatin1Char('.');
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a symbolic link.");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is not a folder.");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user.");
    if ((st.st_mode & 07777) != 0700)
        return QStringLiteral("others may use it (mode %1, not 0700).").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return QString();
}

std::mutex g_madeMutex;
QString g_made;      // the folder this process made below the system temp folder
QString g_madeBelow; // the temp folder it was made in

/** Removes the folder this process made, when nothing is left in it. */
void removeMadeFolder()
{
    std::lock_guard lock(g_madeMutex);
    if (!g_made.isEmpty())
        (void)::rmdir(QFile::encodeName(g_made).constData());
}

/**
 * The folder this process made below the system temp folder: a new name no one could have taken
 * before (mkdtemp), made again when the temp folder changed or the old one is no longer private.
 */
QString madeTempFolder(QString &why)
{
    std::lock_guard lock(g_madeMutex);
    const QString base = QDir::tempPath();
    if (g_made.isEmpty() || g_madeBelow != base || !privateFolderProblem(g_made).isEmpty()) {
        QByteArray pattern = QFile::encodeName(base + QStringLiteral("/quillo-XXXXXX"));
        if (!::mkdtemp(pattern.data())) {
            why = systemError(errno) + QLatin1Char('.');
            return base + QStringLiteral("/quillo-XXXXXX");
        }
        if (g_made.isEmpty())
            std::atexit(removeMadeFolder);
        g_made = QFile::decodeName(pattern);
        g_madeBelow = base;
    }
    return g_made;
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

QString tempFolder(QString *problem)
{
    QString path;
    QString why;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        path = runtime + QStringLiteral("/quillo");
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            why = systemError(errno);
    } else {
        path = madeTempFolder(why);
    }
    if (why.isEmpty())
        why = privateFolderProblem(path);
    if (why.isEmpty())
        return path;
    const QString text = QStringLiteral("The temporary folder \"") + path + QStringLiteral("\" cannot be used: ") + why;
    qWarning("%s", qPrintable(text));
    if (problem)
        *problem = text;
    return QString();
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
