/*
 * Turns a step request into single stepped() signals without changing the value, so a page step of
 * 10 sends ten.
 */
#include "wizards/StepBox.h"

#include <QLineEdit>

#include <cstdlib>

TStepBox::TStepBox(QWidget *parent) : QSpinBox(parent)
{
    // Only the inner edit is read-only: the spin box's own setReadOnly() would also stop the
    // buttons and keys.
    lineEdit()->setReadOnly(true);
}

void TStepBox::stepBy(int steps)
{
    const int direction = steps > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i)
        emit stepped(direction);
}
