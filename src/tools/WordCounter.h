#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/**
 * The small box that reports a count: an information picture, the message (one or two lines) and
 * OK. The box widens for a long message and keeps the message and OK centred.
 */
class TWordCntDlg : public QDialog
{
    Q_OBJECT

public:
    /** The box takes the font name of window, over which it is centred. */
    explicit TWordCntDlg(QWidget *window);

    /** Sets the message and sizes the box: label width + 112 when the label is wider than 143, never under 207. */
    void setMessage(const QString &message);

    /** Shows a count modally over window. */
    static void showCount(QWidget *window, const QString &caption, const QString &message);

    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
