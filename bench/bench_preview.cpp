// The web preview: F5 on a 10 MB page (editor text, page file, load) to the page's load-finished
// signal, beside the same browser loading the same page from its file directly (the floor).
#include "Bench.h"

#include "editor/zkRichEdit.h"
#include "platform/TextFile.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>

namespace {

/** Runs start and waits for the page's next load-finished signal (at most five minutes). */
void untilLoaded(QWebEnginePage *page, const std::function<void()> &start)
{
    QEventLoop loop;
    const auto done = QObject::connect(page, &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    start();
    loop.exec();
    QObject::disconnect(done);
}

/** The better of two runs (a 10 MB page takes the engine many seconds). */
double best(const std::function<double()> &run)
{
    return std::min(run(), run());
}

} // namespace

QUILLO_BENCH("preview-10MB")
{
    const QString path = bench::scratchPath(QStringLiteral("preview10.htm"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(bench::sampleHtml(10LL * 1024 * 1024));
    }
    const qint64 bytes = QFileInfo(path).size();
    const QString small = bench::scratchPath(QStringLiteral("small.htm"));
    {
        QFile f(small);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write("<p>warm</p>");
    }

    QWebEngineView floorView;
    floorView.setPage(new QWebEnginePage(quilloWebProfile(), &floorView));
    floorView.resize(800, 600);
    floorView.show();
    untilLoaded(floorView.page(), [&] { floorView.load(QUrl::fromLocalFile(small)); });
    const double floor = best([&] {
        return bench::timeIt([&] { untilLoaded(floorView.page(), [&] { floorView.load(QUrl::fromLocalFile(path)); }); });
    });
    bench::report(QStringLiteral("floor: the browser loads the file"), bytes, floor);

    const TextReadResult read = readTextFile(path);
    TzkRichEdit editor;
    editor.loadText(read.text);
    auto *preview = new TWebPreview(nullptr, nullptr);
    preview->resize(800, 600);
    untilLoaded(preview->page(), [&] { preview->showDocument(small, QStringLiteral("<p>warm</p>"), read.format); });
    const double ours = best([&] {
        return bench::timeIt([&] {
            untilLoaded(preview->page(), [&] { preview->showDocument(path, editor.text(), read.format); });
        });
    });
    bench::report(QStringLiteral("F5: editor text, page file, load"), bytes, ours,
                  QStringLiteral("%1x the floor (goal 1.3x)").arg(ours / floor, 0, 'f', 2));
    preview->close();
    delete preview;
}
