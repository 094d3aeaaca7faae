/*
 * Checks a small range of the editor's text, and looks up auto-corrections, without scanning from
 * the beginning each time. check() widens the range to blanks, asks stateAt() for a markup state
 * at or before its start, runs the scanner from there and collects the words the checker rejects.
 * The saved states are shared between calls, so edited() has to hear of each text change, and
 * setRules() drops them when markup or address rules differ.
 */
#include "spelling/LiveCheck.h"

#include "controls/EditingInterface.h"
#include "spelling/SpellChecker.h"

namespace {

// How far a range is widened at most to reach a blank on each side.
constexpr int kWiden = 64;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool endsTypedWord(QChar c)
{
    return isBlank(c) || c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u')';
}

} // namespace

void LiveCheck::setRules(ScanRules rules)
{
    if (rules.markup != m_rules.markup || rules.internetAddresses != m_rules.internetAddresses)
        m_checkpoints.clear();
    m_rules = rules;
}

// With states saved at 16384 and 32770, an edit at 20000 keeps the first and drops the second.
void LiveCheck::edited(int pos, int removed, int inserted)
{
    Q_UNUSED(removed);
    Q_UNUSED(inserted);
    // A saved state at pos still holds: the text before it is as it was.
    m_checkpoints.erase(m_checkpoints.upperBound(pos), m_checkpoints.end());
}

// On success base is at most kCheckpointSpacing before pos when markup is on. False means the read
// budget ran out; the states saved so far stay, so the next call goes on from the last of them. A
// step reads up to 16448 characters, which makes at most 64 steps a call.
bool LiveCheck::stateAt(int pos, int &base, ScanState &state)
{
    base = 0;
    state = {};
    if (!m_rules.markup)
        return true;
    auto it = m_checkpoints.upperBound(pos);
    if (it != m_checkpoints.begin()) {
        --it;
        base = it.key();
        state = it.value();
    }
    int budget = kReadBudget;
    while (pos - base > kCheckpointSpacing) {
        if (budget <= 0)
            return false;
        // Read on to the next saved state (a little more, so a word at the end is read whole).
        const QString text = m_editor.textRange(base, kCheckpointSpacing + kWiden);
        SpellScanner scanner(text, m_rules, 0, state);
        SpellWord word;
        while (scanner.next(word, kCheckpointSpacing)) {
        }
        // Moves at least one character on, so that a scanner that stood still cannot hold the loop
        // at the same place.
        const int next = base + std::max(1, scanner.position());
        state = scanner.state();
        base = next;
        m_checkpoints.insert(base, state);
        budget -= int(text.size());
    }
    return true;
}

// In "a hello b" with from and to both 4, the range grows to 2..7, the whole of "hello". Widening
// stops after kWiden characters even when no blank was found.
LiveCheck::Result LiveCheck::check(int from, int to)
{
    Result result;
    const int size = m_editor.textLength();
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    // Widen to whole words: back to a blank before from, on to a blank after to.
    const int before = std::max(0, from - kWiden);
    const QString head = m_editor.textRange(before, from - before);
    int start = from;
    while (start > before && !isBlank(head[start - before - 1]))
        --start;
    const QString tail = m_editor.textRange(to, kWiden);
    int end = to;
    while (end - to < tail.size() && !isBlank(tail[end - to]))
        ++end;

    int base = start;
    ScanState state;
    if (!stateAt(start, base, state))
        return result;
    if (!m_rules.markup)
        base = start;
    const QString text = m_editor.textRange(base, end - base);
    SpellScanner scanner(text, m_rules, 0, state);
    SpellWord word;
    // Words before start are read only to carry the markup state forward; they are not reported.
    while (scanner.next(word, start - base)) {
    }
    while (scanner.next(word, end - base)) {
        if (!m_checker.isCorrect(word))
            result.marks.append({base + word.start, word.length});
    }
    result.done = true;
    result.start = start;
    result.end = std::max(end, base + scanner.position());
    return result;
}

std::optional<LiveCheck::Correction> LiveCheck::autoCorrectionBefore(int pos) const
{
    if (pos <= 0 || pos >= m_editor.textLength() || !endsTypedWord(m_editor.textRange(pos, 1).at(0)))
        return std::nullopt;
    const int before = std::max(0, pos - kWiden);
    const QString head = m_editor.textRange(before, pos - before);
    int start = int(head.size());
    while (start > 0 && (head[start - 1].isLetterOrNumber() || head[start - 1] == u'\''))
        --start;
    // Either there is no word, or it fills all 64 characters read and may begin earlier; a part of
    // a word must not be looked up.
    if (start == head.size() || (start == 0 && before > 0))
        return std::nullopt;
    const QString word = head.mid(start);
    const QString replacement = m_checker.autoCorrection(word);
    if (replacement.isEmpty() || replacement == word)
        return std::nullopt;
    return Correction{before + start, int(word.size()), replacement};
}
