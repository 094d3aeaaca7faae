#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

/** What a recovery file keeps beside the text: enough to put the document back as it was. */
struct RecoveryRecord
{
    /** The document's name: a full path, an untitled name, a bare file name or "%web%/" + name. */
    QString fileName;
    /** Encoding, BOM and line breaks the document's file is written with. */
    TextFormat format;
    /** The caret as an editor position. */
    int caret = 0;
    /** When the text was taken (UTC). */
    QDateTime written;
    /** The document's file time as last loaded or saved; 0 when it has no file. */
    qint64 fileTime = 0;
    QString sourceUrl;

    bool operator==(const RecoveryRecord &) const = default;
};

/**
 * The bytes a recovery file starts with: a format line and the record, as one line of JSON that
 * also holds the length and checksum of the text that follows (UTF-8 with CR LF breaks, written
 * as it is, so the file stays readable as text).
 */
QByteArray recoveryHeader(const RecoveryRecord &record, QByteArrayView utf8Text);

struct RecoveryReadResult
{
    bool ok = false;
    /** Why the file cannot be used: unreadable, not a recovery file, truncated or damaged. */
    QString error;
    /** Also set when only the text is refused (truncated, damaged text). */
    RecoveryRecord record;
    /** CR LF line breaks. */
    QString text;
    /** Size of the text as stored (UTF-8). */
    qint64 textBytes = 0;
};

/** Reads the bytes of a recovery file; a file that is short, long or altered is refused, never guessed at. */
RecoveryReadResult parseRecoveryFile(const QByteArray &bytes);
RecoveryReadResult readRecoveryFile(const QString &path);
