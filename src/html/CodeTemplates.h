#pragma once

#include "html/CodeTemplateStore.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/**
 * The code template manager: every template of the file, sorted by keyword, with Add, Edit and
 * Delete. Each change is written to the file at once; the list shows a change only once it is
 * stored.
 */
class TCTemp : public QDialog
{
    Q_OBJECT

public:
    /** edit shows the template editor dialog (TCodeTempDlg in the program, scripted in tests). */
    TCTemp(CodeTemplateStore &store, TemplateEditor edit, QWidget *parent = nullptr);

    QTreeWidget *Codelist = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *butAdd = nullptr;
    QPushButton *butEdit = nullptr;
    QPushButton *butDelete = nullptr;

public slots:
    void butAddClick();
    void butEditClick();
    void butDeleteClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadTemplates();
    void CodelistSelectItem();
    QTreeWidgetItem *addRow(const CodeTemplate &entry);
    static void setRow(QTreeWidgetItem *row, const CodeTemplate &entry);
    QTreeWidgetItem *selectedRow() const;
    /** A row just written to the file: sorted in, selected, focused and shown. */
    void rowStored(QTreeWidgetItem *row);
    void showRow(QTreeWidgetItem *row);
    void sortAndFit();
    bool keywordInList(const QString &keyword, const QTreeWidgetItem *except) const;
    static CodeTemplate rowTemplate(const QTreeWidgetItem *row);

    CodeTemplateStore &m_store;
    TemplateEditor m_edit;
};
