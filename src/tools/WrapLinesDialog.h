#pragma once

#include <QDialog>

class QSpinBox;

/** Asks for the line length Wrap Lines wraps to (1 to 9999, 76 at first). */
class TWrapLinesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TWrapLinesDlg(QWidget *window);

    /** The chosen maximum line length. */
    int lineLength() const;

    /** The number box with its up-down arrows. */
    QSpinBox *Edit1 = nullptr;
};
