#pragma once

#include "html/AutoCompVocabulary.h"

#include <QString>
#include <QStringList>

class EditingInterface;
struct MarkupStyle;

/**
 * What AutoComplete offers at the caret: it looks at the text around the caret, decides whether a
 * tag may begin there, whether the caret stands inside a tag after its name or where an attribute
 * value goes, and builds the matching list in the markup style given (the tag-case and XHTML
 * settings).
 */
namespace autocomp {

enum class ListKind { Tags, Attributes, Values };

/** A list to show in the popup, its rows already in display order. */
struct OfferedList
{
    ListKind kind = ListKind::Tags;
    bool colourList = false;
    bool targetList = false;
    /** False for the colour and target lists, which keep the order they were built in. */
    bool sorted = true;
    QStringList rows;
    /** Tag list only: the element templates with their `^` caret markers, row for row. */
    QStringList marked;

    /**
     * A list for a partly typed name: the rows are those that begin with it, and accepting a row
     * replaces the typed part [stemStart, stemStart + stemLength) instead of inserting at the caret.
     * stemStart is -1 for the lists of the AutoComplete command's own analysis.
     */
    int stemStart = -1;
    int stemLength = 0;
    /** A value list opened right behind `=`: the accepted value is written in quotes. */
    bool quoteValue = false;
    /** CSS lists: accepting writes a property name and ": ", a value, or a class or id name. */
    enum class Css { None, Property, Value, Name };
    Css css = Css::None;
};

/** What a document is, for the vocabulary and for where CSS is written. */
enum class DocumentKind {
    Classic, // the program's own vocabulary and analysis, exactly
    Html5,   // the first markup is an HTML5 doctype: the current standard's vocabulary, CSS lists
    Css,     // a style sheet (.css): CSS lists everywhere
};

/** Css for a .css file name; else Html5 when the text's first markup is an HTML5 doctype; else Classic. */
DocumentKind documentKind(const EditingInterface &editor, const QString &fileName);

/** The vocabulary of a kind of document. */
inline Dialect dialectOf(DocumentKind kind)
{
    return kind == DocumentKind::Html5 ? Dialect::Html5 : Dialect::Classic;
}

/** The outcome of the AutoComplete command. */
struct Offer
{
    enum class Action {
        None,        // nothing fits: no popup
        Popup,       // show list
        AnchorUrl,   // an address value: the Anchor command picks it instead of a list
        ImageUrl,    // a picture address: the Image command picks it instead of a list
    };
    Action action = Action::None;
    OfferedList list;
    /** The position whose character the popup opens under (the selection start). */
    int anchor = 0;
    /** The element and attribute the list was built for (empty where they do not apply). */
    QString element;
    QString attribute;
};

/**
 * Runs the context analysis at the editor's caret and builds the list. Inside an unterminated
 * quoted value (and with nothing selected) it selects the value, from the opening quote up to the
 * next quote, `>`, line break or the end of the text, so that accepting a value replaces it.
 * documentFolder resolves linked style sheets (empty for an unsaved document). Reads the
 * remembered colour and target lists.
 * Linear in the length of the text.
 */
Offer analyseAutoComplete(EditingInterface &editor, const QString &documentFolder, const MarkupStyle &style);

/**
 * The same for a kind of document. In an HTML5 page, a partly typed name that is not yet an element
 * name (`<vid`), an attribute name or a value, and any CSS position, offer the entries that begin
 * with what is typed (stemOffer); everything else is the analysis above with the HTML5 vocabulary.
 * In a style sheet only the CSS lists are offered. Classic documents get the analysis above.
 */
Offer analyseAutoComplete(EditingInterface &editor, const QString &documentFolder, const MarkupStyle &style,
                          DocumentKind kind);

/** The tag list: built-in templates for the style's closing rule plus the style sheets' extras. */
OfferedList tagList(const QStringList &extraTemplates, const MarkupStyle &style, Dialect dialect = Dialect::Classic);

/** The attribute list of an element; no rows for elements that offer none. */
OfferedList attributeList(const QString &element, const MarkupStyle &style, Dialect dialect = Dialect::Classic);

/** A value list for the sources that give rows (classes for CLASS, the remembered lists). */
OfferedList valueList(const QString &element, const QString &attribute, const QStringList &classes,
                      const MarkupStyle &style, Dialect dialect = Dialect::Classic);

/**
 * The attribute name a value at position pos belongs to: the word before pos, skipping the one
 * character directly before it, back to the nearest blank or line break; quotes and `=` removed,
 * trimmed, in capitals. `<font color="#` with pos at the end gives COLOR.
 */
QString attributeNameBefore(QStringView text, int pos);

} // namespace autocomp
