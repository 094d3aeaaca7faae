#pragma once

#include "spelling/SpellScanner.h"

#include <QList>
#include <QPair>

#include <optional>
#include <vector>

class EditingInterface;
class SpellChecker;

/**
 * Checking parts of the text as it is edited and scrolled, without reading the whole text: a range
 * is widened to whole words and checked; the markup state at its start comes from the nearest saved
 * state before it (one every kCheckpointSpacing characters, made as the text is first read up to
 * there), so a check reads at most that much text before the range. The states after an edit are
 * kept, moved with the text, until a scan from before the edit meets one of them in the same state:
 * the text after it is as it was, so that state and all after it hold again.
 */
class LiveCheck
{
public:
    static constexpr int kCheckpointSpacing = 16384;
    /** Most characters read to build saved states in one call of check() (a millisecond or two). */
    static constexpr int kReadBudget = 1 << 18;

    LiveCheck(const EditingInterface &editor, SpellChecker &checker) : m_editor(editor), m_checker(checker) {}

    void setRules(ScanRules rules);
    ScanRules rules() const { return m_rules; }
    /**
     * The text is about to change at pos: the states after it move with the text until a check
     * meets one of them again. inserted may tell more characters than come (a count of bytes).
     */
    void edited(int pos, int removed, int inserted);
    /** Drops every saved state (the whole text changed its meaning: rules or document). */
    void reset()
    {
        m_checkpoints.clear();
        m_verified = 0;
        m_expectedLength = -1;
    }

    struct Result
    {
        bool done = false; // false: the markup state before the range is still being read; call again
        int start = 0;     // the range checked: widened to whole words
        int end = 0;
        QList<QPair<int, int>> marks; // the misspelled words, (start, length)
    };
    Result check(int from, int to);

    struct Correction
    {
        int start;
        int length;
        QString replacement;
    };
    /** The word just before a blank or punctuation typed at pos, when the auto-correct list has it. */
    std::optional<Correction> autoCorrectionBefore(int pos) const;

private:
    bool stateAt(int pos, int &base, ScanState &state);
    void dropKeptUpTo(int pos);

    const EditingInterface &m_editor;
    SpellChecker &m_checker;
    ScanRules m_rules;
    struct Checkpoint
    {
        int pos;
        ScanState state;
    };
    // The states there, by position (markup rules only): the first m_verified hold; those after
    // them were saved before an edit and hold again once a scan meets one of them.
    std::vector<Checkpoint> m_checkpoints;
    size_t m_verified = 0;
    int m_expectedLength = -1; // the text length the edits told of since the last check; -1: none
};
