/*
 * Reads lists of controls from text files and joins two of them into one sorted list.
 * availableActiveXControls() finds both files, readList() loads and parses them, and
 * mergeActiveXLists() lays the user's entries over the shipped ones. Parsing and merging both add
 * entries through put(), which keeps a list to one entry per class identifier.
 */
#include "html/ActiveXList.h"

#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool isClassId(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return form.match(text).hasMatch();
}

/** Adds the control, or replaces the one with the same identifier. */
void put(QList<ActiveXControl> &controls, const ActiveXControl &control)
{
    // Hexadecimal digits may be written in either case, so the comparison ignores it. A
    // replacement takes the place of the old entry and the order of the rest is unchanged.
    const auto same = std::find_if(controls.begin(), controls.end(), [&control](const ActiveXControl &known) {
        return known.classId.compare(control.classId, Qt::CaseInsensitive) == 0;
    });
    if (same != controls.end())
        *same = control;
    else
        controls.append(control);
}

// An empty path, a failed read and a file without valid lines all give an empty list, so callers
// need no error handling.
QList<ActiveXControl> readList(const QString &path)
{
    if (path.isEmpty())
        return {};
    const TextReadResult file = readTextFile(path);
    return file.ok ? parseActiveXList(file.text) : QList<ActiveXControl>();
}

} // namespace

QList<ActiveXControl> parseActiveXList(const QString &text)
{
    QList<ActiveXControl> controls;
    for (const QStringView line : QStringView(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // Splits at the last tab, so a name may contain tabs itself. The identifier is what
        // follows that tab; a line that ends in a tab therefore has an empty one and is dropped
        // below.
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const ActiveXControl control{line.left(tab).trimmed().toString(), line.mid(tab + 1).trimmed().toString()};
        if (isClassId(control.classId))
            put(controls, control);
    }
    return controls;
}

QList<ActiveXControl> mergeActiveXLists(const QList<ActiveXControl> &shipped, const QList<ActiveXControl> &user)
{
    QList<ActiveXControl> merged = shipped;
    for (const ActiveXControl &control : user)
        put(merged, control);
    // Names that differ in letter case alone are ordered by a second, exact comparison. Controls
    // with identical names but different identifiers keep their merged order, shipped before user,
    // because the sort is stable.
    std::stable_sort(merged.begin(), merged.end(), [](const ActiveXControl &a, const ActiveXControl &b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.name < b.name;
    });
    return merged;
}

QList<ActiveXControl> availableActiveXControls()
{
    const QString shipped = AppPaths::shippedFile(QStringLiteral("data/") + QLatin1String(kActiveXListName));
    const QString user = QDir(AppPaths::dataFolder()).filePath(QLatin1String(kActiveXListName));
    return mergeActiveXLists(readList(shipped), readList(user));
}
