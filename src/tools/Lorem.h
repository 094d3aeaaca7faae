#pragma once

#include <QDialog>

class EditingInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

/**
 * The placeholder-text dialog: how many paragraphs, how long each is (words or characters), blank
 * lines and HTML tags. "Create" remembers the choices for the process and inserts the text at the
 * caret; "Close" inserts nothing and keeps the remembered choices.
 */
class TLoremDlg : public QDialog
{
    Q_OBJECT

public:
    TLoremDlg(EditingInterface &editor, QWidget *window);

    void done(int result) override;

    QLabel *Label4 = nullptr;
    QSpinBox *edPara = nullptr; // with its up-down arrows, 1 to 100
    QSpinBox *edWord = nullptr; // with its up-down arrows, 10 to 9999
    QComboBox *Combo = nullptr; // "words", "characters"
    QCheckBox *cbBlank = nullptr;
    QCheckBox *cbP = nullptr;

private:
    void FormShow();
    void FormClose(int result);

    EditingInterface &m_editor;
};
