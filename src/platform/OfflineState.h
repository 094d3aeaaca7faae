#pragma once

#include <QString>

/**
 * Work Offline: one per-user flag shared by every running instance, a file in the config folder.
 * While it is set, downloads and the preview make no network requests.
 */
namespace OfflineState {
/** True while the flag file exists; anything that cannot be checked counts as online. */
bool isOffline();
/** Sets or clears the flag; false when the flag file could not be made or removed. */
bool setOffline(bool offline);
} // namespace OfflineState
