// Feeds arbitrary text to the markup commands (tags, entities, characters, blocks, case, tag case)
// and the source conversions, and checks what each promises: a command changes only the selection
// or the selected lines, leaves the document with CR LF breaks, keeps the selection inside it and
// is undone in one step; the tag-case converter keeps the length; the conversions keep their line
// structure.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "app/Settings.h"
#include "editor/EditPrimitives.h"
#include "editor/MemoryEditor.h"
#include "html/FormatCommands.h"
#include "html/MarkupCommands.h"
#include "html/TagCase.h"
#include "tools/SourceConversions.h"

#include <QString>

#include <algorithm>
#include <cstdint>

namespace {

/** A position the editor's caret can take: not inside a CR LF pair or a surrogate pair. */
int caretPosition(const QString &text, int pos)
{
    if (pos > 0 && pos < text.size()
        && ((text[pos - 1] == QLatin1Char('\r') && text[pos] == QLatin1Char('\n'))
            || (text[pos - 1].isHighSurrogate() && text[pos].isLowSurrogate())))
        --pos;
    return pos;
}

/** Runs one command on the selection and checks that nothing outside the changed part moved. */
void runCommand(const QString &text, int start, int end, uint8_t command, const Settings &options)
{
    MemoryEditor editor(text);
    editor.setSelection(start, end - start);
    const QString selected = editor.selectedText();
    const QStringList items = markupCommandItems();
    const auto characters = languageCharacters();
    const int blockCommands = 7;
    const int which = command % int(items.size() + characters.size() + blockCommands);

    // The text before the first changed position and after the last one stays as it was.
    int keptBefore = start;
    int keptAfter = int(text.size()) - end;
    if (which < items.size()) {
        check(runMarkupCommand(editor, items[which], options));
    } else if (which < items.size() + characters.size()) {
        const LanguageCharacter &c = characters[which - items.size()];
        insertLanguageCharacter(editor, c.code, command & 0x80 ? Qt::ShiftModifier : Qt::NoModifier);
    } else {
        switch (which - items.size() - characters.size()) {
        case 0:
            runBlockOperation(editor, BlockOperation::Indent);
            break;
        case 1:
            runBlockOperation(editor, BlockOperation::Unindent);
            break;
        case 2:
            runBlockOperation(editor, BlockOperation::TrimLeadingSpaces);
            break;
        case 3:
            changeSelectionCase(editor, true);
            break;
        case 4:
            changeSelectionCase(editor, false);
            break;
        default:
            convertTagsCase(editor, command & 0x80);
            if (start == end) { // the whole document, the caret kept
                keptBefore = 0;
                keptAfter = 0;
                check(editor.text().size() == text.size());
                check(editor.selStart() == start && editor.selLength() == 0);
            }
            break;
        }
    }

    const QString after = editor.text();
    check(after.size() >= keptBefore + keptAfter);
    check(QStringView(after).left(keptBefore) == QStringView(text).left(keptBefore));
    check(QStringView(after).right(keptAfter) == QStringView(text).right(keptAfter));
    check(crLfOnly(after));
    check(editor.repaintSuspended() == 0);
    check(editor.selStart() >= 0 && editor.selStart() + editor.selLength() <= after.size());
    if (which < items.size() && editor.selLength() > 0) // a pair of tags: the old selection, selected again
        check(editor.selectedText() == selected);
    if (after != text) {
        editor.undo();
        check(editor.text() == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    const uint8_t mode = data[0];
    const uint8_t command = data[1];
    const int first = data[2] | (data[3] << 8);
    const int length = data[4];
    const uint8_t flags = data[5];
    data += 6;
    size -= 6;
    // Odd modes read raw UTF-16 (lone surrogates, NULs), even modes UTF-8 text.
    const QString text = fuzzText(data, size, mode & 1);

    for (const bool lowercase : {true, false}) {
        const QString converted = convertTagCase(text, lowercase);
        check(converted.size() == text.size());
        if (!text.contains(QLatin1Char('<')))
            check(converted == text);
    }

    const QString source = htmlToSource(text);
    // Only an empty last line leaves a break at the end, the one after the line before it.
    check(!source.endsWith(QLatin1Char('\r')));
    check(!source.endsWith(QLatin1Char('\n')) || source.endsWith(QLatin1String("<br>\r\n")));
    check(source.count(QLatin1Char('<')) == source.count(QLatin1String("<br>")));

    for (const WriteStatement statement : {WriteStatement::DocumentWrite, WriteStatement::ResponseWrite}) {
        const QString statements = htmlToWriteStatements(text, statement);
        check(statements.isEmpty() == text.isEmpty());
        check(statements.isEmpty() || statements.endsWith(QLatin1String("');\r\n")));
    }

    // The editor holds CR LF breaks only.
    const QString document = toCrLf(text);
    const int start = caretPosition(document, first % (int(document.size()) + 1));
    const int end = caretPosition(document, std::min(int(document.size()), start + length));
    Settings options;
    options.lowercaseTags = flags & 1;
    options.xmlClosing = flags & 2;
    options.closePTag = flags & 4;
    options.divCenter = flags & 8;
    runCommand(document, start, end, command, options);
    return 0;
}
