#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

/**
 * Turning HTML into plain text. Every routine here runs in time linear in the length of its text,
 * yet gives exactly the result of the plain description: each removal searches again from the
 * first character, so a removal that joins text can form a new match across the join, and an
 * opening text with no closing text after it stays together with everything behind it.
 */

/**
 * Removes, again and again, the leftmost occurrence of open together with the first occurrence of
 * close that begins after it, everything in between included (line breaks too). Stops, keeping the
 * rest as it is, when the leftmost open has no close after it. Letters match without regard to
 * case (A-Z only); open and close are given in lower case and open does not begin with a letter.
 */
QString removeDelimited(QString text, QLatin1StringView open, QLatin1StringView close);

/**
 * Replaces the named entities, letters in any case, one left-to-right pass each in this order:
 * "&nbsp;" (space), "&amp;", "&quot;", "&lt;", "&gt;", "&pound;" and "&#163;" (pound sign),
 * "&#153;" ("(TM)"). A later pass sees what an earlier one made ("&amp;lt;" ends as "<").
 */
QString replaceNamedEntities(const QString &text);

/**
 * Decodes numeric references "&#digits;" as if repeatedly the leftmost "&#" with the first ";"
 * after it were replaced and the search started again from the first character: a decoded "&",
 * "#", ";" or digit can form a new reference with the text around it. A reference whose text is
 * not a decimal number, or is 0, a surrogate or above U+10FFFF, stays as written. A decoded CR or
 * LF becomes CR LF. Expects line breaks as CR LF.
 */
QString decodeNumericReferences(const QString &text);

/**
 * Strips HTML from a text: comments, scripts, style sheets and tags removed, then the named
 * entities and numeric references decoded. The result holds its lines joined with CR LF after
 * every line (empty for an empty text).
 */
QString stripHtml(const QString &text);

/** stripHtml on a line list, in place. */
void stripHtmlList(QStringList &lines);

/**
 * Every run of consecutive line breaks (CR LF) of length n becomes n minus the whole part of n/3:
 * each complete group of three breaks becomes two. Nothing else changes.
 */
QString thinLineBreaks(const QString &text);

/**
 * The plain text the Strip HTML command puts in the document: stripHtml, then every tab deleted,
 * runs of line breaks thinned, and the lines joined with CR LF after each once more.
 */
QString stripHtmlDocument(const QString &text);
