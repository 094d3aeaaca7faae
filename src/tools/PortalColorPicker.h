#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

/**
 * Asks the desktop portal's colour picker (org.freedesktop.portal.Screenshot, PickColor) for a
 * colour, the way that works on Wayland: the portal shows its own picker, and its answer arrives as
 * the Response signal of the request object. Nothing waits: the result comes as a signal.
 */
class PortalColorPicker : public QObject
{
    Q_OBJECT

public:
    explicit PortalColorPicker(const QDBusConnection &bus, QObject *parent = nullptr);

    /** Sends the request; exactly one of the signals follows. */
    void start();

signals:
    void picked(quint32 color);
    void cancelled();
    /** The portal is missing or refused; reason is the text to show. */
    void failed(const QString &reason);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    bool listenOn(const QString &path);

    QDBusConnection m_bus;
    QString m_requestPath;
    bool m_done = false;
};
