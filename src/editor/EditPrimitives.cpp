/*
 * Makes the edits that commands share and reads short stretches of text around a position. Edits
 * convert text to CR LF first, so the lengths used for selecting match what the editor stores. The
 * two readers gather displayed lines outward from the position and work out the breaks from the
 * line starts, because lineText leaves them out.
 */
#include "editor/EditPrimitives.h"

#include "editor/EditingInterface.h"

#include <algorithm>

QString asciiLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return out;
}

void replaceSelection(EditingInterface &editor, const QString &text)
{
    const QString normalized = toCrLf(text);
    // Read before the assignment, which moves the caret behind the new text.
    const int start = editor.selStart();
    editor.assignSelectedText(normalized);
    editor.setSelection(start, int(normalized.size()));
    editor.ensureCaretVisible();
}

void putScopeText(EditingInterface &editor, bool selection, const QString &result)
{
    RepaintSuspender suspend(editor);
    if (selection)
        replaceSelection(editor, result);
    else
        editor.setText(result);
}

void wrapSelection(EditingInterface &editor, QString opening, QString closing, int backStep,
                   bool lowercaseTags)
{
    if (lowercaseTags) {
        opening = asciiLower(opening);
        closing = asciiLower(closing);
    }
    RepaintSuspender suspend(editor);
    const QString selected = editor.selectedText();
    const int start = editor.selStart();
    const int length = editor.selLength();
    const QString whole = toCrLf(opening + selected + closing);
    replaceSelection(editor, whole);
    // Counts back from the end: selection 10 with length 4, wrapped in "<b>" and "</b>", gives 10
    // + 11 - 4 - 4 = 13, just after the opening.
    editor.setSelection(start + int(whole.size()) - backStep - length, length);
}

QString textBefore(const EditingInterface &editor, int pos, int count)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString before;
    int line = editor.lineFromPosition(pos);
    QString text = editor.lineText(line);
    int start = editor.lineStart(line);
    int end = pos;
    for (;;) {
        // The break after the line (none between the displayed lines of one wrapped line), or the
        // part of it before a position that stands inside it.
        before.prepend(lineBreak.left(std::clamp(end - start - int(text.size()), 0, 2)));
        before.prepend(QStringView(text).left(std::max(0, end - start)));
        if (before.size() >= count || line == 0)
            break;
        // The previous line is read up to this line's start, so a real break leaves 2 characters
        // beyond its text and a wrap leaves 0.
        end = start;
        --line;
        text = editor.lineText(line);
        start = editor.lineStart(line);
    }
    return before.right(count);
}

QString textAfter(const EditingInterface &editor, int pos, int count)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString after;
    const int lines = editor.lineCount();
    int line = editor.lineFromPosition(pos);
    int from = pos;
    for (;;) {
        const int start = editor.lineStart(line);
        const QString text = editor.lineText(line);
        after += QStringView(text).mid(std::min<qsizetype>(std::max(0, from - start), text.size()));
        if (after.size() >= count || line + 1 >= lines)
            break;
        const int next = editor.lineStart(line + 1);
        // With text up to 5 and the next line at 7, starting from 6 adds just the LF; at a wrap
        // the difference is 0 and nothing is added.
        after += lineBreak.right(next - std::max(start + int(text.size()), from));
        from = next;
        ++line;
    }
    return after.left(count);
}
