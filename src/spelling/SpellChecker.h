#pragma once

#include "spelling/SpellScanner.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/** The checking engine: the main dictionaries. */
class SpellEngine
{
public:
    virtual ~SpellEngine() = default;
    virtual bool isCorrect(const QString &word) = 0;
    virtual QStringList suggest(const QString &word) = 0;
    /** Words the suggestions may offer besides the dictionaries' (the custom words). */
    virtual void addWord(const QString &word) = 0;
    virtual void removeWord(const QString &word) = 0;
};

/**
 * Decides whether a word is spelled right, by the options, the words ignored for this window, the
 * custom words and the engine; remembers the engine's answers. Without an engine (no dictionary)
 * every word counts as right, so nothing is marked. Also holds the auto-correct pairs.
 */
class SpellChecker
{
public:
    explicit SpellChecker(SpellEngine *engine = nullptr);

    void setEngine(SpellEngine *engine);
    bool hasEngine() const { return m_engine != nullptr; }
    void setOptions(int options);
    int options() const { return m_options; }

    /** Is the word right where it stands (the option rules applied)? */
    bool isCorrect(const SpellWord &word);
    /** The engine's and the lists' answer for the word alone. */
    bool isCorrectWord(const QString &word);
    /** Suggestions, best first; from the main dictionaries only when that option is on. */
    QStringList suggestions(const QString &word);

    /** The custom words in use (the active custom dictionary's). */
    void setCustomWords(const QStringList &words);
    void addCustomWord(const QString &word);
    void removeCustomWord(const QString &word);
    /** Ignore All: for as long as the checker lives (the window's life). */
    void ignoreAll(const QString &word);
    void unignore(const QString &word);

    /**
     * Called whenever a word's answer may have changed through the lists (custom words changed, a
     * word ignored or no longer ignored), from whichever command did it: the live marks follow.
     */
    void setListsChanged(std::function<void()> handler) { m_listsChanged = std::move(handler); }

    void setAutoCorrect(const QList<QPair<QString, QString>> &pairs);
    void addAutoCorrect(const QString &word, const QString &replacement);
    void removeAutoCorrect(const QString &word);
    /** The replacement typed words get; empty when there is none. */
    QString autoCorrection(const QString &word) const;

private:
    bool listed(const QSet<QString> &set, const QString &word) const;
    void syncEngineWords(bool add);
    void engineAdd(const QString &word);
    void listsChanged() const;

    SpellEngine *m_engine = nullptr;
    int m_options = 0;
    QSet<QString> m_custom;
    QSet<QString> m_engineAdded; // custom words handed to the engine for its suggestions
    QSet<QString> m_ignored;     // lower case
    QHash<QString, QString> m_autoCorrect;
    std::function<void()> m_listsChanged;
    QHash<QString, bool> m_cache;
    bool m_engineHasCustom = false;
};
