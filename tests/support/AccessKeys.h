#pragma once

#include <QList>
#include <QStringList>

class QAction;
class QWidget;

/**
 * The access keys that two or more of a window's shown controls claim, one line each
 * ("Alt+N: &Next >> / Include &NOFRAMES tag"); empty when every letter leads to one control.
 * Buttons, check boxes, radio buttons, group boxes, tab captions and labels with a buddy count;
 * controls on a hidden page do not. Letters compare without case, as the keys do.
 */
QStringList accessKeyClashes(const QWidget *window);

/** The same for a menu bar's or a menu's items (the actions that are visible). */
QStringList accessKeyClashes(const QList<QAction *> &items);
