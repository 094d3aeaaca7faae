#pragma once

#include <QString>
#include <QStringList>

/** The lines, each followed by CR LF: text as the wizards write it. */
inline QString lines(const QStringList &list)
{
    QString out;
    for (const QString &line : list)
        out += line + QStringLiteral("\r\n");
    return out;
}
