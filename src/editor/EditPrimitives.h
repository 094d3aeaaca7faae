#pragma once

#include "text/CrLfBreaks.h"

#include <QString>

class EditingInterface;

/**
 * Replaces the selection (or inserts at the caret) with text as one undoable edit; afterwards the
 * inserted text is selected and the caret scrolled into view. Callers that want the caret elsewhere
 * set the selection afterwards.
 */
void replaceSelection(EditingInterface &editor, const QString &text);

/**
 * Puts a command's result in place of the text it read, with repainting suspended: over the
 * selection (replaceSelection) when the command read the selection, else as the whole text
 * (setText).
 */
void putScopeText(EditingInterface &editor, bool selection, const QString &result);

/**
 * Surrounds the selection with opening and closing and selects the old selection again inside them
 * (with backStep = closing.length()). With lowercaseTags both texts are lowered (A-Z only).
 */
void wrapSelection(EditingInterface &editor, QString opening, QString closing, int backStep,
                   bool lowercaseTags);

/** A-Z lowered to a-z; every other character kept (the tag-case rule's lowering). */
QString asciiLower(const QString &text);

/**
 * Up to count characters of the text just before pos (fewer at the start of the text), a line
 * break as CR LF. Reads only the lines it needs, so it stays cheap in a large document.
 */
QString textBefore(const EditingInterface &editor, int pos, int count);

/** Up to count characters of the text from pos on (fewer at the end), read line by line. */
QString textAfter(const EditingInterface &editor, int pos, int count);
