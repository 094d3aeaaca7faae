#pragma once

#include "html/AutoCompAnalysis.h"

#include <QString>

class EditingInterface;
class PromptService;

/** Inserting what the user accepts in the AutoComplete popup. */
namespace autocomp {

/**
 * Inserts an element template: the `^` marker is removed and the caret goes where it stood. A
 * template holding a pair of tags surrounds the selection, the caret still going where the marker
 * stood in the bare template; the comment template surrounds the selection and leaves the caret
 * behind the insertion; any other template replaces the selection. Without surroundSelection every
 * template replaces the selection.
 */
void insertMarkedEntry(EditingInterface &editor, const QString &marked, bool surroundSelection = true);

/**
 * Inserts an attribute entry or a value at the selection (a `#` is put in front of an entry that
 * goes before a `#`). A value leaves the caret behind the character after it (normally the closing
 * quote). An attribute gets a blank in front unless a blank precedes it, and one behind it when it
 * goes before the `/` of a closed empty element with xmlClosing; the caret goes between the quotes
 * of an empty or colour value, or behind the entry.
 */
void insertAttributeOrValue(EditingInterface &editor, const QString &entry, bool valueList, bool xmlClosing);

/**
 * Asks for a frame or window name (caption "Target"); a confirmed name replaces the selection, the
 * caret going behind it and past a closing quote that follows, and is remembered at the front of
 * the target list. Returns false when cancelled.
 */
bool askTarget(EditingInterface &editor, PromptService &prompts);

/**
 * Accepts a row of a list for a partly typed name (OfferedList::stemStart): the typed part is
 * replaced by the entry as the list says (an element template, an attribute, a value with its
 * closing quote, a CSS property and ": ", a CSS value, a colour with its `#`, a class name), as one
 * edit. Returns false for the "..." row, which inserts nothing.
 */
bool acceptStemRow(EditingInterface &editor, const OfferedList &list, int row, const MarkupStyle &style);

/** What the caller still has to do after a row was accepted. */
enum class FollowUp { None, HexColor };

/**
 * Accepts a row of an offered list (row < 0: nothing selected, nothing happens). The "..." row of
 * the target list asks for a target; that of the colour list leaves picking a colour to the caller
 * (HexColor); that of any other list does nothing. An attribute or value ends as the style's
 * closing rule asks.
 */
FollowUp acceptRow(EditingInterface &editor, const OfferedList &list, int row, PromptService &prompts,
                   const MarkupStyle &style);

} // namespace autocomp
