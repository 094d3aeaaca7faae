/*
 * Runs the helper programs behind the web tests: Python peer scripts on the loopback address, and
 * openssl for short-lived test certificates. Creating a WebPeer blocks until the script has
 * printed its port or the wait ends without one. url() builds addresses from that port, log()
 * gathers the script's stderr, and the destructor ends the process. runTransfer() turns the
 * signal-driven transfer into a plain call by running the event loop until the result arrives.
 */
#include "WebPeer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// Success means that openssl ended within 30 seconds with exit code 0. The channels are merged so
// that its error text, which goes to stderr, shows up in the warning.
bool run(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("openssl %s: %s", qPrintable(arguments.join(u' ')), process.readAll().constData());
        return false;
    }
    return true;
}

} // namespace

WebPeer::WebPeer(const QString &script, const QStringList &arguments)
{
    // -u turns off Python's output buffering; otherwise the port line could stay in the script's
    // buffer while the wait below runs out.
    m_process.start(kPython, QStringList{QStringLiteral("-u"), QStringLiteral(QUILLO_WEB_PEERS) + u'/' + script} + arguments);
    if (!m_process.waitForStarted())
        return;
    static const QRegularExpression portLine(QStringLiteral("port (\\d+)"));
    QByteArray out;
    (void)QTest::qWaitFor([&] {
        out += m_process.readAllStandardOutput();
        // A script that exits early ends the wait at once instead of after 10 seconds; m_port then
        // stays 0.
        return portLine.match(QString::fromUtf8(out)).hasMatch() || m_process.state() != QProcess::Running;
    }, 10000);
    const QRegularExpressionMatch match = portLine.match(QString::fromUtf8(out));
    if (match.hasMatch())
        m_port = match.captured(1).toInt();
    else
        qWarning("%s did not start: %s", qPrintable(script), m_process.readAllStandardError().constData());
}

WebPeer::~WebPeer()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString WebPeer::url(const QString &scheme, const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2/%3").arg(scheme).arg(m_port).arg(path);
}

QString WebPeer::log()
{
    // Reading empties the process's buffer, so the text is added to m_err and a later call still
    // returns the earlier lines.
    m_err += m_process.readAllStandardError();
    return QString::fromUtf8(m_err);
}

bool WebPeer::makeCertificates(const QString &folder)
{
    QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    extensions.close();
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: the last step signs server.csr with ca.pem and ca.key, which the first
    // two steps write. -nodes leaves the keys without a passphrase, so openssl has nothing to ask
    // for.
    return run(folder, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                           + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                         QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                         QStringLiteral("-subj"), QStringLiteral("/CN=Quillo Test CA")})
        && run(folder, QStringList{QStringLiteral("req")} + ec
                           + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                         QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
        && run(folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                        QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                        QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
}

TransferResult runTransfer(WebTransfer &transfer, const TransferRequest &request)
{
    TransferResult result;
    bool done = false;
    QObject::connect(&transfer, &WebTransfer::finished, &transfer, [&](const TransferResult &r) {
        result = r;
        done = true;
    });
    if (transfer.start(request) && !QTest::qWaitFor([&] { return done; }, 120000))
        qWarning("the transfer did not end");
    // The lambda refers to result and done, which end with this function, while the caller's
    // transfer lives on. Without the disconnect a later finished signal would write to dead
    // variables.
    QObject::disconnect(&transfer, &WebTransfer::finished, nullptr, nullptr);
    return result;
}
