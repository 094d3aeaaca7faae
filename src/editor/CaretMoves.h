#pragma once

#include <Qt>

#include <optional>

class QsciScintillaBase;

/**
 * The editor's caret keys, part of the editor facade. QScintilla's own caret commands wrap every
 * line of the document not yet wrapped before they scroll, which froze the window for many seconds
 * in a long word-wrapped text (its idle wrapping had not reached the end yet). These moves compute
 * the same places from the lines around the caret and scroll with the control's plain caret
 * scrolling, which lays out only the lines it shows; the rest is wrapped in the background.
 */
class CaretMoves
{
public:
    enum class Command {
        CharLeft,
        CharRight,
        WordLeft,
        WordRight,
        LineUp,
        LineDown,
        PageUp,
        PageDown,
        Home,
        End,
        DocumentStart,
        DocumentEnd,
        DeleteWordLeft,
        DeleteWordRight,
    };
    struct Move
    {
        Command command;
        bool extend; // Shift held: the selection grows from its anchor
    };

    explicit CaretMoves(QsciScintillaBase *sci);

    /** The move a key makes, or nothing when the control handles the key itself. */
    static std::optional<Move> forKey(int key, Qt::KeyboardModifiers modifiers);

    void run(const Move &move);

private:
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    char32_t charAfter(long pos, int &width) const;
    char32_t charBefore(long pos, int &width) const;
    long nextWordStart(long pos, int direction) const;
    long outsideCharacter(long pos, int direction) const;
    long rowStart(long pos) const;
    long rowEnd(long pos) const;
    long vertical(long caret, int rows) const;
    int column(long caret);
    void place(long caret, bool extend);

    QsciScintillaBase *m_sci;
    int m_column = -1;      // the x up and down moves keep, in text coordinates
    long m_columnCaret = -1; // where the last up or down move left the caret
};
