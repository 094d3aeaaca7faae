/*
 * Builds the common frame of the field dialogs: a form of labelled boxes with OK and Cancel below.
 * A derived dialog makes its boxes with the helpers here, adds them as rows to boxes() and calls
 * finishLayout() last. Boxes get an object name and the dialog as parent.
 */
#include "wizards/FieldDialog.h"

#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaxNumber = 99999;

} // namespace

void addOkCancel(QDialog *dialog, QVBoxLayout *layout, QPushButton **ok, QPushButton **cancel)
{
    *ok = named(new QPushButton(QStringLiteral("OK"), dialog), "butOK");
    (*ok)->setDefault(true);
    *cancel = named(new QPushButton(QStringLiteral("Cancel"), dialog), "butCancel");
    QObject::connect(*ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(*cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    layout->addLayout(row);
}

QLabel *buddy(const QString &caption, QWidget *box)
{
    // Takes the box's parent as its own, so the box must have one already.
    auto *label = new QLabel(caption, box->parentWidget());
    label->setBuddy(box);
    return label;
}

QVBoxLayout *listButtons(QPushButton *add, QPushButton *remove)
{
    auto *column = new QVBoxLayout;
    column->addWidget(add);
    column->addWidget(remove);
    // Takes up the spare height, keeping both buttons at the top beside the list.
    column->addStretch(1);
    return column;
}

TFieldDialog::TFieldDialog(const char *objectName, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_layout(new QVBoxLayout(this)), m_boxes(new QFormLayout)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    // Done before any box exists, because lineEdit() measures its width with the dialog's font.
    takeOwnerFace(this, parent);
    m_layout->addLayout(m_boxes);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

QFormLayout *TFieldDialog::boxes()
{
    return m_boxes;
}

void TFieldDialog::finishLayout()
{
    // butOK and butCancel have no value before this call.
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
    // The range goes first: a new spin box stops at 99 and would cut a larger start.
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
