/*
 * Maps caret keys to moves and carries them out through messages to the Scintilla control. forKey
 * picks the command; run turns it into a target position, which place selects or extends the
 * selection to. Positions are byte offsets into UTF-8 text, so the helpers step over whole
 * characters and keep a caret out of a character or a CR LF pair. Line and page moves share
 * m_column and m_columnCaret, which hold the wanted x from one such move to the next; the other
 * commands reset m_column.
 */
#include "editor/CaretMoves.h"

#include <Qsci/qsciscintillabase.h>

#include <QChar>

#include <algorithm>

using Sci = QsciScintillaBase;

namespace {

// Far left of any row, for "the first position of the row at this height".
constexpr long kFarLeft = -(1L << 24);

// QScintilla's word classes: a word move skips a run of one class (and the blanks after it, or
// before it when going left).
enum class CharClass { Space, NewLine, Word, Punctuation };

// ASCII is classed by ranges, the rest by Unicode category. Tabs and other control characters
// count as blanks, so a word move skips them together with spaces.
CharClass classOf(char32_t c)
{
    if (c < 0x80) {
        // Has to come before the test for control characters, since CR and LF are below 0x20 too.
        if (c == '\r' || c == '\n')
            return CharClass::NewLine;
        if (c < 0x20 || c == ' ')
            return CharClass::Space;
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            return CharClass::Word;
        return CharClass::Punctuation;
    }
    switch (QChar::category(c)) {
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return CharClass::NewLine;
    case QChar::Separator_Space:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return CharClass::Space;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return CharClass::Word;
    // Symbols end here with the punctuation, and so does U+FFFD, which charAfter gives at the end
    // of the text; callers therefore compare the position with the length as well.
    default:
        return CharClass::Punctuation;
    }
}

// Bytes 0x80 to 0xBF continue a UTF-8 character: in C3 A9, A9 & C0 is 80 and matches, C3 & C0 is
// C0 and does not.
bool isContinuation(int byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

CaretMoves::CaretMoves(QsciScintillaBase *sci) : m_sci(sci) {}

std::optional<CaretMoves::Move> CaretMoves::forKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        return Move{ctrl ? Command::WordLeft : Command::CharLeft, shift};
    case Qt::Key_Right:
        return Move{ctrl ? Command::WordRight : Command::CharRight, shift};
    case Qt::Key_Home:
        return Move{ctrl ? Command::DocumentStart : Command::Home, shift};
    case Qt::Key_End:
        return Move{ctrl ? Command::DocumentEnd : Command::End, shift};
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (ctrl)
            return std::nullopt; // Ctrl+Up and Ctrl+Down scroll the view: the control's own
        const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
        const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        return Move{page ? (up ? Command::PageUp : Command::PageDown) : (up ? Command::LineUp : Command::LineDown), shift};
    }
    case Qt::Key_Backspace:
        // Plain and Shift combinations stay with the control; forKey takes over just the Ctrl form
        // that deletes a word.
        if (ctrl && !shift)
            return Move{Command::DeleteWordLeft, false};
        return std::nullopt;
    case Qt::Key_Delete:
        if (ctrl && !shift)
            return Move{Command::DeleteWordRight, false};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

long CaretMoves::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return m_sci->SendScintilla(message, wParam, lParam);
}

// Decodes the UTF-8 character at pos and sets width to its bytes, or to 0 at the end of the text.
// For C3 A9 the width is 2, the lead byte leaves 3, and (3 << 6) | 0x29 gives U+00E9.
char32_t CaretMoves::charAfter(long pos, int &width) const
{
    const long length = send(Sci::SCI_GETLENGTH);
    width = 0;
    if (pos >= length)
        return 0xFFFD;
    const auto byte = [this](long p) { return int(send(Sci::SCI_GETCHARAT, p) & 0xFF); };
    const int lead = byte(pos);
    width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is shortened, so that no byte beyond it is read.
    width = int(std::min<long>(width, length - pos));
    char32_t c = width == 1 ? char32_t(lead) : char32_t(lead & (0x7F >> width));
    for (int i = 1; i < width; ++i)
        c = (c << 6) | char32_t(byte(pos + i) & 0x3F);
    return c;
}

char32_t CaretMoves::charBefore(long pos, int &width) const
{
    width = 0;
    if (pos <= 0)
        return 0xFFFD;
    long start = pos - 1;
    // Goes back over at most three continuation bytes, as a UTF-8 character has no more than four
    // bytes.
    while (start > 0 && pos - start < 4 && isContinuation(int(send(Sci::SCI_GETCHARAT, start) & 0xFF)))
        --start;
    const char32_t c = charAfter(start, width);
    // The distance stepped back counts, not the width the lead byte announces, so that pos - width
    // is exactly start even in malformed text.
    width = int(pos - start);
    return c;
}

// Going left skips blanks and then one run of a class; going right skips the run and then the
// blanks. In "foo bar" position 7 goes left to 4 and then to 0, and position 0 goes right to 4.
// Line breaks form a run of their own, so successive empty lines are crossed in one move.
long CaretMoves::nextWordStart(long pos, int direction) const
{
    const long length = send(Sci::SCI_GETLENGTH);
    int width = 0;
    if (direction < 0) {
        while (pos > 0 && classOf(charBefore(pos, width)) == CharClass::Space)
            pos -= width;
        if (pos > 0) {
            const CharClass start = classOf(charBefore(pos, width));
            while (pos > 0 && classOf(charBefore(pos, width)) == start)
                pos -= width;
        }
    } else {
        const CharClass start = classOf(charAfter(pos, width));
        while (pos < length && classOf(charAfter(pos, width)) == start)
            pos += width;
        while (pos < length && classOf(charAfter(pos, width)) == CharClass::Space)
            pos += width;
    }
    return pos;
}

// Moves a position inside a CR LF pair or a multibyte character to its edge, forward for a
// positive direction, else back. With a two-byte character at 5 and 6, position 6 becomes 7 or 5.
long CaretMoves::outsideCharacter(long pos, int direction) const
{
    const long length = send(Sci::SCI_GETLENGTH);
    if (pos <= 0 || pos >= length)
        return std::clamp(pos, 0L, length);
    const auto byte = [this](long p) { return int(send(Sci::SCI_GETCHARAT, p) & 0xFF); };
    if (byte(pos - 1) == '\r' && byte(pos) == '\n')
        return direction > 0 ? pos + 1 : pos - 1;
    while (pos > 0 && pos < length && isContinuation(byte(pos)))
        pos += direction > 0 ? 1 : -1;
    return pos;
}

long CaretMoves::rowStart(long pos) const
{
    const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
    send(Sci::SCI_TEXTHEIGHT, line); // realises changed fonts before the line is laid out
    if (send(Sci::SCI_WRAPCOUNT, line) <= 1)
        return lineStart;
    // The row is found by its height in the window: the far left at the caret's y is the row's
    // first position, and the line start is the lower limit.
    const long y = send(Sci::SCI_POINTYFROMPOSITION, 0, pos);
    return std::max(lineStart, send(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(kFarLeft), y));
}

long CaretMoves::rowEnd(long pos) const
{
    const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
    const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, line);
    // At least 1, because the height divides below.
    const long height = std::max(1L, send(Sci::SCI_TEXTHEIGHT, line));
    const long rows = send(Sci::SCI_WRAPCOUNT, line);
    if (rows <= 1)
        return lineEnd;
    const long y = send(Sci::SCI_POINTYFROMPOSITION, 0, pos);
    // Row index within the line: with the line at y 100, rows 20 high and the caret at y 140, it
    // is row 2. In a line of three rows that is the last one, which ends where the line ends.
    const long row = (y - send(Sci::SCI_POINTYFROMPOSITION, 0, send(Sci::SCI_POSITIONFROMLINE, line))) / height;
    if (row >= rows - 1)
        return lineEnd;
    // The last position of a wrapped row is just before the first of the next one.
    return send(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(kFarLeft), y + height) - 1;
}

// Measures the x anew after another command (m_column is -1) or when the caret is not where the
// last vertical move left it. Otherwise the old x stays, so going down through a short line
// returns to the wanted column in the next long one. Adding the scroll offset makes it independent
// of horizontal scrolling.
int CaretMoves::column(long caret)
{
    if (m_column < 0 || caret != m_columnCaret)
        m_column = int(send(Sci::SCI_POINTXFROMPOSITION, 0, caret) + send(Sci::SCI_GETXOFFSET));
    return m_column;
}

// Reads m_column directly, so column() must have run for this caret first.
long CaretMoves::vertical(long caret, int rows) const
{
    // The position at the kept column one row up or down; where that lands on the caret's own row
    // (at the top of the text) or beyond the row below, it is pulled back as the control does.
    const long height = std::max(1L, send(Sci::SCI_TEXTHEIGHT, 0));
    const long y = send(Sci::SCI_POINTYFROMPOSITION, 0, caret);
    const long newY = y + rows * height;
    const long x = m_column - send(Sci::SCI_GETXOFFSET);
    long pos = send(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(x), newY);
    if (rows < 0) {
        // On the first row this walks back to position 0, so moving up from there ends at the
        // start of the text.
        while (pos > 0 && send(Sci::SCI_POINTYFROMPOSITION, 0, pos) == y)
            --pos;
    } else if (pos != send(Sci::SCI_GETLENGTH)) {
        while (pos > caret && send(Sci::SCI_POINTYFROMPOSITION, 0, pos) > newY)
            --pos;
    }
    // The loops above step by bytes and can stop inside a character.
    return outsideCharacter(pos, rows);
}

void CaretMoves::place(long caret, bool extend)
{
    // The control's plain selection call scrolls the caret into view from the lines it shows.
    const long anchor = extend ? send(Sci::SCI_GETANCHOR) : caret;
    send(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
}

void CaretMoves::run(const Move &move)
{
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const long anchor = send(Sci::SCI_GETANCHOR);
    const long length = send(Sci::SCI_GETLENGTH);
    const auto toward = [caret](long target) { return target < caret ? -1 : 1; };
    long target = caret;
    switch (move.command) {
    case Command::LineUp:
    case Command::LineDown: {
        // Called for its effect on m_column, which vertical reads.
        column(caret);
        target = vertical(caret, move.command == Command::LineUp ? -1 : 1);
        place(target, move.extend);
        // Lets the next vertical move recognise this caret and keep the column; returning here
        // skips the reset at the end.
        m_columnCaret = target;
        return;
    }
    case Command::PageUp:
    case Command::PageDown: {
        const int direction = move.command == Command::PageUp ? -1 : 1;
        const long height = std::max(1L, send(Sci::SCI_TEXTHEIGHT, 0));
        const long onScreen = send(Sci::SCI_LINESONSCREEN);
        // One row less than the window shows, so a row of the old page stays visible.
        const long step = std::max(1L, onScreen - 1);
        const long top = send(Sci::SCI_GETFIRSTVISIBLELINE);
        const long displayed = send(Sci::SCI_VISIBLEFROMDOCLINE, send(Sci::SCI_GETLINECOUNT));
        // With 60 displayed rows, 40 on screen and the top at 10, paging down asks for 49 and gets
        // 20, the last top that still fills the window.
        const long newTop = std::clamp(top + direction * step, 0L, std::max(0L, displayed - onScreen));
        const long x = column(caret) - send(Sci::SCI_GETXOFFSET);
        const long y = send(Sci::SCI_POINTYFROMPOSITION, 0, caret) + direction * step * height;
        target = send(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(x), y);
        target = outsideCharacter(target, toward(target));
        // Scrolls only after the target is known, because the points above are relative to the old
        // top row.
        if (newTop != top)
            send(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(newTop));
        place(target, move.extend);
        m_columnCaret = target;
        return;
    }
    case Command::CharLeft:
    case Command::CharRight: {
        const bool left = move.command == Command::CharLeft;
        // Without Shift a selection collapses to its edge: with anchor 3 and caret 8, left goes to
        // 3 and right stays at 8.
        if (!move.extend && anchor != caret)
            target = left ? std::min(anchor, caret) : std::max(anchor, caret);
        else
            target = send(left ? Sci::SCI_POSITIONBEFORE : Sci::SCI_POSITIONAFTER, caret);
        break;
    }
    case Command::WordLeft:
        target = nextWordStart(caret, -1);
        break;
    case Command::WordRight:
        target = nextWordStart(caret, 1);
        break;
    case Command::Home: {
        // The first non-blank of the line, or its start when already there; on a wrapped row
        // after that, the start of the row.
        const long line = send(Sci::SCI_LINEFROMPOSITION, caret);
        const long indent = send(Sci::SCI_GETLINEINDENTPOSITION, line);
        const long home = caret == indent ? send(Sci::SCI_POSITIONFROMLINE, line) : indent;
        const long row = rowStart(caret);
        // With a line at 100, its text at 104 and a wrapped row at 150, repeated Home from 170
        // goes to 150, 104 and then 100.
        target = row < caret && row > home ? row : home;
        target = outsideCharacter(target, toward(target));
        break;
    }
    case Command::End: {
        // The end of the row, or of the line when already at the end of the row.
        const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, send(Sci::SCI_LINEFROMPOSITION, caret));
        const long row = rowEnd(caret);
        // With the row ending at 149 and the line at 180, End from 120 goes to 149 and a second
        // one to 180.
        target = row > lineEnd || caret >= row ? lineEnd : row;
        target = outsideCharacter(target, toward(target));
        break;
    }
    case Command::DocumentStart:
        target = 0;
        break;
    case Command::DocumentEnd:
        target = length;
        break;
    case Command::DeleteWordLeft:
    case Command::DeleteWordRight: {
        const bool left = move.command == Command::DeleteWordLeft;
        const long from = left ? nextWordStart(caret, -1) : caret;
        const long to = left ? caret : nextWordStart(caret, 1);
        if (from < to)
            send(Sci::SCI_DELETERANGE, static_cast<unsigned long>(from), to - from);
        // The control moves the caret along with the deletion, so it is only scrolled into view.
        // Going on to place would use the position from before the deletion, which is too far
        // right after a word on the left is gone.
        send(Sci::SCI_SCROLLCARET);
        send(Sci::SCI_CHOOSECARETX);
        m_column = -1;
        return;
    }
    }
    place(target, move.extend);
    // Makes the new x the control's own column too, for vertical moves it handles itself.
    send(Sci::SCI_CHOOSECARETX);
    m_column = -1;
}
