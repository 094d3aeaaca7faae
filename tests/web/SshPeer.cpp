#include "SshPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTest>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSshd = QStringLiteral("/usr/sbin/sshd"); // sshd re-executes itself: an absolute path

// Runs a program to its end, for at most 30 seconds, and is true only for a normal exit with code
// 0. An empty environment means that the program inherits ours.
bool run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    // Puts error output into the same stream, so that the readAll() in the warning below includes
    // it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')), process.readAll().constData());
        return false;
    }
    return true;
}

/** A port of 127.0.0.1 that was free a moment ago. */
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to pick a free one;
    // getsockname() then reads it back. If either call fails, 0 is returned and start() gives up.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

SshPeer::SshPeer()
{
    if (!QFile::exists(kSshd)) {
        qWarning("%s is missing (Debian's openssh-server)", qPrintable(kSshd));
        return;
    }
    // Run as root, sshd wants its privilege separation folder, which only its service would make.
    if (::geteuid() == 0 && !QFileInfo::exists(QStringLiteral("/run/sshd")))
        ::mkdir("/run/sshd", 0755);
    // The stranger key is made here but not authorized below, and the other host key never enters
    // the configuration, so tests have valid keys that do not match.
    if (!QDir().mkpath(root()) || !makeKey(QStringLiteral("host_key"), QString()) || !makeKey(QStringLiteral("other_host_key"), QString())
        || !makeKey(QStringLiteral("client_key"), QString()) || !makeKey(QStringLiteral("locked_key"), lockedKeyPassphrase())
        || !makeKey(QStringLiteral("stranger_key"), QString()))
        return;
    QFile authorized(path(QStringLiteral("authorized_keys")));
    if (!authorized.open(QIODevice::WriteOnly))
        return;
    // ssh-keygen ends each .pub file with a line break, so plain appending gives one key per line.
    for (const char *name : {"client_key.pub", "locked_key.pub"}) {
        QFile key(path(QLatin1String(name)));
        if (!key.open(QIODevice::ReadOnly))
            return;
        authorized.write(key.readAll());
    }
    // Writes out the buffered keys now: the object is still alive while start() runs, and sshd
    // reads the file itself.
    authorized.close();
    // Another process may take the free port before sshd binds it, so each attempt picks a new
    // one.
    for (int attempt = 0; attempt < 3 && !m_port; ++attempt) {
        if (start())
            return;
    }
    qWarning("sshd did not start: %s", m_err.constData());
}

SshPeer::~SshPeer()
{
    for (QProcess *process : {&m_sshd, &m_agent}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

bool SshPeer::start()
{
    const int port = freePort();
    QFile config(path(QStringLiteral("sshd_config")));
    if (!port || !config.open(QIODevice::WriteOnly))
        return false;
    // arg(port) fills %1, and the call with four strings fills %2 to %5 in one pass, so a percent
    // sign in a path is not taken for a marker. Only keys can log in, and root is allowed that way
    // because user() may be root.
    const QString text = QStringLiteral(
                             "Port %1\n"
                             "ListenAddress 127.0.0.1\n"
                             "HostKey %2\n"
                             "PidFile none\n"
                             "AuthorizedKeysFile %3\n"
                             // The temporary folder is not laid out the way its strict checks want.
                             "StrictModes no\n"
                             "UsePAM no\n"
                             "PubkeyAuthentication yes\n"
                             "PasswordAuthentication no\n"
                             "KbdInteractiveAuthentication no\n"
                             "PermitRootLogin prohibit-password\n"
                             "AllowUsers %4\n"
                             "Subsystem sftp internal-sftp -d %5\n"
                             "LogLevel VERBOSE\n")
                             .arg(port)
                             .arg(path(QStringLiteral("host_key")), path(QStringLiteral("authorized_keys")), user(), root());
    config.write(text.toUtf8());
    config.close();
    m_err.clear();
    // -D keeps sshd in the foreground, so m_sshd is the server itself and can be killed; -e sends
    // its log to standard error, where the loop below looks for the listening line.
    m_sshd.start(kSshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()});
    if (!m_sshd.waitForStarted())
        return false;
    const QByteArray listening = "Server listening on 127.0.0.1 port " + QByteArray::number(port);
    (void)QTest::qWaitFor([&] {
        // Output can arrive in pieces, so it is collected before searching. The wait also ends
        // early if sshd exits.
        m_err += m_sshd.readAllStandardError();
        return m_err.contains(listening) || m_sshd.state() != QProcess::Running;
    }, 10000);
    if (m_err.contains(listening) && m_sshd.state() == QProcess::Running) {
        m_port = port;
        return true;
    }
    // The same QProcess is used for the next attempt, so it must have stopped before start() is
    // called again.
    m_sshd.kill();
    m_sshd.waitForFinished();
    return false;
}

QString SshPeer::root() const
{
    return path(QStringLiteral("home"));
}

// The account the test runs under, which AllowUsers names as the only one that may log in. Empty
// if the user id has no passwd entry.
QString SshPeer::user()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString SshPeer::key() const
{
    return path(QStringLiteral("client_key"));
}

QString SshPeer::lockedKey() const
{
    return path(QStringLiteral("locked_key"));
}

QString SshPeer::strangerKey() const
{
    return path(QStringLiteral("stranger_key"));
}

QByteArray SshPeer::hostKey() const
{
    return publicKeyBlob(QStringLiteral("host_key"));
}

QByteArray SshPeer::otherHostKey() const
{
    return publicKeyBlob(QStringLiteral("other_host_key"));
}

// Writes the private key to name and the public one to name.pub. An empty passphrase leaves the
// key unencrypted, so nothing prompts for it.
bool SshPeer::makeKey(const QString &name, const QString &passphrase)
{
    return run(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                              QStringLiteral("-N"), passphrase, QStringLiteral("-C"), name,
                                              QStringLiteral("-f"), path(name)});
}

QByteArray SshPeer::publicKeyBlob(const QString &name) const
{
    QFile file(path(name + QStringLiteral(".pub")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = file.readAll().split(' ');
    // A .pub line reads "ssh-ed25519 <base64> name", so field 1 is the key blob; a malformed file
    // gives an empty array.
    return fields.size() >= 2 ? QByteArray::fromBase64(fields[1]) : QByteArray();
}

QString SshPeer::startAgent()
{
    const QString socket = path(QStringLiteral("agent.sock"));
    m_agent.start(QStringLiteral("ssh-agent"), {QStringLiteral("-D"), QStringLiteral("-a"), socket});
    // A started process may not have made its socket yet, and ssh-add would fail without it.
    if (!m_agent.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
        return {};
    // run() replaces the whole environment, so ours is copied and only the agent's socket changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSH_AUTH_SOCK"), socket);
    return run(QStringLiteral("ssh-add"), {QStringLiteral("-q"), key()}, environment) ? socket : QString();
}

QString SshPeer::log()
{
    // Adds what has arrived since the last read, so the result covers everything from the latest
    // start() on.
    m_err += m_sshd.readAllStandardError();
    return QString::fromUtf8(m_err);
}
