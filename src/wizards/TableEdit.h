#pragma once

#include "wizards/TableMarkup.h"
#include "wizards/TableModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TColorBox;
class TNumberBox;
class TStepBox;
class TTableLayout;

/**
 * The table wizard: page 1 sets the table's attributes, page 2 the rows and columns, the spans
 * and the cell properties on a visual grid. Finish builds the table (tableMarkup()) under the
 * tag-case and XHTML settings and closes with OK; result() holds it. Nothing is kept between uses.
 */
class TTableWizard : public QDialog
{
    Q_OBJECT

public:
    explicit TTableWizard(QWidget *parent = nullptr);

    /** The markup built by Finish; empty until then. */
    QString result() const { return m_result; }
    /** The page shown: 1 or 2. */
    int page() const;
    /** The table attributes as page 1 shows them. */
    TableAttributes attributes() const;
    const TableModel &model() const { return m_model; }

    // Page 1
    TNumberBox *cbWidth;
    QCheckBox *cbP1;
    TNumberBox *cbHeight;
    QCheckBox *cbP2;
    TNumberBox *cbPad;
    TNumberBox *cbSpace;
    QComboBox *cbAlign;
    TNumberBox *cbBorder;
    QLabel *Label8;
    QComboBox *cbFrame;
    QLabel *Label9;
    QComboBox *cbRules;
    TColorBox *BgCol;
    TColorBox *BCol;
    TColorBox *DCol;
    TColorBox *LCol;
    // Page 2
    QSpinBox *r1;
    QSpinBox *c1;
    TTableLayout *Panel1;
    TStepBox *SR;
    TStepBox *SC;
    QLineEdit *dWidth;
    QComboBox *dAlign;
    TColorBox *dColor;
    QCheckBox *dWrap;
    // Buttons
    QPushButton *butHelp;
    QPushButton *bCancel;
    QPushButton *bPrev;
    QPushButton *bNext;

public slots:
    void cbWidthChange();
    void cbP1Click();
    void cbP2Click();
    void r1Change();
    void ShapeMouseDown(CellPos pos);
    void SRTopClick();
    void SRBottomClick();
    void SCTopClick();
    void SCBottomClick();
    void bNextClick();
    void bPrevClick();
    void butHelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildPage1();
    QWidget *buildPage2();
    /** The cell-property boxes into the selected cell. */
    void storeProperties();
    /** The selected cell's spans and properties into the boxes. */
    void loadProperties();
    /** The span boxes and the layout area follow the grid. */
    void spansChanged();
    void finish();

    TableModel m_model;
    QStackedWidget *m_pages = nullptr;
    QString m_result;
};
