#include "spelling/LiveCheck.h"

#include "editor/EditingInterface.h"
#include "spelling/SpellChecker.h"

#include <algorithm>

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
        reset();
    m_rules = rules;
}

void LiveCheck::edited(int pos, int removed, int inserted)
{
    // A state at pos still holds: the text before it is as it was. Those after it move with the
    // text; those inside the removed text are gone.
    const auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), pos,
                                        [](int p, const Checkpoint &c) { return p < c.pos; });
    const auto kept = std::find_if(after, m_checkpoints.end(), [&](const Checkpoint &c) { return c.pos >= pos + removed; });
    const size_t first = size_t(after - m_checkpoints.begin());
    if (m_expectedLength < 0)
        m_expectedLength = m_editor.textLength();
    m_expectedLength += inserted - removed;
    m_checkpoints.erase(after, kept);
    for (size_t i = first; i < m_checkpoints.size(); ++i)
        m_checkpoints[i].pos += inserted - removed;
    m_verified = std::min(m_verified, first);
}

// The states kept from before an edit up to pos: a scan that passed them can no longer meet them.
void LiveCheck::dropKeptUpTo(int pos)
{
    const auto from = m_checkpoints.begin() + qsizetype(m_verified);
    m_checkpoints.erase(from, std::find_if(from, m_checkpoints.end(), [pos](const Checkpoint &c) { return c.pos > pos; }));
}

bool LiveCheck::stateAt(int pos, int &base, ScanState &state)
{
    base = 0;
    state = {};
    if (!m_rules.markup)
        return true;
    // The editor may tell more characters inserted than were (it counts bytes): then the states
    // kept were moved too far and are given up.
    if (m_expectedLength >= 0 && m_expectedLength != m_editor.textLength())
        m_checkpoints.resize(m_verified);
    m_expectedLength = -1;
    const auto byPos = [](int p, const Checkpoint &c) { return p < c.pos; };
    int budget = kReadBudget;
    for (;;) {
        const auto verifiedEnd = m_checkpoints.begin() + qsizetype(m_verified);
        const auto after = std::upper_bound(m_checkpoints.begin(), verifiedEnd, pos, byPos);
        if (after != m_checkpoints.begin()) {
            base = (after - 1)->pos;
            state = (after - 1)->state;
        }
        // Saved states are only added after the last one that holds (text inserted between two
        // of them makes a longer read there, no more).
        if (pos - base <= kCheckpointSpacing || after != verifiedEnd)
            return true;
        if (budget <= 0)
            return false;
        // Read on to the next saved state: exactly to the first one kept from before an edit,
        // when it is near, so that meeting it in the same state is seen.
        dropKeptUpTo(base);
        const Checkpoint *ahead = m_verified < m_checkpoints.size() ? &m_checkpoints[m_verified] : nullptr;
        const int limit = ahead && ahead->pos - base <= 2 * kCheckpointSpacing ? ahead->pos - base : kCheckpointSpacing;
        // A little more is read, so a word at the end is read whole.
        const QString text = m_editor.textRange(base, limit + kWiden);
        SpellScanner scanner(text, m_rules, 0, state);
        SpellWord word;
        while (scanner.next(word, limit)) {
        }
        budget -= int(text.size());
        const int next = base + std::max(1, scanner.position());
        if (ahead && ahead->pos == next && ahead->state == scanner.state()) {
            m_verified = m_checkpoints.size();
            continue;
        }
        dropKeptUpTo(next);
        m_checkpoints.insert(m_checkpoints.begin() + qsizetype(m_verified), Checkpoint{next, scanner.state()});
        ++m_verified;
    }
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
