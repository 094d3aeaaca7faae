/*
 * Turns a failed action lookup into a program stop, so callers receive no nullptr.
 */
#include "app/FeatureHost.h"

#include <QtGlobal>

QAction *FeatureHost::require(const QString &id) const
{
    QAction *found = action(id);
    if (!found)
        qFatal("A feature needs the action or anchor \"%s\", which is not there", qPrintable(id));
    return found;
}
