// AutoComplete in a large page: the analysis at the caret, with the scan of a large style block.
#include "Bench.h"

#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompAnalysis.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompTyping.h"
#include "wizards/TagWriter.h"

#include <QString>

#include <algorithm>
#include <ctime>

namespace {

// About 10 MB of HTML with a 1 MB style block in the head; the caret goes mid-document.
QString largePage(int &caret, const QString &doctype = QString())
{
    QString page;
    page.reserve(11 * 1024 * 1024);
    page += doctype + QStringLiteral("<html>\r\n<head>\r\n<style type=\"text/css\">\r\n<!--\r\n");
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

namespace {

// One letter typed where a list opens or narrows: the letter goes in, then the list for the name
// as typed is built, as the editor does after each key. The peer is the same letter typed with no
// list at all.
void measureTypedLetter(TzkRichEdit &editor, int at, const QString &typedBefore, const QString &letter,
                        const QStringList &words, const QString &label, qint64 bytes)
{
    double best = 1e9;
    double bestPlain = 1e9;
    int rows = 0;
    for (int i = 0; i < 5; ++i) {
        editor.setSelection(at, 0);
        editor.assignSelectedText(typedBefore);
        bestPlain = std::min(bestPlain, bench::timeIt([&] { editor.assignSelectedText(QStringLiteral("x")); }));
        editor.setSelection(at + int(typedBefore.size()), 1);
        editor.assignSelectedText(QString());
        best = std::min(best, bench::timeIt([&] {
            editor.assignSelectedText(letter);
            const std::optional<autocomp::OfferedList> list = autocomp::stemOffer(
                editor, autocomp::DocumentKind::Html5, autocomp::StemRequest::Typing, markupStyle(settings()),
                [&] { return words; });
            rows = list ? int(list->rows.size()) : -1;
        }));
        editor.setSelection(at, int(typedBefore.size() + letter.size()));
        editor.assignSelectedText(QString());
    }
    bench::report(label + QStringLiteral(" (%1 rows)").arg(rows), bytes, best,
                  QStringLiteral("best of 5; the letter alone %1 ms; goal <= 10 ms").arg(bestPlain * 1000.0, 0, 'f', 3));
}

} // namespace

QUILLO_BENCH("autocomp-typing")
{
    int caret = 0;
    const QString page = largePage(caret, QStringLiteral("<!DOCTYPE html>\r\n"));
    const qint64 bytes = page.size() * 2;
    TzkRichEdit editor;
    editor.loadText(page);
    // The program reads the style sheets' words once typing pauses, off the UI thread.
    const QStringList words = autocomp::selectorWords(autocomp::collectStyleText(page, QString()));
    const int styleEnd = int(page.indexOf(QStringLiteral("-->\r\n</style>")));
    const int body = int(page.indexOf(QStringLiteral("<tr>"), caret));

    measureTypedLetter(editor, body, QStringLiteral("<"), QStringLiteral("v"), words,
                       QStringLiteral("typing 10 MB page, 1 MB style: \"<v\" element list"), bytes);
    measureTypedLetter(editor, body, QStringLiteral("<td "), QStringLiteral("c"), words,
                       QStringLiteral("typing 10 MB page, 1 MB style: \"<td c\" attribute list"), bytes);
    measureTypedLetter(editor, body, QStringLiteral("<p class=\""), QStringLiteral("n"), words,
                       QStringLiteral("typing 10 MB page, 1 MB style: class value list"), bytes);
    measureTypedLetter(editor, styleEnd - 2, QStringLiteral("p { "), QStringLiteral("b"), words,
                       QStringLiteral("typing 10 MB page, 1 MB style: CSS property at its end"), bytes);
}
