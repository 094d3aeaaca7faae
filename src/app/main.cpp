#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/Main.h"
#include "platform/QtPromptService.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --version and --help answer without a display, so before the application object exists.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const ProgramOption option = programOption(arguments); option != ProgramOption::None) {
        const QString text = option == ProgramOption::Version ? versionText() : usageText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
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
