/*
 * Runs the two-page table dialog over one TableModel. Page 1's boxes hold their own state until
 * Finish reads them through attributes(), while page 2 changes the model as the user works: size
 * and span steps go straight into it, and the property boxes are a buffer for the selected cell.
 * That buffer must be stored before the selection moves or the markup is built, which is why
 * ShapeMouseDown() and finish() both begin with storeProperties(). After a change of spans or
 * size, spansChanged() brings the span boxes and the drawn grid back in line with the model.
 */
#include "wizards/TableEdit.h"

#include "help/HelpWindow.h"
#include "app/Settings.h"
#include "controls/DialogSize.h"
#include "wizards/ColorBox.h"
#include "wizards/NumberBox.h"
#include "wizards/StepBox.h"
#include "wizards/TableLayout.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMaxNumber = 99999;
constexpr int kMaxPercent = 100;
// Limits rows, columns and the span boxes alike, so a span over the whole grid still fits its box;
// the largest grid has 20 x 20 = 400 cells.
constexpr int kMaxCells = 20;

// The entries keep the order of choices, because the list's currentIndex() is stored directly as
// the index into that same span. Sorting or filtering the list would write the wrong value.
QComboBox *choiceList(std::span<const MarkupChoice> choices, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (const MarkupChoice &choice : choices)
        list->addItem(QString::fromLatin1(choice.caption));
    return list;
}

QLabel *label(const char *text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    // The buddy is what makes the "&" letter in the caption work: Alt and that letter move the
    // focus to the box.
    l->setBuddy(buddy);
    return l;
}

} // namespace

TTableWizard::TTableWizard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableWizard"));
    setWindowTitle(QStringLiteral("Table Wizard"));
    // The font is set before the pages and buttons exist, so the size hint taken further down is
    // measured with the final face.
    takeOwnerFace(this, parent);

    // The order of the two pages fixes their numbers: page() is the stack index plus 1, and Next
    // and Previous switch by index.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildPage1());
    m_pages->addWidget(buildPage2());

    butHelp = wizardButton("&Help", "butHelp", this);
    bCancel = wizardButton("Cancel", "bCancel", this);
    bPrev = wizardButton("<< Pre&vious", "bPrev", this);
    bNext = wizardButton("&Next >>", "bNext", this);
    bPrev->setEnabled(false);
    connect(butHelp, &QPushButton::clicked, this, &TTableWizard::butHelpClick);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bPrev, &QPushButton::clicked, this, &TTableWizard::bPrevClick);
    connect(bNext, &QPushButton::clicked, this, &TTableWizard::bNextClick);

    layOutWizard(this, m_pages, butHelp, {bCancel, bPrev, bNext});
    // A fixed window, as the frameset wizard: the grid keeps its cells' size.
    setFixedClientSize(this, sizeHint());
    // The handlers run only on a change, so the first state is set by hand: the Frame and Rules
    // lists follow the starting border, and page 2's boxes show the cell selected in the new
    // model.
    cbWidthChange();
    loadProperties();
}

QWidget *TTableWizard::buildPage1()
{
    // The page is made without a parent; the stacked widget takes ownership when the constructor
    // adds it.
    auto *page = named(new QWidget, "TabSheet1");
    auto *layoutGroup = named(new QGroupBox(QStringLiteral(" Layout "), page), "GroupBox1");
    cbWidth = named(new TNumberBox(kMaxPercent, layoutGroup), "cbWidth");
    cbP1 = named(new QCheckBox(QStringLiteral("&percent"), layoutGroup), "cbP1");
    cbHeight = named(new TNumberBox(kMaxPercent, layoutGroup), "cbHeight");
    cbP2 = named(new QCheckBox(QStringLiteral("p&ercent"), layoutGroup), "cbP2");
    cbPad = named(new TNumberBox(kMaxNumber, layoutGroup), "cbPad");
    cbSpace = named(new TNumberBox(kMaxNumber, layoutGroup), "cbSpace");
    cbAlign = named(choiceList(alignChoices(), layoutGroup), "cbAlign");
    cbBorder = named(new TNumberBox(kMaxNumber, layoutGroup), "cbBorder");
    cbFrame = named(choiceList(frameChoices(), layoutGroup), "cbFrame");
    cbRules = named(choiceList(rulesChoices(), layoutGroup), "cbRules");
    // Checked before the signals are connected, so no handler runs here. Width and height were
    // built with the percent limit, which matches the checked state.
    cbP1->setChecked(true);
    cbP2->setChecked(true);
    Label8 = named(label("&Frame:", cbFrame, layoutGroup), "Label8");
    Label9 = named(label("R&ules:", cbRules, layoutGroup), "Label9");

    auto *grid = new QGridLayout(layoutGroup);
    grid->addWidget(label("&Width:", cbWidth, layoutGroup), 0, 0);
    grid->addWidget(cbWidth, 0, 1);
    grid->addWidget(cbP1, 0, 2);
    grid->addWidget(label("He&ight:", cbHeight, layoutGroup), 1, 0);
    grid->addWidget(cbHeight, 1, 1);
    grid->addWidget(cbP2, 1, 2);
    grid->addWidget(label("Cell pa&dding:", cbPad, layoutGroup), 2, 0);
    grid->addWidget(cbPad, 2, 1);
    grid->addWidget(label("Cell spa&cing:", cbSpace, layoutGroup), 3, 0);
    grid->addWidget(cbSpace, 3, 1);
    grid->addWidget(label("Table &align:", cbAlign, layoutGroup), 4, 0);
    grid->addWidget(cbAlign, 4, 1);
    grid->addWidget(label("&Border:", cbBorder, layoutGroup), 5, 0);
    grid->addWidget(cbBorder, 5, 1);
    grid->addWidget(Label8, 6, 0);
    grid->addWidget(cbFrame, 6, 1, 1, 2);
    grid->addWidget(Label9, 7, 0);
    grid->addWidget(cbRules, 7, 1, 1, 2);
    grid->setRowStretch(8, 1);

    auto *design = named(new QGroupBox(QStringLiteral(" Design "), page), "GroupBox2");
    BgCol = named(new TColorBox(design), "BgCol");
    BCol = named(new TColorBox(design), "BCol");
    DCol = named(new TColorBox(design), "DCol");
    LCol = named(new TColorBox(design), "LCol");
    auto *form = new QFormLayout(design);
    form->addRow(label("Back&ground:", BgCol, design), BgCol);
    form->addRow(label("Bo&rder:", BCol, design), BCol);
    form->addRow(label("Border dar&k:", DCol, design), DCol);
    form->addRow(label("Border &light:", LCol, design), LCol);

    for (TNumberBox *box : {cbWidth, cbHeight, cbPad, cbSpace, cbBorder})
        connect(box, &QSpinBox::valueChanged, this, &TTableWizard::cbWidthChange);
    connect(cbP1, &QCheckBox::toggled, this, &TTableWizard::cbP1Click);
    connect(cbP2, &QCheckBox::toggled, this, &TTableWizard::cbP2Click);

    auto *row = new QHBoxLayout(page);
    row->addWidget(layoutGroup, 3);
    row->addWidget(design, 2, Qt::AlignTop);
    return page;
}

QWidget *TTableWizard::buildPage2()
{
    auto *page = named(new QWidget, "TabSheet2");
    r1 = named(new QSpinBox(page), "r1");
    c1 = named(new QSpinBox(page), "c1");
    r1->setRange(1, kMaxCells);
    // Both numbers are set before r1Change() is connected. It would otherwise run at once and
    // reach Panel1, SR and SC, which do not exist yet.
    r1->setValue(m_model.rows());
    c1->setRange(1, kMaxCells);
    c1->setValue(m_model.columns());
    connect(r1, &QSpinBox::valueChanged, this, &TTableWizard::r1Change);
    connect(c1, &QSpinBox::valueChanged, this, &TTableWizard::r1Change);
    // The layout area keeps a reference to m_model, not a copy, so a repaint is enough to show a
    // change.
    Panel1 = named(new TTableLayout(m_model, page), "Panel1");
    connect(Panel1, &TTableLayout::cellPressed, this, &TTableWizard::ShapeMouseDown);

    auto *cellGroup = named(new QGroupBox(QStringLiteral(" Cell properties "), page), "GroupBox3");
    SR = named(new TStepBox(cellGroup), "SR");
    SC = named(new TStepBox(cellGroup), "SC");
    for (TStepBox *box : {SR, SC})
        box->setRange(1, kMaxCells);
    dWidth = named(new QLineEdit(cellGroup), "dWidth");
    dAlign = named(choiceList(alignChoices(), cellGroup), "dAlign");
    dColor = named(new TColorBox(cellGroup), "dColor");
    dWrap = named(new QCheckBox(QStringLiteral("No wr&ap"), cellGroup), "dWrap");
    // Up grows the span and down shrinks it. The box has not moved by then; the model decides, and
    // spansChanged() shows the outcome.
    connect(SR, &TStepBox::stepped, this, [this](int direction) { direction > 0 ? SRTopClick() : SRBottomClick(); });
    connect(SC, &TStepBox::stepped, this, [this](int direction) { direction > 0 ? SCTopClick() : SCBottomClick(); });
    auto *form = new QFormLayout(cellGroup);
    form->addRow(label("R&ow span:", SR, cellGroup), SR);
    form->addRow(label("Col&umn span:", SC, cellGroup), SC);
    form->addRow(label("&Width:", dWidth, cellGroup), dWidth);
    form->addRow(label("A&lign:", dAlign, cellGroup), dAlign);
    form->addRow(label("&BgColor:", dColor, cellGroup), dColor);
    form->addRow(dWrap);

    auto *size = new QHBoxLayout;
    size->addWidget(label("&Rows:", r1, page));
    size->addWidget(r1);
    size->addSpacing(12);
    size->addWidget(label("&Columns:", c1, page));
    size->addWidget(c1);
    size->addStretch(1);
    auto *grid = new QGridLayout(page);
    grid->addLayout(size, 0, 0, 1, 2);
    grid->addWidget(Panel1, 1, 0);
    grid->addWidget(cellGroup, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    return page;
}

int TTableWizard::page() const
{
    return m_pages->currentIndex() + 1;
}

// Reads the boxes as they stand, with no check of its own. Frame and Rules are taken even while
// they are disabled, and the list values are indexes, not the words that get written.
TableAttributes TTableWizard::attributes() const
{
    TableAttributes t;
    t.width = cbWidth->value();
    t.widthPercent = cbP1->isChecked();
    t.height = cbHeight->value();
    t.heightPercent = cbP2->isChecked();
    t.padding = cbPad->value();
    t.spacing = cbSpace->value();
    t.align = cbAlign->currentIndex();
    t.border = cbBorder->value();
    t.frame = cbFrame->currentIndex();
    t.rules = cbRules->currentIndex();
    t.bgColor = BgCol->text();
    t.borderColor = BCol->text();
    t.borderColorDark = DCol->text();
    t.borderColorLight = LCol->text();
    return t;
}

// Selecting the width's text lets the first typed digit replace it.
void TTableWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cbWidth->setFocus();
    cbWidth->selectAll();
}

// F1 does the same as the Help button; other keys go on to QDialog, which closes the dialog on
// Esc.
void TTableWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        butHelpClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Connected to the five number boxes of page 1, though only the border counts: at 0 or below,
// Frame and Rules and their labels are disabled.
void TTableWizard::cbWidthChange()
{
    // A disabled list keeps its choice, and a choice is written either way.
    const bool border = cbBorder->value() > 0;
    for (QWidget *w : {static_cast<QWidget *>(Label8), static_cast<QWidget *>(cbFrame),
                       static_cast<QWidget *>(Label9), static_cast<QWidget *>(cbRules)})
        w->setEnabled(border);
}

void TTableWizard::cbP1Click()
{
    // Lowering the maximum also clamps the value: 640 becomes 100 when percent is checked, and
    // unchecking it does not bring 640 back.
    cbWidth->setMaximum(cbP1->isChecked() ? kMaxPercent : kMaxNumber);
}

void TTableWizard::cbP2Click()
{
    cbHeight->setMaximum(cbP2->isChecked() ? kMaxPercent : kMaxNumber);
}

// Resizing resets the spans and properties of the whole grid. With r3c3 selected, going from 3 by
// 3 to 2 by 2 moves the selection to r1c1. Calling loadProperties() here would blank the boxes; as
// it is, their contents go into the selected cell at the next store.
void TTableWizard::r1Change()
{
    // The property boxes keep what they show: they now belong to the rebuilt selected cell.
    m_model.resize(r1->value(), c1->value());
    spansChanged();
}

void TTableWizard::storeProperties()
{
    // The values follow the member order of CellProperties. Spans are left out because the step
    // handlers have already put them in the model.
    m_model.selectedCell().properties = {dWidth->text(), dAlign->currentIndex(), dColor->text(), dWrap->isChecked()};
}

void TTableWizard::loadProperties()
{
    const CellProperties &p = m_model.selectedCell().properties;
    dWidth->setText(p.width);
    dAlign->setCurrentIndex(p.align);
    dColor->setText(p.color);
    dWrap->setChecked(p.noWrap);
    spansChanged();
}

// setValue() does not emit stepped(), so updating the boxes here cannot start another step.
void TTableWizard::spansChanged()
{
    SR->setValue(m_model.selectedCell().rowSpan);
    SC->setValue(m_model.selectedCell().columnSpan);
    Panel1->update();
}

void TTableWizard::ShapeMouseDown(CellPos pos)
{
    // Store, select, load, in that order: after select() the boxes' contents would land in the
    // newly chosen cell. A press on a covered position selects its owner, so if r1c1 spans two
    // columns, r1c2 leads to r1c1.
    storeProperties();
    m_model.select(pos);
    loadProperties();
}

// In a 2 by 2 grid with r1c1 selected, the first step gives a span of 2 and the second is refused,
// since the strip would pass the last row.
void TTableWizard::SRTopClick()
{
    // A refused step leaves the span, and so the box, as it was.
    m_model.growRowSpan();
    spansChanged();
}

// At a span of 1 the model refuses and the box stays at 1. Otherwise the uncovered cells reappear
// in the grid with the properties they had before.
void TTableWizard::SRBottomClick()
{
    m_model.shrinkRowSpan();
    spansChanged();
}

void TTableWizard::SCTopClick()
{
    m_model.growColumnSpan();
    spansChanged();
}

void TTableWizard::SCBottomClick()
{
    m_model.shrinkColumnSpan();
    spansChanged();
}

// One button serves both pages: on page 2 it finishes, on page 1 it moves on and takes the Finish
// caption. The test uses the page shown, not the caption.
void TTableWizard::bNextClick()
{
    if (page() == 2) {
        finish();
        return;
    }
    m_pages->setCurrentIndex(1);
    bNext->setText(QStringLiteral("Fi&nish"));
    bPrev->setEnabled(true);
    r1->setFocus();
}

void TTableWizard::bPrevClick()
{
    // The page switches first, so the width box is visible when it takes the focus. Page 2 keeps
    // its boxes and model for the way back.
    m_pages->setCurrentIndex(0);
    bPrev->setEnabled(false);
    bNext->setText(QStringLiteral("&Next >>"));
    cbWidth->setFocus();
}

void TTableWizard::butHelpClick()
{
    ShowHelpTopic(page() == 1 ? HelpTopic::TableWizard1 : HelpTopic::TableWizard2);
}

void TTableWizard::finish()
{
    const WaitCursor wait;
    // Edits made since the last press on a cell are still only in the boxes; without this they
    // would be missing from the markup.
    storeProperties();
    // Set before accept(), because the caller reads it as soon as exec() returns. In this class
    // result() gives this text and hides QDialog's own result code.
    m_result = tableMarkup(attributes(), m_model, markupStyle(settings()));
    accept();
}
