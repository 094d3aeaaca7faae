#pragma once

#include "platform/Result.h"
#include "recovery/RecoveryFile.h"

#include <QList>
#include <QString>

#include <functional>

class RecoveryFolder;
class RecoverySession;

/** A recovery file whose window is gone, read back. */
struct RecoveryEntry
{
    QString id;
    QString path;
    RecoveryReadResult content;
};

enum class RecoveryChoice { Recover, Discard, Later };

/** What the offer needs from the window and the user. */
struct RecoveryActions
{
    /** The "Recover unsaved text" question over the entries that can be read. */
    std::function<RecoveryChoice(const QList<RecoveryEntry> &)> choose;
    /** True while this window shows only what it started with, so a recovered text may replace it. */
    std::function<bool()> windowIsFresh;
    /** Shows the entry's text in this window as a modified document. */
    std::function<void(const RecoveryEntry &)> showHere;
    /** Starts a window that takes over the id (recoverById). */
    std::function<Result<void>(const QString &id)> openInNewWindow;
};

/**
 * At start: claims every recovery file whose window is gone and offers them. A file that cannot be
 * read is reported and kept (renamed to <file>.bad so it is not offered again). Recover shows the
 * first text in this window when it is fresh and every other one in a new window; Discard deletes
 * the files once the user confirms; Later keeps them for the next start. No file is deleted before
 * its text shows in a window or the user agreed.
 */
void offerRecovery(RecoveryFolder &folder, RecoverySession &session, const RecoveryActions &actions);

/** A window started by Recover: claims id (its starter lets it go) and shows its text here. */
void recoverById(RecoveryFolder &folder, RecoverySession &session, const QString &id, const RecoveryActions &actions);

/** The file-name part of the entry's document name ("Untitled.htm", "page.htm"), control characters written out. */
QString recoveryDisplayName(const RecoveryEntry &entry);
