#include "controls/ThemeIcon.h"

#include <QApplication>
#include <QStandardPaths>

QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback)
{
    const QString iconName = QLatin1String(name);
    const QIcon themed = QIcon::fromTheme(iconName);
    if (!themed.isNull())
        return themed;
    for (const char *size : {"16x16", "24x24"}) {
        for (const char *context : {"actions", "apps", "devices", "legacy", "mimetypes", "places", "status"}) {
            const QString file = QStandardPaths::locate(
                QStandardPaths::GenericDataLocation,
                QStringLiteral("icons/Adwaita/%1/%2/%3-symbolic.symbolic.png")
                    .arg(QLatin1String(size), QLatin1String(context), iconName));
            if (!file.isEmpty())
                return QIcon(file);
        }
    }
    if (fallback == QStyle::SP_CustomBase)
        return QIcon();
    return QApplication::style()->standardIcon(fallback);
}
