/*
 * Converts colours to and from hexadecimal text, turns backslashes round and looks up a folder.
 * Both readers of hexadecimal text end in parseSixDigits() and differ only in how they treat a
 * short text.
 */
#include "text/zkWinUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Needs at least six characters, as it indexes without checking the length; both callers see to
// that first.
std::optional<quint32> parseSixDigits(const QString &text)
{
    quint32 channels[3] = {0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            return std::nullopt;
        // Two digits make one channel: "FF8000" gives 255, 128 and 0, packed below as 0x0080FF.
        channels[i / 2] = channels[i / 2] * 16 + quint32(digit);
    }
    return channels[0] | channels[1] << 8 | channels[2] << 16;
}


} // namespace

QString slashesFromBackslashes(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString colorToHex(quint32 color)
{
    // Swaps the outer bytes and drops everything above bit 23: 0x0080FF becomes 0xFF8000.
    const quint32 rgb = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> hexToColor(const QString &text)
{
    return parseSixDigits(text.size() >= 6 ? text : text.leftJustified(6, QLatin1Char('0')));
}

std::optional<quint32> hexToColorStrict(const QString &text)
{
    if (text.size() < 6)
        return std::nullopt;
    return parseSixDigits(text);
}

QString favoritesFolder()
{
    // The order decides when both folders exist: "Favorites" wins.
    for (const char *name : {"Favorites", "Bookmarks"}) {
        const QString candidate = QDir::homePath() + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QString();
}
