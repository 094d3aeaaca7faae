#pragma once

#include "web/SshKnownHosts.h"

#include <QString>

/**
 * After an SFTP upload stopped at the server's host key (key): for a server not known yet, shows
 * the key's type and fingerprint and asks "Trust this server?"; Yes adds the key to the program's
 * known hosts. A key that differs from the stored one is refused with a warning naming both
 * fingerprints, and nothing is changed. True when the key is now trusted and the upload may go
 * again.
 */
bool trustHostKey(const QString &host, int port, const SshHostKey &key);
