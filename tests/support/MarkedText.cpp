/*
 * Translates between an editor's text and selection and one string with the selection drawn in.
 * load() strips the marks and hands over plain text, then a start and a length; show() reads those
 * three back and inserts the marks.
 */
#include "support/MarkedText.h"

#include "editor/EditingInterface.h"

namespace marked {

void load(EditingInterface &editor, const QString &marked)
{
    QString text = marked;
    int start = int(text.indexOf(QLatin1Char('[')));
    int length = 0;
    if (start >= 0) {
        text.remove(start, 1);
        // The "[" is already gone, so end - start is the length: "a[bc]d" becomes "abc]d", start
        // 1, end 3, length 2.
        const int end = int(text.indexOf(QLatin1Char(']'), start));
        Q_ASSERT(end >= 0);
        text.remove(end, 1);
        length = end - start;
    } else {
        start = int(text.indexOf(QLatin1Char('|')));
        if (start >= 0)
            text.remove(start, 1);
        else
            start = int(text.size());
    }
    editor.loadText(text);
    editor.setSelection(start, length);
}

QString show(const EditingInterface &editor)
{
    QString text = editor.text();
    const int start = editor.selStart();
    const int length = editor.selLength();
    if (length == 0)
        return text.insert(start, QLatin1Char('|'));
    // The closing mark goes in first, because inserting "[" moves everything behind it by one.
    text.insert(start + length, QLatin1Char(']'));
    return text.insert(start, QLatin1Char('['));
}

} // namespace marked
