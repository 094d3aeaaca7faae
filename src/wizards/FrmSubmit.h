/*
 * Declares the dialog for submit and reset buttons, in which each checkbox switches its own pair
 * of line edits.
 */
#pragma once

#include "wizards/FieldDialog.h"

class QCheckBox;
class QLineEdit;

/** "Submit/Reset". */
class TFrmSubmit : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TFrmSubmit(QWidget *parent = nullptr);
    FormField field() const override;
    QCheckBox *cbSub;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QCheckBox *cbRes;
    QLineEdit *Edit3;
    QLineEdit *Edit4;

private:
    /* Pass focus as true for a toggle, false when only setting the starting state. */
    void follow(QCheckBox *box, QLineEdit *name, QLineEdit *caption, bool focus);
};
