/*
 * The file's presence alone is the flag: nothing is written into it, and each call asks the file
 * system anew, so no state can go stale.
 */
#include "platform/OfflineState.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString flagPath()
{
    return AppPaths::configFolder() + QStringLiteral("/offline");
}

} // namespace

namespace OfflineState {

bool isOffline()
{
    return QFileInfo::exists(flagPath());
}

bool setOffline(bool offline)
{
    QFile flag(flagPath());
    if (!offline)
        return !flag.exists() || flag.remove();
    return flag.exists() || flag.open(QIODevice::WriteOnly);
}

} // namespace OfflineState
