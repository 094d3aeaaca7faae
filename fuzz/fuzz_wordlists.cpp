// Reads arbitrary bytes as a custom dictionary and as the auto-correct list: every line comes back
// without its break and none is empty; every pair comes from a line with a tab, split at the first.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "spelling/WordLists.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(fuzzFolder() + QStringLiteral("/data/words.dic"), data, size);
    const QStringList lines = ListFile(path).read();
    for (const QString &line : lines) {
        check(!line.isEmpty());
        check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
    }
    const QList<QPair<QString, QString>> pairs = autoCorrectPairs(lines);
    check(pairs.size() <= lines.size());
    for (const auto &pair : pairs)
        check(!pair.first.contains(QLatin1Char('\t')));
    // A list rewritten unchanged keeps its lines.
    check(ListFile(path).update([](QStringList &) {}).ok());
    check(ListFile(path).read() == lines);
    return 0;
}
