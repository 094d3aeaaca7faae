#pragma once

#include "findfiles/FileSearch.h"

class DocumentCommands;
class EditingInterface;
struct DocumentModel;

/**
 * Opens the file of a Find in Files row as the document (after the save question; a document that
 * is that file already stays as it is) and selects the occurrence. False when the file did not
 * become the document (the question was cancelled, the file could not be read).
 */
bool openHit(DocumentCommands &documents, const DocumentModel &doc, EditingInterface &editor, const FileHit &hit,
             const QString &findText, bool matchCase);

/**
 * Selects the hit in the text shown: at its line and column when the text is still there, else
 * its first occurrence in that line, else the caret goes to the line's start (the file changed).
 */
void selectHit(EditingInterface &editor, const LineHit &hit, const QString &findText, bool matchCase);
