/*
 * Declares the hidden field dialog, with two public line edits read by field().
 */
#pragma once

#include "wizards/FieldDialog.h"

class QLineEdit;

/** "Hidden Field". */
class TFrmHidden : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmHidden(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *edName;
    QLineEdit *edValue;
};
