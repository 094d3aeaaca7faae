#pragma once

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
 * or removed from it when empty. Returns the error text, empty when the process started.
 */
using Launcher = std::function<QString(const QStringList &arguments, const QString &handOverPath)>;
/** The program itself, detached. */
QString startProgram(const QStringList &arguments, const QString &handOverPath);

struct Written
{
    QString path;  // empty on failure
    QString error;
};
/**
 * Writes the text (CR LF breaks, a break added at the end when it has none) as UTF-8 to a new file
 * of its own in the data folder, complete and closed when this returns.
 */
Written writeFile(const QString &crlfText);

struct Read
{
    bool ok = false;
    QString text; // CR LF breaks
    QString error;
};
/**
 * Reads a hand-over file: only a regular file directly inside the data folder, named as
 * writeFile names them, and never through a symlink.
 */
Read readFile(const QString &path);

/** What starting a window needs besides the launcher: written first (history, AutoComplete lists). */
struct Starter
{
    Launcher launch;
    std::function<void()> beforeStart;
};

/** New Window: an empty document in a new process. The error text, empty when it started. */
QString startNewWindow(const Starter &starter, int left, int top);

/**
 * Copy To New Window (cut: Cut To New Window): the selection goes to a new process through a
 * hand-over file; cut removes it (one undo step) only once the process has started. On failure
 * the file is removed, the selection stays and the error text is returned.
 */
QString selectionToNewWindow(const Starter &starter, EditingInterface &editor, bool cut, int left, int top);

} // namespace HandOver
