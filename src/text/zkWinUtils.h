#pragma once

#include <QString>

#include <optional>

/** The text with every "\" replaced by "/". */
QString slashesFromBackslashes(const QString &text);

/** A 0xBBGGRR colour as six upper-case hexadecimal digits in the order red, green, blue ("RRGGBB"). */
QString colorToHex(quint32 color);

/**
 * "RRGGBB" read as a 0xBBGGRR colour, the lenient way: a shorter text is padded with "0" to six
 * characters, characters after the sixth are ignored, hexadecimal digits in either case. nullopt
 * when one of the six is not a hexadecimal digit.
 */
std::optional<quint32> hexToColor(const QString &text);
/** As hexToColor(), but a text shorter than six characters fails. */
std::optional<quint32> hexToColorStrict(const QString &text);

/** The user's bookmarks folder ("Favorites" or "Bookmarks" in the home folder), or "" when there is none. */
QString favoritesFolder();
