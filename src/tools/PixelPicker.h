#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <optional>

class PortalColorPicker;
class QFont;
class TCGTracker;

/**
 * One pick of the colour of a screen pixel, run by events (nothing loops or waits):
 * - on an X11 display the pointer and the keyboard are grabbed with an eye-dropper cursor, the
 *   tracker follows the pointer showing the pixel under it (a one-pixel screen grab), a left click
 *   picks (the click and its release reach no other window) and Esc cancels; where the tracker has
 *   just been, the pixel is read once the window below has had time to repaint, so the tracker's
 *   own picture is never taken for the screen's;
 * - in a Wayland session the desktop portal's colour picker is asked instead.
 * Exactly one of picked(), cancelled() or failed() follows start(). Deleting the picker ends a pick
 * and gives the pointer and keyboard back.
 */
class PixelPicker : public QObject
{
    Q_OBJECT

public:
    enum class Way { X11, Portal, None };
    /** The way this session offers: Portal in a Wayland session, X11 on an X display, else None. */
    static Way availableWay();

    explicit PixelPicker(QObject *parent = nullptr);
    ~PixelPicker() override;

    /** Starts the pick; font: the face the tracker takes (the main window's). */
    void start(Way way, const QFont &font);
    /** The tracker while an X11 pick runs, else null. */
    TCGTracker *tracker() const;

signals:
    void picked(quint32 color);
    void cancelled();
    /** No colour could be picked; reason is the text to show. */
    void failed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startX11(const QFont &font);
    void track(const QPoint &global);
    void pick(const QPoint &global);
    /** The area the tracker left has had its time: reads what waited for it. */
    void settled();
    /** Gives the pointer and keyboard back and closes the tracker. */
    void endGrab();

    QPointer<TCGTracker> m_tracker;
    PortalColorPicker *m_portal = nullptr;
    std::optional<quint32> m_picked;
    QTimer m_settle;
    QRect m_vacated;   // where the tracker's picture may still be on the screen
    QPoint m_pointer;  // where the tracker shows the colour of
    std::optional<QPoint> m_pickAt; // a click that waits for the area to settle
    bool m_released = false;        // ... and whose release has come
};

/** The colour of the screen pixel at a global position; nullopt when the screen cannot be read. */
std::optional<quint32> screenPixel(const QPoint &global);
