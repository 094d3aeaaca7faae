#pragma once

#include "support/ModalWatcher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

/**
 * Drives the modal dialog of type Dialog that the next command opens: once it is up, action runs on
 * it inside the dialog's own event loop and closes it (a click on OK, accept() or reject()). When
 * no such dialog comes up, a check in action fails, or action leaves the dialog open, every modal
 * window is closed: the command returns and the test fails at once instead of hanging until
 * CTest's time-out.
 */
template<class Dialog>
void whenModal(std::function<void(Dialog &)> action)
{
    QTimer::singleShot(0, qApp, [action] {
        QPointer<Dialog> dialog;
        const auto run = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Dialog *>(QApplication::activeModalWidget()), 5000);
            dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            action(*dialog);
        };
        run();
        if (QTest::currentTestFailed()) {
            ModalWatcher::closeAll();
        } else if (dialog && dialog->isVisible()) {
            ModalWatcher::closeAll();
            QFAIL("the dialog was left open");
        }
    });
}
