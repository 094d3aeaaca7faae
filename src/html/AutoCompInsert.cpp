/*
 * Writes an accepted popup row into the editor and places the caret. Rows for a partly typed name
 * go through acceptStemRow first, which selects the typed part and replaces it; a row it declines
 * falls through to the handling of ordinary lists. Insertions end in insertAt, which works on the
 * current selection, so the selection has to be right before it is called.
 */
#include "html/AutoCompInsert.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/AutoCompLists.h"
#include "platform/PromptService.h"
#include "wizards/TagWriter.h"

namespace autocomp {

namespace {

// Replaces the selection and leaves the caret at start + offset.
void insertAt(EditingInterface &editor, const QString &text, int offset)
{
    RepaintSuspender suspend(editor);
    // Read before the replacement, because the caret offset counts from where the old selection
    // began.
    const int start = editor.selStart();
    replaceSelection(editor, text);
    editor.setSelection(start + offset, 0);
}

} // namespace

void insertMarkedEntry(EditingInterface &editor, const QString &marked, bool surroundSelection)
{
    const QString selected = surroundSelection ? editor.selectedText() : QString();
    // One-based, so that 0 means the template has no marker and the caret goes behind the
    // insertion.
    const int marker = int(marked.indexOf(QLatin1Char('^'))) + 1;
    const QString entry = QString(marked).remove(QLatin1Char('^'));
    if (entry == QLatin1String("<!--  -->")) {
        const QString whole = QLatin1String("<!-- ") + selected + QLatin1String(" -->");
        insertAt(editor, whole, int(whole.size()));
        return;
    }
    // For a B element with x selected, the marker stood at index 3, so marker is 4 and the caret
    // lands at offset 3, between the opening tag and the x.
    const qsizetype pair = entry.indexOf(QLatin1String("><"));
    if (pair >= 0) {
        const QString opening = entry.left(entry.indexOf(QLatin1Char('>')) + 1);
        const QString whole = opening + selected + entry.mid(pair + 1);
        insertAt(editor, whole, marker > 0 ? marker - 1 : int(whole.size()));
        return;
    }
    insertAt(editor, entry, marker > 0 ? marker - 1 : int(entry.size()));
}

void insertAttributeOrValue(EditingInterface &editor, const QString &entry, bool valueList, bool xmlClosing)
{
    const int start = editor.selStart();
    // Looked up before anything is replaced: with a selection this is its first character,
    // otherwise the one behind the caret.
    const QChar at = editor.charAt(start);
    QString text = entry;
    if (at == QLatin1Char('#') && !text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    if (valueList) {
        insertAt(editor, text, int(text.size()) + 1);
        return;
    }
    if (editor.charAt(start - 1) != QLatin1Char(' '))
        text.prepend(QLatin1Char(' '));
    const bool beforeSlash = xmlClosing && at == QLatin1Char('/');
    const bool betweenQuotes = text.endsWith(QLatin1String("=\"\"")) || text.endsWith(QLatin1String("=\"#\""));
    // A blank put in front is already counted here, while the one before a slash is added
    // afterwards and stays behind the caret. ALIGN="" has 8 characters, so offset 7 is between its
    // quotes.
    const int caret = betweenQuotes ? int(text.size()) - 1 : int(text.size());
    insertAt(editor, beforeSlash ? text + QLatin1Char(' ') : text, caret);
}

bool askTarget(EditingInterface &editor, PromptService &prompts)
{
    const std::optional<QString> name =
        prompts.input(QStringLiteral("Target"), QStringLiteral("Enter the target frame or window name:"), QString());
    // Cancelling leaves text and selection alone; a confirmed empty name still replaces the
    // selection but is not remembered.
    if (!name)
        return false;
    // The character that will follow the name is the one after the selection now.
    const bool quoteBehind = editor.charAt(editor.selStart() + editor.selLength()) == QLatin1Char('"');
    insertAt(editor, *name, int(name->size()) + (quoteBehind ? 1 : 0));
    if (!name->isEmpty())
        rememberedTargets().addFront(*name);
    return true;
}

bool acceptStemRow(EditingInterface &editor, const OfferedList &list, int row, const MarkupStyle &style)
{
    const QString entry = list.rows.value(row);
    // Tested before the selection changes, so a declined row leaves the editor untouched for
    // acceptRow to go on with. A row out of range reads as an empty entry and is declined too.
    if (entry.isEmpty() || (list.kind != ListKind::Tags && entry.startsWith(QLatin1Char('.'))))
        return false;
    RepaintSuspender suspend(editor);
    const int start = list.stemStart;
    editor.setSelection(start, list.stemLength);
    if (list.kind == ListKind::Tags) {
        // The selection is the typed part here; surrounding it would leave it standing between the
        // new tags.
        insertMarkedEntry(editor, list.marked.value(row), false);
        return true;
    }
    switch (list.css) {
    case OfferedList::Css::Property:
        insertAt(editor, entry + QLatin1String(": "), int(entry.size()) + 2);
        return true;
    case OfferedList::Css::Value: {
        // A six-character entry of a colour list gets its # unless one stands right before the
        // typed part: FF0000 goes in as #FF0000, or unchanged behind a #.
        const bool colour = list.colourList && entry.size() == 6 && editor.charAt(start - 1) != QLatin1Char('#');
        const QString text = colour ? QLatin1Char('#') + entry : entry;
        insertAt(editor, text, int(text.size()));
        return true;
    }
    case OfferedList::Css::Name:
        insertAt(editor, entry, int(entry.size()));
        return true;
    case OfferedList::Css::None:
        break;
    }
    if (list.kind == ListKind::Attributes) {
        insertAttributeOrValue(editor, entry, false, style.closeEmpty);
        return true;
    }
    if (list.quoteValue) {
        const QString text = QLatin1Char('"') + entry + QLatin1Char('"');
        insertAt(editor, text, int(text.size()));
        return true;
    }
    // Inside quotes: the caret goes behind the closing quote, which is written when it is missing.
    const QChar quote = editor.charAt(start - 1);
    // Whichever character opened the value also has to close it. Either way the offset is one past
    // the entry, 5 for left, which is behind the closing quote.
    const bool closed = editor.charAt(start + list.stemLength) == quote;
    const QString text = closed ? entry : entry + quote;
    insertAt(editor, text, int(entry.size()) + 1);
    return true;
}

FollowUp acceptRow(EditingInterface &editor, const OfferedList &list, int row, PromptService &prompts,
                   const MarkupStyle &style)
{
    if (row < 0 || row >= list.rows.size())
        return FollowUp::None;
    if (list.stemStart >= 0 && acceptStemRow(editor, list, row, style))
        return FollowUp::None;
    if (list.kind == ListKind::Tags) {
        insertMarkedEntry(editor, list.marked.value(row));
        return FollowUp::None;
    }
    const QString &entry = list.rows.at(row);
    if (entry.startsWith(QLatin1Char('.'))) {
        // Returns with the selection still in place, so the caller can put the picked colour
        // there.
        if (list.colourList)
            return FollowUp::HexColor;
        if (list.targetList)
            askTarget(editor, prompts);
        return FollowUp::None;
    }
    insertAttributeOrValue(editor, entry, list.kind == ListKind::Values, style.closeEmpty);
    return FollowUp::None;
}

} // namespace autocomp
