#pragma once

#include <QLatin1StringView>
#include <QString>

/**
 * The keys of the settings store, each named once. The program's own values sit in kRoot; every
 * other key is a subkey of it, named here as stored (the names are part of existing users' files).
 */
namespace SettingsKeys {

inline constexpr QLatin1StringView kRoot{"Software\\Vantor\\Quillo"};

/** The recent documents: "00" (newest) to "11". */
inline constexpr QLatin1StringView kHistory{"History"};
/** The addresses typed into Open URL: value names, newest first. */
inline constexpr QLatin1StringView kDownloadHistory{"DLHistory"};
/** The FTP accounts: one subkey per account. */
inline constexpr QLatin1StringView kAccounts{"Accounts"};
/** The remembered lists a window hands to the window it starts. */
inline constexpr QLatin1StringView kHandOverLists{"Auto"};
/** The spell checker's options and dictionaries. */
inline constexpr QLatin1StringView kSpelling{"Spelling"};
/** The desktop's former defaults that the file associations replaced. */
inline constexpr QLatin1StringView kAssociations{"Associations"};

/** The path of a subkey of the program's key ("Software\\Vantor\\Quillo\\History"); the root for none. */
inline QString path(QLatin1StringView subkey = {})
{
    return subkey.isEmpty() ? QString(kRoot) : kRoot + QLatin1Char('\\') + subkey;
}

} // namespace SettingsKeys
