/*
 * Declares the dialog for a multi-line text field, whose public boxes are the state that field()
 * turns into a FormField.
 */
#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

/** "Multiline Text Area". */
class TFrmArea : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmArea(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QPlainTextEdit *edValue;
    QSpinBox *ColSpin;
    QSpinBox *RowSpin;
    QCheckBox *cbReadOnly;
    QLineEdit *edLabel;
};
