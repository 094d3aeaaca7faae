#pragma once

#include "wizards/TagWriter.h"

#include <QString>

class EditingInterface;

/** The quick-table picker offers up to this many columns and rows. */
constexpr int kQuickTableMax = 8;

/**
 * A skeleton table of empty cells: "<TABLE>", then for each row "<TR>", for each column a tab and
 * "<TD>", a tab alone and a tab and "</TD>", each on its own line, "</TR>", and last "</TABLE>";
 * CR LF after every line, the last included. Names follow the tag-case rule.
 */
QString quickTableMarkup(int columns, int rows, const MarkupStyle &style);

/**
 * The picker's status line for a size: "3 columns by 1 row", "1 column by 2 rows",
 * "0 columns by 0 rows".
 */
QString quickTableSizeText(int columns, int rows);

/**
 * Puts quickTableMarkup() in place of the selection and the caret just before the ">" of the
 * opening table tag, nothing selected. A size of 0 columns or 0 rows inserts nothing: a table
 * without cells is no skeleton to fill in.
 */
void insertQuickTable(EditingInterface &editor, int columns, int rows, const MarkupStyle &style);
