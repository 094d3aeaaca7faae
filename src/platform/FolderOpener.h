#pragma once

#include <QString>

/**
 * Whether the desktop has a program set to open folders: an installed application (a desktop
 * entry under the XDG applications folders, not hidden) that a mimeapps.list names for
 * inode/directory or whose entry lists that type. Follows the XDG variables, so tests can point it
 * into a temporary home.
 */
bool folderOpenerRegistered();
