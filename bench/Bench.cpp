/*
 * Holds the list of scenarios, runs them one by one from main, and gives them timing, memory and
 * input helpers. Registration happens during static initialisation, so the list is filled before
 * main reads it. Before each chosen scenario main resets the kernel's peak memory figure, and
 * report() reads that figure again for each row. Generated files share one temporary folder that
 * lives until the process exits.
 */
#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

namespace {
// The list is a function-local static because registrations run from static initialisers in other
// sources, whose order is unspecified; it is built on the first call, whichever source makes it.
std::vector<Scenario> &scenarios()
{
    static std::vector<Scenario> list;
    return list;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// For a line such as "VmHWM:  185000 kB", dropping six characters and trimming leaves "185000 kB",
// and the first word gives 185000. Without the entry the result is -1, which report() divides to 0
// MB.
qint64 peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
} // namespace

// The returned count gives the macro's static constant an initialiser, which is what makes the
// call run before main.
int registerScenario(const char *name, std::function<void()> run)
{
    scenarios().push_back({name, std::move(run)});
    return int(scenarios().size());
}

void report(const QString &row, qint64 bytes, double seconds, const QString &note)
{
    const double mb = bytes / (1024.0 * 1024.0);
    // 50 MB in 0.25 s gives 200.0; a row without bytes, or with the -1 of a failed command, gets a
    // dash.
    const QString rate = bytes > 0 && seconds > 0 ? QString::number(mb / seconds, 'f', 1) : QStringLiteral("-");
    std::printf("%-58s %9s %10.1f ms %9s MB/s %7lld MB  %s\n", qPrintable(row),
                bytes > 0 ? qPrintable(QString::number(mb, 'f', 1) + QStringLiteral(" MB")) : "-",
                seconds * 1000.0, qPrintable(rate), peakKb() / 1024, qPrintable(note));
    // Flushed per row so that finished rows survive if a later scenario aborts through qFatal.
    std::fflush(stdout);
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double timeIt(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

// Writing 5 lowers the high-water mark to the current resident size. If the file can't be opened,
// the earlier peak stands.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QString scratchPath(const QString &name)
{
    return scratch().filePath(name);
}

QByteArray sampleHtml(qint64 bytes)
{
    QByteArray html("<!DOCTYPE html>\n<html>\n<head>\n<title>Sample</title>\n</head>\n<body>\n");
    html.reserve(bytes + 512);
    // Size is tested before each section, so the result passes the requested size by up to one
    // section plus the closing tags.
    for (qint64 i = 0; html.size() < bytes; ++i) {
        html += "<h2 id=\"s" + QByteArray::number(i) + "\">Section " + QByteArray::number(i) + "</h2>\n";
        html += "<p class=\"note\">Caf\xC3\xA9 cr\xC3\xA8me, na\xC3\xAFve r\xC3\xA9sum\xC3\xA9 and "
                "\xE4\xB8\xAD\xE6\x96\x87 text with <a href=\"page" + QByteArray::number(i % 97) + ".htm\">a link</a>,\n"
                "<b>bold</b> and <i>italic</i> words &amp; entities &lt;kept&gt; on two lines.</p>\n";
        html += "<ul>\n  <li>one</li>\n  <li>two</li>\n</ul>\n\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

QString repeatToSize(const QString &block, int megabytes)
{
    // Widened before multiplying, since 2048 megabytes would already overflow an int.
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    QString text;
    text.reserve(target + block.size());
    while (text.size() < target)
        text += block;
    return text;
}

// The time includes starting the shell, and there is no timeout. Any non-zero exit counts as
// failure, including grep finding nothing.
double timeCommand(const QString &shellCommand)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e9;
}

} // namespace bench

int main(int argc, char *argv[])
{
    QStringList only;
    for (int i = 1; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    // The option works only as the sole argument; beside other names it is treated as an unknown
    // scenario.
    if (only == QStringList{QStringLiteral("--list")}) {
        for (const auto &s : bench::scenarios())
            std::printf("%s\n", s.name);
        return 0;
    }
    // Whatever remains after removing the registered names is unknown, and is refused before
    // anything runs.
    QStringList unknown = only;
    for (const auto &s : bench::scenarios())
        unknown.removeAll(QString::fromLatin1(s.name));
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "No such scenario: %s (quillo-bench --list names them)\n",
                     qPrintable(unknown.join(QLatin1String(", "))));
        return 2;
    }
    // Without a display (a server, CI) the windows the scenarios measure are drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Must be set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the preview's embedded browser
    QApplication app(argc, argv);
    std::printf("%-58s %9s %13s %14s %10s\n", "scenario", "size", "time", "rate", "peak");
    // Scenarios run in registration order, once each, whatever the order or repetition of the
    // arguments.
    for (const auto &s : bench::scenarios()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(s.name)))
            continue;
        bench::resetPeak();
        s.run();
    }
    return 0;
}
