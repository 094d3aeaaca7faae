/*
 * Converts a colour between decimal components, hexadecimal digits and a name, with a number
 * holding red in the low byte as the common form. translateColor reads the boxes of the chosen
 * notation, rejects bad input before it writes any box, fills in the other notations and then
 * derives the web-safe colour from the original one.
 */
#include "tools/ColorTranslation.h"

#include "text/zkWinUtils.h"
#include "tools/NamedColors.h"

namespace {

// Empty text, fractions and numbers too large for an int give nullopt; blanks around the number
// are accepted.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int red(quint32 color)
{
    return int(color & 0xFF);
}

int green(quint32 color)
{
    return int(color >> 8 & 0xFF);
}

int blue(quint32 color)
{
    return int(color >> 16 & 0xFF);
}

void showColor(ColorBoxes &boxes, quint32 color)
{
    boxes.red = QString::number(red(color));
    boxes.green = QString::number(green(color));
    boxes.blue = QString::number(blue(color));
    boxes.original = color;
}

} // namespace

quint32 rgbColor(int red, int green, int blue)
{
    // The masks keep a component from spilling into its neighbours' bytes; 255, 0, 128 packs to
    // 0x8000FF.
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

QString tripletText(quint32 color)
{
    return QStringLiteral("%1,%2,%3").arg(red(color)).arg(green(color)).arg(blue(color));
}

int webSafeLevel(int component)
{
    // Adding 25, just under half of the step 51, makes the integer division round to the nearest
    // level: 127 gives 152 / 51 = 2 and so 102, 128 gives 153 / 51 = 3 and so 153.
    return (component + 25) / 51 * 51;
}

quint32 webSafeColor(quint32 color)
{
    return rgbColor(webSafeLevel(red(color)), webSafeLevel(green(color)), webSafeLevel(blue(color)));
}

QString leftComponentText(const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value)
        return text;
    if (*value > 255)
        return QStringLiteral("255");
    if (*value < 0)
        return QStringLiteral("0");
    return text;
}

QString leftHexText(const QString &text)
{
    QString hex = text.trimmed().toUpper();
    if (hex.isEmpty())
        return hex;
    // Padding comes before the replacement below: "12g" becomes "12G000" and then "120000". Longer
    // text is not cut here.
    if (hex.size() < 6)
        hex = hex.leftJustified(6, QLatin1Char('0'));
    for (QChar &c : hex) {
        if (!QStringLiteral("0123456789ABCDEF").contains(c))
            c = QLatin1Char('0');
    }
    return hex;
}

QString ColorBoxes::rgbText() const
{
    return red + QLatin1Char(',') + green + QLatin1Char(',') + blue;
}

TranslateOutcome translateColor(ColorBoxes &boxes, ColorMode mode)
{
    switch (mode) {
    case ColorMode::Rgb: {
        // Checks all three boxes before the next loop clamps any, so that a bad blue box leaves
        // red and green as typed.
        for (QString *box : {&boxes.red, &boxes.green, &boxes.blue}) {
            if (!wholeNumber(*box))
                return TranslateOutcome::BadRgb;
        }
        for (QString *box : {&boxes.red, &boxes.green, &boxes.blue})
            *box = leftComponentText(*box);
        const quint32 color = rgbColor(*wholeNumber(boxes.red), *wholeNumber(boxes.green), *wholeNumber(boxes.blue));
        boxes.original = color;
        boxes.hex = colorToHex(color);
        boxes.name = colorNameOf(boxes.hex);
        break;
    }
    case ColorMode::Hex: {
        const QString hex = boxes.hex.toUpper();
        const std::optional<quint32> color = hexToColorStrict(hex);
        if (!color)
            return TranslateOutcome::BadHex;
        boxes.hex = leftHexText(hex).left(6);
        showColor(boxes, *color);
        boxes.name = colorNameOf(boxes.hex);
        break;
    }
    case ColorMode::Name: {
        const int index = namedColorIndex(boxes.name);
        if (index < 0)
            return TranslateOutcome::UnknownName;
        const NamedColor &entry = namedColors()[index];
        boxes.name = QLatin1String(entry.name);
        boxes.hex = QLatin1String(entry.hex);
        // The result is read without a test, so every hexadecimal text in the name table must be
        // one that hexToColorStrict accepts.
        showColor(boxes, *hexToColorStrict(boxes.hex));
        break;
    }
    }
    // Each case that gets this far has set the original colour, so the optional holds a value.
    const quint32 safe = webSafeColor(*boxes.original);
    boxes.webSafe = safe;
    boxes.webSafeHex = colorToHex(safe);
    boxes.webSafeRgb = tripletText(safe);
    return TranslateOutcome::Translated;
}
