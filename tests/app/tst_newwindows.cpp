// New windows in the main window: the menu items and drop-downs, Ctrl+Shift+W, Cut and Copy To New
// Window through a recording launcher, a window receiving a hand-over, and one real second process
// that takes the text handed to it.
#include "app/HandOver.h"
#include "app/NewWindows.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "platform/AppPaths.h"
#include "recovery/RecoveryFile.h"
#include "recovery/RecoveryFolder.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Looks the button up by name and returns the menu attached to it. The result is null both when
// the name gives no QToolButton, since qobject_cast passes null through, and when the button has
// no menu.
QMenu *dropDown(const FeatureHost &main, const char *button)
{
    auto *tool = qobject_cast<QToolButton *>(main.button(QLatin1String(button)));
    return tool ? tool->menu() : nullptr;
}

} // namespace

class TstNewWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function, so every test starts with a
    // new fixture and an empty list of launches.
    void init();
    void cleanup();

    void menuItems();
    void ctrlShiftWStartsAWindow();
    void copyToNewWindowHandsOverTheSelection();
    void cutWithFailingStartKeepsSelection();
    void windowTakesHandOver();
    void staleFileNeverShown();
    void secondProcessTakesTheText();

private:
    // One call of the recording launcher, in the order the calls came.
    struct Launch
    {
        QStringList arguments;
        // What the hand-over file held at the moment of the call, or empty when the launcher was
        // given no path.
        QByteArray text;
    };
    /** The main window with a launcher that records instead of starting a process. */
    HostWindow makeWindow(const QString &error = QString(), const QStringList &arguments = {});

    std::unique_ptr<WindowFixture> m_fixture;
    // Held as a member so that cleanup can stop the process even when a failed check returns early
    // from the test.
    std::unique_ptr<QProcess> m_child;
    QList<Launch> m_launches;
};

void TstNewWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    settings().start = 0;
    m_launches.clear();
}

void TstNewWindows::cleanup()
{
    // The child is killed and waited for first, so it no longer runs while the fixture is torn
    // down.
    if (m_child) {
        m_child->kill();
        m_child->waitForFinished();
        m_child.reset();
    }
    // The environment belongs to the whole test process. A test that fails before a window has
    // taken the variable would otherwise pass its hand-over on to the next test.
    qunsetenv(HandOver::kHandOverVariable);
    m_fixture.reset();
}

// The window is built first and its launcher replaced afterwards. A hand-over is taken while the
// window is being built, so a test that wants one must set the environment variable before calling
// this. With an empty error each launch succeeds; otherwise each one fails with that text.
HostWindow TstNewWindows::makeWindow(const QString &error, const QStringList &arguments)
{
    HostWindow main = WindowFixture::buildHostWindow(arguments);
    auto *feature = main.widget()->findChild<TNewWindows *>();
    if (!feature)
        qFatal("new windows not installed");
    // The error is captured by copy because the launcher outlives this call. The file is read at
    // once, so the record does not depend on how long the file stays on disk.
    feature->launcher = [this, error](const QStringList &args, const QString &path) {
        m_launches << Launch{args, path.isEmpty() ? QByteArray() : TestEnv::readFile(path)};
        return error.isEmpty() ? Result<void>() : Result<void>(Failure{error});
    };
    main.widget()->move(100, 80);
    main.widget()->show();
    if (!QTest::qWaitForWindowExposed(main.widget()))
        qWarning("main window not shown");
    return main;
}

void TstNewWindows::menuItems()
{
    auto main = makeWindow();
    QAction *window = main->action(QStringLiteral("Window1"));
    QAction *cutNew = main->action(QStringLiteral("CutNew1"));
    QAction *copyNew = main->action(QStringLiteral("CopyNew1"));
    QVERIFY(window && cutNew && copyNew);
    QCOMPARE(window->text(), QStringLiteral("New &Window"));
    QCOMPARE(window->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    QCOMPARE(cutNew->text(), QStringLiteral("Cut To &New Window"));
    QCOMPARE(copyNew->text(), QStringLiteral("Copy To Ne&w Window"));
    const QList<QAction *> file = main->menu(TopMenu::File)->actions();
    // The new item must stand directly before the separator: with the item at index 1, the
    // separator has to be at 2.
    QCOMPARE(file.indexOf(window) + 1, file.indexOf(main->action(QStringLiteral("FileSepOpen"))));
    QVERIFY(main->menu(TopMenu::Edit)->actions().contains(cutNew));
    QVERIFY(dropDown(*main, "butNew")->actions().contains(window));
    QVERIFY(dropDown(*main, "butCut")->actions().contains(cutNew));
    QVERIFY(dropDown(*main, "butCopy")->actions().contains(copyNew));
    QAction *cutNew2 = main->action(QStringLiteral("CutNew2"));
    QAction *copyNew2 = main->action(QStringLiteral("CopyNew2"));
    QVERIFY(main->contextMenu()->actions().contains(cutNew2));
    QVERIFY(main->contextMenu()->actions().contains(copyNew2));

    // Enabled exactly while something is selected.
    main->editor()->loadText(QStringLiteral("some text"));
    main->editor()->setSelection(0, 0);
    // The wait lets the event loop bring the actions up to date. Once one of them has changed, the
    // others are checked without a further wait.
    QTRY_VERIFY(!cutNew->isEnabled());
    QVERIFY(!copyNew2->isEnabled());
    main->editor()->setSelection(0, 4);
    QTRY_VERIFY(cutNew->isEnabled());
    QVERIFY(copyNew->isEnabled() && cutNew2->isEnabled() && copyNew2->isEnabled());
}

void TstNewWindows::ctrlShiftWStartsAWindow()
{
    auto main = makeWindow();
    main->editor()->loadText(QStringLiteral("stays here"));
    // The position is read back instead of assuming the one given to move(), since the window
    // system may place the window elsewhere.
    const QPoint at = main.widget()->pos();
    QTest::keyClick(main->editor()->focusWidget(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].arguments, HandOver::newWindowArguments(at.x(), at.y()));
    QVERIFY(m_launches[0].text.isEmpty());
    QCOMPARE(main->editor()->text(), QStringLiteral("stays here"));
    QCOMPARE(m_fixture->prompts().asked().size(), 0);
}

void TstNewWindows::copyToNewWindowHandsOverTheSelection()
{
    auto main = makeWindow();
    main->editor()->loadText(QStringLiteral("a\r\nb and more"));
    main->editor()->setSelection(0, 4); // a, line break, b
    QTRY_VERIFY(main->action(QStringLiteral("CopyNew1"))->isEnabled());
    main->action(QStringLiteral("CopyNew1"))->trigger();
    QCOMPARE(m_launches.size(), 1);
    // A final line break is added to the handed-over text: the four selected characters become six
    // bytes.
    QCOMPARE(m_launches[0].text, QByteArray("a\r\nb\r\n"));
    QCOMPARE(main->editor()->text(), QStringLiteral("a\r\nb and more"));
    QVERIFY(!main->editor()->isModified());

    // Copying has left the selection in place, so the cut can follow without selecting again.
    QVERIFY(main->action(QStringLiteral("CutNew2"))->isEnabled());
    main->action(QStringLiteral("CutNew2"))->trigger();
    QCOMPARE(m_launches.size(), 2);
    // Positions count the line break as two characters, so offsets 0 to 3 are cut and the rest
    // begins with the space.
    QCOMPARE(main->editor()->text(), QStringLiteral(" and more"));
    QVERIFY(main->editor()->isModified());
}

void TstNewWindows::cutWithFailingStartKeepsSelection()
{
    auto main = makeWindow(QStringLiteral("The program could not be found"));
    main->editor()->loadText(QStringLiteral("keep this"));
    main->editor()->setSelection(5, 4);
    // The answer has to be set before the trigger, because the message is asked while the action
    // runs.
    m_fixture->prompts().answerMessage(MsgOk);
    QTRY_VERIFY(main->action(QStringLiteral("CutNew1"))->isEnabled());
    main->action(QStringLiteral("CutNew1"))->trigger();
    // The text may be removed only after the start has succeeded; otherwise a failed start would
    // lose it. Both the text and the selection, "this" at 5 with length 4, must survive.
    QCOMPARE(main->editor()->text(), QStringLiteral("keep this"));
    QCOMPARE(main->editor()->selStart(), 5);
    QCOMPARE(main->editor()->selLength(), 4);
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked()[0].caption, QStringLiteral("Vantor Quillo"));
    QVERIFY(m_fixture->prompts().asked()[0].text.contains(QStringLiteral("The program could not be found")));
    // A failed start must not leave its hand-over file behind in the data folder.
    QVERIFY(QDir(AppPaths::dataFolder()).entryList({QStringLiteral("handover-*")}).isEmpty());
}

void TstNewWindows::windowTakesHandOver()
{
    const Result<QString> written = HandOver::writeFile(QStringLiteral("Ωμέγα\r\n€ and 日本"));
    QVERIFY(!written.valueOr(QString()).isEmpty());
    qputenv(HandOver::kHandOverVariable, written.value().toLocal8Bit());
    auto main = makeWindow(QString(), {QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")});
    // Taking the hand-over also clears the variable, since processes started later from this
    // window would inherit it.
    QVERIFY(!qEnvironmentVariableIsSet(HandOver::kHandOverVariable));
    // The final line break is added only when missing: this text gains one, while the text in
    // secondProcessTakesTheText already ends with one and comes back unchanged.
    QCOMPARE(main->editor()->text(), QStringLiteral("Ωμέγα\r\n€ and 日本\r\n"));
    QCOMPARE(main.widget()->windowTitle(), QStringLiteral("Vantor Quillo - Untitled.txt"));
    QVERIFY(main->editor()->isModified());
    QCOMPARE(main.widget()->findChild<QLabel *>(QStringLiteral("StatPanel2"))->text(), QStringLiteral(" Modified"));
    // The text counts as a new, unsaved document: no file time, the default format, and an open
    // dialog that does not point at the folder the hand-over file came from.
    QCOMPARE(main->doc().fileTime, 0);
    QVERIFY(main->doc().format == TextFormat());
    QVERIFY(main->documents().openDialog().folder != AppPaths::dataFolder());
    QVERIFY(!QFileInfo::exists(written.value()));
}

void TstNewWindows::staleFileNeverShown()
{
    // A file left by a start that failed, and a link put where a hand-over file would be.
    const Result<QString> stale = HandOver::writeFile(QStringLiteral("old text"));
    const QString secret = m_fixture->env().writeFile(QStringLiteral("home/secret.txt"), "secret");
    const QString link = AppPaths::dataFolder() + QStringLiteral("/handover-link.txt");
    QVERIFY(QFile::link(secret, link));

    // The variable is not set here, so the window must start empty and leave the file alone,
    // although one lies in the data folder.
    auto plain = makeWindow(QString(), {QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")});
    QCOMPARE(plain->editor()->text(), QString());
    QVERIFY(!plain->editor()->isModified());
    QVERIFY(QFileInfo::exists(stale.value()));

    // The link has a fitting name in the data folder, yet it must be refused: the editor stays
    // empty, the status panel reports it and the target keeps its contents.
    qputenv(HandOver::kHandOverVariable, link.toLocal8Bit());
    auto linked = makeWindow(QString(), {QStringLiteral("-n"), QStringLiteral("120"), QStringLiteral("100")});
    QCOMPARE(linked->editor()->text(), QString());
    QVERIFY(!linked->editor()->isModified());
    QVERIFY(linked.widget()->findChild<QLabel *>(QStringLiteral("StatPanel0"))->text().startsWith(QStringLiteral(" The text handed over could not be read")));
    QCOMPARE(TestEnv::readFile(secret), QByteArray("secret"));
}

void TstNewWindows::secondProcessTakesTheText()
{
    // The program started for real with the arguments and environment the launcher gives it.
    const QString text = QStringLiteral("handed over to a process\r\nwith ü and ✓\r\n");
    const Result<QString> written = HandOver::writeFile(text);
    QVERIFY(!written.valueOr(QString()).isEmpty());
    m_child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Set only in the child's environment; this process keeps its own unchanged.
    environment.insert(QLatin1String(HandOver::kHandOverVariable), written.value());
    m_child->setProcessEnvironment(environment);
    m_child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_child->start(QStringLiteral(QUILLO_BINARY), HandOver::newWindowArguments(100, 80));
    QVERIFY(m_child->waitForStarted());
    // The new window deletes the file once it holds the text, and keeps the modified text for
    // recovery a few seconds later: that file shows what it holds.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(written.value()), 30000);
    // The folder is worked out in this process, so the test relies on the child, which inherits
    // this environment, arriving at the same one.
    const QDir recoveryDir(RecoveryFolder::defaultPath());
    QTRY_VERIFY_WITH_TIMEOUT(!recoveryDir.entryList({QStringLiteral("*.qrec")}).isEmpty(), 30000);
    const RecoveryReadResult read = readRecoveryFile(recoveryDir.filePath(recoveryDir.entryList({QStringLiteral("*.qrec")}).first()));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.text, text);
    QCOMPARE(read.record.fileName, QStringLiteral("Untitled.txt"));
}

// Supplies main() and runs the private slots as tests. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstNewWindows)
#include "tst_newwindows.moc"
