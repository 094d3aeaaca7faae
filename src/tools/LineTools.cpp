#include "tools/LineTools.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "text/LineList.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

inline bool isBlank(QChar c)
{
    // Tabs, line ends and other control characters count as blank; a no-break space (160) does
    // not.
    return c.unicode() <= 32;
}

QStringView trimBlanks(QStringView s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && isBlank(s[start]))
        ++start;
    while (end > start && isBlank(s[end - 1]))
        --end;
    return s.sliced(start, end - start);
}

QStringView trimLeadingBlanks(QStringView s)
{
    qsizetype start = 0;
    while (start < s.size() && isBlank(s[start]))
        ++start;
    return s.sliced(start);
}

QStringView trimTrailingBlanks(QStringView s)
{
    qsizetype end = s.size();
    while (end > 0 && isBlank(s[end - 1]))
        --end;
    return s.first(end);
}

qsizetype leadingDigits(QStringView s)
{
    qsizetype k = 0;
    // ASCII digits alone count; QChar::isDigit would also accept the digits of other scripts,
    // which the "0" padding does not fit.
    while (k < s.size() && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'))
        ++k;
    return k;
}

// The default locale's comparison ignoring case, with each line's key made once so that sorting
// compares keys. The C locale's collation keys keep letter case (its direct comparison folds it),
// so there the keys are the case-folded lines, held in one string, each with its first four units
// packed into a number that settles most comparisons; the keys are sorted themselves, so that a
// comparison reads the text only when those units are equal.
class LineOrder
{
public:
    explicit LineOrder(const std::vector<QStringView> &lines)
    {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_folded = collator.locale().language() == QLocale::C;
        if (m_folded) {
            qsizetype total = 0;
            for (const QStringView line : lines)
                total += line.size();
            m_foldedText.resize(total);
            m_spans.reserve(lines.size());
            qsizetype start = 0;
            for (const QStringView line : lines) {
                const qsizetype length = appendFolded(line, start);
                const char16_t *folded = reinterpret_cast<const char16_t *>(m_foldedText.constData()) + start;
                quint64 prefix = 0;
                for (qsizetype k = 0; k < 4; ++k)
                    prefix = (prefix << 16) | (k < length ? folded[k] : 0);
                m_spans.push_back({prefix, start, length, qsizetype(m_spans.size())});
                start += length;
            }
            m_foldedText.truncate(start);
        } else {
            m_keys.reserve(lines.size());
            for (const QStringView line : lines)
                m_keys.push_back(collator.sortKey(line.toString()));
        }
    }

    /** Indexes of the lines in order; equal lines keep their order when stable. */
    std::vector<qsizetype> sortedIndexes(bool stable)
    {
        std::vector<qsizetype> order;
        if (m_folded) {
            sortSpans(stable);
            order.reserve(m_spans.size());
            for (const Span &span : m_spans)
                order.push_back(span.index);
            return order;
        }
        order.resize(m_keys.size());
        std::iota(order.begin(), order.end(), 0);
        const auto less = [this, stable](qsizetype a, qsizetype b) {
            const int c = m_keys[size_t(a)].compare(m_keys[size_t(b)]);
            return c < 0 || (stable && c == 0 && a < b);
        };
        std::sort(order.begin(), order.end(), less);
        return order;
    }

    /** Indexes of the lines in order, of equal lines the first only. */
    std::vector<qsizetype> distinctIndexes()
    {
        std::vector<qsizetype> kept;
        if (m_folded) {
            sortSpans(true);
            for (size_t k = 0; k < m_spans.size(); ++k) {
                if (k == 0 || compare(m_spans[k - 1], m_spans[k]) != 0)
                    kept.push_back(m_spans[k].index);
            }
            return kept;
        }
        for (const qsizetype i : sortedIndexes(true)) {
            if (kept.empty() || m_keys[size_t(kept.back())].compare(m_keys[size_t(i)]) != 0)
                kept.push_back(i);
        }
        return kept;
    }

private:
    struct Span
    {
        quint64 prefix;
        qsizetype start;
        qsizetype length;
        qsizetype index;
    };

    int compare(const Span &x, const Span &y) const
    {
        if (x.prefix != y.prefix)
            return x.prefix < y.prefix ? -1 : 1;
        const QStringView text(m_foldedText);
        return text.sliced(x.start, x.length).compare(text.sliced(y.start, y.length), Qt::CaseSensitive);
    }

    void sortSpans(bool stable)
    {
        // Equal lines keep their order through the index: quicker than a merge sort.
        std::sort(m_spans.begin(), m_spans.end(), [this, stable](const Span &x, const Span &y) {
            const int c = compare(x, y);
            return c < 0 || (stable && c == 0 && x.index < y.index);
        });
    }

    // ASCII lines fold by themselves; others through Unicode case folding. Writes the folded line
    // at start and returns its length.
    qsizetype appendFolded(QStringView line, qsizetype start)
    {
        const auto *p = reinterpret_cast<const char16_t *>(line.utf16());
        const qsizetype n = line.size();
        char16_t *o = room(start, n);
        bool ascii = true;
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t c = p[k];
            ascii = ascii && c < 0x80;
            o[k] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        }
        if (ascii)
            return n;
        const QString folded = line.toString().toCaseFolded();
        std::copy_n(reinterpret_cast<const char16_t *>(folded.utf16()), folded.size(), room(start, folded.size()));
        return folded.size();
    }

    // Where n units go at start; the text grows when folding made earlier lines longer.
    char16_t *room(qsizetype start, qsizetype n)
    {
        if (start + n > m_foldedText.size())
            m_foldedText.resize(std::max(start + n, m_foldedText.size() + m_foldedText.size() / 4));
        return reinterpret_cast<char16_t *>(m_foldedText.data()) + start;
    }

    bool m_folded = false;
    QString m_foldedText;
    std::vector<Span> m_spans;
    std::vector<QCollatorSortKey> m_keys;
};

std::vector<QStringView> viewsOf(const QStringList &lines)
{
    return std::vector<QStringView>(lines.cbegin(), lines.cend());
}

// Knuth-Morris-Pratt: fail[k] is the length of the longest proper border of pattern[0 .. k].
std::vector<int> borders(QStringView pattern)
{
    // For "ABAB" the table is 0, 0, 1, 2: after a full match the last two characters already count
    // as the start of the next one.
    std::vector<int> fail(size_t(pattern.size()), 0);
    int k = 0;
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        // On a mismatch the next shorter border is tried, so the pattern is never scanned again
        // from its start.
        while (k > 0 && pattern[i] != pattern[k])
            k = fail[size_t(k - 1)];
        if (pattern[i] == pattern[k])
            ++k;
        fail[size_t(i)] = k;
    }
    return fail;
}

// The matcher's state after reading c in state (the length of the pattern prefix matched so far).
inline int advance(QStringView pattern, const std::vector<int> &fail, int state, QChar c)
{
    // The pattern must not be empty, since pattern[state] is read even in state 0.
    const int m = int(pattern.size());
    // A full match has no next pattern character to read, so state m first falls back to its
    // border; this is also what finds overlapping matches.
    while (state > 0 && (state == m || pattern[state] != c))
        state = fail[size_t(state - 1)];
    return pattern[state] == c ? state + 1 : state;
}

QString splitAfter(const QString &text, const QString &separator)
{
    // A break put behind a match never lies inside a window still to be tested, so every
    // occurrence in the original text, overlapping ones too, gets its break.
    const std::vector<int> fail = borders(separator);
    const int m = int(separator.size());
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype copied = 0;
    int state = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        state = advance(separator, fail, state, text[i]);
        // Separator "aa" in "aaa" matches at i = 1 and again at i = 2, giving "aa", CR LF, "a", CR
        // LF.
        if (state == m) {
            out.append(QStringView(text).sliced(copied, i + 1 - copied));
            out.append(QLatin1String("\r\n"));
            copied = i + 1;
        }
    }
    // Copies what follows the last match, or the whole text when nothing matched.
    out.append(QStringView(text).sliced(copied));
    return out;
}

QString splitBeforeOrReplace(const QString &text, const QString &separator, bool replace)
{
    // The text is built from its end, reversed, and the reversed separator is matched against the
    // built text, so a window at a position sees the breaks already put behind it. The matcher's
    // state is kept per built character, so a replaced separator is taken back with its states.
    QString pattern = separator;
    std::reverse(pattern.begin(), pattern.end());
    const std::vector<int> fail = borders(pattern);
    const int m = int(pattern.size());
    QString built;
    built.reserve(text.size() + text.size() / 8);
    std::vector<int> states;
    states.reserve(size_t(text.size()));
    const auto push = [&](QChar c) {
        // The last stored state describes the end of the built text, so after characters are
        // removed matching resumes as if they had never been added.
        const int state = advance(pattern, fail, states.empty() ? 0 : states.back(), c);
        built.append(c);
        states.push_back(state);
        return state;
    };
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        if (push(text[p]) != m)
            continue;
        // With separator "," the text "a,b" becomes "a", CR LF, "b" when replacing, and "a", CR
        // LF, ",b" otherwise. Text and states must shrink together, or later states would belong
        // to other characters.
        if (replace) {
            built.chop(m);
            states.resize(states.size() - size_t(m));
        }
        // The line feed goes first because the text is reversed at the end. The returned states
        // are ignored, so a separator completed by the inserted break itself does not set off
        // another break.
        push(QLatin1Char('\n'));
        push(QLatin1Char('\r'));
    }
    std::reverse(built.begin(), built.end());
    return built;
}

template<class Transform>
void transformScope(EditingInterface &editor, Transform transform)
{
    // The choice is made once and passed on, so the text is read from the same scope that receives
    // the result.
    const bool selection = editor.selLength() > 0;
    putScopeText(editor, selection, transform(selection ? editor.selectedText() : editor.text()));
}

} // namespace

QString sortTextAlphabetically(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype size = 0;
    forEachLine(text, [&](QStringView line, bool) {
        lines.push_back(line);
        size += line.size() + 2;
    });
    const std::vector<qsizetype> kept = LineOrder(lines).distinctIndexes();
    QString sorted(size, Qt::Uninitialized);
    QChar *out = sorted.data();
    for (const qsizetype i : kept) {
        out = std::copy_n(lines[size_t(i)].data(), lines[size_t(i)].size(), out);
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
    }
    sorted.truncate(out - sorted.constData());
    return sorted;
}

QStringList sortLinesNumerically(QStringList lines)
{
    qsizetype most = 0;
    for (const QString &line : lines) {
        const QStringView trimmed = trimBlanks(line);
        if (!trimmed.isEmpty())
            most = std::max(most, leadingDigits(trimmed));
    }
    for (QString &line : lines) {
        const QStringView trimmed = trimBlanks(line);
        const qsizetype digits = leadingDigits(trimmed);
        if (!trimmed.isEmpty() && digits < most)
            line = QString(most - digits, QLatin1Char('0')) + trimmed.toString();
    }
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : LineOrder(viewsOf(lines)).sortedIndexes(false)) {
        const QString &line = lines[i];
        qsizetype zeros = 0;
        while (zeros < line.size() - 1 && line[zeros] == QLatin1Char('0'))
            ++zeros;
        sorted.append(line.sliced(zeros));
    }
    return sorted;
}

QString wrapLinesText(const QString &text, int width)
{
    // A width of 0 or less would leave no characters to cut, and the loop below needs to take at
    // least one each time.
    width = std::max(width, 1);
    QStringList out;
    for (const QString &line : splitLines(text)) {
        if (trimBlanks(line).isEmpty()) {
            out.append(QString());
            continue;
        }
        QStringView rest(line);
        while (rest.size() > width) {
            // The space belongs to the piece before the cut, and no space gives -1 + 1 = 0. With
            // width 5, "ab cdef" has its last space at 2, so the cut is 3: "ab" is written and
            // "cdef" remains.
            qsizetype cut = rest.first(width).lastIndexOf(QLatin1Char(' ')) + 1;
            if (cut == 0) {
                cut = width;
                // Reading rest[cut] is within bounds because rest is longer than width. A cut
                // inside a pair moves back by one; at width 1 that would take nothing, so it moves
                // forward and the piece holds two code units.
                if (rest[cut - 1].isHighSurrogate() && rest[cut].isLowSurrogate())
                    cut += cut > 1 ? -1 : 1;
            }
            out.append(trimTrailingBlanks(rest.first(cut)).toString());
            rest = trimLeadingBlanks(rest.sliced(cut));
        }
        // The rest is empty when just blanks followed the last cut; adding it would produce an
        // extra empty line.
        if (!rest.isEmpty())
            out.append(rest.toString());
    }
    return joinLines(out);
}

QString splitText(const QString &text, const QString &separator, SplitMode mode)
{
    // This check also upholds the matcher's need for a pattern of at least one character.
    if (separator.isEmpty() || text.size() < separator.size())
        return text;
    if (mode == SplitMode::After)
        return splitAfter(text, separator);
    return splitBeforeOrReplace(text, separator, mode == SplitMode::Replace);
}

void sortScopeAlphabetically(EditingInterface &editor)
{
    transformScope(editor, [](const QString &scope) { return sortTextAlphabetically(scope); });
}

void sortScopeNumerically(EditingInterface &editor)
{
    transformScope(editor, [](const QString &scope) { return joinLines(sortLinesNumerically(splitLines(scope))); });
}

void reverseScope(EditingInterface &editor)
{
    // The lines are reversed after splitting, so the characters within each stay in order and
    // joinLines writes the line ends anew.
    transformScope(editor, [](const QString &scope) {
        QStringList lines = splitLines(scope);
        std::reverse(lines.begin(), lines.end());
        return joinLines(lines);
    });
}

void wrapScope(EditingInterface &editor, int width)
{
    transformScope(editor, [width](const QString &scope) { return wrapLinesText(scope, width); });
}

void splitScope(EditingInterface &editor, const QString &separator, SplitMode mode)
{
    // splitText would return the text unchanged, but transformScope would still write it back to
    // the editor; returning here avoids that edit.
    if (separator.isEmpty())
        return;
    transformScope(editor, [&](const QString &scope) { return splitText(scope, separator, mode); });
}
