/*
 * Runs a function in a forked child that has first given up rights or resources, and brings the
 * resulting bytes back through a pipe. The parent reads to the end of the pipe, then collects the
 * child, and accepts the bytes only if both the exit status and the leading byte report success.
 */
#include "support/RestrictedChild.h"

#include <QFile>

#include <csignal>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kCannotRestrict = 77;

bool restrict(Restriction restriction, const QString &folder)
{
    if (restriction == Restriction::FileSizeLimit) {
        // A write beyond the limit raises SIGXFSZ, which by default kills the process; ignored,
        // the write fails with an error the work can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    if (restriction == Restriction::MemoryLimit) {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return false;
        // The first number in statm is the address space in pages: 25600 pages of 4096 bytes are
        // 100 MiB, so the limit becomes 356 MiB.
        const rlim_t pages = statm.readAll().split(' ').value(0).toULongLong();
        rlimit limit {};
        ::getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = pages * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
        return ::setrlimit(RLIMIT_AS, &limit) == 0;
    }
    if (::geteuid() == 0) {
        const uid_t nobody = 65534;
        // The order matters: after setuid() the process may no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            return false;
    }
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
}

} // namespace

std::optional<QByteArray> runRestricted(Restriction restriction, const QString &folder,
                                        const std::function<QByteArray()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        if (!restrict(restriction, folder))
            ::_exit(kCannotRestrict);
        // A leading byte, so that an empty result still tells success from a dead child.
        const QByteArray report = '+' + work();
        if (::write(fds[1], report.constData(), size_t(report.size())) != report.size())
            ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's write end must be closed by now, or read() would never see the end of the data.
    QByteArray report;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(fds[0]);
    // Waiting comes after reading: a child with more bytes than the pipe holds blocks in write()
    // until they are read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !report.startsWith('+'))
        return std::nullopt;
    return report.mid(1);
}
