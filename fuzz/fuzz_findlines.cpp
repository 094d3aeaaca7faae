// Find in Files over arbitrary file bytes: the first byte chooses Match case, the second the
// length of the find text that follows, the rest is the file, decoded by the text-file rules.
// Every row is a later line than the one before and points at the find text in the decoded text;
// its excerpt holds the occurrence where it says.
#include "FuzzCheck.h"
#include "findfiles/FileSearch.h"
#include "platform/TextFile.h"
#include "text/Utf8Text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool matchCase = data[0] & 1;
    const size_t findBytes = std::min<size_t>(data[1] % 17, size - 2);
    const QString findText = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(findBytes));
    const DecodedUtf8 decoded = decodeTextToUtf8(QByteArray(reinterpret_cast<const char *>(data + 2 + findBytes),
                                                            qsizetype(size - 2 - findBytes)));
    const QList<LineHit> hits = findLines(decoded.utf8, findText, matchCase, 1000);
    const QString text = utf8Text(decoded.utf8);
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int line = 0;
    for (const LineHit &hit : hits) {
        check(hit.line > line);
        line = hit.line;
        check(hit.length >= 0 && hit.length <= findText.size());
        check(hit.position >= 0 && hit.position + hit.length <= text.size());
        check(QStringView(text).sliced(hit.position, hit.length).compare(QStringView(findText).first(hit.length), cs) == 0);
        check(text.first(hit.position).count(QLatin1Char('\n')) == hit.line - 1);
        check(hit.excerptColumn >= 0 && hit.excerptColumn + hit.length <= hit.excerpt.size());
        check(hit.excerpt.size() <= kLongestExcerpt + 3 + findText.size() + 4);
    }
    return 0;
}
