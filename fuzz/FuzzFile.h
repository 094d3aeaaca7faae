#pragma once

#include "FuzzCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

/**
 * A folder of this fuzz process's own, which the XDG variables and HOME point into from the first
 * use on, so the program's readers find their files there and nothing outside is touched.
 */
inline QString fuzzFolder()
{
    static QTemporaryDir *dir = [] {
        auto *made = new QTemporaryDir;
        check(made->isValid());
        for (const char *sub : {"home", "config", "data"})
            check(QDir(made->path()).mkpath(QLatin1String(sub)));
        qputenv("HOME", QFile::encodeName(made->filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(made->filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(made->filePath(QStringLiteral("data"))));
        std::atexit([] { delete dir; });
        return made;
    }();
    return dir->path();
}

/** Writes the fuzz bytes to path (made afresh) and returns the path. */
inline QString fuzzFile(const QString &path, const uint8_t *data, size_t size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    return path;
}
