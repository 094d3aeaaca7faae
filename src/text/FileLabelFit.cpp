/*
 * Shortens a path-like text by putting "..." in place of middle parts. The pieces that must stay
 * are measured first, and middle parts then use up the remaining width one by one, from the side
 * that direction selects.
 */
#include "text/FileLabelFit.h"

FileLabelParts splitFileLabel(const QString &fileName, const QString &separator)
{
    FileLabelParts split;
    split.parts = separator.isEmpty() ? QStringList{fileName} : fileName.split(separator);
    const QString &first = split.parts.first();
    // The length test keeps a lone ":" from counting as a drive or scheme.
    split.keepFirst = first.size() >= 2 && first.endsWith(QLatin1Char(':'));
    return split;
}

QString fitFileLabel(const QString &fileName, const QString &separator, TDirection direction, int width,
                     const std::function<int(const QString &)> &textWidth)
{
    if (fileName.isEmpty() || textWidth(fileName) <= width)
        return fileName;
    const FileLabelParts split = splitFileLabel(fileName, separator);
    const QStringList &parts = split.parts;
    const QString ellipsis = QStringLiteral("...") + separator;
    const QString &last = parts.last();
    // A text of one part ends here, being already wider than width, so below this the first and
    // last parts are distinct.
    if (textWidth(ellipsis) + textWidth(last) >= width)
        return last;
    const QString first = split.keepFirst ? parts.first() + separator : QString();
    const int start = split.keepFirst ? 1 : 0;
    const int fixed = textWidth(first) + textWidth(ellipsis) + textWidth(last);
    if (fixed >= width)
        return ellipsis + last;
    // A part whose sum equals the width is still taken; only a wider one stops the walk.
    QString middle;
    // At one pixel per character and width 18, "C:/aaaa/bb/cc/d.txt" has 12 fixed. From the end,
    // "cc/" makes 15 and "bb/cc/" 18, giving "C:/.../bb/cc/d.txt"; from the start, "aaaa/" makes
    // 17, giving "C:/aaaa/.../d.txt".
    if (direction == TDirection::drFromLeft) {
        for (int i = parts.size() - 2; i >= start; --i) {
            const QString candidate = parts[i] + separator + middle;
            if (fixed + textWidth(candidate) > width)
                break;
            middle = candidate;
        }
        return first + ellipsis + middle + last;
    }
    for (int i = start; i <= parts.size() - 2; ++i) {
        const QString candidate = middle + parts[i] + separator;
        if (fixed + textWidth(candidate) > width)
            break;
        middle = candidate;
    }
    return first + middle + ellipsis + last;
}
