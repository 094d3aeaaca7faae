// Feeds arbitrary text to HTML Tidy as Check Markup and Tidy Up Markup do, and checks what the
// program promises of tidy's answer: every finding points inside the checked text, in order, and
// the cleaned markup makes a replacement that ends as the original does.
#include "FuzzCheck.h"
#include "text/CrLfBreaks.h"
#include "markup/TidyCheck.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    TidySetup setup;
    setup.xhtml = data[0] & 1;
    setup.fragment = data[0] & 2;
    setup.cleanUp = data[0] & 4;
    // The text as the editor holds it: UTF-8 with every break CR LF.
    const QString text = toCrLf(QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    const TidyResult result = runTidy(text.toUtf8(), setup);
    int last = 0;
    for (const MarkupFinding &finding : result.findings) {
        check(finding.line >= 1 && finding.column >= 1);
        check(finding.position >= last && finding.position <= text.size());
        // Never inside a CR LF pair or a surrogate pair.
        check(finding.position == 0 || finding.position == text.size() || text[finding.position - 1] != u'\r'
              || text[finding.position] != u'\n');
        check(finding.position == 0 || finding.position == text.size() || !text[finding.position].isLowSurrogate());
        last = finding.position;
    }
    check(result.findings.size() <= kMaxFindings);
    check(result.cleanedOk || result.cleaned.isEmpty());
    if (result.cleanedOk) {
        const QString replacement = tidiedReplacement(result.cleaned, text);
        check(replacement.endsWith(u"\r\n") == (text.endsWith(u'\n') || text.endsWith(u'\r')));
    }
    return 0;
}
