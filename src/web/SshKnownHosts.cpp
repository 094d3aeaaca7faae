#include "web/SshKnownHosts.h"

#include "platform/AppPaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/** A known_hosts file larger than this is not a file of host keys: nothing of it is used. */
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

/** "host" on the SSH port, "[host]:port" on any other: how known_hosts names a server. */
QByteArray hostName(const QString &host, int port)
{
    const QByteArray name = host.toLower().toUtf8();
    return port == 22 ? name : '[' + name + "]:" + QByteArray::number(port);
}

bool matchesPattern(QByteArrayView pattern, const QByteArray &name)
{
    if (!pattern.contains('*') && !pattern.contains('?'))
        return pattern.toByteArray().toLower() == name;
    // Only "*" and "?" are special (a "[" is part of "[host]:port").
    QString expression;
    for (const QChar c : QString::fromUtf8(pattern)) {
        if (c == u'*')
            expression += QLatin1String(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression wildcard(QRegularExpression::anchoredPattern(expression),
                                      QRegularExpression::CaseInsensitiveOption);
    return wildcard.match(QString::fromUtf8(name)).hasMatch();
}

/** "|1|salt|hash": the HMAC-SHA1 of the name under the salt. */
bool matchesHashed(QByteArrayView field, const QByteArray &name)
{
    const QList<QByteArray> parts = field.toByteArray().split('|');
    if (parts.size() != 4 || !parts[0].isEmpty() || parts[1] != "1")
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2]);
    const QByteArray hash = QByteArray::fromBase64(parts[3]);
    return !salt.isEmpty() && QMessageAuthenticationCode::hash(name, salt, QCryptographicHash::Sha1) == hash;
}

/** The host field of a line names the server: a pattern matches and none of its "!" patterns does. */
bool namesHost(QByteArrayView field, const QByteArray &name)
{
    if (field.startsWith('|'))
        return matchesHashed(field, name);
    bool matched = false;
    for (const QByteArray &pattern : field.toByteArray().split(',')) {
        if (pattern.startsWith('!')) {
            if (matchesPattern(QByteArrayView(pattern).sliced(1), name))
                return false;
        } else if (matchesPattern(pattern, name)) {
            matched = true;
        }
    }
    return matched;
}

QList<QByteArray> fields(QByteArrayView line)
{
    QList<QByteArray> result;
    for (const QByteArray &field : line.toByteArray().simplified().split(' ')) {
        if (!field.isEmpty())
            result.append(field);
    }
    return result;
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return {};
    return file.read(kLargestFile);
}

} // namespace

QString SshHostKey::type() const
{
    // The blob starts with the type as an SSH string: a 32-bit big-endian length, then the name.
    if (blob.size() < 4)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(blob.constData());
    const quint32 length = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
    if (length == 0 || length > 64 || length > quint32(blob.size() - 4))
        return {};
    return QString::fromLatin1(blob.mid(4, qsizetype(length)));
}

QString SshHostKey::fingerprint() const
{
    const QByteArray digest = QCryptographicHash::hash(blob, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

namespace SshKnownHosts {

HostKeyLookup lookUp(QByteArrayView knownHosts, const QString &host, int port, const SshHostKey &found)
{
    const QByteArray name = hostName(host, port);
    const QString type = found.type();
    HostKeyLookup result;
    for (const QByteArray &line : knownHosts.toByteArray().split('\n')) {
        QList<QByteArray> parts = fields(line);
        if (parts.isEmpty() || parts[0].startsWith('#'))
            continue;
        bool revoked = false;
        if (parts[0].startsWith('@')) {
            if (parts[0] != "@revoked")
                continue;
            revoked = true;
            parts.removeFirst();
        }
        if (parts.size() < 3 || !namesHost(parts[0], name))
            continue;
        const SshHostKey listed{QByteArray::fromBase64(parts[2])};
        if (revoked) {
            if (listed == found)
                return {HostKeyLookup::Changed, listed};
            continue;
        }
        if (listed.type() != type)
            continue;
        if (listed == found)
            result = {HostKeyLookup::Known, {}};
        else if (result.status == HostKeyLookup::Unknown)
            result = {HostKeyLookup::Changed, listed};
    }
    return result;
}

QString ownFile()
{
    return AppPaths::configFolder() + QStringLiteral("/known_hosts");
}

HostKeyLookup check(const QString &host, int port, const SshHostKey &found)
{
    const HostKeyLookup own = lookUp(readSmallFile(ownFile()), host, port, found);
    if (own.status != HostKeyLookup::Unknown)
        return own;
    return lookUp(readSmallFile(AppPaths::homeFolder() + QStringLiteral("/.ssh/known_hosts")), host, port, found);
}

QByteArray entry(const QString &host, int port, const SshHostKey &key)
{
    return hostName(host, port) + ' ' + key.type().toLatin1() + ' ' + key.blob.toBase64() + '\n';
}

Result<void> trust(const QString &host, int port, const SshHostKey &key)
{
    const QByteArray path = QFile::encodeName(ownFile());
    const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Failure{QString::fromLocal8Bit(std::strerror(errno))};
    QByteArray line = entry(host, port, key);
    // A last line without its break (written by hand) would run into the new one.
    char last = '\n';
    if (::lseek(fd, -1, SEEK_END) >= 0 && ::read(fd, &last, 1) == 1 && last != '\n')
        line.prepend('\n');
    // A file made by hand with a wider mode is narrowed: it says which servers the user talks to.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size()
                         && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written)
        return Failure{QString::fromLocal8Bit(std::strerror(error))};
    return {};
}

} // namespace SshKnownHosts
