#pragma once

#include "editor/EditingInterface.h"

#include <QList>

/**
 * The editing interface over a plain string: no window, no wrapping (a displayed line is a text
 * line). Tests run every command on it; its behaviour is the contract TzkRichEdit keeps.
 */
class MemoryEditor : public EditingInterface
{
public:
    MemoryEditor() = default;
    explicit MemoryEditor(const QString &text);

    QString text() const override
    {
        countWholeTextRead();
        return m_text;
    }
    QString textRange(int start, int length) const override { return m_text.mid(start, length); }
    int textLength() const override { return int(m_text.size()); }
    void setText(const QString &text) override;
    void loadText(const QString &text) override;

    int selStart() const override { return m_selStart; }
    int selLength() const override { return m_selLength; }
    void setSelection(int start, int length) override;
    QString selectedText() const override { return m_text.mid(m_selStart, m_selLength); }
    void assignSelectedText(const QString &text) override;

    int lineCount() const override;
    int lineFromPosition(int pos) const override;
    int lineStart(int line) const override;
    QString lineText(int line) const override;

    void suspendRepaint() override { ++m_suspended; }
    void resumeRepaint() override { if (m_suspended > 0) --m_suspended; }
    /** Depth of suspendRepaint() calls not yet resumed. */
    int repaintSuspended() const { return m_suspended; }

    bool isModified() const override { return m_modified; }
    void setModified(bool modified) override { m_modified = modified; }

    bool canUndo() const override { return !m_undo.isEmpty(); }
    void undo() override;

private:
    struct Snapshot
    {
        QString text;
        int selStart;
        int selLength;
    };
    void pushUndo();

    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    int m_suspended = 0;
    bool m_modified = false;
    QList<Snapshot> m_undo;
};
