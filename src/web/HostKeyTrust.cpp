/*
 * Decides whether an upload may go on with the host key its server offered. The known hosts lookup
 * sorts the key into known, changed or unknown; a known key passes without a prompt and a changed
 * one is refused. An unknown key gives true after both the user's Yes and a successful store.
 */
#include "web/HostKeyTrust.h"

#include "platform/PromptService.h"

namespace {

const QString kCaption = QStringLiteral("Save To Web");

} // namespace

bool trustHostKey(const QString &host, int port, const SshHostKey &key)
{
    const HostKeyLookup known = SshKnownHosts::check(host, port, key);
    switch (known.status) {
    case HostKeyLookup::Known:
        return true;
    case HostKeyLookup::Changed:
        // The box has just an OK button, so a changed key cannot be accepted from here. The
        // multi-argument arg() fills its places in one pass, so a "%2" within the host name stays
        // as it is.
        prompts().message(kCaption,
                          QStringLiteral("The key of the server %1 is not the one stored for it. Someone may be "
                                         "listening in, or the server was set up anew.\n\n"
                                         "Stored key: %2\nKey offered: %3\n\n"
                                         "Nothing was sent. When the server's owner confirms the new key, remove the "
                                         "old one from the known hosts file.      ")
                              .arg(host, known.stored.fingerprint(), key.fingerprint()),
                          MsgIcon::Warning, MsgOk);
        return false;
    case HostKeyLookup::Unknown:
        break;
    }
    // Any answer other than Yes counts as a refusal, and nothing is stored.
    if (prompts().message(kCaption,
                          QStringLiteral("The server %1 is not known yet. Compare its key with the one its owner "
                                         "gives you.\n\nKey type: %2\nFingerprint: %3\n\nTrust this server?")
                              .arg(host, key.type(), key.fingerprint()),
                          MsgIcon::Question, MsgYes | MsgNo)
        != MsgYes)
        return false;
    // A key that could not be stored is not treated as trusted, even after a Yes.
    if (const Result<void> stored = SshKnownHosts::trust(host, port, key); !stored) {
        prompts().message(kCaption,
                          QStringLiteral("The server's key could not be stored in %1: %2      ")
                              .arg(SshKnownHosts::ownFile(), stored.error()),
                          MsgIcon::Error, MsgOk);
        return false;
    }
    return true;
}
