#include "recovery/RecoveryFolder.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QString kSuffix = QStringLiteral(".qrec");

} // namespace

QString RecoveryFolder::defaultPath()
{
    return AppPaths::dataFolder() + QStringLiteral("/Recovery");
}

bool RecoveryFolder::isValidId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(id).hasMatch();
}

RecoveryFolder::RecoveryFolder(const QString &path) : m_path(path)
{
    QDir().mkpath(m_path);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

RecoveryFolder::~RecoveryFolder() = default;

QString RecoveryFolder::recoveryFile(const QString &id) const
{
    return m_path + QLatin1Char('/') + id + kSuffix;
}

QString RecoveryFolder::lockFile(const QString &id) const
{
    return m_path + QLatin1Char('/') + id + QStringLiteral(".lock");
}

QString RecoveryFolder::createId()
{
    // A folder that cannot take the lock cannot take the recovery file either: its writes report
    // why, so the window starts all the same.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    claim(id);
    return id;
}

bool RecoveryFolder::claim(const QString &id, int waitMs)
{
    if (!isValidId(id))
        return false;
    if (holds(id))
        return true;
    auto lock = std::make_unique<QLockFile>(lockFile(id));
    // A lock counts as let go only when its process is gone, however old the lock is: a window
    // may run for weeks.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(waitMs))
        return false;
    // The lock names this process and its host: for the user's eyes only, like the folder.
    QFile::setPermissions(lockFile(id), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_locks[id] = std::move(lock);
    return true;
}

bool RecoveryFolder::holds(const QString &id) const
{
    return m_locks.count(id) > 0;
}

void RecoveryFolder::release(const QString &id)
{
    m_locks.erase(id);
}

QStringList RecoveryFolder::claimOrphans()
{
    const QDir folder(m_path);
    // Windows that ended without unsaved text leave only their lock when they were killed.
    for (const QFileInfo &lock : folder.entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
        const QString id = lock.completeBaseName();
        if (!holds(id) && !QFileInfo::exists(recoveryFile(id)) && claim(id))
            release(id);
    }
    QStringList orphans;
    for (const QFileInfo &file : folder.entryInfoList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString id = file.completeBaseName();
        if (!holds(id) && claim(id))
            orphans << id;
    }
    return orphans;
}
