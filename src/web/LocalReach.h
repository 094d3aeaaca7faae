#pragma once

#include <QString>
#include <QStringList>

/**
 * The local files a previewed page may load (pictures, style sheets, scripts, frames): its own page
 * file, and the files inside its folder tree when it has one (a saved document's folder); never a
 * file inside one of the barred folders (the program's settings, data and temporary folders), even
 * through a symbolic link. Each is loaded only as what it is: a page (by its suffix) as a frame, a
 * style sheet as a style sheet, a script as a script, and any file as a picture, sound, video or
 * font, or as the main frame (which replaces the page and its scripts); nothing local is loaded for
 * a script's request (XMLHttpRequest, fetch), so a page's script reads no local file, and no file
 * comes in as a frame whose document it could read.
 */
struct LocalReach
{
    QString pageFile;
    /** The folder whose tree the page may load from; empty: the page file only. */
    QString folder;
    QStringList barred;
};

/** What a local file is asked for. */
enum class LocalLoad { MainFrame, Frame, StyleSheet, Script, Media, ScriptRequest };

/** True when the page may load the local file path as what it is asked for. */
bool mayLoadLocalFile(const LocalReach &reach, const QString &path, LocalLoad load);
