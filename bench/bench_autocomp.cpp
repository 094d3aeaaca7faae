// AutoComplete in a large page: the analysis at the caret, with the scan of a large style block.
#include "Bench.h"

#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompAnalysis.h"
#include "wizards/TagWriter.h"

#include <QString>

#include <algorithm>
#include <ctime>

namespace {

// About 10 MB of HTML with a 1 MB style block in the head; the caret goes mid-document.
QString largePage(int &caret)
{
    QString page;
    page.reserve(11 * 1024 * 1024);
    page += QStringLiteral("<html>\r\n<head>\r\n<style type=\"text/css\">\r\n<!--\r\n");
    for (int i = 0; page.size() < 1024 * 1024; ++i) {
        page += QStringLiteral("/* block %1 */\r\n.c%1 { color: red; margin: 0 }\r\n").arg(i);
        page += QStringLiteral("p.note%1, td.cell%1 > b {\r\n  padding: 2px;\r\n}\r\n").arg(i);
    }
    page += QStringLiteral("-->\r\n</style>\r\n</head>\r\n<body>\r\n");
    const QString row = QStringLiteral("<tr><td align=\"left\">Some cell text</td><td>more &amp; text</td></tr>\r\n");
    while (page.size() < 5 * 1024 * 1024)
        page += row;
    page += QStringLiteral("<p class=\"");
    caret = int(page.size());
    page += QStringLiteral("\">x</p>\r\n");
    while (page.size() < 10 * 1024 * 1024)
        page += row;
    page += QStringLiteral("</body>\r\n</html>\r\n");
    return page;
}

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Best of five: a shared machine's load shows in wall time, so the CPU time is given as well.
void measure(EditingInterface &editor, int caret, const QString &label, qint64 bytes)
{
    double best = 1e9;
    double bestCpu = 1e9;
    int rows = 0;
    for (int i = 0; i < 5; ++i) {
        editor.setSelection(caret, 0);
        autocomp::Offer offer;
        const double cpuStart = threadCpuSeconds();
        const double wall = bench::timeIt([&] { offer = autocomp::analyseAutoComplete(editor, QString(), markupStyle(settings())); });
        best = std::min(best, wall);
        bestCpu = std::min(bestCpu, threadCpuSeconds() - cpuStart);
        rows = int(offer.list.rows.size());
    }
    bench::report(label + QStringLiteral(" (%1 rows)").arg(rows), bytes, best,
                  QStringLiteral("best of 5, cpu %1 ms; goal < 50 ms").arg(bestCpu * 1000.0, 0, 'f', 1));
}

} // namespace

QUILLO_BENCH("autocomp")
{
    int caret = 0;
    const QString page = largePage(caret);
    const qint64 bytes = page.size() * 2;
    TzkRichEdit editor;
    editor.loadText(page);

    measure(editor, caret, QStringLiteral("autocomp 10 MB page, 1 MB style: CLASS values"), bytes);
    measure(editor, int(page.indexOf(QStringLiteral("<tr>"), caret)) + 4,
            QStringLiteral("autocomp 10 MB page, 1 MB style: tag list"), bytes);
    measure(editor, int(page.indexOf(QStringLiteral("<td align"), caret)) + 3,
            QStringLiteral("autocomp 10 MB page, 1 MB style: attribute list"), bytes);
}
