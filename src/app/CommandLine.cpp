/*
 * Sorts the command line into one of four start actions. The tests depend on their order: a single
 * argument is settled first, so a lone "-n" ends as StartDefault and not as HandOver.
 */
#include "app/CommandLine.h"

#include <QFileInfo>

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

std::optional<int> number(const QStringList &arguments, int index)
{
    // value() yields an empty string past the end of the list, so a missing argument fails the
    // conversion just like text that is no number.
    bool ok = false;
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
    if (n <= 1)
        return action;
    if (arguments.first() != QLatin1String("-n")) {
        // "/home/My" and "notes.txt" become "/home/My notes.txt".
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
    action.left = number(arguments, 1);
    action.top = number(arguments, 2);
    return action;
}
