#pragma once

#include "platform/SettingsKeys.h"
#include "platform/SettingsLists.h"

/**
 * A stored FTP account: the subkey Accounts\<name> with the string values Host, Port, User and Pass.
 * Pass holds the password in its protected form (PasswordProtection), or "" when not remembered.
 */
struct FtpAccount
{
    QString name;
    QString host;
    QString port = QStringLiteral("21");
    QString user;
    QString storedPassword;
};

namespace FtpAccounts {
inline const StoredRecords<FtpAccount, 4> kStored{SettingsKeys::kAccounts,
                                                  &FtpAccount::name,
                                                  {{{QLatin1StringView("Host"), &FtpAccount::host},
                                                    {QLatin1StringView("Port"), &FtpAccount::port},
                                                    {QLatin1StringView("User"), &FtpAccount::user},
                                                    {QLatin1StringView("Pass"), &FtpAccount::storedPassword}}}};

/** The account names in the store's order; a missing Accounts key is created. */
inline QStringList names(SettingsStore &store) { return kStored.names(store); }
inline bool exists(const QString &name, SettingsStore &store) { return kStored.exists(name, store); }
/** The account; a value that is missing reads as "". */
inline FtpAccount read(const QString &name, SettingsStore &store) { return kStored.read(name, store); }
/** Writes all four values together. */
inline Result<void> write(const FtpAccount &account, SettingsStore &store) { return kStored.write(account, store); }
/** False when there was no such account. */
inline bool remove(const QString &name, SettingsStore &store) { return kStored.remove(name, store); }
/** A name that can be a subkey: not empty, no "\" (it separates keys) and no control character. */
inline bool isValidName(const QString &name) { return StoredRecordRows::isValidName(name); }
} // namespace FtpAccounts
