/*
 * Turns what the user typed into an address to request, and derives from an address the text to
 * show and the name to save under. The functions keep no state between calls, and completion and
 * login removal share one scheme test, so they agree on where the host part begins.
 */
#include "web/WebAddress.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

/** Length of a leading "scheme://", 0 when the text does not start with one. */
qsizetype schemePrefixLength(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QRegularExpressionMatch match = scheme.match(text);
    return match.hasMatch() ? match.capturedLength() : 0;
}

} // namespace

QString completeWebAddress(const QString &entry)
{
    return schemePrefixLength(entry) > 0 ? entry : QStringLiteral("http://") + entry;
}

bool isWebAddressAllowed(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QString addressWithoutLogin(const QString &address)
{
    const qsizetype start = schemePrefixLength(address);
    if (start == 0)
        return address;
    qsizetype end = address.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = address.indexOf(stop, start);
        if (at >= 0 && at < end)
            end = at;
    }
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return address;
    return address.left(start) + address.mid(at + 1);
}

QString webSegment(const QString &address)
{
    QString path = address;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')));
    return path.mid(cut + 1);
}
