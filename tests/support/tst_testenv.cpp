// The temporary home of the tests: every variable it changes comes back as it was, and the
// folder goes unless a child process keeps it for its parent.
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

// Tests TestEnv by letting one live in an inner block and checking what is left once its
// destructor has run.
class TstTestEnv : public QObject
{
    Q_OBJECT

private slots:
    void variablesRestored_data();
    void variablesRestored();
    void folderRemovedUnlessKept_data();
    void folderRemovedUnlessKept();
};

void TstTestEnv::variablesRestored_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("set");
    // Six variables with two rows each, because restoring a set variable and an unset one takes
    // different branches.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        QTest::addRow("%s set", name) << QByteArray(name) << true;
        QTest::addRow("%s unset", name) << QByteArray(name) << false;
    }
}

void TstTestEnv::variablesRestored()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, set);
    // The value from outside is put aside, since the test sets or unsets the variable itself
    // before TestEnv sees it.
    const QByteArray before = qgetenv(name.constData());
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    if (set)
        qputenv(name.constData(), "/nowhere/" + name);
    else
        qunsetenv(name.constData());
    {
        TestEnv env;
        const QString now = qEnvironmentVariable(name.constData());
        // The slash matters: without it, a neighbouring folder whose name merely begins with the
        // root's name would pass.
        QVERIFY2(now.startsWith(env.root() + QLatin1Char('/')), qPrintable(now));
        QVERIFY(QDir(now).exists());
    }
    // Checked apart from the value, because an unset variable and an empty one both read as empty
    // bytes.
    QCOMPARE(qEnvironmentVariableIsSet(name.constData()), set);
    if (set)
        QCOMPARE(qgetenv(name.constData()), "/nowhere/" + name);
    if (wasSet)
        qputenv(name.constData(), before);
    else
        qunsetenv(name.constData());
}

void TstTestEnv::folderRemovedUnlessKept_data()
{
    QTest::addColumn<TestEnv::Folder>("folder");
    QTest::newRow("removed") << TestEnv::Folder::Removed;
    QTest::newRow("kept") << TestEnv::Folder::Kept;
}

void TstTestEnv::folderRemovedUnlessKept()
{
    QFETCH(TestEnv::Folder, folder);
    QString root;
    QString file;
    {
        // Only the two path strings outlive this block.
        const TestEnv env(folder);
        root = env.root();
        file = env.writeFile(QStringLiteral("data/left.txt"), "left for the parent");
    }
    // Runs on every way out, a failed comparison included; in the "removed" row there is nothing
    // left to delete.
    const auto removeKept = qScopeGuard([&] { QDir(root).removeRecursively(); });
    // readFile() returns empty bytes for a missing file, which differs from the text written
    // above, so the contents alone tell whether the folder stayed.
    QCOMPARE(TestEnv::readFile(file), folder == TestEnv::Folder::Kept ? QByteArray("left for the parent") : QByteArray());
}

// A core application is enough here, so the test needs no display.
QTEST_GUILESS_MAIN(TstTestEnv)
#include "tst_testenv.moc"
