#pragma once

#include "markup/TidyCheck.h"

#include <QObject>

class QThreadPool;

/**
 * Runs tidy off the UI thread, one run at a time, on a copy of the text the caller took once. A
 * run started while another one works supersedes it: only the newest run reports.
 */
class MarkupChecker : public QObject
{
    Q_OBJECT

public:
    explicit MarkupChecker(QObject *parent = nullptr);
    /** Waits for a run still working: its result is dropped. */
    ~MarkupChecker() override;

    /** Starts a run on utf8 (the checker's own copy); returns its number, which finished() names. */
    int start(const QByteArray &utf8, const TidySetup &setup);
    bool isBusy() const { return m_running > 0; }

signals:
    /** The newest run ended. */
    void finished(int run, const TidyResult &result);

private:
    QThreadPool *m_pool;
    int m_lastRun = 0;
    int m_running = 0;
};
