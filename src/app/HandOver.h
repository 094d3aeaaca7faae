#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <functional>

class EditingInterface;

/**
 * Further windows: each is a process of its own, started with "-n", the starting window's left + 20
 * and top + 20. The text it begins with travels in a hand-over file of its own in the data folder
 * (created exclusively, 0600, UTF-8), whose path only the new process learns, through the
 * environment variable kHandOverVariable; the command line stays "-n L T".
 */
namespace HandOver {

constexpr char kHandOverVariable[] = "QUILLO_HANDOVER";

/** The arguments after the program path: "-n", left + 20, top + 20. */
QStringList newWindowArguments(int left, int top);

/**
 * Starts the program with the arguments; handOverPath is put into the new process's environment,
 * or removed from it when empty. Fails with the error text when the process did not start.
 */
using Launcher = std::function<Result<void>(const QStringList &arguments, const QString &handOverPath)>;
/** The program itself, detached. */
Result<void> startProgram(const QStringList &arguments, const QString &handOverPath);

/**
 * Writes the text (CR LF breaks, a break added at the end when it has none) as UTF-8 to a new file
 * of its own in the data folder, complete and closed when this returns; gives its path.
 */
Result<QString> writeFile(const QString &crlfText);

/**
 * Reads a hand-over file (its text with CR LF breaks): only a regular file directly inside the
 * data folder, named as writeFile names them, and never through a symlink.
 */
Result<QString> readFile(const QString &path);

/** What starting a window needs besides the launcher: written first (history, AutoComplete lists). */
struct Starter
{
    Launcher launch;
    std::function<void()> beforeStart;
};

/** New Window: an empty document in a new process. */
Result<void> startNewWindow(const Starter &starter, int left, int top);

/**
 * Copy To New Window (cut: Cut To New Window): the selection goes to a new process through a
 * hand-over file; cut removes it (one undo step) only once the process has started. On failure
 * the file is removed, the selection stays and the failure carries the error text.
 */
Result<void> selectionToNewWindow(const Starter &starter, EditingInterface &editor, bool cut, int left, int top);

} // namespace HandOver
