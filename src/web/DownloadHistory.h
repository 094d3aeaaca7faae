#pragma once

#include "platform/Result.h"

#include <QStringList>

class SettingsStore;

/**
 * The addresses typed into Open URL, newest first, at most twenty: the value names of the DLHistory
 * key (each with empty data), in the order they were written.
 */
namespace DownloadHistory {
inline constexpr int kMaxEntries = 20;

/** The remembered addresses; a missing key is created empty. */
QStringList load(SettingsStore &store);
/**
 * Puts entry on top unless the list holds it already in any letter case (then nothing changes),
 * rewriting the key with the newest twenty.
 */
Result<void> remember(const QString &entry, SettingsStore &store);
} // namespace DownloadHistory
