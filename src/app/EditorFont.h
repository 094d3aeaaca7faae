#pragma once

#include <QFont>
#include <QString>

/**
 * The editor font for the stored settings: family at pointSize (style bit 1 bold, bit 2 italic).
 * A family that is not installed (the default "Tahoma" on most desktops) gives way to the
 * desktop's fixed-width font at the desktop's size, so the text never falls back to a small
 * proportional face; the style still applies.
 */
QFont editorFontFor(const QString &family, int pointSize, int style);
