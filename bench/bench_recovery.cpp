// Keeping the unsaved text of a 50 MB document in its recovery file: what the UI thread pays (a copy
// of the editor's text), beside what the worker does (checksum and atomic write) and beside the
// floor of one plain copy of the same bytes. Copies are short and the machine may be busy: those
// rows show the median of several runs.
#include "Bench.h"

#include "app/Document.h"
#include "editor/zkRichEdit.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoverySession.h"
#include "recovery/RecoveryWriter.h"

#include <QEventLoop>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

constexpr int kRuns = 5;

/** CPU time of the calling thread in seconds: the UI thread's own work, without the time other
 * processes of a busy machine took from it. */
double threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

QUILLO_BENCH("recovery-50MB")
{
    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8(bench::sampleHtml(50LL * 1024 * 1024)));
    // Typing in the middle of the text, as a user would: the control's gap stands there.
    editor.setSelection(editor.textLength() / 2, 0);
    editor.assignSelectedText(QStringLiteral("typed"));
    QByteArray utf8;
    editor.copyUtf8(utf8);
    const qint64 bytes = utf8.size();

    QByteArray copy(bytes, '\0');
    QList<double> floor;
    for (int run = 0; run < kRuns; ++run)
        floor << bench::timeIt([&] { std::memcpy(copy.data(), utf8.constData(), bytes); });
    bench::report(QStringLiteral("floor: memcpy of the text into reused memory, median of %1").arg(kRuns), bytes,
                  median(floor));
    copy = QByteArray();
    utf8 = QByteArray();

    DocumentModel model;
    RecoveryFolder folder(bench::scratchPath(QStringLiteral("Recovery")));
    RecoveryWriter writer;
    RecoverySession session(editor, model, folder, writer);
    // The writes are asked here, not by the session's timers.
    session.setDelays(3600 * 1000, 3600 * 1000);
    QEventLoop loop;
    // A change asks the worker for the copy's memory (again after each write, which lets the copy
    // go); the pause after typing gives it time.
    QEventLoop preparing;
    QObject::connect(&writer, &RecoveryWriter::bufferReady, &preparing, &QEventLoop::quit);
    session.textChanged();
    const double prepare = bench::timeIt([&] { preparing.exec(); });
    bench::report(QStringLiteral("recovery: worker readies the copy's memory"), bytes, prepare,
                  QStringLiteral("after a change, during the pause"));

    QObject::connect(&writer, &RecoveryWriter::written, &loop, [&loop](const QString &, const Result<void> &outcome) {
        if (!outcome)
            qFatal("recovery write failed: %s", qPrintable(outcome.error()));
        loop.quit();
    });
    QList<double> ui;
    QList<double> uiCpu;
    QList<double> worker;
    for (int run = 0; run <= kRuns; ++run) {
        const double cpu = threadCpuTime();
        ui << bench::timeIt([&] { session.writeNow(); });
        uiCpu << threadCpuTime() - cpu;
        worker << bench::timeIt([&] { loop.exec(); });
        editor.assignSelectedText(QStringLiteral("!"));
        session.textChanged();
        preparing.exec();
    }
    const auto cpuNote = [](double seconds) {
        return QStringLiteral("goal under 20 ms; UI thread CPU %1 ms").arg(seconds * 1000, 0, 'f', 1);
    };
    bench::report(QStringLiteral("recovery first write: UI thread"), bytes, ui.takeFirst(), cpuNote(uiCpu.takeFirst()));
    bench::report(QStringLiteral("recovery later writes: UI thread, median of %1").arg(kRuns), bytes, median(ui),
                  cpuNote(median(uiCpu)));
    bench::report(QStringLiteral("recovery: worker after each write, median of %1").arg(kRuns + 1), bytes,
                  median(worker), QStringLiteral("checksum and atomic write"));
    session.closing();
}
