// The browser engine's start, run as root without the variables that turn its sandbox off: the
// program lives on, says once that the engine runs without its sandbox, and kept the unsaved text
// in its recovery file before the engine started, whether the preview or the form wizard's preview
// starts it. The engine starts once a process, so each case is this test started again as a child.
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "recovery/Recovery.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "web/BrowserEngine.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"
#include "wizards/FormWizard.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QWebEnginePage>
#include <QtTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

constexpr char kChildVariable[] = "QUILLO_TEST_ENGINE_CHILD";
const QString kTyped = QStringLiteral("typed before the preview");

/** Waits for the page to finish loading; true when it loaded. */
bool loads(QWebEnginePage *page, const std::function<void()> &start)
{
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    start();
    return (!loaded.isEmpty() || loaded.wait(30000)) && loaded.last().first().toBool();
}

/** The child: starts the engine the way named and prints what it found, a line each. */
int runChild(const QString &how)
{
    const WindowFixture fixture;
    const HostWindow window = WindowFixture::makeHostWindow();
    if (!window.widget()->isActiveWindow())
        return 2;
    TRecovery *kept = recovery(*window);
    kept->session().setDelays(600000, 600000);
    QTest::keyClicks(window->editor()->focusWidget(), kTyped);

    QStringList found;
    bool loaded = false;
    std::unique_ptr<TFrmWizard> wizard;
    if (how == QLatin1String("preview")) {
        QTest::keyClick(window.widget(), Qt::Key_F5);
        found << QStringLiteral("kept:%1").arg(TestEnv::readFile(kept->session().filePath()).contains(kTyped.toUtf8()));
        loaded = webPreview() && loads(webPreview()->page(), [] {});
    } else {
        wizard = std::make_unique<TFrmWizard>(window.widget());
        found << QStringLiteral("kept:%1").arg(TestEnv::readFile(kept->session().filePath()).contains(kTyped.toUtf8()));
        wizard->show();
        loaded = loads(wizard->previewPage(), [&] { wizard->RefreshBrowser1Click(); });
    }
    found << QStringLiteral("loaded:%1").arg(loaded) << QStringLiteral("status:") + WindowFixture::panel(*window.widget(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    found << QStringLiteral("cut:") + cutOffTexts(window.widget()->statusBar()).join(QLatin1Char(' '));
    // The environment is as it was, for programs started later.
    found << QStringLiteral("variables:%1").arg(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
                                                || qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));

    // Said once: a second preview leaves the status bar alone.
    window->showStatus(QString());
    window.widget()->activateWindow();
    if (!QTest::qWaitForWindowActive(window.widget()))
        return 2;
    QTest::keyClick(window.widget(), Qt::Key_F5);
    found << QStringLiteral("again:") + WindowFixture::panel(*window.widget(), 0);

    const QByteArray out = (found.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    window->editor()->setModified(false);
    return 0;
}

} // namespace

class TestBrowserEngine : public QObject
{
    Q_OBJECT

private slots:
    void startsAsRootWithoutSandbox_data();
    void startsAsRootWithoutSandbox();
};

void TestBrowserEngine::startsAsRootWithoutSandbox_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F5") << QStringLiteral("preview");
    QTest::newRow("form wizard") << QStringLiteral("wizard");
}

void TestBrowserEngine::startsAsRootWithoutSandbox()
{
    QFETCH(QString, how);
    if (geteuid() != 0)
        QSKIP("needs root: the engine's sandbox works for other users");
    const TestEnv env;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test runner turns the sandbox off for every test; this child starts as a user would.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QLatin1String(kChildVariable), how);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(90000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList found = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {QStringLiteral("kept:1"),
                                  QStringLiteral("loaded:1"),
                                  QStringLiteral("status:") + unsandboxedNotice(),
                                  QStringLiteral("cut:"),
                                  QStringLiteral("variables:0"),
                                  QStringLiteral("again:")};
    QCOMPARE(found, expected);
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(qEnvironmentVariable(kChildVariable));
    TestBrowserEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserengine.moc"
