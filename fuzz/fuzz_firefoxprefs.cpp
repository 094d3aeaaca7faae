// Reads arbitrary text as a Firefox user.js or prefs.js and makes the program its View Source
// editor the way File Associations does: afterwards the text names it, holds exactly the editor
// lines among its View Source lines, and taking them out again leaves no View Source line.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "platform/FirefoxPrefs.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size, false);
    const QString program = QStringLiteral("/usr/local/bin/quillo");
    (void)FirefoxPrefs::namesEditor(text, program);
    const QStringList before = FirefoxPrefs::viewSourceLines(text);
    const QStringList lines = FirefoxPrefs::editorLines(program);
    const QString edited = FirefoxPrefs::replaceViewSourceLines(text, lines);
    check(FirefoxPrefs::namesEditor(edited, program));
    check(FirefoxPrefs::viewSourceLines(edited) == lines);
    const QString removed = FirefoxPrefs::replaceViewSourceLines(edited, {});
    check(FirefoxPrefs::viewSourceLines(removed).isEmpty());
    check(before.isEmpty() || !FirefoxPrefs::viewSourceLines(text).isEmpty());
    return 0;
}
