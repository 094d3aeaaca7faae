#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

/**
 * Points HOME, TMPDIR and the XDG config, data, cache and runtime folders into a fresh temporary
 * folder, so no test touches the real home; destroying it puts every one of them back as it was,
 * so no test depends on the one before. Create one per test (init()).
 */
class TestEnv
{
public:
    /**
     * Kept: the folder stays when this is destroyed, for a child process whose files the parent
     * test reads after the child has ended. A child's folder is made below the parent's TMPDIR,
     * so it goes with the parent's own TestEnv.
     */
    enum class Folder { Removed, Kept };

    explicit TestEnv(Folder folder = Folder::Removed);
    ~TestEnv();

    QString root() const { return m_dir.path(); }
    /** A path inside the temporary folder. */
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    /** Writes bytes to a file inside the temporary folder (folders made as needed); returns its path. */
    QString writeFile(const QString &relative, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);

private:
    struct SavedVariable
    {
        const char *name;
        bool set;
        QByteArray value;
    };

    QTemporaryDir m_dir;
    QList<SavedVariable> m_saved;
};
