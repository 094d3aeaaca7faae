#pragma once

#include <QString>

#include <span>

/** One of the colour translator's named colours: its name as shown and its value "RRGGBB". */
struct NamedColor
{
    const char *name;
    const char *hex;
};

/**
 * The 140 colour keywords of the web (the CSS named colours without the Grey spellings), in the
 * translator's order. Aqua and Cyan share 00FFFF and Fuchsia and Magenta FF00FF; the first of each
 * pair is the one a value shows.
 */
std::span<const NamedColor> namedColors();

/** The name of the first table entry whose value is exactly hex (six capitals), or "". */
QString colorNameOf(const QString &hex);

/** The table index of the name, compared without regard to case; -1 when it is not in the table. */
int namedColorIndex(const QString &name);
