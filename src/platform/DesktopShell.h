#pragma once

#include <QString>

class QWidget;

/**
 * Carries out the desktop's default action for a file, as a double click in the file manager
 * would (the hourglass shown meanwhile). A name holding "*" or "?" acts on every file of its folder
 * that matches it. False when the file or folder is missing, nothing matches or the desktop
 * refuses.
 */
bool shellDefaultAction(const QString &path);

/**
 * The visual-style test: true while the program draws themed controls, false under Qt's plain
 * "Windows" style (the classic look). Dialogs then give their pages the 0xFEFCFC background.
 */
bool visualStylesActive();

/** While visual styles are active, gives a dialog page that light background, which its groups and boxes inherit. */
void giveThemedPageFace(QWidget *page);
