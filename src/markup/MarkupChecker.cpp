/*
 * Tidy runs on a pool of one thread, and each result returns through a queued call to this
 * object's thread, where both counters change without a lock.
 */
#include "markup/MarkupChecker.h"

#include <QThreadPool>

MarkupChecker::MarkupChecker(QObject *parent) : QObject(parent), m_pool(new QThreadPool(this))
{
    m_pool->setMaxThreadCount(1);
    m_pool->setObjectName(QStringLiteral("MarkupCheckPool"));
}

MarkupChecker::~MarkupChecker()
{
    m_pool->waitForDone();
}

int MarkupChecker::start(const QByteArray &utf8, const TidySetup &setup)
{
    const int run = ++m_lastRun;
    ++m_running;
    m_pool->start([this, run, utf8, setup] {
        TidyResult result = runTidy(utf8, setup);
        // Queued to this object: dropped if it has gone meanwhile (its destructor waits for us).
        QMetaObject::invokeMethod(
            this,
            [this, run, result = std::move(result)] {
                --m_running;
                // With runs 1 and 2 started, run 1 ends while m_lastRun is 2 and goes unreported.
                if (run == m_lastRun)
                    emit finished(run, result);
            },
            Qt::QueuedConnection);
    });
    return run;
}
