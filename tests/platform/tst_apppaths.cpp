// The private temporary folder: made so that no other user can have made it first, checked before
// anything goes in, refused when another user could read or replace what is put there.
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Checks the temporary folder by its path, its mode bits and the text reported on refusal. Every
// test runs between init and cleanup, which give it a TestEnv of its own and take it away again.
// With the runtime folder in place the expected path is fixed and can be compared whole; with
// XDG_RUNTIME_DIR unset only the parent, the prefix and the mode are known. The refusal rows put
// something unfit at the fixed path before they ask for the folder.
class TstAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runtimeFolderWhenSet();
    void madeFolderWithoutRuntimeFolder();
    void unsafeFolderRefused_data();
    void unsafeFolderRefused();

private:
    std::unique_ptr<TestEnv> m_env;
};

namespace {

// lstat describes a symbolic link itself, not its target. A failed call gives 0, which differs
// from the 0700 the callers expect, so a missing folder fails their comparison.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

void TstAppPaths::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstAppPaths::cleanup()
{
    // Emptied here because the assignment in init would otherwise construct the new TestEnv before
    // destroying the old one.
    m_env.reset();
}

void TstAppPaths::runtimeFolderWhenSet()
{
    const QString expected = m_env->path(QStringLiteral("runtime/quillo"));
    QString problem;
    QCOMPARE(AppPaths::tempFolder(&problem), expected);
    QCOMPARE(problem, QString());
    QCOMPARE(modeOf(expected), mode_t(0700));
    QCOMPARE(AppPaths::tempFolder(), expected);
}

void TstAppPaths::madeFolderWithoutRuntimeFolder()
{
    qunsetenv("XDG_RUNTIME_DIR");
    // The old predictable name, made beforehand for anyone to use, is not taken.
    const QString base = QDir::tempPath();
    const QString predictable = base + QStringLiteral("/quillo-") + qEnvironmentVariable("USER", QStringLiteral("user"));
    QVERIFY(QDir().mkpath(predictable));
    // The mode given by mkpath depends on the umask; chmod is not narrowed by it.
    QCOMPARE(::chmod(QFile::encodeName(predictable).constData(), 0777), 0);

    const QString folder = AppPaths::tempFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder != predictable);
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(base).absoluteFilePath());
    QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("quillo-")));
    QCOMPARE(modeOf(folder), mode_t(0700));
    // The same folder for the rest of the process, as long as it stays private.
    QCOMPARE(AppPaths::tempFolder(), folder);
    // Once others may use the remembered folder, the next call has to return a different one,
    // neither the old path nor an empty string.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString again = AppPaths::tempFolder();
    QVERIFY(!again.isEmpty());
    QVERIFY(again != folder);
}

void TstAppPaths::unsafeFolderRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("made beforehand, mode 0777") << "open" << "others may use it (mode 0777, not 0700).";
    QTest::newRow("symbolic link to a private folder") << "link" << "it is a symbolic link.";
    QTest::newRow("a file") << "file" << "it is not a folder.";
    QTest::newRow("another user's") << "foreign" << "it belongs to another user.";
}

void TstAppPaths::unsafeFolderRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString path = m_env->path(QStringLiteral("runtime/quillo"));
    const QByteArray encoded = QFile::encodeName(path);
    // For "foreign" the mode stays 0700, so the owner is the only ground for refusal.
    if (kind == QLatin1String("open") || kind == QLatin1String("foreign")) {
        QCOMPARE(::mkdir(encoded.constData(), 0700), 0);
        if (kind == QLatin1String("open"))
            QCOMPARE(::chmod(encoded.constData(), 0777), 0);
        else if (::geteuid() != 0 || ::chown(encoded.constData(), 65534, 65534) != 0)
            QSKIP("giving a folder to another user needs root");
    } else if (kind == QLatin1String("link")) {
        const QString target = m_env->path(QStringLiteral("elsewhere"));
        QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
        // The second argument is the link's own name. The target is private and ours, so only the
        // link can be refused.
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(!m_env->writeFile(QStringLiteral("runtime/quillo"), "x").isEmpty());
    }
    QString problem;
    // Has to come before the call that warns; the test also fails if no such warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be used")));
    QCOMPARE(AppPaths::tempFolder(&problem), QString());
    QCOMPARE(problem, QStringLiteral("The temporary folder \"") + path + QStringLiteral("\" cannot be used: ") + why);
}

QTEST_GUILESS_MAIN(TstAppPaths)
#include "tst_apppaths.moc"
