// Copy To New Window of a large selection: from the command until the source window is free again
// (the hand-over file written and the new process started), and until the new window's editor holds
// the text (it deletes the hand-over file right after loading it). The new window runs offscreen
// with its settings in a scratch folder. Beside it, the floor of copying the same bytes with cp.
#include "Bench.h"

#include "app/HandOver.h"
#include "editor/zkRichEdit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

void copyToNewWindow(int megabytes)
{
    const QString home = bench::scratchPath(QStringLiteral("newwindow-home-%1").arg(megabytes));
    QDir().mkpath(home);
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());

    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8(bench::sampleHtml(qint64(megabytes) * 1024 * 1024)));
    editor.setSelection(0, editor.textLength());

    QProcess child;
    QString handOver;
    HandOver::Starter starter;
    starter.launch = [&](const QStringList &arguments, const QString &path) {
        handOver = path;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QLatin1String(HandOver::kHandOverVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(QUILLO_BINARY), arguments);
        return child.waitForStarted() ? Result<void>() : Result<void>(Failure{child.errorString()});
    };
    QElapsedTimer clock;
    clock.start();
    const Result<void> started = HandOver::selectionToNewWindow(starter, editor, false, 0, 0);
    const double free = clock.nsecsElapsed() / 1e9;
    if (!started)
        qFatal("new window not started: %s", qPrintable(started.error()));
    const qint64 bytes = QFileInfo(handOver).size();
    bench::report(QStringLiteral("copy to new window %1 MB: source window free again").arg(megabytes), bytes, free);

    const QString floorCopy = home + QStringLiteral("/copy.txt");
    const double floor = bench::timeCommand(QStringLiteral("cp '%1' '%2'").arg(handOver, floorCopy));

    while (QFileInfo::exists(handOver) && child.state() == QProcess::Running && clock.elapsed() < 120000)
        QThread::msleep(5);
    const double loaded = clock.nsecsElapsed() / 1e9;
    const bool ok = !QFileInfo::exists(handOver);
    child.kill();
    child.waitForFinished();
    bench::report(QStringLiteral("copy to new window %1 MB: new window holds the text").arg(megabytes), bytes, loaded,
                  ok ? QString() : QStringLiteral("not loaded"));
    bench::report(QStringLiteral("floor: cp of the hand-over file, %1 MB").arg(megabytes), bytes, floor);
}

} // namespace

QUILLO_BENCH("new-window-5MB")
{
    copyToNewWindow(5);
}

QUILLO_BENCH("new-window-50MB")
{
    copyToNewWindow(50);
}
