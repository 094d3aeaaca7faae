/*
 * Passes SIGTERM and SIGHUP from handler to event loop: onSignal writes one byte to a pipe, whose
 * notifier has readPipe emit it.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Set before the handlers are installed, so onSignal never meets the -1.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int signal)
{
    // The write may change errno, which the interrupted code may yet read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal that has not been handled: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals &TerminationSignals::instance()
{
    static TerminationSignals *made = new TerminationSignals; // lives as long as the handlers
    return *made;
}

TerminationSignals::TerminationSignals()
{
    int ends[2];
    // Without a pipe no handler is installed, and both signals keep their earlier effect.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    writeEnd = ends[1];
    auto *notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void TerminationSignals::readPipe()
{
    unsigned char number = 0;
    // Several signals may be waiting; the non-blocking read ends the loop once the pipe is empty.
    while (::read(m_readEnd, &number, 1) == 1)
        emit received(number);
}
