/*
 * Decodes each UTF-8 piece on its own, carrying no state between calls.
 */
#include "text/Utf8Text.h"

#include <QStringDecoder>

QString utf8Text(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(utf8);
}
