/*
 * Turns the compact vocabulary tables into the lists AutoComplete offers. Both lookups first bring
 * the names into the case the tables use and then take the first row that fits, so the order of
 * rows decides between overlapping ones. The matched row's tokens are then expanded into finished
 * entries, with shared groups filled in where they are named.
 */
#include "html/VocabularyTables.h"

namespace autocomp::tables {

namespace {

// Calls itself for a group, so groups may name other groups but must never lead back to
// themselves. A group name that is not in the vocabulary adds nothing.
void appendTokens(QStringList &entries, const Vocabulary &vocabulary, const char *tokens)
{
    const QStringList list = QString::fromLatin1(tokens).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : list) {
        if (token.startsWith(QLatin1Char('@'))) {
            for (const Group &g : vocabulary.groups) {
                if (token == QLatin1String(g.name))
                    appendTokens(entries, vocabulary, g.tokens);
            }
        } else if (token.contains(QLatin1Char('=')) || token.contains(QLatin1Char(':'))
                   || token.endsWith(QLatin1Char('-'))) {
            // Tested before the endings below, so a token such as xml:lang stays whole. Of the
            // rest, WIDTH# becomes WIDTH="#" and WIDTH becomes WIDTH="".
            entries.append(token);
        } else if (token.endsWith(QLatin1Char('#'))) {
            entries.append(token.chopped(1) + QLatin1String("=\"#\""));
        } else if (token.endsWith(QLatin1Char('*'))) {
            entries.append(token.chopped(1));
        } else {
            entries.append(token + QLatin1String("=\"\""));
        }
    }
}

} // namespace

bool namesContain(const char *names, const QString &name)
{
    const QStringList list = QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &n : list) {
        if (n == name)
            return true;
        // Only the length and the first letter count, so hr matches as well as h1.
        if (n == QLatin1String("h?") && name.size() == 2 && name.at(0) == QLatin1Char('h'))
            return true;
    }
    return false;
}

QStringList templatesFor(std::span<const char *const> entries, bool xmlClosing)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    // With "x|y" the result is x, or y for XML closing; "x|" gives x or nothing; a plain "x"
    // serves both.
    for (const char *entry : entries) {
        const QString both = QString::fromLatin1(entry);
        const qsizetype bar = both.indexOf(QLatin1Char('|'));
        if (bar < 0)
            out.append(both);
        else if (!xmlClosing)
            out.append(both.left(bar));
        else if (bar + 1 < both.size())
            out.append(both.mid(bar + 1));
    }
    return out;
}

QStringList entriesOf(const Vocabulary &vocabulary, const char *tokens)
{
    QStringList entries;
    appendTokens(entries, vocabulary, tokens);
    return entries;
}

// No value means the element offers no attributes at all; an element without a row still gets the
// common tokens.
std::optional<QStringList> attributeEntriesIn(const Vocabulary &vocabulary, const QString &element)
{
    const QString name = element.trimmed().toLower();
    if (namesContain(vocabulary.noAttributes, name))
        return std::nullopt;
    for (const ElementRow &row : vocabulary.elements) {
        if (namesContain(row.elements, name))
            return entriesOf(vocabulary, row.tokens);
    }
    return entriesOf(vocabulary, vocabulary.otherElements);
}

// Attributes are compared in upper case and elements in lower case, so the tables must be written
// that way. If no row fits, a default rule is returned.
ValueRule valueRuleIn(const Vocabulary &vocabulary, const QString &element, const QString &attribute)
{
    const QString name = element.trimmed().toLower();
    const QString attr = attribute.trimmed().toUpper();
    for (const ValueRow &row : vocabulary.values) {
        if (!namesContain(row.attributes, attr))
            continue;
        if (*row.elements && !namesContain(row.elements, name))
            continue;
        ValueRule rule;
        rule.source = row.source;
        // Splitting an empty string would give a list with one empty value, so the list is left
        // empty instead.
        if (*row.values)
            rule.values = QString::fromLatin1(row.values).split(QLatin1Char(','));
        return rule;
    }
    return {};
}

} // namespace autocomp::tables
