#include "findfiles/FileSearchJob.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <atomic>
#include <thread>

namespace {

/** How often the worker hands over what it found, at most: often enough to look live. */
constexpr qint64 kBatchMs = 50;

} // namespace

struct FileSearchJob::Run
{
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::thread thread;
};

FileSearchJob::FileSearchJob(QObject *parent) : QObject(parent)
{
}

FileSearchJob::~FileSearchJob()
{
    for (const std::shared_ptr<Run> &run : m_runs)
        run->stop = true;
    for (const std::shared_ptr<Run> &run : m_runs)
        run->thread.join();
}

void FileSearchJob::start(const FileSearchRequest &request)
{
    stop();
    // Runs stopped before have ended or end soon; those that ended are let go.
    std::erase_if(m_runs, [](const std::shared_ptr<Run> &run) {
        if (!run->done)
            return false;
        run->thread.join();
        return true;
    });
    auto run = std::make_shared<Run>();
    const unsigned generation = ++m_generation;
    m_running = true;
    run->thread = std::thread([this, run, request, generation] {
        FileSearchSummary summary;
        QList<FileHit> batch;
        QElapsedTimer sinceBatch;
        sinceBatch.start();
        auto handOver = [&] {
            QMetaObject::invokeMethod(this, [this, generation, batch] { deliver(generation, batch); }, Qt::QueuedConnection);
            batch.clear();
            sinceBatch.restart();
        };
        walkFolder(request, run->stop, [&](const QString &path) {
            if (summary.limited)
                return;
            const QList<LineHit> hits = searchFile(path, request.text, request.matchCase, kMostFileHits - summary.hits);
            ++summary.files;
            for (const LineHit &hit : hits)
                batch.append(FileHit{path, hit});
            summary.hits += hits.size();
            if (summary.hits >= kMostFileHits) {
                summary.limited = true;
                run->stop = true;
            }
            if (!batch.isEmpty() && sinceBatch.elapsed() >= kBatchMs)
                handOver();
        });
        if (!batch.isEmpty())
            handOver();
        summary.stopped = run->stop && !summary.limited;
        QMetaObject::invokeMethod(this, [this, generation, summary] { finish(generation, summary); }, Qt::QueuedConnection);
        run->done = true;
    });
    m_runs.push_back(std::move(run));
}

void FileSearchJob::stop()
{
    if (!m_running)
        return;
    m_runs.back()->stop = true;
}

void FileSearchJob::deliver(unsigned generation, const QList<FileHit> &hits)
{
    if (generation == m_generation)
        emit found(hits);
}

void FileSearchJob::finish(unsigned generation, const FileSearchSummary &summary)
{
    if (generation != m_generation)
        return;
    m_running = false;
    emit finished(summary);
}
