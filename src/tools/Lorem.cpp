/*
 * Builds a dialog that asks for the number and size of filler paragraphs and inserts the generated
 * text when it is accepted. The constructor creates the controls and FormShow loads them from the
 * shared options; on closing, done calls FormClose, which writes the options back and inserts the
 * text.
 */
#include "tools/Lorem.h"

#include "app/Settings.h"
#include "tools/LoremText.h"
#include "tools/ToolDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TLoremDlg::TLoremDlg(EditingInterface &editor, QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setWindowTitle(QStringLiteral("Lorem Ipsum"));
    Label4 = new QLabel(QStringLiteral("Choose the number and size of paragraphs to create, \n"
                                       "and press Enter.  The generated text will be placed \n"
                                       "at the insertion point in Quillo's editor."),
                        this);
    Label4->setObjectName(QStringLiteral("Label4"));
    edPara = new QSpinBox(this);
    edPara->setObjectName(QStringLiteral("edPara"));
    // A spin box ends at 99 by default and setValue clamps to the range, so both ranges must be
    // set before FormShow; otherwise a stored size of 500 would load as 99.
    edPara->setRange(1, 100);
    edWord = new QSpinBox(this);
    edWord->setObjectName(QStringLiteral("edWord"));
    edWord->setRange(10, 9999);
    // A value typed outside the range is brought into it, not dropped for the old value.
    for (QSpinBox *box : {edPara, edWord})
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    // The order matters: FormShow and FormClose take index 1 as characters.
    Combo->addItems({QStringLiteral("words"), QStringLiteral("characters")});
    cbBlank = new QCheckBox(QStringLiteral("&Blank line between paragraphs"), this);
    cbBlank->setObjectName(QStringLiteral("cbBlank"));
    cbP = new QCheckBox(QStringLiteral("Use H&TML line/paragraph tags"), this);
    cbP->setObjectName(QStringLiteral("cbP"));

    auto *createLabel = new QLabel(QStringLiteral("C&reate"), this);
    // A label's mnemonic works through its buddy: Alt+R leads to the paragraph count, and Alt+H
    // below to the size.
    createLabel->setBuddy(edPara);
    auto *eachLabel = new QLabel(QStringLiteral("eac&h containing"), this);
    eachLabel->setBuddy(edWord);
    auto *grid = new QGridLayout;
    grid->addWidget(createLabel, 0, 0);
    grid->addWidget(edPara, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("paragraph(s)"), this), 0, 2);
    grid->addWidget(eachLabel, 1, 0);
    grid->addWidget(edWord, 1, 1);
    grid->addWidget(Combo, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label4);
    layout->addLayout(grid);
    layout->addWidget(cbBlank);
    layout->addWidget(cbP);
    addToolDialogButtons(this, layout, QStringLiteral("Create"), QStringLiteral("Close"), HelpTopic::LoremIpsum);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes after all the controls are made, because it writes to each input.
    FormShow();
    edPara->setFocus();
}

// Accepting, rejecting and the title bar's close button all pass through here, so FormClose sees
// each result, and it reads the controls before the dialog is hidden.
void TLoremDlg::done(int result)
{
    FormClose(result);
    QDialog::done(result);
}

void TLoremDlg::FormShow()
{
    const LoremOptions &options = loremOptions();
    edPara->setValue(options.paragraphs);
    edWord->setValue(options.size);
    Combo->setCurrentIndex(options.unit == LoremUnit::Characters ? 1 : 0);
    cbBlank->setChecked(options.blankLine);
    cbP->setChecked(options.htmlTags);
}

void TLoremDlg::FormClose(int result)
{
    // Any other result drops the edits: the options keep their former values and nothing is
    // inserted.
    if (result != QDialog::Accepted)
        return;
    // A reference, not a copy: the assignments below change the shared options that FormShow loads
    // from.
    LoremOptions &options = loremOptions();
    options.paragraphs = edPara->value();
    options.size = edWord->value();
    options.unit = Combo->currentIndex() == 1 ? LoremUnit::Characters : LoremUnit::Words;
    options.blankLine = cbBlank->isChecked();
    options.htmlTags = cbP->isChecked();
    // Has to follow the assignments, since the text is generated from the options just stored.
    insertLorem(m_editor, loremText(options, settings().xmlClosing, settings().lowercaseTags));
}
