#pragma once

#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryOffer.h"
#include "recovery/RecoverySession.h"
#include "recovery/RecoveryWriter.h"

#include <QObject>

class FeatureHost;

/**
 * Recovery files for the main window: its document's unsaved text is kept in a recovery file
 * while it runs, and once the window is first shown the files of windows that are gone are
 * offered ("Recover unsaved text"). A window that Recover starts for a further document is told
 * the file's id in the environment variable QUILLO_RECOVER and shows that document instead.
 * On SIGTERM or SIGHUP (the session ends) the text is written, the preview page files are deleted
 * and the program ends at once (exit status 128 + the signal), asking nothing: the next start offers
 * the text.
 */
class TRecovery : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRecoverVariable[] = "QUILLO_RECOVER";

    explicit TRecovery(FeatureHost &main);

    RecoverySession &session() { return m_session; }
    /** The start-up offer's dialog and window starter (tests replace them). */
    RecoveryActions &actions() { return m_actions; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void atStart();
    void terminated(int signal);

    // Destroyed in reverse order: the session, then the writer (finishing its requests), then the
    // folder, which lets the window's lock go last.
    RecoveryFolder m_folder;
    RecoveryWriter m_writer;
    RecoverySession m_session;
    RecoveryActions m_actions;
    QString m_recoverId; // set in a window started by Recover
};

/** Keeps the main window's unsaved text in recovery files and offers those of windows that are gone. */
void installRecovery(FeatureHost &main);

/** The installed recovery of a main window (nullptr before installRecovery). */
TRecovery *recovery(FeatureHost &main);
