#pragma once

#include <QString>

/** What the pixel picker copies: "#" and the colour's six upper-case digits RRGGBB, no line break. */
QString pickedColorText(quint32 color);

/**
 * A colour given as three fractions 0..1 (as the desktop portal's colour picker answers) as
 * 0xBBGGRR, each component rounded to the nearest of 0..255; values outside 0..1 are clamped.
 */
quint32 colorFromFractions(double red, double green, double blue);
