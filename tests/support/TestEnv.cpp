/*
 * Redirects the process's folders through environment variables. The constructor saves the old
 * values, makes the sub-folders and then points the variables at them; the destructor puts the
 * saved values back, and m_dir removes the folder afterwards unless it is kept. The environment
 * belongs to the whole process, so nested instances must end in reverse order.
 */
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {
// The temp folder the process started with: each TestEnv points TMPDIR into its own folder, which
// is gone once it is destroyed, so later ones must not be made below TMPDIR.
QString processTempFolder()
{
    // Filled on the first call and fixed from then on; that call comes from the first TestEnv,
    // before it changes TMPDIR.
    static const QString folder = QDir::tempPath();
    return folder;
}
} // namespace

TestEnv::TestEnv(Folder folder)
    : m_dir(processTempFolder() + QStringLiteral("/quillo-test-XXXXXX"))
{
    m_dir.setAutoRemove(folder == Folder::Removed);
    // An unset variable reads as empty bytes too, so whether it was set is saved separately.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    // A failure leaves the constructor here, before any variable has changed.
    QVERIFY(m_dir.isValid());
    for (const char *sub : {"home", "config", "data", "cache", "runtime"})
        QDir(m_dir.path()).mkpath(QLatin1String(sub));
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    // A runtime folder has to be open to its owner alone, mode 0700.
    QFile::setPermissions(path(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("TMPDIR", path(QStringLiteral("cache")).toLocal8Bit());
}

TestEnv::~TestEnv()
{
    for (const SavedVariable &saved : std::as_const(m_saved)) {
        if (saved.set)
            qputenv(saved.name, saved.value);
        else
            qunsetenv(saved.name);
    }
}

QString TestEnv::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test fixture %s", qPrintable(p));
    f.write(bytes);
    return p;
}

// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray TestEnv::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
