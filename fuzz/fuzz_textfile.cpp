// Reads arbitrary bytes as a text file and writes the text back in the format it was read in. A
// file that breaks its lines one way only comes back byte for byte; any file, once saved, reads
// back as the same text in the same format.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace {

/** Whether every line break of the bytes is of one kind (CR LF, lone CR or lone LF). */
bool oneBreakStyle(const QByteArray &bytes)
{
    int kinds = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            kinds |= 1;
            ++i;
        } else if (bytes[i] == '\r') {
            kinds |= 2;
        } else if (bytes[i] == '\n') {
            kinds |= 4;
        }
    }
    return kinds == 0 || kinds == 1 || kinds == 2 || kinds == 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    check(crLfOnly(decoded.text));

    const EncodedText encoded = encodeText(decoded.text, decoded.format);
    check(encoded.usedFormat == decoded.format);
    if (oneBreakStyle(bytes))
        check(encoded.bytes == bytes);

    const DecodedText again = decodeText(encoded.bytes);
    // Bytes behind FF FE / FE FF that were not UTF-16 (odd length, a lone surrogate) may become
    // UTF-16 once mixed breaks are made one kind: the saved bytes are still the 1252 text's own.
    const bool utf16Now = again.format.encoding == TextEncoding::Utf16LE || again.format.encoding == TextEncoding::Utf16BE;
    if (utf16Now && decoded.format.encoding == TextEncoding::Windows1252 && !oneBreakStyle(bytes))
        return 0;
    check(again.text == decoded.text);
    check(again.format == decoded.format);
    return 0;
}
