#pragma once

#include <QLocale>
#include <QString>

class EditingInterface;

/** The line operations of the Format menu. */
enum class BlockOperation {
    Indent, // a tab before every line, empty lines included
    Unindent, // one leading tab off every line that has one
    TrimLeadingSpaces, // every leading space off (tabs stay)
};

/**
 * The lines of block changed by the operation and joined with CR LF, without a break after the
 * last. The block splits at CR LF, lone CR or lone LF, and a break at its end opens one more
 * (empty) line, so no line break is ever lost. Linear.
 */
QString transformBlockLines(const QString &block, BlockOperation operation);

/**
 * Applies the operation to the lines of the selection and leaves the changed block selected, so it
 * can be repeated. A line break that ends the selection is left out of it first. Does nothing when
 * nothing is selected.
 */
void runBlockOperation(EditingInterface &editor, BlockOperation operation);

/** True when the selection spans lines (holds a line break): Tab and Shift+Tab then work on the block. */
bool selectionSpansLines(const EditingInterface &editor);

/**
 * Replaces the selection with its capitals (upper) or lower case by the locale's rules, accented
 * letters included; the converted text stays selected. Does nothing when nothing is selected.
 */
void changeSelectionCase(EditingInterface &editor, bool upper, const QLocale &locale = QLocale());

/**
 * The tag-case converter applied to the selection, which stays selected, or with nothing selected
 * to the whole document as one edit with the caret kept where it was.
 */
void convertTagsCase(EditingInterface &editor, bool lowercase);
