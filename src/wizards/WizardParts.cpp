/*
 * Builds the common frame of the wizard windows: buttons, font and the layout of pages above
 * buttons.
 */
#include "wizards/WizardParts.h"

#include "platform/DesktopShell.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

QPushButton *wizardButton(const char *caption, const char *name, QWidget *parent)
{
    auto *b = named(new QPushButton(QString::fromUtf8(caption), parent), name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one.
    b->setAutoDefault(false);
    return b;
}

void takeOwnerFace(QWidget *dialog, const QWidget *owner)
{
    if (!owner)
        return;
    // Works on a copy of the dialog's font, so only the family changes.
    QFont face = dialog->font();
    face.setFamily(owner->font().family());
    dialog->setFont(face);
}

void layOutWizard(QDialog *wizard, QStackedWidget *pages, QPushButton *help, const QList<QPushButton *> &right)
{
    // The list must not be empty. Reserving the wider caption now keeps the row from shifting when
    // the text changes.
    QPushButton *next = right.last();
    next->setMinimumWidth(std::max(next->sizeHint().width(), QPushButton(QStringLiteral("Fi&nish")).sizeHint().width()));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    for (QPushButton *b : right)
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(wizard);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    for (int i = 0; i < pages->count(); ++i)
        giveThemedPageFace(pages->widget(i));
}
