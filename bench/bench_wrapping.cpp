// Opening a 50 MB page with word wrap on: how soon the window is painted, how much CPU the wrapping
// of the rest costs in the background, and how late a 16 ms timer (a typed key) gets meanwhile;
// beside the same page unwrapped and a bare QScintilla with its default settings.
#include "Bench.h"

#include "editor/zkRichEdit.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace {

class PaintWatch : public QObject
{
public:
    bool painted = false;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            ++paints;
        }
        return false;
    }
};

/**
 * Loads and shows a window, then runs the event loop with a 16 ms timer until the process has been
 * idle for a second (or for two minutes at most): the CPU used until then is the background work
 * (wrapping and colouring).
 */
void measure(const QString &name, qint64 bytes, QWidget *window, QWidget *viewport, const std::function<void()> &load,
             const std::function<int()> &displayed)
{
    PaintWatch watch;
    viewport->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    load();
    window->show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double firstPaint = clock.nsecsElapsed() / 1e9;

    const double cpuStart = bench::cpuSeconds();
    watch.paints = 0;
    double worstLate = 0;
    qint64 lastTick = clock.nsecsElapsed();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worstLate = std::max(worstLate, (now - lastTick) / 1e6 - 16);
        lastTick = now;
    });
    timer.start(16);
    // Quarter-second slices: the background work is over after a second of slices that each used
    // less than a tenth of a core.
    const qint64 start = clock.nsecsElapsed();
    qint64 sliceStart = start, busyUntil = start;
    double sliceCpu = cpuStart, busyCpu = cpuStart;
    while (clock.nsecsElapsed() - busyUntil < 1000000000LL && clock.nsecsElapsed() - start < 120000000000LL) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 now = clock.nsecsElapsed();
        if (now - sliceStart < 250000000LL)
            continue;
        const double cpuNow = bench::cpuSeconds();
        if (cpuNow - sliceCpu > 0.1 * (now - sliceStart) / 1e9) {
            busyUntil = now;
            busyCpu = cpuNow;
        }
        sliceStart = now;
        sliceCpu = cpuNow;
    }
    const int lines = displayed();
    const double cpu = busyCpu - cpuStart;
    const double wall = (busyUntil - start) / 1e9;
    viewport->removeEventFilter(&watch);
    bench::report(name + QStringLiteral(": first paint"), bytes, firstPaint);
    bench::report(name + QStringLiteral(": background CPU"), bytes, cpu,
                  QStringLiteral("%1 displayed lines, busy for %2 s, %4 paint events; 16 ms timer late by at most %3 ms")
                      .arg(lines)
                      .arg(wall, 0, 'f', 1)
                      .arg(worstLate, 0, 'f', 1)
                      .arg(watch.paints));
}

} // namespace

QUILLO_BENCH("editor-wrap-50MB")
{
    // Every eight lines of the sample joined into one, so that most lines wrap in the window.
    QByteArray bytesOfPage = bench::sampleHtml(50LL * 1024 * 1024);
    int joined = 0;
    for (char &c : bytesOfPage)
        if (c == '\n' && ++joined % 8 != 0)
            c = ' ';
    const QString page = QString::fromUtf8(bytesOfPage);
    bytesOfPage.clear();
    const qint64 bytes = page.toUtf8().size();
    {
        QsciScintilla bare;
        bare.resize(800, 600);
        bare.setWrapMode(QsciScintilla::WrapWord);
        measure(QStringLiteral("floor: bare QsciScintilla, wrap on"), bytes, &bare, bare.viewport(),
                [&] { bare.setText(page); },
                [&] { return int(bare.SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, bare.lines())); });
    }
    for (bool wrap : {false, true}) {
        TzkRichEdit editor;
        editor.resize(800, 600);
        editor.setHtmlColouring(true);
        editor.setWordWrap(wrap);
        auto *area = qobject_cast<QAbstractScrollArea *>(editor.focusWidget());
        QWidget *viewport = area ? area->viewport() : &editor;
        measure(wrap ? QStringLiteral("facade, coloured page, wrap on") : QStringLiteral("facade, coloured page, wrap off"),
                bytes, &editor, viewport, [&] { editor.loadText(page); }, [&] { return editor.lineCount(); });
    }
}
