/*
 * Builds the text of an empty table and of a size caption, and inserts the table with the caret
 * inside its opening tag.
 */
#include "wizards/QuickTableMarkup.h"

#include "html/MarkupCommands.h"

namespace {

// "<TABLE" is six characters: the caret goes before its ">", where attributes are typed.
constexpr int kCaretInOpeningTag = 6;

} // namespace

QString quickTableMarkup(int columns, int rows, const MarkupStyle &style)
{
    TagWriter w(style);
    w.tag(u"TABLE").newLine();
    // Each row takes two lines and three more per cell, so 2 columns by 3 rows give 3 * 8 + 2 = 26
    // lines with the table tags.
    for (int r = 0; r < rows; ++r) {
        w.tag(u"TR").newLine();
        for (int c = 0; c < columns; ++c) {
            w.tab().tag(u"TD").newLine();
            w.tab().newLine();
            w.tab().close(u"TD").newLine();
        }
        w.close(u"TR").newLine();
    }
    w.close(u"TABLE").newLine();
    return w.take();
}

QString quickTableSizeText(int columns, int rows)
{
    return QStringLiteral("%1 column%2 by %3 row%4")
        .arg(columns)
        .arg(columns == 1 ? QString() : QStringLiteral("s"))
        .arg(rows)
        .arg(rows == 1 ? QString() : QStringLiteral("s"));
}

void insertQuickTable(EditingInterface &editor, int columns, int rows, const MarkupStyle &style)
{
    // The picker reports 0 by 0 when it is clicked on its border.
    if (columns <= 0 || rows <= 0)
        return;
    insertAtCaret(editor, quickTableMarkup(columns, rows, style), kCaretInOpeningTag);
}
