/*
 * Carries out the recovery of texts left by windows that are gone. offerRecovery claims their ids,
 * reads the files, reports the damaged ones and asks once about all the others; recoverById does
 * the same for a single id without asking. A claimed id is a held lock, and each path ends by
 * releasing it or by handing it to the session with adopt. Files are renamed or deleted while
 * their lock is still held, so that no other window picks them up halfway.
 */
#include "recovery/RecoveryOffer.h"

#include "app/Document.h"
#include "platform/PromptService.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoverySession.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kCaption = QStringLiteral("Recover unsaved text");
// The window Recover starts waits this long for its starter to let the claim go.
constexpr int kHandOverWaitMs = 10000;

// Expects the id to be claimed already. A failed read still gives an entry, with content.ok false
// and the reason in content.error.
RecoveryEntry readEntry(const RecoveryFolder &folder, const QString &id)
{
    const QString path = folder.recoveryFile(id);
    return RecoveryEntry{id, path, readRecoveryFile(path)};
}

/** Damaged files are renamed aside, reported, and kept for the user to look at. */
void reportDamaged(RecoveryFolder &folder, const QList<RecoveryEntry> &damaged)
{
    if (damaged.isEmpty())
        return;
    QString lines;
    for (const RecoveryEntry &entry : damaged) {
        // The new ending takes the file out of the *.qrec files that claimOrphans lists.
        // QFile::rename does not overwrite, so it fails if that name is taken; the message then
        // gives the old path.
        QString kept = entry.path + QStringLiteral(".bad");
        if (!QFile::rename(entry.path, kept))
            kept = entry.path;
        folder.release(entry.id);
        // Empty when the header could not be read; the line then starts with the path.
        const QString &name = entry.content.record.fileName;
        lines += QStringLiteral("\r\n") + (name.isEmpty() ? QString() : recoveryDisplayName(entry) + QStringLiteral(": "))
            + kept + QStringLiteral(" (") + entry.content.error + QLatin1Char(')');
    }
    prompts().message(kCaption,
                      QStringLiteral("Unsaved text could not be read back from these recovery files:\r\n") + lines
                          + QStringLiteral("\r\n\r\nThe files are kept; any text editor can open them."),
                      MsgIcon::Warning, MsgOk);
}

// Only an explicit Yes counts as consent. A count of 3 asks about "these 3 documents".
bool confirmDiscard(qsizetype count)
{
    const QString what = count == 1 ? QStringLiteral("this document") : QStringLiteral("these %1 documents").arg(count);
    return prompts().message(kCaption,
                             QStringLiteral("Delete the unsaved text of ") + what
                                 + QStringLiteral("? It cannot be brought back."),
                             MsgIcon::Warning, MsgYes | MsgNo)
        == MsgYes;
}

// At most one text is shown here: in a fresh window three entries give this window and two new
// ones, otherwise three new ones.
void recover(RecoveryFolder &folder, RecoverySession &session, const QList<RecoveryEntry> &entries,
             const RecoveryActions &actions)
{
    bool here = actions.windowIsFresh();
    for (const RecoveryEntry &entry : entries) {
        if (here) {
            // The text must show before adopt, which takes the file as the session's own. Adopted
            // first, a change to unmodified during loading would delete it.
            actions.showHere(entry);
            session.adopt(entry.id);
            here = false;
            continue;
        }
        const Result<void> started = actions.openInNewWindow(entry.id);
        // Let go whether or not the start worked: a started window waits for this lock in
        // recoverById, and after a failure the next start can claim the file.
        folder.release(entry.id);
        if (!started)
            prompts().message(kCaption,
                              QStringLiteral("No window could be started for \"") + recoveryDisplayName(entry)
                                  + QStringLiteral("\": ") + started.error()
                                  + QStringLiteral("\r\nIts text is kept and offered again at the next start."),
                              MsgIcon::Warning, MsgOk);
    }
}

} // namespace

QString recoveryDisplayName(const RecoveryEntry &entry)
{
    return visibleControls(saveQuestionName(entry.content.record.fileName));
}

void offerRecovery(RecoveryFolder &folder, RecoverySession &session, const RecoveryActions &actions)
{
    QList<RecoveryEntry> readable;
    QList<RecoveryEntry> damaged;
    for (const QString &id : folder.claimOrphans()) {
        RecoveryEntry entry = readEntry(folder, id);
        (entry.content.ok ? readable : damaged) << entry;
    }
    // Comes before the question, and also when nothing readable is left to offer.
    reportDamaged(folder, damaged);
    if (readable.isEmpty())
        return;

    // Answering No to the confirmation brings the question back; Recover and Later leave the loop
    // at once.
    RecoveryChoice choice;
    do
        choice = actions.choose(readable);
    while (choice == RecoveryChoice::Discard && !confirmDiscard(readable.size()));

    switch (choice) {
    case RecoveryChoice::Recover:
        recover(folder, session, readable, actions);
        break;
    case RecoveryChoice::Discard:
        for (const RecoveryEntry &entry : readable) {
            QFile::remove(entry.path);
            folder.release(entry.id);
        }
        break;
    case RecoveryChoice::Later:
        // Without the release the files would stay locked for as long as this window runs.
        for (const RecoveryEntry &entry : readable)
            folder.release(entry.id);
        break;
    }
}

void recoverById(RecoveryFolder &folder, RecoverySession &session, const QString &id, const RecoveryActions &actions)
{
    // Also false for a text that is not a valid id; the window then simply keeps what it shows.
    if (!folder.claim(id, kHandOverWaitMs))
        return;
    const RecoveryEntry entry = readEntry(folder, id);
    // A missing file also reads as not ok, so without this check it would be reported as damaged.
    if (!QFileInfo::exists(entry.path)) {
        folder.release(id);
        return;
    }
    if (!entry.content.ok) {
        // reportDamaged releases the id as well.
        reportDamaged(folder, {entry});
        return;
    }
    actions.showHere(entry);
    session.adopt(id);
}
