/*
 * Asks for the details of one form field, with a dialog for each kind, and returns them as a
 * FormField. Each constructor makes its boxes, adds them as rows and calls finishLayout(); field()
 * then reads the boxes back and sets the kind. The radio group and the select list also keep an
 * editable list, and their accept() asks, once the dialog has closed, which entry starts out
 * chosen. That answer is an index into the list, or -1 for none. Two small helper dialogs serve
 * them: one for adding a radio button and one for choosing the entry.
 */
#include "wizards/FormFieldDialogs.h"

#include "platform/PromptService.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Upper limit of the boxes numberBox() makes; the lower one is chosen for each box.
constexpr int kMaxNumber = 99999;

/** OK (default) and Cancel (Esc) at the foot, right-aligned. */
void addOkCancel(QDialog *dialog, QVBoxLayout *layout, QPushButton **ok, QPushButton **cancel)
{
    *ok = named(new QPushButton(QStringLiteral("OK"), dialog), "butOK");
    (*ok)->setDefault(true);
    *cancel = named(new QPushButton(QStringLiteral("Cancel"), dialog), "butCancel");
    // accept is virtual, so OK reaches the accept() of a dialog that overrides it, as the radio
    // group and the select list do.
    QObject::connect(*ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(*cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    // The stretch comes before the buttons and so pushes them to the right edge.
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    layout->addLayout(row);
}

QLabel *buddy(const QString &caption, QWidget *box)
{
    // The label becomes a sibling of the box, which must therefore have its parent already.
    auto *label = new QLabel(caption, box->parentWidget());
    label->setBuddy(box);
    return label;
}

/** "Add..." and "Remove" beside a list. */
QVBoxLayout *listButtons(QPushButton *add, QPushButton *remove)
{
    // Made without a parent; the layout it is added to takes it over.
    auto *column = new QVBoxLayout;
    column->addWidget(add);
    column->addWidget(remove);
    column->addStretch(1);
    return column;
}

} // namespace

TFieldDialog::TFieldDialog(const char *objectName, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_layout(new QVBoxLayout(this)), m_boxes(new QFormLayout)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    // Must come before the derived constructor makes its boxes: lineEdit() and the list heights
    // are measured with the dialog's font.
    takeOwnerFace(this, parent);
    m_layout->addLayout(m_boxes);
    // Holds the dialog at the size its contents need, so the user cannot resize it.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

QFormLayout *TFieldDialog::boxes()
{
    return m_boxes;
}

// Call it last in a constructor. It places the buttons below the form and gives butOK and
// butCancel their values; as they are created after the boxes, Tab reaches them last.
void TFieldDialog::finishLayout()
{
    addOkCancel(this, m_layout, &butOK, &butCancel);
}

QLineEdit *TFieldDialog::lineEdit(const char *name)
{
    auto *box = named(new QLineEdit(this), name);
    box->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    return box;
}

QSpinBox *TFieldDialog::numberBox(const char *name, int minimum, int start)
{
    auto *box = named(new QSpinBox(this), name);
    // Range before value: a new spin box allows 0 to 99 and would cut a larger start to 99.
    box->setRange(minimum, kMaxNumber);
    box->setValue(start);
    return box;
}

QCheckBox *TFieldDialog::checkBox(const char *name, const QString &caption, bool ticked)
{
    auto *box = named(new QCheckBox(caption, this), name);
    box->setChecked(ticked);
    return box;
}

TFrmHidden::TFrmHidden(QWidget *parent) : TFieldDialog("FrmHidden", QStringLiteral("Hidden Field"), parent)
{
    edName = lineEdit("edName");
    edValue = lineEdit("edValue");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("Field &value:"), edValue), edValue);
    finishLayout();
}

// Sets just what this dialog asks for; the rest of the FormField keeps its defaults. The other
// field() methods work the same way, so the kind tells which members count.
FormField TFrmHidden::field() const
{
    FormField f;
    f.kind = FormFieldKind::Hidden;
    f.name = edName->text();
    f.value = edValue->text();
    return f;
}

TFrmField::TFrmField(QWidget *parent) : TFieldDialog("FrmField", QStringLiteral("Text Field"), parent)
{
    edName = lineEdit("edName");
    edValue = lineEdit("edValue");
    cbPword = checkBox("cbPword", QStringLiteral("Use &password characters to hide field text"), false);
    SizeSpin = numberBox("SizeSpin", 1, 40);
    // The one number box here that may be 0, which is also its start value.
    MaxSpin = numberBox("MaxSpin", 0, 0);
    edLabel = lineEdit("edLabel");
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    boxes()->addRow(buddy(QStringLiteral("Field &value:"), edValue), edValue);
    // The caption is part of the check box, so the label column stays empty and the tick lines up
    // with the boxes above.
    boxes()->addRow(QString(), cbPword);
    boxes()->addRow(buddy(QStringLiteral("Field si&ze:"), SizeSpin), SizeSpin);
    boxes()->addRow(buddy(QStringLiteral("Ma&ximum length:"), MaxSpin), MaxSpin);
    boxes()->addRow(buddy(QStringLiteral("&Label text:"), edLabel), edLabel);
    finishLayout();
}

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

TFrmArea::TFrmArea(QWidget *parent) : TFieldDialog("FrmArea", QStringLiteral("Multiline Text Area"), parent)
{
    edName = lineEdit("edName");
    edValue = named(new QPlainTextEdit(this), "edValue");
    // Without this, Tab would type a tab character and the keyboard could not move on to the next
    // box.
    edValue->setTabChangesFocus(true);
    // Five text lines high at the dialog's font, since the dialog itself cannot be stretched.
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

FormField TFrmArea::field() const
{
    FormField f;
    f.kind = FormFieldKind::Area;
    f.name = edName->text();
    // Line breaks in the text come back as "\n".
    f.value = edValue->toPlainText();
    f.columns = ColSpin->value();
    f.rows = RowSpin->value();
    f.readOnly = cbReadOnly->isChecked();
    f.label = edLabel->text();
    return f;
}

TFrmCheckbox::TFrmCheckbox(bool tableLayout, QWidget *parent)
    : TFieldDialog("FrmCheckbox", QStringLiteral("Checkbox"), parent)
{
    edName = lineEdit("edName");
    edLabel = lineEdit("edLabel");
    cbChecked = checkBox("cbChecked", QStringLiteral("Box is shown &checked"), false);
    cbSpan = checkBox("cbSpan", QStringLiteral("&Span checkbox across both table columns"), true);
    // In flow layout the box is greyed but stays ticked, so field() still reports span as true
    // there.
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
    f.span = cbSpan->isChecked();
    return f;
}

TFrmRBGroup::TFrmRBGroup(bool tableLayout, QWidget *parent)
    : TFieldDialog("FrmRBGroup", QStringLiteral("Radio Button Group"), parent)
{
    edName = lineEdit("edName");
    ListView1 = named(new QTreeWidget(this), "ListView1");
    ListView1->setHeaderLabels({QStringLiteral("Value"), QStringLiteral("Text")});
    // Hides the space for expanding branches, so the tree looks like a plain list with two
    // columns.
    ListView1->setRootIsDecorated(false);
    ListView1->setFixedHeight(fontMetrics().lineSpacing() * 7);
    Button3 = named(new QPushButton(QStringLiteral("&Add..."), this), "Button3");
    Button4 = named(new QPushButton(QStringLiteral("Remo&ve"), this), "Button4");
    edLabel = lineEdit("edLabel");
    cbSpan = checkBox("cbSpan", QStringLiteral("&Span group across both table columns"), true);
    cbSpan->setEnabled(tableLayout);
    // Push buttons in a dialog are auto-default: with the focus on one of them, Enter would press
    // it instead of OK.
    for (QPushButton *b : {Button3, Button4})
        b->setAutoDefault(false);
    auto *list = new QHBoxLayout;
    list->addWidget(ListView1, 1);
    list->addLayout(listButtons(Button3, Button4));
    boxes()->addRow(buddy(QStringLiteral("Field &name:"), edName), edName);
    // The row holds a layout, which cannot take the focus, so the label's access key goes to the
    // list itself.
    boxes()->addRow(buddy(QStringLiteral("Ra&dio buttons:"), ListView1), list);
    boxes()->addRow(buddy(QStringLiteral("Group's &label text:"), edLabel), edLabel);
    boxes()->addRow(QString(), cbSpan);
    finishLayout();
    connect(Button3, &QPushButton::clicked, this, &TFrmRBGroup::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFrmRBGroup::Button4Click);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TFrmRBGroup::updateRemove);
    // No selection signal has come yet, so this first call is what greys Remove for the empty
    // list.
    updateRemove();
}

// Cancel leaves the list as it was. After OK both texts are taken as typed, so empty or repeated
// values are accepted.
void TFrmRBGroup::Button3Click()
{
    TFrmAddRB add(this);
    if (add.exec() != QDialog::Accepted)
        return;
    // Giving the list as parent appends the row. Making it current also selects it, which enables
    // Remove through updateRemove().
    auto *row = new QTreeWidgetItem(ListView1, {add.Edit1->text(), add.Edit2->text()});
    ListView1->setCurrentItem(row);
}

void TFrmRBGroup::Button4Click()
{
    // Deleting an item takes it out of the list. The button is then set again from whatever
    // selection remains.
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    updateRemove();
}

void TFrmRBGroup::updateRemove()
{
    Button4->setEnabled(!ListView1->selectedItems().isEmpty());
}

// Runs on OK, not on Cancel. The texts are collected in list order, the same order field() uses,
// so the chosen index fits both. An empty list still opens the chooser, with just the blank entry.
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
    // The result of exec() is ignored: closing the chooser with Esc keeps the entry it shows at
    // that moment. This runs inside accept(), so an exec() of the group returns to its caller
    // after m_checked is set.
    chooser.exec();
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
    // An index into buttons, or -1 for none: with three buttons and the second chosen it is 1.
    f.checkedButton = m_checked;
    f.label = edLabel->text();
    f.span = cbSpan->isChecked();
    return f;
}

TFrmSelect::TFrmSelect(QWidget *parent) : TFieldDialog("FrmSelect", QStringLiteral("Select List"), parent)
{
    edName = lineEdit("edName");
    Box = named(new QListWidget(this), "Box");
    Box->setFixedHeight(fontMetrics().lineSpacing() * 7);
    Button3 = named(new QPushButton(QStringLiteral("&Add..."), this), "Button3");
    Button4 = named(new QPushButton(QStringLiteral("Remo&ve"), this), "Button4");
    for (QPushButton *b : {Button3, Button4})
        b->setAutoDefault(false);
    NumSpin = numberBox("NumSpin", 1, 1);
    cbMulti = checkBox("cbMulti", QStringLiteral("Allow m&ultiple selections"), false);
    edLabel = lineEdit("edLabel");
    auto *list = new QHBoxLayout;
    list->addWidget(Box, 1);
    list->addLayout(listButtons(Button3, Button4));
    // The label is made ahead of its row because its text takes two lines.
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
    updateRemove();
}

void TFrmSelect::Button3Click()
{
    const std::optional<QString> text =
        prompts().input(QStringLiteral("Add List Item"), QStringLiteral("Enter text for the new list item"), QString());
    // No value means the prompt was cancelled. A text that does come back is added unchecked, even
    // when it is empty or already listed.
    if (!text)
        return;
    Box->addItem(*text);
    // The new item is the last one. Making it current selects it, so Remove is enabled and would
    // delete just this item.
    Box->setCurrentRow(Box->count() - 1);
}

void TFrmSelect::Button4Click()
{
    const QList<QListWidgetItem *> selected = Box->selectedItems();
    if (!selected.isEmpty())
        delete selected.first();
    updateRemove();
}

void TFrmSelect::updateRemove()
{
    Button4->setEnabled(!Box->selectedItems().isEmpty());
}

// Follows the radio group's accept(): items are gathered in list order, the dialog closes, and the
// chooser's index is stored for field(). Editing the list has ended by then, so the index keeps
// pointing at the same item.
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
    m_selected = chooser.chosen();
}

FormField TFrmSelect::field() const
{
    FormField f;
    f.kind = FormFieldKind::Select;
    f.name = edName->text();
    for (int i = 0; i < Box->count(); ++i)
        f.items << Box->item(i)->text();
    // Counts from 0 in items, with -1 when the blank entry was left.
    f.selectedItem = m_selected;
    f.visibleItems = NumSpin->value();
    f.multiple = cbMulti->isChecked();
    f.label = edLabel->text();
    return f;
}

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

FormField TFrmButton::field() const
{
    FormField f;
    f.kind = FormFieldKind::Button;
    f.name = Edit1->text();
    f.caption = Edit2->text();
    f.onClick = Edit3->text();
    return f;
}

// Two halves, each a check box that governs a name and a caption. The halves use different access
// keys (N and C, M and A), because a shared key would merely move the focus from one box to the
// other.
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
    // Ticking by the user also moves the focus to the name, ready for typing.
    connect(cbSub, &QCheckBox::toggled, this, [this] { follow(cbSub, Edit1, Edit2, true); });
    connect(cbRes, &QCheckBox::toggled, this, [this] { follow(cbRes, Edit3, Edit4, true); });
    // Both boxes start unticked and toggled reports changes alone, so these calls grey out the
    // edits at the start.
    follow(cbSub, Edit1, Edit2, false);
    follow(cbRes, Edit3, Edit4, false);
}

// Enables or greys a half's edits together with their labels. The texts are kept while greyed, so
// unticking and ticking again loses nothing.
void TFrmSubmit::follow(QCheckBox *box, QLineEdit *name, QLineEdit *caption, bool focus)
{
    const bool on = box->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(name), static_cast<QWidget *>(caption)}) {
        w->setEnabled(on);
        // Finds the label through the form's row, so this works only after the edits have been
        // added to boxes().
        if (QWidget *label = boxes()->labelForField(w))
            label->setEnabled(on);
    }
    if (on && focus)
        name->setFocus();
}

// The texts are passed on even for an unticked half; submit and reset say which halves count.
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

// Built on QDialog directly, with each label above its edit instead of beside it. Button3Click()
// reads Edit1 and Edit2 after OK, while the dialog still exists.
TFrmAddRB::TFrmAddRB(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAddRB"));
    setWindowTitle(QStringLiteral("Add Radio Button"));
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buddy(QStringLiteral("&Value to be returned if this button is checked:"), Edit1));
    layout->addWidget(Edit1);
    layout->addWidget(buddy(QStringLiteral("&Text label to appear alongside this button:"), Edit2));
    layout->addWidget(Edit2);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    // The two pointers just satisfy addOkCancel(); the dialog owns the buttons.
    addOkCancel(this, layout, &ok, &cancel);
    Edit1->setFocus();
}

TFrmChooseEntry::TFrmChooseEntry(const char *objectName, const QString &caption, const QString &message,
                                 const QStringList &entries, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    // The message keeps its own two lines: the dialog is as wide as the longer.
    Label1 = named(new QLabel(message, this), "Label1");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    // The blank entry must stay first: it is what the box shows at the start, and chosen() counts
    // on it being at index 0.
    ComboBox1->addItem(QString());
    ComboBox1->addItems(entries);
    // There is no Cancel, since leaving the blank entry already means no choice.
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "butOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

int TFrmChooseEntry::chosen() const
{
    // Takes off the blank entry: blank is 0 and gives -1, the first real entry is 1 and gives 0.
    // With "a" and "b" listed, choosing "b" gives 2 - 1 = 1.
    return ComboBox1->currentIndex() - 1;
}
