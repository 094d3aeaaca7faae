/*
 * Formats a colour as hex text and builds one from three fractions, which component clamps and
 * scales to bytes.
 */
#include "tools/PickedColor.h"

#include "text/zkWinUtils.h"
#include "tools/ColorTranslation.h"

#include <algorithm>
#include <cmath>

namespace {

int component(double fraction)
{
    // NaN compares false both ways and ends as 0.
    const double clamped = fraction > 0 ? std::min(fraction, 1.0) : 0.0;
    // Halves round up here: 0.5 gives 127.5 and so 128.
    return int(std::lround(clamped * 255));
}

} // namespace

QString pickedColorText(quint32 color)
{
    return QLatin1Char('#') + colorToHex(color);
}

quint32 colorFromFractions(double red, double green, double blue)
{
    return rgbColor(component(red), component(green), component(blue));
}
