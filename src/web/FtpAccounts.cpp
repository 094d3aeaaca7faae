#include "web/FtpAccounts.h"

#include "platform/SettingsStore.h"

namespace {

QString accountsPath()
{
    return QString::fromLatin1(SettingsStore::kRootKey) + QStringLiteral("\\Accounts");
}

} // namespace

namespace FtpAccounts {

QStringList names(SettingsStore &store)
{
    SettingsKey key(accountsPath(), true, store);
    const QStringList names = key.subkeyNames();
    key.close();
    return names;
}

bool exists(const QString &name, SettingsStore &store)
{
    const SettingsKey key(accountsPath(), false, store);
    return key.isOpen() && key.hasSubkey(name);
}

FtpAccount read(const QString &name, SettingsStore &store)
{
    FtpAccount account;
    account.name = name;
    const SettingsKey key(accountsPath() + u'\\' + name, false, store);
    account.host = key.readString(QStringLiteral("Host")).value_or(QString());
    account.port = key.readString(QStringLiteral("Port")).value_or(QString());
    account.user = key.readString(QStringLiteral("User")).value_or(QString());
    account.storedPassword = key.readString(QStringLiteral("Pass")).value_or(QString());
    return account;
}

Result<void> write(const FtpAccount &account, SettingsStore &store)
{
    SettingsKey key(accountsPath() + u'\\' + account.name, true, store);
    key.writeString(QStringLiteral("Host"), account.host);
    key.writeString(QStringLiteral("Port"), account.port);
    key.writeString(QStringLiteral("User"), account.user);
    key.writeString(QStringLiteral("Pass"), account.storedPassword);
    return key.close();
}

bool remove(const QString &name, SettingsStore &store)
{
    SettingsKey key(accountsPath(), true, store);
    const bool removed = key.hasSubkey(name) && key.deleteSubkey(name);
    return key.close() && removed;
}

bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace FtpAccounts
