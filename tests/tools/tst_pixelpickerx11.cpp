// The pixel picker on a real X11 display: a private Xvfb that this test starts itself, the pointer
// and the clicks sent through the X server with xdotool.
#include "app/Main.h"
#include "app/Settings.h"
#include "controls/zkRichEdit.h"
#include "support/TestEnv.h"
#include "tools/ColGrabTracker.h"
#include "tools/ColorToolsMenu.h"
#include "tools/PixelPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/** A window of one known colour that counts the clicks it receives. */
class Target : public QWidget
{
public:
    int presses = 0;

    Target()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0x12, 0xC0, 0xDE));
        setPalette(colours);
        setGeometry(100, 100, 200, 150);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class TstPixelPickerX11 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picksKnownPixel();
    void escapeCancels();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TQLMain> m_main;
    std::unique_ptr<Target> m_target;
    ColorToolsMenu *tools() const { return m_main->findChild<ColorToolsMenu *>(); }
};

void TstPixelPickerX11::init()
{
    QCOMPARE(PixelPicker::availableWay(), PixelPicker::Way::X11);
    m_env = std::make_unique<TestEnv>();
    settings() = Settings();
    m_main = std::make_unique<TQLMain>();
    m_main->setGeometry(320, 300, 300, 160);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_target = std::make_unique<Target>();
    m_target->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_target.get()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")}));
}

void TstPixelPickerX11::cleanup()
{
    m_target.reset();
    m_main.reset();
    m_env.reset();
}

void TstPixelPickerX11::picksKnownPixel()
{
    m_main->editor()->loadText(QStringLiteral("abc"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QAction *item = m_main->action(QStringLiteral("PixelPicker1"));
    item->trigger();
    QVERIFY(!item->isEnabled());
    QVERIFY(tools()->picker());
    TCGTracker *tracker = tools()->picker()->tracker();
    QVERIFY(tracker);
    QVERIFY(QGuiApplication::overrideCursor());

    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("150"), QStringLiteral("160")}));
    QTRY_COMPARE(tracker->caption(), QStringLiteral("12C0DE"));
    QTRY_COMPARE(tracker->pos(), QPoint(170, 140));
    QVERIFY(tracker->isVisible());
    // Keys go to the pick, not to the main window's commands.
    QSignalSpy selectAll(m_main->action(QStringLiteral("SelectAll1")), &QAction::triggered);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));

    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#12C0DE"));
    QVERIFY(item->isEnabled());
    QVERIFY(!tools()->picker());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(m_target->presses, 0);
    QCOMPARE(selectAll.size(), 0);
    QCOMPARE(m_main->editor()->selLength(), 0);
    QTRY_VERIFY(m_main->isActiveWindow());

    // The pointer is free again: the next click reaches the window under it.
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(m_target->presses, 1);
}

void TstPixelPickerX11::escapeCancels()
{
    QAction *item = m_main->action(QStringLiteral("PixelPicker1"));
    item->trigger();
    QVERIFY(tools()->picker());
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("120"), QStringLiteral("120")}));
    QTRY_COMPARE(tools()->picker()->tracker()->caption(), QStringLiteral("12C0DE"));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(item->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QTRY_VERIFY(m_main->isActiveWindow());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(m_target->presses, 1);
}

namespace {

/** Starts Xvfb on a display it finds free itself; returns its process id, or 0. */
pid_t startXvfb(QByteArray &display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes the number, then a line break, once it accepts connections.
    QByteArray number;
    char c = 0;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (c != '\n' || number.isEmpty()) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 0;
    }
    display = ':' + number;
    return pid;
}

} // namespace

int main(int argc, char *argv[])
{
    QByteArray display;
    const pid_t server = startXvfb(display);
    if (!server) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    int result = 0;
    {
        QApplication app(argc, argv);
        TstPixelPickerX11 test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}

#include "tst_pixelpickerx11.moc"
