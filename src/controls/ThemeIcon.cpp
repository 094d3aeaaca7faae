/*
 * Looks an icon up in two passes over the candidate names, theme first and Adwaita files second,
 * before turning to the style.
 */
#include "controls/ThemeIcon.h"

#include <QApplication>
#include <QStandardPaths>

namespace {

QString symbolicIconFile(const QString &iconName)
{
    // Size outranks context: a 16x16 file under "ui" is found before a 24x24 one under "actions".
    for (const char *size : {"16x16", "24x24"}) {
        for (const char *context : {"actions", "apps", "devices", "legacy", "mimetypes", "places", "status", "ui"}) {
            const QString file = QStandardPaths::locate(
                QStandardPaths::GenericDataLocation,
                QStringLiteral("icons/Adwaita/%1/%2/%3-symbolic.symbolic.png")
                    .arg(QLatin1String(size), QLatin1String(context), iconName));
            if (!file.isEmpty())
                return file;
        }
    }
    return {};
}

} // namespace

QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback)
{
    // The braces select the list overload; a bare name would make this function call itself
    // endlessly.
    return themeIcon({name}, fallback);
}

QIcon themeIcon(std::initializer_list<const char *> names, QStyle::StandardPixmap fallback)
{
    for (const char *name : names) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(name));
        if (!themed.isNull())
            return themed;
    }
    // Reached only when no name is themed, so a themed last name beats an Adwaita file for the
    // first.
    for (const char *name : names) {
        const QString file = symbolicIconFile(QLatin1String(name));
        if (!file.isEmpty())
            return QIcon(file);
    }
    if (fallback == QStyle::SP_CustomBase)
        return QIcon();
    return QApplication::style()->standardIcon(fallback);
}
