#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QLockFile;

/**
 * The folder of the recovery files of every window of the user (in the data folder, 0700). Each
 * window has an id: its recovery file is <id>.qrec, and it holds the lock <id>.lock for as long as
 * it runs, so a recovery file whose lock nobody holds belongs to a window that is gone. An object of
 * this class holds the locks of one window: its own id and the ids it has claimed.
 */
class RecoveryFolder
{
public:
    /** The folder below the data folder, created 0700. */
    static QString defaultPath();
    /** True for a text that can be an id (a file name of its own, nothing else). */
    static bool isValidId(const QString &id);

    explicit RecoveryFolder(const QString &path = defaultPath());
    ~RecoveryFolder();
    RecoveryFolder(const RecoveryFolder &) = delete;
    RecoveryFolder &operator=(const RecoveryFolder &) = delete;

    const QString &path() const { return m_path; }
    QString recoveryFile(const QString &id) const;

    /** A new id, its lock held (unless the folder cannot be written). */
    QString createId();
    /**
     * Takes the lock of id when the window that held it is gone, waiting up to waitMs for it to be
     * let go; true when this object holds it now (also when it did already).
     */
    bool claim(const QString &id, int waitMs = 0);
    bool holds(const QString &id) const;
    /** Lets the lock of id go: another window may claim the id. */
    void release(const QString &id);
    /**
     * Claims the ids of all recovery files whose window is gone and returns them, oldest file first.
     * The lock files that killed windows left without a recovery file are cleared away.
     */
    QStringList claimOrphans();

private:
    QString lockFile(const QString &id) const;

    QString m_path;
    std::map<QString, std::unique_ptr<QLockFile>> m_locks;
};
