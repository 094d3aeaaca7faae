#include "platform/DialogOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QWidget *dialogOwner()
{
    if (QWidget *asking = QApplication::activeModalWidget())
        return asking;
    // The outermost window of whatever is active: the AutoComplete popup, the help window and the
    // modeless find dialogs all belong to the main window.
    QWidget *window = QApplication::activeWindow();
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    if (window)
        return window;
    // Nothing is active (the program is in the background, or starting).
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(top) && top->isVisible())
            return top;
    }
    return nullptr;
}
