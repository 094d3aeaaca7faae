/*
 * Walks editor text backwards or forwards and cuts it into tags, without building a tree.
 * Characters come through a two-block cache; a step searches it for a ">" (backwards) or "<"
 * (forwards), works out what that character ends or starts, and returns the tag's range, kind and
 * name. Callers go on from the returned start or end. The cached blocks, the text length and the
 * remembered failed searches all describe the text as first read, so a scanner must be discarded
 * once the text changes.
 */
#include "html/TagScanner.h"

#include "editor/EditingInterface.h"

#include <algorithm>
#include <array>

namespace tags {

namespace {

constexpr int kBlockSize = 8192;

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    // Only ASCII letters and digits count, so an accented letter ends a name, while "h1" and "o:p"
    // are read whole.
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':' || c == u'_' || c == u'.';
}

// Elements whose contents are text up to their own end tag, never markup.
bool isRawTextElement(QStringView name)
{
    return name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0;
}

// The result is a view into tag and is empty when no name character stands at from, as in "</>".
QStringView nameAt(QStringView tag, int from)
{
    int end = from;
    while (end < tag.size() && isNameChar(tag.at(end)))
        ++end;
    return tag.sliced(from, end - from);
}

} // namespace

// The length test rejects most names before the table is searched. Its limits follow the table,
// from "br" (2) to "basefont" (8), so an entry of another length needs them changed too.
bool isVoidElement(QStringView name)
{
    // The current standard's void elements, and those of older pages that never took an end tag.
    if (name.size() < 2 || name.size() > 8)
        return false;
    static constexpr std::array<QStringView, 20> kVoid = {
        u"area", u"base", u"basefont", u"bgsound", u"br", u"col", u"embed", u"frame", u"hr", u"img",
        u"input", u"isindex", u"keygen", u"link", u"meta", u"param", u"source", u"spacer", u"track", u"wbr"};
    return std::any_of(kVoid.begin(), kVoid.end(),
                       [name](QStringView v) { return name.compare(v, Qt::CaseInsensitive) == 0; });
}

TextBlocks::TextBlocks(const EditingInterface &editor) : m_editor(editor), m_length(editor.textLength()) {}

// Blocks begin at multiples of kBlockSize: position 20000 lies in the block starting at 16384. Two
// are held so that a walk going to and fro over a block border does not read the editor each time.
// pos must not be negative.
const TextBlocks::Block &TextBlocks::blockAt(int pos)
{
    const int start = pos - pos % kBlockSize;
    for (int i = 0; i < 2; ++i) {
        if (m_blocks[i].start == start) {
            m_last = i;
            return m_blocks[i];
        }
    }
    // Overwrites the block not used last, so the one just read survives one more miss.
    m_last = 1 - m_last;
    Block &block = m_blocks[m_last];
    block.start = start;
    block.text = m_editor.textRange(start, kBlockSize);
    return block;
}

// A position outside the text gives a null QChar, which lets callers look at gt - 2 or past a name
// without checking bounds.
QChar TextBlocks::at(int pos)
{
    if (pos < 0 || pos >= m_length)
        return {};
    const Block &block = blockAt(pos);
    return pos - block.start < block.text.size() ? block.text.at(pos - block.start) : QChar();
}

// The view points into a cached block or into m_spanning, and later reads may replace either. Copy
// out what must last, as parse() does with the name.
QStringView TextBlocks::view(int pos, int count)
{
    // A tag mostly lies within the block just read: no second read of the editor, no copy.
    if (pos >= 0 && count > 0 && pos < m_length) {
        const Block &block = blockAt(pos);
        // Ten characters from 8190 run over the border at 8192, so they fail this test and are
        // read separately.
        if (pos + count <= block.start + block.text.size())
            return QStringView(block.text).sliced(pos - block.start, count);
    }
    m_spanning = m_editor.textRange(pos, count);
    return m_spanning;
}

// Both from and floor are included in the search.
int TextBlocks::lastIndexOf(QChar c, int from, int floor)
{
    floor = std::max(floor, 0);
    for (int pos = std::min(from, m_length - 1); pos >= floor;) {
        const Block &block = blockAt(pos);
        const int first = std::max(floor, block.start);
        if (pos - block.start >= block.text.size())
            break;
        const qsizetype at = QStringView(block.text).sliced(first - block.start, pos - first + 1).lastIndexOf(c);
        if (at >= 0)
            return first + int(at);
        pos = block.start - 1;
    }
    return -1;
}

// from is included, ceiling is not.
int TextBlocks::indexOf(QChar c, int from, int ceiling)
{
    ceiling = std::min(ceiling, m_length);
    for (int pos = std::max(from, 0); pos < ceiling;) {
        const Block &block = blockAt(pos);
        const int end = std::min(ceiling, block.start + int(block.text.size()));
        // A block shorter than expected would leave pos where it is and loop for ever.
        if (end <= pos)
            break;
        const qsizetype at = QStringView(block.text).sliced(pos - block.start, end - pos).indexOf(c);
        if (at >= 0)
            return pos + int(at);
        pos = end;
    }
    return -1;
}

TagScanner::TagScanner(const EditingInterface &editor) : m_text(editor), m_ceiling(m_text.length()) {}

void TagScanner::setBounds(int floor, int ceiling)
{
    m_floor = std::clamp(floor, 0, m_text.length());
    m_ceiling = std::clamp(ceiling, m_floor, m_text.length());
    // A remembered miss holds only for the bounds it was searched in; under wider ones a match may
    // exist.
    m_missBack.clear();
    m_missForward.clear();
}

bool TagScanner::matchesAt(int pos, QStringView what, bool ignoreCase)
{
    if (pos < m_floor || pos + what.size() > m_ceiling)
        return false;
    for (qsizetype i = 0; i < what.size(); ++i) {
        const QChar c = m_text.at(pos + int(i));
        if (ignoreCase ? c.toLower() != what.at(i).toLower() : c != what.at(i))
            return false;
    }
    return true;
}

// Returns the nearest match starting at or before pos. A failure is remembered, as no match starts
// at or before that position: after a miss from 500, a search from 800 tries only 800 down to 501.
// This keeps a page full of unmatched closing marks from being reread for each one.
int TagScanner::findBack(int pos, QStringView what, bool ignoreCase)
{
    const QString key = what.toString() + (ignoreCase ? u'i' : u'c');
    const auto miss = m_missBack.constFind(key);
    const int stop = miss == m_missBack.constEnd() ? m_floor : std::max(m_floor, *miss + 1);
    for (int s = std::min(pos, m_ceiling - int(what.size())); s >= stop; --s) {
        if (matchesAt(s, what, ignoreCase))
            return s;
    }
    // Recorded only when pos lies beyond the earlier miss, so the known empty stretch never
    // shrinks.
    if (pos >= stop)
        m_missBack.insert(key, pos);
    return -1;
}

int TagScanner::findForward(int pos, QStringView what, bool ignoreCase)
{
    const QString key = what.toString() + (ignoreCase ? u'i' : u'c');
    const auto miss = m_missForward.constFind(key);
    // No match starts at or after the remembered miss. For "-->" and a miss at 500, stop is 502,
    // so the last start tried is 499.
    const int stop = miss == m_missForward.constEnd() ? m_ceiling : std::min(m_ceiling, *miss + int(what.size()) - 1);
    for (int s = std::max(pos, m_floor); s + what.size() <= stop; ++s) {
        if (matchesAt(s, what, ignoreCase))
            return s;
    }
    if (miss == m_missForward.constEnd() || pos < *miss)
        m_missForward.insert(key, pos);
    return -1;
}

int TagScanner::findStartTag(int pos, QStringView name)
{
    const QString opening = QLatin1Char('<') + name.toString();
    for (int s = findBack(pos - 1, opening, true); s >= 0; s = findBack(s - 1, opening, true)) {
        // The name must end here, or "<scripts" would pass for "<script". The search then goes on
        // before the false match.
        if (!isNameChar(m_text.at(s + int(opening.size()))))
            return s;
    }
    return -1;
}

int TagScanner::findEndTag(int pos, QStringView name)
{
    const QString closing = QStringLiteral("</") + name.toString();
    for (int s = findForward(pos, closing, true); s >= 0; s = findForward(s + 1, closing, true)) {
        if (!isNameChar(m_text.at(s + int(closing.size()))))
            return s;
    }
    return -1;
}

// lt and gt are the positions of the brackets themselves, and end is one past gt: "<br>" at 10 to
// 13 gives start 10, end 14. What has no proper name, such as a doctype or "</>", stays Other.
Tag TagScanner::parse(int lt, int gt)
{
    const QStringView tag = m_text.view(lt, gt - lt + 1);
    Tag t;
    t.start = lt;
    t.end = gt + 1;
    t.kind = Tag::Kind::Other;
    const QChar first = tag.size() > 1 ? tag.at(1) : QChar();
    if (first == u'/') {
        const QStringView name = nameAt(tag, 2);
        if (!name.isEmpty() && isNameStart(name.at(0))) {
            t.kind = Tag::Kind::End;
            t.name = name.toString();
        }
    } else if (isNameStart(first)) {
        const QStringView name = nameAt(tag, 1);
        const bool selfClosed = tag.endsWith(QLatin1String("/>"));
        t.kind = selfClosed || isVoidElement(name) ? Tag::Kind::Empty : Tag::Kind::Start;
        t.name = name.toString();
    }
    return t;
}

// When the opening mark of a comment or server block is not found, the ">" is tried as the end of
// an ordinary tag.
Tag TagScanner::tagEndingAt(int gt)
{
    // Comments and server blocks may hold "<" and ">" of their own: they are found by their marks.
    const auto enclosed = [this, gt](QStringView opening, int closingLength) {
        const int s = findBack(gt - closingLength, opening);
        Tag t;
        if (s >= 0) {
            t.kind = Tag::Kind::Other;
            t.start = s;
            t.end = gt + 1;
        }
        return t;
    };
    if (m_text.at(gt - 1) == u'-' && m_text.at(gt - 2) == u'-') {
        if (const Tag t = enclosed(u"<!--", 2); t.found())
            return t;
    } else if (m_text.at(gt - 1) == u'%') {
        if (const Tag t = enclosed(u"<%", 1); t.found())
            return t;
    } else if (m_text.at(gt - 1) == u'?') {
        if (const Tag t = enclosed(u"<?", 1); t.found())
            return t;
    }
    // Only back to the ">" before: a walk over a page of ">" reads each character once.
    const int before = m_text.lastIndexOf(u'>', gt - 1, m_floor);
    // With the previous ">" at 20 and gt at 30, "<" is sought from 29 down to 21. Without a
    // previous one, before is -1 and m_floor decides.
    const int lt = m_text.lastIndexOf(u'<', gt - 1, std::max(m_floor, before + 1));
    if (lt < 0)
        return {}; // a ">" of the text, not the end of a tag
    return parse(lt, gt);
}

Tag TagScanner::tagStartingAt(int lt)
{
    const auto enclosed = [this, lt](int openingLength, QStringView closing) {
        const int e = findForward(lt + openingLength, closing);
        Tag t;
        if (e >= 0) {
            t.kind = Tag::Kind::Other;
            t.start = lt;
            t.end = e + int(closing.size());
        }
        return t;
    };
    // The marks are tested before the plain search for ">", which would end "<!-- a>b -->" after
    // the "a". An opening mark without its closing one gives no tag.
    if (matchesAt(lt, u"<!--", false))
        return enclosed(4, u"-->");
    if (matchesAt(lt, u"<%", false))
        return enclosed(2, u"%>");
    if (matchesAt(lt, u"<?", false))
        return enclosed(2, u"?>");
    for (int g = lt + 1; g < m_ceiling; ++g) {
        const QChar c = m_text.at(g);
        if (c == u'<')
            return {}; // a "<" of the text, not the start of a tag
        if (c == u'>')
            return parse(lt, g);
    }
    return {};
}

// Returns the nearest tag ending at or before pos, so passing its start back in moves steadily
// towards the floor. A ">" that ends no tag is stepped over.
Tag TagScanner::previous(int pos)
{
    for (int from = std::min(pos, m_ceiling) - 1; from >= m_floor; --from) {
        from = m_text.lastIndexOf(u'>', from, m_floor);
        if (from < 0)
            break;
        Tag t = tagEndingAt(from);
        if (!t.found())
            continue;
        // Joins the end tag with its start tag into one Raw piece, so the next step goes on before
        // the element and never takes its contents for markup. Without a start tag, the end tag is
        // returned alone.
        if (t.kind == Tag::Kind::End && isRawTextElement(t.name)) {
            const int s = findStartTag(t.start, t.name);
            if (s < 0)
                return t;
            t.kind = Tag::Kind::Raw;
            t.start = s;
        }
        return t;
    }
    return {};
}

Tag TagScanner::next(int pos)
{
    for (int from = std::max(pos, m_floor); from < m_ceiling; ++from) {
        from = m_text.indexOf(u'<', from, m_ceiling);
        if (from < 0)
            break;
        Tag t = tagStartingAt(from);
        if (!t.found())
            continue;
        if (t.kind == Tag::Kind::Start && isRawTextElement(t.name)) {
            const int e = findEndTag(t.end, t.name);
            // The end tag is parsed to find its ">". For "<style>a>b</style>" at 0, e is 10 and
            // closing.end is 18, so the Raw piece covers 0 to 18.
            const Tag closing = e >= 0 ? tagStartingAt(e) : Tag();
            if (!closing.found())
                return t;
            t.kind = Tag::Kind::Raw;
            t.end = closing.end;
        }
        return t;
    }
    return {};
}

// Tries three places in turn: a tag holding pos, one starting at pos, and one ending there.
// Between the tags of "<b><i>", at 3, the second is therefore chosen.
Tag TagScanner::around(int pos)
{
    for (int s = std::min(pos, m_ceiling) - 1; s >= m_floor; --s) {
        const QChar c = m_text.at(s);
        if (c == u'>')
            break;
        if (c == u'<') {
            if (const Tag t = tagStartingAt(s); t.found() && t.end > pos)
                return t;
            break;
        }
    }
    if (m_text.at(pos) == u'<') {
        if (const Tag t = tagStartingAt(pos); t.found())
            return t;
    }
    if (pos > m_floor && m_text.at(pos - 1) == u'>')
        return tagEndingAt(pos - 1);
    return {};
}

} // namespace tags
