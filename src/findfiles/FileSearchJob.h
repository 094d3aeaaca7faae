#pragma once

#include "findfiles/FileSearch.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

/** The most hits one search lists; it stops there and says so. */
constexpr qsizetype kMostFileHits = 100000;

struct FileSearchSummary
{
    qsizetype files = 0; // files searched
    qsizetype hits = 0;
    bool stopped = false; // stopped before the end (by stop() or a new search)
    bool limited = false; // stopped at kMostFileHits
};

/**
 * Find in Files on a worker thread: walks the folder and searches each file (FileSearch.h),
 * handing the hits to the thread that started it in batches as they come. Starting a search stops
 * the one before; only the newest one reports. Destroying the job stops and waits for its threads.
 */
class FileSearchJob : public QObject
{
    Q_OBJECT

public:
    explicit FileSearchJob(QObject *parent = nullptr);
    ~FileSearchJob() override;

    void start(const FileSearchRequest &request);
    /** Stops the search; finished() follows with stopped set. Nothing when none runs. */
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void found(const QList<FileHit> &hits);
    void finished(const FileSearchSummary &summary);

private:
    struct Run;
    void deliver(unsigned generation, const QList<FileHit> &hits);
    void finish(unsigned generation, const FileSearchSummary &summary);

    std::vector<std::shared_ptr<Run>> m_runs; // the newest last; older ones are stopping
    unsigned m_generation = 0;
    bool m_running = false;
};
