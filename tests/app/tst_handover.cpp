// New windows without windows: the new-window arguments, the hand-over file (written whole,
// UTF-8, 0600, in the data folder; read only from there and never through a symlink), and Cut and
// Copy To New Window through a recording launcher, a failing start keeping the selection.
#include "app/HandOver.h"
#include "editor/MemoryEditor.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// One call of the recording launcher. It holds what was true at the moment of the start, because
// the hand-over file may be gone by the time a test looks.
struct Launch
{
    QStringList arguments;
    // Empty when a window is started without text to hand over.
    QString path;
    QByteArray fileAtStart; // the hand-over file's bytes when the process was started
    bool existedAtStart = false;
    // How often beforeStart had run by then. The value 1 proves that it ran once and ahead of the
    // launch.
    int historyWrittenBefore = 0;
};

QStringList handOverFiles()
{
    // The System flag also lists links whose target is missing, and Hidden lists dot files, so a
    // leftover of an unusual kind would still be seen.
    return QDir(AppPaths::dataFolder()).entryList({QStringLiteral("handover-*")}, QDir::Files | QDir::System | QDir::Hidden);
}

} // namespace

// Tests the hand-over in two halves: writing and reading the file directly, then whole commands
// with a launcher that records instead of starting a process. The launcher appends to m_launches
// and the tests check the entries afterwards. MemoryEditor stands in for the editor, so the effect
// on text and selection can be seen.
class TstHandOver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arguments();
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
    void copyHandsOverAndKeepsText();
    void cutRemovesSelectionAfterStart();
    void failingStartKeepsSelection_data();
    void failingStartKeepsSelection();
    void newWindowHasNoHandOver();

private:
    // Builds a starter that reports success when the error is empty and fails with that text
    // otherwise. Its functions keep a pointer to this test object and must not outlive it.
    HandOver::Starter recording(QString error = QString())
    {
        HandOver::Starter starter;
        starter.beforeStart = [this] { ++m_before; };
        starter.launch = [this, error](const QStringList &arguments, const QString &path) {
            Launch launch;
            launch.arguments = arguments;
            launch.path = path;
            launch.existedAtStart = QFileInfo::exists(path);
            // The content is read here, inside the launch, which proves that the file was complete
            // before the process would have started.
            launch.fileAtStart = path.isEmpty() ? QByteArray() : TestEnv::readFile(path);
            launch.historyWrittenBefore = m_before;
            m_launches << launch;
            return error.isEmpty() ? Result<void>() : Result<void>(Failure{error});
        };
        return starter;
    }

    std::unique_ptr<TestEnv> m_env;
    QList<Launch> m_launches;
    int m_before = 0;
};

void TstHandOver::init()
{
    m_env = std::make_unique<TestEnv>();
    // The same test object serves all tests and rows, so launches from the one before must be
    // dropped.
    m_launches.clear();
    m_before = 0;
}

void TstHandOver::cleanup()
{
    m_env.reset();
}

// The new window is placed 20 to the right of and 20 below the old one: 100 and 80 become 120 and
// 100. Negative positions are passed on as they are, so -30 becomes -10.
void TstHandOver::arguments()
{
    QCOMPARE(HandOver::newWindowArguments(100, 80), QStringList({QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")}));
    QCOMPARE(HandOver::newWindowArguments(-30, 0), QStringList({QStringLiteral("-n"), QStringLiteral("-10"), QStringLiteral("20")}));
}

void TstHandOver::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("received");
    // A break is added when the text does not end with one. The next row already has its break and
    // gets no second one.
    QTest::newRow("a break b") << "a\r\nb" << "a\r\nb\r\n";
    QTest::newRow("ends with a break") << "a\r\n" << "a\r\n";
    QTest::newRow("beyond Windows-1252, CR LF") << QStringLiteral("Ωμέγα\r\n日本語 😀\r\n€") << QStringLiteral("Ωμέγα\r\n日本語 😀\r\n€\r\n");
    // Any single CR or LF becomes CR LF, so the new window sees one kind of break.
    QTest::newRow("lone CR and LF") << "a\rb\nc" << "a\r\nb\r\nc\r\n";
    // Empty text stays empty; adding a break here would give the new window a line nobody wrote.
    QTest::newRow("empty") << "" << "";
}

// Checks the file on disk and what readFile returns from it. The permission mask covers owner,
// group and others, and leaves out Qt's separate bits for the current user, which would repeat the
// owner's rights.
void TstHandOver::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, received);
    const Result<QString> written = HandOver::writeFile(text);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QCOMPARE(QFileInfo(written.value()).absolutePath(), AppPaths::dataFolder());
    // Owner, group and others: read and write for the owner only.
    QCOMPARE(int(QFileInfo(written.value()).permissions() & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner));
    // Compares raw bytes, so a wrong encoding is caught even if the reader makes the same mistake
    // as the writer.
    QCOMPARE(TestEnv::readFile(written.value()), received.toUtf8());
    const Result<QString> read = HandOver::readFile(written.value());
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value(), received);

    // Each hand-over has a file of its own: a second one never overwrites the first.
    const Result<QString> second = HandOver::writeFile(QStringLiteral("other"));
    QVERIFY(second.value() != written.value());
    // Reading again succeeds, so readFile itself leaves the file in place.
    QCOMPARE(HandOver::readFile(written.value()).value(), received);
}

void TstHandOver::refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("outside the data folder") << "outside";
    QTest::newRow("not named as a hand-over") << "name";
    QTest::newRow("symlink to a file") << "symlink";
    QTest::newRow("folder") << "folder";
    QTest::newRow("relative path") << "relative";
    QTest::newRow("missing") << "missing";
}

// Builds a path of the row's kind and expects an error with a message and no text. Most kinds keep
// to the other rules, so that the one being tested has to cause the refusal.
void TstHandOver::refused()
{
    QFETCH(QString, kind);
    const QString data = AppPaths::dataFolder();
    const QString secret = m_env->writeFile(QStringLiteral("home/secret.txt"), "secret");
    QString path;
    if (kind == QLatin1String("outside")) {
        // The name is right and the file can be read; only its folder is wrong.
        path = m_env->writeFile(QStringLiteral("home/handover-abc.txt"), "x");
    } else if (kind == QLatin1String("name")) {
        // The folder is right and the file exists, but the name lacks the hand-over prefix.
        path = data + QStringLiteral("/codetemp.dat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("symlink")) {
        path = data + QStringLiteral("/handover-link.txt");
        // The link has a valid name in the right folder. Following it would return the text of the
        // file outside.
        QVERIFY(QFile::link(secret, path));
    } else if (kind == QLatin1String("folder")) {
        path = data + QStringLiteral("/handover-dir.txt");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("relative")) {
        path = QStringLiteral("handover-abc.txt");
    } else {
        // Nothing is created at this path, so the name and folder pass and the read itself has to
        // fail.
        path = data + QStringLiteral("/handover-gone.txt");
    }
    const Result<QString> read = HandOver::readFile(path);
    QVERIFY(!read.ok());
    QVERIFY(!read.error().isEmpty());
    QVERIFY(read.valueOr(QString()).isEmpty());
}

void TstHandOver::copyHandsOverAndKeepsText()
{
    MemoryEditor editor(QStringLiteral("one\r\ntwo ü\r\nthree"));
    // "one" and its break take up offsets 0 to 4, so the second line starts at 5.
    editor.setSelection(5, 5); // "two ü"
    QVERIFY(HandOver::selectionToNewWindow(recording(), editor, false, 100, 80).ok());
    QCOMPARE(m_launches.size(), 1);
    const Launch &launch = m_launches[0];
    QCOMPARE(launch.arguments, QStringList({QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")}));
    QVERIFY(launch.existedAtStart);
    QCOMPARE(launch.fileAtStart, QStringLiteral("two ü\r\n").toUtf8());
    QCOMPARE(launch.historyWrittenBefore, 1);
    QCOMPARE(editor.text(), QStringLiteral("one\r\ntwo ü\r\nthree"));
    QCOMPARE(editor.selStart(), 5);
    QCOMPARE(editor.selLength(), 5);
    // Copying must not mark the document as changed, or the user would be asked to save it for
    // nothing.
    QVERIFY(!editor.isModified());
    // The new process deletes the file once it has the text.
    QVERIFY(QFileInfo::exists(launch.path));
}

void TstHandOver::cutRemovesSelectionAfterStart()
{
    MemoryEditor editor(QStringLiteral("keep cut keep"));
    // Takes "cut" with the space after it, so removing it leaves "keep keep" with one space.
    editor.setSelection(5, 4);
    QVERIFY(HandOver::selectionToNewWindow(recording(), editor, true, 0, 0).ok());
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].fileAtStart, QByteArray("cut \r\n"));
    QCOMPARE(editor.text(), QStringLiteral("keep keep"));
    QVERIFY(editor.isModified());
    // A single undo brings the text back, so the removal is one step in the undo history.
    editor.undo();
    QCOMPARE(editor.text(), QStringLiteral("keep cut keep"));
}

void TstHandOver::failingStartKeepsSelection_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("cut") << true;
    QTest::newRow("copy") << false;
}

// The text may be removed only after a successful start; otherwise a failed cut would lose it.
// Copy goes through the same checks because it writes a file that has to be cleared away too.
void TstHandOver::failingStartKeepsSelection()
{
    QFETCH(bool, cut);
    MemoryEditor editor(QStringLiteral("keep cut keep"));
    editor.setSelection(5, 4);
    const Result<void> started = HandOver::selectionToNewWindow(recording(QStringLiteral("No such program")), editor, cut, 0, 0);
    // The launcher's message must arrive unchanged, so the user can be told why no window opened.
    QCOMPARE(started.error(), QStringLiteral("No such program"));
    QVERIFY(!started.ok());
    QCOMPARE(editor.text(), QStringLiteral("keep cut keep"));
    QCOMPARE(editor.selStart(), 5);
    QCOMPARE(editor.selLength(), 4);
    QVERIFY(!editor.isModified());
    // Nothing left behind for a later window to take.
    QCOMPARE(handOverFiles(), QStringList());
}

// A plain new window uses the same position arguments and the same beforeStart step, but gets no
// path and leaves no file in the data folder.
void TstHandOver::newWindowHasNoHandOver()
{
    QVERIFY(HandOver::startNewWindow(recording(), 100, 80).ok());
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].arguments, QStringList({QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")}));
    QVERIFY(m_launches[0].path.isEmpty());
    QCOMPARE(m_launches[0].historyWrittenBefore, 1);
    QCOMPARE(handOverFiles(), QStringList());
}

// A core application is enough here, as the launcher is recorded and the editor is held in memory.
QTEST_GUILESS_MAIN(TstHandOver)
#include "tst_handover.moc"
