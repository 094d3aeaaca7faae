#include "findfiles/FileSearchJob.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

/** How often the worker hands over what it found, at most: often enough to look live. */
constexpr qint64 kBatchMs = 50;
/** Files searched at the same time, at most: reading them is most of the work. */
constexpr int kMostSearchers = 6;

/**
 * Walks the folder on one thread and searches its files on a few others, handing each file's hits
 * to onFile on the calling thread in the walk's order.
 */
void searchInOrder(const FileSearchRequest &request, std::atomic<bool> &stop,
                   const std::function<void(const QString &path, const QList<LineHit> &hits)> &onFile)
{
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable work;  // a path to search, or the walk's end
        std::condition_variable ready; // the next file to hand on is searched, or all are
        std::vector<QString> paths;
        std::deque<std::optional<QList<LineHit>>> results; // of paths[delivered ...]
        std::size_t delivered = 0;
        std::size_t next = 0; // the next path a searcher takes
        bool walked = false;
    } shared;
    // A file being searched per searcher at most is held beyond those delivered.
    const int searchers = std::clamp(QThread::idealThreadCount() / 2, 1, kMostSearchers);

    std::thread walker([&] {
        walkFolder(request, stop, [&](const QString &path) {
            const std::lock_guard lock(shared.mutex);
            shared.paths.push_back(path);
            shared.work.notify_one();
        });
        const std::lock_guard lock(shared.mutex);
        shared.walked = true;
        shared.work.notify_all();
        shared.ready.notify_one();
    });
    std::vector<std::thread> pool;
    for (int i = 0; i < searchers; ++i) {
        pool.emplace_back([&] {
            std::unique_lock lock(shared.mutex);
            for (;;) {
                shared.work.wait(lock, [&] { return stop || shared.next < shared.paths.size() || shared.walked; });
                if (stop || shared.next >= shared.paths.size())
                    return;
                const std::size_t index = shared.next++;
                const QString path = shared.paths[index];
                lock.unlock();
                QList<LineHit> hits = searchFile(path, request.text, request.matchCase, kMostFileHits);
                lock.lock();
                const std::size_t slot = index - shared.delivered;
                if (shared.results.size() <= slot)
                    shared.results.resize(slot + 1);
                shared.results[slot] = std::move(hits);
                if (slot == 0)
                    shared.ready.notify_one();
            }
        });
    }
    {
        std::unique_lock lock(shared.mutex);
        for (;;) {
            shared.ready.wait(lock, [&] {
                return stop || (!shared.results.empty() && shared.results.front())
                       || (shared.walked && shared.delivered == shared.paths.size());
            });
            if (stop || shared.delivered == shared.paths.size())
                break;
            const QList<LineHit> hits = std::move(*shared.results.front());
            shared.results.pop_front();
            const QString path = shared.paths[shared.delivered++];
            lock.unlock();
            onFile(path, hits);
            lock.lock();
        }
    }
    {
        const std::lock_guard lock(shared.mutex);
        shared.work.notify_all();
    }
    walker.join();
    for (std::thread &searcher : pool)
        searcher.join();
}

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
        searchInOrder(request, run->stop, [&](const QString &path, const QList<LineHit> &hits) {
            ++summary.files;
            for (const LineHit &hit : hits) {
                if (summary.hits == kMostFileHits) {
                    summary.limited = true;
                    run->stop = true;
                    break;
                }
                batch.append(FileHit{path, hit});
                ++summary.hits;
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
