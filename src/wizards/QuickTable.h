#pragma once

#include <QFrame>

class QToolButton;

/**
 * The quick-table picker: an 8 by 8 grid the pointer sweeps over to choose a table size, and a
 * status line below it. A click on the grid reports the size with picked() and closes; Esc, a
 * click on the status line ("Cancel") or a click elsewhere closes without a size. The arrow keys
 * move the chosen size and Enter picks it, for those who prefer the keyboard. A popup that frees
 * itself when it closes.
 */
class TTableDlg : public QFrame
{
    Q_OBJECT

public:
    /** parent: the main window. */
    explicit TTableDlg(QWidget *parent);

    /** Shows the picker with its top-left corner at pos, moved inside the screen where it would stick out. */
    void popup(const QPoint &pos);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    /** The status line's text. */
    QString statusText() const;

    QWidget *Grid;
    QToolButton *Label1;

signals:
    /** A size was clicked; the picker is closing. */
    void picked(int columns, int rows);

public slots:
    /** The pointer is over the grid cell in column, row (from 0), or over no cell (-1, -1). */
    void GridMouseMove(int column, int row);
    void GridClick();
    void Label1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Label1MouseMove();

    int m_columns = 0;
    int m_rows = 0;
    bool m_closing = false;
};
