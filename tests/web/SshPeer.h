#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

/**
 * OpenSSH's sshd on 127.0.0.1 for the SFTP tests, with everything of its own in a temporary
 * folder: its configuration, host key, the authorized client keys and the login folder (the SFTP
 * server starts there). Only the user running the test may log in, by key only. Stopped when this
 * goes. Also makes an ssh-agent on request, holding the unlocked client key.
 */
class SshPeer
{
public:
    SshPeer();
    ~SshPeer();
    SshPeer(const SshPeer &) = delete;
    SshPeer &operator=(const SshPeer &) = delete;

    /** 0 when sshd did not start. */
    int port() const { return m_port; }
    /** The login folder. */
    QString root() const;
    /** The user name to log in with. */
    static QString user();
    /** A client key without a passphrase, authorized. */
    QString key() const;
    /** A client key locked with lockedKeyPassphrase(), authorized. */
    QString lockedKey() const;
    static QString lockedKeyPassphrase() { return QStringLiteral("key pass phrase"); }
    /** A client key the server does not know. */
    QString strangerKey() const;
    /** The server's host key (its wire form) and that of another server. */
    QByteArray hostKey() const;
    QByteArray otherHostKey() const;
    /** Starts an ssh-agent holding key(); its socket, empty when it failed. */
    QString startAgent();
    /** What sshd logged so far. */
    QString log();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool makeKey(const QString &name, const QString &passphrase);
    QByteArray publicKeyBlob(const QString &name) const;
    bool start();

    QTemporaryDir m_dir;
    QProcess m_sshd;
    QProcess m_agent;
    QByteArray m_err;
    int m_port = 0;
};
