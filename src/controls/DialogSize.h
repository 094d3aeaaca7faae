#pragma once

#include <QSize>

class QWidget;

/**
 * Fixes the client size of a dialog with a fixed border: the size its window description gives,
 * or more where its layout needs more room in the font in use (a wider desktop font), with
 * word-wrapping labels wrapped at the resulting width. Call it once the layout is complete.
 */
void setFixedClientSize(QWidget *dialog, QSize designed);
