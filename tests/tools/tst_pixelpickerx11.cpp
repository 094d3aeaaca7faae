// The pixel picker on a real X11 display (a desktop test: a private X server with a window manager),
// the pointer and the clicks sent through the X server with xdotool.
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "support/WindowFixture.h"
#include "tools/ColGrabTracker.h"
#include "tools/ColorToolsMenu.h"
#include "tools/PixelPicker.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

/** A window of two known colours (left half, right half) that counts the clicks it receives. */
class Target : public QWidget
{
public:
    // Tells a click that the pick consumed, which leaves the count alone, from one that reached
    // the window below.
    int presses = 0;

    Target()
    {
        // Without a frame the window's content starts right at its geometry, so offsets inside it
        // map to known screen points.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette colours = palette();
        // The Window role together with automatic filling paints the whole area in this colour,
        // which the tests expect back as 12C0DE.
        colours.setColor(QPalette::Window, QColor(0x12, 0xC0, 0xDE));
        setPalette(colours);
        setGeometry(100, 100, 200, 150);
    }

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), QColor(0xE0, 0x40, 0x20));
    }
};

// Blocks until xdotool exits. It is true for exit code 0 alone, so a tool that is missing or
// crashes fails the calling check.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool movePointer(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

} // namespace

class TstPixelPickerX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picksKnownPixel();
    void escapeCancels();
    void neverReadsItsOwnPicture();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
    std::unique_ptr<Target> m_target;
    ColorToolsMenu *tools() const { return m_main.widget()->findChild<ColorToolsMenu *>(); }
};

void TstPixelPickerX11::initTestCase()
{
    // The X11 way even where the session around the test is a Wayland one.
    qunsetenv("WAYLAND_DISPLAY");
}

void TstPixelPickerX11::init()
{
    QCOMPARE(PixelPicker::availableWay(), PixelPicker::Way::X11);
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Prompts::None);
    m_main = WindowFixture::buildHostWindow();
    m_main.widget()->setGeometry(320, 300, 300, 160);
    m_main.widget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.widget()));
    m_target = std::make_unique<Target>();
    m_target->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_target.get()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(movePointer(QPoint(10, 10)));
}

void TstPixelPickerX11::cleanup()
{
    m_target.reset();
    m_main.reset();
    m_fixture.reset();
}

void TstPixelPickerX11::picksKnownPixel()
{
    m_main->editor()->loadText(QStringLiteral("abc"));
    m_main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
    QAction *item = m_main->action(QStringLiteral("PixelPicker1"));
    item->trigger();
    QVERIFY(!item->isEnabled());
    QVERIFY(tools()->picker());
    TCGTracker *tracker = tools()->picker()->tracker();
    QVERIFY(tracker);
    QVERIFY(QGuiApplication::overrideCursor());

    const QPoint inside = m_target->mapToGlobal(QPoint(50, 60));
    QVERIFY(movePointer(inside));
    QTRY_COMPARE(tracker->caption(), QStringLiteral("12C0DE"));
    QTRY_COMPARE(tracker->pos(), inside + QPoint(20, -20));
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
    QTRY_VERIFY(m_main.widget()->isActiveWindow());

    // The pointer is free again: the next click reaches the window under it.
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(m_target->presses, 1);
}

void TstPixelPickerX11::escapeCancels()
{
    QAction *item = m_main->action(QStringLiteral("PixelPicker1"));
    item->trigger();
    QVERIFY(tools()->picker());
    QVERIFY(movePointer(m_target->mapToGlobal(QPoint(20, 20))));
    QTRY_COMPARE(tools()->picker()->tracker()->caption(), QStringLiteral("12C0DE"));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(item->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QTRY_VERIFY(m_main.widget()->isActiveWindow());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(m_target->presses, 1);
}

void TstPixelPickerX11::neverReadsItsOwnPicture()
{
    m_main->action(QStringLiteral("PixelPicker1"))->trigger();
    QVERIFY(tools()->picker());
    TCGTracker *tracker = tools()->picker()->tracker();
    QVERIFY(tracker);
    // The pointer on the left half puts the tracker over the right half.
    const QPoint left = m_target->mapToGlobal(QPoint(m_target->width() / 2 - 15, 100));
    QVERIFY(movePointer(left));
    QTRY_COMPARE(tracker->caption(), QStringLiteral("12C0DE"));
    QTRY_COMPARE(tracker->pos(), left + QPoint(20, -20));
    QVERIFY(m_target->geometry().contains(tracker->frameGeometry()));
    // Onto the tracker's frame: the tracker moves on and shows the right half, not its own frame.
    const QPoint frame = tracker->frameGeometry().topLeft() + QPoint(1, 1);
    QVERIFY(movePointer(frame));
    QTRY_COMPARE(tracker->pos(), frame + QPoint(20, -20));
    QTRY_COMPARE(tracker->caption(), QStringLiteral("E04020"));
    QTest::qWait(400);
    QCOMPARE(tracker->caption(), QStringLiteral("E04020"));
    // A click as soon as the pointer lands where the tracker was picks the screen's colour as well.
    const QPoint again = tracker->frameGeometry().topLeft() + QPoint(2, 2);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(again.x()), QString::number(again.y()),
                     QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#E04020"));
    QVERIFY(!tools()->picker());
    QCOMPARE(m_target->presses, 0);
}

QTEST_MAIN(TstPixelPickerX11)
#include "tst_pixelpickerx11.moc"
