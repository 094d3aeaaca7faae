/*
 * Holds the document as one CR LF string, the selection as start and length, and undo as a stack
 * of full snapshots. Both undoable edits push a snapshot before changing anything. Since incoming
 * text is converted, the line methods simply search for CR LF, scanning from the start at each
 * call.
 */
#include "editor/MemoryEditor.h"

#include "editor/EditPrimitives.h"

#include <algorithm>

MemoryEditor::MemoryEditor(const QString &text) : m_text(toCrLf(text)) {}

void MemoryEditor::setText(const QString &text)
{
    pushUndo();
    m_text = toCrLf(text);
    m_selStart = m_selLength = 0;
    m_modified = true;
}

void MemoryEditor::loadText(const QString &text)
{
    m_text = toCrLf(text);
    m_selStart = m_selLength = 0;
    // Undo cannot go back past a load.
    m_undo.clear();
    m_modified = false;
}

void MemoryEditor::setSelection(int start, int length)
{
    const int size = int(m_text.size());
    start = std::clamp(start, 0, size);
    int end = std::clamp(start + std::max(length, 0), start, size);
    // A position never splits a CR LF pair or a surrogate pair, as in the real control.
    auto snap = [this, size](int p) {
        // In "a\r\nb" position 2 becomes 1, so selecting one character from 2 selects the whole
        // break.
        if (p > 0 && p < size
            && ((m_text[p - 1] == QLatin1Char('\r') && m_text[p] == QLatin1Char('\n'))
                || (m_text[p - 1].isHighSurrogate() && m_text[p].isLowSurrogate())))
            return p - 1;
        return p;
    };
    start = snap(start);
    end = std::max(start, snap(end));
    m_selStart = start;
    m_selLength = end - start;
}

void MemoryEditor::assignSelectedText(const QString &text)
{
    pushUndo();
    const QString normalized = toCrLf(text);
    m_text.replace(m_selStart, m_selLength, normalized);
    m_selStart += int(normalized.size());
    m_selLength = 0;
    m_modified = true;
}

int MemoryEditor::lineCount() const
{
    return int(m_text.count(QLatin1String("\r\n"))) + 1;
}

int MemoryEditor::lineFromPosition(int pos) const
{
    pos = std::clamp(pos, 0, int(m_text.size()));
    int line = 0;
    for (qsizetype i = m_text.indexOf(QLatin1String("\r\n")); i >= 0 && i + 2 <= pos;
         i = m_text.indexOf(QLatin1String("\r\n"), i + 2))
        ++line;
    return line;
}

int MemoryEditor::lineStart(int line) const
{
    int pos = 0;
    for (int i = 0; i < line; ++i) {
        const qsizetype next = m_text.indexOf(QLatin1String("\r\n"), pos);
        // A line number past the end gives the start of the last line, a negative one gives 0.
        if (next < 0)
            break;
        pos = int(next) + 2;
    }
    return pos;
}

QString MemoryEditor::lineText(int line) const
{
    if (line < 0 || line >= lineCount())
        return QString();
    const int start = lineStart(line);
    const qsizetype end = m_text.indexOf(QLatin1String("\r\n"), start);
    // The last line has no break after it, and -1 takes the rest of the text.
    return m_text.mid(start, end < 0 ? -1 : end - start);
}

void MemoryEditor::undo()
{
    if (m_undo.isEmpty())
        return;
    const Snapshot s = m_undo.takeLast();
    m_text = s.text;
    m_selStart = s.selStart;
    m_selLength = s.selLength;
    // Set even when the restored text equals the loaded one.
    m_modified = true;
}

void MemoryEditor::pushUndo()
{
    m_undo.append({m_text, m_selStart, m_selLength});
}
