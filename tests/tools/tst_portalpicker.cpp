// The pixel picker's Wayland way: the desktop portal's colour picker, served by a stand-in portal
// on a private session bus that the test starts.
#include "tools/PickedColor.h"
#include "tools/PortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

/** The portal's Screenshot interface as far as PickColor goes, answering as scripted. */
class StandInPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    // Sent as the first value of the Response signal. The tests use 0 for success, 1 for a
    // cancelled pick and 2 for a request the portal ended.
    uint response = 0;
    QVariantMap results;
    // Starts out unconnected. init() assigns the connection that owns the portal's service name,
    // so the signal comes from the same bus peer that received the call.
    QDBusConnection bus{QString()};

public slots:
    // Qt fills in the trailing message parameter itself; it is not part of the D-Bus signature. It
    // supplies the caller's unique name for the request path, so the caller can work out the path
    // and listen there before the answer is sent.
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options, const QDBusMessage &message)
    {
        // The leading colon goes and dots become underscores, as D-Bus object paths allow neither:
        // ":1.5" turns into "1_5".
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The answer comes later, as the request object's signal.
        QTimer::singleShot(0, this, [this, path] {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            signal << response << results;
            bus.send(signal);
        });
        return QDBusObjectPath(path);
    }
};

class TstPortalPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void answeredColor_data();
    void answeredColor();
    void cancelledByUser();
    void failureAndMissingColor_data();
    void failureAndMissingColor();
    void noPortalOnTheBus();

private:
    // Declared before the daemon, so the directory holding its configuration and socket outlives
    // the process object.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<StandInPortal> m_portal;
    // Looks up the connection that initTestCase() opened under this name; it does not connect by
    // itself.
    QDBusConnection client() const { return QDBusConnection(QStringLiteral("client")); }
};

void TstPortalPicker::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed");
    // A bus of its own with no service activation, so no installed portal answers in the stand-in's place.
    QVERIFY(m_dir.isValid());
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<busconfig><type>session</type><listen>unix:dir=" + m_dir.path().toUtf8()
                 + "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
                   "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    // Without forking, the daemon stays the process that m_daemon controls, so it can be
    // terminated later. It prints its address on standard output, where the next lines read it.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QVERIFY(m_daemon.waitForStarted());
    QTRY_VERIFY(m_daemon.canReadLine());
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected());
}

void TstPortalPicker::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TstPortalPicker::init()
{
    QDBusConnection portalBus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    m_portal = std::make_unique<StandInPortal>();
    m_portal->bus = portalBus;
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

// Undoes init() in reverse: the name goes first so that no new calls arrive, then the object is
// unregistered before it is destroyed, and the connection is closed last.
void TstPortalPicker::cleanup()
{
    QDBusConnection portalBus(QStringLiteral("portal"));
    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    m_portal.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

namespace {

// Builds the answer in the portal's form: one structure of three doubles from 0 to 1, stored under
// "color".
QVariantMap colorResult(double red, double green, double blue)
{
    QDBusArgument color;
    color.beginStructure();
    color << red << green << blue;
    color.endStructure();
    return {{QStringLiteral("color"), QVariant::fromValue(color)}};
}

} // namespace

void TstPortalPicker::answeredColor_data()
{
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<QString>("text");
    // Half of 255 is 127.5, which rounds up to 128 or 80 in hex, giving FF0080.
    QTest::newRow("pink") << 1.0 << 0.0 << 0.5 << "#FF0080";
    QTest::newRow("pure red") << 1.0 << 0.0 << 0.0 << "#FF0000";
}

void TstPortalPicker::answeredColor()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    m_portal->results = colorResult(red, green, blue);
    PortalColorPicker picker(client());
    QSignalSpy picked(&picker, &PortalColorPicker::picked);
    QSignalSpy failed(&picker, &PortalColorPicker::failed);
    picker.start();
    // Counting both signals ends the wait on a failure too, so the next check can report the
    // portal's message instead of a timeout.
    QTRY_COMPARE(picked.size() + failed.size(), 1);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QTEST(pickedColorText(picked.first().first().value<quint32>()), "text");
}

void TstPortalPicker::cancelledByUser()
{
    m_portal->response = 1;
    PortalColorPicker picker(client());
    QSignalSpy cancelled(&picker, &PortalColorPicker::cancelled);
    QSignalSpy picked(&picker, &PortalColorPicker::picked);
    QSignalSpy failed(&picker, &PortalColorPicker::failed);
    picker.start();
    QTRY_COMPARE(cancelled.size(), 1);
    QVERIFY(picked.isEmpty() && failed.isEmpty());
}

void TstPortalPicker::failureAndMissingColor_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<bool>("withColor");
    // A colour is supplied on purpose: a response other than success has to fail even when a
    // usable colour comes with it.
    QTest::newRow("portal ended the request") << 2u << true;
    QTest::newRow("success without a color") << 0u << false;
}

void TstPortalPicker::failureAndMissingColor()
{
    QFETCH(uint, response);
    QFETCH(bool, withColor);
    m_portal->response = response;
    // Otherwise the results stay empty, as init() left them.
    if (withColor)
        m_portal->results = colorResult(1, 1, 1);
    PortalColorPicker picker(client());
    QSignalSpy picked(&picker, &PortalColorPicker::picked);
    QSignalSpy failed(&picker, &PortalColorPicker::failed);
    picker.start();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(picked.isEmpty());
}

void TstPortalPicker::noPortalOnTheBus()
{
    cleanup();
    PortalColorPicker picker(client());
    QSignalSpy picked(&picker, &PortalColorPicker::picked);
    QSignalSpy failed(&picker, &PortalColorPicker::failed);
    picker.start();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(picked.isEmpty());
    init();
}

QTEST_GUILESS_MAIN(TstPortalPicker)
#include "tst_portalpicker.moc"
