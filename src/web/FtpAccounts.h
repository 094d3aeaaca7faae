#pragma once

#include "platform/SettingsKeys.h"
#include "platform/SettingsLists.h"

/** How an account reaches its server, in the order the account page offers them. */
enum class FtpConnection {
    /** FTP with AUTH TLS required and the certificate checked: no login is sent without TLS. */
    Tls,
    /** FTP with TLS when the server offers it, plain otherwise (what every account did before). */
    TlsWhenOffered,
    /** SFTP: the server's host key checked against the known hosts. */
    Sftp,
};

/**
 * A stored account: the subkey Accounts\<name> with the string values Host, Port, User and Pass,
 * and Connection and KeyFile. Pass holds the password (for an SFTP key file, its passphrase) in its
 * protected form (PasswordProtection), or "" when not remembered. An account without Connection
 * (stored before there was a choice) reads as TlsWhenOffered.
 */
struct FtpAccount
{
    QString name;
    QString host;
    QString port = QStringLiteral("21");
    QString user;
    QString storedPassword;
    FtpConnection connection = FtpConnection::Tls;
    /** SFTP: the OpenSSH private key; "" for the ssh-agent or the password. */
    QString keyFile;
};

namespace FtpAccounts {
/** The account names in the store's order; a missing Accounts key is created. */
inline QStringList names(SettingsStore &store) { return StoredRecordRows::names(SettingsKeys::kAccounts, store); }
inline bool exists(const QString &name, SettingsStore &store)
{
    return StoredRecordRows::exists(SettingsKeys::kAccounts, name, store);
}
/** The account; a value that is missing reads as "" (Connection: as TlsWhenOffered). */
FtpAccount read(const QString &name, SettingsStore &store);
/** Writes all the values together. */
Result<void> write(const FtpAccount &account, SettingsStore &store);
/** False when there was no such account. */
inline bool remove(const QString &name, SettingsStore &store)
{
    return StoredRecordRows::remove(SettingsKeys::kAccounts, name, store);
}
/** A name that can be a subkey: not empty, no "\" (it separates keys) and no control character. */
inline bool isValidName(const QString &name) { return StoredRecordRows::isValidName(name); }
/** The shown name of a connection ("FTP with TLS", "FTP, TLS when offered", "SFTP"). */
QString connectionName(FtpConnection connection);
/** The port a connection uses unless told otherwise: 21, or 22 for SFTP. */
QString defaultPort(FtpConnection connection);
} // namespace FtpAccounts
