/*
 * Sorts the arguments in two independent passes: programOption() recognises the program's own
 * options, and parseCommandLine() reads the arguments as a document to open or a hand-over. Both
 * only classify and return a value; opening, printing or exiting is left to the caller. The file
 * system is asked just to tell whether a path is an existing file.
 */
#include "app/CommandLine.h"

#include "app/Version.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::optional<int> number(const QStringList &arguments, int index)
{
    bool ok = false;
    // value() yields an empty string past the end of the list and toInt() rejects that, so a
    // missing position and a non-numeric one both become nullopt. A negative one such as "-20" is
    // accepted.
    const int value = arguments.value(index).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

CommandLineAction parseCommandLine(const QStringList &arguments)
{
    CommandLineAction action;
    const qsizetype n = arguments.size();
    if (n == 1 && isFile(arguments.first())) {
        action.kind = CommandLineAction::OpenFile;
        action.path = arguments.first();
        return action;
    }
    // A single argument that is no file, a lone "-n" included, ends here as StartDefault.
    if (n <= 1)
        return action;
    if (arguments.first() != QLatin1String("-n")) {
        // "my" and "notes.txt" are tried as "my notes.txt".
        const QString joined = (arguments.join(QLatin1Char(' ')) + QLatin1Char(' ')).trimmed();
        if (!isFile(joined)) {
            action.kind = CommandLineAction::Nothing;
            return action;
        }
        action.kind = CommandLineAction::OpenFile;
        action.path = joined;
        return action;
    }
    action.kind = CommandLineAction::HandOver;
    // "-n 40 60" gives left 40 and top 60; further arguments are ignored.
    action.left = number(arguments, 1);
    action.top = number(arguments, 2);
    return action;
}

ProgramOption programOption(const QStringList &arguments)
{
    // The parser skips the first list element as the program name, so one is put in front of the
    // arguments below.
    QCommandLineParser parser;
    // After a file name every word belongs to it: a path with blanks arrives in several arguments.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(version);
    parser.addOption(help);
    // An unknown option ("-n") fails the parse: such a command line is the document's.
    if (!parser.parse(QStringList{QStringLiteral("quillo")} + arguments))
        return ProgramOption::None;
    if (parser.isSet(version))
        return ProgramOption::Version;
    if (parser.isSet(help))
        return ProgramOption::Help;
    return ProgramOption::None;
}

QString versionText()
{
    return QStringLiteral("Quillo %1\n").arg(QLatin1String(kQuilloVersion));
}

QString usageText()
{
    return QStringLiteral(
        "Usage: quillo [FILE]\n"
        "       quillo -n LEFT TOP\n"
        "Vantor Quillo, an editor for web pages and plain text written by hand.\n"
        "\n"
        "  FILE           the document to open; a path with blanks may come unquoted,\n"
        "                 in several arguments\n"
        "  -n LEFT TOP    a new window at LEFT, TOP (pixels) that takes over the text\n"
        "                 another Quillo window handed over\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n");
}
