#pragma once

#include <QLatin1String>
#include <QWidget>

/** The child of window with that object name; a missing one ends the test run, naming it. */
template<class T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}
