#pragma once

#include <QString>
#include <QStringList>

/**
 * Firefox's View Source editor in a profile's user.js (or prefs.js): the preferences
 * view_source.editor.external and view_source.editor.path, edited line by line; every other line
 * stays as it was.
 */
namespace FirefoxPrefs {

/** The two preference names the View Source editor is set by. */
extern const char *const kExternal;
extern const char *const kPath;

/** The profile folders named by profiles.ini in a Firefox folder (~/.mozilla/firefox) that exist. */
QStringList profileFolders(const QString &firefoxFolder);

/** The lines of text that set one of the two View Source preferences, in file order. */
QStringList viewSourceLines(const QString &text);

/** The lines that make program the View Source editor. */
QStringList editorLines(const QString &program);

/** True when text makes program the View Source editor (both lines as editorLines writes them). */
bool namesEditor(const QString &text, const QString &program);

/**
 * text with every View Source line removed and lines put in place of the first one removed (at the
 * end when there was none).
 */
QString replaceViewSourceLines(const QString &text, const QStringList &lines);

} // namespace FirefoxPrefs
