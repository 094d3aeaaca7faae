#pragma once

#include <QString>

#include <optional>

/**
 * Stored passwords, protected for the user: libsodium secretbox under a random key kept in the
 * file "secret.key" (0600) of the config folder, made once (exclusively, so two instances starting
 * together still share one key). The stored form is hex of a fresh random nonce followed by the
 * sealed password, so storing the same password twice gives two different texts.
 */
namespace PasswordProtection {
/** The stored form; "" for an empty password, and nullopt when the key cannot be had. */
std::optional<QString> protect(const QString &password);
/** The password; nullopt when the text was not sealed by this user's key (or was changed). */
std::optional<QString> unprotect(const QString &stored);
} // namespace PasswordProtection
