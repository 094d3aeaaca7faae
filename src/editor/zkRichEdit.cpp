#include "editor/zkRichEdit.h"

#include "editor/CaretMoves.h"
#include "editor/EditPrimitives.h"
#include "editor/ScintillaView.h"
#include "text/TextSearch.h"
#include "text/Utf8Text.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

using Sci = QsciScintillaBase;

// The control's document loader, which SCI_CREATELOADER hands out: Scintilla's ILoader, declared
// as Scintilla declares it (its header does not come with QScintilla), so that it is the same
// class, in the global namespace.
class ILoader
{
public:
    virtual int Release() = 0;
    virtual int AddData(const char *data, ptrdiff_t length) = 0;
    virtual void *ConvertToDocument() = 0;
};

namespace {

// The control's own class, so that its accessibility comes from the factory below: QScintilla's
// accessible text counts the characters from the start of the text to the caret after every caret
// move, which made moving the caret in a long document slow.
QAccessibleInterface *plainAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScintillaView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    return nullptr;
}

// Room for edits up front: otherwise the first edit of a large text reallocates all of it.
long withRoomForEdits(qint64 bytes)
{
    return long(bytes + bytes / 32 + 65536);
}

/**
 * A text loaded into a document of its own, which the control shows only once it is complete: the
 * file is never held whole beside it, and a load given up leaves the text shown as it was.
 */
class ControlLoader : public Utf8Receiver
{
public:
    explicit ControlLoader(QsciScintillaBase *sci) : m_sci(sci) {}
    ~ControlLoader() override { clear(); }

    void reserve(qint64 bytes) override
    {
        clear();
        m_loader = reinterpret_cast<ILoader *>(
            m_sci->SendScintilla(Sci::SCI_CREATELOADER, withRoomForEdits(bytes), long(Sci::SC_DOCUMENTOPTION_DEFAULT)));
        if (!m_loader)
            throw std::bad_alloc();
    }
    void append(QByteArrayView piece) override
    {
        if (!m_loader)
            reserve(piece.size());
        // An empty piece may have no data at all, which AddData and memchr must not be given.
        if (piece.isEmpty())
            return;
        if (m_loader->AddData(piece.data(), piece.size()) != Sci::SC_STATUS_OK)
            throw std::bad_alloc();
        m_bytes += piece.size();
        // The longest line, measured on the pieces as they come: no pass over the whole text.
        const char *at = piece.data();
        const char *end = at + piece.size();
        while (const void *lf = std::memchr(at, '\n', size_t(end - at))) {
            const char *next = static_cast<const char *>(lf) + 1;
            m_longest = std::max(m_longest, m_run + (next - at));
            m_run = 0;
            at = next;
        }
        m_run += end - at;
    }
    void clear() override
    {
        if (m_loader)
            m_loader->Release();
        m_loader = nullptr;
        m_bytes = 0;
        m_run = m_longest = 0;
    }
    /** The loaded document, now the caller's to release; the loader is then empty. */
    void *takeDocument()
    {
        if (!m_loader)
            reserve(0);
        void *document = std::exchange(m_loader, nullptr)->ConvertToDocument();
        m_bytes = 0;
        return document;
    }
    qint64 bytes() const { return m_bytes; }
    /** The bytes of the longest line loaded, its line break included. */
    qint64 longestLine() const { return std::max(m_longest, m_run); }

private:
    QsciScintillaBase *m_sci;
    ILoader *m_loader = nullptr;
    qint64 m_bytes = 0;
    qint64 m_run = 0;     // bytes since the last line feed
    qint64 m_longest = 0; // the longest line ended so far
};

} // namespace

struct TzkRichEdit::Private
{
    ScintillaView *sci = nullptr;
    std::unique_ptr<CaretMoves> moves;
    QVBoxLayout *layout = nullptr;
    int suspended = 0;
    bool forcedModified = false; // set by setModified(true): QScintilla has no way to set its flag
    bool htmlColouring = false;
    bool longLines = false; // the text loaded has a line longer than limits.uncoloured
    bool unwrapped = false; // and one longer than limits.unwrapped
    LongLineLimits limits;
    bool wordWrap = true; // what setWordWrap asked for
    bool caretBlinking = true; // what setCaretBlinking asked for
    QFont font;
    // Colouring is asked for and the text has no very long line.
    bool colouring() const { return htmlColouring && !longLines; }
    // What the longest lines turn off in the view. QScintilla wraps a line by growing its table of
    // row starts 20 rows at a time, so wrapping costs the square of the line's length. Unwrapped,
    // each paint of a line walks all of it, so a blinking caret would keep the window busy for good.
    void applyLineView()
    {
        send(Sci::SCI_SETWRAPMODE, wordWrap && !unwrapped ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
        // QScintilla's default period.
        send(Sci::SCI_SETCARETPERIOD, caretBlinking && !unwrapped ? 500 : 0);
        sci->restyled();
    }

    // QScintilla's direct function skips its message wrapper: position conversions call it often.
    using DirectFn = intptr_t (*)(intptr_t, unsigned int, uintptr_t, intptr_t);
    DirectFn direct = nullptr;
    intptr_t directPtr = 0;
    mutable long unitLength = -1; // text length in UTF-16 units; -1 after a change
    mutable long bytes = -1;      // text length in bytes; -1 after a change
    int editDepth = 0;            // inside one of the facade's own edits
    bool changeQueued = false;    // a textChanged for a change made by the control itself is pending
    bool changedInEdit = false;   // the facade's current edit changed the text
    // What the last selectionChanged and displayedLinesChanged reported.
    long noticedAnchor = 0;
    long noticedCaret = 0;
    int noticedLines = 1;
    long noticedTop = -1;
    long noticedXOffset = 0;
    QSize noticedSize;
    bool noticesQueued = false;
    bool tagPairMarked = false;   // tag pair marks are shown

    long send(unsigned int msg, unsigned long w = 0, long l = 0) const
    {
        return direct ? long(direct(directPtr, msg, w, l)) : sci->SendScintilla(msg, w, l);
    }
    long totalUnits() const
    {
        if (unitLength < 0)
            unitLength = lineUnitStart(lineCountDoc());
        return unitLength;
    }
    // UTF-8 bytes from byteStart that hold `units` UTF-16 units (stopping at a character start).
    long bytesForUnits(long byteStart, long units) const
    {
        const long available = std::min(byteLength() - byteStart, units * 3);
        const auto *p = reinterpret_cast<const unsigned char *>(send(Sci::SCI_GETRANGEPOINTER, byteStart, available));
        long i = 0;
        while (units > 0 && i < available) {
            const unsigned char c = p[i];
            const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            units -= len == 4 ? 2 : 1;
            i += len;
        }
        return std::min(i, available);
    }
    // UTF-16 units held by the UTF-8 bytes [byteStart, byteEnd).
    long unitsInBytes(long byteStart, long byteEnd) const
    {
        const auto *p = reinterpret_cast<const unsigned char *>(send(Sci::SCI_GETRANGEPOINTER, byteStart, byteEnd - byteStart));
        long units = 0;
        for (long i = 0, n = byteEnd - byteStart; i < n; ++i) {
            const unsigned char c = p[i];
            // Every byte but a continuation byte starts a character; four-byte ones take two units.
            units += (c & 0xC0) != 0x80;
            units += c >= 0xF0;
        }
        return units;
    }
    // The whole text in one piece (QScintilla closes its gap for this).
    QByteArrayView bytesView() const
    {
        return QByteArrayView(reinterpret_cast<const char *>(send(Sci::SCI_GETCHARACTERPOINTER)), byteLength());
    }
    long byteLength() const
    {
        if (bytes < 0)
            bytes = send(Sci::SCI_GETLENGTH);
        return bytes;
    }
    int lineCountDoc() const { return int(send(Sci::SCI_GETLINECOUNT)); }
    // Displayed lines of a document line. QScintilla lays the line out for this without first
    // realising fonts changed since the last paint, and keeps that layout: measured in the
    // application font, its glyphs were then drawn over each other. The line height query does
    // realise them.
    int wrapCount(int docLine) const
    {
        send(Sci::SCI_TEXTHEIGHT, docLine);
        return int(send(Sci::SCI_WRAPCOUNT, docLine));
    }
    long lineByteStart(int line) const { return send(Sci::SCI_POSITIONFROMLINE, line); }
    long lineUnitStart(int line) const
    {
        return send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16);
    }
    // Bytes of [from, to) as a string; the range pointer avoids a copy inside QScintilla.
    QString range(long from, long to) const
    {
        if (to <= from)
            return QString();
        const auto *p = reinterpret_cast<const char *>(send(Sci::SCI_GETRANGEPOINTER, from, to - from));
        return utf8Text(QByteArrayView(p, to - from));
    }
    void putText(const QByteArray &utf8)
    {
        send(Sci::SCI_CLEARALL);
        send(Sci::SCI_ALLOCATE, withRoomForEdits(utf8.size()));
        sci->SendScintilla(Sci::SCI_ADDTEXT, utf8.size(), utf8.constData());
        send(Sci::SCI_SETEMPTYSELECTION, 0);
    }
    void applyStyles();
    void applyTagPairColour(const QPalette &palette);
    // What a document holds for itself rather than the view: set again for each loaded one.
    void setUpDocument()
    {
        send(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
        send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
        send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
        // QScintilla builds its table of displayed rows, an entry a line, the first time a line
        // takes more than one row: on a 50 MB page the first typed line to wrap waited 80 ms for
        // it. Folding a line and opening it again asks for the table now, with the load.
        send(Sci::SCI_SETFOLDEXPANDED, 0, 0);
        send(Sci::SCI_SETFOLDEXPANDED, 0, 1);
        setLexer();
    }
    void setLexer();

    // Colouring what is shown first. QScintilla styles the text from its start up to what it
    // paints, all at once when word wrap needs the styles: showing the end of a 50 MB page lexed
    // all of it. Before a paint far beyond the styled part, the styled end moves to a little above
    // the view (the text skipped keeps the styles it has, which all share the editor font, so
    // wrapping is not affected); a background step then lexes the skipped text again, a piece at a
    // time, and goes on past the view until its styles agree with what was shown.
    // The rest of the text after the styled end is coloured the same way, a piece per step: the
    // control's own idle styler works in slices of 20 ms and more, long enough to delay a key.
    // After an edit the text is lexed again from the edit only until the lexer state at a line end
    // is the one stored there before: the styles after it still hold. Text below the view is
    // lexed when it is shown.
    QTimer *restyle = nullptr;
    long restyleFrom = -1; // the next byte to lex again; -1 when nothing was skipped
    long restyleTo = -1;   // the end of the skipped text
    long knownEnd = 0;     // the styles before here were right before the last edits...
    long knownFrom = 0;    // ... and, after here, still are once the state at a line end agrees
    int pieceLines = 16;   // lines lexed in the next step after an edit; grows with each step
    void styleViewFirst();
    void restyleStep();
    bool relexSkipped();
    void styleRest();
    bool colourLines(long from, int first, int last);
    void aboutToModify(long position, long length, bool insert);
    long viewEndByte() const
    {
        const long lastShown = send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE) + send(Sci::SCI_LINESONSCREEN));
        const long end = lineByteStart(int(lastShown) + 1);
        return end < 0 ? byteLength() : end;
    }
    long snapToCharacter(long byte) const
    {
        const long length = byteLength();
        auto at = [this](long p) { return int(send(Sci::SCI_GETCHARAT, p) & 0xFF); };
        while (byte > 0 && byte < length && (at(byte) & 0xC0) == 0x80)
            --byte;
        if (byte > 0 && byte < length && at(byte - 1) == '\r' && at(byte) == '\n')
            --byte;
        return byte;
    }
};

namespace {

// One of the facade's own edits: textChanged follows when it is done and changed the text.
class FacadeEdit
{
public:
    FacadeEdit(TzkRichEdit *editor, int &depth, bool &changed) : m_editor(editor), m_depth(depth), m_changed(changed)
    {
        if (m_depth++ == 0)
            m_changed = false;
    }
    ~FacadeEdit()
    {
        if (--m_depth == 0 && m_changed) {
            m_changed = false;
            emit m_editor->textChanged();
        }
    }
    FacadeEdit(const FacadeEdit &) = delete;
    FacadeEdit &operator=(const FacadeEdit &) = delete;

private:
    TzkRichEdit *m_editor;
    int &m_depth;
    bool &m_changed;
};

// Keys the control handles itself; the caret keys are CaretMoves', every other key (Ctrl+U, Ctrl+L,
// ...) is left to the menus.
void assignEditingKeys(Sci *sci)
{
    sci->SendScintilla(Sci::SCI_CLEARALLCMDKEYS);
    const int shift = Sci::SCMOD_SHIFT, ctrl = Sci::SCMOD_CTRL;
    struct Binding
    {
        int key;
        int mods;
        int command;
    };
    const Binding bindings[] = {
        {Sci::SCK_DOWN, ctrl, Sci::SCI_LINESCROLLDOWN},
        {Sci::SCK_UP, ctrl, Sci::SCI_LINESCROLLUP},
        {Sci::SCK_DELETE, 0, Sci::SCI_CLEAR},
        {Sci::SCK_INSERT, 0, Sci::SCI_EDITTOGGLEOVERTYPE},
        {Sci::SCK_ESCAPE, 0, Sci::SCI_CANCEL},
        {Sci::SCK_BACK, 0, Sci::SCI_DELETEBACK},
        {Sci::SCK_BACK, shift, Sci::SCI_DELETEBACK},
        {Sci::SCK_TAB, 0, Sci::SCI_TAB},
        {Sci::SCK_RETURN, 0, Sci::SCI_NEWLINE},
        {Sci::SCK_RETURN, shift, Sci::SCI_NEWLINE},
        {Sci::SCK_RETURN, ctrl, Sci::SCI_NEWLINE},
    };
    for (const Binding &b : bindings)
        sci->SendScintilla(Sci::SCI_ASSIGNCMDKEY, b.key + (b.mods << 16), b.command);
}

// HTML colouring: a few quiet colours over the hypertext lexer. Colours are 0xBBGGRR.
struct StyleColour
{
    int style;
    long colour;
    bool bold;
};
// Style numbers of the hypertext lexer.
const StyleColour kHtmlStyles[] = {
    {1, 0x800000, false},  // tag
    {2, 0x800000, false},  // unknown tag
    {11, 0x800000, false}, // tag end
    {3, 0x000080, false},  // attribute
    {4, 0x000080, false},  // unknown attribute
    {5, 0x006400, false},  // number
    {6, 0x006400, false},  // double-quoted string
    {7, 0x006400, false},  // single-quoted string
    {9, 0x808080, false},  // comment
    {10, 0x800080, false}, // entity
    {12, 0x808000, false}, // XML start
    {13, 0x808000, false}, // XML end
    {21, 0x808000, false}, // SGML default (<!DOCTYPE ...>)
    {15, 0x004080, false}, // ASP start
};

} // namespace

namespace {

// Text further than this below the styled part is skipped rather than lexed before a paint
// (the hypertext lexer does a few tens of megabytes a second); each background step lexes about
// as much.
constexpr long kStyleAheadBytes = 128 * 1024;
// Lines above the first one shown that are lexed with the view, so that a construct opened just
// above it is seen.
constexpr int kLinesAboveView = 100;

} // namespace

void TzkRichEdit::Private::styleViewFirst()
{
    if (!colouring())
        return;
    const long styled = send(Sci::SCI_GETENDSTYLED);
    const int firstDocLine = int(send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE)));
    const long viewStart = lineByteStart(std::max(0, firstDocLine - kLinesAboveView));
    if (viewStart - styled <= kStyleAheadBytes)
        return;
    restyleFrom = restyleFrom < 0 ? styled : std::min(restyleFrom, styled);
    restyleTo = std::max(restyleTo, viewStart);
    // The view is lexed from a guessed state: the styles stored after it are no longer known.
    knownEnd = knownFrom = 0;
    send(Sci::SCI_STARTSTYLING, viewStart, 0);
    restyle->start();
}

void TzkRichEdit::Private::restyleStep()
{
    if (!colouring())
        return;
    if (relexSkipped())
        restyle->start();
    else
        styleRest();
}

// One piece of the skipped text lexed again; false when nothing skipped is left.
bool TzkRichEdit::Private::relexSkipped()
{
    const long styled = send(Sci::SCI_GETENDSTYLED);
    if (restyleFrom < 0 || restyleFrom >= styled) {
        restyleFrom = restyleTo = -1;
        return false;
    }
    const long to = std::min(styled, lineByteStart(int(send(Sci::SCI_LINEFROMPOSITION, restyleFrom + kStyleAheadBytes)) + 1));
    const int before = int(send(Sci::SCI_GETSTYLEAT, to - 1));
    send(Sci::SCI_COLOURISE, restyleFrom, to);
    // Lexing moved the styled end back to `to`; the text after it keeps the styles it was shown with.
    send(Sci::SCI_STARTSTYLING, std::max(styled, send(Sci::SCI_GETENDSTYLED)), 0);
    restyleFrom = to;
    if (restyleFrom >= restyleTo && send(Sci::SCI_GETSTYLEAT, to - 1) == before)
        restyleFrom = restyleTo = -1;
    return true;
}

void TzkRichEdit::Private::styleRest()
{
    const long styled = send(Sci::SCI_GETENDSTYLED);
    const long length = byteLength();
    if (knownEnd <= styled)
        knownEnd = styled, knownFrom = 0;
    knownEnd = std::min(knownEnd, length);
    if (styled >= length)
        return;
    const long viewEnd = viewEndByte();
    const bool known = styled < knownEnd;
    if (!known && styled >= viewEnd)
        return; // below the view: lexed when it is shown
    if (styled >= viewEnd)
        sci->styledBelowView();
    const int first = int(send(Sci::SCI_LINEFROMPOSITION, styled));
    const int byBytes = int(send(Sci::SCI_LINEFROMPOSITION, std::min(length, styled + kStyleAheadBytes)));
    const int last = std::max(first, std::min(first + pieceLines, byBytes));
    pieceLines = std::min(pieceLines * 4, 1 << 20);
    if (colourLines(styled, first, last))
        return;
    if (send(Sci::SCI_GETENDSTYLED) < std::min(viewEnd, length))
        restyle->start();
}

// Lexes [from, the end of line last); true when the styles stopped changing at the end of a line
// before the text known to be styled, which then counts as styled.
bool TzkRichEdit::Private::colourLines(long from, int first, int last)
{
    struct LineEnd
    {
        long state;
        long style;
    };
    QVarLengthArray<LineEnd, 64> before;
    for (int line = first; line <= last; ++line) {
        const long end = lineByteStart(line + 1);
        before.append({send(Sci::SCI_GETLINESTATE, line), end > 0 ? send(Sci::SCI_GETSTYLEAT, end - 1) : 0});
    }
    const long to = lineByteStart(last + 1);
    send(Sci::SCI_COLOURISE, from, to < 0 ? byteLength() : to);
    for (int line = first; line <= last; ++line) {
        const long end = lineByteStart(line + 1);
        // The style compared is that of the line's last byte: stored before the edit or not at all.
        if (end <= knownFrom || end > knownEnd || end <= from)
            continue;
        const LineEnd &was = before[line - first];
        if (send(Sci::SCI_GETLINESTATE, line) == was.state && send(Sci::SCI_GETSTYLEAT, end - 1) == was.style) {
            send(Sci::SCI_STARTSTYLING, std::max(knownEnd, long(send(Sci::SCI_GETENDSTYLED))), 0);
            return true;
        }
    }
    return false;
}

// Keeps the known styles in step with an edit about to be made (lengths in bytes).
void TzkRichEdit::Private::aboutToModify(long position, long length, bool insert)
{
    pieceLines = 16;
    if (restyleFrom >= 0)
        return; // a skipped part is being lexed again: nothing after it is known
    const long styled = send(Sci::SCI_GETENDSTYLED);
    // The styles after the styled end belong to the text as it was before an earlier edit: only a
    // state met there can join them.
    if (knownEnd <= styled)
        knownEnd = styled, knownFrom = 0;
    else
        knownFrom = std::max(knownFrom, styled);
    if (position >= knownEnd)
        return;
    if (insert) {
        knownEnd += length;
        knownFrom = std::max(knownFrom > position ? knownFrom + length : knownFrom, position + length);
    } else if (position + length >= knownEnd) {
        knownEnd = knownFrom = position;
    } else {
        knownEnd -= length;
        knownFrom = std::max(knownFrom > position ? std::max(position, knownFrom - length) : knownFrom, position);
    }
}

void TzkRichEdit::Private::setLexer()
{
    if (colouring())
        sci->SendScintilla(Sci::SCI_SETLEXERLANGUAGE, 0UL, "hypertext");
    else
        send(Sci::SCI_SETLEXER, Sci::SCLEX_NULL);
}

void TzkRichEdit::Private::applyStyles()
{
    sci->restyled();
    const QByteArray family = font.family().toUtf8();
    sci->SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, family.constData());
    send(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT,
         long(std::lround((font.pointSizeF() > 0 ? font.pointSizeF() : 8.0) * 100)));
    send(Sci::SCI_STYLESETBOLD, Sci::STYLE_DEFAULT, font.bold());
    send(Sci::SCI_STYLESETITALIC, Sci::STYLE_DEFAULT, font.italic());
    send(Sci::SCI_STYLECLEARALL);
    if (colouring()) {
        for (const StyleColour &s : kHtmlStyles) {
            send(Sci::SCI_STYLESETFORE, s.style, s.colour);
            send(Sci::SCI_STYLESETBOLD, s.style, s.bold || font.bold());
        }
    }
}

TzkRichEdit::TzkRichEdit(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    static const bool factoryInstalled = (QAccessible::installFactory(plainAccessible), true);
    Q_UNUSED(factoryInstalled);
    d->sci = new ScintillaView(this);
    d->moves = std::make_unique<CaretMoves>(d->sci);
    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->addWidget(d->sci);
    setFocusProxy(d->sci);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    d->direct = reinterpret_cast<Private::DirectFn>(d->sci->SendScintilla(Sci::SCI_GETDIRECTFUNCTION));
    d->directPtr = intptr_t(d->sci->SendScintilla(Sci::SCI_GETDIRECTPOINTER));
    if (!d->directPtr)
        d->direct = nullptr;
    d->setUpDocument();
    d->send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
    // Measured text runs are kept for reuse: wrapping a long page measures the same tags and words
    // over and over, and the default cache of 1024 runs is far too small for that.
    d->send(Sci::SCI_SETPOSITIONCACHE, 16384);
    // The text beyond the view is coloured by the facade's own background steps (restyleStep).
    d->send(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_NONE);
    d->send(Sci::SCI_USEPOPUP, Sci::SC_POPUP_NEVER);
    d->send(Sci::SCI_SETHSCROLLBAR, 1);
    d->send(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
    d->send(Sci::SCI_SETSCROLLWIDTH, 1);
    d->send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_WORD);
    // Only the notices sent before a change: QScintilla answers each notice of a done insertion or
    // deletion by counting the characters from the start of the text to the change, which made every
    // edit at the end of a long text slow. Each notice also raises SCEN_CHANGE, which is all we need.
    d->send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    for (int margin = 0; margin < 5; ++margin)
        d->send(Sci::SCI_SETMARGINWIDTHN, margin, 0);
    // A selection stays visible when the editor loses the focus.
    d->send(Sci::SCI_SETSELALPHA, 256);
    assignEditingKeys(d->sci);
    d->applyTagPairColour(palette());
    d->font = QFont(QStringLiteral("Tahoma"), 8);
    d->applyStyles();

    d->restyle = new QTimer(this);
    d->restyle->setSingleShot(true);
    d->restyle->setInterval(0);
    connect(d->restyle, &QTimer::timeout, this, [this] { d->restyleStep(); });

    d->sci->installEventFilter(this);
    d->sci->viewport()->installEventFilter(this);
    d->sci->viewport()->setAcceptDrops(true);

    // SCEN_CHANGE comes before the change: the cached lengths are dropped then, and textChanged is
    // emitted once the change is done: by the facade's own edits when they return, for typing and
    // drops when the event that made the change is finished.
    connect(d->sci, &Sci::SCEN_CHANGE, this, [this] {
        d->unitLength = d->bytes = -1;
        if (d->colouring())
            d->restyle->start();
        queueNotices();
        if (d->editDepth > 0) {
            d->changedInEdit = true;
            return;
        }
        if (d->changeQueued)
            return;
        d->changeQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            d->changeQueued = false;
            emit textChanged();
        }, Qt::QueuedConnection);
    });
    connect(d->sci, &Sci::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                if (type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE))
                    d->aboutToModify(position, length, type & Sci::SC_MOD_BEFOREINSERT);
                if (type & Sci::SC_MOD_BEFOREINSERT) {
                    // The inserted bytes are not handed over yet: their count bounds the characters.
                    emit aboutToEdit(positionFromByte(position), 0, length);
                } else if (type & Sci::SC_MOD_BEFOREDELETE) {
                    emit aboutToEdit(positionFromByte(position), int(d->unitsInBytes(position, position + length)), 0);
                }
                // Lengths read now are those before the change.
                d->unitLength = d->bytes = -1;
            });
    // QScintilla reports a caret moved by typing as a change of content only, and wraps lines when
    // it paints them: the facade compares for itself after every paint and every key or click.
    connect(d->sci, &Sci::SCN_UPDATEUI, this, &TzkRichEdit::sendNotices);
    connect(d->sci, &Sci::SCN_PAINTED, this, &TzkRichEdit::sendNotices);
    connect(d->sci, &Sci::SCN_PAINTED, this, &TzkRichEdit::painted);
    connect(d->sci, &Sci::SCN_SAVEPOINTLEFT, this, [this] {
        if (!d->forcedModified)
            emit modificationChanged(true);
    });
    connect(d->sci, &Sci::SCN_SAVEPOINTREACHED, this, [this] {
        if (!d->forcedModified)
            emit modificationChanged(false);
    });
}

TzkRichEdit::~TzkRichEdit() = default;

void TzkRichEdit::queueNotices()
{
    if (d->noticesQueued)
        return;
    d->noticesQueued = true;
    QMetaObject::invokeMethod(this, &TzkRichEdit::sendNotices, Qt::QueuedConnection);
}

void TzkRichEdit::sendNotices()
{
    d->noticesQueued = false;
    const long anchor = d->send(Sci::SCI_GETANCHOR);
    const long caret = d->send(Sci::SCI_GETCURRENTPOS);
    if (anchor != d->noticedAnchor || caret != d->noticedCaret) {
        d->noticedAnchor = anchor;
        d->noticedCaret = caret;
        emit selectionChanged();
    }
    const int lines = lineCount();
    if (lines != d->noticedLines) {
        d->noticedLines = lines;
        emit displayedLinesChanged();
    }
    const long top = d->send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long xOffset = d->send(Sci::SCI_GETXOFFSET);
    const QSize size = d->sci->viewport()->size();
    if (top != d->noticedTop || xOffset != d->noticedXOffset || size != d->noticedSize || lines != d->noticedLines) {
        d->noticedTop = top;
        d->noticedXOffset = xOffset;
        d->noticedSize = size;
        emit visibleRangeChanged();
    }
}

QString TzkRichEdit::text() const
{
    countWholeTextRead();
    return utf8Text(d->bytesView());
}

void TzkRichEdit::copyUtf8(QByteArray &buffer) const
{
    // The control's text is UTF-8 with CR LF already. The two sides of its gap are copied as they
    // lie, so the text is not moved in memory first.
    countWholeTextRead();
    const long length = d->byteLength();
    const long gap = std::clamp(long(d->send(Sci::SCI_GETGAPPOSITION)), 0L, length);
    buffer.resize(length);
    char *out = buffer.data();
    if (gap > 0)
        std::memcpy(out, reinterpret_cast<const char *>(d->send(Sci::SCI_GETRANGEPOINTER, 0, gap)), gap);
    if (length > gap)
        std::memcpy(out + gap, reinterpret_cast<const char *>(d->send(Sci::SCI_GETRANGEPOINTER, gap, length - gap)),
                    length - gap);
}

QString TzkRichEdit::textRange(int start, int length) const
{
    // Only the bytes of the range are converted, found through the line index.
    // Clamped like QString::mid: a range that starts before the text keeps its end.
    const int size = textLength();
    const int end = int(std::clamp<qint64>(qint64(start) + std::max(length, 0), 0, size));
    start = std::clamp(start, 0, end);
    if (end == start)
        return QString();
    QString s = d->range(bytePosition(start), bytePosition(end));
    // A range ending inside a surrogate pair reaches the end of its character.
    s.truncate(end - start);
    return s;
}

int TzkRichEdit::find(int from, const QString &findText, bool matchCase) const
{
    if (findText.isEmpty() || from < 0 || from > textLength())
        return -1;
    const qsizetype at = searchForwardUtf8(d->bytesView(), bytePosition(from), findText, matchCase);
    return at < 0 ? -1 : positionFromByte(at);
}

int TzkRichEdit::replaceEach(int from, const QString &findText, const QString &replaceText, bool matchCase)
{
    // Only the text from the first occurrence's search start on is replaced, as UTF-8: the rest of
    // the document is neither converted nor put in again.
    const long start = bytePosition(from);
    const ReplaceEachUtf8Result result = replaceEachUtf8(d->bytesView(), start, findText, replaceText, matchCase);
    if (result.count == 0)
        return 0;
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    d->send(Sci::SCI_BEGINUNDOACTION);
    d->send(Sci::SCI_SETTARGETRANGE, start, d->byteLength());
    d->sci->SendScintilla(Sci::SCI_REPLACETARGET, result.tail.size(), result.tail.constData());
    d->send(Sci::SCI_ENDUNDOACTION);
    return result.count;
}

int TzkRichEdit::textLength() const
{
    return int(d->totalUnits());
}

void TzkRichEdit::setText(const QString &text)
{
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    const QByteArray utf8 = toCrLf(text).toUtf8();
    d->send(Sci::SCI_BEGINUNDOACTION);
    d->putText(utf8);
    d->send(Sci::SCI_ENDUNDOACTION);
}

void TzkRichEdit::loadText(const QString &text)
{
    loadUtf8(toCrLf(text).toUtf8());
}

void TzkRichEdit::loadUtf8(const QByteArray &utf8)
{
    std::unique_ptr<Utf8Receiver> loader = startLoad();
    loader->reserve(utf8.size());
    loader->append(utf8);
    finishLoad(std::move(loader));
}

std::unique_ptr<Utf8Receiver> TzkRichEdit::startLoad()
{
    return std::make_unique<ControlLoader>(d->sci);
}

void TzkRichEdit::finishLoad(std::unique_ptr<Utf8Receiver> loader)
{
    auto &control = static_cast<ControlLoader &>(*loader);
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    const bool longLines = control.longestLine() > d->limits.uncoloured;
    const bool unwrapped = control.longestLine() > d->limits.unwrapped;
    const bool modeChanged = longLines != d->longLines || unwrapped != d->unwrapped;
    emit aboutToEdit(0, textLength(), int(std::min<qint64>(control.bytes(), INT_MAX)));
    // A new document replaces a read-only one too; the read-only state is the caller's to change.
    const bool readOnly = isReadOnly();
    void *document = control.takeDocument();
    d->send(Sci::SCI_SETDOCPOINTER, 0, long(reinterpret_cast<intptr_t>(document)));
    d->send(Sci::SCI_RELEASEDOCUMENT, 0, long(reinterpret_cast<intptr_t>(document)));
    d->longLines = longLines;
    d->unwrapped = unwrapped;
    d->setUpDocument();
    if (modeChanged) {
        d->applyLineView();
        d->applyStyles();
    }
    // The loader's document takes its text without keeping undo steps, and keeps on so.
    d->send(Sci::SCI_SETUNDOCOLLECTION, 1);
    d->send(Sci::SCI_EMPTYUNDOBUFFER);
    setReadOnly(readOnly);
    d->unitLength = d->bytes = -1;
    d->changedInEdit = true;
    // Nothing of the new text is coloured yet.
    d->restyleFrom = d->restyleTo = -1;
    d->knownEnd = d->knownFrom = 0;
    d->pieceLines = 16;
    if (d->colouring())
        d->restyle->start();
    d->sci->restyled();
    d->send(Sci::SCI_SETFIRSTVISIBLELINE, 0);
    d->send(Sci::SCI_SETEMPTYSELECTION, 0);
    setModified(false);
    queueNotices();
    if (modeChanged)
        emit longLinesChanged(longLines);
}

bool TzkRichEdit::longLines() const
{
    return d->longLines;
}

bool TzkRichEdit::longLinesUnwrapped() const
{
    return d->unwrapped;
}

void TzkRichEdit::setLongLineLimits(const LongLineLimits &limits)
{
    d->limits = limits;
}

qint64 TzkRichEdit::bytePosition(int pos) const
{
    if (pos <= 0)
        return 0;
    if (pos >= d->totalUnits())
        return d->byteLength();
    const int line = int(d->send(Sci::SCI_LINEFROMINDEXPOSITION, pos, Sci::SC_LINECHARACTERINDEX_UTF16));
    const long byteStart = d->lineByteStart(line);
    const long offset = pos - d->lineUnitStart(line);
    return offset <= 0 ? byteStart : byteStart + d->bytesForUnits(byteStart, offset);
}

int TzkRichEdit::positionFromByte(qint64 bytePos) const
{
    bytePos = std::clamp<qint64>(bytePos, 0, d->byteLength());
    const int line = int(d->send(Sci::SCI_LINEFROMPOSITION, bytePos));
    const long byteStart = d->lineByteStart(line);
    return int(d->lineUnitStart(line) + d->unitsInBytes(byteStart, bytePos));
}

int TzkRichEdit::selStart() const
{
    return positionFromByte(d->send(Sci::SCI_GETSELECTIONSTART));
}

int TzkRichEdit::selLength() const
{
    return positionFromByte(d->send(Sci::SCI_GETSELECTIONEND)) - selStart();
}

void TzkRichEdit::setSelection(int start, int length)
{
    const int size = textLength();
    start = std::clamp(start, 0, size);
    const int end = std::clamp(start + std::max(length, 0), start, size);
    // Like the control, a position never splits a CR LF pair or a character.
    const long from = d->snapToCharacter(bytePosition(start));
    const long to = d->snapToCharacter(bytePosition(end));
    d->send(Sci::SCI_SETSEL, from, std::max(from, to));
    queueNotices();
}

QString TzkRichEdit::selectedText() const
{
    return d->range(d->send(Sci::SCI_GETSELECTIONSTART), d->send(Sci::SCI_GETSELECTIONEND));
}

void TzkRichEdit::assignSelectedText(const QString &text)
{
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    const QByteArray utf8 = toCrLf(text).toUtf8();
    d->send(Sci::SCI_TARGETFROMSELECTION);
    d->sci->SendScintilla(Sci::SCI_REPLACETARGET, utf8.size(), utf8.constData());
    d->send(Sci::SCI_SETEMPTYSELECTION, d->send(Sci::SCI_GETTARGETEND));
}

void TzkRichEdit::ensureCaretVisible()
{
    d->send(Sci::SCI_SCROLLCARET);
}

int TzkRichEdit::lineCount() const
{
    if (d->longLines)
        return d->lineCountDoc();
    return std::max(1, int(d->send(Sci::SCI_VISIBLEFROMDOCLINE, d->lineCountDoc())));
}

int TzkRichEdit::lineFromPosition(int pos) const
{
    const long byte = bytePosition(pos);
    const int docLine = int(d->send(Sci::SCI_LINEFROMPOSITION, byte));
    if (d->longLines)
        return docLine;
    const int first = int(d->send(Sci::SCI_VISIBLEFROMDOCLINE, docLine));
    if (d->wrapCount(docLine) <= 1)
        return first;
    const long height = std::max(1L, d->send(Sci::SCI_TEXTHEIGHT, docLine));
    const long y0 = d->send(Sci::SCI_POINTYFROMPOSITION, 0, d->lineByteStart(docLine));
    const long y = d->send(Sci::SCI_POINTYFROMPOSITION, 0, byte);
    return first + int(std::max(0L, (y - y0) / height));
}

int TzkRichEdit::lineStart(int line) const
{
    line = std::clamp(line, 0, lineCount() - 1);
    if (d->longLines)
        return int(d->lineUnitStart(line));
    const int docLine = int(d->send(Sci::SCI_DOCLINEFROMVISIBLE, line));
    const int sub = line - int(d->send(Sci::SCI_VISIBLEFROMDOCLINE, docLine));
    const int start = int(d->lineUnitStart(docLine));
    if (sub <= 0)
        return start;
    // The first position of a wrapped sub-line: the smallest one drawn on that row.
    const long height = std::max(1L, d->send(Sci::SCI_TEXTHEIGHT, docLine));
    const long target = d->send(Sci::SCI_POINTYFROMPOSITION, 0, d->lineByteStart(docLine)) + sub * height;
    int lo = start;
    int hi = int(d->lineUnitStart(docLine + 1));
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (d->send(Sci::SCI_POINTYFROMPOSITION, 0, bytePosition(mid)) >= target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

QString TzkRichEdit::lineText(int line) const
{
    if (line < 0 || line >= lineCount())
        return QString();
    const int start = lineStart(line);
    const int next = line + 1 < lineCount() ? lineStart(line + 1) : textLength();
    QString s = d->range(bytePosition(start), bytePosition(next));
    if (s.endsWith(QLatin1String("\r\n")))
        s.chop(2);
    return s;
}

void TzkRichEdit::suspendRepaint()
{
    if (d->suspended++ == 0)
        d->sci->setUpdatesEnabled(false);
}

void TzkRichEdit::resumeRepaint()
{
    if (d->suspended > 0 && --d->suspended == 0)
        d->sci->setUpdatesEnabled(true);
}

bool TzkRichEdit::isModified() const
{
    return d->forcedModified || d->send(Sci::SCI_GETMODIFY) != 0;
}

void TzkRichEdit::setModified(bool modified)
{
    const bool was = isModified();
    d->forcedModified = modified;
    if (!modified)
        d->send(Sci::SCI_SETSAVEPOINT);
    if (was != isModified())
        emit modificationChanged(isModified());
}

bool TzkRichEdit::canUndo() const
{
    return d->send(Sci::SCI_CANUNDO) != 0;
}

void TzkRichEdit::undo()
{
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    d->send(Sci::SCI_UNDO);
}

bool TzkRichEdit::canRedo() const
{
    return d->send(Sci::SCI_CANREDO) != 0;
}

void TzkRichEdit::redo()
{
    FacadeEdit edit(this, d->editDepth, d->changedInEdit);
    d->send(Sci::SCI_REDO);
}

void TzkRichEdit::setReadOnly(bool on)
{
    d->send(Sci::SCI_SETREADONLY, on ? 1 : 0);
}

bool TzkRichEdit::isReadOnly() const
{
    return d->send(Sci::SCI_GETREADONLY) != 0;
}

void TzkRichEdit::setWordWrap(bool on)
{
    d->wordWrap = on;
    d->applyLineView();
}

bool TzkRichEdit::wordWrap() const
{
    return d->wordWrap;
}

void TzkRichEdit::setEditorFont(const QFont &font)
{
    d->font = font;
    d->applyStyles();
}

QFont TzkRichEdit::editorFont() const
{
    return d->font;
}

void TzkRichEdit::setHtmlColouring(bool on)
{
    d->htmlColouring = on;
    d->setLexer();
    d->applyStyles();
    // Everything is styled again, from what is painted first (not all at once: a long page took
    // seconds).
    d->restyleFrom = d->restyleTo = -1;
    d->knownEnd = d->knownFrom = 0;
    d->send(Sci::SCI_STARTSTYLING, 0, 0);
    if (d->colouring())
        d->restyle->start();
}

bool TzkRichEdit::colouringComplete() const
{
    return d->restyleFrom < 0 && d->send(Sci::SCI_GETENDSTYLED) >= d->viewEndByte();
}

qint64 TzkRichEdit::styledEnd() const
{
    return d->send(Sci::SCI_GETENDSTYLED);
}

int TzkRichEdit::styleAt(qint64 bytePos) const
{
    return int(d->send(Sci::SCI_GETSTYLEAT, bytePos));
}

void TzkRichEdit::setTextMargins(int left, int top, int right)
{
    d->send(Sci::SCI_SETMARGINLEFT, 0, left);
    d->send(Sci::SCI_SETMARGINRIGHT, 0, right);
    d->layout->setContentsMargins(0, top, 0, 0);
}

namespace {
// The first indicator numbers left to applications; marks of them move with the text they are on.
constexpr int kSpellIndicator = 8;
constexpr int kTagPairIndicator = 9;
} // namespace

void TzkRichEdit::fillMarks(int indicator, int start, int length, const QList<QPair<int, int>> &ranges)
{
    d->send(Sci::SCI_SETINDICATORCURRENT, indicator);
    const long from = bytePosition(start);
    d->send(Sci::SCI_INDICATORCLEARRANGE, from, bytePosition(start + length) - from);
    for (const auto &[markStart, markLength] : ranges) {
        const long b = bytePosition(markStart);
        d->send(Sci::SCI_INDICATORFILLRANGE, b, bytePosition(markStart + markLength) - b);
    }
}

QList<QPair<int, int>> TzkRichEdit::marks(int indicator, int start, int length) const
{
    QList<QPair<int, int>> found;
    const long end = bytePosition(start + length);
    long byte = bytePosition(start);
    while (byte < end) {
        if (d->send(Sci::SCI_INDICATORVALUEAT, indicator, byte)) {
            const long markEnd = d->send(Sci::SCI_INDICATOREND, indicator, byte);
            const int first = positionFromByte(byte);
            found.append({first, positionFromByte(markEnd) - first});
            byte = markEnd;
        } else {
            const long next = d->send(Sci::SCI_INDICATOREND, indicator, byte);
            if (next <= byte)
                break;
            byte = next;
        }
    }
    return found;
}

void TzkRichEdit::Private::applyTagPairColour(const QPalette &palette)
{
    const QColor c = palette.color(QPalette::Active, QPalette::Highlight);
    send(Sci::SCI_INDICSETSTYLE, kTagPairIndicator, Sci::INDIC_STRAIGHTBOX);
    send(Sci::SCI_INDICSETFORE, kTagPairIndicator, long(c.red() | (c.green() << 8) | (c.blue() << 16)));
    send(Sci::SCI_INDICSETALPHA, kTagPairIndicator, 70);
    send(Sci::SCI_INDICSETOUTLINEALPHA, kTagPairIndicator, 160);
    send(Sci::SCI_INDICSETUNDER, kTagPairIndicator, 1);
}

void TzkRichEdit::setSpellMarkColour(quint32 colour)
{
    d->send(Sci::SCI_INDICSETSTYLE, kSpellIndicator, Sci::INDIC_SQUIGGLE);
    d->send(Sci::SCI_INDICSETFORE, kSpellIndicator, long(colour & 0xFFFFFF));
}

void TzkRichEdit::setSpellMarks(int start, int length, const QList<QPair<int, int>> &marks)
{
    fillMarks(kSpellIndicator, start, length, marks);
}

QPair<int, int> TzkRichEdit::spellMarkAt(int pos) const
{
    const long byte = bytePosition(pos);
    if (!d->send(Sci::SCI_INDICATORVALUEAT, kSpellIndicator, byte))
        return {pos, 0};
    const long start = d->send(Sci::SCI_INDICATORSTART, kSpellIndicator, byte);
    const long end = d->send(Sci::SCI_INDICATOREND, kSpellIndicator, byte);
    const int first = positionFromByte(start);
    return {first, positionFromByte(end) - first};
}

QList<QPair<int, int>> TzkRichEdit::spellMarks(int start, int length) const
{
    return marks(kSpellIndicator, start, length);
}

void TzkRichEdit::setTagPairMarks(const QList<QPair<int, int>> &ranges)
{
    if (ranges.isEmpty() && !d->tagPairMarked)
        return;
    // The caret moved within the same element: marking it again would only repaint what it covers.
    if (!ranges.isEmpty() && tagPairMarks(0, textLength()) == ranges)
        return;
    // The marks moved with the edits since they were set: clearing the whole text catches them
    // wherever they went (the control's marks are runs, so this costs their number, not the length).
    fillMarks(kTagPairIndicator, 0, textLength(), ranges);
    d->tagPairMarked = !ranges.isEmpty();
}

QList<QPair<int, int>> TzkRichEdit::tagPairMarks(int start, int length) const
{
    return marks(kTagPairIndicator, start, length);
}

void TzkRichEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        d->applyTagPairColour(palette());
    QWidget::changeEvent(event);
}

int TzkRichEdit::positionAt(const QPoint &globalPos) const
{
    const QPoint p = d->sci->viewport()->mapFromGlobal(globalPos);
    const long byte = d->send(Sci::SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
    return byte < 0 ? -1 : positionFromByte(byte);
}

QPair<int, int> TzkRichEdit::visibleRange() const
{
    const QSize size = d->sci->viewport()->size();
    const long first = d->send(Sci::SCI_POSITIONFROMPOINT, 0, 0);
    const long last = d->send(Sci::SCI_POSITIONFROMPOINT, std::max(0, size.width() - 1), std::max(0, size.height() - 1));
    // The whole last line shown: without wrapping, the line may run on to the right.
    const long lineEnd = d->send(Sci::SCI_GETLINEENDPOSITION, d->send(Sci::SCI_LINEFROMPOSITION, last));
    const long end = std::min(lineEnd, last + 4096);
    return {positionFromByte(first), positionFromByte(std::max(first, end))};
}

void TzkRichEdit::setCaretBlinking(bool on)
{
    d->caretBlinking = on;
    d->applyLineView();
}

QRect TzkRichEdit::caretRect() const
{
    const long caret = d->send(Sci::SCI_GETCURRENTPOS);
    const int x = int(d->send(Sci::SCI_POINTXFROMPOSITION, 0, caret));
    const int y = int(d->send(Sci::SCI_POINTYFROMPOSITION, 0, caret));
    const int h = int(d->send(Sci::SCI_TEXTHEIGHT, d->send(Sci::SCI_LINEFROMPOSITION, caret)));
    const QPoint topLeft = d->sci->viewport()->mapTo(this, QPoint(x, y));
    return QRect(topLeft, QSize(1, h));
}

QWidget *TzkRichEdit::focusWidget() const
{
    return d->sci;
}

bool TzkRichEdit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys with Ctrl or Alt belong to the menus; QScintilla would otherwise claim them.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            key->ignore();
            return true;
        }
        break;
    }
    case QEvent::Paint:
        if (watched == d->sci->viewport())
            d->styleViewFirst();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        queueNotices();
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        emit keyPressed(key->key(), key->modifiers());
        queueNotices();
        if (const auto move = CaretMoves::forKey(key->key(), key->modifiers())) {
            d->moves->run(*move);
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            emit keyReleased(key->key(), key->modifiers());
        break;
    }
    case QEvent::ContextMenu:
        emit contextMenuRequested(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData()->hasUrls()) {
            QStringList paths;
            for (const QUrl &url : drop->mimeData()->urls()) {
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            }
            drop->acceptProposedAction();
            if (!paths.isEmpty())
                emit filesDropped(paths);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

