/*
 * Works out line, caret and clipboard details for the editor window through EditingInterface. The
 * free functions keep no state; EnterKeyTracker alone remembers something, the last key pressed.
 * autoIndentNewLine runs once the line break is in the text, since it copies the tabs of the line
 * above the caret.
 */
#include "app/EditorView.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"

#include <algorithm>

LinePanel linePanel(const EditingInterface &editor)
{
    LinePanel panel;
    int count = std::max(editor.lineCount(), 1);
    if (count >= 2) {
        // Emptiness from line starts, so no line's text is built (a line may be megabytes long).
        const int lastStart = editor.lineStart(count - 1);
        const bool lastEmpty = lastStart >= editor.textLength();
        // The difference includes the line break, so 2 or less counts as empty. With line starts
        // 0, 5 and 7 and a text length of 7, the last two lines are both empty and the count stays
        // 3.
        const bool previousEmpty = lastStart - editor.lineStart(count - 2) <= 2;
        if (lastEmpty && !previousEmpty)
            --count;
    }
    panel.count = count;
    // The caret may stand on the final empty line just taken off the count; the clamp then reports
    // the line before it.
    panel.line = std::clamp(editor.lineFromPosition(editor.selStart()) + 1, 1, count);
    return panel;
}

QString linePanelText(const LinePanel &panel)
{
    return QStringLiteral(" Line %1/%2").arg(panel.line).arg(panel.count);
}

int leadingTabs(const QString &line)
{
    int count = 0;
    while (count < line.size() && line[count] == QLatin1Char('\t'))
        ++count;
    return count;
}

void autoIndentNewLine(EditingInterface &editor)
{
    RepaintSuspender suspend(editor);
    const int line = editor.lineFromPosition(editor.selStart());
    if (line < 1)
        return;
    const int tabs = leadingTabs(editor.lineText(line - 1).left(4096));
    if (tabs == 0)
        return;
    const int start = editor.selStart();
    replaceSelection(editor, QString(tabs, QLatin1Char('\t')));
    editor.setSelection(start + tabs, 0);
}

bool EnterKeyTracker::keyReleased(int key, Qt::KeyboardModifiers modifiers, bool autoIndentOn)
{
    const auto isEnter = [](int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; };
    const bool held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!autoIndentOn || !isEnter(m_lastKey) || held || !isEnter(key))
        return false;
    // Forgetting the key makes a second release without a new press indent nothing.
    m_lastKey = 0;
    return true;
}

bool goToLine(EditingInterface &editor, const QString &entry)
{
    bool ok = false;
    const int number = entry.trimmed().toInt(&ok, 10);
    if (!ok)
        return false;
    // An entry of 0 or -3 goes to the first line. The inner max keeps the upper bound at 1 or
    // more, as std::clamp requires.
    const int line = std::clamp(number, 1, std::max(editor.lineCount(), 1)) - 1;
    editor.setSelection(editor.lineStart(line), 0);
    editor.ensureCaretVisible();
    return true;
}

void pastePlainText(EditingInterface &editor, const QString &text)
{
    RepaintSuspender suspend(editor);
    const QString normalized = toCrLf(text);
    const int start = editor.selStart();
    replaceSelection(editor, normalized);
    editor.setSelection(start + int(normalized.size()), 0);
}

QString clipboardText(const QString &crlfText)
{
    QString text = crlfText;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
