/*
 * Keeps two word files and the checker's lists in step. Setting a path reads that file and hands
 * its parsed lines to the checker. An edit instead goes through ListFile::update, whose callback
 * changes the lines just read under the lock, and the lines it reports are parsed for the checker
 * in turn. With an empty path the setters clear the checker's list, and the edits return without
 * touching a file.
 */
#include "spelling/UserWords.h"

#include "spelling/SpellChecker.h"
#include "spelling/WordLists.h"

namespace {

// Hunspell's personal dictionary format: a word may carry "/flags"; a leading "*" forbids it.
QStringList plainWords(const QStringList &lines)
{
    QStringList words;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('*')))
            continue;
        // "word/AB" becomes "word", while "/AB" becomes an empty string, which the removal after
        // the loop takes out.
        words << line.section(QLatin1Char('/'), 0, 0).trimmed();
    }
    words.removeAll(QString());
    return words;
}

QString pairLine(const QString &word, const QString &replacement)
{
    return word + QLatin1Char('\t') + replacement;
}

} // namespace

void UserWords::setCustomDictionary(const QString &path)
{
    m_custom = path;
    m_checker.setCustomWords(path.isEmpty() ? QStringList() : plainWords(ListFile(path).read()));
}

void UserWords::setAutoCorrectFile(const QString &path)
{
    m_autoCorrect = path;
    m_checker.setAutoCorrect(path.isEmpty() ? QList<QPair<QString, QString>>() : autoCorrectPairs(ListFile(path).read()));
}

void UserWords::reload()
{
    setCustomDictionary(m_custom);
    setAutoCorrectFile(m_autoCorrect);
}

Result<void> UserWords::add(const QString &word)
{
    if (m_custom.isEmpty() || word.isEmpty())
        return {};
    QStringList lines;
    const Result<void> written = ListFile(m_custom).update([&word](QStringList &current) {
        // Tested on the lines read under the lock, so a word that another window has added
        // meanwhile is not written twice.
        if (!current.contains(word))
            current.append(word);
    }, &lines);
    m_checker.setCustomWords(plainWords(lines));
    // plainWords cuts a line such as "and/or" down to "and", so the word is also given to the
    // checker in full.
    if (written)
        m_checker.addCustomWord(word);
    return written;
}

Result<void> UserWords::remove(const QString &word)
{
    if (m_custom.isEmpty())
        return {};
    QStringList lines;
    const Result<void> written = ListFile(m_custom).update([&word](QStringList &current) { current.removeAll(word); }, &lines);
    m_checker.setCustomWords(plainWords(lines));
    return written;
}

Result<void> UserWords::addAutoCorrect(const QString &word, const QString &replacement)
{
    // The first tab in a line ends the word, so a word holding one would be read back as a shorter
    // word with a different replacement.
    if (m_autoCorrect.isEmpty() || word.isEmpty() || word.contains(QLatin1Char('\t')) || replacement.contains(QLatin1Char('\t')))
        return {};
    QStringList lines;
    const Result<void> written = ListFile(m_autoCorrect).update([&](QStringList &current) {
        // One pair per word: a new replacement takes the old one's place.
        current.erase(std::remove_if(current.begin(), current.end(),
                                     [&word](const QString &line) { return line.section(QLatin1Char('\t'), 0, 0) == word; }),
                      current.end());
        // A replaced pair moves to the end of the file, since its old line has been erased.
        current.append(pairLine(word, replacement));
    }, &lines);
    m_checker.setAutoCorrect(autoCorrectPairs(lines));
    return written;
}

Result<void> UserWords::removeAutoCorrect(const QString &word)
{
    if (m_autoCorrect.isEmpty())
        return {};
    QStringList lines;
    const Result<void> written = ListFile(m_autoCorrect).update([&word](QStringList &current) {
        // Matches the text before the first tab exactly, case included. A line without a tab
        // counts as all word, so it goes too when it equals the word.
        current.erase(std::remove_if(current.begin(), current.end(),
                                     [&word](const QString &line) { return line.section(QLatin1Char('\t'), 0, 0) == word; }),
                      current.end());
    }, &lines);
    m_checker.setAutoCorrect(autoCorrectPairs(lines));
    return written;
}
