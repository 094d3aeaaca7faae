/*
 * Declares the text field dialog, whose public boxes hold the settings until field() copies them
 * into a FormField.
 */
#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

/** "Text Field": a text or password field. */
class TFrmField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmField(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edValue;
    QCheckBox *cbPword;
    QSpinBox *SizeSpin;
    QSpinBox *MaxSpin;
    QLineEdit *edLabel;
};
