// Open URL on a real X server with a window manager (run through scripts/with-desktop.sh): the
// entry gains and loses the keyboard focus as it does for a user, so what the box does on losing
// it (as the dialog closes) shows here.
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "platform/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/WindowFixture.h"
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
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<WebPeer> m_http;
    HostWindow m_main;
};

void TstWebDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    document() = DocumentModel{};
    m_http = std::make_unique<WebPeer>(QStringLiteral("webpeer.py"));
    QVERIFY(m_http->port());
    m_main = m_fixture->makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstWebDesktop::cleanup()
{
    m_main.reset();
    m_http.reset();
    m_fixture.reset();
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
    auto *commands = m_main.widget()->findChild<WebCommands *>(QStringLiteral("WebCommands"));
    QTRY_VERIFY(!commands->transfer().isBusy());
    QVERIFY(m_http->log().contains(QStringLiteral("GET /dir/PAGE.html ")));
    QCOMPARE(document().sourceUrl, QStringLiteral("http://") + host + QStringLiteral("dir/PAGE.html"));
}

QTEST_MAIN(TstWebDesktop)
#include "tst_webdesktop.moc"
