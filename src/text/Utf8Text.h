#pragma once

#include <QByteArrayView>
#include <QString>

/**
 * UTF-8 bytes as a string, character for character: a U+FEFF at the start stays (QString::fromUtf8
 * drops it as a byte order mark, which would shift every position after it in a piece of a text).
 */
QString utf8Text(QByteArrayView utf8);
