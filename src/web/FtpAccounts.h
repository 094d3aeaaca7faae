#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

class SettingsStore;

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
/** The account names in the store's order; a missing Accounts key is created. */
QStringList names(SettingsStore &store);
bool exists(const QString &name, SettingsStore &store);
/** The account; a value that is missing reads as "". */
FtpAccount read(const QString &name, SettingsStore &store);
/** Writes all four values together. */
Result<void> write(const FtpAccount &account, SettingsStore &store);
/** False when there was no such account. */
bool remove(const QString &name, SettingsStore &store);
/** A name that can be a subkey: not empty, no "\" (it separates keys) and no control character. */
bool isValidName(const QString &name);
} // namespace FtpAccounts
