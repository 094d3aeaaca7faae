#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

/**
 * Deals with the modal dialogs that a command opens in an event loop of its own, without asserting
 * inside that loop: each dialog that comes up is described in seen() and handed to the handler,
 * which closes it (by default with reject()). A dialog still open when the time is up is closed by
 * force and counted in forced(), as is every modal dialog left when the watcher is destroyed, so a
 * test that goes wrong fails at its next check instead of hanging until the test time-out.
 * The handler runs inside the watcher's timer, which does not fire again until it returns: it must
 * not open a dialog of its own.
 */
class ModalWatcher : public QObject
{
public:
    struct Seen
    {
        QString className;     // "QMessageBox", "QFileDialog", ...
        QString title;
        QString text;          // a message box's text
        QPointer<QWidget> parent;
        bool active = false;   // had the activation when it was handed to the handler
    };
    using Handler = std::function<void(QWidget *dialog)>;

    /** Watches from now on; each dialog is closed within timeoutMs of coming up. */
    explicit ModalWatcher(Handler handler = {}, int timeoutMs = 5000);
    ~ModalWatcher() override;

    const QList<Seen> &seen() const { return m_seen; }
    int forced() const { return m_forced; }

    /** Closes every open modal dialog (innermost first); returns how many were open. */
    static int closeAll();

private:
    void tick();

    Handler m_handler;
    int m_timeoutMs;
    QTimer m_timer;
    QList<Seen> m_seen;
    QPointer<QWidget> m_current;
    bool m_handled = false;
    qint64 m_since = 0;
    int m_forced = 0;
};
