// Open URL on a real X server with a window manager (run through scripts/with-desktop.sh): the
// entry gains and loses the keyboard focus as it does for a user, so what the box does on losing
// it (as the dialog closes) shows here.
#include "app/Document.h"
#include "app/Main.h"
#include "app/Settings.h"
#include "platform/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "web/DownloadHistory.h"
#include "web/OpenURL.h"
#include "web/WebCommands.h"
#include "WebPeer.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

#include <memory>

class TstWebDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enterOpensTheTypedLetterCase();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<WebPeer> m_http;
    std::unique_ptr<TQLMain> m_main;
};

void TstWebDesktop::init()
{
    m_env = std::make_unique<TestEnv>();
    SettingsStore::setInstanceFile(m_env->path(QStringLiteral("config/settings.json")));
    settings() = Settings{};
    document() = DocumentModel{};
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_http = std::make_unique<WebPeer>(QStringLiteral("webpeer.py"));
    QVERIFY(m_http->port());
    m_main = std::make_unique<TQLMain>();
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TstWebDesktop::cleanup()
{
    m_main.reset();
    QCOMPARE(m_prompts->unexpected(), 0);
    m_prompts.reset();
    m_http.reset();
    SettingsStore::setInstanceFile(QString());
    m_env.reset();
}

void TstWebDesktop::enterOpensTheTypedLetterCase()
{
    const QString host = QStringLiteral("127.0.0.1:%1/").arg(m_http->port());
    for (const char *path : {"dir/page.html", "other.html"})
        QVERIFY(DownloadHistory::remember(host + QLatin1String(path), SettingsStore::instance()).ok());
    whenModal<TURLDlg>([host](TURLDlg &dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY2(dialog.Edit1->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QTest::keyClicks(dialog.Edit1, host + QStringLiteral("dir/PAGE.htm"));
        QCOMPARE(dialog.entry(), host + QStringLiteral("dir/PAGE.html"));
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    });
    m_main->action(QStringLiteral("OpenFromWeb1"))->trigger();
    auto *commands = m_main->findChild<WebCommands *>(QStringLiteral("WebCommands"));
    QTRY_VERIFY(!commands->transfer().isBusy());
    QVERIFY(m_http->log().contains(QStringLiteral("GET /dir/PAGE.html ")));
    QCOMPARE(document().sourceUrl, QStringLiteral("http://") + host + QStringLiteral("dir/PAGE.html"));
}

QTEST_MAIN(TstWebDesktop)
#include "tst_webdesktop.moc"
