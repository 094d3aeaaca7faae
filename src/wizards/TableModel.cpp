/*
 * Keeps a grid of cells in row-major order together with a map from each position to its owning
 * cell. Growing or shrinking acts on the selected cell: a grow is checked first, then the span
 * count, the owner map and the corner index are updated together, and a refusal leaves all three
 * untouched. The corner index repeats what the spans say, so code that changes a span without
 * updating it would make later grow checks wrong.
 */
#include "wizards/TableModel.h"

#include <numeric>

TableModel::TableModel(int rows, int columns)
{
    resize(rows, columns);
}

void TableModel::resize(int rows, int columns)
{
    // At least one row and column must exist, because a selected cell is always needed and
    // position() divides by the column count.
    m_rows = std::max(rows, 1);
    m_columns = std::max(columns, 1);
    const std::size_t count = std::size_t(m_rows) * std::size_t(m_columns);
    m_cells.assign(count, TableCell());
    m_owner.resize(count);
    // Each position starts as its own owner. In a 3 by 4 grid, index 6 is row 1, column 2, since 6
    // / 4 = 1 and 6 % 4 = 2.
    std::iota(m_owner.begin(), m_owner.end(), 0);
    m_cornerRowsByColumn.assign(std::size_t(m_columns), {});
    m_cornerColumnsByRow.assign(std::size_t(m_rows), {});
    if (m_selected.row >= m_rows || m_selected.column >= m_columns)
        m_selected = {};
}

void TableModel::select(CellPos pos)
{
    // The lookup in owner() has no range check, so a position outside the grid is dropped here and
    // the selection stays.
    if (pos.row < 0 || pos.row >= m_rows || pos.column < 0 || pos.column >= m_columns)
        return;
    m_selected = owner(pos);
}

bool TableModel::isSpanning(int index) const
{
    const TableCell &c = m_cells[std::size_t(index)];
    return c.rowSpan > 1 || c.columnSpan > 1;
}

// All bounds are inclusive. For rows 0 to 5 of a single column, this looks at one set in
// m_cornerRowsByColumn rather than six in the other index. The selected cell is passed over
// because it may itself be spanning and must not block its own growth.
bool TableModel::spanningCornerIn(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    // Walks the shorter side of the rectangle; along it, the corners in range come from the index.
    const bool byColumn = lastColumn - firstColumn <= lastRow - firstRow;
    const auto &index = byColumn ? m_cornerRowsByColumn : m_cornerColumnsByRow;
    const int lineFirst = byColumn ? firstColumn : firstRow;
    const int lineLast = byColumn ? lastColumn : lastRow;
    const int from = byColumn ? firstRow : firstColumn;
    const int to = byColumn ? lastRow : lastColumn;
    for (int line = lineFirst; line <= lineLast; ++line) {
        const std::set<int> &corners = index[std::size_t(line)];
        for (auto it = corners.lower_bound(from); it != corners.end() && *it <= to; ++it) {
            const CellPos corner = byColumn ? CellPos{*it, line} : CellPos{line, *it};
            if (corner != m_selected)
                return true;
        }
    }
    return false;
}

void TableModel::updateCornerIndex(bool wasSpanning)
{
    const bool spanning = isSpanning(index(m_selected));
    // The index records whether a cell spans, not how far: 1 to 2 inserts the corner, 2 to 3
    // changes nothing, and 2 back to 1 removes it.
    if (spanning == wasSpanning)
        return;
    auto &rows = m_cornerRowsByColumn[std::size_t(m_selected.column)];
    auto &columns = m_cornerColumnsByRow[std::size_t(m_selected.row)];
    if (spanning) {
        rows.insert(m_selected.row);
        columns.insert(m_selected.column);
    } else {
        rows.erase(m_selected.row);
        columns.erase(m_selected.column);
    }
}

bool TableModel::stripTaken(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            // Asks the owner rather than the position itself, which also finds a spanning cell
            // that reaches into the strip from a corner outside it.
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
            // A negative owner hands each position back to itself, as the shrink methods need.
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
    // With row 1 and a row span of 2, the strip is row 3, so a grid of 3 rows refuses. This bound
    // is tested first because the two checks after it index by the strip without testing the
    // range.
    if (strip >= m_rows || spanningCornerIn(0, strip, first, last) || stripTaken(strip, strip, first, last))
        return false;
    // Must be read before the span changes; afterwards the cell always counts as spanning and a
    // new corner would never be indexed.
    const bool wasSpanning = isSpanning(index(m_selected));
    ++s.rowSpan;
    own(strip, strip, first, last, index(m_selected));
    updateCornerIndex(wasSpanning);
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
    const bool wasSpanning = isSpanning(index(m_selected));
    ++s.columnSpan;
    own(first, last, strip, strip, index(m_selected));
    updateCornerIndex(wasSpanning);
    return true;
}

bool TableModel::shrinkRowSpan()
{
    TableCell &s = selectedCell();
    if (s.rowSpan <= 1)
        return false;
    // Shrinking first makes row + span point at the row given up: row 1 with span 3 becomes span
    // 2, and row 3 is released. Its cells were kept while covered, so their properties show again.
    --s.rowSpan;
    const int strip = m_selected.row + s.rowSpan;
    own(strip, strip, m_selected.column, m_selected.column + s.columnSpan - 1, -1);
    updateCornerIndex(true);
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
    // The guard above proved a span over 1, so the cell was spanning before. It leaves the index
    // only if its row span is 1 too.
    updateCornerIndex(true);
    return true;
}

QString TableModel::cellName(CellPos pos)
{
    return QStringLiteral("r%1c%2").arg(pos.row + 1).arg(pos.column + 1);
}
