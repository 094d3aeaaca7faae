/*
 * Asks for a button's name, caption and click action and returns them as a FormField of kind
 * Button.
 */
#include "wizards/FrmButton.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmButton::TFrmButton(QWidget *parent) : TFieldDialog("FrmButton", QStringLiteral("Button"), parent)
{
    Edit1 = lineEdit("Edit1");
    Edit2 = lineEdit("Edit2");
    Edit3 = lineEdit("Edit3");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), Edit1), Edit1);
    boxes()->addRow(buddy(QStringLiteral("C&aption:"), Edit2), Edit2);
    boxes()->addRow(buddy(QStringLiteral("On &click:"), Edit3), Edit3);
    finishLayout();
}

// Edit1, Edit2 and Edit3 map to name, caption and click action in that order, which is also the
// order of the rows; the texts are passed on unchecked.
FormField TFrmButton::field() const
{
    FormField f;
    f.kind = FormFieldKind::Button;
    f.name = Edit1->text();
    f.caption = Edit2->text();
    f.onClick = Edit3->text();
    return f;
}
