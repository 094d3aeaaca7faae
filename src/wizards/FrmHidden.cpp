/*
 * Asks for a hidden field's name and value and returns both as a FormField.
 */
#include "wizards/FrmHidden.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmHidden::TFrmHidden(QWidget *parent) : TFieldDialog("FrmHidden", QStringLiteral("Hidden Field"), parent)
{
    edName = lineEdit("edName");
    edValue = lineEdit("edValue");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("Field &value:"), edValue), edValue);
    finishLayout();
}

// Either text may be empty and is passed on as it is; there is no label to fill in, unlike for the
// text field.
FormField TFrmHidden::field() const
{
    FormField f;
    f.kind = FormFieldKind::Hidden;
    f.name = edName->text();
    f.value = edValue->text();
    return f;
}
