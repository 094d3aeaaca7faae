#pragma once

#include <QLabel>
#include <QList>

class QStatusBar;

/**
 * Status panel 0: a message longer than the panel is cut in the middle (its start and its end
 * stay readable) and shown whole in the panel's tooltip; text() is always the whole message.
 */
class TStatusPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusPanel(QWidget *parent);

    /** Whether the message is wider than the panel shows. */
    bool isCut() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

/**
 * Keeps the status bar's fixed panels (left to right) from being drawn over each other in a narrow
 * window: those that do not fit beside a little of panel 0 are hidden, from the right, and come
 * back as the bar widens.
 */
void dropStatusPanelsThatDoNotFit(QStatusBar *bar, const QList<QLabel *> &panels);
