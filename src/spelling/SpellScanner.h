#pragma once

#include <QString>
#include <QStringView>

#include <limits>

/** What the word scanner leaves out besides the spaces and punctuation between words. */
struct ScanRules
{
    /** HTML markup: tags, attributes (but the text of alt and title), comments, script, style, server blocks. */
    bool markup = false;
    /** Web and e-mail addresses ("http://...", "www.example.com", "me@example.com"). */
    bool internetAddresses = true;
};

/** Where in the markup the scanner stands; saved with a position, the scan goes on from there. */
struct ScanState
{
    enum class Mode : quint8 {
        Text,        // checked text
        Tag,         // inside a tag, between attributes
        AttrName,    // reading an attribute name
        AfterName,   // after an attribute name, before "=" or the next attribute
        BeforeValue, // after "="
        Value,       // inside an attribute value (quote == 0: unquoted)
        Comment,     // <!-- ... -->
        Declaration, // <!DOCTYPE ...>
        Script,      // inside a script element
        Style,       // inside a style element
        Server,      // <% ... %> or <? ... ?>
    };
    Mode mode = Mode::Text;
    char16_t quote = 0;        // the quote of the value being read (Value)
    bool checkedValue = false; // the attribute is alt or title: its value is text
    bool rawAfter = false;     // the tag opens script (or style when rawStyle): raw text follows it
    bool rawStyle = false;
    bool closingTag = false;
    char16_t serverEnd = 0;    // '%' or '?'
    QString attr;              // the attribute name read so far (lower case, short)

    bool operator==(const ScanState &) const = default;
};

/** One word to check: where it stands in the text and the word itself (entities decoded). */
struct SpellWord
{
    int start = 0;
    int length = 0; // in the text, entities as written
    QString word;   // as checked: entities decoded, typographic apostrophes made "'"
    /** The character right after the word in the text ('\0' at the end). */
    char16_t after = 0;
};

/**
 * Finds the words of a text to spell-check, keeping their positions. A word is a run of letters
 * and digits (with marks), with apostrophes inside it ("don't"). With markup rules, the scanner
 * follows HTML: everything in tags is left out except the values of alt and title attributes,
 * comments, script and style elements, declarations and server blocks are left out, and character
 * references inside words are decoded ("caf&eacute;" is the word "café"). Runs in linear time.
 */
class SpellScanner
{
public:
    SpellScanner(QStringView text, ScanRules rules, int position = 0, ScanState state = {});

    /**
     * The next word that starts before limit; false when there is none (the scan then stands at or
     * beyond limit, or at the end of the text, in the state found there).
     */
    bool next(SpellWord &word, int limit = std::numeric_limits<int>::max());

    /** Where the scan stands now: after the last word returned. */
    int position() const { return m_pos; }
    ScanState state() const { return m_state; }

    /** Goes on over another text (the same text after an edit) from a position in a state. */
    void reset(QStringView text, int position, ScanState state);

private:
    bool inText() const;
    void markupStep();
    void openAngle();
    bool readWord(SpellWord &word);
    /** Length of the character reference at m_pos, and the character it stands for (0: none). */
    int reference(int at, char32_t &decoded) const;
    /** End of the address starting at at, or at when none starts there. */
    int addressEnd(int at) const;
    bool startsWith(int at, QLatin1StringView s) const;

    QStringView m_text;
    ScanRules m_rules;
    int m_pos = 0;
    ScanState m_state;
    int m_judgedUntil = 0; // the run up to here has been looked at for an address
};

/** The character a named reference ("eacute", "amp") stands for; 0 when unknown. */
char32_t namedEntity(QStringView name);
