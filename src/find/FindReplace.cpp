/*
 * Carries out Find Next, Replace and Replace All on an editor, reaching the dialogs and window
 * focus through the host. The selection carries the position from one call to the next: a search
 * starts at its end, and a match becomes the new selection. Replacing therefore works on the
 * selection, after a search when that is not yet a match. A failed search ends in a message and
 * leaves the selection as it was.
 */
#include "find/FindReplace.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "platform/PromptService.h"

namespace {

const QString kSearchComplete = QStringLiteral("Search Complete");

void reportNotFound(FindReplaceHost &host, const QString &findText)
{
    host.activateMainWindow();
    prompts().message(kSearchComplete, QStringLiteral("Search string \"") + findText + QStringLiteral("\" not found.      "),
                      MsgIcon::Information, MsgOk);
}

void selectMatch(EditingInterface &editor, FindReplaceHost &host, int start, int length)
{
    host.focusEditor();
    editor.setSelection(start, length);
    editor.ensureCaretVisible();
}

/** The search step from the end of the selection; selects the occurrence when there is one. */
bool searchAndSelect(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    const int at = editor.find(editor.selStart() + editor.selLength(), request.findText, request.matchCase);
    if (at < 0)
        return false;
    selectMatch(editor, host, at, int(request.findText.size()));
    return true;
}

void replaceAllAfterSelection(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    // Starts at 1 for the replacement replaceSelected made before the call, so three later ones
    // report 4.
    int count = 1;
    {
        // Lives only to the end of this block, so the suspension is over before the message opens.
        RepaintSuspender suspend(editor);
        const int p = editor.selStart();
        const int n = editor.selLength();
        count += editor.replaceEach(p + n, request.findText, request.replaceText, request.matchCase);
        // The replacing began at p + n, so p and n still mark the same text.
        editor.setSelection(p, n);
        host.closeReplaceDialog();
        host.activateMainWindow();
    }
    const QString text = count == 1 ? QStringLiteral("1 replacement was made.      ")
                                    : QString::number(count) + QStringLiteral(" replacements were made.      ");
    prompts().message(kSearchComplete, text, MsgIcon::Information, MsgOk);
}

} // namespace

void findNext(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    if (request.findText.isEmpty()) {
        host.openFindDialog();
        return;
    }
    // With a selection at 10 of length 3 the search starts at 13, so a repeated call moves past
    // the match it selected.
    const int at = editor.find(editor.selStart() + editor.selLength(), request.findText, request.matchCase);
    host.closeFindDialog();
    if (at < 0)
        reportNotFound(host, request.findText);
    else
        selectMatch(editor, host, at, int(request.findText.size()));
}

bool findNextForReplace(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request)
{
    if (searchAndSelect(editor, host, request))
        return true;
    host.closeReplaceDialog();
    reportNotFound(host, request.findText);
    return false;
}

void replaceSelected(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request, bool all)
{
    if (editor.selLength() == 0 && !findNextForReplace(editor, host, request))
        return;
    const Qt::CaseSensitivity cs = request.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The whole selection must equal the find text: with "cats" selected and "cat" sought, the
    // search goes on after "cats".
    if (editor.selectedText().compare(request.findText, cs) != 0 && !findNextForReplace(editor, host, request))
        return;
    replaceSelection(editor, request.replaceText);
    if (all)
        replaceAllAfterSelection(editor, host, request);
    else
        findNextForReplace(editor, host, request);
}
