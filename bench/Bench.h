#pragma once

#include <QString>

#include <functional>

/**
 * quillo-bench: each scenario registers itself with QUILLO_BENCH and reports rows through report().
 * A scenario generates its own input; rows print as: scenario, size, time, MB/s, peak memory.
 */
namespace bench {

struct Scenario
{
    const char *name;
    std::function<void()> run;
};

int registerScenario(const char *name, std::function<void()> run);

/** Prints one row. bytes may be 0 when MB/s means nothing for the row. */
void report(const QString &row, qint64 bytes, double seconds, const QString &note = QString());

/** CPU time the process has used, in seconds (all threads). */
double cpuSeconds();

/** Wall time of f in seconds. */
double timeIt(const std::function<void()> &f);

/** Resets the peak resident memory the next report() shows. */
void resetPeak();

/** A temporary folder for generated inputs, removed at exit. */
QString scratchPath(const QString &name);

/**
 * Hand-written-looking HTML of about the given size in bytes (UTF-8, LF breaks, some accented and
 * CJK text), the same on every run: the shared input of the document scenarios.
 */
QByteArray sampleHtml(qint64 bytes);

/** block repeated until the text holds at least megabytes * 2^20 characters. */
QString repeatToSize(const QString &block, int megabytes);

/** Runs a shell command on a file (for comparisons with sed, sort, wc); returns its wall time, or -1. */
double timeCommand(const QString &shellCommand);

} // namespace bench

#define QUILLO_BENCH_CAT2(a, b) a##b
#define QUILLO_BENCH_CAT(a, b) QUILLO_BENCH_CAT2(a, b)
#define QUILLO_BENCH(name) \
    static void QUILLO_BENCH_CAT(benchFn_, __LINE__)(); \
    static const int QUILLO_BENCH_CAT(benchReg_, __LINE__) = \
        bench::registerScenario(name, QUILLO_BENCH_CAT(benchFn_, __LINE__)); \
    static void QUILLO_BENCH_CAT(benchFn_, __LINE__)()
