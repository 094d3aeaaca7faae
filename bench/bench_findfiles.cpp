// Find in Files over a site of 10,000 files (200 MB) in 100 folders, beside grep -rn (and -rni for
// a search in either case) over the same tree in the same run, the files in the page cache for
// both. The docked list is shown and filled as in the window, while a key is sent to it every 20
// ms: how late the latest key was answered says whether the window kept answering. The searches:
// a rare text, the same in either case, and a text on a line of every file (10,000 rows). The
// search runs on several threads: the processor time of all of them is given beside the wall time.
#include "Bench.h"

#include "findfiles/FindInFilesPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
constexpr qint64 kFileBytes = 200LL * 1024 * 1024 / (kFolders * kFilesPerFolder);

/** The tree: every 50th file holds "Quillo-needle" once, in a line of its own. */
QString makeTree(qint64 &bytes)
{
    const QString root = bench::scratchPath(QStringLiteral("site10k"));
    const QByteArray page = bench::sampleHtml(kFileBytes);
    static const char *const kExtensions[] = {".htm", ".html", ".css", ".js", ".php", ".txt"};
    bytes = 0;
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = QStringLiteral("%1/section%2").arg(root).arg(f, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const int n = f * kFilesPerFolder + i;
            QByteArray content = page;
            if (n % 50 == 0)
                content.insert(content.size() / 2, "\n<p>Quillo-needle here</p>\n");
            QFile file(QStringLiteral("%1/page%2%3").arg(folder).arg(i).arg(QLatin1String(kExtensions[n % 6])));
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                qFatal("cannot write the bench tree");
            bytes += content.size();
        }
    }
    return root;
}

/** Sends a key to the list every 20 ms and keeps the longest wait from sending to handling. */
class KeyProbe : public QObject
{
public:
    explicit KeyProbe(QWidget *target) : m_target(target)
    {
        target->installEventFilter(this);
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_sent.start();
            QCoreApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
        });
        m_timer.start();
    }
    double worstMs() const { return m_worst; }
    int keys() const { return m_keys; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_sent.isValid()) {
            m_worst = std::max(m_worst, m_sent.nsecsElapsed() / 1e6);
            ++m_keys;
        }
        return false;
    }

private:
    QWidget *m_target;
    QTimer m_timer;
    QElapsedTimer m_sent;
    double m_worst = 0;
    int m_keys = 0;
};

void searchRow(FindInFilesPanel &panel, const QString &root, qint64 bytes, const QString &text, bool matchCase, const QString &grepOptions)
{
    const QString grep = QStringLiteral("grep %1 '%2' '%3' > /dev/null").arg(grepOptions, text, root);
    bench::timeCommand(grep); // both read from the page cache
    const double grepSeconds = bench::timeCommand(grep);
    bench::report(QStringLiteral("grep %1 %2").arg(grepOptions, text), bytes, grepSeconds);

    FileSearchSummary summary;
    QEventLoop loop;
    QObject::connect(panel.job(), &FileSearchJob::finished, &loop, [&](const FileSearchSummary &s) {
        summary = s;
        loop.quit();
    });
    KeyProbe probe(panel.list());
    const double cpu = bench::cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    panel.start({text, root, QStringLiteral("*.htm;*.html;*.css;*.js;*.php;*.txt"), matchCase, true});
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuSeconds = bench::cpuSeconds() - cpu;
    bench::report(QStringLiteral("Find in Files %1%2").arg(text, matchCase ? QStringLiteral(", Match case") : QString()), bytes,
                  seconds,
                  QStringLiteral("%1 files, %2 rows; %3x grep (goal <= 1.5), CPU %6 ms on all threads; %4 keys, latest answered in %5 ms")
                      .arg(summary.files)
                      .arg(summary.hits)
                      .arg(seconds / grepSeconds, 0, 'f', 2)
                      .arg(probe.keys())
                      .arg(probe.worstMs(), 0, 'f', 1)
                      .arg(cpuSeconds * 1000, 0, 'f', 0));
}

} // namespace

QUILLO_BENCH("find-in-files-10k")
{
    qint64 bytes = 0;
    const QString root = makeTree(bytes);
    QWidget window;
    window.resize(900, 600);
    auto *panel = new FindInFilesPanel(&window);
    window.show();
    searchRow(*panel, root, bytes, QStringLiteral("Quillo-needle"), true, QStringLiteral("-rn"));
    searchRow(*panel, root, bytes, QStringLiteral("quillo-NEEDLE"), false, QStringLiteral("-rni"));
    searchRow(*panel, root, bytes, QStringLiteral("Section 42<"), true, QStringLiteral("-rn")); // one row a file
}
