/*
 * Asks for a checkbox field's name, label, start state and column spanning. The caller's table
 * setting decides whether the spanning option can be changed, and field() collects the boxes into
 * a FormField.
 */
#include "wizards/FrmCheckbox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmCheckbox::TFrmCheckbox(bool tableLayout, QWidget *parent)
    : TFieldDialog("FrmCheckbox", QStringLiteral("Checkbox"), parent)
{
    edName = lineEdit("edName");
    edLabel = lineEdit("edLabel");
    cbChecked = checkBox("cbChecked", QStringLiteral("Box is shown &checked"), false);
    cbSpan = checkBox("cbSpan", QStringLiteral("&Span checkbox across both table columns"), true);
    // Without a table layout the option is greyed but still shown, and disabling it leaves its
    // check state alone.
    cbSpan->setEnabled(tableLayout);
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("&Label text:"), edLabel), edLabel);
    boxes()->addRow(QString(), cbChecked);
    boxes()->addRow(QString(), cbSpan);
    finishLayout();
}

FormField TFrmCheckbox::field() const
{
    FormField f;
    f.kind = FormFieldKind::Checkbox;
    f.name = edName->text();
    f.label = edLabel->text();
    f.checked = cbChecked->isChecked();
    // Read even when the box is disabled, so span by itself does not tell that a table layout is
    // in use.
    f.span = cbSpan->isChecked();
    return f;
}
