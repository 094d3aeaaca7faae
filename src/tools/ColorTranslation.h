#pragma once

#include <QString>

#include <optional>

/** A colour as 0xBBGGRR (red in the low byte) from components 0..255. */
quint32 rgbColor(int red, int green, int blue);

/** The colour's components in decimal joined by ",": "255,0,128". */
QString tripletText(quint32 color);

/** The nearest of the web-safe levels 0, 51, 102, 153, 204, 255 to a component 0..255 (25 gives 0, 26 gives 51). */
int webSafeLevel(int component);

/** The colour with each component moved to its nearest web-safe level. */
quint32 webSafeColor(quint32 color);

/**
 * What an RGB box of the colour translator holds once it is left: a whole number above 255 becomes
 * "255" and one below 0 "0"; any other text, in range or not a number, stays as it is.
 */
QString leftComponentText(const QString &text);

/**
 * What the hexadecimal box holds once it is left: trimmed and in capitals; unless empty, padded with
 * "0" to six characters (so FFF becomes FFF000) and every character that is no hexadecimal digit
 * replaced by "0".
 */
QString leftHexText(const QString &text);

/** Which notation the colour translator translates from. */
enum class ColorMode { Rgb, Hex, Name };

/** The result of a translation, and where the window puts the focus when it failed. */
enum class TranslateOutcome {
    Translated,
    BadRgb,      // a box is empty or no whole number: focus the red box
    BadHex,      // fewer than six characters or no hexadecimal digits: select the hexadecimal box
    UnknownName, // no such colour name: nothing changes
};

/** The texts of the colour translator's boxes and the colours of its two swatches. */
struct ColorBoxes
{
    QString red, green, blue; // the RGB boxes
    QString hex;              // six hexadecimal digits, no "#"
    QString name;             // the colour name box
    QString webSafeRgb;       // the nearest web-safe colour as a triplet
    QString webSafeHex;       // ... and as six digits
    std::optional<quint32> original; // the original swatch; nullopt: empty
    std::optional<quint32> webSafe;  // the web-safe swatch

    /** True when the original colour is itself web-safe (the marker is shown). */
    bool isWebSafe() const { return original && hex == webSafeHex; }
    /** The RGB copy text: the three boxes as shown, joined by ",". */
    QString rgbText() const;
};

/**
 * Translates the colour given in one notation into the others and computes its nearest web-safe
 * colour. From RGB every box is clamped to 0..255 first; from RGB and hexadecimal the colour's name
 * is looked up (a colour without one leaves the name empty); a name is matched without regard to
 * case and shown with the table's capitals. On failure nothing changes.
 */
TranslateOutcome translateColor(ColorBoxes &boxes, ColorMode mode);
