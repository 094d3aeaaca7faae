#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

/**
 * Copies the fixture tree tests/data/findfiles/site (its README says what it holds) to a scratch
 * folder, where a test may add links and FIFOs; false when a file could not be copied.
 */
inline bool copyFixtureTree(const QString &to)
{
    const QString from = QStringLiteral(FIND_TREE);
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target))
            return false;
    }
    return true;
}
