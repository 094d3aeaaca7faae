/*
 * Declares the checkbox dialog; tableLayout affects whether cbSpan can be operated, nothing else.
 */
#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;

/** "Checkbox". */
class TFrmCheckbox : public TFieldDialog
{
    Q_OBJECT
public:
    TFrmCheckbox(bool tableLayout, QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edLabel;
    QCheckBox *cbChecked;
    QCheckBox *cbSpan;
};
