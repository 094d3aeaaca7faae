/*
 * Draws a table model as a grid of rectangles and turns mouse presses back into grid positions.
 * Painting and hit testing share one unit size, computed afresh from the current widget size and
 * grid, so they agree after either changes. A press goes from pixel to position to owning cell and
 * leaves as the cellPressed signal. The model is held by const reference, so it must outlive the
 * widget and is changed elsewhere.
 */
#include "wizards/TableLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The layout area's size in the wizard's design; it may grow with the dialog.
constexpr int kWidth = 362;
constexpr int kHeight = 202;

} // namespace

TTableLayout::TTableLayout(const TableModel &model, QWidget *parent) : QFrame(parent), m_model(model)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMinimumSize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TTableLayout::sizeHint() const
{
    return {kWidth, kHeight};
}

QSize TTableLayout::unit() const
{
    // Leaves out one frame pixel on each side: 362 wide with 7 columns gives 360 / 7 = 51. The
    // floor of 1 keeps positionAt() from dividing by zero when the columns outnumber the pixels.
    return {std::max(1, (width() - 2) / m_model.columns()), std::max(1, (height() - 2) / m_model.rows())};
}

QRect TTableLayout::cellRect(CellPos pos) const
{
    const QSize u = unit();
    const TableCell &cell = m_model.cell(pos);
    return {pos.column * u.width() + 1, pos.row * u.height() + 1, cell.columnSpan * u.width(), cell.rowSpan * u.height()};
}

std::optional<CellPos> TTableLayout::positionAt(const QPoint &point) const
{
    const QSize u = unit();
    // Integer division rounds towards zero, so without this test x = 0 would count as column 0.
    if (point.x() < 1 || point.y() < 1)
        return std::nullopt;
    const int column = (point.x() - 1) / u.width();
    const int row = (point.y() - 1) / u.height();
    if (column >= m_model.columns() || row >= m_model.rows())
        return std::nullopt;
    return CellPos{row, column};
}

void TTableLayout::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    for (int r = 0; r < m_model.rows(); ++r) {
        for (int c = 0; c < m_model.columns(); ++c) {
            if (!m_model.isOwner({r, c}))
                continue;
            const QRect rect = cellRect({r, c});
            painter.fillRect(rect, m_model.selected() == CellPos{r, c} ? QColor(Qt::yellow) : face);
            painter.setPen(Qt::gray);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, which
            // would run into the neighbouring cells.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void TTableLayout::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<CellPos> pos = positionAt(event->position().toPoint()))
        emit cellPressed(m_model.owner(*pos));
}
