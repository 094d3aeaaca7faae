#pragma once

#include <QString>

class EditingInterface;

enum class LoremUnit { Words, Characters };

/** The placeholder-text options: remembered for the life of the process, never stored. */
struct LoremOptions
{
    LoremUnit unit = LoremUnit::Words;
    bool blankLine = true;
    bool htmlTags = true;
    int paragraphs = 1; // 1 to 100
    int size = 150;     // 10 to 9999 words or characters
};

/** The options last used for the process (they start at the defaults above). */
LoremOptions &loremOptions();

/**
 * One paragraph of size words or characters cut from the built-in passage, starting at the
 * paragraph's start place (index counts paragraphs from 0; the seven places repeat), capitalised,
 * repeated from its start as often as needed, and ended with "." (a final "," becomes ".").
 * A characters paragraph that needs no cut is used as it is, a trailing space included.
 */
QString loremParagraph(int index, int size, LoremUnit unit);

/**
 * The whole text to insert: the paragraphs, each followed by the paragraph tag ("<P>") and an empty
 * line, by an empty line only, by the line tag ("<BR>") only, or by nothing, as the options say;
 * lines joined with CR LF after each. xmlClosing gives "<P />" and "<BR />", lowercaseTags lowers
 * them.
 */
QString loremText(const LoremOptions &options, bool xmlClosing, bool lowercaseTags);

/** Replaces the selection with text and leaves the caret behind it with nothing selected. */
void insertLorem(EditingInterface &editor, const QString &text);
