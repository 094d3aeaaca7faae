#pragma once

#include "wizards/TableModel.h"

#include <QFrame>

#include <optional>

/**
 * The table wizard's layout area: one rectangle per cell that no span covers, a spanning cell as
 * large as its spans, outlined in grey, the selected cell yellow. The unit cell is the inner width
 * (height) divided by the number of columns (rows), rounded down.
 */
class TTableLayout : public QFrame
{
    Q_OBJECT

public:
    explicit TTableLayout(const TableModel &model, QWidget *parent = nullptr);

    /** The rectangle of the cell at pos (its spans included), in widget coordinates. */
    QRect cellRect(CellPos pos) const;
    /** The position under a point; nullopt between the last cell and the edge. */
    std::optional<CellPos> positionAt(const QPoint &point) const;

    QSize sizeHint() const override;

signals:
    /** A mouse press on a cell's rectangle. */
    void cellPressed(CellPos pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QSize unit() const;

    const TableModel &m_model;
};
