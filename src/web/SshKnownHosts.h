#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/** An SSH server's public host key, as the server sends it (the SSH wire form of the key). */
struct SshHostKey
{
    QByteArray blob;

    bool isNull() const { return blob.isEmpty(); }
    /** The key type named in the blob ("ssh-ed25519", "ecdsa-sha2-nistp256"); "" when unreadable. */
    QString type() const;
    /** "SHA256:" and the base64 of the blob's SHA-256, without padding, as OpenSSH shows it. */
    QString fingerprint() const;
    friend bool operator==(const SshHostKey &, const SshHostKey &) = default;
};

/** What the known-hosts files say about a server's key. */
struct HostKeyLookup
{
    enum Status {
        /** Listed for this host: the server is the one trusted before. */
        Known,
        /** The host is listed with another key of the same type (or this key is revoked). */
        Changed,
        /** No key of this type is listed for the host. */
        Unknown,
    };
    Status status = Unknown;
    /** For Changed: the key listed for the host. */
    SshHostKey stored;
};

/**
 * Host key checking against OpenSSH known_hosts files: the program's own file "known_hosts" (0600)
 * in the config folder, where keys the user trusts are added, and ~/.ssh/known_hosts, which is only
 * read. Lines name hosts as OpenSSH writes them: plain or hashed ("|1|salt|hash"), "[host]:port"
 * for a port other than 22, lists with "," and patterns with "*", "?" and "!"; "@revoked" keys are
 * refused, "@cert-authority" lines (certificates) are not used.
 */
namespace SshKnownHosts {
/** The host's entry in one file's text. */
HostKeyLookup lookUp(QByteArrayView knownHosts, const QString &host, int port, const SshHostKey &found);
/**
 * The program's own file decides when it lists the host's key type, else ~/.ssh/known_hosts.
 * Files that are missing or unreadable list nothing.
 */
HostKeyLookup check(const QString &host, int port, const SshHostKey &found);
/** The program's own file. */
QString ownFile();
/** The line that trusts key for host and port, with its line break. */
QByteArray entry(const QString &host, int port, const SshHostKey &key);
/** Adds the key to the program's own file, made 0600. */
Result<void> trust(const QString &host, int port, const SshHostKey &key);
} // namespace SshKnownHosts
