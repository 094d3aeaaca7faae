/*
 * Stores the download history as value names with empty data under one settings key, rewriting the
 * whole key for a new entry so that it comes first.
 */
#include "web/DownloadHistory.h"

#include "platform/SettingsStore.h"

namespace {

QString keyPath()
{
    return QString::fromLatin1(SettingsStore::kRootKey) + QStringLiteral("\\DLHistory");
}

} // namespace

namespace DownloadHistory {

QStringList load(SettingsStore &store)
{
    SettingsKey key(keyPath(), true, store);
    const QStringList names = key.valueNames();
    key.close();
    return names;
}

Result<void> remember(const QString &entry, SettingsStore &store)
{
    QStringList entries = load(store);
    // An entry already listed, in whatever letter case, keeps its place.
    if (entries.contains(entry, Qt::CaseInsensitive))
        return {};
    entries.prepend(entry);
    SettingsKey root(QString::fromLatin1(SettingsStore::kRootKey), true, store);
    // The old values must go first, or entries beyond kMaxEntries would stay in the key.
    root.deleteSubkey(QStringLiteral("DLHistory"));
    if (Result<void> cleared = root.close(); !cleared)
        return cleared;
    SettingsKey key(keyPath(), true, store);
    for (const QString &name : entries.mid(0, kMaxEntries))
        key.writeString(name, QString());
    return key.close();
}

} // namespace DownloadHistory
