#pragma once

#include "wizards/FramesetMarkup.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TNumberBox;

/**
 * The nine bars of the frameset wizard's second page, one per row (bars stacked, aqua) or column
 * (bars side by side, lime): the first enabled ones show their frame count, the others are grey and
 * show 0. A click on an enabled bar selects it; a typed digit 1 to 9 sets the selected bar's count;
 * the down (up) arrow selects the next (previous) enabled bar.
 */
class TFrameBars : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameBars(bool columns, QWidget *parent = nullptr);

    /** The first n bars are enabled; one that comes back from grey counts 1, the rest count 0. */
    void setEnabledCount(int n);
    int enabledCount() const { return m_enabled; }
    /** The frame count of bar i (0 when grey). */
    int count(int i) const { return m_counts[i]; }
    /** The counts of the enabled bars. */
    QList<int> counts() const;
    int selected() const { return m_selected; }
    void select(int i);
    /** The bar's rectangle, for clicks. */
    QRect barRect(int i) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_columns;
    int m_counts[kFramesetMaxParts] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    int m_enabled = 1;
    int m_selected = 0;
};

/**
 * The picture of the layout on the last page: one strip of cells per row (column), one cell per
 * frame, the selected frame's cell filled. A press on a cell reports it.
 */
class TFrameLayout : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameLayout(bool columns, QWidget *parent = nullptr);

    void setCounts(const QList<int> &counts);
    void setSelected(int part, int frame);
    /** The cell of the frame, for clicks. */
    QRect cellRect(int part, int frame) const;

    QSize sizeHint() const override;

signals:
    void cellPressed(int part, int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_columns;
    QList<int> m_counts;
    int m_part = 0;
    int m_frame = 0;
};

/** The settings of one frame on the frameset wizard's last page. */
struct TFrameEditor
{
    QLineEdit *name = nullptr;
    QLineEdit *url = nullptr;
    QPushButton *browse = nullptr;
    QComboBox *scrolling = nullptr;
    TNumberBox *marginWidth = nullptr;
    TNumberBox *marginHeight = nullptr;
    QCheckBox *noResize = nullptr;
};

/**
 * The frameset wizard: rows or columns (page 1), the frames of each (page 2 or 3), the frames' names,
 * addresses and attributes (page 4 or 5). Finish closes with OK; layout() is then the frameset that
 * Frameset1Click inserts.
 */
class TFrameWizard : public QDialog
{
    Q_OBJECT

public:
    /** documentFile: the document's file, whose folder is the base of the frames' addresses when it exists. */
    TFrameWizard(const QString &documentFile, QWidget *parent = nullptr);

    /** The page shown: 1 to 5. */
    int page() const;
    /** The frameset as the pages show it. */
    FramesetLayout layout() const;
    /** The folder relative addresses are made from; empty while none is known. */
    QString baseFolder() const { return m_baseFolder; }
    /** The frame selected on the last pages. */
    int selectedPart() const { return m_part; }
    int selectedFrame() const { return m_frame; }
    /** The editor of the layout page shown (rows or columns). */
    const TFrameEditor &editor() const;

    // Page 1
    QRadioButton *rbRow;
    QSpinBox *rnum;
    QRadioButton *rbCol;
    QSpinBox *cnum;
    QCheckBox *cbBorder;
    QCheckBox *cbNoFrames;
    // Pages 2 and 3
    TFrameBars *RowBars;
    TFrameBars *ColBars;
    // Pages 4 and 5
    TFrameLayout *RowLayout;
    TFrameLayout *ColLayout;
    TFrameEditor RowEditor;
    TFrameEditor ColEditor;
    // Buttons
    QPushButton *butHelp;
    QPushButton *bCancel;
    QPushButton *bPrev;
    QPushButton *bNext;

public slots:
    void bNextClick();
    void bPrevClick();
    void rbRowClick();
    void rbColClick();
    void c1MouseDown(int part, int frame);
    void SP2Click();
    void butHelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildPage1();
    QWidget *buildBarsPage(bool columns);
    QWidget *buildLayoutPage(bool columns);
    bool columns() const;
    void showPage(int page);
    void storeFrame();
    void loadFrame();

    QStackedWidget *m_pages = nullptr;
    QList<QList<FrameRecord>> m_frames;
    int m_part = 0;
    int m_frame = 0;
    QString m_baseFolder;
};
