#pragma once

#include "html/TagScanner.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class EditingInterface;

/**
 * Start and end tags that belong together: the element open at the caret (what "</" closes) and the
 * other tag of the element whose tag holds the caret (the pair marked and Go To Matching Tag).
 * End tags that a page leaves out (<li>, <p>) are taken as an HTML reader implies them: read
 * forwards, an end tag closes the innermost open element of its name and every element opened
 * inside it; an end tag with no open element of its name is ignored.
 */
namespace tags {

/**
 * The start tag of the innermost element open at pos (Kind::None when none is): skips void
 * elements, elements already closed, comments, server blocks and the contents of <script> and
 * <style>. Walks back from pos until that start tag, and on while end tags after it still wait
 * for theirs (one taken further back closed it); to the top of the text when an end tag passed
 * over inside an element may close elements around it.
 */
Tag openElementAt(TagScanner &scanner, int pos);

/**
 * What long walks of openElementAt learnt, kept for the next ones: the open elements at positions
 * about every `spacing` characters of the text walked (a stop of the walk, with every start tag
 * still open there, shared between stops). A later walk that reaches a stop goes on from what the
 * stop holds instead of walking the text before it, and gives the same element. A stop holds while
 * the text before it is as it was: edited() drops those after an edit.
 */
class OpenElementStops
{
public:
    static constexpr int kSpacing = 1 << 14;

    explicit OpenElementStops(int spacing = kSpacing) : m_spacing(spacing) {}

    /** openElementAt(TagScanner(editor), pos), using and adding stops. */
    Tag openElementAt(const EditingInterface &editor, int pos);
    /** The innermost element open at pos with the wanted name (any case), or any name when empty. */
    Tag openElementAt(TagScanner &scanner, int pos, const QString &wanted);
    /** The text is about to change at pos: the stops after pos go. */
    void edited(int pos);
    void clear() { m_stops.clear(); }
    int stopCount() const { return int(m_stops.size()); }

private:
    struct Open; // one open start tag and the ones open around it
    using Chain = std::shared_ptr<const Open>;
    struct Stop
    {
        int pos;
        Chain open; // the open elements a walk back from pos meets, innermost first
    };
    struct Walk; // the start and end tags a walk passed
    // The forward rule over the tags walked, from what is open at the walk's top; stops made
    // on the way when makeStops.
    Tag replay(const Chain &base, const Walk &walk, const QString &wanted, bool makeStops);

    int m_spacing;
    std::vector<Stop> m_stops; // by position
};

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
 * no element is open there (the "/" is then typed as usual). stops, when given, are used and
 * added to (the same answer, found sooner the next time).
 */
QString closingTagFor(const EditingInterface &editor, OpenElementStops *stops = nullptr);

/**
 * Types closingTagFor() as one undoable edit with the caret after it; false (and nothing done)
 * when it is empty. When that end tag follows the caret already, the "<" before the caret goes
 * instead and the caret moves past the end tag, so that no second one is written.
 */
bool typeClosingTag(EditingInterface &editor, OpenElementStops *stops = nullptr);

/**
 * Go To Matching Tag: puts the caret at the "<" of the other tag of the element whose tag holds the
 * caret; false (and the caret left where it is) when the caret is in no tag or the tag has no pair.
 */
bool goToMatchingTag(EditingInterface &editor);

} // namespace tags
