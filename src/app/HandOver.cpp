/*
 * Starts further windows of this program as separate processes and passes selected text to them in
 * a file. selectionToNewWindow writes the file, runs beforeStart, launches with the path and cuts
 * the selection only after the launch succeeded. startProgram puts the path into an environment
 * variable, and readFile accepts a path only if it has the folder, prefix and suffix that
 * writeFile uses.
 */
#include "app/HandOver.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "text/LineList.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HandOver {

namespace {

const QString kPrefix = QStringLiteral("handover-");
const QString kSuffix = QStringLiteral(".txt");

} // namespace

QStringList newWindowArguments(int left, int top)
{
    return {QStringLiteral("-n"), QString::number(left + 20), QString::number(top + 20)};
}

Result<void> startProgram(const QStringList &arguments, const QString &handOverPath)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copied environment may still hold the variable when this window was itself started with
    // a hand-over; removing it keeps the new process from taking up that old path.
    if (handOverPath.isEmpty())
        environment.remove(QLatin1String(kHandOverVariable));
    else
        environment.insert(QLatin1String(kHandOverVariable), handOverPath);
    process.setProcessEnvironment(environment);
    if (!process.startDetached())
        return Failure{process.errorString()};
    return {};
}

Result<QString> writeFile(const QString &crlfText)
{
    QTemporaryFile file(AppPaths::dataFolder() + QLatin1Char('/') + kPrefix + QStringLiteral("XXXXXX") + kSuffix);
    // Another process reads the file after this object is gone, so it must not be deleted with it.
    // The failure path below has to remove it explicitly.
    file.setAutoRemove(false);
    if (!file.open())
        return Failure{file.errorString()};
    const QByteArray bytes = normalizeLines(crlfText).toUtf8();
    // The flush brings out write errors while they can still be reported. The message is fetched
    // before remove(), which may reset it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.remove();
        return Failure{error};
    }
    file.close();
    return file.fileName();
}

Result<QString> readFile(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(AppPaths::dataFolder()).canonicalFilePath();
    const QString name = info.fileName();
    // Comparing canonical folders lets a data folder reached through a symlink still match. A
    // folder that does not exist gives an empty string, which is refused first so that two empty
    // results cannot count as equal.
    if (!info.isAbsolute() || folder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder
        || !name.startsWith(kPrefix) || !name.endsWith(kSuffix))
        return Failure{QStringLiteral("not a hand-over file of this program")};
    // O_NOFOLLOW: a symlink put in the file's place is refused, not followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    // Checks the open descriptor, not the path, so the file examined is the file read. O_NONBLOCK
    // keeps the open from waiting on a FIFO, which S_ISREG then refuses.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString error = fd < 0 ? qt_error_string(errno) : QStringLiteral("not a regular file");
        if (fd >= 0)
            ::close(fd);
        return Failure{error};
    }
    QFile file;
    // The QFile closes the descriptor only once this open has succeeded; until then it must be
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure{file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{file.errorString()};
    QStringDecoder decode(QStringDecoder::Utf8);
    return normalizeLines(decode(bytes));
}

Result<void> startNewWindow(const Starter &starter, int left, int top)
{
    if (starter.beforeStart)
        starter.beforeStart();
    return starter.launch(newWindowArguments(left, top), QString());
}

Result<void> selectionToNewWindow(const Starter &starter, EditingInterface &editor, bool cut, int left, int top)
{
    const Result<QString> written = writeFile(editor.selectedText());
    if (!written)
        return Failure{QStringLiteral("The selected text could not be handed over: ") + written.error()};
    if (starter.beforeStart)
        starter.beforeStart();
    const Result<void> started = starter.launch(newWindowArguments(left, top), written.value());
    if (!started) {
        // No window will read the file now, so it is deleted, and the selection stays in place
        // even for a cut.
        QFile::remove(written.value());
        return started;
    }
    if (cut)
        replaceSelection(editor, QString());
    return {};
}

} // namespace HandOver
