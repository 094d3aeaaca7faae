/*
 * Finds and replaces text in an editor, with dialogs and focus handled through FindReplaceHost and
 * results reported through prompts(). Two matchers are at work: searchForward looks for the
 * literal text and drives the step from one occurrence to the next, while WildcardMatcher runs the
 * bulk pass of Replace All. replaceSelected joins them: it settles on one occurrence, replaces it,
 * then either steps on or hands the rest to replaceAllAfterSelection. Searches start at the end of
 * the selection, so the selection is the state that carries from one command to the next.
 */
#include "app/FindReplace.h"

#include "controls/EditPrimitives.h"
#include "controls/EditingInterface.h"
#include "platform/PromptService.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

const QString kSearchComplete = QStringLiteral("Search Complete");

char32_t foldAscii(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

/**
 * Bit-parallel (shift-and) matcher for a pattern of code points in which "?" matches anything: one
 * pass over the text whatever the pattern holds, a word of state per 64 pattern characters.
 */
class WildcardMatcher
{
public:
    // Builds one bit mask per character, where bit i says that the character fits pattern position
    // i. For "a?c" the mask of a is 011, of c 110, and of characters not in the pattern 010, from
    // the "?" alone.
    WildcardMatcher(const QString &pattern, bool matchCase) : m_matchCase(matchCase)
    {
        // Code points rather than UTF-16 units, so a surrogate pair takes one position and one "?"
        // can match it.
        const QList<uint> points = pattern.toUcs4();
        m_length = int(points.size());
        m_words = (m_length + 63) / 64;
        m_any.assign(m_words, 0);
        for (int i = 0; i < m_length; ++i) {
            if (points[i] == U'?')
                m_any[i / 64] |= bit(i);
        }
        m_latin1.assign(256 * size_t(m_words), 0);
        // Each row starts with the "?" positions, so m_any has to be complete before this copy.
        for (int c = 0; c < 256; ++c)
            std::copy(m_any.begin(), m_any.end(), m_latin1.begin() + c * m_words);
        for (int i = 0; i < m_length; ++i) {
            // The pattern is folded here and the text in scan; both must use the same fold, or a
            // character would look up the wrong mask.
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

    int length() const { return m_length; }

    /** Calls found(start, end) for each occurrence from `from` on, left to right, never overlapping. */
    template<class Found>
    void scan(QStringView text, qsizetype from, Found found) const
    {
        // An empty pattern has no state words and no last bit to test, so it finds nothing.
        if (m_length == 0)
            return;
        // Bit k is set when the latest k + 1 code points fit the first k + 1 pattern positions.
        // With "a?c" on "abc" the state goes 001, 010, 100, and the third bit reports the match.
        std::vector<quint64> state(m_words, 0);
        // Code-unit start of the last m_length code points, to find where an occurrence began.
        std::vector<qsizetype> starts(m_length, 0);
        const quint64 last = bit(m_length - 1);
        const char16_t *p = text.utf16();
        const qsizetype n = text.size();
        int slot = 0; // where the current code point's start goes in `starts`
        for (qsizetype i = from; i < n;) {
            const qsizetype start = i;
            char32_t c = p[i++];
            // An unpaired surrogate fails this test and counts as a character of its own.
            if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(p[i]))
                c = QChar::surrogateToUcs4(char16_t(c), p[i++]);
            starts[slot] = start;
            if (++slot == m_length)
                slot = 0;
            const quint64 *mask = masks(fold(c));
            if (m_words == 1) {
                state[0] = ((state[0] << 1) | 1) & mask[0];
            } else {
                // Goes from the high word down, because each word takes the top bit of the one
                // below before that word is shifted.
                for (int w = m_words - 1; w >= 0; --w)
                    state[w] = ((state[w] << 1) | (w > 0 ? state[w - 1] >> 63 : 1)) & mask[w];
            }
            if (state[m_words - 1] & last) {
                // The slot to be written next holds the start of the code point m_length back.
                found(starts[slot], i);
                // Clearing the state prevents overlaps: "aa" in "aaa" is found once, at 0 to 2.
                std::fill(state.begin(), state.end(), 0);
            }
        }
    }

private:
    static quint64 bit(int i) { return quint64(1) << (i % 64); }
    char32_t fold(char32_t c) const { return m_matchCase ? c : foldAscii(c); }
    // Expects a character that is already folded. One that is not in the pattern can still match a
    // "?", hence the fallback to m_any.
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

void reportNotFound(FindReplaceHost &host, const QString &findText)
{
    host.activateMainWindow();
    prompts().message(kSearchComplete, QStringLiteral("Search string \"") + findText + QStringLiteral("\" not found.      "),
                      MsgIcon::Information, MsgOk);
}

void selectMatch(EditingInterface &editor, FindReplaceHost &host, int start, int length)
{
    host.focusEditor();
    editor.setSelection(start, length);
    editor.ensureCaretVisible();
}

/** The search step from the end of the selection; selects the occurrence when there is one. */
bool searchAndSelect(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    const int at = searchForward(editor.text(), editor.selStart() + editor.selLength(), request.findText,
                                 request.matchCase);
    if (at < 0)
        return false;
    selectMatch(editor, host, at, int(request.findText.size()));
    return true;
}

void replaceAllAfterSelection(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    // Starts at 1 for the occurrence that replaceSelected has already replaced.
    int count = 1;
    {
        RepaintSuspender suspend(editor);
        // The scan copies the text before p + n unchanged, so the same two numbers select the same
        // characters again after setText. The inner block ends the repaint suspension before the
        // message box opens.
        const int p = editor.selStart();
        const int n = editor.selLength();
        const ReplaceEachResult result =
            replaceEachFrom(editor.text(), p + n, request.findText, request.replaceText, request.matchCase);
        count += result.count;
        // With no further match the text is not set again, so no needless edit is made.
        if (result.count > 0)
            editor.setText(result.text);
        editor.setSelection(p, n);
        host.closeReplaceDialog();
        host.activateMainWindow();
    }
    const QString text = count == 1 ? QStringLiteral("1 replacement was made.      ")
                                    : QString::number(count) + QStringLiteral(" replacements were made.      ");
    prompts().message(kSearchComplete, text, MsgIcon::Information, MsgOk);
}

} // namespace

int searchForward(const QString &text, int from, const QString &findText, bool matchCase)
{
    // from may equal the text length, as when the selection ends the document; the search then
    // finds nothing.
    if (findText.isEmpty() || from < 0 || from > text.size())
        return -1;
    return int(QStringView(text).indexOf(findText, from, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

// Copies the gap before each match, then the replacement, and at last the tail. Replacing "-" with
// "+" in "a-b-c" from 2 matches at 3: "a-b", "+" and "c" give "a-b+c" with count 1.
ReplaceEachResult replaceEachFrom(const QString &text, int from, const QString &findText,
                                  const QString &replaceText, bool matchCase)
{
    ReplaceEachResult result;
    const WildcardMatcher matcher(findText, matchCase);
    const QStringView view(text);
    qsizetype copied = 0;
    matcher.scan(view, std::clamp<qsizetype>(from, 0, text.size()), [&](qsizetype start, qsizetype end) {
        // Reserved at the first match, so a scan without one allocates no new text.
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

void findNext(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    if (request.findText.isEmpty()) {
        host.openFindDialog();
        return;
    }
    const int at = searchForward(editor.text(), editor.selStart() + editor.selLength(), request.findText,
                                 request.matchCase);
    host.closeFindDialog();
    if (at < 0)
        reportNotFound(host, request.findText);
    else
        selectMatch(editor, host, at, int(request.findText.size()));
}

// A hit leaves the Replace dialog open for the next step; only a miss closes it.
bool findNextForReplace(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    if (searchAndSelect(editor, host, request))
        return true;
    host.closeReplaceDialog();
    reportNotFound(host, request.findText);
    return false;
}

void replaceSelected(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request, bool all)
{
    // With nothing selected, a successful search selects an occurrence, and the comparison below
    // then accepts it without searching again.
    if (editor.selLength() == 0 && !findNextForReplace(editor, host, request))
        return;
    const Qt::CaseSensitivity cs = request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A selection that is not an occurrence is left alone; the search goes on from its end.
    if (editor.selectedText().compare(request.findText, cs) != 0 && !findNextForReplace(editor, host, request))
        return;
    replaceSelection(editor, request.replaceText);
    if (all)
        replaceAllAfterSelection(editor, host, request);
    else
        findNextForReplace(editor, host, request);
}
