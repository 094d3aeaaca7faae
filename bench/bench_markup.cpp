// Markup conversions over a generated 20 MB page: the tag-case converter both ways and the three
// Tools > Convert conversions.
#include "Bench.h"

#include "html/TagCase.h"
#include "tools/SourceConversions.h"

namespace {

/** A page of ordinary hand-written markup, about megabytes * 2^20 characters long. */
QString generatePage(int megabytes)
{
    const QString block = QStringLiteral(
        "<TR>\r\n"
        "\t<TD WIDTH=\"50%\" ALIGN=Center CLASS=\"cell\"><A HREF=\"page.htm\">Some <B>linked</B> text</A></TD>\r\n"
        "\t<td nowrap valign=top>It's a caf\u00e9 &amp; a \"quote\" \\ backslash</td>\r\n"
        "</TR>\r\n"
        "<!-- a comment with <TAGS> inside --><P>A paragraph of plain prose, long enough to look like one.</P>\r\n");
    return bench::repeatToSize(block, megabytes);
}

void run(const QString &row, const QString &page, const std::function<QString()> &f)
{
    QString result;
    const double seconds = bench::timeIt([&] { result = f(); });
    bench::report(row, page.size(), seconds, QStringLiteral("result %1 MB").arg(result.size() / (1024.0 * 1024.0), 0, 'f', 1));
}

} // namespace

QUILLO_BENCH("markup")
{
    const QString page = generatePage(20);
    // The floor: every conversion writes a fresh string at least as large as the page.
    run(QStringLiteral("copy of the 20 MB page (floor)"), page, [&] {
        QString copy = page;
        copy.detach();
        return copy;
    });
    run(QStringLiteral("convertTagCase to lower, 20 MB page"), page, [&] { return convertTagCase(page, true); });
    run(QStringLiteral("convertTagCase to capitals, 20 MB page"), page, [&] { return convertTagCase(page, false); });
    run(QStringLiteral("HTML To Source, 20 MB page"), page, [&] { return htmlToSource(page); });
    run(QStringLiteral("HTML To JS document.write, 20 MB page"), page,
        [&] { return htmlToWriteStatements(page, WriteStatement::DocumentWrite); });
    run(QStringLiteral("HTML To ASP Response.Write, 20 MB page"), page,
        [&] { return htmlToWriteStatements(page, WriteStatement::ResponseWrite); });
}
