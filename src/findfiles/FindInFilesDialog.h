#pragma once

#include "findfiles/FileSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

/**
 * Search > Find in Files: the text, the folder (with Browse), the file mask, Match case and
 * Subfolders; Find closes it with the accept result. It keeps its entries between uses.
 */
class FindInFilesDialog : public QDialog
{
    Q_OBJECT

public:
    /** The file mask a first search uses. */
    static QString defaultMask() { return QStringLiteral("*.htm;*.html;*.css;*.js;*.php;*.txt"); }

    explicit FindInFilesDialog(QWidget *parent);

    /** Before showing it: the folder offered and, when not empty, the text (the editor's selection). */
    void prepare(const QString &folder, const QString &text);
    FileSearchRequest request() const;

    QLineEdit *textEdit() const { return m_text; }
    QLineEdit *folderEdit() const { return m_folder; }
    QLineEdit *maskEdit() const { return m_mask; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QCheckBox *subfoldersBox() const { return m_subfolders; }
    QPushButton *findButton() const { return m_find; }

private:
    void browse();
    void updateButtons();

    QLineEdit *m_text = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_mask = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_subfolders = nullptr;
    QPushButton *m_find = nullptr;
};
