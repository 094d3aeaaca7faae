#include "recovery/Recovery.h"

#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "platform/TerminationSignals.h"
#include "recovery/RecoverDlg.h"
#include "web/PreviewFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

namespace {

const QString kObjectName = QStringLiteral("Recovery");

/** Starts the program again, told to show the recovery file id. */
Result<void> startRecoveryWindow(const QString &id)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(TRecovery::kRecoverVariable), id);
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        return Failure{process.errorString()};
    return {};
}

} // namespace

TRecovery::TRecovery(FeatureHost &main)
    : QObject(&main.mainWindow()), m_session(*main.editor(), main.doc(), m_folder, m_writer)
{
    setObjectName(kObjectName);
    // Read once and cleared, so windows this one starts later do not inherit it.
    m_recoverId = qEnvironmentVariable(kRecoverVariable);
    qunsetenv(kRecoverVariable);

    TzkRichEdit *editor = main.editor();
    connect(editor, &TzkRichEdit::textChanged, &m_session, &RecoverySession::textChanged);
    connect(editor, &TzkRichEdit::modificationChanged, &m_session, &RecoverySession::modificationChanged);
    connect(&main.events(), &FeatureEvents::closing, &m_session, &RecoverySession::closing);
    m_session.setEnabled(settings().recoveryFiles);
    connect(&main.events(), &FeatureEvents::optionsApplied, &m_session, [this] { m_session.setEnabled(settings().recoveryFiles); });
    connect(&m_session, &RecoverySession::writeFailed, this, [&main](const QString &error) {
        main.showStatus(QStringLiteral(" Unsaved text could not be kept for recovery: ") + error);
    });

    m_actions.choose = [&main](const QList<RecoveryEntry> &entries) {
        TRecoverDlg dialog(entries, &main.mainWindow());
        dialog.exec();
        return dialog.choice();
    };
    m_actions.windowIsFresh = [&main] {
        const QString &name = main.doc().fileName;
        return !main.editor()->isModified()
            && (name == QString::fromUtf16(kUntitledText) || name == QString::fromUtf16(kUntitledHtml));
    };
    m_actions.showHere = [&main](const RecoveryEntry &entry) {
        const RecoveryRecord &record = entry.content.record;
        DocumentModel model;
        model.fileName = record.fileName;
        model.fileTime = record.fileTime;
        model.sourceUrl = record.sourceUrl;
        model.format = record.format;
        main.documents().restoreUnsaved(entry.content.text, record.caret, model);
    };
    m_actions.openInNewWindow = startRecoveryWindow;

    main.mainWindow().installEventFilter(this);
    connect(&TerminationSignals::instance(), &TerminationSignals::received, this, &TRecovery::terminated);
}

void TRecovery::terminated(int signal)
{
    m_session.writeAndWait();
    releaseAllPreviewFiles();
    // No window closes and no destructor runs: a dialog may be open, and the program must not go
    // on from it (nor ask anything) once the session is ending.
    ::_exit(128 + signal);
}

bool TRecovery::eventFilter(QObject *watched, QEvent *event)
{
    // The offer comes once the window is shown and has handled its command line.
    // The window is this filter's parent: events still arrive while it is being destroyed, when
    // the host interface can no longer be asked.
    if (watched == parent() && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &TRecovery::atStart);
    }
    return QObject::eventFilter(watched, event);
}

void TRecovery::atStart()
{
    // An id handed over is recovered even when the recovery setting is off, because the starting
    // window has already given that text up to this one.
    if (!m_recoverId.isEmpty())
        recoverById(m_folder, m_session, m_recoverId, m_actions);
    else if (settings().recoveryFiles)
        offerRecovery(m_folder, m_session, m_actions);
}

void installRecovery(FeatureHost &main)
{
    new TRecovery(main);
}

TRecovery *recovery(FeatureHost &main)
{
    return main.mainWindow().findChild<TRecovery *>(kObjectName, Qt::FindDirectChildrenOnly);
}
