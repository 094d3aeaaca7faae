// Check Markup on a 10 MB page beside the tidy command on the same file, and Live Preview on a
// 1 MB page: from the last key to the reloaded page beside the browser loading the same file, with
// the lateness of caret keys typed while the preview reloads.
#include "Bench.h"

#include "app/Document.h"
#include "app/Main.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "markup/TidyCommands.h"
#include "web/PreviewFile.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <deque>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

/** Runs the events until done() holds (at most five minutes). */
void until(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

/**
 * Caret keys (Right, Left in turn: no edit, so the preview's pause is not restarted) due every
 * 5 ms, each posted once due as the window system would deliver it and timed from when it was due
 * to when the editor got it, so a key that waits behind the UI thread counts its wait.
 */
class CaretKeyProbe : public QObject
{
public:
    explicit CaretKeyProbe(QWidget *target) : m_target(target)
    {
        m_target->installEventFilter(this);
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        connect(&m_tick, &QTimer::timeout, this, &CaretKeyProbe::postDue);
    }
    void start()
    {
        m_next = m_clock.nsecsElapsed();
        m_worstMs = 0;
        m_keys = 0;
        m_tick.start(1);
    }
    void stop()
    {
        m_tick.stop();
        until([this] { return m_due.empty(); });
    }
    double worstMs() const { return m_worstMs; }
    int keys() const { return m_keys; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !m_due.empty()) {
            m_worstMs = std::max(m_worstMs, (m_clock.nsecsElapsed() - m_due.front()) / 1e6);
            m_due.pop_front();
            ++m_keys;
        }
        return false;
    }

private:
    void postDue()
    {
        for (const qint64 now = m_clock.nsecsElapsed(); m_next <= now; m_next += 5000000) {
            const Qt::Key key = (m_posted++ % 2) ? Qt::Key_Left : Qt::Key_Right;
            m_due.push_back(m_next);
            QApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    }

    QWidget *m_target;
    QElapsedTimer m_clock;
    QTimer m_tick;
    std::deque<qint64> m_due;
    qint64 m_next = 0;
    qint64 m_posted = 0;
    double m_worstMs = 0;
    int m_keys = 0;
};

} // namespace

namespace {

/** tidy -q -e beside F9 on the same page (as the editor holds it). */
void checkBesideTidy(const QString &what, const QByteArray &html)
{
    const QString path = bench::scratchPath(QStringLiteral("check10.htm"));
    if (!writeFile(path, html))
        return;
    // tidy ends with 1 or 2 when it finds something: the time is what counts.
    const QString command = QStringLiteral("tidy -q -e '%1' >/dev/null 2>&1; true").arg(path);
    const double peer = std::min(bench::timeCommand(command), bench::timeCommand(command));
    bench::report(QStringLiteral("floor: tidy -q -e on the file, ") + what, html.size(), peer);

    TzkRichEdit editor;
    editor.loadUtf8(html);
    int findings = 0;
    TidyCommands commands(editor, [](const QString &) {}, [] { return false; });
    QObject::connect(&commands, &TidyCommands::checked, [&](const QList<MarkupFinding> &list, int leftOut) {
        findings = int(list.size()) + leftOut;
    });
    double uiThread = 1e9;
    const auto run = [&] {
        return bench::timeIt([&] {
            uiThread = std::min(uiThread, bench::timeIt([&] { commands.CheckMarkup1Click(); }));
            until([&] { return !commands.isBusy(); });
        });
    };
    const double ours = std::min(run(), run());
    bench::report(QStringLiteral("F9: text copy, tidy off the UI thread, %1 findings placed").arg(findings), html.size(), ours,
                  QStringLiteral("%1x tidy (goal 1.2x); UI thread %2 ms").arg(ours / peer, 0, 'f', 2).arg(uiThread * 1000, 0, 'f', 1));
}

} // namespace

QUILLO_BENCH("markup-check-10MB")
{
    if (bench::timeCommand(QStringLiteral("command -v tidy >/dev/null")) < 0) {
        bench::report(QStringLiteral("no tidy command installed: skipped"), 0, 0);
        return;
    }
    const QByteArray html = bench::sampleHtml(10LL * 1024 * 1024);
    checkBesideTidy(QStringLiteral("a clean page"), html);
    // A stray end tag after every heading: two findings each.
    checkBesideTidy(QStringLiteral("a stray </p> in every section"), QByteArray(html).replace("</h2>\n", "</h2>\n</p>\n"));
}

QUILLO_BENCH("live-preview-1MB")
{
    const QByteArray html = bench::sampleHtml(1024 * 1024);
    settings() = Settings();
    document() = DocumentModel{};
    document().fileName = QString::fromUtf16(kUntitledHtml);
    TQLMain main;
    main.resize(900, 700);
    main.show();
    TzkRichEdit *editor = main.editor();
    editor->loadUtf8(html);

    // The floor: the preview's browser loading the page file the preview writes, directly.
    const QString page = bench::scratchPath(QStringLiteral("live1.htm"));
    if (!writeFile(page, previewPageText(document().fileName, editor->text()).toUtf8()))
        return;
    QWebEngineView floorView;
    floorView.setPage(new QWebEnginePage(quilloWebProfile(), &floorView));
    floorView.resize(800, 600);
    floorView.show();
    const auto loadFloor = [&] {
        bool loaded = false;
        const auto done = QObject::connect(floorView.page(), &QWebEnginePage::loadFinished, [&] { loaded = true; });
        const double seconds = bench::timeIt([&] {
            floorView.load(QUrl::fromLocalFile(page));
            until([&] { return loaded; });
        });
        QObject::disconnect(done);
        return seconds;
    };
    loadFloor();
    const double floor = std::min(loadFloor(), loadFloor());
    bench::report(QStringLiteral("floor: the browser loads the same page file"), html.size(), floor);

    QAction *live = main.action(QStringLiteral("LivePreview1"));
    live->trigger();
    TWebPreview *preview = webPreview();
    if (!preview || !live->isChecked())
        return;
    preview->resize(800, 600);
    bool loaded = false;
    QObject::connect(preview->page(), &QWebEnginePage::loadFinished, [&] { loaded = true; });
    until([&] { return loaded; });
    main.activateWindow();
    editor->focusWidget()->setFocus();
    editor->setSelection(int(editor->textLength() / 2), 0);

    CaretKeyProbe probe(editor->focusWidget());
    // The same keys while only the browser loads the file: what its own work on this thread costs.
    probe.start();
    loadFloor();
    probe.stop();
    const double floorKey = probe.worstMs();
    const int floorKeys = probe.keys();

    // From the last key to the reloaded page, with nothing typed after it; then the same with caret
    // keys typed all through the reload.
    const auto lastKeyToPage = [&](bool typing) {
        loaded = false;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor->focusWidget(), &press);
        if (typing)
            probe.start();
        until([&] { return loaded; });
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (typing)
            probe.stop();
        return seconds;
    };
    QList<double> latencies;
    for (int i = 0; i < 5; ++i)
        latencies << lastKeyToPage(false);
    double worstKey = 0;
    int keys = 0;
    for (int i = 0; i < 3; ++i) {
        lastKeyToPage(true);
        worstKey = std::max(worstKey, probe.worstMs());
        keys += probe.keys();
    }
    // The UI thread's own share of a reload: the text copied, the page file written, the load started.
    double reloadCall = 1e9;
    for (int i = 0; i < 3; ++i) {
        loaded = false;
        QByteArray copy;
        reloadCall = std::min(reloadCall, bench::timeIt([&] {
            editor->copyUtf8(copy);
            preview->reloadDocument(document().fileName, copy, document().format);
        }));
        until([&] { return loaded; });
    }
    bench::report(QStringLiteral("UI thread per reload: the text copied, the page written off it"), html.size(), reloadCall);
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies[latencies.size() / 2];
    bench::report(QStringLiteral("last key to the reloaded preview (median of 5, worst %1 s)").arg(latencies.last(), 0, 'f', 3),
                  html.size(), median, QStringLiteral("goal %1 s (0.3 + floor)").arg(0.3 + floor, 0, 'f', 3));
    bench::report(QStringLiteral("caret keys typed while the preview reloads (3 reloads)"), 0, 0,
                  QStringLiteral("%1 keys, latest by %2 ms (goal 16); while the browser alone loads: %3 keys, latest by %4 ms")
                      .arg(keys)
                      .arg(worstKey, 0, 'f', 1)
                      .arg(floorKeys)
                      .arg(floorKey, 0, 'f', 1));
    editor->setModified(false);
    preview->close();
    delete preview;
}
