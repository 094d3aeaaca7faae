#include "controls/LineList.h"

#include "controls/EditPrimitives.h"

QStringList splitLines(QStringView text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    // Two more for each line's CR LF.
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
    // After toCrLf an LF at the end means a full CR LF; an empty text stays empty, as it has no
    // lines.
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
        out += QLatin1String("\r\n");
    return out;
}
