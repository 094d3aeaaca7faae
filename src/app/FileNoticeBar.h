#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class TzkRichEdit;

/**
 * The bar over the editor that says what saving the open file will change, or that the file looks
 * binary and is open read-only; Edit Anyway lets the user type into it, the close button hides the
 * bar. It never takes the focus by itself and asks nothing.
 */
class TFileNoticeBar : public QFrame
{
    Q_OBJECT

public:
    TFileNoticeBar(TzkRichEdit *editor, QWidget *parent);

    /** Shows the notice (empty: hides the bar); readOnly holds the editor until Edit Anyway. */
    void showNotice(const QString &notice, bool readOnly);

private:
    TzkRichEdit *m_editor;
    QLabel *m_text;
    QPushButton *m_editAnyway;
};
