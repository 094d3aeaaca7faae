/*
 * Splits by recording the delimiter positions once, so that a field is later cut out between two
 * neighbouring positions without searching the text again.
 */
#include "text/zkTokenizer.h"

#include <QList>

namespace {

struct SplitState
{
    QString text;
    QChar delimiter;
    QList<qsizetype> delimiterAt; // positions of the delimiters, in order
};

SplitState &state()
{
    static SplitState s;
    return s;
}

} // namespace

int splitFields(const QString &text, QChar delimiter)
{
    SplitState &s = state();
    s.text = text;
    s.delimiter = delimiter;
    s.delimiterAt.clear();
    for (qsizetype i = s.text.indexOf(delimiter); i >= 0; i = s.text.indexOf(delimiter, i + 1))
        s.delimiterAt.append(i);
    return int(s.delimiterAt.size()) + 1;
}

QString getField(int n)
{
    const SplitState &s = state();
    const qsizetype count = s.delimiterAt.size() + 1;
    if (count == 1)
        return s.text;
    if (n <= 0)
        return QString();
    const qsizetype k = std::min<qsizetype>(n, count); // 1-based field reached
    // With "a,bc,d" the positions are 1 and 4: field 2 starts just after the first, at 2, and ends
    // at the second, giving "bc".
    const qsizetype start = k == 1 ? 0 : s.delimiterAt[k - 2] + 1;
    const qsizetype end = k == count ? s.text.size() : s.delimiterAt[k - 1];
    return s.text.mid(start, end - start);
}
