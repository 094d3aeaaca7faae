// The browser engine's start, run as root without the variable that turns its sandbox off: the
// process lives on, says once that the engine runs without its sandbox, and kept the unsaved text
// in its recovery file before the engine started. Each run of this test can start the engine once.
#include "app/Main.h"
#include "app/Settings.h"
#include "controls/zkRichEdit.h"
#include "platform/SettingsStore.h"
#include "recovery/Recovery.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"
#include "web/BrowserEngine.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"

#include <QLabel>
#include <QStatusBar>
#include <QWebEnginePage>
#include <QtTest>

#include <unistd.h>

class TestBrowserEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // The test runner turns the sandbox off for every test; this one starts as a user would.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    }

private slots:
    void startsAsRootWithoutSandbox();
};

void TestBrowserEngine::startsAsRootWithoutSandbox()
{
    if (geteuid() != 0)
        QSKIP("needs root: the engine's sandbox works for other users");
    const TestEnv env;
    SettingsStore::setInstanceFile(env.path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    const ScriptedPrompts prompts;
    TQLMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TRecovery *kept = recovery(window);
    QVERIFY(kept);
    kept->session().setDelays(600000, 600000);
    QTest::keyClicks(window.editor()->focusWidget(), QStringLiteral("typed before the preview"));
    QVERIFY(!QFileInfo::exists(kept->session().filePath()));

    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY(QFileInfo::exists(kept->session().filePath()));
    QVERIFY(TestEnv::readFile(kept->session().filePath()).contains("typed before the preview"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("StatPanel0"))->text(), unsandboxedNotice());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QStringList cut = cutOffTexts(window.statusBar());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    TWebPreview *preview = webPreview();
    QVERIFY(preview);
    QSignalSpy loaded(preview->page(), &QWebEnginePage::loadFinished);
    QVERIFY(loaded.wait(30000));
    QVERIFY(loaded.first().first().toBool());
    // The environment is as it was, for programs started later.
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));

    // Said once: a second preview leaves the status bar alone.
    window.showStatus(QString());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("StatPanel0"))->text(), QString());
    window.editor()->setModified(false);
    window.close();
}

QTEST_MAIN(TestBrowserEngine)
#include "tst_browserengine.moc"
