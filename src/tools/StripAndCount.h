#pragma once

#include <QString>
#include <QStringView>

class EditingInterface;

/**
 * Words in a text: maximal runs of characters other than the space and the line breaks (CR, LF).
 * A tab, a comma or a hyphen does not separate words.
 */
qint64 countWordsInText(QStringView text);

/**
 * Asks whether to strip the document (Yes / No); on Yes replaces the whole text, as one edit, with
 * stripHtmlDocument of it and leaves the caret at the start. Any answer but Yes changes nothing.
 * Returns whether the text was replaced.
 */
bool stripHtmlInEditor(EditingInterface &editor);

/**
 * The Word Count (Text) message: "<n> words in <name>" with every "%" removed, where name is the
 * last part of fileName; when at least two characters are selected, a second line (after "\n")
 * "<m> words selected.".
 */
QString wordCountMessage(const EditingInterface &editor, const QString &fileName);

/** The Word Count (HTML) message: the words of the document's stripped text, one line. */
QString htmlWordCountMessage(const EditingInterface &editor, const QString &fileName);

/**
 * The Character Count message: the characters (code points, so an emoji is one) of the document apart
 * from its line breaks, and two per line break; a second line with the same figures for a selection
 * of two or more characters.
 */
QString characterCountMessage(const EditingInterface &editor);
