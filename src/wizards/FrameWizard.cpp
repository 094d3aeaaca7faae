#include "wizards/FrameWizard.h"

#include "help/HelpWindow.h"
#include "controls/DialogSize.h"
#include "text/zkUtils.h"
#include "html/RelativeUrl.h"
#include "platform/PromptService.h"
#include "wizards/NumberBox.h"
#include "wizards/WizardParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Indexes into m_pages, so they must follow the order of the addWidget() calls in the TFrameWizard
// constructor. page() counts from 1: TS4 is index 3 but page 4.
enum Page { TS1 = 0, TS2, TS3, TS4, TS5 };

// The picture's sizes by the number of parts (or frames): a row's height and a frame's height in
// a column, a frame's width in a row, a column's width.
constexpr std::array<int, kFramesetMaxParts> kHeights = {152, 75, 50, 37, 29, 24, 20, 18, 16};
// The frames of a row and a 1-pixel line around each fit the picture's width: 3 frames take 3 *
// 111 + 4 = 337 pixels, 5 take 5 * 66 + 6 = 336.
constexpr std::array<int, kFramesetMaxParts> kFrameWidths = {335, 167, 111, 83, 66, 55, 47, 41, 36};
constexpr std::array<int, kFramesetMaxParts> kColumnWidths = {335, 168, 112, 84, 67, 55, 47, 41, 36};
// The height fits kHeights in the same way: 3 rows take 3 * 50 + 4 = 154 pixels, 2 rows 2 * 75 + 3
// = 153.
constexpr QSize kPicture(337, 154);
const QColor kAqua(0, 255, 255);
const QColor kLime(0, 255, 0);

/**
 * The size of one of count cells side by side, from the table, but never wider than the picture
 * holds with a line between cells and around them (two to five columns would be).
 */
int sizeFor(const std::array<int, kFramesetMaxParts> &sizes, int count, int room)
{
    const int n = std::clamp(count, 1, kFramesetMaxParts);
    return std::min(sizes[n - 1], (room - 1 - n) / n);
}

/** Focuses a number box with its text selected. */
void focusAll(QSpinBox *box)
{
    box->setFocus();
    box->selectAll();
}

} // namespace

// A column of bars for rows, or a row of bars for columns, each with the number of frames in that
// part. StrongFocus lets a click or Tab bring the keyboard here, and the fixed size policy holds
// the widget at sizeHint().
TFrameBars::TFrameBars(bool columns, QWidget *parent) : QWidget(parent), m_columns(columns)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Keeps the numbers of parts that stay enabled, gives new parts 1 frame and clears the rest. With
// 3 and 2 set, n = 3 gives 3, 2, 1; n = 1 then leaves 3, and n = 2 after that gives 3, 1, as the
// old 2 is gone.
void TFrameBars::setEnabledCount(int n)
{
    m_enabled = std::clamp(n, 1, kFramesetMaxParts);
    for (int i = 0; i < kFramesetMaxParts; ++i) {
        if (i >= m_enabled)
            m_counts[i] = 0;
        else if (m_counts[i] == 0)
            m_counts[i] = 1;
    }
    // The selection must stay on an enabled bar, because keyPressEvent() writes to
    // m_counts[m_selected] without a check.
    if (m_selected >= m_enabled)
        m_selected = 0;
    update();
}

// Gives the enabled parts only. After setEnabledCount() each of them holds 1 to 9, so no part
// reaches the wizard without a frame.
QList<int> TFrameBars::counts() const
{
    return QList<int>(m_counts, m_counts + m_enabled);
}

// An index outside the enabled bars is ignored, so the arrow keys can pass m_selected + 1 or - 1
// unchecked: Down on the last bar and Up on the first do nothing.
void TFrameBars::select(int i)
{
    if (i < 0 || i >= m_enabled)
        return;
    m_selected = i;
    update();
}

QRect TFrameBars::barRect(int i) const
{
    // Bars of 188 by 18 pixels 20 apart (rows), or 24 by 127 pixels 26 apart (columns), in the
    // font's proportion so that the digits fit.
    const int digit = fontMetrics().height();
    // With a font 20 pixels high, a column's bar is max(24, 26) = 26 wide and the bars stand 28
    // apart, so the third, i = 2, starts at 2 + 2 * 28 = 58.
    if (m_columns) {
        const int width = std::max(24, digit + 6);
        return {2 + i * (width + 2), 2, width, 127};
    }
    const int height = std::max(18, digit + 2);
    return {2, 2 + i * (height + 2), 188, height};
}

QSize TFrameBars::sizeHint() const
{
    // Room for the bars of all possible parts, enabled or not, so the size doesn't change with the
    // count. right() is the last pixel inside the bar, so + 3 leaves a 2-pixel margin: a bar
    // ending at 233 gives a width of 236.
    const QRect last = barRect(kFramesetMaxParts - 1);
    return {last.right() + 3, last.bottom() + 3};
}

void TFrameBars::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < kFramesetMaxParts; ++i) {
        const QRect bar = barRect(i);
        const bool on = i < m_enabled;
        p.fillRect(bar, on ? (m_columns ? kLime : kAqua) : QColor(Qt::lightGray));
        p.setPen(Qt::black);
        // A 1-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
        // made smaller by one to keep the border on the bar.
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        p.drawText(bar, Qt::AlignCenter, QString::number(m_counts[i]));
        if (i == m_selected) {
            QPen outline(palette().color(QPalette::Highlight), 2);
            p.setPen(outline);
            p.drawRect(bar.adjusted(-1, -1, 0, 0));
        }
    }
}

void TFrameBars::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    // Stops at m_enabled, so a click on a grey bar brings the focus but leaves the selection where
    // it was.
    for (int i = 0; i < m_enabled; ++i) {
        if (barRect(i).contains(event->position().toPoint()))
            select(i);
    }
}

void TFrameBars::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Goes by the typed character and not the key code, so a digit counts wherever the keyboard
    // has it. 0 is refused, since a part needs at least one frame. A digit replaces the number: 1
    // and then 2 gives 2, not 12.
    if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9')) {
        m_counts[m_selected] = text[0].digitValue();
        update();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        select(m_selected + 1);
        return;
    }
    if (event->key() == Qt::Key_Up) {
        select(m_selected - 1);
        return;
    }
    // The base class ignores the key, which sends it on to the parent; F1 reaches the wizard's
    // keyPressEvent() that way.
    QWidget::keyPressEvent(event);
}

// Draws the frameset from m_counts, where each entry is a part and its value the number of frames
// in it. It doesn't select by itself: a click is only reported through cellPressed(), and the
// wizard answers with setSelected().
TFrameLayout::TFrameLayout(bool columns, QWidget *parent) : QWidget(parent), m_columns(columns)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The selection isn't compared with the new counts, so a caller has to set it as well, as
// bNextClick() does.
void TFrameLayout::setCounts(const QList<int> &counts)
{
    m_counts = counts;
    update();
}

void TFrameLayout::setSelected(int part, int frame)
{
    m_part = part;
    m_frame = frame;
    update();
}

QRect TFrameLayout::cellRect(int part, int frame) const
{
    const int parts = int(m_counts.size());
    const int frames = m_counts.value(part, 1);
    if (m_columns) {
        const int width = sizeFor(kColumnWidths, parts, kPicture.width());
        const int height = sizeFor(kHeights, frames, kPicture.height());
        return {width * part + part + 1, height * frame + frame + 1, width, height};
    }
    const int height = sizeFor(kHeights, parts, kPicture.height());
    const int width = sizeFor(kFrameWidths, frames, kPicture.width());
    return {width * frame + frame + 1, height * part + part + 1, width, height};
}

QSize TFrameLayout::sizeHint() const
{
    return kPicture;
}

void TFrameLayout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // This background shows through the 1-pixel gaps and makes the lines between the cells.
    p.fillRect(rect(), palette().color(QPalette::Mid));
    for (int part = 0; part < m_counts.size(); ++part) {
        for (int frame = 0; frame < m_counts[part]; ++frame) {
            const QRect cell = cellRect(part, frame);
            const bool selected = part == m_part && frame == m_frame;
            p.fillRect(cell, selected ? (m_columns ? kLime : kAqua) : QColor(Qt::white));
        }
    }
}

void TFrameLayout::mousePressEvent(QMouseEvent *event)
{
    // A click on a line between cells matches no cell, so nothing is reported and the selection
    // stays.
    for (int part = 0; part < m_counts.size(); ++part) {
        for (int frame = 0; frame < m_counts[part]; ++frame) {
            if (cellRect(part, frame).contains(event->position().toPoint())) {
                emit cellPressed(part, frame);
                return;
            }
        }
    }
}

TFrameWizard::TFrameWizard(const QString &documentFile, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrameWizard"));
    setWindowTitle(QStringLiteral("Frameset Wizard"));
    takeOwnerFace(this, parent);
    // An untitled or downloaded document's name is no path: only a saved file gives a folder.
    if (QFileInfo(documentFile).isAbsolute() && QFileInfo(documentFile).isFile())
        m_baseFolder = QFileInfo(documentFile).absolutePath() + QLatin1Char('/');

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildPage1());
    m_pages->addWidget(buildBarsPage(false));
    m_pages->addWidget(buildBarsPage(true));
    m_pages->addWidget(buildLayoutPage(false));
    m_pages->addWidget(buildLayoutPage(true));

    butHelp = wizardButton("&Help", "butHelp", this);
    bCancel = wizardButton("Cancel", "bCancel", this);
    bPrev = wizardButton("<< Pre&vious", "bPrev", this);
    bNext = wizardButton("&Next >>", "bNext", this);
    connect(butHelp, &QPushButton::clicked, this, &TFrameWizard::butHelpClick);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bPrev, &QPushButton::clicked, this, &TFrameWizard::bPrevClick);
    connect(bNext, &QPushButton::clicked, this, &TFrameWizard::bNextClick);

    layOutWizard(this, m_pages, butHelp, {bCancel, bPrev, bNext});
    // The pages are drawn to measure (the layout picture keeps its size): the window does not stretch.
    setFixedClientSize(this, sizeHint());
    showPage(TS1);
}

QWidget *TFrameWizard::buildPage1()
{
    auto *page = named(new QWidget, "TS1");
    rbRow = named(new QRadioButton(QStringLiteral("&Rows"), page), "rbRow");
    rbCol = named(new QRadioButton(QStringLiteral("&Columns"), page), "rbCol");
    rnum = named(new QSpinBox(page), "rnum");
    cnum = named(new QSpinBox(page), "cnum");
    for (QSpinBox *box : {rnum, cnum}) {
        box->setRange(1, kFramesetMaxParts);
        box->setValue(1);
    }
    auto *rowLabel = named(new QLabel(QStringLiteral("Num&ber of rows:"), page), "Edit3");
    rowLabel->setBuddy(rnum);
    auto *colLabel = named(new QLabel(QStringLiteral("Nu&mber of columns:"), page), "Edit1");
    colLabel->setBuddy(cnum);
    cbBorder = named(new QCheckBox(QStringLiteral("Create bor&derless frames"), page), "cbBorder");
    cbNoFrames = named(new QCheckBox(QStringLiteral("Include NO&FRAMES tag"), page), "cbNoFrames");
    rbRow->setChecked(true);
    connect(rbRow, &QRadioButton::clicked, this, &TFrameWizard::rbRowClick);
    connect(rbCol, &QRadioButton::clicked, this, &TFrameWizard::rbColClick);
    const auto follow = [this, rowLabel, colLabel] {
        const bool rows = rbRow->isChecked();
        rnum->setEnabled(rows);
        rowLabel->setEnabled(rows);
        cnum->setEnabled(!rows);
        colLabel->setEnabled(!rows);
    };
    connect(rbRow, &QRadioButton::toggled, this, follow);
    follow();

    auto *grid = new QGridLayout;
    grid->addWidget(rbRow, 0, 0);
    grid->addWidget(rowLabel, 0, 1);
    grid->addWidget(rnum, 0, 2);
    grid->addWidget(rbCol, 1, 0);
    grid->addWidget(colLabel, 1, 1);
    grid->addWidget(cnum, 1, 2);
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Divide the browser into:"), page));
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(cbBorder);
    layout->addWidget(cbNoFrames);
    layout->addStretch(1);
    return page;
}

// Called once for each direction. Both pages exist from the start, and the choice on the first
// page decides which one is shown.
QWidget *TFrameWizard::buildBarsPage(bool columns)
{
    auto *page = named(new QWidget, columns ? "TS3" : "TS2");
    auto *text = new QLabel(columns ? QStringLiteral("Each column can contain up to 9 frames. Enter the number of frames "
                                                     "required for each column by clicking it and typing a figure.")
                                    : QStringLiteral("Each row can contain up to 9 frames. Enter the number of frames "
                                                     "required for each row by clicking it and typing a figure."),
                            page);
    text->setWordWrap(true);
    auto *bars = named(new TFrameBars(columns, page), columns ? "ColBars" : "RowBars");
    (columns ? ColBars : RowBars) = bars;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(text);
    layout->addWidget(bars, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return page;
}

QWidget *TFrameWizard::buildLayoutPage(bool columns)
{
    auto *page = named(new QWidget, columns ? "TS5" : "TS4");
    auto *picture = named(new TFrameLayout(columns, page), columns ? "ColLayout" : "RowLayout");
    (columns ? ColLayout : RowLayout) = picture;
    connect(picture, &TFrameLayout::cellPressed, this, &TFrameWizard::c1MouseDown);

    TFrameEditor &e = columns ? ColEditor : RowEditor;
    e.name = named(new QLineEdit(page), columns ? "fr2" : "FR1");
    e.url = named(new QLineEdit(page), columns ? "UR2" : "UR1");
    e.browse = wizardButton("Browse", columns ? "SP2" : "SP1", page);
    e.scrolling = named(new QComboBox(page), columns ? "sc2" : "sc1");
    e.scrolling->addItems({QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO")});
    e.marginWidth = named(new TNumberBox(32767, page), columns ? "mw2" : "mw1");
    e.marginHeight = named(new TNumberBox(32767, page), columns ? "mh2" : "mh1");
    e.noResize = named(new QCheckBox(QStringLiteral(" Not resi&zable"), page), columns ? "nr2" : "nr1");
    connect(e.browse, &QPushButton::clicked, this, &TFrameWizard::SP2Click);

    const auto label = [page](const char *caption, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(caption), page);
        l->setBuddy(buddy);
        return l;
    };
    auto *url = new QHBoxLayout;
    url->addWidget(e.url, 1);
    url->addWidget(e.browse);
    auto *grid = new QGridLayout;
    grid->addWidget(label("Frame na&me:", e.name), 0, 0);
    grid->addWidget(e.name, 0, 1, 1, 3);
    grid->addWidget(label("&URL:", e.url), 1, 0);
    grid->addLayout(url, 1, 1, 1, 3);
    grid->addWidget(label("S&crolling:", e.scrolling), 2, 0);
    grid->addWidget(e.scrolling, 2, 1);
    grid->addWidget(e.noResize, 2, 2, 1, 2);
    grid->addWidget(label("Margin wid&th:", e.marginWidth), 3, 0);
    grid->addWidget(e.marginWidth, 3, 1);
    grid->addWidget(label("Margin h&eight:", e.marginHeight), 3, 2);
    grid->addWidget(e.marginHeight, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

int TFrameWizard::page() const
{
    return m_pages->currentIndex() + 1;
}

// The radio buttons are the one record of the direction. They are on the first page, so the answer
// holds still while a later page is shown, and the bars, pictures and editors picked by it belong
// together.
bool TFrameWizard::columns() const
{
    return rbCol->isChecked();
}

const TFrameEditor &TFrameWizard::editor() const
{
    return columns() ? ColEditor : RowEditor;
}

// Edits to the current frame are in m_frames only after storeFrame(), so read this once the dialog
// has been accepted.
FramesetLayout TFrameWizard::layout() const
{
    FramesetLayout l;
    l.columns = columns();
    l.borderless = cbBorder->isChecked();
    l.noFrames = cbNoFrames->isChecked();
    l.parts = m_frames;
    return l;
}

void TFrameWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (page() == 1)
        focusAll(columns() ? cnum : rnum);
}

void TFrameWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        butHelpClick();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier && page() >= 4) {
        SP2Click();
        return;
    }
    // Enter on the first page is Next, so that the wizard can be finished from the keyboard; a
    // button with the focus is pressed by it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && page() == 1) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        else
            bNextClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Switches the page and adjusts the two buttons. Filling the page beforehand and setting the focus
// afterwards are left to the caller.
void TFrameWizard::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    const bool last = index == TS4 || index == TS5;
    bNext->setText(last ? QStringLiteral("Fi&nish") : QStringLiteral("&Next >>"));
    bPrev->setEnabled(index != TS1);
}

void TFrameWizard::rbRowClick()
{
    focusAll(rnum);
}

void TFrameWizard::rbColClick()
{
    focusAll(cnum);
}

void TFrameWizard::bNextClick()
{
    switch (m_pages->currentIndex()) {
    case TS1: {
        TFrameBars *bars = columns() ? ColBars : RowBars;
        // Numbers typed on an earlier visit to the bars survive this call for the parts that
        // remain enabled.
        bars->setEnabledCount((columns() ? cnum : rnum)->value());
        bars->select(0);
        showPage(columns() ? TS3 : TS2);
        bars->setFocus();
        break;
    }
    case TS2:
    case TS3: {
        // The frames are made afresh each time: going back and forth resets them.
        const QList<int> counts = (columns() ? ColBars : RowBars)->counts();
        m_frames = freshFrames(counts);
        // The old position might not exist in the new records, such as row 4 after going back to 2
        // rows, and loadFrame() doesn't check it. Each part has at least one frame, so 0, 0 is a
        // position that does exist.
        m_part = 0;
        m_frame = 0;
        TFrameLayout *picture = columns() ? ColLayout : RowLayout;
        picture->setCounts(counts);
        picture->setSelected(0, 0);
        loadFrame();
        showPage(columns() ? TS5 : TS4);
        editor().name->setFocus();
        editor().name->selectAll();
        break;
    }
    default:
        // A click on another cell stores the frame being left, but no click follows the last one
        // edited; without this call its changes would be missing from layout().
        storeFrame();
        accept();
        break;
    }
}

// Goes back along the chosen direction, TS4 to TS2 and TS5 to TS3, since the page before in the
// stack can belong to the other one. The boxes aren't stored, as Next would replace the records
// anyway.
void TFrameWizard::bPrevClick()
{
    switch (m_pages->currentIndex()) {
    case TS2:
    case TS3:
        showPage(TS1);
        focusAll(columns() ? cnum : rnum);
        break;
    case TS4:
        showPage(TS2);
        RowBars->setFocus();
        break;
    case TS5:
        showPage(TS3);
        ColBars->setFocus();
        break;
    default:
        break;
    }
}

// Does nothing if no record fits the position, for example while m_frames is still empty.
void TFrameWizard::storeFrame()
{
    if (m_part >= m_frames.size() || m_frame >= m_frames[m_part].size())
        return;
    const TFrameEditor &e = editor();
    FrameRecord &f = m_frames[m_part][m_frame];
    f.name = e.name->text();
    f.url = e.url->text();
    f.scrolling = FrameScrolling(e.scrolling->currentIndex());
    f.marginWidth = e.marginWidth->value();
    f.marginHeight = e.marginHeight->value();
    f.noResize = e.noResize->isChecked();
}

// The position must be valid, as it isn't checked here. bNextClick() resets it along with the
// records, and c1MouseDown() gets it from a cell that was drawn from the same counts.
void TFrameWizard::loadFrame()
{
    const FrameRecord &f = m_frames[m_part][m_frame];
    const TFrameEditor &e = editor();
    e.name->setText(f.name);
    e.url->setText(f.url);
    e.scrolling->setCurrentIndex(int(f.scrolling));
    e.marginWidth->setValue(f.marginWidth);
    e.marginHeight->setValue(f.marginHeight);
    e.noResize->setChecked(f.noResize);
}

void TFrameWizard::c1MouseDown(int part, int frame)
{
    // Must run before the position changes: storeFrame() writes to m_part and m_frame, so a later
    // call would put the old frame's values into the record just clicked.
    storeFrame();
    m_part = part;
    m_frame = frame;
    (columns() ? ColLayout : RowLayout)->setSelected(part, frame);
    loadFrame();
    editor().name->setFocus();
    editor().name->selectAll();
}

void TFrameWizard::SP2Click()
{
    // Without a saved document there is no folder to derive links from, so the user is asked. The
    // answer is kept for later calls; cancelling leaves it empty and the next Browse asks again.
    if (m_baseFolder.isEmpty()) {
        const std::optional<QString> folder =
            prompts().folder(QStringLiteral("The current document hasn't been saved. Select the base folder from which "
                                            "relative links will be derived."),
                             QString());
        if (!folder)
            return;
        // Ends in a slash like the folder taken from a document: /site becomes /site/, while a
        // root / isn't doubled.
        m_baseFolder = folder->endsWith(QLatin1Char('/')) ? *folder : *folder + QLatin1Char('/');
    }
    FileDialogState state{QStringLiteral("Select File for Link"), QStringLiteral("All files (*.*)|*.*"), 1,
                          m_baseFolder, QString(), QString()};
    // Cancelling leaves the URL box as it was, but a base folder chosen just before is kept.
    if (!prompts().openFile(state))
        return;
    editor().url->setText(relativeToFolder(m_baseFolder, longPathName(state.fileName)));
}

// Rows and columns share their topics, so TS2 and TS3 open the same one and the default covers TS4
// and TS5.
void TFrameWizard::butHelpClick()
{
    switch (m_pages->currentIndex()) {
    case TS1:
        ShowHelpTopic(HelpTopic::FramesetWizard1);
        break;
    case TS2:
    case TS3:
        ShowHelpTopic(HelpTopic::FramesetWizard2);
        break;
    default:
        ShowHelpTopic(HelpTopic::FramesetWizard3);
        break;
    }
}
