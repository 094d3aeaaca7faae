#pragma once

#include <QString>
#include <QStringList>

/**
 * The program's per-user folders (created on first use). They follow the XDG variables and HOME,
 * so tests that point those elsewhere never touch the real home.
 */
namespace AppPaths {
/** Config folder (.../Vantor/Quillo under XDG_CONFIG_HOME), mode 0700. */
QString configFolder();
/** Data folder (.../Vantor/Quillo under XDG_DATA_HOME), mode 0700: files the program writes. */
QString dataFolder();
/**
 * The private temporary folder: $XDG_RUNTIME_DIR/quillo when that variable is set, else a folder of
 * its own that this process made (mkdtemp) below the system temp folder. Before it is returned it
 * is checked to be a folder (not a link), owned by us, of mode 0700; otherwise the result is empty
 * and problem (when given) says why, so that nothing goes into a folder another user can reach.
 */
QString tempFolder(QString *problem = nullptr);
/** The user's home folder: the default folder of the file dialogs. */
QString homeFolder();
/**
 * A file shipped with the program (help topic, default templates, control list), looked up in
 * shippedRoots(). Empty when not found.
 */
QString shippedFile(const QString &relative);
/**
 * Where shipped files are looked for, in order, for a program in programFolder: that folder, then
 * ../share/quillo beside it; the source tree only for a program of the build tree (or none).
 */
QStringList shippedRoots(const QString &programFolder);
/**
 * A file the program writes beside its shipped copy (e.g. "codetemp.dat"): the path in the data
 * folder, seeded from the shipped file of the same name on first use.
 */
QString userDataFile(const QString &name);
} // namespace AppPaths
