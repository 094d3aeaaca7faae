/*
 * Adds an empty state to a spin box by mapping -1 to empty text in both directions.
 */
#include "wizards/NumberBox.h"

TNumberBox::TNumberBox(int maximum, QWidget *parent) : QSpinBox(parent)
{
    // The range must come first: a spin box starts at a minimum of 0 and would raise -1 to 0.
    setRange(-1, maximum);
    setValue(-1);
}

// Zero is a real value and shows as "0".
QString TNumberBox::textFromValue(int value) const
{
    return value < 0 ? QString() : QString::number(value);
}

int TNumberBox::valueFromText(const QString &text) const
{
    return text.trimmed().isEmpty() ? -1 : QSpinBox::valueFromText(text);
}

// The base class does not accept empty text as finished input, so without this a cleared box could
// not stay empty.
QValidator::State TNumberBox::validate(QString &text, int &pos) const
{
    return text.trimmed().isEmpty() ? QValidator::Acceptable : QSpinBox::validate(text, pos);
}
