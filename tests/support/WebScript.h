#pragma once

#include <QVariant>
#include <QWebEnginePage>
#include <QtTest>

/** Runs a script in the page and waits for its result (an invalid QVariant when none came). */
inline QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not return");
    return result;
}
