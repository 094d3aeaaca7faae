// The command line as the window reads it when first shown.
#include "app/CommandLine.h"
#include "support/TestEnv.h"

#include <QtTest>

// QtTest keeps the values of a data row as metatypes; without these declarations the two enums may
// not be used as column types.
Q_DECLARE_METATYPE(CommandLineAction::Kind)
Q_DECLARE_METATYPE(ProgramOption)

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void handOverPositions_data();
    void handOverPositions();
    void programOptions_data();
    void programOptions();

private:
    // Lives as long as the test object, so the files that parse_data() writes are still on disk
    // when the rows of parse() run.
    TestEnv m_env;
};

void TstCommandLine::parse_data()
{
    // The folder name holds a blank on purpose: the row with two arguments needs a real file whose
    // path was split there.
    m_env.writeFile(QStringLiteral("My Pages/index.htm"), "<p>");
    m_env.writeFile(QStringLiteral("page.htm"), "<p>");
    QDir(m_env.root()).mkpath(QStringLiteral("folder"));
    const QString root = m_env.root() + QLatin1Char('/');

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineAction::Kind>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("no arguments") << QStringList() << CommandLineAction::StartDefault << QString();
    QTest::newRow("one file") << QStringList{root + "page.htm"} << CommandLineAction::OpenFile << root + "page.htm";
    // The arguments are put together again with a blank between them: root + "My" and
    // "Pages/index.htm" give the path of the file written above, so it is opened.
    QTest::newRow("path with a blank in two arguments")
        << QStringList{root + "My", "Pages/index.htm"} << CommandLineAction::OpenFile << root + "My Pages/index.htm";
    QTest::newRow("one folder") << QStringList{root + "folder"} << CommandLineAction::StartDefault << QString();
    QTest::newRow("one missing file") << QStringList{root + "nothing.htm"} << CommandLineAction::StartDefault << QString();
    // The number of arguments decides when no file is found: a single one, be it a folder or a
    // missing file, still gives StartDefault, while two or more give Nothing.
    QTest::newRow("two arguments naming nothing") << QStringList{root + "no", "such"} << CommandLineAction::Nothing << QString();
    QTest::newRow("-n alone") << QStringList{"-n"} << CommandLineAction::StartDefault << QString();
    // The option is case-sensitive. "-N" is taken as the first word of a path, and as "-N 10 20"
    // names no file, the result is Nothing. A lone "-n" above is no hand-over either.
    QTest::newRow("-N is no hand-over") << QStringList{"-N", "10", "20"} << CommandLineAction::Nothing << QString();
    QTest::newRow("hand-over") << QStringList{"-n", "10", "20"} << CommandLineAction::HandOver << QString();
}

void TstCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineAction::Kind, kind);
    QFETCH(QString, path);
    const CommandLineAction action = parseCommandLine(arguments);
    QCOMPARE(action.kind, kind);
    // The path is filled for OpenFile only; the rows of the other kinds expect it empty.
    QCOMPARE(action.path, path);
}

void TstCommandLine::handOverPositions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("left"); // -1: unchanged
    QTest::addColumn<int>("top");
    QTest::newRow("both") << QStringList{"-n", "120", "80"} << 120 << 80;
    // The two numbers are read independently: a bad or missing top leaves left at 120, and a bad
    // left does not stop top from becoming 80. It is a hand-over in all these rows.
    QTest::newRow("top no number") << QStringList{"-n", "120", "abc"} << 120 << -1;
    QTest::newRow("top missing") << QStringList{"-n", "120"} << 120 << -1;
    QTest::newRow("left no number") << QStringList{"-n", "x", "80"} << -1 << 80;
}

void TstCommandLine::handOverPositions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, left);
    QFETCH(int, top);
    const CommandLineAction action = parseCommandLine(arguments);
    QCOMPARE(action.kind, CommandLineAction::HandOver);
    // An unset position is turned into -1 to compare it with the column. A row could therefore not
    // tell a real -1 from no value.
    QCOMPARE(action.left.value_or(-1), left);
    QCOMPARE(action.top.value_or(-1), top);
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"

void TstCommandLine::programOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ProgramOption>("option");
    QTest::newRow("--version") << QStringList{"--version"} << ProgramOption::Version;
    QTest::newRow("-v") << QStringList{"-v"} << ProgramOption::Version;
    QTest::newRow("--help") << QStringList{"--help"} << ProgramOption::Help;
    QTest::newRow("-h") << QStringList{"-h"} << ProgramOption::Help;
    QTest::newRow("no arguments") << QStringList() << ProgramOption::None;
    QTest::newRow("a file") << QStringList{"page.htm"} << ProgramOption::None;
    QTest::newRow("hand-over") << QStringList{"-n", "120", "80"} << ProgramOption::None;
    // A bad position does not turn the hand-over into a program option, nor into an error.
    QTest::newRow("-n with no number") << QStringList{"-n", "120", "top"} << ProgramOption::None;
    // After a path's first word the rest is the path's, even when it looks like an option.
    QTest::newRow("path with a blank before --help") << QStringList{"My", "--help"} << ProgramOption::None;
    // An option counts only if everything after it is understood: "--help" alone gives Help, but
    // with "-x" behind it the result is None.
    QTest::newRow("an option and an unknown one") << QStringList{"--help", "-x"} << ProgramOption::None;
}

void TstCommandLine::programOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(ProgramOption, option);
    QCOMPARE(programOption(arguments), option);
}
