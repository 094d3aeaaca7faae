/*
 * Runs one colour pick as a small state machine driven by mouse, key and timer events. start
 * either hands the work to the portal or shows a tracker window, grabs the input and filters the
 * tracker's events. Moves go through track and a click through track and pick, which both put off
 * reading a pixel the tracker has lately covered; settled does the postponed reading when the
 * timer fires. A successful X11 pick ends once a colour is stored and the button is up, whichever
 * comes last, and endGrab runs before the result is emitted.
 */
#include "tools/PixelPicker.h"

#include "tools/ColGrabTracker.h"
#include "tools/ColorTranslation.h"
#include "tools/PortalColorPicker.h"

#include <QCursor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace {

/** An eye-dropper, its tip (the hot spot) at the bottom left. */
QCursor dropperCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto stroke = [&painter](QPointF from, QPointF to, const QColor &colour, qreal width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
    };
    stroke({1.5, 29.5}, {6, 25}, Qt::black, 2);              // the tip
    stroke({5, 26}, {19, 12}, Qt::black, 7);                 // the glass tube, outlined
    stroke({5, 26}, {19, 12}, Qt::white, 4.5);
    stroke({16.5, 9.5}, {21.5, 14.5}, Qt::black, 3);          // the collar
    stroke({21, 10}, {26.5, 4.5}, Qt::black, 7);             // the bulb
    painter.end();
    // The hot spot sits on the tip stroke, which starts at (1.5, 29.5); move one and the other has
    // to follow.
    return QCursor(pixmap, 1, 30);
}

} // namespace

std::optional<quint32> screenPixel(const QPoint &global)
{
    QScreen *screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    // The whole-desktop grab on X11 takes a root-window position, which is the global one.
    const QImage image = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    if (image.isNull())
        return std::nullopt;
    const QRgb pixel = image.pixel(0, 0);
    return rgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

PixelPicker::Way PixelPicker::availableWay()
{
    // Under Wayland an X11 program sees only the other X11 programs' windows: the portal sees all.
    if (QGuiApplication::platformName() == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return Way::Portal;
    // Reached only without WAYLAND_DISPLAY set, so an xcb program inside a Wayland session has
    // already gone to the portal.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return Way::X11;
    return Way::None;
}

namespace {
// Long enough for the windows below to repaint what the tracker uncovered.
constexpr int kSettleMs = 150;
} // namespace

PixelPicker::PixelPicker(QObject *parent) : QObject(parent)
{
    // track restarts the timer at each move, so settled runs only after the tracker has stood
    // still for the whole interval.
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PixelPicker::settled);
}

PixelPicker::~PixelPicker()
{
    endGrab();
}

TCGTracker *PixelPicker::tracker() const
{
    return m_tracker;
}

void PixelPicker::start(Way way, const QFont &font)
{
    switch (way) {
    case Way::X11:
        startX11(font);
        return;
    case Way::Portal:
        m_portal = new PortalColorPicker(QDBusConnection::sessionBus(), this);
        connect(m_portal, &PortalColorPicker::picked, this, &PixelPicker::picked);
        connect(m_portal, &PortalColorPicker::cancelled, this, &PixelPicker::cancelled);
        connect(m_portal, &PortalColorPicker::failed, this, [this](const QString &reason) {
            emit failed(QStringLiteral("The desktop's color picker cannot be used (%1). No color was copied.").arg(reason));
        });
        m_portal->start();
        return;
    case Way::None:
        break;
    }
    emit failed(QStringLiteral("The Pixel Picker can read the screen only on an X11 display, or in a Wayland session "
                               "through the desktop's color picker (xdg-desktop-portal). Neither is available here, so "
                               "no color was copied."));
}

void PixelPicker::startX11(const QFont &font)
{
    m_tracker = new TCGTracker(font);
    // Closing is what frees the tracker, as it is given no parent here; endGrab therefore closes
    // it and has no delete of its own.
    m_tracker->setAttribute(Qt::WA_DeleteOnClose);
    m_tracker->setMouseTracking(true);
    m_tracker->installEventFilter(this);
    const QPoint pointer = QCursor::pos();
    // Placed before it is shown, the tracker has covered nothing yet, so the first colour is read
    // at once.
    track(pointer);
    m_tracker->show();
    // The grabs need the window on the screen; the widget grabs route Qt's events to the tracker,
    // the window grabs report whether the display granted them.
    m_tracker->grabMouse(dropperCursor());
    m_tracker->grabKeyboard();
    QWindow *window = m_tracker->windowHandle();
    if (!window || !window->setMouseGrabEnabled(true) || !window->setKeyboardGrabEnabled(true)) {
        // One grab may have been granted before the other was refused; endGrab gives back both.
        endGrab();
        emit failed(QStringLiteral("The Pixel Picker could not take the mouse pointer and the keyboard (another "
                                   "program holds them). No color was copied."));
    }
}

void PixelPicker::track(const QPoint &global)
{
    // Without a compositor the uncovered area shows the tracker's picture until its owner repaints it.
    if (m_tracker->isVisible()) {
        // Must be read before followPointer moves the window. While the timer runs, the area grows
        // to the bounding rectangle of the places left: a tracker 50 wide leaving x 100 and then x
        // 110 makes 100 to 159. Once the timer has run out, a new area is begun.
        m_vacated = (m_settle.isActive() ? m_vacated : QRect()) | m_tracker->frameGeometry();
        m_settle.start();
    }
    m_tracker->followPointer(global);
    // Stored before the early return, since settled reads the colour at this place later.
    m_pointer = global;
    if (m_vacated.contains(global))
        return;
    if (const std::optional<quint32> colour = screenPixel(global))
        m_tracker->showColor(*colour);
}

// Reads the clicked pixel into m_picked, or parks the position in m_pickAt when the tracker's
// picture may still be there. Either one being set makes eventFilter ignore further moves and
// clicks, so the timer is not restarted and the wait ends.
void PixelPicker::pick(const QPoint &global)
{
    if (m_vacated.contains(global)) {
        m_pickAt = global;
        return;
    }
    m_picked = screenPixel(global);
    if (!m_picked) {
        endGrab();
        emit failed(QStringLiteral("The Pixel Picker could not read the screen. No color was copied."));
        return;
    }
    m_tracker->showColor(*m_picked);
}

void PixelPicker::settled()
{
    // Cleared first, or pick would find the position inside the area again and park it once more.
    m_vacated = QRect();
    if (!m_tracker)
        return;
    if (!m_pickAt) {
        if (const std::optional<quint32> colour = screenPixel(m_pointer))
            m_tracker->showColor(*colour);
        return;
    }
    pick(*std::exchange(m_pickAt, std::nullopt));
    // With the button still down, the release event finishes the pick instead.
    if (m_picked && m_released) {
        endGrab();
        emit picked(*m_picked);
    }
}

void PixelPicker::endGrab()
{
    if (!m_tracker)
        return;
    // The filter goes first, so nothing the tracker receives while closing comes back here.
    m_tracker->removeEventFilter(this);
    m_tracker->releaseKeyboard();
    m_tracker->releaseMouse();
    m_tracker->close();
    m_tracker = nullptr;
    m_settle.stop();
}

bool PixelPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tracker)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!m_picked && !m_pickAt)
            track(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && !m_picked && !m_pickAt) {
            const QPoint global = mouse->globalPosition().toPoint();
            track(global);
            pick(global);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The release of the picking click ends the pick, so it reaches no other window either.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
        if (m_picked) {
            endGrab();
            emit picked(*m_picked);
        } else if (m_pickAt) {
            m_released = true;
        }
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Esc also drops a colour already picked while the button is held.
            m_picked.reset();
            m_pickAt.reset();
            endGrab();
            emit cancelled();
        }
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}
