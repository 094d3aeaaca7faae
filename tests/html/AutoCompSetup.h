#pragma once

#include "app/Settings.h"
#include "html/AutoCompLists.h"

#include <QString>

/**
 * The settings AutoComplete writes its tags by, from a case's flags: "lower" (LowercaseTags),
 * "expand" (XmlExpand) and "closing" (XmlClosing); those not named are off.
 */
inline void applyFlags(const QString &flags)
{
    settings().lowercaseTags = flags.contains(QLatin1String("lower"));
    settings().xmlExpand = flags.contains(QLatin1String("expand"));
    settings().xmlClosing = flags.contains(QLatin1String("closing"));
}

/** The start of an AutoComplete case: no flags, and the remembered lists hold two colours and one target. */
inline void startAutoCompCase()
{
    applyFlags(QString());
    resetAutoCompLists();
    rememberedColours().addBack(QStringLiteral("FF0000"));
    rememberedColours().addBack(QStringLiteral("00FF00"));
    rememberedTargets().addBack(QStringLiteral("main"));
}

/** The end of one: the flags off and the remembered lists empty again, for the next test. */
inline void endAutoCompCase()
{
    applyFlags(QString());
    resetAutoCompLists();
}
