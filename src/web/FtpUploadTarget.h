#pragma once

#include <QString>

/**
 * The upload path Save To Web proposes: the path on the server of the address the document came
 * from (after "http://" or "https://" and the host); else the document's path without its leading
 * "/"; "" for a document without a file.
 */
QString proposedUploadPath(const QString &sourceUrl, const QString &fileName);

/** The port of an account: its text as a number from 1 to 65535, else 21. */
int ftpPort(const QString &portText);

/** Where an upload goes, or why it cannot go there. */
struct FtpTarget
{
    /** ftp://host:port/dir/name, every path segment percent-encoded; empty when refused. */
    QString url;
    /** host + "/" + path: what the status bar and the progress window show. */
    QString shown;
    /** Why the upload was refused, for a message box; empty when url is set. */
    QString error;
};

/**
 * The address of an upload of path (one leading "/" removed; the rest is below the login folder)
 * to host and port. Refused: control characters in host, user, password or path (they would be
 * taken as further FTP commands), a host that is not a plain host name, an empty folder name, an
 * empty file name.
 */
FtpTarget ftpUploadTarget(const QString &host, const QString &portText, const QString &user,
                          const QString &password, const QString &path);
