// The preview page file: its name, its base line, its bytes, the window caption and stored bounds.
#include "app/Document.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"
#include "web/LocalReach.h"
#include "web/PreviewFile.h"

#include <QtTest>

class TestPreviewFile : public QObject
{
    Q_OBJECT

private slots:
    void claimsSmallestFreeName();
    void claimFailsInMissingFolder();
    void baseLine_data();
    void baseLine();
    void baseLineResolvesBesideTheDocument();
    void writesDocumentEncoding_data();
    void writesDocumentEncoding();
    void caption_data();
    void caption();
    void bounds();
    void localReach_data();
    void localReach();
};

void TestPreviewFile::claimsSmallestFreeName()
{
    TestEnv env;
    const QString folder = env.path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(folder));
    const QString first = claimPreviewFile(folder);
    QCOMPARE(first, folder + QStringLiteral("/qltemp1.htm"));
    QVERIFY(QFileInfo::exists(first));
    QCOMPARE(QFileInfo(first).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(claimPreviewFile(folder), folder + QStringLiteral("/qltemp2.htm"));
    // A freed name is taken again; a dangling link counts as taken and is not followed.
    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::link(env.path(QStringLiteral("elsewhere.htm")), folder + QStringLiteral("/qltemp1.htm")));
    QCOMPARE(claimPreviewFile(folder), folder + QStringLiteral("/qltemp3.htm"));
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("elsewhere.htm"))));
}

void TestPreviewFile::claimFailsInMissingFolder()
{
    TestEnv env;
    QCOMPARE(claimPreviewFile(env.path(QStringLiteral("missing"))), QString());
    // No folder (a temporary folder refused): nothing is made in the current folder either.
    QCOMPARE(claimPreviewFile(QString()), QString());
    QVERIFY(!QFileInfo::exists(QStringLiteral("qltemp1.htm")));
}

void TestPreviewFile::baseLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("saved") << "/site/a/page.htm" << R"(<base href="file:///site/a/">)";
    QTest::newRow("blank hash percent") << "/my site/#1 100%/p.htm" << R"(<base href="file:///my%20site/%231%20100%25/">)";
    QTest::newRow("quote") << "/a\"b/p.htm" << R"(<base href="file:///a%22b/">)";
    QTest::newRow("non-ascii") << "/caf\u00e9/p.htm" << R"(<base href="file:///caf%C3%A9/">)";
    QTest::newRow("root") << "/p.htm" << R"(<base href="file:///">)";
    QTest::newRow("untitled text") << "Untitled.txt" << "";
    QTest::newRow("untitled html") << "Untitled.htm" << "";
    QTest::newRow("downloaded") << "%web%/index.htm" << "";
    QTest::newRow("bare name") << "page.htm" << "";
}

void TestPreviewFile::baseLine()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QCOMPARE(previewBaseLine(name), line);
}

void TestPreviewFile::baseLineResolvesBesideTheDocument()
{
    const QString line = previewBaseLine(QStringLiteral("/my site/#1 100%/p.htm"));
    const QString href = line.mid(12, line.size() - 14);
    QCOMPARE(QUrl(href).resolved(QUrl(QStringLiteral("img/a.png"))).toLocalFile(),
             QStringLiteral("/my site/#1 100%/img/a.png"));
}

void TestPreviewFile::writesDocumentEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("written");
    const int utf8 = int(TextEncoding::Utf8);
    const int cp1252 = int(TextEncoding::Windows1252);
    QTest::newRow("saved utf-8") << "/s/p.htm" << utf8 << false << "<p>\u00e9</p>\r\nend"
                                 << QByteArray("<base href=\"file:///s/\">\r\n<p>\xc3\xa9</p>\r\nend\r\n") << utf8;
    QTest::newRow("untitled bom") << "Untitled.htm" << utf8 << true << "x"
                                  << QByteArray("\xef\xbb\xbfx\r\n") << utf8;
    QTest::newRow("1252") << "%web%/a.htm" << cp1252 << false << "\u00e9\u20ac"
                          << QByteArray("\xe9\x80\r\n") << cp1252;
    QTest::newRow("1252 cannot hold") << "%web%/a.htm" << cp1252 << false << "\u4e2d"
                                      << QByteArray("\xe4\xb8\xad\r\n") << utf8;
    QTest::newRow("empty") << "Untitled.htm" << utf8 << false << "" << QByteArray() << utf8;
}

void TestPreviewFile::writesDocumentEncoding()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, written);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("qltemp1.htm"), QByteArray("old, longer content"));
    TextFormat format;
    format.encoding = TextEncoding(encoding);
    format.bom = bom;
    format.lineBreak = LineBreak::Lf; // the page always gets CR LF
    const Result<PreviewPage> result = writePreviewFile(path, name, text, format);
    QVERIFY(result.ok());
    QCOMPARE(int(result.value().encoding), written);
    QCOMPARE(TestEnv::readFile(path), bytes);
}

void TestPreviewFile::caption_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("title") << "My Page" << "My Page - Vantor Quillo";
    QTest::newRow("empty") << "" << "Untitled Document - Vantor Quillo";
    QTest::newRow("path") << "/t/a b/qltemp1.htm" << "Untitled Document - Vantor Quillo";
    QTest::newRow("url") << "file:///t/a b/qltemp1.htm" << "Untitled Document - Vantor Quillo";
    QTest::newRow("encoded url") << "file:///t/a%20b/qltemp1.htm" << "Untitled Document - Vantor Quillo";
    QTest::newRow("file name") << "qltemp1.htm" << "Untitled Document - Vantor Quillo";
    QTest::newRow("other file") << "/t/a b/qltemp2.htm" << "/t/a b/qltemp2.htm - Vantor Quillo";
}

void TestPreviewFile::caption()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QCOMPARE(previewCaption(title, QStringLiteral("/t/a b/qltemp1.htm")), caption);
}

void TestPreviewFile::bounds()
{
    const QRect first(0, 0, 425, 446);
    QCOMPARE(previewBounds(QByteArray::fromHex("0cfeffff000000000000000000000000")), first);
    QCOMPARE(previewBounds(QByteArray("short")), first);
    const QRect placed(-20, 30, 600, 500);
    QCOMPARE(storedPreviewBounds(placed).toHex(), QByteArray("ecffffff1e00000058020000f4010000"));
    QCOMPARE(previewBounds(storedPreviewBounds(placed)), placed);
}

QTEST_GUILESS_MAIN(TestPreviewFile)
void TestPreviewFile::localReach_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<LocalLoad>("load");
    QTest::addColumn<bool>("allowed");
    const LocalLoad media = LocalLoad::Media;
    // The document lies at the top of the test folder, so the barred folders are in its tree.
    QTest::newRow("page file") << QString() << "temp/qltemp1.htm" << LocalLoad::MainFrame << true;
    QTest::newRow("page file as a frame") << QString() << "temp/qltemp1.htm" << LocalLoad::Frame << false;
    QTest::newRow("page file for a script") << QString() << "temp/qltemp1.htm" << LocalLoad::ScriptRequest << false;
    QTest::newRow("untitled: page file only") << QString() << "site/pic.png" << media << false;
    QTest::newRow("beside the document") << "site" << "site/pic.png" << media << true;
    QTest::newRow("below the document") << "site" << "site/img/pic.png" << media << true;
    QTest::newRow("up and out") << "site" << "site/../secret.txt" << media << false;
    QTest::newRow("a sibling named alike") << "site" << "site2/pic.png" << media << false;
    QTest::newRow("a link out of the tree") << "site" << "site/link.png" << media << false;
    QTest::newRow("missing") << "site" << "site/none.png" << media << false;
    QTest::newRow("settings folder") << "" << "config/settings.json" << media << false;
    QTest::newRow("settings folder in the tree") << "." << "config/settings.json" << media << false;
    QTest::newRow("data folder in the tree") << "." << "data/codetemp.dat" << media << false;
    QTest::newRow("other temporary file in the tree") << "." << "temp/qltemp2.htm" << LocalLoad::MainFrame << false;
    QTest::newRow("a link into the settings") << "." << "site/config.png" << media << false;
    QTest::newRow("elsewhere in the tree") << "." << "secret.txt" << media << true;
    QTest::newRow("frame page") << "site" << "site/frame.htm" << LocalLoad::Frame << true;
    QTest::newRow("text as a frame") << "site" << "site/secret.txt" << LocalLoad::Frame << false;
    QTest::newRow("text followed as a link") << "site" << "site/secret.txt" << LocalLoad::MainFrame << true;
    QTest::newRow("settings followed as a link") << "." << "config/settings.json" << LocalLoad::MainFrame << false;
    QTest::newRow("style sheet") << "site" << "site/look.css" << LocalLoad::StyleSheet << true;
    QTest::newRow("text as a style sheet") << "site" << "site/secret.txt" << LocalLoad::StyleSheet << false;
    QTest::newRow("script") << "site" << "site/code.js" << LocalLoad::Script << true;
    QTest::newRow("text as a script") << "site" << "site/secret.txt" << LocalLoad::Script << false;
    QTest::newRow("script request") << "site" << "site/secret.txt" << LocalLoad::ScriptRequest << false;
    QTest::newRow("script request of a page") << "site" << "site/frame.htm" << LocalLoad::ScriptRequest << false;
}

void TestPreviewFile::localReach()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(LocalLoad, load);
    QFETCH(bool, allowed);
    const TestEnv env;
    for (const char *name : {"temp/qltemp1.htm", "temp/qltemp2.htm", "site/pic.png", "site/img/pic.png", "site2/pic.png",
                             "site/frame.htm", "site/look.css", "site/code.js", "site/secret.txt", "secret.txt",
                             "config/settings.json", "data/codetemp.dat"})
        env.writeFile(QString::fromLatin1(name), "x");
    QVERIFY(QFile::link(env.path(QStringLiteral("secret.txt")), env.path(QStringLiteral("site/link.png"))));
    QVERIFY(QFile::link(env.path(QStringLiteral("config/settings.json")), env.path(QStringLiteral("site/config.png"))));
    LocalReach reach;
    reach.pageFile = env.path(QStringLiteral("temp/qltemp1.htm"));
    reach.folder = folder.isEmpty() ? QString() : QDir::cleanPath(env.path(folder));
    reach.barred = {env.path(QStringLiteral("config")), env.path(QStringLiteral("data")), env.path(QStringLiteral("temp"))};
    QCOMPARE(mayLoadLocalFile(reach, env.path(file), load), allowed);
}

#include "tst_previewfile.moc"
