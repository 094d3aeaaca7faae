#pragma once

#include "html/CodeTemplateStore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/** The code template editor: keyword, description and code of one template. */
class TCodeTempDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TCodeTempDlg(QWidget *parent = nullptr);

    /**
     * Shows the dialog modally on fields (the code's stored line-break markers shown as line
     * breaks); on OK the fields take what was typed, the code with CR LF line breaks.
     */
    bool execute(TemplateFields &fields, bool editing);

    /** Fills the fields as execute() does, without showing the dialog (for window tests). */
    void load(const TemplateFields &fields, bool editing);
    TemplateFields fields() const;

    QLineEdit *Edit1 = nullptr;      // keyword
    QLineEdit *Edit2 = nullptr;      // description
    QPlainTextEdit *Memo1 = nullptr; // code
    QPushButton *Button1 = nullptr;  // OK

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FieldChange();
    void keywordEdited(const QString &text);
    void removeReservedCharacter();

    bool m_removing = false;
};
