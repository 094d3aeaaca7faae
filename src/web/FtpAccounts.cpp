/*
 * Translates between FtpAccount and the rows of text kept for each account in the settings.
 * kFields fixes the order of the values, and read() and write() both depend on it, so a new field
 * must be added at the same position in all three.
 */
#include "web/FtpAccounts.h"

namespace {

/** The values of an account's subkey, in the order they are written. */
const QList<QLatin1StringView> kFields = {QLatin1StringView("Host"), QLatin1StringView("Port"), QLatin1StringView("User"),
                                          QLatin1StringView("Pass"), QLatin1StringView("Connection"),
                                          QLatin1StringView("KeyFile")};

/** The stored values of FtpConnection, in its order. */
const char *const kConnectionValues[] = {"tls", "tls-when-offered", "sftp"};

// The position of the matching text is the enumerator's number: "sftp" is at index 2, which is
// Sftp. The comparison is case-sensitive.
FtpConnection storedConnection(const QString &value)
{
    for (int i = 0; i < 3; ++i) {
        if (value == QLatin1String(kConnectionValues[i]))
            return FtpConnection(i);
    }
    // Missing (an account from before the choice) or unknown: the plain FTP those accounts used.
    return FtpConnection::TlsWhenOffered;
}

} // namespace

namespace FtpAccounts {

// Looks values up by their position in kFields. A missing port therefore comes back empty and
// replaces the 21 that FtpAccount starts with.
FtpAccount read(const QString &name, SettingsStore &store)
{
    const QStringList values = StoredRecordRows::read(SettingsKeys::kAccounts, name, kFields, store);
    FtpAccount account;
    account.name = name;
    account.host = values[0];
    account.port = values[1];
    account.user = values[2];
    account.storedPassword = values[3];
    account.connection = storedConnection(values[4]);
    account.keyFile = values[5];
    return account;
}

Result<void> write(const FtpAccount &account, SettingsStore &store)
{
    // The connection indexes kConnectionValues directly, so each enumerator needs an entry there.
    return StoredRecordRows::write(SettingsKeys::kAccounts, account.name, kFields,
                                   {account.host, account.port, account.user, account.storedPassword,
                                    QLatin1String(kConnectionValues[int(account.connection)]), account.keyFile},
                                   store);
}

QString connectionName(FtpConnection connection)
{
    switch (connection) {
    case FtpConnection::Tls: return QStringLiteral("FTP with TLS");
    case FtpConnection::TlsWhenOffered: return QStringLiteral("FTP, TLS when offered");
    case FtpConnection::Sftp: return QStringLiteral("SFTP");
    }
    return {};
}

QString defaultPort(FtpConnection connection)
{
    return connection == FtpConnection::Sftp ? QStringLiteral("22") : QStringLiteral("21");
}

} // namespace FtpAccounts
