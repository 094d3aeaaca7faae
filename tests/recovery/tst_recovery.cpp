// Recovery files without a window: the file format and its damage checks, the session that keeps a
// document's unsaved text, and the start-up offer of the files of windows that are gone.
#include "app/Document.h"
#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "recovery/RecoveryFile.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryOffer.h"
#include "recovery/RecoverySession.h"
#include "recovery/RecoveryWriter.h"
#include "support/CommandFixture.h"
#include "support/RecordingHost.h"

#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

/** The memory editor with the editor control's two notices: text changed, modified flag changed. */
class WatchedEditor : public MemoryEditor
{
public:
    // Not owned, and null until Window's constructor body has run. While it is null, edits still
    // change the text and flag but nobody is told.
    RecoverySession *session = nullptr;

    void setText(const QString &text) override { notify([&] { MemoryEditor::setText(text); }); }
    void loadText(const QString &text) override { notify([&] { MemoryEditor::loadText(text); }); }
    void assignSelectedText(const QString &text) override { notify([&] { MemoryEditor::assignSelectedText(text); }); }
    // Sends a notice only when the flag really changes, so setting the value it already has is
    // silent. No text notice follows, which lets a test change the flag alone.
    void setModified(bool modified) override
    {
        const bool was = isModified();
        MemoryEditor::setModified(modified);
        if (session && was != modified)
            session->modificationChanged(modified);
    }

private:
    // Runs one edit of the base class and then tells the session what it did. The flag notice goes
    // out before the text notice, so the session already knows whether the document is modified
    // when it hears of new text.
    template <typename Edit>
    void notify(Edit edit)
    {
        // Read before the edit, because the edit itself may change the flag and the difference is
        // what decides on the notice below.
        const bool was = isModified();
        edit();
        if (!session)
            return;
        if (was != isModified())
            session->modificationChanged(isModified());
        // Sent after each edit, even one that leaves the text or the flag as it was.
        session->textChanged();
    }
};

// A record with every field filled in, so a field lost on the way through the file differs from
// what was put in. The name and the address both hold a character outside ASCII.
RecoveryRecord sampleRecord()
{
    RecoveryRecord record;
    record.fileName = QStringLiteral("/srv/pages/caf\u00e9.htm");
    record.format = TextFormat{TextEncoding::Windows1252, false, LineBreak::CrLf};
    record.caret = 7;
    // UTC keeps the value the same on machines in other time zones, and the 250 ms give the time a
    // fraction of a second to carry through the file.
    record.written = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::UTC);
    record.fileTime = 1715938215000;
    record.sourceUrl = QStringLiteral("http://example.org/caf\u00e9.htm");
    return record;
}

/** Owner, group and other permissions (the "user" bits repeat the owner's). */
QFileDevice::Permissions modeBits(const QString &path)
{
    // Qt keeps owner, user, group and other in one hex digit each, from high to low; the mask
    // drops the user digit. A file with mode 0600 reads as 0x6600 and comes out as 0x6000, which
    // is ReadOwner | WriteOwner.
    constexpr auto kMode = QFileDevice::Permissions(0x7077);
    return QFileInfo(path).permissions() & kMode;
}

// The header is built from the very text that follows it, since it describes that text; a test
// that wants damage must change the bytes afterwards. The text is UTF-8 (C3 A9 is one character)
// although the record's format says Windows-1252: that format belongs to the document, not to the
// recovery file.
QByteArray sampleFile(const QByteArray &text = QByteArray("<p>caf\xC3\xA9</p>\r\nline two"))
{
    return recoveryHeader(sampleRecord(), text) + text;
}

} // namespace

// QtTest runs all the tests on one object, so init() must give each its own fixture and empty
// lists. The tests build windows with makeWindow() or leaveOrphan(), and the offer tests pass
// scriptedActions(), whose callbacks write what they were asked into the m_ lists.
class TstRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileRoundTrip_data();
    void fileRoundTrip();
    void textBreaksAsTheEditorHasThem();
    void damagedFilesRefused_data();
    void damagedFilesRefused();

    void typingWritesAfterPause();
    void longTypingWritesAtMaxWait();
    void copyIsLetGoAfterTheWrite();
    void saveRemovesFile();
    void replacedAfterNoRemovesFile();
    void closingRemovesFile();
    void settingOffWritesNothing();
    void writeFailureReportedOnce();
    void windowsNeverShareAFile();

    void offerListsOrphansOnly();
    void recoverShowsFirstHereOthersInNewWindows();
    void recoveredDocumentSavesWhereItBelongs();
    void discardDeletesAfterConfirmation();
    void laterKeepsFiles();
    void damagedFileReportedAndKept();
    void windowStartedByRecoverTakesItsFile();

private:
    /** A window's session in its own folder object (its own locks), as another process would have. */
    struct Window
    {
        // The order of the members matters: the session refers to the folder, writer, editor and
        // model, so it is declared last and is destroyed first, while they still exist.
        RecoveryFolder folder;
        RecoveryWriter writer;
        WatchedEditor editor;
        DocumentModel model;
        RecordingHost host;
        DocumentCommands docs{editor, model, host, settings()};
        RecoverySession session{editor, model, folder, writer};

        Window(int pauseMs, int maxWaitMs)
        {
            // Connected only here, when every member has been built; from now on each edit reaches
            // the session.
            editor.session = &session;
            session.setDelays(pauseMs, maxWaitMs);
        }
        // Cuts the notices before the members go. It does not call closing(), so destroying a
        // Window leaves its recovery file behind like a killed process; a test that wants an
        // orderly close calls closing() itself.
        ~Window() { editor.session = nullptr; }

        /** Types text at the caret; true once the recovery file is there after the pause. */
        bool typeUntilKept(const QString &text)
        {
            editor.assignSelectedText(text);
            // Waiting runs the event loop, which the session's delay needs, and gives up after
            // Qt's default time. A file from an earlier write ends the wait at once, so the result
            // proves a new write only if there was no file before.
            return QTest::qWaitFor([this] { return QFileInfo::exists(session.filePath()); });
        }
        /** True when the recovery file is gone once the writer has done what it was asked. */
        bool fileGone()
        {
            // The writer does its work after the request, so without the flush a removal still
            // queued would look like a file that was kept.
            writer.flush();
            return !QFileInfo::exists(session.filePath());
        }
    };
    // With the defaults the pause of 20 ms always comes long before the longest wait of 60 s, so
    // it is the pause that causes the write.
    std::unique_ptr<Window> makeWindow(int pauseMs = 20, int maxWaitMs = 60000);
    /** Leaves a recovery file as a window that was killed would: written, its lock let go. */
    QString leaveOrphan(const QString &fileName, const QString &text);
    // The choices answer the offer's questions one after another; fresh is the answer to whether
    // the window may show a recovered document itself.
    RecoveryActions scriptedActions(QList<RecoveryChoice> choices, bool fresh = true);

    std::unique_ptr<CommandFixture> m_fixture;
    // One inner list for each question asked, so its size counts the questions and [0] holds the
    // entries of the first.
    QList<QList<RecoveryEntry>> m_offered;
    QList<RecoveryEntry> m_shownHere;
    // The ids that were to be opened in new windows. No window is started for them, so their files
    // stay free.
    QStringList m_newWindows;
};

void TstRecovery::init()
{
    // Must come before the first window of a test, because the windows keep their files in this
    // fixture's folders.
    m_fixture = std::make_unique<CommandFixture>();
    m_offered.clear();
    m_shownHere.clear();
    m_newWindows.clear();
}

void TstRecovery::cleanup()
{
    // Dropped here and not left to the next init(), which would build the new fixture while the
    // old one was still alive.
    m_fixture.reset();
}

std::unique_ptr<TstRecovery::Window> TstRecovery::makeWindow(int pauseMs, int maxWaitMs)
{
    return std::make_unique<Window>(pauseMs, maxWaitMs);
}

// Uses a real window and lets it go out of scope without closing(), which frees the lock and
// leaves the file. The window is gone when the path is returned.
QString TstRecovery::leaveOrphan(const QString &fileName, const QString &text)
{
    auto window = makeWindow();
    window->model.fileName = fileName;
    window->editor.assignSelectedText(text);
    // Writes without waiting for the pause; the flush after it returns once the file is on disk.
    window->session.writeNow();
    window->writer.flush();
    const QString path = window->session.filePath();
    // Handles what the write left in the event loop while the session is still there to receive
    // it.
    QCoreApplication::processEvents();
    // QVERIFY cannot be used in a function that returns a value, since it returns with none.
    // Stopping the run also keeps later checks from failing for a reason hard to trace.
    if (!QFileInfo::exists(path))
        qFatal("no recovery file written");
    return path;
}

RecoveryActions TstRecovery::scriptedActions(QList<RecoveryChoice> choices, bool fresh)
{
    RecoveryActions actions;
    // The lambda is mutable because it takes the answers from its own copy of the list. Once they
    // are used up it answers Later, so an offer that asks more often than expected still ends, and
    // m_offered shows the extra question.
    actions.choose = [this, choices](const QList<RecoveryEntry> &entries) mutable {
        m_offered << entries;
        return choices.isEmpty() ? RecoveryChoice::Later : choices.takeFirst();
    };
    actions.windowIsFresh = [fresh] { return fresh; };
    // Only notes the entry; the window's editor stays empty. A test that needs the text in the
    // editor replaces this callback.
    actions.showHere = [this](const RecoveryEntry &entry) { m_shownHere << entry; };
    actions.openInNewWindow = [this](const QString &id) {
        m_newWindows << id;
        return Result<void>();
    };
    return actions;
}

// ---------------------------------------------------------------------------------------------
// The file

void TstRecovery::fileRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<TextFormat>("format");
    QTest::addColumn<QString>("text");

    // The text has characters that Windows-1252 and UTF-8 store differently, so writing it in the
    // document's own encoding would show.
    QTest::newRow("1252 page, CR LF") << QStringLiteral("/srv/pages/index.htm")
                                      << TextFormat{TextEncoding::Windows1252, false, LineBreak::CrLf}
                                      << QStringLiteral("<p>caf\u00e9 \u20ac</p>\r\n");
    // The format asks for CR while the text has CR LF: the format is carried along for a later
    // save and must not change the text here. The last character before the break needs a
    // surrogate pair.
    QTest::newRow("untitled, UTF-8 with BOM, CR") << QString::fromUtf16(kUntitledHtml)
                                                  << TextFormat{TextEncoding::Utf8, true, LineBreak::Cr}
                                                  << QStringLiteral("\u4e2d\u6587 \U0001F600\r\nend");
    QTest::newRow("downloaded page") << QStringLiteral("%web%/index.htm") << TextFormat{} << QStringLiteral("x");
    // No bytes after the header is a valid file, not a truncated one.
    QTest::newRow("empty text") << QString::fromUtf16(kUntitledText) << TextFormat{} << QString();
    // The line break and the quote must be escaped, or they would end the header line or the JSON
    // string early. The text looks like a header itself and must still be read as text.
    QTest::newRow("line break in the path") << QStringLiteral("/tmp/odd\nname\".txt") << TextFormat{}
                                            << QStringLiteral("Quillo recovery file 1\r\n{}\r\n");
}

void TstRecovery::fileRoundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(TextFormat, format);
    QFETCH(QString, text);

    RecoveryRecord record = sampleRecord();
    record.fileName = fileName;
    record.format = format;
    const QByteArray utf8 = text.toUtf8();
    const RecoveryReadResult read = parseRecoveryFile(recoveryHeader(record, utf8) + utf8);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.record, record);
    QCOMPARE(read.text, text);
    // The count is in bytes, not characters: the text of the untitled UTF-8 row has 10 UTF-16
    // units but 16 bytes.
    QCOMPARE(read.textBytes, utf8.size());
}

void TstRecovery::textBreaksAsTheEditorHasThem()
{
    // A file put together by hand with lone breaks still gives the editor CR LF text.
    const QByteArray text("a\nb\rc\r\n");
    const RecoveryReadResult read = parseRecoveryFile(recoveryHeader(RecoveryRecord{QStringLiteral("Untitled.txt"), {}, 0,
                                                                                    QDateTime::currentDateTimeUtc(), 0, {}},
                                                                       text)
                                                      + text);
    QVERIFY2(read.ok, qPrintable(read.error));
    // The lone LF and the lone CR each become CR LF, while the pair that was already there is not
    // doubled.
    QCOMPARE(read.text, QStringLiteral("a\r\nb\r\nc\r\n"));
}

void TstRecovery::damagedFilesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray good = sampleFile();
    // The header is two lines, so the text starts just after the second LF.
    const qsizetype textStart = good.indexOf('\n', good.indexOf('\n') + 1) + 1;
    QByteArray flipped = good;
    // Index 2 of the text is the '>' of "<p>". The length stays the same, so only a check of the
    // content can notice the change.
    flipped[textStart + 2] = 'P';
    QByteArray badCaret = good;
    // Still valid JSON, but the number is now a string, which must be refused and not read as 0 or
    // converted.
    badCaret.replace("\"caret\":7", "\"caret\":\"7\"");
    QByteArray badEncoding = good;
    badEncoding.replace("Windows-1252", "EBCDIC");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("not a recovery file");
    QTest::newRow("another file") << QByteArray("<html>\n") << QStringLiteral("not a recovery file");
    // The cut falls before the end of the second line, so the header never ends. That counts as
    // truncated, not as a damaged header.
    QTest::newRow("cut in the header") << good.left(textStart - 20) << QStringLiteral("truncated");
    QTest::newRow("cut in the text") << good.left(good.size() - 3) << QStringLiteral("truncated");
    // Nothing is missing here, so extra bytes are reported as damaged text and not as truncated.
    QTest::newRow("bytes added") << good + "x" << QStringLiteral("damaged text");
    QTest::newRow("a byte changed") << flipped << QStringLiteral("damaged text");
    // Replaces the one byte at index 30, keeping the length and both line ends, so only the JSON
    // is broken.
    QTest::newRow("header not JSON") << good.left(30) + "#" + good.mid(31) << QStringLiteral("damaged header");
    QTest::newRow("caret of the wrong type") << badCaret << QStringLiteral("damaged header");
    QTest::newRow("unknown encoding") << badEncoding << QStringLiteral("damaged header");
}

void TstRecovery::damagedFilesRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const RecoveryReadResult read = parseRecoveryFile(bytes);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, error);
    // A refused file gives no text at all, even where most of it could still be read.
    QVERIFY(read.text.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The session

void TstRecovery::typingWritesAfterPause()
{
    auto window = makeWindow();
    window->model.format = TextFormat{TextEncoding::Windows1252, false, LineBreak::CrLf};
    window->model.fileName = QStringLiteral("/srv/pages/index.htm");
    window->model.fileTime = 1234;
    // The session knows its path before there is a file, so the test can check that nothing is
    // there yet.
    const QString path = window->session.filePath();
    QCOMPARE(QFileInfo(path).absolutePath(), m_fixture->env().path(QStringLiteral("data/Vantor/Quillo/Recovery")));

    window->editor.assignSelectedText(QStringLiteral("Dear \u00e9diteur,\r\n"));
    // "Dear " is 5 characters, so X goes in front of the sixth one and the caret ends at 6, the
    // value expected in the record below.
    window->editor.setSelection(5, 0);
    window->editor.assignSelectedText(QStringLiteral("X"));
    // No event loop has run since the first edit, so the delay cannot have ended, however slow the
    // machine is.
    QVERIFY(!QFileInfo::exists(path)); // typing has not paused yet
    QTRY_VERIFY(QFileInfo::exists(path));

    const RecoveryReadResult read = readRecoveryFile(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.text, QStringLiteral("Dear X\u00e9diteur,\r\n"));
    QCOMPARE(read.record.fileName, QStringLiteral("/srv/pages/index.htm"));
    QCOMPARE(read.record.format, window->model.format);
    QCOMPARE(read.record.caret, 6);
    QCOMPARE(read.record.fileTime, 1234);
    // A wide margin of ten minutes: it catches a wrong time zone or an unset time, not a slow run.
    QVERIFY(qAbs(read.record.written.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    QCOMPARE(modeBits(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(modeBits(QFileInfo(path).absolutePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The lock holds the process id and host name: the owner's alone too.
    const QFileInfoList locks = QDir(QFileInfo(path).absolutePath()).entryInfoList({QStringLiteral("*.lock")}, QDir::Files);
    // Without this the loop below would pass when no lock was found.
    QVERIFY(!locks.isEmpty());
    for (const QFileInfo &lock : locks)
        QCOMPARE(modeBits(lock.filePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TstRecovery::longTypingWritesAtMaxWait()
{
    // The pause never comes: the longest wait writes the text all the same.
    auto window = makeWindow(3600 * 1000, 20);
    // The pause is an hour, so a file within the waiting time can only come from the longest wait
    // of 20 ms.
    QVERIFY(window->typeUntilKept(QStringLiteral("still typing")));
    QCOMPARE(readRecoveryFile(window->session.filePath()).text, QStringLiteral("still typing"));
}

void TstRecovery::copyIsLetGoAfterTheWrite()
{
    // The text is not held a second time beside the editor's once it is written.
    auto window = makeWindow();
    QVERIFY(window->typeUntilKept(QStringLiteral("some text")));
    window->writer.flush();
    // Tried repeatedly because the flush only finishes the file; the session lets its copy go when
    // it hears of that through the event loop.
    QTRY_COMPARE(window->session.copyCapacity(), 0);
    // A write asked again later copies the text again.
    window->editor.assignSelectedText(QStringLiteral(" more"));
    // Unlike writeNow(), this returns with the file written and the copy already released, so the
    // checks below need no event loop.
    window->session.writeAndWait();
    QCOMPARE(readRecoveryFile(window->session.filePath()).text, QStringLiteral("some text more"));
    QCOMPARE(window->session.copyCapacity(), 0);
}

void TstRecovery::saveRemovesFile()
{
    auto window = makeWindow();
    const QString target = m_fixture->env().path(QStringLiteral("home/page.htm"));
    window->model.fileName = target;
    QVERIFY(window->typeUntilKept(QStringLiteral("unsaved")));

    QVERIFY(window->docs.save());
    QVERIFY(window->fileGone());
    QCOMPARE(TestEnv::readFile(target), QByteArray("unsaved"));

    // Edited again, then undone to the saved text: nothing is left to keep.
    QVERIFY(window->typeUntilKept(QStringLiteral("!")));
    // Stands for the undo: only the flag changes and no text notice is sent, so the flag alone
    // must remove the file.
    window->editor.setModified(false);
    QVERIFY(window->fileGone());
}

void TstRecovery::replacedAfterNoRemovesFile()
{
    auto window = makeWindow();
    QVERIFY(window->typeUntilKept(QStringLiteral("dropped on purpose")));

    // Answers are queued before the command that asks, since the question is answered while the
    // command runs.
    m_fixture->prompts().answerMessage(MsgCancel);
    window->docs.newTextDocument();
    // fileGone() flushes first, so a removal wrongly asked for would have been carried out by now.
    QVERIFY(!window->fileGone()); // Cancel keeps the text, and its file

    m_fixture->prompts().answerMessage(MsgNo);
    window->docs.newTextDocument();
    QVERIFY(window->fileGone());
}

void TstRecovery::closingRemovesFile()
{
    auto window = makeWindow();
    QVERIFY(window->typeUntilKept(QStringLiteral("closing with No")));
    window->session.closing();
    QVERIFY(window->fileGone());

    // A write still under way when the window closes is followed by the removal.
    window->editor.assignSelectedText(QStringLiteral("!"));
    // Not flushed on purpose: the removal is asked for while this write may still be under way,
    // and a write finishing last would bring the file back.
    window->session.writeNow();
    window->session.closing();
    const QString path = window->session.filePath();
    // Destroying the window must finish the writer's work, as nothing flushes it here. The path
    // was read before, while the session existed.
    window.reset();
    QVERIFY(!QFileInfo::exists(path));
}

void TstRecovery::settingOffWritesNothing()
{
    auto window = makeWindow();
    QVERIFY(window->typeUntilKept(QStringLiteral("kept")));

    window->session.setEnabled(false);
    QVERIFY(window->fileGone());
    window->editor.assignSelectedText(QStringLiteral(" more"));
    // Even a write asked for directly does nothing while the setting is off.
    window->session.writeNow();
    QVERIFY(window->fileGone());

    // The text is still modified, so turning the setting on is enough to write it, with the edit
    // made in between and without a new one.
    window->session.setEnabled(true);
    QTRY_VERIFY(QFileInfo::exists(window->session.filePath()));
    QCOMPARE(readRecoveryFile(window->session.filePath()).text, QStringLiteral("kept more"));
}

void TstRecovery::writeFailureReportedOnce()
{
    auto window = makeWindow();
    // Must be listening before the first edit, or the signal could be missed.
    QSignalSpy failed(&window->session, &RecoverySession::writeFailed);
    // A folder where the file should be: the write fails with the system's reason.
    QVERIFY(QDir().mkpath(window->session.filePath()));
    window->editor.assignSelectedText(QStringLiteral("a"));
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    window->editor.assignSelectedText(QStringLiteral("b"));
    window->session.writeNow();
    window->writer.flush();
    // Delivers a second failure notice if there is one; without this the count would stay 1
    // whatever the session did.
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 1);
}

void TstRecovery::windowsNeverShareAFile()
{
    auto first = makeWindow();
    auto second = makeWindow();
    QVERIFY(first->session.id() != second->session.id());
    // A running window's id cannot be claimed or taken over by another window.
    QVERIFY(!second->folder.claim(first->session.id()));
    // The id is locked by the first window, so the second goes on under an id of its own.
    second->session.adopt(first->session.id());
    QVERIFY(first->session.id() != second->session.id());
}

// ---------------------------------------------------------------------------------------------
// The start-up offer

void TstRecovery::offerListsOrphansOnly()
{
    const QString orphan = leaveOrphan(QStringLiteral("/srv/a.htm"), QStringLiteral("from a killed window"));
    auto running = makeWindow();
    running->editor.assignSelectedText(QStringLiteral("still being typed"));
    running->session.writeNow();
    // The running window's file is certainly on disk, so only its lock can keep it out of the
    // offer.
    running->writer.flush();
    QVERIFY(QFileInfo::exists(running->session.filePath()));

    auto starting = makeWindow();
    offerRecovery(starting->folder, starting->session, scriptedActions({RecoveryChoice::Later}));
    QCOMPARE(m_offered.size(), 1);
    QCOMPARE(m_offered[0].size(), 1);
    QCOMPARE(m_offered[0][0].path, orphan);
    QCOMPARE(m_offered[0][0].content.text, QStringLiteral("from a killed window"));
    QCOMPARE(recoveryDisplayName(m_offered[0][0]), QStringLiteral("a.htm"));
    RecoveryEntry reversed = m_offered[0][0];
    reversed.content.record.fileName = QStringLiteral("/home/u/invoice\u202Etxt.exe");
    // U+202E turns the direction of the text after it, so the name would appear to end in
    // "exe.txt". It is spelled out to show the real ending.
    QCOMPARE(recoveryDisplayName(reversed), QStringLiteral("invoice<U+202E>txt.exe"));

    // Nothing to offer: no question at all.
    running->session.closing();
    running->writer.flush();
    QFile::remove(orphan);
    // With both files gone, the count of one below shows that choose was not called again.
    offerRecovery(starting->folder, starting->session, scriptedActions({}));
    QCOMPARE(m_offered.size(), 1);
}

void TstRecovery::recoverShowsFirstHereOthersInNewWindows()
{
    const QString first = leaveOrphan(QStringLiteral("Untitled.htm"), QStringLiteral("one"));
    const QString second = leaveOrphan(QStringLiteral("/srv/two.txt"), QStringLiteral("two"));
    QFile older(first);
    QVERIFY(older.open(QIODevice::ReadWrite));
    // Both files were written moments apart, so one is set back a minute to make the order
    // certain. Qt can set the time only on an open file.
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    older.close();

    auto window = makeWindow();
    const QString ownId = window->session.id();
    offerRecovery(window->folder, window->session, scriptedActions({RecoveryChoice::Recover}));
    QCOMPARE(m_shownHere.size(), 1);
    QCOMPARE(m_shownHere[0].path, first); // oldest first
    // A file's name without its suffix is its id, and the id is all that a new window is given.
    QCOMPARE(m_newWindows, QStringList{QFileInfo(second).completeBaseName()});
    // This window goes on with the file it shows; the other file is free for its new window.
    QCOMPARE(window->session.filePath(), first);
    // Taking over the recovered file gives up the id the window started with.
    QVERIFY(!window->folder.holds(ownId));
    // The lock taken to read the file must be let go before the new window starts, or that window
    // could not claim it.
    QVERIFY(!window->folder.holds(m_newWindows[0]));
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(second));

    // A window that already shows a document of its own opens every recovered one in a new window.
    auto other = makeWindow();
    m_newWindows.clear();
    offerRecovery(other->folder, other->session, scriptedActions({RecoveryChoice::Recover}, false));
    // Only the second file is left to offer: the first is locked by the window above, which is
    // still running, and nothing really opened the second.
    QCOMPARE(m_newWindows, QStringList{QFileInfo(second).completeBaseName()});
}

void TstRecovery::recoveredDocumentSavesWhereItBelongs()
{
    const QString target = m_fixture->env().writeFile(QStringLiteral("home/old.txt"), "old");
    {
        auto crashed = makeWindow();
        crashed->docs.openDocument(target);
        // Set after opening, because opening a document sets the format too.
        crashed->model.format = TextFormat{TextEncoding::Windows1252, false, LineBreak::CrLf};
        crashed->editor.setSelection(3, 0);
        crashed->editor.assignSelectedText(QStringLiteral(" caf\u00e9\r\nnew"));
        crashed->session.writeNow();
        crashed->writer.flush();
        // The window goes without closing: its file stays, its lock is let go.
    }

    auto window = makeWindow();
    RecoveryActions actions = scriptedActions({RecoveryChoice::Recover});
    // Replaces the scripted callback with a real restore, so the later save goes through the
    // window's own commands.
    actions.showHere = [&window](const RecoveryEntry &entry) {
        DocumentModel model;
        model.fileName = entry.content.record.fileName;
        model.format = entry.content.record.format;
        model.fileTime = entry.content.record.fileTime;
        window->docs.restoreUnsaved(entry.content.text, entry.content.record.caret, model);
    };
    offerRecovery(window->folder, window->session, actions);
    QCOMPARE(window->editor.text(), QStringLiteral("old caf\u00e9\r\nnew"));
    QVERIFY(window->editor.isModified());
    // "old" is 3, the space and the word 5, CR LF 2 and "new" 3: 13, the end of the text.
    QCOMPARE(window->editor.selStart(), 13);
    QCOMPARE(window->host.title, QStringLiteral("old.txt"));
    // The time comes from the recovered record and matches the file on disk, which has not been
    // written since it was opened.
    QCOMPARE(window->model.fileTime, fileModificationTime(target));
    // Read after the offer, so this is the recovered file that the window took over, and the save
    // must remove that one.
    const QString kept = window->session.filePath();
    QVERIFY(QFileInfo::exists(kept));

    QVERIFY(window->docs.save());
    // The accented letter is the single byte E9: the recovered format is used for the save, though
    // the recovery file held UTF-8.
    QCOMPARE(TestEnv::readFile(target), QByteArray("old caf\xE9\r\nnew"));
    window->writer.flush();
    QVERIFY(!QFileInfo::exists(kept));
}

void TstRecovery::discardDeletesAfterConfirmation()
{
    const QString a = leaveOrphan(QStringLiteral("Untitled.txt"), QStringLiteral("a"));
    const QString b = leaveOrphan(QStringLiteral("Untitled.htm"), QStringLiteral("b"));
    auto window = makeWindow();

    // No to the confirmation asks again; then Discard, Yes.
    m_fixture->prompts().answerMessage(MsgNo);
    // The two answers go with the two Discard choices below: No leads back to the offer, Yes
    // deletes.
    m_fixture->prompts().answerMessage(MsgYes);
    offerRecovery(window->folder, window->session,
                  scriptedActions({RecoveryChoice::Discard, RecoveryChoice::Discard}));
    QCOMPARE(m_offered.size(), 2);
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    QCOMPARE(m_fixture->prompts().asked()[0].caption, QStringLiteral("Recover unsaved text"));
    // One confirmation covers all the files and names their number.
    QVERIFY(m_fixture->prompts().asked()[0].text.contains(QStringLiteral("these 2 documents")));
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY(m_shownHere.isEmpty());
}

void TstRecovery::laterKeepsFiles()
{
    const QString orphan = leaveOrphan(QStringLiteral("Untitled.txt"), QStringLiteral("for later"));
    auto window = makeWindow();
    offerRecovery(window->folder, window->session, scriptedActions({RecoveryChoice::Later}));
    QVERIFY(QFileInfo::exists(orphan));

    // Offered again by the next window that starts.
    auto next = makeWindow();
    // The first window is still running, so this works only if Later let go of the locks taken for
    // the offer.
    offerRecovery(next->folder, next->session, scriptedActions({RecoveryChoice::Later}));
    QCOMPARE(m_offered.size(), 2);
}

void TstRecovery::damagedFileReportedAndKept()
{
    const QString good = leaveOrphan(QStringLiteral("Untitled.txt"), QStringLiteral("good"));
    const QString cut = leaveOrphan(QStringLiteral("/srv/cut.htm"), QStringLiteral("will be cut short"));
    const QByteArray cutBytes = TestEnv::readFile(cut).chopped(4);
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cutBytes);
    file.close();
    // The name has to be an id with the right suffix for the folder to take it as a recovery file.
    // The length of 10 is given because the first byte is zero and would otherwise end the string
    // at once.
    const QString garbage = m_fixture->env().writeFile(QStringLiteral("data/Vantor/Quillo/Recovery/")
                                                 + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".qrec"),
                                             QByteArray("\x00\xff garbage", 10));

    auto window = makeWindow();
    // One answer is enough, since both damaged files are reported in a single message.
    m_fixture->prompts().answerMessage(MsgOk);
    offerRecovery(window->folder, window->session, scriptedActions({RecoveryChoice::Later}));
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    const QString report = m_fixture->prompts().asked()[0].text;
    QCOMPARE(m_fixture->prompts().asked()[0].icon, MsgIcon::Warning);
    // The header of the cut file is whole, so its document can be named; the garbage has none and
    // is listed by its path alone.
    QVERIFY(report.contains(QStringLiteral("cut.htm: ") + cut + QStringLiteral(".bad (truncated)")));
    QVERIFY(report.contains(garbage + QStringLiteral(".bad (not a recovery file)")));
    // The file is renamed with its bytes unchanged, so whatever text is left in it can still be
    // got out by hand. The new suffix also keeps it out of the next offer.
    QCOMPARE(TestEnv::readFile(cut + QStringLiteral(".bad")), cutBytes);
    QVERIFY(QFileInfo::exists(garbage + QStringLiteral(".bad")));
    // Only the readable file is offered; the damaged ones are not reported again.
    QCOMPARE(m_offered.size(), 1);
    QCOMPARE(m_offered[0].size(), 1);
    QCOMPARE(m_offered[0][0].path, good);
    auto next = makeWindow();
    offerRecovery(next->folder, next->session, scriptedActions({RecoveryChoice::Later}));
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
}

void TstRecovery::windowStartedByRecoverTakesItsFile()
{
    const QString orphan = leaveOrphan(QStringLiteral("/srv/b.txt"), QStringLiteral("second document"));
    const QString id = QFileInfo(orphan).completeBaseName();
    auto window = makeWindow();
    recoverById(window->folder, window->session, id, scriptedActions({}));
    // The window was started for this one document, so the user is not asked again.
    QVERIFY(m_offered.isEmpty());
    QCOMPARE(m_shownHere.size(), 1);
    QCOMPARE(m_shownHere[0].content.text, QStringLiteral("second document"));
    QCOMPARE(window->session.id(), id);

    // A text that is no id names no file.
    auto other = makeWindow();
    // Checked as an id before it becomes part of a path, so it cannot lead out of the recovery
    // folder. Nothing more is shown, and the count stays 1.
    recoverById(other->folder, other->session, QStringLiteral("../../settings"), scriptedActions({}));
    QCOMPARE(m_shownHere.size(), 1);
}

// Needs no display, as the editor is in memory, but still makes the application object whose event
// loop the delays and the waiting checks depend on.
QTEST_GUILESS_MAIN(TstRecovery)
#include "tst_recovery.moc"
