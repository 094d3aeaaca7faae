#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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
