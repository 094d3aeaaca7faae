/*
 * Turns the table attributes and the cell grid into markup text through a TagWriter, which
 * collects the output and applies the style. The list tables map a stored index to the value
 * written, while small helpers drop unset values, so that an attribute appears only when it has
 * something to say. The table tag is written first, then the grid row by row, with covered
 * positions skipped because their owner's spans already account for them.
 */
#include "wizards/TableMarkup.h"

#include "wizards/TableModel.h"

namespace {

// A cell or table stores the position in this list, so the order is part of the data: index 2 must
// stay CENTER to match the numbering in CellProperties.
constexpr MarkupChoice kAlign[] = {{"", ""}, {"LEFT", "LEFT"}, {"CENTER", "CENTER"}, {"RIGHT", "RIGHT"}};

constexpr MarkupChoice kFrame[] = {
    {"", ""},
    {"No external borders", "VOID"},
    {"Top edge only", "ABOVE"},
    {"Bottom edge only", "BELOW"},
    {"Left side only", "LHS"},
    {"Right side only", "RHS"},
    {"Top and bottom only", "HSIDES"},
    {"Left and right only", "VSIDES"},
    {"All edges", "BOX"},
};

constexpr MarkupChoice kRules[] = {
    {"", ""},
    {"No internal rules", "NONE"},
    {"Between columns only", "COLS"},
    {"Between rows only", "ROWS"},
    {"Between head, body and foot only", "BASIC"},
    {"Between head, body, foot and colgroups only", "GROUPS"},
    {"Display all internal rules", "ALL"},
};

/** The value of a list entry; an index outside the list writes nothing. */
QString choiceValue(std::span<const MarkupChoice> choices, int index)
{
    // Index 0 is the blank entry, so it shares the empty result with a negative index such as -1
    // for no selection. The range test must come before the unchecked access below.
    if (index <= 0 || index >= int(choices.size()))
        return {};
    return QString::fromLatin1(choices[std::size_t(index)].value);
}

void optional(TagWriter &w, QStringView name, const QString &value)
{
    if (!value.isEmpty())
        w.attribute(name, value);
}

void number(TagWriter &w, QStringView name, int value, bool percent = false)
{
    // Zero is a real value and is written, as in BORDER="0"; negative means unset. With percent
    // set, 50 becomes "50%".
    if (value >= 0)
        w.attribute(name, percent ? QString::number(value) + QLatin1Char('%') : QString::number(value));
}

void writeCell(TagWriter &w, const TableCell &cell)
{
    w.tab().open(u"TD");
    // A span of 1 is what a cell has without the attribute, so it is left out.
    if (cell.columnSpan > 1)
        w.attribute(u"COLSPAN", cell.columnSpan);
    if (cell.rowSpan > 1)
        w.attribute(u"ROWSPAN", cell.rowSpan);
    const CellProperties &p = cell.properties;
    optional(w, u"WIDTH", p.width);
    optional(w, u"ALIGN", choiceValue(alignChoices(), p.align));
    optional(w, u"BGCOLOR", colorValue(p.color));
    if (p.noWrap)
        w.flag(u"NOWRAP");
    // The start tag stays open until here; attributes added after this would land in the cell's
    // content.
    w.end().newLine();
    w.tab().newLine();
    w.tab().close(u"TD").newLine();
}

} // namespace

std::span<const MarkupChoice> alignChoices()
{
    return kAlign;
}

std::span<const MarkupChoice> frameChoices()
{
    return kFrame;
}

std::span<const MarkupChoice> rulesChoices()
{
    return kRules;
}

QString colorValue(const QString &typed)
{
    qsizetype hashes = 0;
    while (hashes < typed.size() && typed[hashes] == QLatin1Char('#'))
        ++hashes;
    // True for an empty text (0 == 0) as well as for "#" or "##". Otherwise all leading hashes are
    // replaced by one: "##FF0000" and "FF0000" both give "#FF0000".
    if (hashes == typed.size())
        return {};
    return QLatin1Char('#') + typed.mid(hashes);
}

QString tableMarkup(const TableAttributes &table, const TableModel &cells, const MarkupStyle &style)
{
    TagWriter w(style);
    // An empty cell takes about 20 characters; most tables are mostly empty cells.
    w.reserve(qsizetype(cells.rows()) * (cells.columns() * 22 + 14) + 256);
    w.open(u"TABLE");
    number(w, u"WIDTH", table.width, table.widthPercent);
    number(w, u"HEIGHT", table.height, table.heightPercent);
    number(w, u"CELLPADDING", table.padding);
    number(w, u"CELLSPACING", table.spacing);
    optional(w, u"ALIGN", choiceValue(alignChoices(), table.align));
    number(w, u"BORDER", table.border);
    optional(w, u"FRAME", choiceValue(frameChoices(), table.frame));
    optional(w, u"RULES", choiceValue(rulesChoices(), table.rules));
    optional(w, u"BGCOLOR", colorValue(table.bgColor));
    optional(w, u"BORDERCOLOR", colorValue(table.borderColor));
    optional(w, u"BORDERCOLORDARK", colorValue(table.borderColorDark));
    optional(w, u"BORDERCOLORLIGHT", colorValue(table.borderColorLight));
    w.end().newLine();
    // Most cells are plain: their three lines are written once and copied.
    TagWriter plainWriter(style);
    // Uses the same style as the main writer, so the copied text has the same tag case as cells
    // written one by one. A default cell has spans of 1 and empty properties, which is the
    // condition tested in the loop.
    writeCell(plainWriter, TableCell());
    const QString plainCell = plainWriter.take();
    for (int r = 0; r < cells.rows(); ++r) {
        w.tag(u"TR").newLine();
        for (int c = 0; c < cells.columns(); ++c) {
            // A position inside another cell's span was written with that cell.
            if (!cells.isOwner({r, c}))
                continue;
            const TableCell &cell = cells.cell({r, c});
            // Properties are compared as typed. A cell whose colour is just "#" therefore takes
            // the slower branch, yet comes out with the same text as a plain one.
            if (cell.rowSpan == 1 && cell.columnSpan == 1 && cell.properties == CellProperties())
                w.text(plainCell);
            else
                writeCell(w, cell);
        }
        w.close(u"TR").newLine();
    }
    w.close(u"TABLE").newLine();
    return w.take();
}
