/*
 * A popup in which a table size is chosen by sweeping over a painted grid or with the arrow keys.
 * The grid turns pointer positions into cells and hands them to the picker, which holds the chosen
 * size; the grid reads that size back when it paints. Pointer and keys both change the size
 * through GridMouseMove, and GridClick closes the picker and reports the size. From then on
 * m_closing freezes the size until the picker is shown again.
 */
#include "wizards/QuickTable.h"

#include "wizards/QuickTableMarkup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCell = 16;
constexpr int kPitch = kCell + 1; // a cell and its grid line
constexpr int kGridSize = kQuickTableMax * kPitch + 3; // grid lines and the border: 139

/** The painted 8 by 8 grid: cells up to the chosen size in the highlight colour, the rest white. */
class TPickerGrid : public QWidget
{
public:
    explicit TPickerGrid(TTableDlg *picker) : QWidget(picker), m_picker(picker)
    {
        setFixedSize(kGridSize, kGridSize);
        // Without tracking, Qt reports moves only while a button is held down, and the sweep would
        // not work.
        setMouseTracking(true);
    }

    /** The cell under a point: column and row from 0, or -1, -1 on the border. */
    static QPoint cellAt(const QPoint &p)
    {
        const int column = (p.x() - 1) / kPitch;
        const int row = (p.y() - 1) / kPitch;
        // The tests for less than 1 are needed because integer division rounds towards zero: x = 0
        // gives -1 / 17 = 0 and would pass as the first column. At the far side x = 136 still
        // gives column 7, while x = 137 gives 8 and counts as border.
        if (p.x() < 1 || p.y() < 1 || column >= kQuickTableMax || row >= kQuickTableMax)
            return {-1, -1};
        return {column, row};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The lines are not drawn one by one: they are what stays visible of this fill between the
        // 16-pixel cells, which start 17 pixels apart.
        painter.fillRect(rect(), palette().color(QPalette::Mid));
        for (int r = 0; r < kQuickTableMax; ++r) {
            for (int c = 0; c < kQuickTableMax; ++c) {
                const bool chosen = c < m_picker->columns() && r < m_picker->rows();
                painter.fillRect(2 + c * kPitch, 2 + r * kPitch, kCell, kCell,
                                 chosen ? palette().color(QPalette::Highlight) : QColor(Qt::white));
            }
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint cell = cellAt(event->position().toPoint());
        m_picker->GridMouseMove(cell.x(), cell.y());
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The grid receives the release even when the pointer was dragged off it with the button
        // down; such a release chooses nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_picker->GridClick();
    }

private:
    TTableDlg *m_picker;
};

} // namespace

TTableDlg::TTableDlg(QWidget *parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setObjectName(QStringLiteral("TableDlg"));
    setWindowTitle(QStringLiteral("Table Cells"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    if (parent) {
        QFont face = font();
        face.setFamily(parent->font().family());
        setFont(face);
    }

    Grid = new TPickerGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Label1 = new QToolButton(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoRaise(true);
    Label1->setFocusPolicy(Qt::NoFocus);
    Label1->setMouseTracking(true);
    // Lets eventFilter see the pointer on the status line before the button handles it.
    Label1->installEventFilter(this);
    Label1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Wide enough for the longest status text, so the picker never changes size under the pointer.
    Label1->setText(quickTableSizeText(kQuickTableMax, kQuickTableMax));
    Label1->setMinimumWidth(std::max(140, Label1->sizeHint().width()));
    connect(Label1, &QToolButton::clicked, this, &TTableDlg::Label1Click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 3, 2);
    layout->setSpacing(2);
    layout->addWidget(Grid, 0, Qt::AlignHCenter);
    layout->addWidget(Label1);
    setMinimumSize(147, 162);
}

void TTableDlg::popup(const QPoint &pos)
{
    // Settles the size first, since the placing below relies on width() and height().
    adjustSize();
    QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint place = pos;
    if (screen) {
        const QRect room = screen->availableGeometry();
        // A screen from 0 to 1919 and a picker 147 wide give a range of 0 to 1773. The inner
        // maximum keeps the upper limit from falling below the lower one, which std::clamp does
        // not allow, when the picker is larger than the screen; its top-left corner then stays
        // visible.
        place.setX(std::clamp(pos.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        place.setY(std::clamp(pos.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(place);
    show();
}

QString TTableDlg::statusText() const
{
    return Label1->text();
}

void TTableDlg::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The grid has no key handling of its own, so the keys it receives travel up to keyPressEvent
    // of the picker.
    Grid->setFocus();
    m_closing = false;
    m_columns = 0;
    m_rows = 0;
    Label1->setText(quickTableSizeText(0, 0));
    Grid->update();
}

void TTableDlg::GridMouseMove(int column, int row)
{
    if (m_closing)
        return;
    // Set before the early return: coming from the status line to the border leaves the size at 0
    // by 0, yet the text still reads "Cancel" and must be replaced.
    Label1->setText(quickTableSizeText(column + 1, row + 1));
    if (m_columns == column + 1 && m_rows == row + 1)
        return;
    m_columns = column + 1;
    m_rows = row + 1;
    Grid->update();
}

void TTableDlg::mouseMoveEvent(QMouseEvent *)
{
    // The pointer is on the picker's own margin, beside the grid: the cell -1, -1 becomes a size
    // of 0 by 0.
    GridMouseMove(-1, -1);
}

void TTableDlg::Label1MouseMove()
{
    // Has to come first, because it writes the size into the status line, which "Cancel" then
    // replaces.
    GridMouseMove(-1, -1);
    if (!m_closing)
        Label1->setText(QStringLiteral("Cancel"));
}

bool TTableDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter covers a pointer that arrives without a further move; unlike the move it is passed on,
    // so the button can still show that it is hovered.
    if (watched == Label1 && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        Label1MouseMove();
        // Kept from the picker's own handler, which would show the size again.
        return event->type() == QEvent::MouseMove;
    }
    return QFrame::eventFilter(watched, event);
}

void TTableDlg::GridClick()
{
    if (m_closing)
        return;
    m_closing = true;
    close();
    // The members can still be read here: with WA_DeleteOnClose, close() only schedules the
    // deletion. The size may be 0 by 0, for instance after a click on the border or Enter before
    // any arrow key, so receivers must be ready for that.
    emit picked(m_columns, m_rows);
}

void TTableDlg::Label1Click()
{
    close();
}

void TTableDlg::keyPressEvent(QKeyEvent *event)
{
    // Moves the chosen size by whole cells. With nothing chosen yet, any arrow key starts at 1 by
    // 1. Otherwise the size is turned into a cell index, moved and held within 0 to 7: at 8
    // columns, Right gives 7 + 1 = 8, is held at 7, and the size stays 8.
    const auto step = [this](int columns, int rows) {
        if (m_columns == 0 || m_rows == 0)
            GridMouseMove(0, 0);
        else
            GridMouseMove(std::clamp(m_columns - 1 + columns, 0, kQuickTableMax - 1),
                          std::clamp(m_rows - 1 + rows, 0, kQuickTableMax - 1));
    };
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Right:
        step(1, 0);
        break;
    case Qt::Key_Left:
        step(-1, 0);
        break;
    case Qt::Key_Down:
        step(0, 1);
        break;
    case Qt::Key_Up:
        step(0, -1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        GridClick();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}
