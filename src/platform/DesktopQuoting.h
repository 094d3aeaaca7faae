#pragma once

#include <QString>

/**
 * The program path written into the files of the desktop integration, each escaped for the format
 * that reads it, so that no character of the path can change what the file says.
 */
namespace DesktopQuoting {

/**
 * One argument of a desktop entry's Exec key: quoted, with '"', '`', '$' and '\' escaped for the
 * Exec rules, '%' doubled, and then escaped as a Desktop Entry string value ("\\", "\n", ...).
 */
QString execArgument(const QString &argument);

/** A word for the POSIX shell: in single quotes, each ' written as '\''. */
QString shellWord(const QString &word);

/** A JavaScript string literal as Firefox's preference files read it (quotes included). */
QString jsString(const QString &text);

/** A Desktop Entry string value: '\' and the control characters escaped. */
QString desktopString(const QString &text);

} // namespace DesktopQuoting
