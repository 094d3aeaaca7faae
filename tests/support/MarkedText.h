#pragma once

#include <QString>

class EditingInterface;

/**
 * Text with its selection written into it, for readable test tables: "[" and "]" around the
 * selection, or "|" at the caret when nothing is selected ("say <B>[Hello]</B>", "<HR>|").
 * A text without marks has the caret at its end.
 */
namespace marked {

/** Loads the marked text into the editor (as a fresh document) and selects what the marks say. */
void load(EditingInterface &editor, const QString &marked);

/** The editor's text with its selection marked. */
QString show(const EditingInterface &editor);

} // namespace marked
