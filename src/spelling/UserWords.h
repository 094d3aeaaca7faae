#pragma once

#include "platform/Result.h"

#include <QString>

class SpellChecker;

/**
 * The user's own lists as the checker uses them: the words of the active custom dictionary and the
 * auto-correct pairs, each kept in its file (ListFile: locked, atomic) and in the checker at once.
 */
class UserWords
{
public:
    explicit UserWords(SpellChecker &checker) : m_checker(checker) {}

    /** The active custom dictionary's file; empty: none (Add and Auto-Correct are off). */
    void setCustomDictionary(const QString &path);
    QString customDictionary() const { return m_custom; }
    bool hasCustomDictionary() const { return !m_custom.isEmpty(); }
    void setAutoCorrectFile(const QString &path);

    /** Reads both files again (another window may have added to them). */
    void reload();

    /** Each fails with the error text when the file could not be written; the checker follows what the file holds. */
    Result<void> add(const QString &word);
    Result<void> remove(const QString &word);
    Result<void> addAutoCorrect(const QString &word, const QString &replacement);
    Result<void> removeAutoCorrect(const QString &word);

private:
    SpellChecker &m_checker;
    QString m_custom;
    QString m_autoCorrect;
};
