#include "app/StatusPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStatusBar>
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

namespace {

class PanelFit : public QObject
{
public:
    PanelFit(QStatusBar *bar, const QList<QLabel *> &panels) : QObject(bar), m_bar(bar), m_panels(panels)
    {
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return false;
    }

private:
    void fit()
    {
        // Room for the panels: the bar less its size grip and a few characters of panel 0.
        const int spacing = m_bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, m_bar);
        int room = m_bar->width() - 2 * m_bar->fontMetrics().height() - 4 * m_bar->fontMetrics().averageCharWidth();
        bool fits = true;
        for (QLabel *panel : m_panels) {
            room -= std::max(panel->minimumWidth(), panel->sizeHint().width()) + std::max(spacing, 4);
            fits = fits && room >= 0;
            panel->setVisible(fits);
        }
    }

    QStatusBar *m_bar;
    QList<QLabel *> m_panels;
};

} // namespace

void dropStatusPanelsThatDoNotFit(QStatusBar *bar, const QList<QLabel *> &panels)
{
    new PanelFit(bar, panels);
}
