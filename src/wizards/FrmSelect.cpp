/*
 * Collects the items of a select list and asks which one starts selected. The list widget is the
 * store for the items: the buttons add and remove rows, accept() passes their texts to the
 * chooser, and field() reads them again together with the other boxes. The selected place is known
 * only once accept() has run the chooser, so field() has to be called after that for a complete
 * result.
 */
#include "wizards/FrmSelect.h"

#include "platform/PromptService.h"
#include "wizards/FrmChooseEntry.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

TFrmSelect::TFrmSelect(QWidget *parent) : TFieldDialog("FrmSelect", QStringLiteral("Select List"), parent)
{
    edName = lineEdit("edName");
    Box = named(new QListWidget(this), "Box");
    Box->setFixedHeight(fontMetrics().lineSpacing() * 7);
    Button3 = named(new QPushButton(QStringLiteral("&Add..."), this), "Button3");
    Button4 = named(new QPushButton(QStringLiteral("Remo&ve"), this), "Button4");
    // Keeps Enter from pressing Add or Remove when one of them has the focus.
    for (QPushButton *b : {Button3, Button4})
        b->setAutoDefault(false);
    NumSpin = numberBox("NumSpin", 1, 1);
    cbMulti = checkBox("cbMulti", QStringLiteral("Allow m&ultiple selections"), false);
    edLabel = lineEdit("edLabel");
    auto *list = new QHBoxLayout;
    list->addWidget(Box, 1);
    list->addLayout(listButtons(Button3, Button4));
    auto *numLabel = buddy(QStringLiteral("Nu&mber of visible items\n(choose '1' for a drop-down list):"), NumSpin);
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("List &items:"), Box), list);
    boxes()->addRow(numLabel, NumSpin);
    boxes()->addRow(QString(), cbMulti);
    boxes()->addRow(buddy(QStringLiteral("&Label text:"), edLabel), edLabel);
    finishLayout();
    connect(Button3, &QPushButton::clicked, this, &TFrmSelect::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrmSelect::Button4Click);
    connect(Box, &QListWidget::itemSelectionChanged, this, &TFrmSelect::updateRemove);
    // Remove starts disabled, since the list is still empty and nothing is selected.
    updateRemove();
}

// Asks for one text and appends it as the last row. The new row becomes current, which also
// selects it and lets the selection signal enable Remove.
void TFrmSelect::Button3Click()
{
    const std::optional<QString> text =
        prompts().input(QStringLiteral("Add List Item"), QStringLiteral("Enter text for the new list item"), QString());
    // Tests whether there is an answer at all, not whether it is empty: an empty text is still
    // added as an item.
    if (!text)
        return;
    Box->addItem(*text);
    Box->setCurrentRow(Box->count() - 1);
}

void TFrmSelect::Button4Click()
{
    const QList<QListWidgetItem *> selected = Box->selectedItems();
    // Deleting a list item takes it out of the widget as well, and the rows below move up by one.
    // That cannot upset m_selected, which accept() works out from the final list.
    if (!selected.isEmpty())
        delete selected.first();
    updateRemove();
}

void TFrmSelect::updateRemove()
{
    Button4->setEnabled(!Box->selectedItems().isEmpty());
}

// The texts are gathered in row order, so the place the chooser returns is also the row in Box.
// Equal texts remain distinct because the place is stored, not the text.
void TFrmSelect::accept()
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->item(i)->text();
    // As the radio group's chooser: the list closes first, the chooser belongs to the wizard.
    QDialog::accept();
    TFrmChooseEntry chooser("FrmSelectChecked", QStringLiteral("Choose Selected Item"),
                            QStringLiteral("Select the list item that should be shown as 'selected'\n"
                                           "or leave blank if none should be selected."),
                            items, parentWidget());
    chooser.exec();
    // Runs after the chooser closes in whichever way: of the items Red, Green and Blue, choosing
    // Blue stores 2, and leaving the blank entry stores -1.
    m_selected = chooser.chosen();
}

FormField TFrmSelect::field() const
{
    FormField f;
    f.kind = FormFieldKind::Select;
    f.name = edName->text();
    for (int i = 0; i < Box->count(); ++i)
        f.items << Box->item(i)->text();
    // One place at most, even when multiple selections are allowed; cbMulti only sets the flag
    // below.
    f.selectedItem = m_selected;
    f.visibleItems = NumSpin->value();
    f.multiple = cbMulti->isChecked();
    f.label = edLabel->text();
    return f;
}
