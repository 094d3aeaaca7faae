#include "support/IdleProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {

class TimerCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int timerEventsDuring(int ms)
{
    TimerCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    // A real blocking loop: a zero-interval timer fires as often as the loop comes round.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&counter);
    return counter.count;
}
