// `cpack -G DEB` into a temporary folder: the package holds what a Debian user expects, names its
// dependencies, passes the validators that are installed, and its program answers --version and
// --help without a display.
#include "app/Version.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives external programs to build the Debian package once, unpack it and inspect the result from
// outside. initTestCase runs before the other tests and fills m_deb and m_root, on which they all
// depend; if it fails, QtTest runs none of them. Each child process goes through run, which
// returns exit code and output together, so a test can assert on the code and show the output as
// its failure message.
struct Run
{
    // Stays -1 when the program could not start, crashed or ran out of time, so a comparison with
    // 0 fails in all these cases.
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends. Arguments go to it as a list without a shell, so paths with
// blanks need no quoting. An empty folder leaves the child in the test's own working directory.
Run run(const QString &program, const QStringList &arguments, const QString &folder = QString(),
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // Error messages mostly go to standard error; merging puts them into output, where the failed
    // checks print them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(env);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run result;
    // The limit is 300000 ms, five minutes. The call also returns false for a program that never
    // started. After kill the second wait lets the child end before QProcess is destroyed.
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("did not finish: ") + program;
        return result;
    }
    // exitCode() means something only after a normal exit, so a crash is mapped to -1 here.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

} // namespace

class TstPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files();
    void controlFields();
    void validators_data();
    void validators();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();

private:
    QString field(const QString &name) const;

    // Deletes the folder with the test object, so the paths in m_deb and m_root are valid only as
    // long as it lives.
    QTemporaryDir m_out;
    QString m_deb;
    QString m_root; // the package's files, unpacked
};

void TstPackage::initTestCase()
{
    QVERIFY(m_out.isValid());
    // cpack reads its configuration from the working directory, hence the build folder as the last
    // argument, while -B sends the package to the temporary folder. Both macros must expand to
    // string literals for QStringLiteral.
    const Run pack = run(QStringLiteral(QUILLO_CPACK_COMMAND), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                                  QStringLiteral("-B"), m_out.path()},
                         QStringLiteral(QUILLO_BUILD_DIR));
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("quillo_*.deb")}, QDir::Files);
    // Must come before debs.first(), which needs a list that is not empty.
    QCOMPARE(debs.size(), 1);
    m_deb = m_out.filePath(debs.first());
    // The underscore after the version ends it: for version 1.2 the prefix is quillo_1.2_, which a
    // file named quillo_1.20_amd64.deb does not match.
    QVERIFY2(debs.first().startsWith(QStringLiteral("quillo_%1_").arg(QLatin1String(kQuilloVersion))),
             qPrintable(debs.first()));
    m_root = m_out.filePath(QStringLiteral("root"));
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
}

// Asked for one field, dpkg-deb prints the bare value without the field's name; trimmed() removes
// the line break after it, so callers can compare exactly.
QString TstPackage::field(const QString &name) const
{
    return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, name}).output.trimmed();
}

void TstPackage::files()
{
    const QStringList wanted{
        QStringLiteral("usr/bin/quillo"),
        QStringLiteral("usr/share/quillo/help/Overview.htm"),
        QStringLiteral("usr/share/quillo/data/codetemp.dat"),
        QStringLiteral("usr/share/quillo/data/activex.txt"),
        QStringLiteral("usr/share/quillo/data/html5.htm"),
        QStringLiteral("usr/share/applications/quillo.desktop"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/quillo.svg"),
        QStringLiteral("usr/share/metainfo/com.vantor.quillo.metainfo.xml"),
        QStringLiteral("usr/share/man/man1/quillo.1.gz"),
        QStringLiteral("usr/share/doc/quillo/copyright"),
        QStringLiteral("usr/share/doc/quillo/changelog.gz"),
    };
    for (const QString &file : wanted)
        QVERIFY2(QFileInfo(m_root + QLatin1Char('/') + file).isFile(), qPrintable(file));
    // isFile() says nothing about the mode bits, and answersWithoutDisplay starts this very file.
    QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/bin/quillo")).isExecutable());
    // Everything below /usr: nothing in /usr/local, nothing of the build tree.
    const QStringList top = QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(top, QStringList{QStringLiteral("usr")});
    // The manual page names the version it documents.
    const Run man = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), m_root + QStringLiteral("/usr/share/man/man1/quillo.1.gz")});
    QVERIFY(man.output.startsWith(QStringLiteral(".TH QUILLO 1 ")));
    QVERIFY(man.output.contains(QStringLiteral("\"Quillo %1\"").arg(QLatin1String(kQuilloVersion))));
}

void TstPackage::controlFields()
{
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("quillo"));
    // An exact comparison: a Debian revision, as in 1.2-1, would fail it.
    QCOMPARE(field(QStringLiteral("Version")), QLatin1String(kQuilloVersion));
    QCOMPARE(field(QStringLiteral("Section")), QStringLiteral("editors"));
    QVERIFY(!field(QStringLiteral("Maintainer")).isEmpty());
    QVERIFY(field(QStringLiteral("Homepage")).startsWith(QStringLiteral("https://")));
    // Computed from the libraries the program links, plus the plugins it loads at run time.
    const QString depends = field(QStringLiteral("Depends"));
    // Names are matched as substrings, so version limits and suffixes do not matter: libsodium is
    // found in "libsodium23 (>= 1.0.18)".
    for (const char *package : {"libqt6widgets6", "libqscintilla2-qt6", "libqt6webenginewidgets6", "libcurl4",
                                "libhunspell", "libsodium", "qt6-qpa-plugins", "libqt6svg6"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(package + QStringLiteral(" in ") + depends));
    QVERIFY(field(QStringLiteral("Recommends")).contains(QStringLiteral("hunspell-en-us")));
}

void TstPackage::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // the unpacked root is put before a relative path
    // --fail-on makes lintian's exit code report warnings as well as errors, and validators looks
    // at that code alone.
    QTest::newRow("lintian") << QStringLiteral("lintian")
                             << QStringList{QStringLiteral("--allow-root"), QStringLiteral("--fail-on"),
                                            QStringLiteral("error,warning"), QString()};
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList{QStringLiteral("usr/share/applications/quillo.desktop")};
    QTest::newRow("AppStream") << QStringLiteral("appstreamcli")
                               << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                              QStringLiteral("usr/share/metainfo/com.vantor.quillo.metainfo.xml")};
}

void TstPackage::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // A missing validator skips its own row; the rows of the other tools still run.
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    // Three forms occur: an empty argument becomes the package's path, one starting with usr/ gets
    // m_root in front, and options such as --no-net pass unchanged. QFETCH made a copy, so the
    // table row is not altered.
    for (QString &argument : arguments) {
        if (argument.isEmpty())
            argument = m_deb;
        else if (argument.startsWith(QLatin1String("usr/")))
            argument = m_root + QLatin1Char('/') + argument;
    }
    const Run check = run(program, arguments);
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void TstPackage::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start");
    // The line break is part of the expected start, so a longer version that merely begins with
    // the right one fails.
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Quillo %1\n").arg(QLatin1String(kQuilloVersion));
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: quillo [FILE]\n");
}

void TstPackage::answersWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, start);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a value such as offscreen would let a program that needs a
    // display start without one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    const Run answer = run(m_root + QStringLiteral("/usr/bin/quillo"), {option}, QString(), env);
    QCOMPARE(answer.exitCode, 0);
    QVERIFY2(answer.output.startsWith(start), qPrintable(answer.output));
}

// Creates a QCoreApplication, so the test itself also runs on a machine without a display.
QTEST_GUILESS_MAIN(TstPackage)
#include "tst_package.moc"
