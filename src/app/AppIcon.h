#pragma once

#include <QIcon>

/** The program's own icon (the same picture the desktop entry installs into the hicolor theme). */
QIcon quilloIcon();
