// `cmake --install` into a temporary prefix: the program, its help and data where it looks for them,
// the desktop entry and the icon; the installed program starts and uses its own files.
#include "help/HelpTopics.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedFilesComeFromThePrefix();
    void desktopEntryAndIcon();
    void installedProgramStarts();

private:
    std::unique_ptr<TestEnv> m_env;
    QTemporaryDir m_prefix;
};

void TstInstall::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUILLO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUILLO_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void TstInstall::shippedFilesComeFromThePrefix()
{
    const QString share = m_prefix.filePath(QStringLiteral("share/quillo"));
    const QStringList roots = AppPaths::shippedRoots(m_prefix.filePath(QStringLiteral("bin")));
    // An installed program never falls back on a source tree.
    for (const QString &root : roots)
        QVERIFY2(QDir::cleanPath(root).startsWith(m_prefix.path()), qPrintable(root));

    QStringList wanted{QStringLiteral("data/codetemp.dat"), QStringLiteral("data/activex.txt"),
                       QStringLiteral("data/html5.htm")};
    for (HelpTopic topic : allHelpTopics())
        wanted << QStringLiteral("help/") + helpTopicName(topic) + QStringLiteral(".htm");
    for (const QString &file : wanted)
        QVERIFY2(QFileInfo::exists(share + QLatin1Char('/') + file), qPrintable(file));
}

void TstInstall::desktopEntryAndIcon()
{
    const QString entryPath = m_prefix.filePath(QStringLiteral("share/applications/quillo.desktop"));
    QVERIFY(QFileInfo::exists(entryPath));
    QSettings entry(entryPath, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Vantor Quillo"));
    // One file per start: each further document opens in a further window.
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("quillo %f"));
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    QVERIFY(QFileInfo::exists(m_prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral("bin/quillo"))).isExecutable());
    // QSettings reads the semicolon list as one string: the file's own line is what desktops read.
    QFile file(entryPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("\nMimeType=text/html;")));
    QVERIFY(text.contains(QStringLiteral(";text/plain;")));
}

void TstInstall::installedProgramStarts()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(m_prefix.filePath(QStringLiteral("bin/quillo")), {});
    QVERIFY(program.waitForStarted());
    // Still running after its window was shown: its libraries and files were found.
    QVERIFY2(!program.waitForFinished(3000), program.readAll().constData());
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
}

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
