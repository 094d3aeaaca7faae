#include "recovery/RecoverySession.h"

#include "app/Document.h"
#include "editor/EditingInterface.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryWriter.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Short texts copy fast enough into new memory; a prepared buffer has this much room to grow.
constexpr qsizetype kPrepareFrom = 1 << 20;
constexpr qsizetype kBufferSlack = 1 << 20;

} // namespace

RecoverySession::RecoverySession(EditingInterface &editor, const DocumentModel &document, RecoveryFolder &folder,
                                 RecoveryWriter &writer, QObject *parent)
    : QObject(parent), m_editor(editor), m_doc(document), m_folder(folder), m_writer(writer), m_id(folder.createId())
{
    m_pause.setSingleShot(true);
    m_maxWait.setSingleShot(true);
    setDelays(kPauseMs, kMaxWaitMs);
    connect(&m_pause, &QTimer::timeout, this, &RecoverySession::writeNow);
    connect(&m_maxWait, &QTimer::timeout, this, &RecoverySession::writeNow);
    connect(&m_writer, &RecoveryWriter::written, this, &RecoverySession::written);
    connect(&m_writer, &RecoveryWriter::bufferReady, this, &RecoverySession::bufferReady);
}

QString RecoverySession::filePath() const
{
    return m_folder.recoveryFile(m_id);
}

void RecoverySession::setDelays(int pauseMs, int maxWaitMs)
{
    m_pause.setInterval(pauseMs);
    m_maxWait.setInterval(maxWaitMs);
}

void RecoverySession::adopt(const QString &id)
{
    if (id == m_id || !m_folder.holds(id))
        return;
    removeFile();
    m_writer.flush();
    m_folder.release(m_id);
    m_id = id;
    // The adopted file is there and holds this text.
    m_fileExists = true;
}

bool RecoverySession::active() const
{
    return m_enabled && m_editor.isModified();
}

void RecoverySession::textChanged()
{
    if (active())
        schedule();
}

void RecoverySession::modificationChanged(bool modified)
{
    if (modified)
        textChanged();
    else
        removeFile();
}

void RecoverySession::schedule()
{
    m_pause.start();
    if (!m_maxWait.isActive())
        m_maxWait.start();
    // The copy's memory is made ready on the worker while the pause runs. Its size is a guess
    // from the length in UTF-16 units, with room to grow: a text that outgrows it still copies.
    const qsizetype units = m_editor.textLength();
    if (units >= kPrepareFrom && !m_preparing && m_snapshot.capacity() < units + kBufferSlack / 2) {
        m_preparing = true;
        m_writer.prepareBuffer(units + units / 4 + kBufferSlack);
    }
}

void RecoverySession::bufferReady(const QByteArray &buffer)
{
    if (!m_preparing)
        return;
    m_preparing = false;
    // A buffer that came after the text was saved, or while a write holds the old one, is dropped.
    if (active() && !m_writing && buffer.capacity() > m_snapshot.capacity())
        m_snapshot = buffer;
}

void RecoverySession::closing()
{
    removeFile();
}

void RecoverySession::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        removeFile();
    else if (active())
        schedule();
}

void RecoverySession::writeNow()
{
    m_pause.stop();
    m_maxWait.stop();
    if (!active())
        return;
    if (m_writing) {
        m_writeAgain = true;
        return;
    }
    RecoveryRecord record;
    record.fileName = m_doc.fileName;
    record.format = m_doc.format;
    record.caret = m_editor.selStart();
    record.written = QDateTime::currentDateTimeUtc();
    record.fileTime = m_doc.fileTime;
    record.sourceUrl = m_doc.sourceUrl;
    m_editor.copyUtf8(m_snapshot);
    m_writing = true;
    m_fileExists = true;
    m_writer.write(filePath(), record, m_snapshot);
}

void RecoverySession::writeAndWait()
{
    writeNow();
    // A write under way first reports (and starts the one of the current text, when it was older).
    while (m_writing) {
        m_writer.flush();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void RecoverySession::removeFile()
{
    m_pause.stop();
    m_maxWait.stop();
    m_writeAgain = false;
    m_snapshot = QByteArray();
    if (!m_fileExists)
        return;
    m_fileExists = false;
    m_writer.remove(filePath());
}

void RecoverySession::written(const QString &, const Result<void> &outcome)
{
    // The writer is this session's own: every report is about its write under way.
    if (!m_writing)
        return;
    m_writing = false;
    if (!outcome) {
        if (!m_failed)
            emit writeFailed(outcome.error());
        m_failed = true;
    } else {
        m_failed = false;
    }
    if (m_writeAgain) {
        m_writeAgain = false;
        writeNow();
    } else if (!m_pause.isActive()) {
        // The copy goes with the write; the next change readies its memory again on the worker.
        m_snapshot = QByteArray();
    }
}
