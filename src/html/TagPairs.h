#pragma once

#include "html/TagScanner.h"

#include <QString>

#include <optional>

class EditingInterface;

/**
 * Start and end tags that belong together: the element open at the caret (what "</" closes) and the
 * other tag of the element whose tag holds the caret (the pair marked and Go To Matching Tag).
 * End tags that a page leaves out (<li>, <p>) are taken as the standard implies them: an element
 * whose parent ends first was closed by it.
 */
namespace tags {

/**
 * The start tag of the innermost element open at pos (Kind::None when none is): skips void
 * elements, elements already closed, comments, server blocks and the contents of <script> and
 * <style>. Walks back from pos only until that start tag.
 */
Tag openElementAt(TagScanner &scanner, int pos);

/** The start and end tag of one element. */
struct TagPair
{
    Tag start;
    Tag end;
    /** The caret stands in the end tag (else in the start tag). */
    bool atEnd = false;
};

/**
 * The element whose start or end tag the caret at pos stands in (TagScanner::around), with its
 * other tag. reach > 0 bounds the scan to that many characters either side of pos (the marking
 * while the caret moves); 0 scans as far as needed.
 */
std::optional<TagPair> tagPairAt(const EditingInterface &editor, int pos, int reach = 0);

/**
 * Typing "/" with the caret right after "<" and nothing selected: the text to type instead, "/",
 * the name of the innermost open element in the letter case of its start tag, and ">". Empty when
 * no element is open there (the "/" is then typed as usual).
 */
QString closingTagFor(const EditingInterface &editor);

/**
 * Types closingTagFor() as one undoable edit with the caret after it; false (and nothing done)
 * when it is empty.
 */
bool typeClosingTag(EditingInterface &editor);

/**
 * Go To Matching Tag: puts the caret at the "<" of the other tag of the element whose tag holds the
 * caret; false (and the caret left where it is) when the caret is in no tag or the tag has no pair.
 */
bool goToMatchingTag(EditingInterface &editor);

} // namespace tags
