#pragma once

#include <QColor>
#include <QWidget>

/** A panel painted with a left-to-right colour gradient (toolbars, dialog headers); plain while off. */
class TGradientPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TGradientPanel(QWidget *parent = nullptr);

    void setColors(const QColor &from, const QColor &to);
    void setGradient(bool on);
    bool gradient() const { return m_gradient; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_from;
    QColor m_to;
    bool m_gradient = false;
};
