/*
 * Builds the notice text from the oddities found in a file and the line break it will be saved
 * with.
 */
#include "app/FileNotice.h"

#include <QStringList>

namespace {

QString breakName(LineBreak style)
{
    switch (style) {
    case LineBreak::CrLf:
        return QStringLiteral("CR LF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("LF");
}

} // namespace

QString fileNoticeText(const TextOddities &oddities, const TextFormat &format)
{
    // Both parts can apply, and are then joined by a blank. With neither, join returns an empty
    // string, which hides the bar.
    QStringList parts;
    if (oddities.binary)
        parts << QStringLiteral("This file looks binary: it holds NUL characters. It is open read-only; choose Edit "
                                "Anyway to change it.");
    if (oddities.mixedBreaks)
        parts << QStringLiteral("The file breaks its lines in more than one way. Saving it writes every line break as ")
                     + breakName(format.lineBreak) + QStringLiteral(", the first kind in the file.");
    return parts.join(QLatin1Char(' '));
}
