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
    const int start = editor.selStart();
    replaceSelection(editor, text);
    editor.setSelection(start + offset, 0);
}

} // namespace

void insertMarkedEntry(EditingInterface &editor, const QString &marked)
{
    const int marker = int(marked.indexOf(QLatin1Char('^'))) + 1;
    const QString entry = QString(marked).remove(QLatin1Char('^'));
    if (entry == QLatin1String("<!--  -->")) {
        const QString whole = QLatin1String("<!-- ") + editor.selectedText() + QLatin1String(" -->");
        insertAt(editor, whole, int(whole.size()));
        return;
    }
    const qsizetype pair = entry.indexOf(QLatin1String("><"));
    if (pair >= 0) {
        const QString opening = entry.left(entry.indexOf(QLatin1Char('>')) + 1);
        const QString whole = opening + editor.selectedText() + entry.mid(pair + 1);
        insertAt(editor, whole, marker > 0 ? marker - 1 : int(whole.size()));
        return;
    }
    insertAt(editor, entry, marker > 0 ? marker - 1 : int(entry.size()));
}

void insertAttributeOrValue(EditingInterface &editor, const QString &entry, bool valueList, bool xmlClosing)
{
    const int start = editor.selStart();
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
    const int caret = betweenQuotes ? int(text.size()) - 1 : int(text.size());
    insertAt(editor, beforeSlash ? text + QLatin1Char(' ') : text, caret);
}

bool askTarget(EditingInterface &editor, PromptService &prompts)
{
    const std::optional<QString> name =
        prompts.input(QStringLiteral("Target"), QStringLiteral("Enter the target frame or window name:"), QString());
    if (!name)
        return false;
    // The character that will follow the name is the one after the selection now.
    const bool quoteBehind = editor.charAt(editor.selStart() + editor.selLength()) == QLatin1Char('"');
    insertAt(editor, *name, int(name->size()) + (quoteBehind ? 1 : 0));
    if (!name->isEmpty())
        rememberedTargets().addFront(*name);
    return true;
}

FollowUp acceptRow(EditingInterface &editor, const OfferedList &list, int row, PromptService &prompts,
                   const MarkupStyle &style)
{
    if (row < 0 || row >= list.rows.size())
        return FollowUp::None;
    if (list.kind == ListKind::Tags) {
        insertMarkedEntry(editor, list.marked.value(row));
        return FollowUp::None;
    }
    const QString &entry = list.rows.at(row);
    if (entry.startsWith(QLatin1Char('.'))) {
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
