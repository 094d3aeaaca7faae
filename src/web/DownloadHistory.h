#pragma once

#include "platform/SettingsKeys.h"
#include "platform/SettingsLists.h"

/**
 * The addresses typed into Open URL, newest first, at most twenty: the value names of the DLHistory
 * key (each with empty data), in the order they were written.
 */
namespace DownloadHistory {
inline constexpr int kMaxEntries = 20;
inline constexpr StoredList kList{SettingsKeys::kDownloadHistory, StoredList::Shape::ValueNames, kMaxEntries, true};

/** The remembered addresses; a missing key is created empty. */
inline QStringList load(SettingsStore &store)
{
    return kList.read(store).value_or(QStringList());
}
/**
 * Puts entry on top unless the list holds it already in any letter case (then nothing changes),
 * rewriting the key with the newest twenty.
 */
inline Result<void> remember(const QString &entry, SettingsStore &store)
{
    return kList.prependNew(entry, store);
}
} // namespace DownloadHistory
