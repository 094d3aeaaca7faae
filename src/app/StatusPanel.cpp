#include "app/StatusPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TStatusPanel::TStatusPanel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The panel takes what the others leave; a long message never widens the window.
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

QRect TStatusPanel::textRect() const
{
    return contentsRect().adjusted(margin() + indent(), margin(), -margin(), -margin());
}

bool TStatusPanel::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > textRect().width();
}

bool TStatusPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (isCut())
            QToolTip::showText(help->globalPos(), text().trimmed(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void TStatusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}
