#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

/**
 * A wizard's colour box: a text box for a colour as RRGGBB and a button that opens the colour
 * dialog (through the prompt service), preset to the typed colour when it reads as one (a leading
 * "#" allowed), else to the colour last chosen in any colour box. OK writes the choice as six
 * upper-case hexadecimal digits. Alt+Down or F4 in the text box is the button.
 */
class TColorBox : public QWidget
{
    Q_OBJECT

public:
    explicit TColorBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *edit() const { return m_edit; }
    QToolButton *button() const { return m_button; }

public slots:
    void ButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
};
