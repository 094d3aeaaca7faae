// Open From Web without a network: the address rules, the download history and what a downloaded
// page does to the document.
#include "app/DocumentCommands.h"
#include "app/History.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "platform/SettingsStore.h"
#include "support/CommandFixture.h"
#include "support/RecordingHost.h"
#include "web/DownloadHistory.h"
#include "web/WebAddress.h"

#include <QtTest>

#include <memory>

class TstWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void completeAddress_data();
    void completeAddress();
    void allowedAddresses_data();
    void allowedAddresses();
    void loginRemoved_data();
    void loginRemoved();
    void segment_data();
    void segment();
    void historyKeepsTwentyNewestFirst();
    void historyIgnoresCaseDuplicates();
    void downloadedPageBecomesTheDocument();
    void failedDownloadKeepsTheDocument();
    void leftWebPageGoesToHistoryByAddress();

private:
    std::unique_ptr<CommandFixture> m_fixture;
    std::unique_ptr<MemoryEditor> m_editor;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<DocumentModel> m_model;
    std::unique_ptr<DocumentCommands> m_docs;
};

void TstWebAddress::init()
{
    m_fixture = std::make_unique<CommandFixture>();
    history().clear();
    m_editor = std::make_unique<MemoryEditor>();
    m_host = std::make_unique<RecordingHost>();
    m_model = std::make_unique<DocumentModel>();
    m_docs = std::make_unique<DocumentCommands>(*m_editor, *m_model, *m_host, settings());
}

void TstWebAddress::cleanup()
{
    m_docs.reset();
    m_model.reset();
    m_host.reset();
    m_editor.reset();
    m_fixture.reset();
}

void TstWebAddress::completeAddress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("address");
    QTest::newRow("no scheme") << "host/index.html" << "http://host/index.html";
    QTest::newRow("capital scheme unchanged") << "HTTP://Host/a.htm" << "HTTP://Host/a.htm";
    QTest::newRow("https requested as typed") << "https://host/a.htm" << "https://host/a.htm";
    QTest::newRow("other scheme kept, then refused") << "ftp://host/a.htm" << "ftp://host/a.htm";
    QTest::newRow("http:// only in the query gets the scheme") << "host/go?to=http://x" << "http://host/go?to=http://x";
}

void TstWebAddress::completeAddress()
{
    QFETCH(QString, entry);
    QTEST(completeWebAddress(entry), "address");
}

void TstWebAddress::allowedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http") << "http://host/a.htm" << true;
    QTest::newRow("https, capitals") << "HTTPS://host:8443/" << true;
    QTest::newRow("ftp") << "ftp://host/a.htm" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "http:///a.htm" << false;
    QTest::newRow("blank in host") << "http://ho st/a.htm" << false;
}

void TstWebAddress::allowedAddresses()
{
    QFETCH(QString, address);
    QTEST(isWebAddressAllowed(address), "allowed");
}

void TstWebAddress::loginRemoved_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user and password") << "http://ann:s3cret@host/a.htm" << "http://host/a.htm";
    QTest::newRow("@ in the password") << "https://ann:p@ss@host" << "https://host";
    QTest::newRow("@ in the path stays") << "http://host/mail@x.htm" << "http://host/mail@x.htm";
    QTest::newRow("@ in the query stays") << "http://host?to=a@b" << "http://host?to=a@b";
    QTest::newRow("no scheme: unchanged") << "host/a.htm" << "host/a.htm";
}

void TstWebAddress::loginRemoved()
{
    QFETCH(QString, address);
    QTEST(addressWithoutLogin(address), "shown");
}

void TstWebAddress::segment_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("segment");
    QTest::newRow("page") << "http://host/dir/page.html" << "page.html";
    QTest::newRow("host only") << "http://host" << "host";
    QTest::newRow("host and port") << "http://host:8080" << "8080";
    QTest::newRow("query kept") << "http://host/a.asp?id=1" << "a.asp?id=1";
}

void TstWebAddress::segment()
{
    QFETCH(QString, address);
    QTEST(webSegment(address), "segment");
}

void TstWebAddress::historyKeepsTwentyNewestFirst()
{
    SettingsStore &store = SettingsStore::instance();
    QVERIFY(DownloadHistory::load(store).isEmpty());
    for (int i = 1; i <= 21; ++i)
        QVERIFY(DownloadHistory::remember(QStringLiteral("host/page%1.htm").arg(i), store).ok());
    const QStringList entries = DownloadHistory::load(store);
    QCOMPARE(entries.size(), 20);
    QCOMPARE(entries.first(), QStringLiteral("host/page21.htm"));
    QCOMPARE(entries.last(), QStringLiteral("host/page2.htm"));
}

void TstWebAddress::historyIgnoresCaseDuplicates()
{
    SettingsStore &store = SettingsStore::instance();
    DownloadHistory::remember(QStringLiteral("host/a.htm"), store);
    DownloadHistory::remember(QStringLiteral("host/b.htm"), store);
    DownloadHistory::remember(QStringLiteral("HOST/A.HTM"), store);
    QCOMPARE(DownloadHistory::load(store), (QStringList{QStringLiteral("host/b.htm"), QStringLiteral("host/a.htm")}));
}

void TstWebAddress::downloadedPageBecomesTheDocument()
{
    m_editor->setText(QStringLiteral("old"));
    m_docs->showWebDocument(QStringLiteral("http://ann:s3cret@host/dir/page.html"), QByteArray("caf\xe9\r\n"));
    QCOMPARE(m_editor->text(), QStringLiteral("caf\u00e9\r\n"));
    QCOMPARE(m_model->fileName, QStringLiteral("%web%/page.html"));
    QCOMPARE(m_model->format.encoding, TextEncoding::Windows1252);
    QCOMPARE(m_model->sourceUrl, QStringLiteral("http://host/dir/page.html"));
    QCOMPARE(m_model->fileTime, 0);
    QCOMPARE(m_host->title, QStringLiteral("page.html"));
    QVERIFY(!m_editor->isModified());
    QCOMPARE(m_host->status, QString());
}

void TstWebAddress::failedDownloadKeepsTheDocument()
{
    m_docs->newTextDocument();
    m_docs->webDocumentFailed(QStringLiteral("http://host/missing.htm"));
    QCOMPARE(m_host->status, QStringLiteral(" Download failed"));
    QCOMPARE(m_editor->text(), QString());
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));
    QCOMPARE(m_model->sourceUrl, QStringLiteral("http://host/missing.htm"));
}

void TstWebAddress::leftWebPageGoesToHistoryByAddress()
{
    m_docs->showWebDocument(QStringLiteral("http://host/R&D/page.html"), QByteArray("text"));
    m_docs->newTextDocument();
    QCOMPARE(history().entries(), QStringList{QStringLiteral("http://host/R&&D/page.html")});
}

QTEST_GUILESS_MAIN(TstWebAddress)
#include "tst_webaddress.moc"
