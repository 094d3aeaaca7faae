/*
 * Asks for the settings of a single-line text field, hidden or plain. The constructor creates the
 * boxes and lays them out row by row; field() then reads their current contents into a FormField
 * each time it is called.
 */
#include "wizards/FrmField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

TFrmField::TFrmField(QWidget *parent) : TFieldDialog("FrmField", QStringLiteral("Text Field"), parent)
{
    edName = lineEdit("edName");
    edValue = lineEdit("edValue");
    cbPword = checkBox("cbPword", QStringLiteral("Use &password characters to hide field text"), false);
    SizeSpin = numberBox("SizeSpin", 1, 40);
    MaxSpin = numberBox("MaxSpin", 0, 0);
    edLabel = lineEdit("edLabel");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("Field &value:"), edValue), edValue);
    boxes()->addRow(QString(), cbPword);
    boxes()->addRow(buddy(QStringLiteral("Field si&ze:"), SizeSpin), SizeSpin);
    boxes()->addRow(buddy(QStringLiteral("Ma&ximum length:"), MaxSpin), MaxSpin);
    boxes()->addRow(buddy(QStringLiteral("&Label text:"), edLabel), edLabel);
    finishLayout();
}

// A password field has no kind of its own: the kind is Text either way and the password flag alone
// tells them apart. Name, value and label are passed on as typed, without trimming or a check for
// empty text.
FormField TFrmField::field() const
{
    FormField f;
    f.kind = FormFieldKind::Text;
    f.name = edName->text();
    f.value = edValue->text();
    f.password = cbPword->isChecked();
    f.size = SizeSpin->value();
    f.maxLength = MaxSpin->value();
    f.label = edLabel->text();
    return f;
}
