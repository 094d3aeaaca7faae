/*
 * Paints a plain widget from one optional colour: setColor stores the value and schedules a
 * repaint, and paintEvent turns it into a fill, with or without a frame.
 */
#include "tools/ColorSwatch.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TColorSwatch::TColorSwatch(QWidget *parent, bool outlined) : QWidget(parent), m_outlined(outlined)
{
}

void TColorSwatch::setColor(std::optional<quint32> color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Red sits in the low byte, so 0x0000FF paints pure red.
    const QColor fill = m_color ? QColor(int(*m_color & 0xFF), int(*m_color >> 8 & 0xFF), int(*m_color >> 16 & 0xFF))
                                : palette().color(QPalette::Button);
    if (!m_outlined) {
        painter.fillRect(rect(), fill);
        return;
    }
    painter.setPen(m_color ? QColor(Qt::black) : palette().color(QPalette::Dark));
    painter.setBrush(fill);
    // The pen draws the right and bottom edges one pixel past the rectangle's size, so it shrinks
    // by one to stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // A swatch that takes the keyboard shows it as buttons do.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
