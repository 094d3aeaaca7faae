/*
 * Walks a text from left to right and hands out the words to spell-check, with their positions as
 * written. next() drives the scan: in checked text it skips separators and addresses and lets
 * readWord() collect a word, and at markup it passes control to openAngle() or markupStep(), which
 * move a small state machine kept in m_state. Position and state together are enough to resume, so
 * a caller can save both and give them to reset() later. The scanner holds just a view of the
 * text: the owner must keep the string alive and unchanged, or call reset() after changing it.
 */
#include "spelling/SpellScanner.h"

#include <QChar>

#include <algorithm>
#include <iterator>

namespace {

struct Entity
{
    const char *name;
    char32_t code;
};

// The character references a word may hold: the Latin-1 set, the ligatures and a few marks.
const Entity kEntities[] = {
    {"amp", 38}, {"lt", 60}, {"gt", 62}, {"quot", 34}, {"apos", 39},
    {"nbsp", 160}, {"iexcl", 161}, {"cent", 162}, {"pound", 163}, {"curren", 164}, {"yen", 165},
    {"brvbar", 166}, {"sect", 167}, {"uml", 168}, {"copy", 169}, {"ordf", 170}, {"laquo", 171},
    {"not", 172}, {"shy", 173}, {"reg", 174}, {"macr", 175}, {"deg", 176}, {"plusmn", 177},
    {"sup2", 178}, {"sup3", 179}, {"acute", 180}, {"micro", 181}, {"para", 182}, {"middot", 183},
    {"cedil", 184}, {"sup1", 185}, {"ordm", 186}, {"raquo", 187}, {"frac14", 188}, {"frac12", 189},
    {"frac34", 190}, {"iquest", 191}, {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},
    {"Atilde", 195}, {"Auml", 196}, {"Aring", 197}, {"AElig", 198}, {"Ccedil", 199}, {"Egrave", 200},
    {"Eacute", 201}, {"Ecirc", 202}, {"Euml", 203}, {"Igrave", 204}, {"Iacute", 205}, {"Icirc", 206},
    {"Iuml", 207}, {"ETH", 208}, {"Ntilde", 209}, {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212},
    {"Otilde", 213}, {"Ouml", 214}, {"times", 215}, {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218},
    {"Ucirc", 219}, {"Uuml", 220}, {"Yacute", 221}, {"THORN", 222}, {"szlig", 223}, {"agrave", 224},
    {"aacute", 225}, {"acirc", 226}, {"atilde", 227}, {"auml", 228}, {"aring", 229}, {"aelig", 230},
    {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234}, {"euml", 235}, {"igrave", 236},
    {"iacute", 237}, {"icirc", 238}, {"iuml", 239}, {"eth", 240}, {"ntilde", 241}, {"ograve", 242},
    {"oacute", 243}, {"ocirc", 244}, {"otilde", 245}, {"ouml", 246}, {"divide", 247}, {"oslash", 248},
    {"ugrave", 249}, {"uacute", 250}, {"ucirc", 251}, {"uuml", 252}, {"yacute", 253}, {"thorn", 254},
    {"yuml", 255}, {"OElig", 338}, {"oelig", 339}, {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C},
    {"rdquo", 0x201D}, {"hellip", 0x2026},
};

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == 0x2019;
}

// Marks count so that a letter followed by a combining accent stays in one word, and numbers so
// that "3rd" is one word.
bool isWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// A run that may be an address ends at a blank, an angle bracket, a quote or a bracket.
bool endsAddressRun(char16_t c)
{
    return isBlank(c) || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || c == u'(' || c == u')'
        || c == u'[' || c == u']' || c == u'{' || c == u'}' || c == 0x2019 || c == 0x201D;
}

} // namespace

char32_t namedEntity(QStringView name)
{
    // The comparison respects case, as "Eacute" (201) and "eacute" (233) are different letters. 0
    // can stand for "unknown" because no entry has that code.
    for (const Entity &e : kEntities) {
        if (name == QLatin1StringView(e.name))
            return e.code;
    }
    return 0;
}

SpellScanner::SpellScanner(QStringView text, ScanRules rules, int position, ScanState state)
    : m_text(text), m_rules(rules)
{
    reset(text, position, std::move(state));
}

void SpellScanner::reset(QStringView text, int position, ScanState state)
{
    m_text = text;
    m_pos = std::clamp(position, 0, int(text.size()));
    m_state = std::move(state);
    // The mark is an offset into the old text; if kept, it could stop an address in the new one
    // from being recognised.
    m_judgedUntil = 0;
}

// Ignores ASCII case by lowering the text alone, so s has to be given in lower case.
bool SpellScanner::startsWith(int at, QLatin1StringView s) const
{
    if (at + s.size() > m_text.size())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (asciiLower(m_text[at + i].unicode()) != char16_t(s[i].unicode()))
            return false;
    }
    return true;
}

bool SpellScanner::inText() const
{
    return m_state.mode == ScanState::Mode::Text || (m_state.mode == ScanState::Mode::Value && m_state.checkedValue);
}

// For "&eacute;" the scan stops at the ";" seven characters on, looks up "eacute" and returns 8
// with decoded set to 233; "&#233;" gives the same character with length 6. A reference that is
// malformed, unknown or lacks its ";" returns 0 with decoded 0, and the "&" then counts as an
// ordinary separator.
int SpellScanner::reference(int at, char32_t &decoded) const
{
    decoded = 0;
    const int n = int(m_text.size());
    if (at + 2 >= n || m_text[at] != u'&')
        return 0;
    // Bounds the look-ahead at each "&", so a text full of ampersands does not make the scan read
    // long stretches again. The ";" may stand at most 12 characters after the "&".
    constexpr int kLongest = 12;
    int i = at + 1;
    char32_t value = 0;
    if (m_text[i] == u'#') {
        ++i;
        const bool hex = i < n && (m_text[i] == u'x' || m_text[i] == u'X');
        if (hex)
            ++i;
        const int digitsStart = i;
        while (i < n && i - at < kLongest) {
            const char16_t c = m_text[i].unicode();
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                digit = c - u'A' + 10;
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + char32_t(digit);
            ++i;
        }
        // Refuses a number without digits or without its ";", and values that are no character: 0,
        // those above U+10FFFF and the surrogates.
        if (i == digitsStart || i >= n || m_text[i] != u';' || value == 0 || value > 0x10FFFF
            || (value >= 0xD800 && value <= 0xDFFF))
            return 0;
    } else {
        while (i < n && i - at < kLongest && (isAsciiLetter(m_text[i].unicode()) || (m_text[i] >= u'0' && m_text[i] <= u'9')))
            ++i;
        if (i >= n || m_text[i] != u';')
            return 0;
        value = namedEntity(m_text.mid(at + 1, i - at - 1));
        if (!value)
            return 0;
    }
    decoded = value;
    return i + 1 - at;
}

// Takes the run up to the next blank, quote or bracket and tests it for a scheme, a known start
// and the form of an e-mail address. When one test holds, the whole run is the address, with any
// punctuation at its end.
int SpellScanner::addressEnd(int at) const
{
    const int n = int(m_text.size());
    int end = at;
    while (end < n && !endsAddressRun(m_text[end].unicode()))
        ++end;
    const QStringView run = m_text.mid(at, end - at);
    // A scheme ("http://", "ftp://") or a known start.
    qsizetype i = 0;
    while (i < run.size() && (isAsciiLetter(run[i].unicode()) || run[i].isDigit() || run[i] == u'+' || run[i] == u'-' || run[i] == u'.'))
        ++i;
    if (i > 0 && isAsciiLetter(run[0].unicode()) && run.mid(i).startsWith(u"://"))
        return end;
    if (startsWith(at, QLatin1StringView("www.")) || startsWith(at, QLatin1StringView("mailto:")))
        return end;
    // An e-mail address: something, "@", and a domain with a dot followed by a letter.
    const qsizetype atSign = run.indexOf(u'@');
    if (atSign > 0) {
        const qsizetype dot = run.indexOf(u'.', atSign + 2);
        if (dot > 0 && dot + 1 < run.size() && run[dot + 1].isLetter())
            return end;
    }
    return at;
}

// Fills word from m_pos on: length counts the text as written, word holds it decoded, so
// "caf&eacute;" has length 11 and a word of 4 characters. m_state is left alone, so the state
// after a word is also the state at its start; SpellSession depends on this when it saves a mark.
bool SpellScanner::readWord(SpellWord &word)
{
    const int n = int(m_text.size());
    word.start = m_pos;
    word.word.clear();
    while (m_pos < n) {
        const QChar c = m_text[m_pos];
        char32_t code = c.unicode();
        int length = 1;
        // A surrogate pair is one character; its halves taken singly would not count as letters.
        if (c.isHighSurrogate() && m_pos + 1 < n && m_text[m_pos + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, m_text[m_pos + 1]);
            length = 2;
        } else if (m_rules.markup && c == u'&') {
            length = reference(m_pos, code);
            // An "&" that starts no reference ends the word: "AT&T" is read as "AT" and "T".
            if (length == 0)
                break;
        }
        if (isWordChar(code)) {
            word.word.append(QChar::fromUcs4(code));
            m_pos += length;
            continue;
        }
        // An apostrophe belongs to the word only between letters.
        if (isApostrophe(code) && !word.word.isEmpty() && m_pos + length < n) {
            // The character after the apostrophe decides, also when it is written as a reference
            // or a surrogate pair: "don't" goes on, while "dogs' bowl" stops at "dogs". If
            // reference() finds nothing, it sets next to 0, which is no letter, and the word ends.
            const QChar following = m_text[m_pos + length];
            char32_t next = following.unicode();
            if (m_rules.markup && following == u'&')
                reference(m_pos + length, next);
            if (QChar::isLetter(next) || (following.isHighSurrogate() && m_pos + length + 1 < n
                                          && QChar::isLetter(QChar::surrogateToUcs4(following, m_text[m_pos + length + 1])))) {
                word.word.append(QLatin1Char('\''));
                m_pos += length;
                continue;
            }
        }
        break;
    }
    word.length = m_pos - word.start;
    word.after = m_pos < n ? m_text[m_pos].unicode() : 0;
    return !word.word.isEmpty();
}

// Decides what the "<" at m_pos opens; next() calls it in Text mode only. The test for a comment
// has to come before the one for "<!", which would match comments too.
void SpellScanner::openAngle()
{
    using Mode = ScanState::Mode;
    const int n = int(m_text.size());
    if (startsWith(m_pos, QLatin1StringView("<!--"))) {
        m_state.mode = Mode::Comment;
        m_pos += 4;
        return;
    }
    const char16_t next = m_pos + 1 < n ? m_text[m_pos + 1].unicode() : 0;
    if (next == u'!') {
        m_state.mode = Mode::Declaration;
        m_pos += 2;
        return;
    }
    if (next == u'%' || next == u'?') {
        m_state.mode = Mode::Server;
        m_state.serverEnd = next;
        m_pos += 2;
        return;
    }
    const bool closing = next == u'/';
    const int nameStart = m_pos + (closing ? 2 : 1);
    if (nameStart >= n || !isAsciiLetter(m_text[nameStart].unicode())) {
        ++m_pos; // a "<" of the text ("a < b")
        return;
    }
    int i = nameStart;
    while (i < n && (isAsciiLetter(m_text[i].unicode()) || m_text[i].isDigit() || m_text[i] == u'-' || m_text[i] == u':' || m_text[i] == u'_'))
        ++i;
    const QStringView name = m_text.mid(nameStart, i - nameStart);
    m_state = ScanState{};
    m_state.mode = Mode::Tag;
    m_state.closingTag = closing;
    // Only an opening tag sets the raw flags: after "</script>" ordinary text follows.
    if (!closing && name.compare(u"script", Qt::CaseInsensitive) == 0) {
        m_state.rawAfter = true;
    } else if (!closing && name.compare(u"style", Qt::CaseInsensitive) == 0) {
        m_state.rawAfter = true;
        m_state.rawStyle = true;
    }
    m_pos = i;
}

// Makes one move outside the checked text. A step either advances m_pos or changes the mode and
// leaves the character for the new mode to read; a step that did neither would keep next() looping
// forever.
void SpellScanner::markupStep()
{
    using Mode = ScanState::Mode;
    const int n = int(m_text.size());
    const char16_t c = m_text[m_pos].unicode();
    switch (m_state.mode) {
    case Mode::Text:
        break;
    case Mode::Tag:
        if (c == u'>') {
            ++m_pos;
            // Copied first, because the reset on the next line clears both flags.
            const bool raw = m_state.rawAfter, style = m_state.rawStyle;
            m_state = ScanState{};
            if (raw)
                m_state.mode = style ? Mode::Style : Mode::Script;
            return;
        }
        if (isBlank(c) || c == u'/' || c == u'"' || c == u'\'' || c == u'=') {
            ++m_pos;
            return;
        }
        // The character is none of those AttrName stops at, so that step consumes at least one and
        // the round from Tag through AttrName and AfterName back to Tag moves forward.
        m_state.mode = Mode::AttrName;
        m_state.attr.clear();
        return;
    case Mode::AttrName:
        while (m_pos < n) {
            const char16_t a = m_text[m_pos].unicode();
            if (isBlank(a) || a == u'=' || a == u'>' || a == u'/')
                break;
            // Keeps the saved state short. A longer name cut to 8 characters still cannot equal
            // "alt" or "title", the two names compared later.
            if (m_state.attr.size() < 8)
                m_state.attr.append(QChar(asciiLower(a)));
            ++m_pos;
        }
        m_state.mode = Mode::AfterName;
        return;
    case Mode::AfterName:
        if (isBlank(c)) {
            ++m_pos;
        } else if (c == u'=') {
            ++m_pos;
            m_state.mode = Mode::BeforeValue;
        } else {
            // An attribute without a value, as in "disabled alt=...": the character is not
            // consumed, since Tag must see it as a new name or as the ">".
            m_state.mode = Mode::Tag;
        }
        return;
    case Mode::BeforeValue:
        if (isBlank(c)) {
            ++m_pos;
            return;
        }
        if (c == u'>') {
            m_state.mode = Mode::Tag;
            return;
        }
        m_state.checkedValue = m_state.attr == QLatin1String("alt") || m_state.attr == QLatin1String("title");
        m_state.quote = (c == u'"' || c == u'\'') ? c : 0;
        // The opening quote is passed over, but the first character of an unquoted value belongs
        // to the value and stays.
        if (m_state.quote)
            ++m_pos;
        m_state.mode = Mode::Value;
        return;
    case Mode::Value:
        // A closing quote is consumed here; a ">" that ends an unquoted value is not, because Tag
        // needs it to close the tag.
        if (m_state.quote ? c == m_state.quote : (isBlank(c) || c == u'>')) {
            if (m_state.quote)
                ++m_pos;
            m_state.mode = Mode::Tag;
            m_state.quote = 0;
            m_state.checkedValue = false;
            return;
        }
        ++m_pos;
        return;
    case Mode::Comment: {
        const qsizetype end = m_text.indexOf(u"-->", m_pos);
        // Without a "-->" the rest of the text is comment and the mode is kept. Declarations and
        // server blocks treat a missing end the same way.
        m_pos = end < 0 ? n : int(end) + 3;
        if (end >= 0)
            m_state = ScanState{};
        return;
    }
    case Mode::Declaration: {
        const qsizetype end = m_text.indexOf(u'>', m_pos);
        m_pos = end < 0 ? n : int(end) + 1;
        if (end >= 0)
            m_state = ScanState{};
        return;
    }
    case Mode::Server: {
        const char16_t close[2] = {m_state.serverEnd, u'>'};
        const qsizetype end = m_text.indexOf(QStringView(close, 2), m_pos);
        m_pos = end < 0 ? n : int(end) + 2;
        if (end >= 0)
            m_state = ScanState{};
        return;
    }
    case Mode::Script:
    case Mode::Style: {
        const QLatin1StringView closer(m_state.mode == Mode::Script ? "</script" : "</style");
        qsizetype at = m_pos;
        // Passes over each "<" that does not begin the closing tag, such as the one in the script
        // code "a < b".
        while ((at = m_text.indexOf(u'<', at)) >= 0 && !startsWith(int(at), closer))
            ++at;
        if (at < 0) {
            m_pos = n;
            return;
        }
        m_pos = int(at);
        m_state = ScanState{}; // the closing tag is read as a tag
        return;
    }
    }
}

bool SpellScanner::next(SpellWord &word, int limit)
{
    const int n = std::min(int(m_text.size()), limit);
    while (m_pos < n) {
        if (!m_rules.markup || inText()) {
            const QChar c = m_text[m_pos];
            if (m_rules.markup) {
                if (m_state.mode == ScanState::Mode::Text && c == u'<') {
                    openAngle();
                    continue;
                }
                if (m_state.mode == ScanState::Mode::Value
                    && (m_state.quote ? c == m_state.quote : (isBlank(c.unicode()) || c == u'>'))) {
                    markupStep();
                    continue;
                }
            }
            char32_t code = c.unicode();
            int length = 1;
            if (c.isHighSurrogate() && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(c, m_text[m_pos + 1]), length = 2;
            else if (m_rules.markup && c == u'&' && (length = reference(m_pos, code)) == 0)
                length = 1, code = u'&';
            if (!isWordChar(code)) {
                // A reference to a separator is skipped as a whole: "&nbsp;" moves six characters
                // on, so "nbsp" is not offered as a word. An unknown one loses just its "&", and
                // its name is then read as text.
                m_pos += length;
                continue;
            }
            if (m_rules.internetAddresses && m_pos >= m_judgedUntil) {
                const int end = addressEnd(m_pos);
                if (end > m_pos) {
                    m_pos = end;
                    continue;
                }
                // Not an address: the words of this run are not looked at again.
                int runEnd = m_pos;
                while (runEnd < n && !endsAddressRun(m_text[runEnd].unicode()))
                    ++runEnd;
                // Without this mark each word of a long run would be scanned to the end of the run
                // again. In "well-known" the run is judged at "well", and "known" is read without
                // another test.
                m_judgedUntil = runEnd;
            }
            // The character has passed isWordChar() under the same decoding that readWord() uses,
            // so at least that one is taken and the loop advances.
            if (readWord(word))
                return true;
            continue;
        }
        markupStep();
    }
    return false;
}
