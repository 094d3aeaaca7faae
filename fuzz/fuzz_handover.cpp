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
    const HandOver::Read read = HandOver::readFile(path);
    check(read.ok);
    check(crLfOnly(read.text));
    check(read.text.isEmpty() || read.text.endsWith(QStringLiteral("\r\n")));
    // What a window hands over comes back as it was written.
    const HandOver::Written written = HandOver::writeFile(read.text);
    check(!written.path.isEmpty());
    const HandOver::Read again = HandOver::readFile(written.path);
    check(again.ok && again.text == read.text);
    QFile::remove(written.path);
    return 0;
}
