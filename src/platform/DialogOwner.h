#pragma once

class QWidget;

/**
 * The window a dialog or message box about to open takes as its parent: the modal dialog that asks,
 * else the program's main window. Never a popup or tool window, which closes (and frees its children)
 * as soon as another window takes the activation. Null before any window exists.
 */
QWidget *dialogOwner();
