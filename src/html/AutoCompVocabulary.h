#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/**
 * The built-in AutoComplete vocabulary: element templates, attribute entries per element and value
 * lists per attribute. Everything here is in the program's capital form; the list builders apply
 * the tag-case and XHTML settings.
 *
 * Attribute entries are `NAME=""` (a value), `NAME="#"` (a colour value), `NAME` (a boolean) or one
 * of the two special entries `BGPROPERTIES="FIXED"` and `XMLNS:`.
 */
namespace autocomp {

/**
 * Which vocabulary a document gets: the program's own (Classic), or, for a page whose first markup
 * is an HTML5 doctype, that of the current HTML standard (Html5Vocabulary.h).
 */
enum class Dialect { Classic, Html5 };

/**
 * The element templates of the tag list in their built-in order. A `^` marks where the caret goes
 * after insertion. With xmlClosing the empty elements end in " />" and the two server-side entries
 * that run files or programs by path are left out.
 */
QStringList elementTemplates(bool xmlClosing, Dialect dialect = Dialect::Classic);

/**
 * The attribute entries of an element (name compared trimmed and in lower case), in table order;
 * elements without a row get the core group. nullopt for the elements that offer no attributes at
 * all (noembed, nolayer, noscript).
 */
std::optional<QStringList> attributeEntries(const QString &element, Dialect dialect = Dialect::Classic);

/** What a value position offers. */
enum class ValueSource {
    None,     // no list: no popup
    Plain,    // the values, in capitals (lowered with the tag-case setting)
    CaseKept, // the values exactly as they are
    Colour,   // "..." and the remembered colours
    Target,   // "...", the remembered targets and the standard frame names
    Classes,  // the class names of the document's style sheets
    Anchor,   // no list: the Anchor command picks an address
    Image,    // no list: the Image command picks a picture
};

struct ValueRule
{
    ValueSource source = ValueSource::None;
    QStringList values; // for Plain and CaseKept
};

/**
 * The value rule for an attribute (compared trimmed and in capitals) of an element (compared
 * trimmed and in lower case).
 */
ValueRule valueRule(const QString &element, const QString &attribute, Dialect dialect = Dialect::Classic);

/** The frame names every target list ends with. */
QStringList standardTargets(Dialect dialect = Dialect::Classic);

/** The first entry of the colour and target lists, which asks for a new value. */
inline constexpr char16_t kMoreEntry[] = u"...";

} // namespace autocomp
