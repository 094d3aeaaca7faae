#pragma once

#include <QSpinBox>

/**
 * A number box changed only through its up and down buttons (and keys): a step is reported by
 * stepped() and the owner sets the value it really took, so the box never shows a number that
 * did not take effect. Typing is not possible.
 */
class TStepBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TStepBox(QWidget *parent = nullptr);

    void stepBy(int steps) override;

signals:
    /** One step up (+1) or down (-1). */
    void stepped(int direction);
};
