#pragma once

#include "markup/MarkupFinding.h"

#include <QDockWidget>

class QTreeWidget;
class FeatureHost;
class TzkRichEdit;

/**
 * The docked "Markup Check" list under the editor: tidy's findings, errors with their icon, by
 * line and column. Enter or a double click puts the caret where a finding points and gives the
 * editor the focus; Escape hides the list. After an edit the rows still lead to the markup they
 * named, and the list says it is out of date.
 */
class TMarkupCheckPanel : public QDockWidget
{
    Q_OBJECT

public:
    TMarkupCheckPanel(TzkRichEdit &editor, QWidget *parent);

    /** Shows the findings, takes the focus with the first row selected. */
    void showFindings(const QList<MarkupFinding> &findings, int leftOut);
    QTreeWidget *list() const { return m_list; }
    bool isOutOfDate() const { return m_outOfDate; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToFinding();
    void setOutOfDate(bool outOfDate);
    void editComing(int position);
    void applyEdit();

    TzkRichEdit &m_editor;
    QTreeWidget *m_list;
    bool m_outOfDate = false;
    bool m_placed = false;
    QList<int> m_positions; // each row's place in the text, kept in step with the edits
    // The edit announced and not yet applied to the positions: where, and the length before it.
    int m_editAt = -1;
    int m_lengthBefore = 0;
};

/** Tools > "Check &Markup" (F9) and "&Tidy Up Markup", with the "Markup Check" list. */
void installMarkupCheck(FeatureHost &host);
