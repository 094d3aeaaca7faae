#include "wizards/TableModel.h"

#include <numeric>

TableModel::TableModel(int rows, int columns)
{
    resize(rows, columns);
}

void TableModel::resize(int rows, int columns)
{
    m_rows = std::max(rows, 1);
    m_columns = std::max(columns, 1);
    const std::size_t count = std::size_t(m_rows) * std::size_t(m_columns);
    m_cells.assign(count, TableCell());
    m_owner.resize(count);
    std::iota(m_owner.begin(), m_owner.end(), 0);
    if (m_selected.row >= m_rows || m_selected.column >= m_columns)
        m_selected = {};
}

void TableModel::select(CellPos pos)
{
    if (pos.row < 0 || pos.row >= m_rows || pos.column < 0 || pos.column >= m_columns)
        return;
    m_selected = owner(pos);
}

bool TableModel::isSpanning(int index) const
{
    const TableCell &c = m_cells[std::size_t(index)];
    return c.rowSpan > 1 || c.columnSpan > 1;
}

bool TableModel::spanningCornerIn(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    const int self = index(m_selected);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const int i = index({r, c});
            if (i != self && m_owner[std::size_t(i)] == i && isSpanning(i))
                return true;
        }
    }
    return false;
}

bool TableModel::stripTaken(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            if (isSpanning(m_owner[std::size_t(index({r, c}))]))
                return true;
        }
    }
    return false;
}

void TableModel::own(int firstRow, int lastRow, int firstColumn, int lastColumn, int owner)
{
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const int i = index({r, c});
            m_owner[std::size_t(i)] = owner < 0 ? i : owner;
        }
    }
}

bool TableModel::growRowSpan()
{
    TableCell &s = selectedCell();
    const int strip = m_selected.row + s.rowSpan;
    const int first = m_selected.column;
    const int last = first + s.columnSpan - 1;
    if (strip >= m_rows || spanningCornerIn(0, strip, first, last) || stripTaken(strip, strip, first, last))
        return false;
    ++s.rowSpan;
    own(strip, strip, first, last, index(m_selected));
    return true;
}

bool TableModel::growColumnSpan()
{
    TableCell &s = selectedCell();
    const int strip = m_selected.column + s.columnSpan;
    const int first = m_selected.row;
    const int last = first + s.rowSpan - 1;
    if (strip >= m_columns || spanningCornerIn(first, last, 0, strip) || stripTaken(first, last, strip, strip))
        return false;
    ++s.columnSpan;
    own(first, last, strip, strip, index(m_selected));
    return true;
}

bool TableModel::shrinkRowSpan()
{
    TableCell &s = selectedCell();
    if (s.rowSpan <= 1)
        return false;
    --s.rowSpan;
    const int strip = m_selected.row + s.rowSpan;
    own(strip, strip, m_selected.column, m_selected.column + s.columnSpan - 1, -1);
    return true;
}

bool TableModel::shrinkColumnSpan()
{
    TableCell &s = selectedCell();
    if (s.columnSpan <= 1)
        return false;
    --s.columnSpan;
    const int strip = m_selected.column + s.columnSpan;
    own(m_selected.row, m_selected.row + s.rowSpan - 1, strip, strip, -1);
    return true;
}

QString TableModel::cellName(CellPos pos)
{
    return QStringLiteral("r%1c%2").arg(pos.row + 1).arg(pos.column + 1);
}
