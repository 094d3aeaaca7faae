// The table wizard's markup for a million cells, with and without spans, and putting the result
// into the editor control. The floors: appending the same cell text with nothing to decide, and a
// bare QScintilla widget taking the same text.
#include "Bench.h"

#include "editor/zkRichEdit.h"
#include "html/MarkupCommands.h"
#include "html/TagCase.h"
#include "wizards/TableMarkup.h"
#include "wizards/TableModel.h"

#include <Qsci/qsciscintilla.h>

namespace {

constexpr int kSide = 1000;

QString cellsNote(const TableModel &model, const QString &markup)
{
    qint64 written = 0;
    for (int r = 0; r < model.rows(); ++r) {
        for (int c = 0; c < model.columns(); ++c)
            written += model.isOwner({r, c}) ? 1 : 0;
    }
    return QStringLiteral("%1 cells written, %2 MB").arg(written).arg(markup.size() / (1024.0 * 1024.0), 0, 'f', 1);
}

/**
 * Every other 2 by 2 block joined, as a checkerboard: a quarter of a million cells in spans, built
 * through the wizard's own grow steps (from the bottom right, the order the grow checks allow).
 */
double joinBlocks(TableModel &model)
{
    return bench::timeIt([&] {
        for (int block = kSide / 2 - 1; block >= 0; --block) {
            for (int column = kSide / 2 - 1; column >= 0; --column) {
                if ((block + column) % 2 != 0)
                    continue;
                model.select({block * 2, column * 2});
                if (!model.growColumnSpan() || !model.growRowSpan())
                    qFatal("a grow step was refused");
            }
        }
    });
}

} // namespace

QUILLO_BENCH("table-wizard")
{
    TableModel plain(kSide, kSide);
    const TableAttributes attributes;
    const MarkupStyle capitals{};
    const MarkupStyle lower{true, false, false};

    // The floor: the same lines appended with no decision per cell.
    QString floor;
    const double floorTime = bench::timeIt([&] {
        floor.reserve(qsizetype(kSide) * (kSide * 22 + 14) + 256);
        floor += QLatin1String("<TABLE>\r\n");
        for (int r = 0; r < kSide; ++r) {
            floor += QLatin1String("<TR>\r\n");
            for (int c = 0; c < kSide; ++c)
                floor += QLatin1String("\t<TD>\r\n\t\r\n\t</TD>\r\n");
            floor += QLatin1String("</TR>\r\n");
        }
        floor += QLatin1String("</TABLE>\r\n");
    });
    bench::report(QStringLiteral("floor: append 1000x1000 fixed cells"), floor.size() * 2, floorTime);

    QString markup;
    double t = bench::timeIt([&] { markup = tableMarkup(attributes, plain, capitals); });
    bench::report(QStringLiteral("tableMarkup 1000x1000, no spans"), markup.size() * 2, t,
                  cellsNote(plain, markup) + QStringLiteral(", %1x the floor").arg(t / floorTime, 0, 'f', 2));
    if (markup != floor)
        qFatal("the table differs from the floor's text");

    QString lowerMarkup;
    t = bench::timeIt([&] { lowerMarkup = tableMarkup(attributes, plain, lower); });
    bench::report(QStringLiteral("tableMarkup 1000x1000, no spans, lower case"), lowerMarkup.size() * 2, t);
    QString converted;
    const double pass = bench::timeIt([&] { converted = convertTagCase(markup, true); });
    bench::report(QStringLiteral("  (capitals then a convertTagCase pass: + this)"), markup.size() * 2, pass,
                  converted == lowerMarkup ? QStringLiteral("same text") : QStringLiteral("DIFFERENT text"));

    TableModel spans(kSide, kSide);
    const double join = joinBlocks(spans);
    bench::report(QStringLiteral("join 125,000 2x2 spans through the grow steps"), 0, join);
    for (int r = 0; r < kSide; r += 3)
        spans.cell({r, (r * 7) % kSide}).properties = {QStringLiteral("50%"), 2, QStringLiteral("#FFCC00"), true};
    QString spanned;
    t = bench::timeIt([&] { spanned = tableMarkup(attributes, spans, MarkupStyle{false, true, false}); });
    bench::report(QStringLiteral("tableMarkup 1000x1000, many spans"), spanned.size() * 2, t, cellsNote(spans, spanned));

    // Into the editor: a short page, the caret in its middle, the table put in place of nothing.
    const QString page = QStringLiteral("<HTML>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    QsciScintilla bare;
    bare.setText(page);
    bare.setCursorPosition(2, 0);
    t = bench::timeIt([&] { bare.insert(markup); });
    bench::report(QStringLiteral("floor: the table into a bare QsciScintilla"), markup.size() * 2, t);
    const double bareTime = t;

    TzkRichEdit editor;
    editor.loadText(page);
    editor.setSelection(16, 0);
    t = bench::timeIt([&] { insertAtCaret(editor, markup); });
    bench::report(QStringLiteral("insert the no-spans table at the caret"), markup.size() * 2, t,
                  QStringLiteral("%1x the floor; caret at %2").arg(t / bareTime, 0, 'f', 2).arg(editor.selStart()));
}
