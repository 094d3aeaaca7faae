/*
 * Decides whether a previewed page may load a given local file. The page's own file passes at once
 * as the main frame. Otherwise the file must suit the kind of load, exist, lie within the page's
 * folder and lie in no barred folder, all compared by paths with their links resolved.
 */
#include "web/LocalReach.h"

#include <QDir>
#include <QFileInfo>

namespace {

/** The path with links resolved; empty when it does not exist. */
QString realPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The closing slash keeps "/home/doc2/a.css" from counting as inside "/home/doc"; the root "/"
    // already ends in one.
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool hasSuffix(const QString &path, std::initializer_list<const char *> suffixes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char *allowed : suffixes)
        if (suffix == QLatin1String(allowed))
            return true;
    return false;
}

/** True when the file may come in as what was asked for. */
bool fitsLoad(const QString &path, LocalLoad load)
{
    switch (load) {
    case LocalLoad::Frame:
        return hasSuffix(path, {"htm", "html", "xhtml", "xht", "shtml", "svg"});
    case LocalLoad::StyleSheet:
        return hasSuffix(path, {"css"});
    case LocalLoad::Script:
        return hasSuffix(path, {"js", "mjs"});
    case LocalLoad::MainFrame:
    case LocalLoad::Media:
        return true;
    case LocalLoad::ScriptRequest:
        break;
    }
    return false;
}

} // namespace

bool mayLoadLocalFile(const LocalReach &reach, const QString &path, LocalLoad load)
{
    // This comparison comes before the folder tests, so the page file loads even with an empty
    // folder or from a barred one. cleanPath tidies "." and ".." but does not resolve links.
    if (load == LocalLoad::MainFrame && !reach.pageFile.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(reach.pageFile))
        return true;
    if (!fitsLoad(path, load))
        return false;
    const QString real = realPath(path);
    // An empty folder resolves to an empty path, which isInside answers with false.
    if (real.isEmpty() || !isInside(real, realPath(reach.folder)))
        return false;
    // Tested after the folder, so a barred folder within the document's own tree still wins.
    for (const QString &barred : reach.barred)
        if (isInside(real, realPath(barred)))
            return false;
    return true;
}
