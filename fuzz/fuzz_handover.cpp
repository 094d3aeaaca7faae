// Reads arbitrary bytes as the hand-over file a starting window takes its text from: any content is
// taken as UTF-8 text with CR LF breaks, ending in a break, and nothing crashes.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "FuzzText.h"
#include "app/HandOver.h"
#include "platform/AppPaths.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzFolder();
    const QString path = fuzzFile(AppPaths::dataFolder() + QStringLiteral("/handover-fuzzin.txt"), data, size);
    const Result<QString> read = HandOver::readFile(path);
    check(read.ok());
    const QString &text = read.value();
    check(crLfOnly(text));
    check(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    // What a window hands over comes back as it was written.
    const Result<QString> written = HandOver::writeFile(text);
    check(written.ok());
    const Result<QString> again = HandOver::readFile(written.value());
    check(again.ok() && again.value() == text);
    QFile::remove(written.value());
    return 0;
}
