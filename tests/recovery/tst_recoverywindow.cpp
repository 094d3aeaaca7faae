// Recovery files in the main window: typing keeps the text until it is saved, the program killed
// with SIGKILL leaves its file and the next start offers it in the "Recover unsaved text" dialog,
// and a running window's file is never offered.
#include "app/HandOver.h"
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "platform/AppPaths.h"
#include "recovery/RecoverDlg.h"
#include "recovery/Recovery.h"
#include "support/ModalWatcher.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// Runs main windows inside the test process and, where a separate process is needed, the program
// itself as a child; the two meet only through the *.qrec files in the default recovery folder.
// startModifiedWindow() puts a child's file there, and makeWindow() then builds the window that
// has to offer it or leave it alone. The order matters: startModifiedWindow() waits for exactly
// one file, so nothing else may have written there before it. Offers go to m_offered, which init()
// empties, and cleanup() ends the child before the fixture goes. The dialog's own choices are
// tested without a main window.
QStringList recoveryFiles()
{
    return QDir(RecoveryFolder::defaultPath()).entryList({QStringLiteral("*.qrec")}, QDir::Files);
}

/** Leaves the recovery file of a window that is gone, as it would have written it; returns its path. */
QString leaveOrphan(const TestEnv &env, const QString &fileName, const QByteArray &text)
{
    // Only the name and the time are filled in; the other fields keep their defaults. The header
    // is built from the record and the text together, and the raw text follows it directly in the
    // file.
    RecoveryRecord record;
    record.fileName = fileName;
    record.written = QDateTime::currentDateTimeUtc();
    const QString path = RecoveryFolder::defaultPath() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
        + QStringLiteral(".qrec");
    // writeFile() is given a path relative to the environment's root, so the absolute path is
    // converted first.
    env.writeFile(QDir(env.root()).relativeFilePath(path), recoveryHeader(record, text) + text);
    return path;
}

} // namespace

class TstRecoveryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingKeptUntilSaved();
    void killedWindowOfferedAtNextStart();
    void runningWindowNotOffered();
    void dialogChoices_data();
    void dialogChoices();

private:
    /** A main window, shown; its offer is recorded and answered Later unless the real dialog is kept. */
    HostWindow makeWindow(bool realDialog = false);
    /** Starts the program on a hand-over text, so it has unsaved text, and waits for its recovery file. */
    QString startModifiedWindow(const QByteArray &text);

    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<QProcess> m_child;
    // One inner list for each time a window asked what to do, so a size of 1 means that one offer
    // was made, however many files it held.
    QList<QList<RecoveryEntry>> m_offered;
};

void TstRecoveryWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_offered.clear();
}

void TstRecoveryWindow::cleanup()
{
    // Only some tests start a child. Waiting after the kill makes sure that the process is gone
    // before the fixture is taken down; for a child that has already ended, both calls do nothing.
    if (m_child) {
        m_child->kill();
        m_child->waitForFinished();
        m_child.reset();
    }
    m_fixture.reset();
}

HostWindow TstRecoveryWindow::makeWindow(bool realDialog)
{
    HostWindow window = WindowFixture::buildHostWindow();
    TRecovery *feature = recovery(*window);
    // The function returns a window, so the QVERIFY macros, which return without a value, can't be
    // used here. Without the feature the lines below would use a null pointer, so the run is
    // aborted.
    if (!feature)
        qFatal("recovery not installed");
    feature->session().setDelays(50, 60000);
    if (!realDialog) {
        // The hook stands in for the dialog, which would otherwise wait for a click. Later leaves
        // the offered files on disk, and runningWindowNotOffered() relies on that. The lambda
        // holds this, so the window must not outlive the test object.
        feature->actions().choose = [this](const QList<RecoveryEntry> &entries) {
            m_offered << entries;
            return RecoveryChoice::Later;
        };
    }
    // Answers with a failure at once, so a test never starts another program through this hook.
    feature->actions().openInNewWindow = [](const QString &) { return Result<void>(Failure{QStringLiteral("not in tests")}); };
    window.widget()->show();
    if (!QTest::qWaitForWindowExposed(window.widget()))
        qWarning("main window not shown");
    return window;
}

// Returns the path of the child's recovery file, or an empty string if the child did not start or
// no file came within 60 seconds. Callers check for the empty string before they use the path.
QString TstRecoveryWindow::startModifiedWindow(const QByteArray &text)
{
    // A window that starts with text handed over by another window counts as modified at once.
    const Result<QString> handOver = HandOver::writeFile(QString::fromUtf8(text));
    m_child = std::make_unique<QProcess>();
    // The child starts from this process's environment and so looks for its recovery folder in the
    // same place as recoveryFiles(). The offscreen platform lets it run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QLatin1String(HandOver::kHandOverVariable), handOver.valueOr(QString()));
    m_child->setProcessEnvironment(environment);
    m_child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_child->start(QStringLiteral(QUILLO_BINARY), {QStringLiteral("-n"), QStringLiteral("10"), QStringLiteral("10")});
    // The program writes a few seconds after the text last changed.
    if (!m_child->waitForStarted() || !QTest::qWaitFor([] { return recoveryFiles().size() == 1; }, 60000))
        return QString();
    return RecoveryFolder::defaultPath() + QLatin1Char('/') + recoveryFiles().first();
}

void TstRecoveryWindow::typingKeptUntilSaved()
{
    auto window = makeWindow();
    // The session knows its path before anything is written, so the test can wait for that very
    // file to appear.
    const QString kept = recovery(*window)->session().filePath();
    TzkRichEdit *editor = window->editor();
    QTest::keyClicks(editor->focusWidget(), QStringLiteral("Notes"));
    QTRY_VERIFY(QFileInfo::exists(kept));
    const RecoveryReadResult read = readRecoveryFile(kept);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.text, editor->text());
    // Typing in a new window lands between the title tags of the page it starts with, which is why
    // the five letters show up there.
    QVERIFY(read.text.contains(QStringLiteral("<TITLE>Notes</TITLE>")));
    QCOMPARE(read.record.caret, editor->selStart());
    QCOMPARE(read.record.fileName, QStringLiteral("Untitled.htm"));

    const QString target = m_fixture->env().path(QStringLiteral("home/notes.htm"));
    // The answer is queued first because the file prompt comes up while the key click is still
    // being handled.
    m_fixture->prompts().answerFile(target);
    QTest::keyClick(editor->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The editor holds CRLF line ends and the saved file LF, so the expected text is converted
    // before the comparison.
    QCOMPARE(TestEnv::readFile(target), editor->text().toUtf8().replace("\r\n", "\n"));
    QTRY_VERIFY(!QFileInfo::exists(kept));
}

void TstRecoveryWindow::killedWindowOfferedAtNextStart()
{
    // The two bytes C3 A9 are one letter in UTF-8, so a recovery that mixed up bytes and
    // characters would show in the comparisons below.
    const QByteArray typed("Typed before the crash\r\nsecond line \xC3\xA9\r\n");
    const QString kept = startModifiedWindow(typed);
    QVERIFY(!kept.isEmpty());
    QVERIFY(m_offered.isEmpty());
    m_child->kill(); // SIGKILL: no closing, no clean-up
    QVERIFY(m_child->waitForFinished());
    // QProcess reports a process ended by a signal as CrashExit. A normal exit here would mean
    // that the child had a chance to tidy up.
    QCOMPARE(m_child->exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(kept));

    // The next start shows "Recover unsaved text" over the main window; Recover is pressed.
    QStringList listed;
    // The watcher has to exist before the window is built, since the dialog comes up during the
    // start. It notes the first column of each row, then presses Recover.
    ModalWatcher watcher([&listed](QWidget *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("ListDocuments"));
        for (int row = 0; list && row < list->topLevelItemCount(); ++row)
            listed << list->topLevelItem(row)->text(0);
        if (auto *recover = dialog->findChild<QPushButton *>(QStringLiteral("butRecover")))
            recover->click();
    });
    auto window = makeWindow(true);
    QTRY_COMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.forced(), 0);
    QCOMPARE(watcher.seen()[0].title, QStringLiteral("Recover unsaved text"));
    QCOMPARE(watcher.seen()[0].parent.data(), window.widget());
    QCOMPARE(listed, QStringList{QStringLiteral("Untitled.txt")});
    QTRY_COMPARE(window->editor()->text(), QString::fromUtf8(typed));
    QCOMPARE(window.widget()->windowTitle(), QStringLiteral("Vantor Quillo - Untitled.txt"));
    QVERIFY(window->editor()->isModified());
    QCOMPARE(WindowFixture::panel(*window.widget(), 2), QStringLiteral(" Modified"));
    // The new window takes over the file of the killed one instead of starting its own, so the
    // text has a single file throughout.
    QCOMPARE(recovery(*window)->session().filePath(), kept);
    // The file stays as it was, its text protected all along.
    QCOMPARE(readRecoveryFile(kept).text, QString::fromUtf8(typed));
    // The wait is longer than the 50 that makeWindow() passes as the first delay, giving a write
    // set off by loading the text time to show itself.
    QTest::qWait(200);
    QCOMPARE(readRecoveryFile(kept).text, QString::fromUtf8(typed));

    // Closing with No drops the text by choice: its file goes.
    m_fixture->prompts().answerMessage(MsgNo);
    QVERIFY(window.widget()->close());
    // The window is destroyed before the folder is looked at, so whatever it does on its way out
    // is covered too.
    window.reset();
    QVERIFY(recoveryFiles().isEmpty());
}

void TstRecoveryWindow::runningWindowNotOffered()
{
    // Started before the orphan is written, because startModifiedWindow() accepts only a folder
    // with one file in it.
    const QString running = startModifiedWindow("still open in another window\r\n");
    QVERIFY(!running.isEmpty());
    // Beside it, the file of a window that is gone.
    const QString orphan = leaveOrphan(m_fixture->env(), QStringLiteral("Untitled.txt"), "left behind");

    auto window = makeWindow();
    QTRY_COMPARE(m_offered.size(), 1);
    // The folder holds two files and one is offered: the orphan's, not the child's.
    QCOMPARE(m_offered[0].size(), 1);
    QCOMPARE(m_offered[0][0].path, orphan);
    // The result counts only if the child is still alive; had it ended, its file would rightly be
    // on offer.
    QCOMPARE(m_child->state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(running));
    QVERIFY(QFileInfo::exists(orphan));
}

void TstRecoveryWindow::dialogChoices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<RecoveryChoice>("choice");
    QTest::newRow("Recover") << QStringLiteral("butRecover") << RecoveryChoice::Recover;
    QTest::newRow("Discard") << QStringLiteral("butDiscard") << RecoveryChoice::Discard;
    QTest::newRow("Later") << QStringLiteral("butLater") << RecoveryChoice::Later;
    // The empty name stands for closing the dialog itself, which has to count as Later.
    QTest::newRow("closed") << QString() << RecoveryChoice::Later;
}

void TstRecoveryWindow::dialogChoices()
{
    QFETCH(QString, button);
    QFETCH(RecoveryChoice, choice);

    RecoveryEntry page;
    page.content.record.fileName = QStringLiteral("/srv/pages/a rather long page name.htm");
    page.content.record.written = QDateTime::currentDateTimeUtc();
    page.content.textBytes = 2048;
    RecoveryEntry untitled;
    untitled.content.record.fileName = QStringLiteral("Untitled.txt");
    untitled.content.record.written = QDateTime::currentDateTimeUtc();

    // The wide font is in force before the dialog is built, so the width checks below run on long
    // texts.
    WideApplicationFont wide;
    QWidget owner;
    TRecoverDlg dialog({page, untitled}, &owner);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Recover unsaved text"));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("ListDocuments"));
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 2);
    // The row shows the bare file name: /srv/pages/ is dropped from the first entry's path.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("a rather long page name.htm"));
    QCOMPARE(list->topLevelItem(0)->text(2), QLocale().formattedDataSize(2048));
    QCOMPARE(list->topLevelItem(1)->toolTip(0), QStringLiteral("Untitled.txt (not saved yet)"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Every text shows whole.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row)
            QVERIFY(list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(list->topLevelItem(row)->text(column)));
    }
    QCOMPARE(cutOffTexts(&dialog), QStringList());
    // Help has to open beside the dialog without answering it, so the dialog must still be visible
    // after the help window has closed.
    dialog.findChild<QPushButton *>(QStringLiteral("butHelp"))->click();
    QVERIFY(helpWindow());
    QVERIFY(helpWindow()->pageText().contains(QStringLiteral("Later (or closing the list) keeps the files")));
    helpWindow()->close();
    QVERIFY(dialog.isVisible());

    if (button.isEmpty())
        dialog.close();
    else
        dialog.findChild<QPushButton *>(button)->click();
    QCOMPARE(dialog.choice(), choice);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TstRecoveryWindow)
#include "tst_recoverywindow.moc"
