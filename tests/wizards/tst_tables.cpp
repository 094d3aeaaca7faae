// The quick table and the table wizard's markup, its grid of cells and spans, and the insertion
// at the caret, without windows.
#include "editor/MemoryEditor.h"
#include "support/CrLfLines.h"
#include "support/MarkedText.h"
#include "wizards/QuickTableMarkup.h"
#include "wizards/TableMarkup.h"
#include "wizards/TableModel.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

/** One wizard cell: its opening tag line, the tab line and the closing line. */
QStringList cell(const QString &opening = QStringLiteral("<TD>"))
{
    // Each cell takes three lines, and the lone tab between the tags is its empty content. The
    // line counts expected further down build on this. The closing tag is in capitals here, so a
    // lower-case expectation has to convert the finished text.
    return {QLatin1Char('\t') + opening, QStringLiteral("\t"), QStringLiteral("\t</TD>")};
}

QStringList emptyRow(int cells)
{
    // A row costs two lines for its own tags plus three per cell, so emptyRow(2) gives 2 + 2 * 3 =
    // 8 lines.
    QStringList row{QStringLiteral("<TR>")};
    for (int i = 0; i < cells; ++i)
        row << cell();
    row << QStringLiteral("</TR>");
    return row;
}

/**
 * How a browser lays the table out: for each row, the columns its cells reach once the cells
 * spanning down from rows above are counted. A sound table gives the same width in every row.
 */
QList<int> layoutWidths(const QString &markup)
{
    // The group takes in the leading space and the attributes. A bare <TD> leaves it empty, so the
    // cell keeps the spans of 1 set below.
    static const QRegularExpression td(QStringLiteral("<td( [^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression span(QStringLiteral("(colspan|rowspan)=\"(\\d+)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<int> widths;
    QList<int> busyRows; // per column: rows still taken by a cell from above
    // The first piece is the text before the first row, the table tag, and mid(1) drops it. This
    // relies on some text standing there, because empty pieces are skipped.
    const QStringList rows = markup.split(QStringLiteral("<TR>"), Qt::SkipEmptyParts, Qt::CaseInsensitive).mid(1);
    for (const QString &row : rows) {
        int column = 0;
        // The counts for the next row start as this row's counts less one. They go into a copy
        // because busyRows must stay as it was while this row's cells look for free columns.
        QList<int> next = busyRows;
        for (int &n : next)
            n = std::max(0, n - 1);
        auto cells = td.globalMatch(row);
        while (cells.hasNext()) {
            const QString attributes = cells.next().captured(1);
            int colspan = 1;
            int rowspan = 1;
            auto spans = span.globalMatch(attributes);
            while (spans.hasNext()) {
                const auto m = spans.next();
                (m.captured(1).compare(QLatin1String("colspan"), Qt::CaseInsensitive) == 0 ? colspan : rowspan) =
                    m.captured(2).toInt();
            }
            // A cell starts in the first column that no span from above still holds. With a 2 by 2
            // span at r1c1, the first cell written in row 2 lands in column index 2.
            while (column < busyRows.size() && busyRows[column] > 0)
                ++column;
            for (int c = column; c < column + colspan; ++c) {
                // The number of columns isn't known beforehand, so the list grows as cells reach
                // further right, mainly in the first row.
                while (next.size() <= c)
                    next << 0;
                // The cell's own row is already used up. A rowspan of 2 stores 1, which blocks the
                // next row and has counted down to 0 for the one after.
                next[c] = rowspan - 1;
            }
            column += colspan;
        }
        // Columns at the right end that are held from above count towards the width too. In a 4 by
        // 4 grid with a 2 by 2 span at r3c3, row 4 writes two cells and this loop takes the column
        // from 2 to 4. Without it the row would look too short.
        while (column < busyRows.size() && busyRows[column] > 0)
            ++column;
        widths << column;
        busyRows = next;
    }
    return widths;
}

/** Number of cells written in each row of the markup. */
QList<int> cellsPerRow(const QString &markup)
{
    // Positions covered by a span have no cell of their own in the markup, so a row can count
    // fewer cells than the grid has columns.
    QList<int> counts;
    const QStringList rows = markup.split(QStringLiteral("<TR>"), Qt::SkipEmptyParts, Qt::CaseInsensitive).mid(1);
    // The search text has no closing bracket, so cells with attributes count as well. A closing
    // tag doesn't match because of its slash.
    for (const QString &row : rows)
        counts << int(row.count(QStringLiteral("<TD"), Qt::CaseInsensitive));
    return counts;
}

/**
 * Runs a script of grid steps on the model: "r2c1" selects (the cell holding) that position,
 * "R+" / "C+" grow the selected cell's row / column span, "R-" / "C-" shrink it. Returns one
 * character per grow or shrink: "+" done, "x" refused.
 */
QString runSteps(TableModel &model, const QString &script)
{
    // Anything that doesn't match the whole pattern is taken as a grow or shrink step.
    static const QRegularExpression name(QStringLiteral("^r(\\d+)c(\\d+)$"));
    QString results;
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = name.match(step);
        if (m.hasMatch()) {
            // Scripts count from 1 and the model from 0, so "r2c1" selects {1, 0}. Selecting adds
            // no character to the results.
            model.select({m.captured(1).toInt() - 1, m.captured(2).toInt() - 1});
            continue;
        }
        // A step that is none of the four stops the program, so a typing error in a script can't
        // pass for a refusal.
        bool done = false;
        if (step == QLatin1String("R+"))
            done = model.growRowSpan();
        else if (step == QLatin1String("C+"))
            done = model.growColumnSpan();
        else if (step == QLatin1String("R-"))
            done = model.shrinkRowSpan();
        else if (step == QLatin1String("C-"))
            done = model.shrinkColumnSpan();
        else
            qFatal("unknown step");
        results += done ? QLatin1Char('+') : QLatin1Char('x');
    }
    return results;
}

QList<int> numbers(const QString &text)
{
    // Turns "2 1 3" into the list 2, 1, 3, the form that cellsPerRow() returns.
    QList<int> out;
    for (const QString &n : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << n.toInt();
    return out;
}

const MarkupStyle kCapitals{};
// The first flag writes names in lower case and the second writes NOWRAP with a value. The third
// stays false in the styles built here.
const MarkupStyle kLower{true, false, false};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot without that ending runs once for each of its rows, fetching the columns by name. The class
// is declared in a .cpp file, so the generated .moc file has to be included at the end.
class TstTables : public QObject
{
    Q_OBJECT

private slots:
    void quickTable_data();
    void quickTable();
    void quickTableInsert_data();
    void quickTableInsert();
    void quickTableSizeText_data();
    void quickTableSizeText();

    void untouchedWizard();
    void tableLine_data();
    void tableLine();
    void cellAttributes_data();
    void cellAttributes();
    void spanningCell_data();
    void spanningCell();
    void spanSteps_data();
    void spanSteps();
    void gridResize();
};

void TstTables::quickTable_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lowercase");
    // The count is 2 + rows * (2 + 3 * columns): two lines for the table tags, two for each row
    // and three for each cell.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("expected"); // empty: the line count only

    QTest::newRow("1 by 1") << 1 << 1 << false << 7
                            << lines({"<TABLE>", "<TR>", "\t<TD>", "\t", "\t</TD>", "</TR>", "</TABLE>"});
    QTest::newRow("2 by 1, lower case")
        << 2 << 1 << true << 10
        << lines({"<table>", "<tr>", "\t<td>", "\t", "\t</td>", "\t<td>", "\t", "\t</td>", "</tr>", "</table>"});
    // Together with the row before it this catches swapped arguments, as two columns by one row
    // give 10 lines and one column by two rows give 12.
    QTest::newRow("1 column by 2 rows: rows hold the cells")
        << 1 << 2 << false << 12
        << lines({"<TABLE>", "<TR>", "\t<TD>", "\t", "\t</TD>", "</TR>", "<TR>", "\t<TD>", "\t", "\t</TD>", "</TR>",
                  "</TABLE>"});
    // This comes to 210 lines, and the empty text tells the test not to compare the markup itself.
    QTest::newRow("8 by 8") << 8 << 8 << false << 2 + 8 * (2 + 8 * 3) << QString();
}

void TstTables::quickTable()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, lowercase);
    QFETCH(int, lineCount);
    QFETCH(QString, expected);
    const QString markup = quickTableMarkup(columns, rows, lowercase ? kLower : kCapitals);
    QVERIFY(markup.endsWith(lowercase ? QStringLiteral("</table>\r\n") : QStringLiteral("</TABLE>\r\n")));
    // A \r\n also contains one \n, so both counts can equal lineCount only when each \n has its \r
    // in front.
    QCOMPARE(markup.count(QStringLiteral("\r\n")), lineCount);
    QCOMPARE(markup.count(QLatin1Char('\n')), lineCount); // no lone breaks
    if (!expected.isEmpty())
        QCOMPARE(markup, expected);
}

// In the marked texts "|" stands for the caret and "[...]" for the selection, so one string checks
// both the content and the position.
void TstTables::quickTableInsert_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("after");

    // This is the markup from the > of the table tag onwards. The caret is left just before that
    // >, so attributes can be typed straight into the tag.
    const QString oneByOne = QStringLiteral(">\r\n<TR>\r\n\t<TD>\r\n\t\r\n\t</TD>\r\n</TR>\r\n</TABLE>\r\n");
    QTest::newRow("caret before the > of the table tag") << "ab|cd" << 1 << 1 << false
                                                        << "ab<TABLE|" + oneByOne + "cd";
    // The whole tail can be lowered here because it holds only tag names and no attribute values.
    QTest::newRow("replaces the selection, lower case") << "a[xyz]b" << 1 << 1 << true
                                                         << "a<table|" + oneByOne.toLower() + "b";
    // With a size of zero the selected text is neither deleted nor deselected. One zero dimension
    // is enough, as the next row shows.
    QTest::newRow("0 by 0 inserts nothing") << "a[xyz]b" << 0 << 0 << false << "a[xyz]b";
    QTest::newRow("no columns inserts nothing") << "ab|" << 0 << 3 << false << "ab|";
}

void TstTables::quickTableInsert()
{
    QFETCH(QString, before);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, lowercase);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    insertQuickTable(editor, columns, rows, lowercase ? kLower : kCapitals);
    QCOMPARE(marked::show(editor), after);
}

// Only 1 takes the singular; 0 takes the plural. Columns and rows are worded independently of each
// other.
void TstTables::quickTableSizeText_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << 0 << "0 columns by 0 rows";
    QTest::newRow("one column") << 1 << 3 << "1 column by 3 rows";
    QTest::newRow("one row") << 3 << 1 << "3 columns by 1 row";
    QTest::newRow("largest") << 8 << 8 << "8 columns by 8 rows";
}

void TstTables::quickTableSizeText()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, text);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function inside the class.
    QCOMPARE(::quickTableSizeText(columns, rows), text);
}

void TstTables::untouchedWizard()
{
    // Default attributes write a bare table tag, and a default model is a grid of 2 by 2 single
    // cells. That makes 2 + 2 * (2 + 2 * 3) = 18 lines.
    const QString markup = tableMarkup(TableAttributes(), TableModel(), kCapitals);
    QCOMPARE(markup, lines(QStringList{"<TABLE>"} + emptyRow(2) + emptyRow(2) + QStringList{"</TABLE>"}));
    QCOMPARE(markup.count(QStringLiteral("\r\n")), 18);
}

void TstTables::tableLine_data()
{
    QTest::addColumn<TableAttributes>("table");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("line");

    // The percent flags keep their defaults here, so 100 comes out as "100%". The frame is an
    // index, and 8 stands for BOX.
    TableAttributes example;
    example.width = 100;
    example.border = 1;
    example.frame = 8;
    QTest::newRow("width in percent, border, all edges")
        << example << false << "<TABLE WIDTH=\"100%\" BORDER=\"1\" FRAME=\"BOX\">";

    // Width and height have separate percent flags. Only the one for the width is cleared, so 640
    // is bare while 50 keeps its percent sign.
    TableAttributes pixels;
    pixels.width = 640;
    pixels.widthPercent = false;
    pixels.height = 50;
    // Zero is a real value and gets written. Only a border that was left unset is omitted, as the
    // last row of this table shows.
    pixels.border = 0;
    QTest::newRow("width in pixels, height in percent, border 0")
        << pixels << false << "<TABLE WIDTH=\"640\" HEIGHT=\"50%\" BORDER=\"0\">";

    TableAttributes all;
    all.width = 90;
    all.height = 300;
    all.heightPercent = false;
    all.padding = 2;
    all.spacing = 0;
    all.align = 2;
    all.border = 3;
    all.frame = 6;
    all.rules = 2;
    // The colours come with no, one or two # signs, and each is written with exactly one. The case
    // of the digits stays as typed.
    all.bgColor = QStringLiteral("FFFFFF");
    all.borderColor = QStringLiteral("#000000");
    all.borderColorDark = QStringLiteral("##808080");
    all.borderColorLight = QStringLiteral("c0c0c0");
    const QString allLine = QStringLiteral(
        "<TABLE WIDTH=\"90%\" HEIGHT=\"300\" CELLPADDING=\"2\" CELLSPACING=\"0\" ALIGN=\"CENTER\" BORDER=\"3\" "
        "FRAME=\"HSIDES\" RULES=\"COLS\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#000000\" BORDERCOLORDARK=\"#808080\" "
        "BORDERCOLORLIGHT=\"#c0c0c0\">");
    QTest::newRow("every attribute in order, one # for each colour") << all << false << allLine;
    // Only the attribute and tag names change case. Values such as CENTER and c0c0c0 stay, so the
    // expected line is written out instead of being lowered from allLine.
    QTest::newRow("lower case names, values as written")
        << all << true
        << "<table width=\"90%\" height=\"300\" cellpadding=\"2\" cellspacing=\"0\" align=\"CENTER\" border=\"3\" "
           "frame=\"HSIDES\" rules=\"COLS\" bgcolor=\"#FFFFFF\" bordercolor=\"#000000\" bordercolordark=\"#808080\" "
           "bordercolorlight=\"#c0c0c0\">";

    // The markup doesn't tie the rules to the border: index 6 writes ALL although no border is
    // set. A colour with no digits after its # counts as no colour.
    TableAttributes frameWithoutBorder;
    frameWithoutBorder.rules = 6;
    frameWithoutBorder.bgColor = QStringLiteral("#");
    QTest::newRow("rules kept without a border, a lone # writes nothing")
        << frameWithoutBorder << false << "<TABLE RULES=\"ALL\">";
}

void TstTables::tableLine()
{
    QFETCH(TableAttributes, table);
    QFETCH(bool, lowercase);
    QFETCH(QString, line);
    const QString markup = tableMarkup(table, TableModel(), lowercase ? kLower : kCapitals);
    // Section 0 is the text before the first line break, so the grid that follows the table tag
    // doesn't matter here.
    QCOMPARE(markup.section(QStringLiteral("\r\n"), 0, 0), line);
}

void TstTables::cellAttributes_data()
{
    QTest::addColumn<CellProperties>("properties");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<QString>("opening");

    // The values are the width as free text, the alignment index, the colour and the no-wrap flag.
    // Index 3 gives RIGHT.
    QTest::newRow("all, in order") << CellProperties{QStringLiteral("50%"), 3, QStringLiteral("FF0000"), true} << false
                                   << false << "<TD WIDTH=\"50%\" ALIGN=\"RIGHT\" BGCOLOR=\"#FF0000\" NOWRAP>";
    // The expanded form lowers the name but keeps the value NOWRAP in capitals, just like CENTER.
    QTest::newRow("NOWRAP expanded, lower case keeps CENTER")
        << CellProperties{QString(), 2, QString(), true} << true << true << "<td align=\"CENTER\" nowrap=\"NOWRAP\">";
    QTest::newRow("colour typed with #") << CellProperties{QString(), 0, QStringLiteral("#00ff00"), false} << false
                                         << false << "<TD BGCOLOR=\"#00ff00\">";
    // A raw double quote would end the attribute value early, so it becomes &quot;. The ampersand
    // passes through unchanged.
    QTest::newRow("double quote in the width, ampersand kept")
        << CellProperties{QStringLiteral("1\" & 2"), 0, QString(), false} << false << false
        << "<TD WIDTH=\"1&quot; & 2\">";
}

void TstTables::cellAttributes()
{
    QFETCH(CellProperties, properties);
    QFETCH(bool, lowercase);
    QFETCH(bool, expand);
    QFETCH(QString, opening);
    TableModel model(1, 1);
    model.selectedCell().properties = properties;
    const QString markup = tableMarkup(TableAttributes(), model, MarkupStyle{lowercase, expand, false});
    QCOMPARE(markup.section(QStringLiteral("\r\n"), 2, 2), QLatin1Char('\t') + opening);
}

void TstTables::spanningCell_data()
{
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<QString>("expected");

    // Builds the 3 by 3 grid with a 2 by 2 span at r1c1. Row 1 holds the spanning cell and r1c3,
    // row 2 only r2c3, and row 3 all three cells.
    const auto table = [](const QString &spanning, bool lower) {
        QStringList l{"<TABLE>", "<TR>"};
        l << cell(spanning) << cell() << "</TR>" << emptyRow(1) << emptyRow(3) << "</TABLE>";
        const QString text = lines(l);
        return lower ? text.toLower() : text;
    };
    QTest::newRow("bare NOWRAP") << false << false << table(QStringLiteral("<TD COLSPAN=\"2\" ROWSPAN=\"2\" NOWRAP>"), false);
    QTest::newRow("expanded NOWRAP")
        << false << true << table(QStringLiteral("<TD COLSPAN=\"2\" ROWSPAN=\"2\" NOWRAP=\"NOWRAP\">"), false);
    // Lowering the whole text also lowers the value of NOWRAP, which the real markup keeps in
    // capitals, so that value is put back afterwards.
    QTest::newRow("expanded NOWRAP, lower case")
        << true << true
        << table(QStringLiteral("<TD COLSPAN=\"2\" ROWSPAN=\"2\" NOWRAP=\"NOWRAP\">"), true)
               .replace(QStringLiteral("nowrap=\"nowrap\""), QStringLiteral("nowrap=\"NOWRAP\""));
}

void TstTables::spanningCell()
{
    QFETCH(bool, lowercase);
    QFETCH(bool, expand);
    QFETCH(QString, expected);
    TableModel model(3, 3);
    // Growing leaves the cell selected, so the property set next lands on the spanning cell.
    QCOMPARE(runSteps(model, QStringLiteral("r1c1 R+ C+")), QStringLiteral("++"));
    model.selectedCell().properties.noWrap = true;
    const QString markup = tableMarkup(TableAttributes(), model, MarkupStyle{lowercase, expand, false});
    QCOMPARE(markup, expected);
    QCOMPARE(cellsPerRow(markup), QList<int>({2, 1, 3}));
}

void TstTables::spanSteps_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("cells"); // cells written per row

    // The columns are the grid size, the script for runSteps(), its expected results and the
    // number of cells written in each row.
    QTest::newRow("2x2 span at r1c1") << 3 << 3 << "r1c1 C+ R+" << "++" << "2 1 3";
    // r2c1 already covers r2c2, the position r1c2 would need to grow down. The refused step leaves
    // the grid as it was, so only row 2 is one cell short.
    QTest::newRow("span starting left of the strip refuses") << 3 << 3 << "r2c1 C+ r1c2 R+" << "+x" << "3 2 3";
    QTest::newRow("span starting above the strip refuses") << 3 << 3 << "r1c2 R+ r2c1 C+" << "+x" << "3 2 3";
    QTest::newRow("past the last row") << 2 << 2 << "r2c1 R+" << "x" << "2 2";
    QTest::newRow("past the last column") << 2 << 2 << "r1c2 C+" << "x" << "2 2";
    // Overlap isn't the only reason to refuse. r4c1 is free, yet r3c1 may not grow down because a
    // span starts above it in the same column.
    QTest::newRow("span corner above in the same columns refuses") << 4 << 4 << "r1c1 R+ r3c1 R+" << "+x"
                                                                   << "4 3 4 4";
    // The refusal depends on the spans as they are now, not on earlier ones. Once r1c1 is a single
    // cell again, r3c1 can take r4c1 and row 4 writes three cells.
    QTest::newRow("a span shrunk back to one cell no longer refuses") << 4 << 4 << "r1c1 R+ C+ R- C- r3c1 R+"
                                                                      << "+++++" << "4 4 4 3";
    // This is the same rule sideways: r1c4 is free, but a span already starts to the left in that
    // row.
    QTest::newRow("span corner left in the same row refuses") << 3 << 4 << "r1c1 C+ r1c3 C+" << "+x" << "3 4 4";
    // The order of the steps matters. When r1c1 grows, the existing span lies below and to the
    // right of it, so nothing stands in the way.
    QTest::newRow("spans built from the bottom right") << 4 << 4 << "r3c3 C+ R+ r1c1 C+ R+" << "++++"
                                                       << "3 2 3 2";
    QTest::newRow("shrinking uncovers the cells") << 3 << 3 << "r1c1 C+ R+ R- C-" << "++++" << "3 3 3";
    QTest::newRow("shrinking a single cell does nothing") << 2 << 2 << "r1c1 R- C-" << "xx" << "2 2";
    // r2c2 is covered by the span, so selecting it selects r1c1. The next step grows that cell to
    // three rows, leaving only the third column's cell in rows 2 and 3.
    QTest::newRow("a press inside a span selects it") << 3 << 3 << "r1c1 C+ R+ r2c2 R+" << "+++" << "2 1 1";
}

void TstTables::spanSteps()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, steps);
    QFETCH(QString, results);
    QFETCH(QString, cells);
    TableModel model(rows, columns);
    QCOMPARE(runSteps(model, steps), results);
    const QString markup = tableMarkup(TableAttributes(), model, kCapitals);
    QCOMPARE(cellsPerRow(markup), numbers(cells));
    // In parentheses this makes a list of "rows" entries, each equal to "columns". The markup
    // therefore has to fill the full width in each row, even after refused steps.
    QCOMPARE(layoutWidths(markup), QList<int>(rows, columns));
    // Every position belongs to the cell whose rectangle holds it.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const CellPos o = model.owner({r, c});
            const TableCell &owner = model.cell(o);
            // An owner has to own itself, so looking it up takes one step. For a 2 by 2 span at
            // r1c1, position {1, 1} gives {0, 0}, and 1 lies below 0 + 2 in both directions.
            QVERIFY(model.isOwner(o));
            QVERIFY(r >= o.row && r < o.row + owner.rowSpan && c >= o.column && c < o.column + owner.columnSpan);
        }
    }
}

void TstTables::gridResize()
{
    TableModel model(3, 3);
    // Two things are set up that the smaller grid can't keep: a span reaching into row 3 and a
    // selection on r3c3. Only the grow step yields a character.
    QCOMPARE(runSteps(model, QStringLiteral("r2c2 R+ r3c3")), QStringLiteral("+"));
    model.selectedCell().properties.width = QStringLiteral("10");

    model.resize(2, 2); // r3c3 is gone
    QCOMPARE(model.selected(), CellPos({0, 0}));
    // The width belonged to the cell that vanished and must not pass to r1c1, which is selected in
    // its place.
    QCOMPARE(model.selectedCell().properties, CellProperties());
    // The span reached into the removed row, so r2c2 is back to a single cell.
    QCOMPARE(model.cell({1, 1}).rowSpan, 1);
    QVERIFY(model.isOwner({1, 1}));

    model.select({1, 1});
    // Growing keeps a selection that still exists, and the added positions start as single cells.
    model.resize(4, 3); // r2c2 stays
    QCOMPARE(model.selected(), CellPos({1, 1}));
    QCOMPARE(cellsPerRow(tableMarkup(TableAttributes(), model, kCapitals)), QList<int>({3, 3, 3, 3}));
    QCOMPARE(TableModel::cellName(model.selected()), QStringLiteral("r2c2"));
}

// This main creates no GUI application, so widgets can't be used in these tests.
QTEST_GUILESS_MAIN(TstTables)
#include "tst_tables.moc"
