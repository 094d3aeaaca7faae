/*
 * Stateless helpers for paths and short texts, each returning its result by value.
 */
#include "text/zkUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString appFolder()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString longPathName(const QString &path)
{
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    const QString work = trailingSlash ? path.chopped(1) : path;
    // Nothing beyond the root: there is no name to restore.
    if (work.isEmpty())
        return path;
    const QFileInfo info(work);
    if (!info.exists())
        return path;
    QString result = QDir::cleanPath(info.absoluteFilePath());
    // cleanPath() drops a trailing slash, so it is put back; a root already ends with one and must
    // not get a second.
    if (trailingSlash && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString escapeAmpersands(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString unescapeAmpersands(const QString &text)
{
    QString out = text;
    // Matches do not overlap: in "&&&" the first two become one and the third stays, giving "&&".
    return out.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString leftChars(const QString &text, int n)
{
    return n <= 0 ? QString() : text.left(n);
}
