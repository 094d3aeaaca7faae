/*
 * Builds the small dialog that asks for one radio button's value and label. The two boxes are
 * public: TFrmRBGroup::Button3Click runs the dialog and, once it is accepted, reads them straight
 * from the object, so nothing is stored or checked here.
 */
#include "wizards/FrmAddRB.h"

#include "wizards/FieldDialog.h"
#include "wizards/WizardParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAddRB::TFrmAddRB(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // The dialog owns every widget made with it as parent, so callers must read the boxes before
    // it is destroyed.
    setObjectName(QStringLiteral("FrmAddRB"));
    setWindowTitle(QStringLiteral("Add Radio Button"));
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    auto *layout = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buddy(QStringLiteral("&Value to be returned if this button is checked:"), Edit1));
    layout->addWidget(Edit1);
    layout->addWidget(buddy(QStringLiteral("&Text label to appear alongside this button:"), Edit2));
    layout->addWidget(Edit2);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    addOkCancel(this, layout, &ok, &cancel);
    Edit1->setFocus();
}
