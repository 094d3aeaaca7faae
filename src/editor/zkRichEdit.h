#pragma once

#include "editor/EditingInterface.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

/**
 * The editor control: one plain-text document in one font, over QScintilla. The only code of the
 * program that touches QScintilla. Holds every line break as CR LF and maps the editing interface's
 * positions (UTF-16 index, a line break counting two) to QScintilla's byte positions through its
 * UTF-16 line index, so each conversion costs a logarithmic line lookup plus the length of one line.
 */
class TzkRichEdit : public QWidget, public EditingInterface
{
    Q_OBJECT

public:
    explicit TzkRichEdit(QWidget *parent = nullptr);
    ~TzkRichEdit() override;

    // EditingInterface
    QString text() const override;
    void copyUtf8(QByteArray &buffer) const override;
    QString textRange(int start, int length) const override;
    int find(int from, const QString &findText, bool matchCase) const override;
    int replaceEach(int from, const QString &findText, const QString &replaceText, bool matchCase) override;
    int textLength() const override;
    void setText(const QString &text) override;
    void loadText(const QString &text) override;
    void loadUtf8(const QByteArray &crlfUtf8) override;
    std::unique_ptr<Utf8Receiver> startLoad() override;
    void finishLoad(std::unique_ptr<Utf8Receiver> loader) override;
    int selStart() const override;
    int selLength() const override;
    void setSelection(int start, int length) override;
    QString selectedText() const override;
    void assignSelectedText(const QString &text) override;
    void ensureCaretVisible() override;
    int lineCount() const override;
    int lineFromPosition(int pos) const override;
    int lineStart(int line) const override;
    QString lineText(int line) const override;
    void suspendRepaint() override;
    void resumeRepaint() override;
    bool isModified() const override;
    void setModified(bool modified) override;
    bool canUndo() const override;
    void undo() override;
    bool canRedo() const;
    void redo();

    /** Read-only: typing, pasting and every edit through the interface do nothing (a transfer runs). */
    void setReadOnly(bool on);
    bool isReadOnly() const;
    /** Word wrap at the window edge; displayed lines follow it. */
    void setWordWrap(bool on);
    bool wordWrap() const;
    /** The one font of the whole text (a font change is not an edit). */
    void setEditorFont(const QFont &font);
    QFont editorFont() const;
    /** HTML syntax colouring for web pages; plain text otherwise. Changes no text. */
    void setHtmlColouring(bool on);
    /**
     * True once what is shown and everything above it has its colouring. After an edit only the
     * lines whose colouring changes are coloured again; the text below the view is coloured when
     * it is shown.
     */
    bool colouringComplete() const;
    /**
     * For checks of the colouring: the QScintilla byte position up to which the text has its
     * styles, and the lexer's style number at a byte position before it.
     */
    qint64 styledEnd() const;
    int styleAt(qint64 bytePos) const;
    /**
     * Long-line mode, decided on every load: the text has a line longer than kLongLineBytes. For
     * every change to a line QScintilla lays the whole line out again (3 to 12 MB a second), so for
     * that text the colouring is off whatever the window asked (it comes back with the next text),
     * and lines are the text's own lines: lineCount, lineFromPosition and lineStart then ask
     * nothing of the layout.
     */
    bool longLines() const;
    /**
     * A line is longer than kUnwrappedLineBytes as well: wrapping it would cost more than laying it
     * out, so the text is not wrapped and the caret does not blink (wordWrap() still answers what
     * was asked).
     */
    bool longLinesUnwrapped() const;
    static constexpr qint64 kLongLineBytes = qint64(1) << 20;
    static constexpr qint64 kUnwrappedLineBytes = qint64(32) << 20;
    /** The line lengths (in UTF-8 bytes, the line break included) that the next loads compare with. */
    struct LongLineLimits
    {
        qint64 uncoloured = kLongLineBytes;
        qint64 unwrapped = kUnwrappedLineBytes;
    };
    void setLongLineLimits(const LongLineLimits &limits);
    /** Space between the window edge and the text, in pixels. */
    void setTextMargins(int left, int top, int right);

    /** The colour of the spelling marks (0xBBGGRR), squiggles under misspelled words. */
    void setSpellMarkColour(quint32 colour);
    /** Clears the spelling marks in [start, start + length) and marks the given (start, length) ranges. */
    void setSpellMarks(int start, int length, const QList<QPair<int, int>> &marks);
    /** The marked range that holds pos, as (start, length); length 0 when pos is not in one. */
    QPair<int, int> spellMarkAt(int pos) const;
    /** The spelling marks that start in [start, start + length), as (start, length). */
    QList<QPair<int, int>> spellMarks(int start, int length) const;
    /**
     * Marks the start and end tag of the element at the caret, as (start, length) ranges, with a
     * box under the text in the theme's highlight colour; the ranges marked before are cleared. An
     * empty list clears the marks.
     */
    void setTagPairMarks(const QList<QPair<int, int>> &ranges);
    /** The tag pair marks in [start, start + length), as (start, length). */
    QList<QPair<int, int>> tagPairMarks(int start, int length) const;
    /** The text position at a point on the screen, -1 when it is not over text. */
    int positionAt(const QPoint &globalPos) const;
    /** The text shown in the window, as (start, end): from the top-left to the bottom-right corner. */
    QPair<int, int> visibleRange() const;

    /** The caret blinks (the default) or stays drawn, so that two grabs of the screen can match. */
    void setCaretBlinking(bool on);
    /** The caret's rectangle in this widget's coordinates (its height is one line). */
    QRect caretRect() const;
    /** The widget that takes the keyboard focus (for event filters and focus checks). */
    QWidget *focusWidget() const;

    /** Position conversions, public for the benchmark: editor position <-> QScintilla byte position. */
    qint64 bytePosition(int pos) const;
    int positionFromByte(qint64 bytePos) const;

signals:
    /** The text changed (any edit, load or undo). */
    void textChanged();
    /**
     * The selection or caret moved: after the key, click or call that moved it, once the event
     * loop runs again (never in the middle of a command).
     */
    void selectionChanged();
    /**
     * The number of displayed lines changed with no edit: lines were wrapped when painted, in the
     * background, or after a change of width, font or word wrap.
     */
    void displayedLinesChanged();
    /**
     * The text is about to change at position: removed characters go, inserted ones come (at most
     * that many: the count is of their UTF-8 bytes, so one typed ASCII character counts 1). Sent
     * before the change (the old text can still be read), for every edit, typing, undo and load.
     */
    void aboutToEdit(int position, int removed, int inserted);
    /** The part of the text shown changed (scrolling, resizing, wrapping). */
    void visibleRangeChanged();
    /** The modified flag changed. */
    void modificationChanged(bool modified);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    /** Right click (or the menu key): the context menu is the owner's. */
    void contextMenuRequested(const QPoint &globalPos);
    /** Files dropped on the editor (local paths), instead of a text drop. */
    void filesDropped(const QStringList &paths);
    /** Long-line mode began, ended or changed (longLinesUnwrapped) with the text just loaded. */
    void longLinesChanged(bool on);
    /** The control painted its view (a repaint held back for the background wrapping is not one). */
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillMarks(int indicator, int start, int length, const QList<QPair<int, int>> &ranges);
    QList<QPair<int, int>> marks(int indicator, int start, int length) const;
    void queueNotices();
    void sendNotices();

    struct Private;
    std::unique_ptr<Private> d;
};
