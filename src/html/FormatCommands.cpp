/*
 * Edits the selected text of an EditingInterface: line operations, letter case and the case of
 * tags. Each command reads the selection as a string, transforms it and puts the result back with
 * repainting suspended. Only the tag command works on the whole text when nothing is selected; the
 * others then do nothing.
 */
#include "html/FormatCommands.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/TagCase.h"

namespace {

void appendLine(QString &out, QStringView line, BlockOperation operation)
{
    switch (operation) {
    case BlockOperation::Indent:
        out += QLatin1Char('\t');
        break;
    case BlockOperation::Unindent:
        // Removes one tab at most, and leaves spaces alone.
        if (line.startsWith(QLatin1Char('\t')))
            line = line.mid(1);
        break;
    case BlockOperation::TrimLeadingSpaces: {
        qsizetype i = 0;
        // Stops at the first character that is not a space, so a tab ends the trimming.
        while (i < line.size() && line[i] == QLatin1Char(' '))
            ++i;
        line = line.mid(i);
        break;
    }
    }
    out += line;
}

} // namespace

QString transformBlockLines(const QString &block, BlockOperation operation)
{
    QString out;
    out.reserve(block.size() + block.size() / 8 + 1);
    const QStringView text(block);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        appendLine(out, text.mid(lineStart, i - lineStart), operation);
        // Each kind of line break becomes CR LF, so indenting "a\nb" gives "\ta\r\n\tb".
        out += QLatin1String("\r\n");
        // Skips the LF of a CR LF pair, which would otherwise count as another, empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        lineStart = i + 1;
    }
    appendLine(out, text.mid(lineStart), operation);
    return out;
}

void runBlockOperation(EditingInterface &editor, BlockOperation operation)
{
    if (editor.selLength() == 0)
        return;
    RepaintSuspender suspend(editor);
    QString block = editor.selectedText();
    // A final line break is left out of the selection; otherwise the empty piece after it would
    // count as a line and Indent would add a stray tab there.
    if (block.endsWith(QLatin1Char('\n')))
        block.chop(block.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    else if (block.endsWith(QLatin1Char('\r')))
        block.chop(1);
    const int start = editor.selStart();
    editor.setSelection(start, int(block.size()));
    const QString changed = transformBlockLines(block, operation);
    if (changed != block)
        replaceSelection(editor, changed);
}

bool selectionSpansLines(const EditingInterface &editor)
{
    if (editor.selLength() == 0)
        return false;
    const QString selected = editor.selectedText();
    return selected.contains(QLatin1Char('\r')) || selected.contains(QLatin1Char('\n'));
}

void changeSelectionCase(EditingInterface &editor, bool upper, const QLocale &locale)
{
    if (editor.selLength() == 0)
        return;
    const QString selected = editor.selectedText();
    RepaintSuspender suspend(editor);
    replaceSelection(editor, upper ? locale.toUpper(selected) : locale.toLower(selected));
}

void convertTagsCase(EditingInterface &editor, bool lowercase)
{
    RepaintSuspender suspend(editor);
    if (editor.selLength() > 0) {
        replaceSelection(editor, convertTagCase(editor.selectedText(), lowercase));
        return;
    }
    const QString text = editor.text();
    const QString converted = convertTagCase(text, lowercase);
    if (converted == text)
        return;
    // Read before the text is replaced, so the caret can return to the same offset.
    const int caret = editor.selStart();
    editor.setText(converted);
    editor.setSelection(caret, 0);
}
