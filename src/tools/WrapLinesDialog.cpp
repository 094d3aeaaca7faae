/*
 * Lays out one sentence around a number box and leaves the OK and Cancel row to a shared helper.
 * The number lives in the box alone, so lineLength can still be read after the dialog closes, as
 * long as the object exists.
 */
#include "tools/WrapLinesDialog.h"

#include "tools/ToolDialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TWrapLinesDlg::TWrapLinesDlg(QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Wrap Lines"));
    Edit1 = new QSpinBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setRange(1, 9999);
    Edit1->setValue(76);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Wrap to a maximum line length of"), this));
    row->addWidget(Edit1);
    row->addWidget(new QLabel(QStringLiteral("characters."), this));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    addToolDialogButtons(this, layout, QStringLiteral("OK"), QStringLiteral("Cancel"), HelpTopic::WrapLines);
    // Holds the dialog at the size its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Edit1->setFocus();
    // The preset number is selected, so typing replaces it.
    Edit1->selectAll();
}

int TWrapLinesDlg::lineLength() const
{
    return Edit1->value();
}
