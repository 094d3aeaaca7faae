#pragma once

#include "platform/Result.h"
#include "recovery/RecoveryFile.h"

#include <QObject>

#include <memory>

class QThread;

/**
 * Writes and removes recovery files on a worker thread, one request after the other in the order
 * asked, so a removal asked after a write always wins. The worker starts with the first request.
 */
class RecoveryWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryWriter(QObject *parent = nullptr);
    /** Finishes every request made so far, then stops the worker. */
    ~RecoveryWriter() override;

    /**
     * Writes the record and the text (UTF-8, CR LF breaks) to path atomically, mode 0600; written()
     * follows. The writer lets go of its share of utf8Text before it reports, so the caller may
     * fill the same buffer again without a copy.
     */
    void write(const QString &path, const RecoveryRecord &record, const QByteArray &utf8Text);
    /**
     * Makes a buffer of capacity bytes whose memory is already in place and hands it over with
     * bufferReady(): the first copy of a long text into new memory would otherwise pay for every
     * page of it on the UI thread.
     */
    void prepareBuffer(qsizetype capacity);
    /** Deletes path (a missing file is no failure). */
    void remove(const QString &path);
    /** Waits until every request made so far is done. */
    void flush();

signals:
    /** A write is done; a failure carries the system's text. */
    void written(const QString &path, const Result<void> &outcome);
    /** A buffer asked for with prepareBuffer(), not shared with the worker any more. */
    void bufferReady(const QByteArray &buffer);

private:
    void post(std::function<void()> job);

    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr; // lives on m_thread
};
