#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

/**
 * The document as every editing command sees it.
 *
 * Positions are 0-based indexes into text() in UTF-16 units, in which every line break is the two
 * characters CR LF. Text handed in may hold CR LF, lone LF or lone CR; implementations store every
 * break as CR LF, so callers that want exact positions pass CR LF.
 *
 * Lines are displayed lines: with word wrap on, a wrapped paragraph counts as several lines (in the
 * control's long-line mode they are the text's own lines).
 */
class EditingInterface
{
public:
    virtual ~EditingInterface() = default;

    /** The whole text, line breaks as CR LF. Counted in wholeTextReads(). */
    virtual QString text() const = 0;
    /**
     * text() as UTF-8 in buffer, reusing the buffer's memory when it is not shared: the cheap
     * snapshot of a long text that another thread may then read.
     */
    virtual void copyUtf8(QByteArray &buffer) const { buffer = text().toUtf8(); }
    /** The text of [start, start + length), clamped to the text, without building the whole text. */
    virtual QString textRange(int start, int length) const = 0;
    /** The character at pos; a null character outside the text. */
    QChar charAt(int pos) const
    {
        const QString c = pos >= 0 ? textRange(pos, 1) : QString();
        return c.isEmpty() ? QChar() : c.at(0);
    }
    /**
     * The first occurrence of findText at or after from by searchForward's rules (TextSearch.h), or
     * -1; implementations search their own storage instead of building the whole text.
     */
    virtual int find(int from, const QString &findText, bool matchCase) const;
    /**
     * replaceEachFrom (TextSearch.h) on the text from `from` on, put in as one undoable edit when
     * anything was found (the selection is then undefined); returns the number of replacements.
     */
    virtual int replaceEach(int from, const QString &findText, const QString &replaceText, bool matchCase);
    /** Length of text() without building it. */
    virtual int textLength() const = 0;
    /** Replaces the whole text as one undoable edit and puts the caret at 0. */
    virtual void setText(const QString &text) = 0;
    /** Replaces the whole text as a freshly loaded document: clears undo and the modified flag. */
    virtual void loadText(const QString &text) = 0;
    /** loadText of UTF-8 text with CR LF breaks; the editor control takes the bytes as they are. */
    virtual void loadUtf8(const QByteArray &crlfUtf8) { loadText(QString::fromUtf8(crlfUtf8)); }
    /**
     * A text to load, taken in pieces (a file as it is read): the editor's text is replaced only
     * by finishLoad, so dropping the loader instead leaves the text as it was.
     */
    virtual std::unique_ptr<Utf8Receiver> startLoad();
    /** loadUtf8 of what a loader from this editor's startLoad took. */
    virtual void finishLoad(std::unique_ptr<Utf8Receiver> loader);

    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    /** Selects [start, start + length), both clamped to the text; the caret ends at the end. */
    virtual void setSelection(int start, int length) = 0;
    virtual QString selectedText() const = 0;
    /**
     * The control's own "assign the selected text": replaces the selection (or inserts at the caret)
     * as one undoable edit and leaves the caret after the inserted text with nothing selected.
     * Commands call replaceSelection() (EditPrimitives.h), which adds the selection rules.
     */
    virtual void assignSelectedText(const QString &text) = 0;
    /** Scrolls the caret into view; a no-op without a window. */
    virtual void ensureCaretVisible() {}

    /** Number of displayed lines (at least 1). */
    virtual int lineCount() const = 0;
    /** 0-based displayed line holding the position. */
    virtual int lineFromPosition(int pos) const = 0;
    /** Position of the first character of a 0-based displayed line (clamped). */
    virtual int lineStart(int line) const = 0;
    /** Text of a displayed line without its line break. */
    virtual QString lineText(int line) const = 0;

    /** Nested calls are counted; repainting resumes with the last resume. */
    virtual void suspendRepaint() = 0;
    virtual void resumeRepaint() = 0;

    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;

    /**
     * How often the whole text was built (text(), copyUtf8()): what a command costs in a long
     * document. Reading a range, a character or a line never counts.
     */
    int wholeTextReads() const { return m_wholeTextReads; }

protected:
    void countWholeTextRead() const { ++m_wholeTextReads; }

private:
    mutable int m_wholeTextReads = 0;
};

/** Suspends repainting for a scope; resumes also when the scope is left by an exception. */
class RepaintSuspender
{
public:
    explicit RepaintSuspender(EditingInterface &editor) : m_editor(editor) { m_editor.suspendRepaint(); }
    ~RepaintSuspender() { m_editor.resumeRepaint(); }
    RepaintSuspender(const RepaintSuspender &) = delete;
    RepaintSuspender &operator=(const RepaintSuspender &) = delete;

private:
    EditingInterface &m_editor;
};
