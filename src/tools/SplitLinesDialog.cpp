/*
 * Builds the dialog that asks for a sequence of characters and for where to break lines around it.
 * It changes no text itself: separator() and mode() read the answers from the live widgets, so the
 * dialog must still exist when they are called.
 */
#include "tools/SplitLinesDialog.h"

#include "tools/ToolDialogButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TSplitLinesDlg::TSplitLinesDlg(QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Split Lines"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto *label = new QLabel(QStringLiteral("&Split lines wherever this sequence of characters appears:"), this);
    label->setBuddy(Edit1);
    rbBefore = new QRadioButton(QStringLiteral("Break line &before these characters"), this);
    rbBefore->setObjectName(QStringLiteral("rbBefore"));
    // Radio buttons with the same parent exclude one another, so checking one here means exactly
    // one is set from the start.
    rbBefore->setChecked(true);
    rbAfter = new QRadioButton(QStringLiteral("Break line &after these characters"), this);
    rbAfter->setObjectName(QStringLiteral("rbAfter"));
    rbReplace = new QRadioButton(QStringLiteral("&Replace these characters with line break"), this);
    rbReplace->setObjectName(QStringLiteral("rbReplace"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Edit1);
    layout->addWidget(rbBefore);
    layout->addWidget(rbAfter);
    layout->addWidget(rbReplace);
    addToolDialogButtons(this, layout, QStringLiteral("OK"), QStringLiteral("Cancel"), HelpTopic::SplitLines);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Edit1->setFocus();
}

QString TSplitLinesDlg::separator() const
{
    // Returned as typed, without trimming, so spaces count as part of the sequence.
    return Edit1->text();
}

SplitMode TSplitLinesDlg::mode() const
{
    if (rbAfter->isChecked())
        return SplitMode::After;
    if (rbReplace->isChecked())
        return SplitMode::Replace;
    // Before is also the answer if no button is checked.
    return SplitMode::Before;
}
