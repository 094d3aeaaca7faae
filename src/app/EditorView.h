#pragma once

#include <QString>
#include <Qt>

class EditingInterface;

/** The line indicator: the displayed line of the selection start (1-based) and the line count. */
struct LinePanel
{
    int line = 1;
    int count = 1;
};

/**
 * The count is the number of displayed lines, less one when the last line is empty and the one
 * before it is not (a single final line break opens no line); the line never exceeds the count.
 * Costs a few line lookups, independent of the document's size.
 */
LinePanel linePanel(const EditingInterface &editor);

/** " Line x/y" */
QString linePanelText(const LinePanel &panel);

/** Number of leading tab characters (spaces are not indentation here). */
int leadingTabs(const QString &line);

/**
 * After a new line: inserts at the caret as many tabs as the displayed line above starts with
 * (its first 4096 characters counted) and leaves the caret after them.
 */
void autoIndentNewLine(EditingInterface &editor);

/**
 * Decides auto-indent from the editor's key events: a release of Enter, following a press of
 * Enter, with no Shift, Ctrl, Alt or Meta held, indents the new line.
 */
class EnterKeyTracker
{
public:
    void keyPressed(int key) { m_lastKey = key; }
    /** True when the new line is to be indented; clears the remembered key when it is. */
    bool keyReleased(int key, Qt::KeyboardModifiers modifiers, bool autoIndentOn);

private:
    int m_lastKey = 0;
};

/**
 * Go To Line: entry is the typed text. A decimal integer n puts the caret at the start of displayed
 * line n (clamped to the first and last line) and returns true; other text changes nothing.
 */
bool goToLine(EditingInterface &editor, const QString &entry);

/** Paste of plain text: replaces the selection, the caret after the inserted text, nothing selected. */
void pastePlainText(EditingInterface &editor, const QString &text);

/** Text for the system clipboard: line breaks as the platform writes them (LF). */
QString clipboardText(const QString &crlfText);
