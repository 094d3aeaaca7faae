#include "app/AppIcon.h"
#include "app/Main.h"
#include "platform/QtPromptService.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The embedded browser shares its drawing contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("quillo"));
    QApplication::setWindowIcon(quilloIcon());
    QtPromptService dialogs;
    setPrompts(&dialogs);
    int result = 0;
    {
        TQLMain window(QApplication::arguments().mid(1));
        window.show();
        result = app.exec();
    }
    setPrompts(nullptr);
    return result;
}
