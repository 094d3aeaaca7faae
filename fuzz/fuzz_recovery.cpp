// Reads arbitrary bytes as a recovery file. A file that is accepted holds text with CR LF breaks
// and, written again from what was read, gives the same bytes and reads back the same; a file that
// is refused says why.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "recovery/RecoveryFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const RecoveryReadResult read = parseRecoveryFile(bytes);
    if (!read.ok) {
        check(!read.error.isEmpty());
        return 0;
    }
    check(crLfOnly(read.text));
    const QByteArray text = read.text.toUtf8();
    const QByteArray rewritten = recoveryHeader(read.record, text) + text;
    const RecoveryReadResult again = parseRecoveryFile(rewritten);
    check(again.ok);
    check(again.record == read.record);
    check(again.text == read.text);
    return 0;
}
