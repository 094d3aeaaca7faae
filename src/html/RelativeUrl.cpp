/*
 * Turns a target path into an address for markup, as seen from the document's folder. relativeUrl
 * decides whether there is a saved document to start from; relativeToFolder then compares the two
 * paths folder by folder.
 */
#include "html/RelativeUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool hasScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(address).hasMatch();
}

} // namespace

RelativeUrl relativeUrl(const QString &documentFile, const QString &target)
{
    if (documentFile.isEmpty() || !QFileInfo::exists(documentFile)) {
        if (hasScheme(target))
            return {target, true};
        // Without a "/" lastIndexOf gives -1, so the copy starts at 0 and keeps the whole target.
        return {target.mid(target.lastIndexOf(QLatin1Char('/')) + 1), false};
    }
    return {relativeToFolder(QFileInfo(documentFile).absolutePath(), target), true};
}

QString relativeToFolder(const QString &folder, const QString &target)
{
    // Only an absolute path shares the base's drive, "/"; anything else stays as written.
    if (!target.startsWith(QLatin1Char('/')))
        return target;

    const QStringList base = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString cleaned = QDir::cleanPath(target);
    const qsizetype slash = cleaned.lastIndexOf(QLatin1Char('/'));
    const QStringList folders = cleaned.left(slash).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // cleanPath drops a trailing "/": a target naming a folder keeps it.
    const QString fileName = target.endsWith(QLatin1Char('/')) && slash < cleaned.size() - 1
                                 ? cleaned.mid(slash + 1) + QLatin1Char('/')
                                 : cleaned.mid(slash + 1);

    // From /site/a to /site/b/x.htm one folder is shared. The folder a left over in the base gives
    // "../", the folder b left over in the target gives "b/", and the result is "../b/x.htm".
    qsizetype common = 0;
    while (common < base.size() && common < folders.size() && base.at(common) == folders.at(common))
        ++common;
    QString url;
    for (qsizetype i = common; i < base.size(); ++i)
        url += QLatin1String("../");
    for (qsizetype i = common; i < folders.size(); ++i)
        url += folders.at(i) + QLatin1Char('/');
    return url + fileName;
}
