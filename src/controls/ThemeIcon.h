#pragma once

#include <QIcon>
#include <QStyle>

#include <initializer_list>

/**
 * The icon of a freedesktop icon name: from the desktop's icon theme; without one (a bare X
 * session) from the symbolic icons of the Adwaita theme when installed; else the style's fallback
 * pixmap, or a null icon (the button then shows its caption).
 */
QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);

/**
 * As above for the first of several names that the theme has, else the first that has a symbolic
 * Adwaita icon: a name the symbolic set lacks takes a kindred one of the same family, rather than
 * the style's pixmap, which looks foreign (and greyed) beside the others.
 */
QIcon themeIcon(std::initializer_list<const char *> names, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);
