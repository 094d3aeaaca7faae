/*
 * Turns each request into a job queued to one object on a thread that post() starts when first
 * needed. Results travel back as signals emitted from that thread, so receivers on another thread
 * get them through queued connections. The thread pointer is read and set without a lock, so
 * requests, flush() and destruction belong to one thread.
 */
#include "recovery/RecoveryWriter.h"

#include <QFile>
#include <QThread>

RecoveryWriter::RecoveryWriter(QObject *parent) : QObject(parent) {}

RecoveryWriter::~RecoveryWriter()
{
    if (!m_thread)
        return;
    // Queued after every request: the worker stops once they are all done.
    QMetaObject::invokeMethod(m_worker, [thread = m_thread] { thread->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void RecoveryWriter::post(std::function<void()> job)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("RecoveryWriter"));
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        m_thread->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

void RecoveryWriter::write(const QString &path, const RecoveryRecord &record, const QByteArray &utf8Text)
{
    // The job empties this shared holder before it emits; a plain captured copy would keep its
    // share of the buffer until the job itself is destroyed, after written().
    auto text = std::make_shared<QByteArray>(utf8Text);
    post([this, path, record, text] {
        const QByteArray header = recoveryHeader(record, *text);
        const Result<void> outcome = writeFileAtomically(path, {QByteArrayView(header), QByteArrayView(*text)},
                                                         SavePermissions::OwnerOnly);
        text->clear();
        emit written(path, outcome);
    });
}

void RecoveryWriter::prepareBuffer(qsizetype capacity)
{
    post([this, capacity] {
        // Filling the array touches its memory here, on the worker.
        QByteArray buffer(capacity, '\0');
        emit bufferReady(std::exchange(buffer, QByteArray()));
    });
}

void RecoveryWriter::remove(const QString &path)
{
    post([path] { QFile::remove(path); });
}

void RecoveryWriter::flush()
{
    if (m_thread)
        QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}
