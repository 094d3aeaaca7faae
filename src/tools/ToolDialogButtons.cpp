/*
 * Builds the row of buttons that dialogs share, wiring accept and reject to the dialog's own slots
 * and sending both the Help button and F1 through one function, so the two open the same topic.
 */
#include "tools/ToolDialogButtons.h"

#include "help/HelpWindow.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

void addToolDialogButtons(QDialog *dialog, QBoxLayout *layout, const QString &acceptCaption,
                          const QString &rejectCaption, HelpTopic helpTopic)
{
    auto *box = new QDialogButtonBox(dialog);
    QPushButton *accept = box->addButton(acceptCaption, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("Button1"));
    accept->setDefault(true);
    box->addButton(rejectCaption, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Button2"));
    QPushButton *help = box->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("Button3"));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    const auto showHelp = [helpTopic] { ShowHelpTopic(helpTopic); };
    QObject::connect(help, &QPushButton::clicked, dialog, showHelp);
    // The shortcut is a child of the dialog, so it goes away with it, and F1 works whichever of
    // the dialog's controls has the focus.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), dialog), &QShortcut::activated, dialog, showHelp);
    layout->addWidget(box);
}
