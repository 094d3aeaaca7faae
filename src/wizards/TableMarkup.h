#pragma once

#include "wizards/TagWriter.h"

#include <QString>

#include <span>

class TableModel;

/** One entry of a wizard list: what the list shows and the value written (both empty: nothing). */
struct MarkupChoice
{
    const char *caption;
    const char *value;
};

/** The alignment list of the table and of a cell: empty, LEFT, CENTER, RIGHT. */
std::span<const MarkupChoice> alignChoices();
/** The Frame list: empty, then "No external borders" (VOID) to "All edges" (BOX). */
std::span<const MarkupChoice> frameChoices();
/** The Rules list: empty, then "No internal rules" (NONE) to "Display all internal rules" (ALL). */
std::span<const MarkupChoice> rulesChoices();

/** The attributes of the table element; -1 and empty texts write nothing. */
struct TableAttributes
{
    int width = -1;
    bool widthPercent = true;
    int height = -1;
    bool heightPercent = true;
    int padding = -1;
    int spacing = -1;
    int align = 0; // index into alignChoices()
    int border = -1;
    int frame = 0; // index into frameChoices()
    int rules = 0; // index into rulesChoices()
    QString bgColor; // RRGGBB as typed; a leading "#" is allowed
    QString borderColor;
    QString borderColorDark;
    QString borderColorLight;
};

/**
 * A colour box's text as an attribute value: "#" and the colour, the "#" written once whether or
 * not it was typed. Empty when nothing but "#" is there.
 */
QString colorValue(const QString &typed);

/**
 * The table the wizard designed: the table line with its attributes (WIDTH, HEIGHT, CELLPADDING,
 * CELLSPACING, ALIGN, BORDER, FRAME, RULES, BGCOLOR, BORDERCOLOR, BORDERCOLORDARK,
 * BORDERCOLORLIGHT, in that order); for each row "<TR>", each cell that no span covers as a tab and
 * "<TD" with COLSPAN, ROWSPAN, WIDTH, ALIGN, BGCOLOR and NOWRAP, a line with a tab alone and a tab
 * and "</TD>", then "</TR>"; last "</TABLE>". CR LF after every line, the last included. Names
 * follow the tag-case rule, NOWRAP the expand rule. Linear in the number of cells.
 */
QString tableMarkup(const TableAttributes &table, const TableModel &cells, const MarkupStyle &style);
