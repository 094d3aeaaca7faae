/*
 * Names what keeps a window from having a fixed border with just a title and a close box, joined
 * by commas; an empty string means no fault.
 */
#include "support/FixedBorder.h"

#include <QWidget>

QString fixedBorderFault(const QWidget *window, Qt::WindowType type)
{
    const Qt::WindowFlags flags = window->windowFlags();
    QStringList faults;
    // The type is a value within the mask, not a single flag, so it is compared as a whole.
    if ((flags & Qt::WindowType_Mask) != type)
        faults << QStringLiteral("window type %1").arg(int(flags & Qt::WindowType_Mask));
    // Without Qt::CustomizeWindowHint the desktop decides which buttons the border gets.
    if (!(flags & Qt::CustomizeWindowHint))
        faults << QStringLiteral("buttons not chosen");
    if (!(flags & Qt::WindowTitleHint) || !(flags & Qt::WindowCloseButtonHint))
        faults << QStringLiteral("no title or close box");
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint))
        faults << QStringLiteral("minimize, maximize or help button");
    if (window->minimumSize() != window->maximumSize())
        faults << QStringLiteral("resizable");
    return faults.join(QStringLiteral(", "));
}
