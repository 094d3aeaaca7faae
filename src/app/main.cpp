#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vantor Quillo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantor Quillo - Untitled.txt"));
    window.show();
    return app.exec();
}
