#pragma once

#include <QString>

class EditingInterface;

/**
 * Markup made quotable: "&", "<", ">" and '"' become entities (the ampersand first, so entities
 * already in the text are escaped again), and every line but the last gets "<br>". Lines end at
 * CR LF, lone CR or lone LF and are joined with CR LF; the result never ends with a line break.
 * Linear.
 */
QString htmlToSource(const QString &text);

/** The script statement each line of markup becomes. */
enum class WriteStatement {
    DocumentWrite, // document.write('...');
    ResponseWrite, // Response.Write('...');
};

/**
 * One statement per line: backslashes doubled, then apostrophes escaped as \', the line stripped of
 * leading and trailing characters up to code 32, inside the statement. Every statement, the last
 * included, ends with CR LF; a blank line gives an empty statement, an empty text an empty result.
 * Linear.
 */
QString htmlToWriteStatements(const QString &text, WriteStatement statement);

/** htmlToSource() over the selection, or over the whole document when nothing is selected. */
void convertToSource(EditingInterface &editor);

/** htmlToWriteStatements() over the selection, or over the whole document when nothing is selected. */
void convertToWriteStatements(EditingInterface &editor, WriteStatement statement);
