#pragma once

#include <QObject>

/**
 * SIGTERM and SIGHUP (the session ends: a logout, a shutdown, kill) delivered as a Qt signal on the
 * main thread, through a pipe the handlers write the signal's number to, since a handler itself may
 * do next to nothing. The handlers are set up with the first instance().
 */
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    static TerminationSignals &instance();

signals:
    /** One of the signals came; the program is to end. */
    void received(int signal);

private:
    TerminationSignals();
    void readPipe();

    int m_readEnd = -1;
};
