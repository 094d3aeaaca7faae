/*
 * Splits a mask at ";" into classified parts once, in the constructor, and later tests names
 * against each of those parts. Parts that accept everything or only compare an ending are
 * recognised up front, so that matchCount runs the general matcher just for what is left. That
 * matcher is globMatch, wrapped by matchesWildcard, which adds the rule for names without a dot.
 */
#include "folders/FileMask.h"

#include <QList>

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// "*" any run, "?" any one character; backtracks only to the last "*", so it is linear in practice.
bool globMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // Lets the last "*" take one more character and retries behind it. With "*ab" and
            // "aab" the "b" fails at position 1, so the star swallows the first "a" and "ab" then
            // matches from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so the rest of the pattern can match only if it is all stars, which
    // accept an empty run.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool hasWildcard(QStringView text)
{
    return text.contains(u'*') || text.contains(u'?');
}

} // namespace

// For example "read*.*" fails on "README" as written, but without its last two characters it is
// "read*", which matches.
bool matchesWildcard(QStringView pattern, QStringView name)
{
    if (globMatch(pattern, name))
        return true;
    // "name.*" stands for the name with any extension or none.
    return pattern.endsWith(u".*") && !name.contains(u'.') && globMatch(pattern.chopped(2), name);
}

FileMask::FileMask(const QString &mask)
{
    for (const QStringView part : QStringView(mask).split(u';')) {
        if (part.isEmpty())
            continue;
        Part made;
        if (part == u"*" || part == u"*.*") {
            made.kind = Part::Any;
        } else if (part.startsWith(u'*') && !hasWildcard(part.mid(1)) && !part.endsWith(u".*")) {
            made.kind = Part::Suffix;
            made.text = part.mid(1).toString();
        } else {
            made.kind = Part::Pattern;
            made.text = part.toString();
        }
        m_parts.push_back(made);
    }
    // A mask such as "" or ";;" yields no part. The default Part is of kind Any, so the list is
    // not empty and such a mask matches each name once.
    if (m_parts.empty())
        m_parts.push_back(Part{});
}

int FileMask::matchCount(QStringView name) const
{
    int count = 0;
    for (const Part &part : m_parts) {
        switch (part.kind) {
        case Part::Any:
            ++count;
            break;
        case Part::Suffix:
            count += name.endsWith(part.text, Qt::CaseInsensitive) ? 1 : 0;
            break;
        case Part::Pattern:
            count += matchesWildcard(part.text, name) ? 1 : 0;
            break;
        }
    }
    return count;
}
