#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/**
 * Calls f(line, last) for each line of text: lines end at CR LF, lone CR or lone LF; a break at the
 * very end opens no further line and an empty text has no lines.
 */
template<class F>
void forEachLine(QStringView text, F f)
{
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        const qsizetype lineEnd = i;
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        f(text.mid(lineStart, lineEnd - lineStart), i + 1 == n);
        lineStart = i + 1;
    }
    if (lineStart < n)
        f(text.mid(lineStart), true);
}

/**
 * Splits a text into lines: a line ends at CR LF, a lone CR or a lone LF; a line break at the very
 * end opens no further line, so an empty text gives an empty list and "a\r\n" gives one line.
 */
QStringList splitLines(QStringView text);

/** Joins lines with CR LF after every line, the last one included. */
QString joinLines(const QStringList &lines);

/**
 * joinLines(splitLines(text)) without building the list: every line break made CR LF and, unless
 * the text is empty, a CR LF added at the end when the text does not end with a line break.
 */
QString normalizeLines(const QString &text);
