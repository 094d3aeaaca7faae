/*
 * Makes one asynchronous D-Bus call to the desktop portal and turns the outcome into a signal. Two
 * answers come back: the method reply, which names the request object or reports an error, and the
 * Response signal of that object, which carries the result. start() subscribes to the expected
 * object path before it calls and moves the subscription if the reply names another path. m_done
 * is set by whichever answer ends the pick, so the other cannot emit a second result.
 */
#include "tools/PortalColorPicker.h"

#include "tools/PickedColor.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

} // namespace

PortalColorPicker::PortalColorPicker(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
}

bool PortalColorPicker::listenOn(const QString &path)
{
    if (path == m_requestPath)
        return true;
    // The old subscription is dropped first, so only one request path is listened to at a time.
    if (!m_requestPath.isEmpty()) {
        m_bus.disconnect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
    }
    m_requestPath = path;
    return m_bus.connect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalColorPicker::start()
{
    if (!m_bus.isConnected()) {
        emit failed(QStringLiteral("There is no session bus to reach the desktop portal."));
        return;
    }
    // The request object's path is known before the call, so its answer cannot arrive unheard.
    const QString token = QStringLiteral("quillo%1").arg(QRandomGenerator::global()->generate());
    // The portal derives the path from the caller's unique bus name without its colon and with
    // underscores for dots: ":1.42" becomes "1_42".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenOn(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    // The token must be the one used in the path above, because the portal names the request
    // object after it.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // The Response signal may already have been handled; a late reply or error then changes
        // nothing.
        if (m_done)
            return;
        if (reply.isError()) {
            m_done = true;
            emit failed(reply.error().message());
            return;
        }
        // Portals older than version 0.9 choose the path themselves.
        listenOn(reply.value().path());
    });
}

void PortalColorPicker::onResponse(uint response, const QVariantMap &results)
{
    if (m_done)
        return;
    m_done = true;
    // Response 1 means the user cancelled, 0 means success; other values fall through to failed().
    if (response == 1) {
        emit cancelled();
        return;
    }
    const QVariant color = results.value(QStringLiteral("color"));
    const QDBusArgument argument = color.value<QDBusArgument>();
    // The signature is checked before the structure is opened, so only three doubles are ever
    // unpacked. A missing "color" entry gives an empty argument and ends in failed().
    if (response == 0 && argument.currentSignature() == QLatin1String("(ddd)")) {
        double red = 0, green = 0, blue = 0;
        argument.beginStructure();
        argument >> red >> green >> blue;
        argument.endStructure();
        emit picked(colorFromFractions(red, green, blue));
        return;
    }
    emit failed(QStringLiteral("The desktop's color picker gave no color."));
}
