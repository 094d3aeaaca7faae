#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/WebTransfer.h"

/**
 * A test peer script (webpeer.py, ftppeer.py beside this file) run by the system's python3 on
 * 127.0.0.1 with a free port, which it prints as "port N"; stopped when this goes.
 */
class WebPeer
{
public:
    /** script: the file name beside this source; arguments follow it. */
    WebPeer(const QString &script, const QStringList &arguments = {});
    ~WebPeer();
    WebPeer(const WebPeer &) = delete;
    WebPeer &operator=(const WebPeer &) = delete;

    /** 0 when the peer did not start. */
    int port() const { return m_port; }
    /** scheme://127.0.0.1:port/path */
    QString url(const QString &scheme, const QString &path) const;
    /** What the peer logged on stderr so far (webpeer.py: one "REQUEST <line>" per request). */
    QString log();

    /** Makes a CA and a server certificate for 127.0.0.1 signed by it in folder: ca.pem, server.pem, server.key. */
    static bool makeCertificates(const QString &folder);

private:
    QProcess m_process;
    QByteArray m_err;
    int m_port = 0;
};

/** Runs one transfer to its end (at most two minutes) and gives its result. */
TransferResult runTransfer(WebTransfer &transfer, const TransferRequest &request);
