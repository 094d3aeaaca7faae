#include "app/MainWindowFactory.h"

#include "app/Main.h"

BuiltMainWindow createMainWindow(const QStringList &arguments, QWidget *parent)
{
    auto *window = new TQLMain(arguments, parent);
    return {window, *window};
}
