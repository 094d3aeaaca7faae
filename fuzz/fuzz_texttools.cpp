// Feeds arbitrary text to the HTML stripping routine and the line tools and checks what each
// promises: stripped text whole and joined with CR LF, wrapped lines within the width with every
// non-blank character kept in order, split text that differs only by line breaks, stable sorts.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "text/LineList.h"
#include "text/zkStripHTML.h"
#include "tools/LineTools.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace {

bool isWhole(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() > 32)
            out += c;
    }
    return out;
}

QString withoutBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t mode = data[0];
    const int width = 1 + data[1] % 40;
    const int separatorLength = 1 + data[2] % 4;
    data += 3;
    size -= 3;
    // Odd modes read raw UTF-16 (lone surrogates, NULs), even modes UTF-8 text.
    const QString text = fuzzText(data, size, mode & 1);
    QLocale::setDefault(mode & 2 ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale::c());

    const QString normalized = normalizeLines(text);
    check(joinLines(splitLines(text)) == normalized);

    const QString stripped = stripHtml(text);
    check(normalizeLines(stripped) == stripped);
    check(stripped.size() <= normalized.size());
    check(isWhole(stripped) || !isWhole(normalized));
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        check(stripped == normalized);
    const QString plain = stripHtmlDocument(text);
    check(!plain.contains(QLatin1Char('\t')));
    check(normalizeLines(plain) == plain);

    const QString wrapped = wrapLinesText(text, width);
    check(withoutBlanks(wrapped) == withoutBlanks(text));
    for (const QString &line : splitLines(wrapped))
        check(line.size() <= width || (line.size() == 2 && line[0].isHighSurrogate()));

    const QString separator = text.left(separatorLength);
    for (const SplitMode splitMode : {SplitMode::Before, SplitMode::After}) {
        const QString split = splitText(text, separator, splitMode);
        check(split.size() >= text.size());
        check(withoutBreaks(split) == withoutBreaks(text));
    }
    const QString replaced = splitText(text, separator, SplitMode::Replace);
    check(replaced.size() <= text.size() + (text.size() + 1) * 2);

    const QStringList lines = splitLines(text);
    const QString sorted = sortTextAlphabetically(text);
    check(splitLines(sorted).size() <= lines.size());
    check(sortTextAlphabetically(sorted) == sorted);
    check(sortLinesNumerically(lines).size() == lines.size());
    return 0;
}
