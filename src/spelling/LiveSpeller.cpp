#include "spelling/LiveSpeller.h"

#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "spelling/Speller.h"

namespace {

// Characters checked in one idle step; the rest waits for the next.
constexpr int kChunk = 8192;
// Edits this far outside the part shown are left until they are scrolled into view.
constexpr int kMargin = 2048;

} // namespace

LiveSpeller::LiveSpeller(TzkRichEdit *editor, Speller &speller)
    : QObject(editor), m_editor(editor), m_speller(speller), m_check(*editor, speller.checker())
{
    m_idle.setSingleShot(true);
    // An interval of 0 fires when the event loop has dealt with what is waiting, so typing goes
    // before checking.
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &LiveSpeller::work);
    connect(editor, &TzkRichEdit::aboutToEdit, this, &LiveSpeller::aboutToEdit);
    connect(editor, &TzkRichEdit::visibleRangeChanged, this, [this] {
        m_visiblePending = true;
        schedule();
    });
    recheck();
}

bool LiveSpeller::isActive() const
{
    // A text with very long lines is not checked: every mark would have its line laid out again.
    return m_speller.config().has(SpellOption::CheckAsYouType) && m_speller.hasDictionary() && !m_editor->longLines();
}

void LiveSpeller::recheck()
{
    m_check.setRules(m_speller.rules());
    m_check.reset();
    m_pending.clear();
    // Marks left from before are cleared wherever they are; what is shown is checked again.
    if (!m_editor->longLines())
        m_editor->setSpellMarks(0, m_editor->textLength(), {});
    m_visiblePending = true;
    schedule();
}

// A timer already running is left alone, so a burst of edits leads to one step.
void LiveSpeller::schedule()
{
    if (!m_idle.isActive())
        m_idle.start();
}

void LiveSpeller::addPending(int start, int end)
{
    m_pending.append({start, end});
}

// Shifts the waiting ranges to where their text will be after the edit. When 10 characters at 50
// are replaced by 4, the range 100..200 becomes 94..194; an end that lay inside the removed text
// is held at position or later.
void LiveSpeller::aboutToEdit(int position, int removed, int inserted)
{
    m_check.edited(position, removed, inserted);
    const int delta = inserted - removed;
    for (auto &[start, end] : m_pending) {
        if (start > position)
            start = std::max(position, start + delta);
        if (end > position)
            end = std::max(position, end + delta);
    }
    for (int &typed : m_typed) {
        if (typed >= position)
            typed += delta;
    }
    m_typed.removeIf([position, removed](int typed) { return typed >= position && typed < position + removed; });
    // A pure deletion adds an empty range, which is still needed: the words on both sides may now
    // be joined, and check() widens it to the whole word.
    addPending(position, position + inserted);
    // Only a lone inserted character can trigger a correction. m_correcting keeps the replacements
    // made by work() from triggering another.
    if (inserted == 1 && removed == 0 && !m_correcting)
        m_typed.append(position);
    schedule();
}

void LiveSpeller::checkNow()
{
    while (m_idle.isActive()) {
        m_idle.stop();
        work();
    }
}

void LiveSpeller::work()
{
    if (m_speller.config().has(SpellOption::CorrectAsYouType) && m_editor->selLength() == 0) {
        // Words ended by a blank or punctuation typed since the last look, latest first.
        const QList<int> typed = m_typed;
        m_typed.clear();
        for (auto it = typed.crbegin(); it != typed.crend(); ++it) {
            const auto fix = m_check.autoCorrectionBefore(*it);
            if (!fix)
                continue;
            const int caret = m_editor->selStart();
            m_correcting = true;
            m_editor->setSelection(fix->start, fix->length);
            m_editor->assignSelectedText(fix->replacement);
            m_correcting = false;
            const int delta = int(fix->replacement.size()) - fix->length;
            m_editor->setSelection(caret > fix->start ? caret + delta : caret, 0);
        }
    }
    m_typed.clear();
    if (!isActive()) {
        if (m_speller.config().has(SpellOption::CheckAsYouType) && !m_speller.hasDictionary() && !m_toldNoDictionary) {
            m_toldNoDictionary = true;
            m_speller.host().showStatus(QStringLiteral(" No spelling dictionary could be loaded: spelling is not checked"));
        }
        m_pending.clear();
        m_visiblePending = false;
        return;
    }
    const auto [shownStart, shownEnd] = m_editor->visibleRange();
    if (m_visiblePending) {
        m_visiblePending = false;
        addPending(shownStart, shownEnd);
    }
    int budget = kChunk;
    while (!m_pending.isEmpty() && budget > 0) {
        auto &[start, end] = m_pending.first();
        // Only what is shown (or near it) is checked; the rest when it comes into view.
        const int from = std::max(start, shownStart - kMargin);
        const int to = std::min(end, shownEnd + kMargin);
        if (from >= to && !(start == end && start >= shownStart - kMargin && start <= shownEnd + kMargin)) {
            m_pending.removeFirst();
            continue;
        }
        const int stop = std::min(to, from + budget);
        const LiveCheck::Result result = m_check.check(from, stop);
        if (!result.done) {
            schedule(); // the markup state before the range is still being read
            return;
        }
        m_editor->setSpellMarks(result.start, result.end - result.start, result.marks);
        budget -= std::max(1, result.end - result.start);
        if (stop >= to)
            m_pending.removeFirst();
        else
            start = stop;
    }
    if (!m_pending.isEmpty())
        schedule();
}
