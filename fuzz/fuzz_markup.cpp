// Feeds arbitrary text to the tag-case converter and the source conversions and checks what each
// promises: the same length from the converter, and the line structure of the conversions.
#include "FuzzText.h"
#include "html/TagCase.h"
#include "tools/SourceConversions.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    // Odd modes read raw UTF-16 (lone surrogates, NULs), even modes UTF-8 text.
    const QString text = fuzzText(data, size, mode & 1);

    for (const bool lowercase : {true, false}) {
        const QString converted = convertTagCase(text, lowercase);
        check(converted.size() == text.size());
        if (!text.contains(QLatin1Char('<')))
            check(converted == text);
    }

    const QString source = htmlToSource(text);
    // Only an empty last line leaves a break at the end, the one after the line before it.
    check(!source.endsWith(QLatin1Char('\r')));
    check(!source.endsWith(QLatin1Char('\n')) || source.endsWith(QLatin1String("<br>\r\n")));
    check(source.count(QLatin1Char('<')) == source.count(QLatin1String("<br>")));

    for (const WriteStatement statement : {WriteStatement::DocumentWrite, WriteStatement::ResponseWrite}) {
        const QString statements = htmlToWriteStatements(text, statement);
        check(statements.isEmpty() == text.isEmpty());
        check(statements.isEmpty() || statements.endsWith(QLatin1String("');\r\n")));
    }
    return 0;
}
