#include "text/TextSearch.h"

#include "text/CrLfBreaks.h"
#include "text/Utf8Text.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

char32_t foldAscii(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

/** The code points of UTF-16 text: a character outside the basic plane is one, a lone surrogate too. */
struct Utf16Points
{
    QStringView text;
    qsizetype size() const { return text.size(); }
    char32_t next(qsizetype &i) const
    {
        const char16_t *p = text.utf16();
        char32_t c = p[i++];
        if (QChar::isHighSurrogate(c) && i < text.size() && QChar::isLowSurrogate(p[i]))
            c = QChar::surrogateToUcs4(char16_t(c), p[i++]);
        return c;
    }
};

/** The code points of UTF-8 text, read by the length its lead bytes give. */
struct Utf8Points
{
    QByteArrayView text;
    qsizetype size() const { return text.size(); }
    char32_t next(qsizetype &i) const
    {
        const auto *p = reinterpret_cast<const unsigned char *>(text.data());
        const unsigned char lead = p[i++];
        if (lead < 0x80)
            return lead;
        const int more = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = lead & (0x3F >> more);
        for (int k = 0; k < more && i < text.size(); ++k)
            c = (c << 6) | (p[i++] & 0x3F);
        return c;
    }
};

/**
 * Bit-parallel (shift-and) matcher for a pattern of code points in which "?" matches anything: one
 * pass over the text whatever the pattern holds, a word of state per 64 pattern characters.
 */
class WildcardMatcher
{
public:
    WildcardMatcher(const QString &pattern, bool matchCase) : m_matchCase(matchCase)
    {
        const QList<uint> points = pattern.toUcs4();
        m_length = int(points.size());
        m_words = (m_length + 63) / 64;
        m_any.assign(m_words, 0);
        for (int i = 0; i < m_length; ++i) {
            if (points[i] == U'?')
                m_any[i / 64] |= bit(i);
        }
        m_latin1.assign(256 * size_t(m_words), 0);
        for (int c = 0; c < 256; ++c)
            std::copy(m_any.begin(), m_any.end(), m_latin1.begin() + c * m_words);
        for (int i = 0; i < m_length; ++i) {
            const char32_t c = fold(points[i]);
            if (points[i] == U'?')
                continue;
            if (c < 256) {
                m_latin1[c * m_words + i / 64] |= bit(i);
            } else {
                auto it = m_other.find(c);
                if (it == m_other.end())
                    it = m_other.insert(c, m_any);
                (*it)[i / 64] |= bit(i);
            }
        }
    }

    /**
     * Calls found(start, end) for each occurrence from `from` on, left to right, never overlapping;
     * positions are in the text's own units.
     */
    template<class Points, class Found>
    void scan(const Points &text, qsizetype from, Found found) const
    {
        if (m_length == 0)
            return;
        std::vector<quint64> state(m_words, 0);
        // Start of the last m_length code points, to find where an occurrence began.
        std::vector<qsizetype> starts(m_length, 0);
        const quint64 last = bit(m_length - 1);
        const qsizetype n = text.size();
        int slot = 0; // where the current code point's start goes in `starts`
        for (qsizetype i = from; i < n;) {
            const qsizetype start = i;
            const char32_t c = text.next(i);
            starts[slot] = start;
            if (++slot == m_length)
                slot = 0;
            const quint64 *mask = masks(fold(c));
            if (m_words == 1) {
                state[0] = ((state[0] << 1) | 1) & mask[0];
            } else {
                for (int w = m_words - 1; w >= 0; --w)
                    state[w] = ((state[w] << 1) | (w > 0 ? state[w - 1] >> 63 : 1)) & mask[w];
            }
            if (state[m_words - 1] & last) {
                // The slot to be written next holds the start of the code point m_length back.
                found(starts[slot], i);
                std::fill(state.begin(), state.end(), 0);
            }
        }
    }

private:
    static quint64 bit(int i) { return quint64(1) << (i % 64); }
    char32_t fold(char32_t c) const { return m_matchCase ? c : foldAscii(c); }
    const quint64 *masks(char32_t c) const
    {
        if (c < 256)
            return m_latin1.data() + c * m_words;
        const auto it = m_other.constFind(c);
        return it == m_other.constEnd() ? m_any.data() : it->data();
    }

    bool m_matchCase;
    int m_length = 0;
    int m_words = 0;
    std::vector<quint64> m_any;    // positions holding "?"
    std::vector<quint64> m_latin1; // 256 masks of m_words words
    QHash<char32_t, std::vector<quint64>> m_other;
};

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/** Bytes of UTF-8 text from start that hold `units` UTF-16 units. */
qsizetype bytesForUnits(QByteArrayView text, qsizetype start, qsizetype units)
{
    qsizetype i = start;
    while (units > 0 && i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units -= length == 4 ? 2 : 1;
        i += length;
    }
    return std::min(i, text.size()) - start;
}

/** text with every lone CR and lone LF made CR LF (the text itself when it has none). */
QByteArray crLfBreaks(QByteArray text)
{
    const qsizetype lone = loneBreaks(text.constData(), text.size());
    if (lone == 0)
        return text;
    QByteArray out(text.size() + lone, Qt::Uninitialized);
    copyWithCrLf(text.constData(), 0, text.size(), text.size(), out.data(), SameByte{});
    return out;
}

} // namespace

int searchForward(const QString &text, int from, const QString &findText, bool matchCase)
{
    if (findText.isEmpty() || from < 0 || from > text.size())
        return -1;
    return int(QStringView(text).indexOf(findText, from, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

qsizetype searchForwardUtf8(QByteArrayView text, qsizetype from, const QString &findText, bool matchCase)
{
    if (findText.isEmpty() || from < 0 || from > text.size())
        return -1;
    // An exact search compares the bytes. A search in either case, or for text that UTF-8 cannot
    // hold as it stands, compares UTF-16 pieces of the text; each piece runs on by the find text's
    // length, so an occurrence that starts in it is wholly in it. The pieces start small and grow,
    // so a search that finds its text soon (the next line of many that hold it) converts little.
    if (matchCase && findText.isValidUtf16())
        return text.indexOf(findText.toUtf8(), from);
    constexpr qsizetype kLargestPiece = 1 << 20;
    qsizetype pieceSize = 1 << 12;
    const qsizetype overlap = 3 * findText.size();
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString piece;
    for (qsizetype start = from; start < text.size(); pieceSize = std::min(kLargestPiece, 2 * pieceSize)) {
        qsizetype end = std::min(text.size(), start + pieceSize);
        while (end < text.size() && isContinuation(text[end]))
            ++end;
        qsizetype stop = std::min(text.size(), end + overlap);
        while (stop < text.size() && isContinuation(text[stop]))
            ++stop;
        piece = utf8Text(text.sliced(start, stop - start));
        const qsizetype at = QStringView(piece).indexOf(findText, 0, cs);
        if (at >= 0)
            return start + bytesForUnits(text, start, at);
        start = end;
    }
    return -1;
}

ReplaceEachResult replaceEachFrom(const QString &text, int from, const QString &findText,
                                  const QString &replaceText, bool matchCase)
{
    ReplaceEachResult result;
    const WildcardMatcher matcher(findText, matchCase);
    const QStringView view(text);
    qsizetype copied = 0;
    matcher.scan(Utf16Points{view}, std::clamp<qsizetype>(from, 0, text.size()), [&](qsizetype start, qsizetype end) {
        if (result.count == 0)
            result.text.reserve(text.size());
        result.text += view.sliced(copied, start - copied);
        result.text += replaceText;
        copied = end;
        ++result.count;
    });
    if (result.count == 0)
        result.text = text;
    else
        result.text += view.sliced(copied);
    return result;
}

ReplaceEachUtf8Result replaceEachUtf8(QByteArrayView text, qsizetype from, const QString &findText,
                                      const QString &replaceText, bool matchCase)
{
    ReplaceEachUtf8Result result;
    const QByteArray replacement = replaceText.toUtf8();
    from = std::clamp<qsizetype>(from, 0, text.size());
    qsizetype copied = from;
    auto found = [&](qsizetype start, qsizetype end) {
        if (result.count == 0)
            result.tail.reserve(text.size() - from);
        result.tail += text.sliced(copied, start - copied);
        result.tail += replacement;
        copied = end;
        ++result.count;
    };
    const bool wildcards = findText.contains(QLatin1Char('?'));
    if (matchCase && !wildcards && findText.isValidUtf16()) {
        // The exact bytes, found by the byte search: far faster than a step per character.
        const QByteArray needle = findText.toUtf8();
        for (qsizetype at = text.indexOf(needle, from); !needle.isEmpty() && at >= 0;
             at = text.indexOf(needle, at + needle.size()))
            found(at, at + needle.size());
    } else {
        WildcardMatcher(findText, matchCase).scan(Utf8Points{text}, from, found);
    }
    if (result.count == 0)
        return result;
    result.tail += text.sliced(copied);
    // Only an occurrence that may hold a line break, or a replacement that does, can leave one alone.
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    if (wildcards || std::any_of(findText.begin(), findText.end(), isBreak)
        || std::any_of(replaceText.begin(), replaceText.end(), isBreak))
        result.tail = crLfBreaks(std::move(result.tail));
    return result;
}
