/*
 * Shows a message with a drop-down list and an OK button, and translates the choice into a place
 * in the caller's list. The radio group and select list dialogs run it from their accept() and
 * read chosen() without looking at how it was closed.
 */
#include "wizards/FrmChooseEntry.h"

#include "wizards/WizardParts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmChooseEntry::TFrmChooseEntry(const char *objectName, const QString &caption, const QString &message,
                                 const QStringList &entries, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    // The message keeps its own two lines: the dialog is as wide as the longer.
    Label1 = named(new QLabel(message, this), "Label1");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    // Has to be the first item: it becomes the current one, so an untouched list means no choice,
    // and chosen() relies on the shift by one.
    ComboBox1->addItem(QString());
    ComboBox1->addItems(entries);
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "butOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

// Takes off the blank item: with entries A, B and C, picking B gives index 2 and returns 1, while
// the blank item gives 0 and returns -1. Working by place keeps entries with equal texts apart.
int TFrmChooseEntry::chosen() const
{
    return ComboBox1->currentIndex() - 1;
}
