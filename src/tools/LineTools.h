#pragma once

#include <QString>
#include <QStringList>

class EditingInterface;

/**
 * The lines of the text (as splitLines finds them) in the order of the default locale's comparison
 * ignoring letter case, each followed by CR LF. Of lines that compare equal only the first
 * occurrence stays, so at most one empty line remains (first).
 */
QString sortTextAlphabetically(QStringView text);

/**
 * Lines that begin with numbers in numeric order: every non-blank line with fewer leading digits
 * than the most any line has is trimmed and padded with "0" to that many digits, the lines are
 * sorted by the same comparison as sortTextAlphabetically (lines that compare equal end in no
 * defined order), then each line loses its leading "0"s while it is longer than one character.
 */
QStringList sortLinesNumerically(QStringList lines);

/**
 * Each line wrapped to at most width (1 or more) characters: a longer line breaks after the last
 * space within the limit, or hard after width characters when there is none, blanks at the break
 * dropped. A blank line becomes empty; short lines are kept as they are and never joined. The lines
 * are joined with CR LF after each. A break never splits a surrogate pair.
 */
QString wrapLinesText(const QString &text, int width);

enum class SplitMode { Before = 0, After = 1, Replace = 2 };

/**
 * Breaks the text at every occurrence of separator (letter case counts), found scanning from the
 * end back to the start over the text as changed so far: Before puts CR LF in front of it, After
 * behind it, Replace puts CR LF in its place. Adds no other line break. An empty separator
 * changes nothing.
 */
QString splitText(const QString &text, const QString &separator, SplitMode mode);

// The commands below work on the selection when it is at least one character long and on the
// whole document otherwise, and put their result in its place as one edit.

/** Sorts the lines of the scope alphabetically (joined result ends with CR LF). */
void sortScopeAlphabetically(EditingInterface &editor);
/** Sorts the lines of the scope numerically. */
void sortScopeNumerically(EditingInterface &editor);
/** Puts the lines of the scope in reverse order. */
void reverseScope(EditingInterface &editor);
/** Wraps the lines of the scope to width characters. */
void wrapScope(EditingInterface &editor, int width);
/** Splits the scope at separator; an empty separator leaves the document untouched. */
void splitScope(EditingInterface &editor, const QString &separator, SplitMode mode);
