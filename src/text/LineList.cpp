/*
 * Converts between text and lists of lines, writing CR LF after each line.
 */
#include "text/LineList.h"

#include "text/CrLfBreaks.h"

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line, bool) { lines.append(line.toString()); });
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    // Counts two more characters per line for its CR LF, so appending never has to regrow the
    // string.
    for (const QString &line : lines)
        size += line.size() + 2;
    QString out;
    out.reserve(size);
    for (const QString &line : lines) {
        out += line;
        out += QLatin1String("\r\n");
    }
    return out;
}

QString normalizeLines(const QString &text)
{
    QString out = toCrLf(text);
    // After toCrLf a final LF always belongs to a CR LF.
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
        out += QLatin1String("\r\n");
    return out;
}
