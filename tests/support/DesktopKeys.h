#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

/**
 * Desktop tests (Xvfb + openbox): sends keys one after the other through the X server to the
 * focused window, as a user types them, named as xdotool names them separated by blanks
 * ("ctrl+q", "Escape", "a b c").
 */
inline bool sendKeys(const QString &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

/** For initTestCase(): the test runs on an X server, where xdotool can send keys. */
inline void checkDesktop()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(sendKeys(QStringLiteral("shift")), "xdotool cannot send keys");
}
