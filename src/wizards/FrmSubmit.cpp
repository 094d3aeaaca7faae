/*
 * Asks for a submit button, a reset button or both, each with a name and caption. Each checkbox
 * governs its own two line edits through follow(), which runs once at construction and then on
 * every toggle. field() reports both halves, with the submit and reset flags telling which of them
 * count.
 */
#include "wizards/FrmSubmit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmSubmit::TFrmSubmit(QWidget *parent) : TFieldDialog("FrmSubmit", QStringLiteral("Submit/Reset"), parent)
{
    cbSub = checkBox("cbSub", QStringLiteral("&Submit button"), false);
    Edit1 = lineEdit("Edit1");
    Edit2 = lineEdit("Edit2");
    cbRes = checkBox("cbRes", QStringLiteral("&Reset button"), false);
    Edit3 = lineEdit("Edit3");
    Edit4 = lineEdit("Edit4");
    boxes()->addRow(cbSub);
    boxes()->addRow(buddy(QStringLiteral("&Name:"), Edit1), Edit1);
    boxes()->addRow(buddy(QStringLiteral("&Caption:"), Edit2), Edit2);
    boxes()->addRow(cbRes);
    boxes()->addRow(buddy(QStringLiteral("Na&me:"), Edit3), Edit3);
    boxes()->addRow(buddy(QStringLiteral("C&aption:"), Edit4), Edit4);
    finishLayout();
    // Connected to toggled, so a change made by code has the same effect as a click.
    connect(cbSub, &QCheckBox::toggled, this, [this] { follow(cbSub, Edit1, Edit2, true); });
    connect(cbRes, &QCheckBox::toggled, this, [this] { follow(cbRes, Edit3, Edit4, true); });
    // The signal does not report the state a box starts in, so the line edits are matched to it
    // here. Passing false leaves the focus alone while the dialog is being built.
    follow(cbSub, Edit1, Edit2, false);
    follow(cbRes, Edit3, Edit4, false);
}

// Enables or disables the two line edits and their labels with the checkbox. Ticking cbSub frees
// Edit1 and Edit2 and puts the cursor in Edit1; clearing it greys both but keeps their texts.
void TFrmSubmit::follow(QCheckBox *box, QLineEdit *name, QLineEdit *caption, bool focus)
{
    const bool on = box->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(name), static_cast<QWidget *>(caption)}) {
        w->setEnabled(on);
        // Finds the label through the form's rows, so the rows must be added before the first
        // call.
        if (QWidget *label = boxes()->labelForField(w))
            label->setEnabled(on);
    }
    // Comes after the enabling because a disabled widget cannot take the focus.
    if (on && focus)
        name->setFocus();
}

// Names and captions are copied even when their checkbox is clear, so the flags must be looked at
// first.
FormField TFrmSubmit::field() const
{
    FormField f;
    f.kind = FormFieldKind::SubmitReset;
    f.submit = cbSub->isChecked();
    f.submitName = Edit1->text();
    f.submitCaption = Edit2->text();
    f.reset = cbRes->isChecked();
    f.resetName = Edit3->text();
    f.resetCaption = Edit4->text();
    return f;
}
