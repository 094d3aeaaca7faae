/*
 * Turns passwords into hex text and back with a key kept in a file of the config folder. Both
 * directions get the key from userKey(), which reads it or makes it on first use, and wipe their
 * copy once the cipher call is done. An empty password bypasses key and cipher both ways.
 */
#include "platform/PasswordProtection.h"

#include "platform/AppPaths.h"

#include <QByteArray>
#include <QFile>

#include <sodium.h>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString keyPath()
{
    return AppPaths::configFolder() + QStringLiteral("/secret.key");
}

std::optional<QByteArray> readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte more than a key holds makes a file that is too long fail the size test
    // as well.
    const QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    return key;
}

/**
 * The user's key, made on first use: written in full to a private file first and then linked to its
 * name, which fails when another instance was first; the key that got the name is the one used.
 */
std::optional<QByteArray> userKey()
{
    // Must come before the key and nonce are drawn; calling it again after the first time is
    // harmless.
    if (sodium_init() < 0)
        return std::nullopt;
    const QString path = keyPath();
    // A key file of the wrong size is not replaced: link() below fails on the taken name and the
    // last readKey() refuses the file again.
    if (auto key = readKey(path))
        return key;
    // The temporary file lies beside the final one because a hard link cannot cross file systems.
    // mkstemp() writes the real name over the X's in this buffer.
    QByteArray temporary = (path + QStringLiteral(".XXXXXX")).toLocal8Bit();
    const int fd = mkstemp(temporary.data()); // 0600
    if (fd < 0)
        return std::nullopt;
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    // The bytes must be complete and on disk before the file gets its name, or another instance
    // could read a partial key.
    const bool written = write(fd, key.constData(), size_t(key.size())) == key.size() && fsync(fd) == 0;
    close(fd);
    const bool linked = written && link(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    unlink(temporary.constData());
    sodium_memzero(key.data(), size_t(key.size()));
    if (!linked && errno != EEXIST)
        return std::nullopt;
    // Reading by name gives the winner's key when another instance linked first; the buffer above
    // is already wiped.
    return readKey(path);
}

} // namespace

namespace PasswordProtection {

std::optional<QString> protect(const QString &password)
{
    if (password.isEmpty())
        return QString();
    std::optional<QByteArray> key = userKey();
    if (!key)
        return std::nullopt;
    QByteArray plain = password.toUtf8();
    // Layout is nonce, then authentication tag and ciphertext: a 3-byte password takes 24 + 16 + 3
    // = 43 bytes, stored as 86 hex digits.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A nonce must not repeat under the same key, so each call draws a new one.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          quint64(plain.size()), nonce, reinterpret_cast<const unsigned char *>(key->constData()));
    sodium_memzero(plain.data(), size_t(plain.size()));
    sodium_memzero(key->data(), size_t(key->size()));
    return QString::fromLatin1(sealed.toHex());
}

std::optional<QString> unprotect(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    const QByteArray hex = stored.toLatin1();
    if (hex.size() % 2 != 0 || hex.contains('\0'))
        return std::nullopt;
    // fromHex() skips characters that are not hex digits, so they have to be refused beforehand.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const QByteArray sealed = QByteArray::fromHex(hex);
    // Anything shorter cannot hold nonce and tag, and would make the sizes below negative. Testing
    // before userKey() also keeps malformed text from creating a key file.
    if (sealed.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    std::optional<QByteArray> key = userKey();
    if (!key)
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    const qsizetype boxSize = sealed.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(boxSize - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const int opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                                  nonce + crypto_secretbox_NONCEBYTES, quint64(boxSize), nonce,
                                                  reinterpret_cast<const unsigned char *>(key->constData()));
    // Wiped before the result is looked at, so the failure path is covered too.
    sodium_memzero(key->data(), size_t(key->size()));
    if (opened != 0)
        return std::nullopt;
    const QString password = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return password;
}

} // namespace PasswordProtection
