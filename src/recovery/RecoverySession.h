#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class EditingInterface;
class RecoveryFolder;
class RecoveryWriter;
struct DocumentModel;

/**
 * Keeps the recovery file of one window's document while the document has unsaved changes: the
 * text is written a pause after typing stops, and at the latest a longer interval after the first
 * change that is not written yet, while typing goes on. The UI thread only copies the text; the
 * writer encodes and writes it. The file goes when the document has no unsaved changes any more
 * (saved, replaced after the save question, reloaded, undone to the saved state) and when the
 * window closes after its save question. Nothing is written while it is not enabled (the
 * RecoveryFiles setting, which the window passes on).
 */
class RecoverySession : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPauseMs = 3000;
    static constexpr int kMaxWaitMs = 30000;

    RecoverySession(EditingInterface &editor, const DocumentModel &document, RecoveryFolder &folder,
                    RecoveryWriter &writer, QObject *parent = nullptr);

    /** This window's id in the recovery folder (its lock is held). */
    const QString &id() const { return m_id; }
    QString filePath() const;
    void setDelays(int pauseMs, int maxWaitMs);
    /**
     * The document now shows the text of a claimed recovery file: the window goes on with that
     * file's id, so the file stays until the text is saved or dropped, and lets its own id go.
     * Called once the text shows, since putting a text into the editor clears its modified flag
     * on the way, which removes the session's file.
     */
    void adopt(const QString &id);
    /**
     * The memory held for the copy of the text the writer takes: none once a write is done and
     * no other is due, so a long text is not held twice while the user reads or pauses.
     */
    qsizetype copyCapacity() const { return m_snapshot.capacity(); }

public slots:
    /** The editor's text changed. */
    void textChanged();
    /** The editor's modified flag changed. */
    void modificationChanged(bool modified);
    /** The window closes after its save question: the text was saved or dropped by choice. */
    void closing();
    /** Follows the RecoveryFiles setting (on until told otherwise): off removes the file at once. */
    void setEnabled(bool on);
    /** Takes the text now (after the write in progress, when there is one). */
    void writeNow();
    /** Brings the file up to date with the text now and returns once it is written. */
    void writeAndWait();

signals:
    /** A write failed, with the system's error text (once until a write succeeds again). */
    void writeFailed(const QString &error);

private:
    bool active() const;
    void schedule();
    void removeFile();
    void written(const QString &path, const Result<void> &outcome);
    void bufferReady(const QByteArray &buffer);

    EditingInterface &m_editor;
    const DocumentModel &m_doc;
    RecoveryFolder &m_folder;
    RecoveryWriter &m_writer;
    QString m_id;
    QTimer m_pause;
    QTimer m_maxWait;
    QByteArray m_snapshot; // the text's copy, its memory readied while the pause runs
    bool m_preparing = false;    // the writer is making a larger m_snapshot
    bool m_writing = false;      // a write is with the writer
    bool m_writeAgain = false;   // a change came after that write was taken
    bool m_fileExists = false;   // a write was asked and no removal since
    bool m_failed = false;
    bool m_enabled = true;
};
