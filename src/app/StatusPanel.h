#pragma once

#include <QLabel>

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
