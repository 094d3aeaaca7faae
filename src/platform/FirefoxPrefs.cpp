/*
 * Finds profile folders and edits preference text as a list of lines. One pattern decides which
 * lines belong to the View Source editor, and both the search and the replacement use it, so the
 * lines viewSourceLines returns are the ones replaceViewSourceLines takes out. Apart from
 * profileFolders, the functions work on text passed in, so loading and storing the file is up to
 * the caller.
 */
#include "platform/FirefoxPrefs.h"

#include "platform/DesktopQuoting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace FirefoxPrefs {

const char *const kExternal = "view_source.editor.external";
const char *const kPath = "view_source.editor.path";

namespace {

bool isViewSourceLine(const QString &line)
{
    // Anchored at the line start, so a line commented out with "//" does not count; the closing
    // quote keeps longer preference names out.
    static const QRegularExpression pref(
        QStringLiteral(R"re(^\s*user_pref\s*\(\s*"view_source\.editor\.(external|path)")re"));
    return pref.match(line).hasMatch();
}

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text ending in a line break splits into one empty piece too many: "a\nb\n" must give two
    // lines, not three.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList profileFolders(const QString &firefoxFolder)
{
    QFile file(firefoxFolder + QStringLiteral("/profiles.ini"));
    QStringList folders;
    if (!file.open(QIODevice::ReadOnly))
        return folders;
    bool inProfile = false;
    QString path;
    bool relative = true;
    // Closes the section read so far. Path and IsRelative may come in either order, so the folder
    // is worked out only here.
    const auto take = [&] {
        if (inProfile && !path.isEmpty()) {
            const QString folder = relative ? QDir(firefoxFolder).filePath(path) : path;
            if (QFileInfo(folder).isDir() && !folders.contains(QDir::cleanPath(folder)))
                folders << QDir::cleanPath(folder);
        }
        path.clear();
        relative = true;
    };
    for (const QString &raw : splitLines(QString::fromUtf8(file.readAll()))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            take();
            inProfile = line.startsWith(QLatin1String("[Profile"));
        } else if (line.startsWith(QLatin1String("Path="))) {
            path = line.mid(5);
        } else if (line.startsWith(QLatin1String("IsRelative="))) {
            relative = line.mid(11) != QLatin1String("0");
        }
    }
    // No header follows the last section, so it is closed here.
    take();
    return folders;
}

QStringList viewSourceLines(const QString &text)
{
    QStringList found;
    for (const QString &line : splitLines(text)) {
        if (isViewSourceLine(line))
            found << line;
    }
    return found;
}

QStringList editorLines(const QString &program)
{
    // Both arguments go in with one arg call, so a "%1" inside the program path is not replaced.
    // The path has no quotes in the pattern because jsString supplies the literal.
    return {QStringLiteral("user_pref(\"%1\", true);").arg(QLatin1String(kExternal)),
            QStringLiteral("user_pref(\"%1\", %2);").arg(QLatin1String(kPath), DesktopQuoting::jsString(program))};
}

bool namesEditor(const QString &text, const QString &program)
{
    const QStringList lines = viewSourceLines(text);
    for (const QString &wanted : editorLines(program)) {
        if (!lines.contains(wanted))
            return false;
    }
    return true;
}

QString replaceViewSourceLines(const QString &text, const QStringList &lines)
{
    QStringList out;
    bool placed = false;
    for (const QString &line : splitLines(text)) {
        if (!isViewSourceLine(line)) {
            out << line;
        } else if (!placed) {
            // The new lines go in once, and later matches are dropped: A, external, B, path with
            // X, Y becomes A, X, Y, B. An empty list just deletes.
            out << lines;
            placed = true;
        }
    }
    if (!placed)
        out << lines;
    return out.isEmpty() ? QString() : out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace FirefoxPrefs
