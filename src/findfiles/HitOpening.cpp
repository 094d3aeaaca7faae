/*
 * Brings up the file of a hit, unless it is the document already, and selects the occurrence in
 * the editor. openHit() goes on to selectHit() only when the document is the hit's file, so a
 * hit's position is not applied to another file's text.
 */
#include "findfiles/HitOpening.h"

#include "app/Document.h"
#include "app/DocumentCommands.h"
#include "editor/EditingInterface.h"

#include <QFileInfo>

namespace {

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A canonical path resolves links and "..", so two spellings of one file match. It is empty
    // for a file that does not exist, and without the first test two missing files would count as
    // the same.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

void selectHit(EditingInterface &editor, const LineHit &hit, const QString &findText, bool matchCase)
{
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int length = editor.textLength();
    // The text may have become shorter since the search: position 500 in a text of 300 characters
    // gives 300.
    int start = int(std::min<qsizetype>(hit.position, length));
    if (editor.textRange(start, hit.length).compare(findText.left(hit.length), cs) != 0) {
        // The file changed since it was searched: the next occurrence from there, else the first.
        int found = editor.find(start, findText, matchCase);
        if (found < 0)
            found = editor.find(0, findText, matchCase);
        if (found < 0) {
            // The text occurs nowhere any more, so the caret goes to the old position with nothing
            // selected.
            editor.setSelection(start, 0);
            editor.ensureCaretVisible();
            return;
        }
        start = found;
    }
    editor.setSelection(start, hit.length);
    editor.ensureCaretVisible();
}

bool openHit(DocumentCommands &documents, const DocumentModel &doc, EditingInterface &editor, const FileHit &hit,
             const QString &findText, bool matchCase)
{
    if (!sameFile(doc.fileName, hit.path)) {
        documents.openChosenFile(hit.path);
        // doc refers to the current document, so its name read again shows whether the file was
        // really opened.
        if (!sameFile(doc.fileName, hit.path))
            return false;
    }
    selectHit(editor, hit.hit, findText, matchCase);
    return true;
}
