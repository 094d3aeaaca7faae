#pragma once

#include "web/FtpAccounts.h"

#include <QString>

/** What "Save To Web" uploads where, as the wizard leaves it. */
struct UploadRequest
{
    QString host;
    QString port;
    QString user;
    /** The login password, or for an SFTP key file its passphrase. */
    QString password;
    /** "b" binary, "a" ASCII (FTP only: SFTP is always binary). */
    QString mode;
    /** The path below the login folder, one leading "/" removed. */
    QString path;
    FtpConnection connection = FtpConnection::Tls;
    /** SFTP: the private key file; "" for the ssh-agent or the password. */
    QString keyFile;
};

/**
 * The upload path Save To Web proposes: the path on the server of the address the document came
 * from (after "http://" or "https://" and the host); else the document's path without its leading
 * "/"; "" for a document without a file.
 */
QString proposedUploadPath(const QString &sourceUrl, const QString &fileName);

/** The port of an account: its text as a number from 1 to 65535, else 21 (22 for SFTP). */
int ftpPort(const QString &portText, FtpConnection connection = FtpConnection::Tls);

/** Where an upload goes, or why it cannot go there. */
struct FtpTarget
{
    /**
     * ftp://host:port/dir/name, or sftp://host:port/~/dir/name (below the login folder), every path
     * segment percent-encoded; empty when refused.
     */
    QString url;
    /** host + "/" + path: what the status bar and the progress window show. */
    QString shown;
    /** Why the upload was refused, for a message box; empty when url is set. */
    QString error;
};

/**
 * The address of the upload of request's path (one leading "/" removed; the rest is below the login
 * folder) to its host and port. Refused: control characters in host, user, password or path (they
 * would be taken as further FTP commands), a host that is not a plain host name, an empty folder
 * name, an empty file name.
 */
FtpTarget ftpUploadTarget(const UploadRequest &request);
