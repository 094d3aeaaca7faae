#pragma once

#include <QString>

#include <set>
#include <vector>

/** A grid position, counted from 0 (the wizard names it "r" row+1 "c" column+1). */
struct CellPos
{
    int row = 0;
    int column = 0;
    bool operator==(const CellPos &) const = default;
};

/** What the wizard's cell properties set for one cell. */
struct CellProperties
{
    QString width;      // free text
    int align = 0;      // 0 none, 1 LEFT, 2 CENTER, 3 RIGHT
    QString color;      // RRGGBB as typed
    bool noWrap = false;
    bool operator==(const CellProperties &) const = default;
};

struct TableCell
{
    int rowSpan = 1;
    int columnSpan = 1;
    CellProperties properties;
};

/**
 * The table wizard's grid: one cell per position, each with its spans and properties, and an
 * occupancy map that gives every position exactly one owner, the cell whose rectangle holds it (a
 * position no span covers owns itself). Spanning cells never overlap: a span grows only over
 * positions that single cells own. One cell is always selected, and it is always an owner.
 */
class TableModel
{
public:
    explicit TableModel(int rows = 2, int columns = 2);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    /**
     * A fresh grid of rows by columns single cells with empty properties (spans and properties are
     * thrown away). The selection stays where it was when that position still exists, else r1c1.
     */
    void resize(int rows, int columns);

    /** The cell whose top-left corner is at pos (covered cells keep their own properties). */
    const TableCell &cell(CellPos pos) const { return m_cells[index(pos)]; }
    TableCell &cell(CellPos pos) { return m_cells[index(pos)]; }

    /** The top-left position of the cell whose rectangle holds pos. */
    CellPos owner(CellPos pos) const { return position(m_owner[index(pos)]); }
    /** True when no other cell's span covers pos: its cell is drawn and written. */
    bool isOwner(CellPos pos) const { return m_owner[index(pos)] == index(pos); }

    CellPos selected() const { return m_selected; }
    TableCell &selectedCell() { return cell(m_selected); }
    const TableCell &selectedCell() const { return cell(m_selected); }
    /** Selects the cell that owns pos. */
    void select(CellPos pos);

    /**
     * Grows the selected cell's row span (column span) by one over the strip of positions just
     * below (right of) it. Refused, changing nothing, when the strip would pass the last row
     * (column), when another spanning cell has its top-left corner in the selected cell's columns
     * (rows) from the first row (column) down to the strip, or when any position of the strip
     * belongs to a cell of more than one position.
     */
    bool growRowSpan();
    bool growColumnSpan();
    /** Shrinks the selected cell's span by one; the uncovered cells own themselves again. False at 1. */
    bool shrinkRowSpan();
    bool shrinkColumnSpan();

    /** "r2c3" for row 1, column 2. */
    static QString cellName(CellPos pos);

private:
    int index(CellPos pos) const { return pos.row * m_columns + pos.column; }
    CellPos position(int index) const { return {index / m_columns, index % m_columns}; }
    bool isSpanning(int index) const;
    /** True when a spanning cell other than the selected one has its top-left corner in the rectangle. */
    bool spanningCornerIn(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    /** True when a position of the strip belongs to a cell of more than one position. */
    bool stripTaken(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void own(int firstRow, int lastRow, int firstColumn, int lastColumn, int owner);
    /** Keeps the corner index up to date after the selected cell's spans changed from before. */
    void updateCornerIndex(bool wasSpanning);

    int m_rows = 0;
    int m_columns = 0;
    std::vector<TableCell> m_cells;
    std::vector<int> m_owner; // per position: index of the cell that owns it
    // The corners of spanning cells, by column and by row, so a grow check never scans the grid.
    std::vector<std::set<int>> m_cornerRowsByColumn;
    std::vector<std::set<int>> m_cornerColumnsByRow;
    CellPos m_selected;
};
