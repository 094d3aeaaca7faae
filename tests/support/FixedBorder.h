#pragma once

#include <QString>
#include <Qt>

class QWidget;

/**
 * What is wrong with the window flags of a window with a fixed border: it must be of the type given
 * (Qt::Dialog, or Qt::Tool for a tool-window border), have a title and a close box, no minimize,
 * maximize or help button, and a fixed size. Empty when nothing is wrong.
 */
QString fixedBorderFault(const QWidget *window, Qt::WindowType type);
