#pragma once

#include "text/TextSearch.h"

#include <QString>

class EditingInterface;

/** What one of the two dialogs holds: its find text, its replace text (Replace only), its Match case box. */
struct SearchRequest
{
    QString findText;
    QString replaceText;
    bool matchCase = false;
};

/** The windows' side of the find and replace commands. */
class FindReplaceHost
{
public:
    virtual ~FindReplaceHost() = default;
    /** Opens the Find dialog as Search > Find does (seeded with the selection). */
    virtual void openFindDialog() = 0;
    virtual void closeFindDialog() = 0;
    virtual void closeReplaceDialog() = 0;
    /** Brings the main window to the foreground. */
    virtual void activateMainWindow() = 0;
    virtual void focusEditor() = 0;
};

/**
 * Find Next with the Find dialog's request: opens the Find dialog instead when its find text is
 * empty; otherwise searches from the end of the selection, closes the Find dialog and selects the
 * occurrence or reports "not found" (no wrap-around).
 */
void findNext(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request);

/**
 * Find Next in the Replace dialog: selects the next occurrence and returns true, or closes the
 * Replace dialog, reports "not found" and returns false.
 */
bool findNextForReplace(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request);

/**
 * Replace (all = false) or Replace All: makes sure the selection is an occurrence (searching when
 * it is not; when none is left, one "not found" and no change), puts the replace text in its place,
 * then selects the next occurrence (Replace) or replaces every later occurrence and reports the
 * count (Replace All, one undoable whole-text edit after the first replacement).
 */
void replaceSelected(EditingInterface &editor, FindReplaceHost &host, const SearchRequest &request, bool all);
