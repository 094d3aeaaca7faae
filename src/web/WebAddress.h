#pragma once

#include <QString>

/**
 * The address to request for what the user typed: an entry that starts with a scheme ("http://",
 * "HTTPS://", "ftp://") stays as it is; anything else gets "http://" in front.
 */
QString completeWebAddress(const QString &entry);

/** True for an absolute http or https address with a host: the only addresses ever requested. */
bool isWebAddressAllowed(const QString &address);

/** The address with any "user:password@" part removed, the rest exactly as given. */
QString addressWithoutLogin(const QString &address);

/**
 * The name a downloaded page takes after "%web%/": every "/" made "\", then the text after the last
 * "\" or ":" (http://host/dir/page.html gives page.html, http://host gives host).
 */
QString webSegment(const QString &address);
