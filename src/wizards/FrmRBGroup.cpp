/*
 * Collects a group of radio buttons as rows of value and text, then asks which one starts checked.
 * Rows come from TFrmAddRB and live in the tree widget, which is the single store for them.
 * Accepting closes the dialog, runs the chooser over the values and keeps the chosen row number.
 * field() joins the rows, that number and the other boxes, so it gives the checked button only
 * after accept() has finished.
 */
#include "wizards/FrmRBGroup.h"

#include "wizards/FrmAddRB.h"
#include "wizards/FrmChooseEntry.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

TFrmRBGroup::TFrmRBGroup(bool tableLayout, QWidget *parent)
    : TFieldDialog("FrmRBGroup", QStringLiteral("Radio Button Group"), parent)
{
    edName = lineEdit("edName");
    ListView1 = named(new QTreeWidget(this), "ListView1");
    ListView1->setHeaderLabels({QStringLiteral("Value"), QStringLiteral("Text")});
    ListView1->setRootIsDecorated(false);
    ListView1->setFixedHeight(fontMetrics().lineSpacing() * 7);
    Button3 = named(new QPushButton(QStringLiteral("&Add..."), this), "Button3");
    Button4 = named(new QPushButton(QStringLiteral("Remo&ve"), this), "Button4");
    edLabel = lineEdit("edLabel");
    cbSpan = checkBox("cbSpan", QStringLiteral("&Span group across both table columns"), true);
    cbSpan->setEnabled(tableLayout);
    // An auto-default button becomes the dialog's default while it has focus, so Enter would then
    // press Add or Remove instead of OK.
    for (QPushButton *b : {Button3, Button4})
        b->setAutoDefault(false);
    auto *list = new QHBoxLayout;
    list->addWidget(ListView1, 1);
    list->addLayout(listButtons(Button3, Button4));
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("Ra&dio buttons:"), ListView1), list);
    boxes()->addRow(buddy(QStringLiteral("Group's &label text:"), edLabel), edLabel);
    boxes()->addRow(QString(), cbSpan);
    finishLayout();
    connect(Button3, &QPushButton::clicked, this, &TFrmRBGroup::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrmRBGroup::Button4Click);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TFrmRBGroup::updateRemove);
    // No selection signal has come from the empty list yet, so the starting state of Remove is set
    // by hand.
    updateRemove();
}

// Appends one row from the "Add Radio Button" dialog; cancelling it leaves the list as it was.
// Empty and repeated values are taken too.
void TFrmRBGroup::Button3Click()
{
    TFrmAddRB add(this);
    if (add.exec() != QDialog::Accepted)
        return;
    // Constructing the item with the tree as parent appends it and makes the tree its owner.
    // Selecting it then enables Remove through the selection signal.
    auto *row = new QTreeWidgetItem(ListView1, {add.Edit1->text(), add.Edit2->text()});
    ListView1->setCurrentItem(row);
}

void TFrmRBGroup::Button4Click()
{
    // The tree is left in its default single-selection mode, so there is at most one selected row.
    // Deleting the item also takes it out of the tree.
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    updateRemove();
}

void TFrmRBGroup::updateRemove()
{
    Button4->setEnabled(!ListView1->selectedItems().isEmpty());
}

// Replaces the plain OK handling. An exec() on this dialog returns only when this method does, so
// m_checked is set by the time its caller goes on.
void TFrmRBGroup::accept()
{
    QStringList values;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        values << ListView1->topLevelItem(i)->text(0);
    // The group closes first and the chooser belongs to the wizard: closing a dialog gives the
    // activation back to its owner, which must still be open to take it.
    QDialog::accept();
    TFrmChooseEntry chooser("FrmRBChecked", QStringLiteral("Select Checked Button"),
                            QStringLiteral("Select the radio button that should be shown as \n"
                                           "'checked' or leave blank if none should be checked."),
                            values, parentWidget());
    chooser.exec();
    // A row number counted from 0, or -1 for none: with three buttons, choosing the second stores
    // 1. Closing the chooser without OK still stores what its list shows.
    m_checked = chooser.chosen();
}

FormField TFrmRBGroup::field() const
{
    FormField f;
    f.kind = FormFieldKind::RadioGroup;
    f.name = edName->text();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ListView1->topLevelItem(i);
        f.buttons.append({row->text(0), row->text(1)});
    }
    // Fits the buttons appended above because accept() listed the values in the same row order; it
    // is -1 if accept() never ran.
    f.checkedButton = m_checked;
    f.label = edLabel->text();
    f.span = cbSpan->isChecked();
    return f;
}
