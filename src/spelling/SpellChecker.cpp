/*
 * Judges a word in stages: first the option rules, which look at its shape and the character after
 * it, then the ignored and custom lists, then the engine, whose answers are cached by exact
 * spelling. While suggestions may offer custom words, these are also copied into the engine, and
 * m_engineAdded records the ones really put there so that only they are taken out again. A change
 * to the ignored or custom words ends in the callback.
 */
#include "spelling/SpellChecker.h"

#include "spelling/SpellOptions.h"

namespace {

constexpr int kCacheLimit = 200000;
constexpr int kAbbreviationLength = 4;

bool hasDigit(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

bool hasLetter(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

// The second test keeps out text without case: "2024" equals its own upper case but also its lower
// case. "A4" passes.
bool allUpper(const QString &word)
{
    return word == word.toUpper() && word != word.toLower();
}

} // namespace

SpellChecker::SpellChecker(SpellEngine *engine) : m_engine(engine) {}

void SpellChecker::setEngine(SpellEngine *engine)
{
    m_engine = engine;
    // The new engine has been given no custom words yet. With the record and the flag reset,
    // setOptions() sees a difference and copies them in if the options want them.
    m_engineAdded.clear();
    m_engineHasCustom = false;
    m_cache.clear();
    setOptions(m_options);
}

// The cache can outlive a change of options because isCorrect() applies them before the cache is
// reached; it is emptied only when words move into or out of the engine.
void SpellChecker::setOptions(int options)
{
    m_options = options;
    // Custom words take part in the suggestions unless those come from the main dictionaries only.
    const bool wanted = !(options & int(SpellOption::SuggestMainOnly));
    if (m_engine && wanted != m_engineHasCustom)
        syncEngineWords(wanted);
}

void SpellChecker::syncEngineWords(bool add)
{
    if (add) {
        for (const QString &word : std::as_const(m_custom))
            engineAdd(word);
    } else {
        for (const QString &word : std::as_const(m_engineAdded))
            m_engine->removeWord(word);
        m_engineAdded.clear();
    }
    m_engineHasCustom = add;
    m_cache.clear();
}

void SpellChecker::engineAdd(const QString &word)
{
    // Only words the dictionaries lack: removing one later must never take a dictionary word away.
    if (!m_engineAdded.contains(word) && !m_engine->isCorrect(word)) {
        m_engine->addWord(word);
        m_engineAdded.insert(word);
    }
}

bool SpellChecker::isCorrect(const SpellWord &word)
{
    const QString &w = word.word;
    if (!m_engine || !hasLetter(w))
        return true;
    if ((m_options & int(SpellOption::IgnoreNumbers)) && hasDigit(w))
        return true;
    if ((m_options & int(SpellOption::IgnoreUppercase)) && w.size() > 1 && allUpper(w))
        return true;
    // With the limit of 4, "Prof" before a full stop passes unchecked, while "approx" still goes
    // to the lists and the engine.
    if ((m_options & int(SpellOption::IgnoreAbbreviations)) && word.after == u'.' && w.size() <= kAbbreviationLength
        && !hasDigit(w))
        return true;
    return isCorrectWord(w);
}

bool SpellChecker::listed(const QSet<QString> &set, const QString &word) const
{
    if (set.contains(word))
        return true;
    // A word written with a capital or in capitals matches its plain form in the list.
    const QString lower = word.toLower();
    if (lower != word && set.contains(lower))
        return true;
    // "PARIS" is first looked up as "paris", then as "Paris", so a listed name also covers its
    // capitals. The reverse does not hold: "paris" does not match a listed "Paris".
    if (allUpper(word) && word.size() > 1) {
        const QString capitalised = lower.left(1).toUpper() + lower.mid(1);
        return set.contains(capitalised);
    }
    return false;
}

bool SpellChecker::isCorrectWord(const QString &word)
{
    if (!m_engine)
        return true;
    // The lists come before the cache, so a newly ignored or added word counts at once even if the
    // engine's refusal is cached.
    if (m_ignored.contains(word.toLower()) || listed(m_custom, word))
        return true;
    const auto cached = m_cache.constFind(word);
    if (cached != m_cache.constEnd())
        return *cached;
    const bool right = m_engine->isCorrect(word);
    if (m_cache.size() >= kCacheLimit)
        m_cache.clear();
    m_cache.insert(word, right);
    return right;
}

QStringList SpellChecker::suggestions(const QString &word)
{
    return m_engine ? m_engine->suggest(word) : QStringList();
}

void SpellChecker::setCustomWords(const QStringList &words)
{
    // The old words must leave the engine before m_custom is replaced. This also resets
    // m_engineHasCustom, without which setOptions() below would see no difference and not hand
    // over the new words.
    if (m_engine && m_engineHasCustom)
        syncEngineWords(false);
    const QSet<QString> before = m_custom;
    m_custom = QSet<QString>(words.begin(), words.end());
    setOptions(m_options);
    m_cache.clear();
    if (m_custom != before)
        listsChanged();
}

void SpellChecker::addCustomWord(const QString &word)
{
    if (m_custom.contains(word))
        return;
    m_custom.insert(word);
    if (m_engine && m_engineHasCustom)
        engineAdd(word);
    listsChanged();
}

void SpellChecker::removeCustomWord(const QString &word)
{
    if (!m_custom.remove(word))
        return;
    // True only for a word engineAdd() really handed over; a custom word the dictionaries had
    // already stays in the engine.
    if (m_engine && m_engineAdded.remove(word))
        m_engine->removeWord(word);
    m_cache.clear();
    listsChanged();
}

void SpellChecker::ignoreAll(const QString &word)
{
    if (!m_ignored.contains(word.toLower())) {
        m_ignored.insert(word.toLower());
        listsChanged();
    }
}

void SpellChecker::unignore(const QString &word)
{
    if (m_ignored.remove(word.toLower()))
        listsChanged();
}

void SpellChecker::listsChanged() const
{
    if (m_listsChanged)
        m_listsChanged();
}

void SpellChecker::setAutoCorrect(const QList<QPair<QString, QString>> &pairs)
{
    m_autoCorrect.clear();
    for (const auto &[word, replacement] : pairs)
        m_autoCorrect.insert(word, replacement);
}

void SpellChecker::addAutoCorrect(const QString &word, const QString &replacement)
{
    m_autoCorrect.insert(word, replacement);
}

void SpellChecker::removeAutoCorrect(const QString &word)
{
    m_autoCorrect.remove(word);
}

QString SpellChecker::autoCorrection(const QString &word) const
{
    // The lookup is case-sensitive, and an unknown word gives an empty string.
    return m_autoCorrect.value(word);
}
