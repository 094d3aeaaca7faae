#pragma once

#include "html/AutoCompAnalysis.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class EditingInterface;

/**
 * AutoComplete for what is being typed: the list for a partly typed element, attribute or value
 * name in an HTML5 page, and the CSS lists of style sheets, `<style>` elements and style attributes.
 * Only the text near the caret is read (a style element's start is looked for backwards, as far as
 * it is), never the whole text.
 */
namespace autocomp {

enum class StemRequest {
    Typing,  // a key was typed: names that are whole elements still list the longer ones
    Command, // the AutoComplete command: only a partly typed name that is not an element yet
};

/**
 * The list at the caret (nothing selected) for a kind of document that is not Classic, its rows
 * those that begin with the typed part of the name (without regard to case), in the order of the
 * whole list:
 * - `<` and letters: the element templates (`<vid` offers `<VIDEO></VIDEO>`);
 * - inside a start tag, after a blank and letters: the element's attributes; after `=`, `="` and
 *   letters: the attribute's values (accepting behind a bare `=` writes the value in quotes);
 * - in CSS: after `{`, `;` or the start of a style attribute, property names (accepting writes the
 *   name and ": "); after `property:`, its keyword values, or for a colour property the colour list;
 *   `.` and `#` in a selector: the classes and ids of the document's style sheets.
 * nullopt where no such position is (the command then runs its own analysis). selectorWords is
 * called only when classes or ids are needed.
 */
std::optional<OfferedList> stemOffer(const EditingInterface &editor, DocumentKind kind, StemRequest request,
                                     const MarkupStyle &style, const std::function<QStringList()> &selectorWords);

/** The rows of list that begin with stem (case ignored), its marked entries kept row for row. */
OfferedList narrowed(const OfferedList &list, QStringView stem);

} // namespace autocomp
