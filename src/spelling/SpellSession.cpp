/*
 * Walks a copy of the editor's text word by word and stops at each word that needs an answer.
 * walk() reads words from the scanner until prompt() shows one and returns control to the dialog;
 * the answer methods then check that the text is still the same, apply the change, record an undo
 * entry and start walk() again. A Mark taken at every word lets undo and a resumed check return to
 * that exact place, phase and selection. The copy, the editor and the selection bounds must move
 * together, which is why edits go through replaceAt().
 */
#include "spelling/SpellSession.h"

#include "editor/EditingInterface.h"
#include "platform/PromptService.h"
#include "spelling/SpellChecker.h"
#include "spelling/UserWords.h"

namespace {

const QString kCaption = QStringLiteral("Spelling");

// An empty gap is not blank, so two words need real space between them to count as a repetition.
// Line breaks count as space: "the" at the end of one line and "the" on the next are a repetition,
// but "the, the" is not.
bool onlyBlanks(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0xA0);
    });
}

// Keeps repeated numbers such as "10 10" from being prompted as a repeated word.
bool hasLetter(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

SpellSession::SpellSession(EditingInterface &editor, SpellChecker &checker, UserWords &words, SpellDialogView &view,
                           ScanRules rules, bool promptRepeated)
    : m_editor(editor), m_checker(checker), m_words(words), m_view(view), m_rules(rules),
      m_promptRepeated(promptRepeated), m_scanner(QStringView(), rules)
{
}

bool SpellSession::hasCustomDictionary() const
{
    return m_words.hasCustomDictionary();
}

QStringList SpellSession::suggestions() const
{
    return m_repeated ? QStringList() : m_checker.suggestions(m_word.word);
}

void SpellSession::start()
{
    m_text = m_editor.text();
    m_selStart = m_editor.selStart();
    m_selEnd = m_selStart + m_editor.selLength();
    m_running = true;
    m_stale = false;
    m_hasPrevious = false;
    // The scanner holds only a view of m_text, so after any change to m_text it has to be reset
    // before the next word is read.
    m_scanner.reset(m_text, 0, {});
    if (m_selEnd > m_selStart) {
        m_phase = Phase::Selection;
        // The markup state at the selection: read up to it.
        SpellWord skipped;
        // A word that begins before the selection and reaches into it is consumed here, so it is
        // left to the Beginning phase.
        while (m_scanner.next(skipped, m_selStart)) {
        }
    } else {
        m_phase = Phase::Whole;
    }
    walk();
}

// Asked again for every word, because replacements shift m_selStart and m_selEnd while the walk is
// under way. Whole and Remainder run to the end of the text.
int SpellSession::phaseEnd() const
{
    const int size = int(m_text.size());
    switch (m_phase) {
    case Phase::Selection:
        return std::min(m_selEnd, size);
    case Phase::Beginning:
        return std::min(m_selStart, size);
    default:
        return size;
    }
}

void SpellSession::walk()
{
    while (m_running) {
        SpellWord word;
        if (!m_scanner.next(word, phaseEnd())) {
            if (!nextPhase())
                return;
            continue;
        }
        // Taken before m_previous is overwritten. Its position is the start of this word, so going
        // back to the mark reads the same word again with the same predecessor.
        const Mark mark{word.start, m_scanner.state(), m_phase, m_previous, m_hasPrevious, m_selStart, m_selEnd};
        const bool repeated = m_promptRepeated && m_hasPrevious && word.start != m_skipRepeatAt && hasLetter(word.word)
            && m_previous.word.compare(word.word, Qt::CaseInsensitive) == 0
            && onlyBlanks(QStringView(m_text).mid(m_previous.start + m_previous.length,
                                                  word.start - m_previous.start - m_previous.length));
        // The exemption lasts for one word only: ignore() goes back to the second word, which is
        // the first one read after that.
        m_skipRepeatAt = -1;
        m_previous = word;
        m_hasPrevious = true;
        if (repeated) {
            m_at = mark;
            // Selects both words: with "the" at 4 and again at 8, the prompt starts at 4 and is 8
            // + 3 - 4 = 7 characters long.
            prompt(word, mark.previous.start, word.start + word.length - mark.previous.start, true);
            return;
        }
        if (m_checker.isCorrect(word))
            continue;
        // Looked up only for words the checker rejects, and by exact spelling, so an entry for
        // "teh" does not change "Teh".
        const auto changeTo = m_changeAll.constFind(word.word);
        if (changeTo != m_changeAll.constEnd()) {
            // Change All: changed without asking, the replacement not checked again.
            const QString replacement = *changeTo;
            const Replacement made{word.start, m_text.mid(word.start, word.length), replacement};
            replaceAt(word.start, word.length, replacement);
            // Joins the answer that led the walk here, so one undo takes back that answer and the
            // automatic changes that followed it.
            if (!m_undo.isEmpty())
                m_undo.last().replacements.append(made);
            m_previous.word = replacement;
            m_previous.length = int(replacement.size());
            m_scanner.reset(m_text, word.start + int(replacement.size()), mark.state);
            continue;
        }
        m_at = mark;
        prompt(word, word.start, word.length, false);
        return;
    }
}

bool SpellSession::nextPhase()
{
    switch (m_phase) {
    case Phase::Selection:
        if (m_selStart > 0 || m_selEnd < int(m_text.size())) {
            const int answer = prompts().message(
                kCaption, QStringLiteral("The selection has been checked.  Would you like to check the remainder of the document?"),
                MsgIcon::Question, MsgYes | MsgNo);
            if (answer == MsgYes) {
                // The scan stands at the end of the selection and goes on from there.
                m_phase = Phase::Remainder;
                // Lets the next prompt() reactivate the dialog, since the question took the focus
                // from it.
                m_resume = true;
                return true;
            }
        }
        break;
    case Phase::Remainder:
        if (m_selStart > 0) {
            m_phase = Phase::Beginning;
            // The last word read stood at the end of the text and is no neighbour of the first
            // one.
            m_hasPrevious = false;
            m_scanner.reset(m_text, 0, {});
            return true;
        }
        break;
    case Phase::Whole:
    case Phase::Beginning:
        break;
    }
    finish(true);
    return false;
}

void SpellSession::prompt(const SpellWord &word, int start, int length, bool repeated)
{
    m_word = word;
    m_promptStart = start;
    m_promptText = m_text.mid(start, length);
    m_repeated = repeated;
    m_editor.setSelection(start, length);
    m_editor.ensureCaretVisible();
    m_view.showWord(m_promptText, repeated);
    if (m_resume) {
        m_resume = false;
        m_view.resume();
    }
}

void SpellSession::finish(bool completed)
{
    // Cleared first, so that an answer arriving from now on is turned away by stillThere().
    m_running = false;
    const int size = m_editor.textLength();
    // The text may have become shorter since the bounds were noted: with bounds 50 to 60 and 55
    // characters left, the selection becomes 50 with length 5.
    const int start = std::clamp(m_selStart, 0, size);
    m_editor.setSelection(start, std::clamp(m_selEnd, start, size) - start);
    m_editor.ensureCaretVisible();
    m_view.finished();
    if (completed)
        prompts().message(kCaption, QStringLiteral("The spelling check is complete."), MsgIcon::Information, MsgOk);
}

void SpellSession::goTo(const Mark &mark)
{
    m_phase = mark.phase;
    m_previous = mark.previous;
    m_hasPrevious = mark.hasPrevious;
    m_selStart = mark.selStart;
    m_selEnd = mark.selEnd;
    m_scanner.reset(m_text, mark.pos, mark.state);
    walk();
}

// replaceAt() raises m_ownEdit around its own edits, so only changes from elsewhere make the copy
// stale.
void SpellSession::textEdited()
{
    if (!m_ownEdit)
        m_stale = true;
}

// Answer methods call this before they touch anything and return at once on false, because the
// walk has then already moved on and may be showing another word or have finished.
bool SpellSession::stillThere()
{
    if (!m_running)
        return false;
    // The cheap test compares just the prompted stretch; the whole text is fetched again only when
    // that fails or an outside edit was reported.
    if (!m_stale && m_editor.textLength() == int(m_text.size())
        && m_editor.textRange(m_promptStart, int(m_promptText.size())) == m_promptText)
        return true;
    m_stale = false;
    m_text = m_editor.text();
    if (QStringView(m_text).mid(m_promptStart, m_promptText.size()) == m_promptText)
        return true;
    // The word was edited: check again from where it stood.
    Mark from = m_at;
    from.pos = std::min(from.pos, int(m_text.size()));
    // The word before may have been edited too, so it no longer serves for the repetition test.
    from.hasPrevious = false;
    goTo(from);
    return false;
}

void SpellSession::replaceAt(int start, int length, const QString &text)
{
    m_ownEdit = true;
    m_editor.setSelection(start, length);
    m_editor.assignSelectedText(text);
    m_ownEdit = false;
    m_text.replace(start, length, text);
    shift(start, int(text.size()) - length);
}

// A bound moves only when the change begins before it. With a selection from 10 to 20, replacing 3
// characters at 12 by 5 leaves the start at 10 and moves the end to 22.
void SpellSession::shift(int pos, int delta)
{
    if (pos < m_selStart)
        m_selStart += delta;
    if (pos < m_selEnd)
        m_selEnd += delta;
}

void SpellSession::answered(Action action, int from, QList<Replacement> replacements)
{
    // Recorded before walk() runs, since Change All replacements made there are appended to the
    // last entry.
    m_undo.append(Entry{action, m_at, m_word.word, std::move(replacements)});
    m_scanner.reset(m_text, from, m_at.state);
    walk();
}

void SpellSession::ignore()
{
    if (!stillThere())
        return;
    if (m_repeated) {
        // The second word is still checked for its spelling, only not as a repetition.
        m_undo.append(Entry{Action::Ignore, m_at, m_word.word, {}});
        m_skipRepeatAt = m_word.start;
        goTo(m_at);
        return;
    }
    answered(Action::Ignore, m_word.start + m_word.length);
}

void SpellSession::ignoreAll()
{
    if (m_repeated) {
        ignore();
        return;
    }
    if (!stillThere())
        return;
    m_checker.ignoreAll(m_word.word);
    answered(Action::IgnoreAll, m_word.start + m_word.length);
}

void SpellSession::change(const QString &replacement)
{
    if (!stillThere())
        return;
    // For "the the" with words at 4 and 8, this removes 7 to 11, the blank and the second word,
    // and scans on from 7.
    if (m_repeated) {
        // The repetition goes: from the end of the first word to the end of the second.
        const int from = m_at.previous.start + m_at.previous.length;
        const int to = m_word.start + m_word.length;
        const Replacement made{from, m_text.mid(from, to - from), QString()};
        replaceAt(from, to - from, QString());
        m_previous = m_at.previous;
        m_hasPrevious = true;
        answered(Action::Change, from, {made});
        return;
    }
    if (replacement.isEmpty())
        return; // an empty box never deletes the word
    const Replacement made{m_word.start, m_text.mid(m_word.start, m_word.length), replacement};
    replaceAt(m_word.start, m_word.length, replacement);
    // The replacement is checked again, as a word after the one before it.
    m_previous = m_at.previous;
    // walk() had already made the rejected word the predecessor; putting the earlier one back lets
    // the replacement be tested as a repetition of it.
    m_hasPrevious = m_at.hasPrevious;
    answered(Action::Change, m_word.start, {made});
}

void SpellSession::changeAll(const QString &replacement)
{
    if (m_repeated) {
        change(replacement);
        return;
    }
    if (replacement.isEmpty() || !stillThere())
        return;
    m_changeAll.insert(m_word.word, replacement);
    const Replacement made{m_word.start, m_text.mid(m_word.start, m_word.length), replacement};
    replaceAt(m_word.start, m_word.length, replacement);
    // The replacement is not checked again, but it still counts as the word before: changing "teh"
    // to "the" in front of another "the" prompts for a repetition.
    m_previous.word = replacement;
    m_previous.length = int(replacement.size());
    answered(Action::ChangeAll, m_word.start + int(replacement.size()), {made});
}

void SpellSession::add()
{
    if (m_repeated || !m_words.hasCustomDictionary() || !stillThere())
        return;
    const Result<void> added = m_words.add(m_word.word);
    // A failure is reported and the walk still goes on past the word.
    if (!added)
        prompts().message(kCaption, added.error(), MsgIcon::Warning, MsgOk);
    answered(Action::Add, m_word.start + m_word.length);
}

void SpellSession::autoCorrect(const QString &replacement)
{
    if (m_repeated || replacement.isEmpty() || !m_words.hasCustomDictionary() || !stillThere())
        return;
    const Result<void> added = m_words.addAutoCorrect(m_word.word, replacement);
    if (!added)
        prompts().message(kCaption, added.error(), MsgIcon::Warning, MsgOk);
    const Replacement made{m_word.start, m_text.mid(m_word.start, m_word.length), replacement};
    replaceAt(m_word.start, m_word.length, replacement);
    m_previous.word = replacement;
    m_previous.length = int(replacement.size());
    answered(Action::AutoCorrect, m_word.start + int(replacement.size()), {made});
}

void SpellSession::undo()
{
    if (!m_running || m_undo.isEmpty())
        return;
    if (m_stale || m_editor.textLength() != int(m_text.size())) {
        m_stale = false;
        m_text = m_editor.text();
    }
    const Entry entry = m_undo.takeLast();
    // Latest first, each only where its text is still as it was left.
    for (auto it = entry.replacements.crbegin(); it != entry.replacements.crend(); ++it) {
        // Text that was edited after the answer no longer matches newText and is left alone.
        if (QStringView(m_text).mid(it->start, it->newText.size()) == it->newText)
            replaceAt(it->start, int(it->newText.size()), it->oldText);
    }
    // Must come before goTo(), whose walk reads the word again: if it were still ignored, added or
    // in the Change All table, it would be passed over or changed without a prompt.
    switch (entry.action) {
    case Action::IgnoreAll:
        m_checker.unignore(entry.word);
        break;
    case Action::ChangeAll:
        m_changeAll.remove(entry.word);
        break;
    case Action::Add:
        m_words.remove(entry.word);
        break;
    case Action::AutoCorrect:
        m_words.removeAutoCorrect(entry.word);
        break;
    case Action::Ignore:
    case Action::Change:
        break;
    }
    // The mark also brings back the selection bounds from before the answer, overriding the shifts
    // made by the replacements above.
    goTo(entry.mark);
}

void SpellSession::cancel()
{
    if (m_running)
        finish(false);
}
