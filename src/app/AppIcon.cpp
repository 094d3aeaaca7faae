/*
 * Loads the program icon from the Qt resource system.
 */
#include "app/AppIcon.h"

QIcon quilloIcon()
{
    return QIcon(QStringLiteral(":/icons/quillo.svg"));
}
