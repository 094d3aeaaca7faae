/*
 * Fills the panel with either a horizontal two-colour gradient or the palette's button colour.
 */
#include "controls/GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

TGradientPanel::TGradientPanel(QWidget *parent) : QWidget(parent)
{
    // With both ends equal, a gradient switched on before setColors paints flat.
    m_from = palette().color(QPalette::Button);
    m_to = m_from;
}

void TGradientPanel::setColors(const QColor &from, const QColor &to)
{
    m_from = from;
    m_to = to;
    update();
}

void TGradientPanel::setGradient(bool on)
{
    m_gradient = on;
    update();
}

void TGradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_gradient) {
        // Read at each paint, so the plain panel follows palette changes.
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter.fillRect(rect(), gradient);
}
