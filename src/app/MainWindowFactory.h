#pragma once

#include <QStringList>

class FeatureHost;
class QMainWindow;
class QWidget;

/** A main window just built: the caller owns window; host is the same object seen by features. */
struct BuiltMainWindow
{
    QMainWindow *window;
    FeatureHost &host;
};

/** Builds the main window with every feature installed, as the program starts it. */
BuiltMainWindow createMainWindow(const QStringList &arguments = {}, QWidget *parent = nullptr);
