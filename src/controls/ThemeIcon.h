#pragma once

#include <QIcon>
#include <QStyle>

/**
 * The icon of a freedesktop icon name: from the desktop's icon theme; without one (a bare X
 * session) from the symbolic icons of the Adwaita theme when installed; else the style's fallback
 * pixmap, or a null icon (the button then shows its caption).
 */
QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);
