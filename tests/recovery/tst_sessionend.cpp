// The session ends under a running program (SIGTERM, SIGHUP): it writes its unsaved text to the
// recovery file, deletes the page files of the preview and the form wizard's preview, and exits.
// The program is this test itself, started again as a child that shows both previews.
#include "editor/zkRichEdit.h"
#include "recovery/Recovery.h"
#include "support/WindowFixture.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"
#include "wizards/FormWizard.h"

#include <QApplication>
#include <QProcess>
#include <QWebEnginePage>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

constexpr char kChildVariable[] = "QUILLO_TEST_SESSION_CHILD";
// The preview's start writes the recovery file; the second text comes after it.
const QByteArray kTyped = "typed before the preview";
const QByteArray kLater = ", typed after it";

/** The child: a main window with unsaved text and both previews; prints their files, then runs. */
int runChild()
{
    // The parent reads the recovery file once this process has ended.
    const WindowFixture fixture(WindowFixture::Prompts::Scripted, TestEnv::Folder::Kept);
    const HostWindow window = WindowFixture::makeHostWindow();
    if (!window.widget()->isActiveWindow())
        return 2;
    TRecovery *kept = recovery(*window);
    kept->session().setDelays(600000, 600000);
    QTest::keyClicks(window->editor()->focusWidget(), QString::fromUtf8(kTyped));
    QTest::keyClick(window.widget(), Qt::Key_F5);
    TWebPreview *preview = webPreview();
    if (!preview)
        return 3;
    TFrmWizard wizard(window.widget());
    wizard.show();
    wizard.RefreshBrowser1Click();
    QTest::keyClicks(window->editor()->focusWidget(), QString::fromUtf8(kLater));
    const QByteArray line = (kept->session().filePath() + QLatin1Char('\n') + preview->pageFile() + QLatin1Char('\n')
                             + wizard.previewFile() + QLatin1Char('\n'))
                                .toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsCleanly_data();
    void signalEndsCleanly();
};

void TestSessionEnd::signalEndsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSessionEnd::signalEndsCleanly()
{
    QFETCH(int, signal);
    const TestEnv env;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).count('\n') >= 3, 60000);
    const QStringList files = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(files.size(), 3);
    const QString &recoveryFile = files.at(0);
    QVERIFY(!TestEnv::readFile(recoveryFile).contains(kLater));
    for (const QString &page : files.mid(1))
        QVERIFY2(QFileInfo::exists(page), qPrintable(page));

    ::kill(pid_t(child.processId()), signal);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 128 + signal);
    QVERIFY(TestEnv::readFile(recoveryFile).contains(kTyped + kLater));
    for (const QString &page : files.mid(1))
        QVERIFY2(!QFileInfo::exists(page), qPrintable(page));
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild();
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
