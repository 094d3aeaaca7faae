#pragma once

#include "spelling/SpellScanner.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <optional>

class EditingInterface;
class SpellChecker;

/**
 * Checking parts of the text as it is edited and scrolled, without reading the whole text: a range
 * is widened to whole words and checked; the markup state at its start comes from the nearest saved
 * state before it (one every kCheckpointSpacing characters, made as the text is first read up to
 * there), so a check reads at most that much text before the range. An edit drops the saved states
 * after it.
 */
class LiveCheck
{
public:
    static constexpr int kCheckpointSpacing = 16384;
    /** Most characters read to build saved states in one call of check(). */
    static constexpr int kReadBudget = 1 << 20;

    LiveCheck(const EditingInterface &editor, SpellChecker &checker) : m_editor(editor), m_checker(checker) {}

    void setRules(ScanRules rules);
    ScanRules rules() const { return m_rules; }
    /** The text is about to change at pos: the states after it no longer hold. */
    void edited(int pos, int removed, int inserted);
    /** Drops every saved state (the whole text changed its meaning: rules or document). */
    void reset() { m_checkpoints.clear(); }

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

    const EditingInterface &m_editor;
    SpellChecker &m_checker;
    ScanRules m_rules;
    QMap<int, ScanState> m_checkpoints; // position -> state there (markup rules only)
};
