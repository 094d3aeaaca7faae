/*
 * Polls every 20 ms for the active modal window, records it and passes it to a handler, and closes
 * it by force once it has been open for the time-out. The timer also fires inside a dialog's own
 * event loop, so code blocked in exec() can go on. The state kept between ticks describes the
 * window at hand and is reset when another one, or none, is active.
 */
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>

namespace {

constexpr int kActivationWaitMs = 2000; // a dialog that has not become active by then is handled anyway

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void closeDialog(QWidget *dialog)
{
    if (auto *d = qobject_cast<QDialog *>(dialog))
        d->reject();
    else
        dialog->close();
}

} // namespace

ModalWatcher::ModalWatcher(Handler handler, int timeoutMs)
    : m_handler(handler ? std::move(handler) : Handler(closeDialog)),
      m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::tick);
    m_timer.start();
}

ModalWatcher::~ModalWatcher()
{
    m_forced += closeAll();
}

int ModalWatcher::closeAll()
{
    int closed = 0;
    // A dialog that ignores reject() would keep this going: give up after a few rounds.
    for (int round = 0; round < 10 && QApplication::activeModalWidget(); ++round) {
        closeDialog(QApplication::activeModalWidget());
        ++closed;
    }
    return closed;
}

void ModalWatcher::tick()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // A nested dialog resets the state too: when it closes, the outer one counts as new and is
    // handled again.
    if (dialog != m_current) {
        m_current = dialog;
        m_handled = false;
        m_since = now();
    }
    if (!dialog)
        return;
    const qint64 open = now() - m_since;
    if (!m_handled && (QApplication::activeWindow() == dialog || open >= kActivationWaitMs)) {
        m_handled = true;
        Seen seen{QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(), QString(),
                  dialog->parentWidget(), QApplication::activeWindow() == dialog};
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            seen.text = box->text();
        m_seen.append(seen);
        m_handler(dialog);
        return;
    }
    if (open >= m_timeoutMs) {
        closeDialog(dialog);
        // Counts attempts: a dialog that stays open adds one at each further tick.
        ++m_forced;
    }
}
