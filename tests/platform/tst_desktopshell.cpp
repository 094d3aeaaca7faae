// The desktop's default action for files, with the desktop replaced by a recording handler.
#include "platform/DesktopShell.h"
#include "support/OpenRecorder.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStyleFactory>
#include <QtTest>

// Runs the default action on three small files and compares the paths that reach the recorder with
// those the pattern should match. init routes file URLs to the recorder, so no desktop program
// starts, and cleanup ends the routing. The recorder lives through all the tests, so its list is
// emptied before each one. A separate test switches the application style and asks whether visual
// styles are active.
class TstDesktopShell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultAction_data();
    void defaultAction();
    void visualStyles();

private:
    std::unique_ptr<TestEnv> m_env;
    OpenRecorder m_recorder;
};

void TstDesktopShell::init()
{
    m_env = std::make_unique<TestEnv>();
    m_recorder.opened.clear();
    // Qt calls the handler by this name through the meta-object, so it must stay a slot or an
    // invokable method.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
}

void TstDesktopShell::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_env.reset();
}

void TstDesktopShell::defaultAction_data()
{
    // Files in the temporary root: a.htm, b.htm, c.txt. "@" stands for the root.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("one file") << "@/c.txt" << true << QStringList{"@/c.txt"};
    // The lists are compared in order, so a.htm has to be opened before b.htm.
    QTest::newRow("star matches two") << "@/*.htm" << true << QStringList{"@/a.htm", "@/b.htm"};
    QTest::newRow("question mark matches one") << "@/?.txt" << true << QStringList{"@/c.txt"};
    QTest::newRow("missing file") << "@/gone.txt" << false << QStringList{};
    QTest::newRow("pattern matching nothing") << "@/*.gif" << false << QStringList{};
    QTest::newRow("pattern in a missing folder") << "@/nowhere/*.htm" << false << QStringList{};
}

void TstDesktopShell::defaultAction()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QStringList, opened);
    const QString root = m_env->root();
    for (const char *name : {"a.htm", "b.htm", "c.txt"})
        m_env->writeFile(QLatin1String(name), "x");
    QCOMPARE(shellDefaultAction(path.replace(QLatin1Char('@'), root)), result);
    opened.replaceInStrings(QStringLiteral("@"), root);
    QCOMPARE(m_recorder.opened, opened);
    // A wait cursor set during the call must be gone afterwards, on the failing rows too.
    QVERIFY(!QApplication::overrideCursor());
}

void TstDesktopShell::visualStyles()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(visualStylesActive());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(!visualStylesActive());
}

QTEST_MAIN(TstDesktopShell)
#include "tst_desktopshell.moc"
