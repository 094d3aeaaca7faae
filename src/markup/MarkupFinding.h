#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/** One problem HTML Tidy found in a text. */
struct MarkupFinding
{
    enum class Level { Error, Warning };

    Level level = Level::Warning;
    /** 1-based line and column as tidy counts them: in characters, a tab counting one (tidy keeps tabs). */
    int line = 1;
    int column = 1;
    /** Tidy's message without its position or level ("discarding unexpected </p>"). */
    QString message;
    /** Where the line and column are in the checked text: a UTF-16 index with CR LF breaks. */
    int position = 0;

    /** "line 5 column 1", as the list shows it. */
    QString where() const;
    /** "Warning: discarding unexpected </p>". */
    QString text() const;
};

/**
 * Sorts the findings by line and column (tidy reports some of them after the rest) and sets each
 * one's position in text, UTF-8 with CR LF, lone CR or LF breaks, as tidy read it. A line or column
 * past the text's end is held to it: what tidy says is data, never an index taken on trust.
 */
void placeFindings(QList<MarkupFinding> &findings, const QByteArray &utf8);

/**
 * Findings' positions after one edit at position that changed the text's length by delta: an
 * insertion moves those at or after it on, a deletion moves those after it back, and those inside
 * the deleted part go to where it was.
 */
void shiftPositions(QList<int> &positions, int position, int delta);
