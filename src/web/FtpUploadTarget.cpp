/*
 * Turns upload settings into a percent-encoded ftp or sftp address, or into an error text when a
 * part cannot be used. ftpUploadTarget checks for control characters, then the host, then the
 * path, and returns at the first failure, so url is filled in last. The user name and password are
 * checked but are not put into the address.
 */
#include "web/FtpUploadTarget.h"

#include <QStringList>
#include <QUrl>

namespace {

bool hasControlCharacter(const QString &text)
{
    // The category Other_Control covers CR, LF, NUL, tab, DEL and the range U+0080 to U+009F.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

QString proposedUploadPath(const QString &sourceUrl, const QString &fileName)
{
    if (!sourceUrl.isEmpty()) {
        QString rest = sourceUrl;
        for (const QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
            if (rest.startsWith(scheme, Qt::CaseInsensitive)) {
                rest = rest.mid(scheme.size());
                break;
            }
        }
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        return slash >= 0 ? rest.mid(slash + 1) : rest;
    }
    // A saved document's path below its drive part, the root "/" here.
    if (fileName.startsWith(QLatin1Char('/')))
        return fileName.mid(1);
    return {};
}

int ftpPort(const QString &portText, FtpConnection connection)
{
    bool ok = false;
    const int port = portText.toInt(&ok);
    // Empty text and letters clear ok, while "0" and "70000" fail the range test; all of these
    // give the connection's default port.
    return ok && port >= 1 && port <= 65535 ? port : FtpAccounts::defaultPort(connection).toInt();
}

FtpTarget ftpUploadTarget(const UploadRequest &request)
{
    const QString &host = request.host;
    const QString &path = request.path;
    FtpTarget target;
    // Set before the checks, so a refused target can still be shown.
    target.shown = host + u'/' + path;
    if (hasControlCharacter(host) || hasControlCharacter(request.user) || hasControlCharacter(request.password)
        || hasControlCharacter(path)) {
        target.error = QStringLiteral("The host name, user name, password or upload path contains a control "
                                      "character, which cannot be sent to an FTP server.      ");
        return target;
    }
    const bool sftp = request.connection == FtpConnection::Sftp;
    QUrl url;
    url.setScheme(sftp ? QStringLiteral("sftp") : QStringLiteral("ftp"));
    // StrictMode rejects a malformed host instead of repairing it; the test below finds the URL
    // invalid or its host empty.
    url.setHost(host, QUrl::StrictMode);
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        target.error = QStringLiteral("\"") + host + QStringLiteral("\" is not a valid host name.      ");
        return target;
    }
    url.setPort(ftpPort(request.port, request.connection));
    // Splitting an empty path still gives one empty segment, so last() is valid and the path is
    // refused just like "dir/".
    QStringList segments = (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path).split(QLatin1Char('/'));
    if (segments.last().isEmpty()) {
        target.error = QStringLiteral("The upload path must end with a file name.      ");
        return target;
    }
    // An SFTP path is absolute; "/~" is the login folder, where FTP paths start.
    QString encoded = sftp ? QStringLiteral("/~") : QString();
    for (const QString &segment : segments) {
        if (segment.isEmpty()) {
            target.error = QStringLiteral("The upload path \"") + path + QStringLiteral("\" has an empty folder name.      ");
            return target;
        }
        // Segments are encoded one by one to keep the separating slashes, while "#", "?" and "%"
        // in a name become escapes: "dir/a b.htm" ends as "/~/dir/a%20b.htm" for SFTP.
        encoded += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    target.url = url.toString(QUrl::FullyEncoded) + encoded;
    return target;
}
