/*
 * Declares the dialog for a push button, whose three public line edits feed field().
 */
#pragma once

#include "wizards/FieldDialog.h"

class QLineEdit;

/** "Button". */
class TFrmButton : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmButton(QWidget *parent = nullptr);
    FormField field() const override;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
};
