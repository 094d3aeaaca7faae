#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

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
