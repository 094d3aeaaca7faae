#include "markup/MarkupFinding.h"

#include <algorithm>

QString MarkupFinding::where() const
{
    return QStringLiteral("line %1 column %2").arg(line).arg(column);
}

QString MarkupFinding::text() const
{
    return (level == Level::Error ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) + message;
}

namespace {

/** Bytes of the UTF-8 sequence led by c (1 for a stray continuation byte, as a decoder skips it). */
int sequenceLength(unsigned char c)
{
    if (c >= 0xF0 && c < 0xF8)
        return 4;
    if (c >= 0xE0)
        return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

} // namespace

void placeFindings(QList<MarkupFinding> &findings, const QByteArray &utf8)
{
    std::stable_sort(findings.begin(), findings.end(), [](const MarkupFinding &a, const MarkupFinding &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    qsizetype at = 0;    // byte offset of the walk
    qint64 position = 0; // UTF-16 index with CR LF breaks
    int line = 1;
    int column = 1;
    // Moves to the next character; false at a line break or the end, where the walk stays.
    const auto stepInLine = [&]() {
        if (at >= size || data[at] == '\r' || data[at] == '\n')
            return false;
        const unsigned char c = static_cast<unsigned char>(data[at]);
        const int length = int(std::min<qsizetype>(sequenceLength(c), size - at));
        ++column;
        position += length == 4 ? 2 : 1;
        at += length;
        return true;
    };
    const auto nextLine = [&]() {
        while (stepInLine()) {
        }
        if (at >= size)
            return false;
        at += data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1;
        position += 2;
        ++line;
        column = 1;
        return true;
    };
    for (MarkupFinding &finding : findings) {
        while (line < finding.line && nextLine()) {
        }
        while (line == finding.line && column < finding.column && stepInLine()) {
        }
        finding.position = int(std::min<qint64>(position, INT_MAX));
    }
}

void shiftPositions(QList<int> &positions, int position, int delta)
{
    for (int &at : positions) {
        if (delta > 0 && at >= position)
            at += delta;
        else if (delta < 0 && at > position)
            at = std::max(position, at + delta);
    }
}
