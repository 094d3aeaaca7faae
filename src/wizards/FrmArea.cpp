/*
 * Asks for the settings of a multi-line text field and hands them over as a FormField. The
 * constructor creates the boxes first and then adds them to the form in display order; field()
 * reads the boxes afresh at each call, so no copy has to be kept in step.
 */
#include "wizards/FrmArea.h"

#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

TFrmArea::TFrmArea(QWidget *parent) : TFieldDialog("FrmArea", QStringLiteral("Multiline Text Area"), parent)
{
    edName = lineEdit("edName");
    edValue = named(new QPlainTextEdit(this), "edValue");
    // Tab moves on to the next box here; by default a plain text edit would insert a tab character
    // into the text instead.
    edValue->setTabChangesFocus(true);
    // Five line spacings high whatever the font: with a spacing of 16 pixels the box is 80 pixels
    // high.
    edValue->setFixedHeight(fontMetrics().lineSpacing() * 5);
    ColSpin = numberBox("ColSpin", 1, 38);
    RowSpin = numberBox("RowSpin", 1, 10);
    cbReadOnly = checkBox("cbReadOnly", QStringLiteral("&Read-only"), false);
    edLabel = lineEdit("edLabel");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("&Default text:"), edValue), edValue);
    boxes()->addRow(buddy(QStringLiteral("&Columns:"), ColSpin), ColSpin);
    boxes()->addRow(buddy(QStringLiteral("Ro&ws:"), RowSpin), RowSpin);
    boxes()->addRow(QString(), cbReadOnly);
    boxes()->addRow(buddy(QStringLiteral("&Label text:"), edLabel), edLabel);
    finishLayout();
}

// Texts go over as typed, so an empty name stays empty, and line breaks in the default text arrive
// as newline characters.
FormField TFrmArea::field() const
{
    FormField f;
    f.kind = FormFieldKind::Area;
    f.name = edName->text();
    f.value = edValue->toPlainText();
    f.columns = ColSpin->value();
    f.rows = RowSpin->value();
    f.readOnly = cbReadOnly->isChecked();
    f.label = edLabel->text();
    return f;
}
