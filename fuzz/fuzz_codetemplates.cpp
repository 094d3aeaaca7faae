// Reads arbitrary bytes as the code template file, stores a new template in it the way the
// template editor does, and checks what the file promises: a file saved unchanged reads back as
// the same text; the new template is found by its keyword with its code whole; every other
// template keeps its code; typing the keyword and expanding it inserts the code.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "editor/MemoryEditor.h"
#include "html/CodeTemplateStore.h"
#include "html/TagCase.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace {

/** The next field of the input: a length byte, then that many bytes as UTF-8 text. */
QString takeField(const uint8_t *&data, size_t &size)
{
    if (size == 0)
        return QString();
    const size_t length = std::min<size_t>(data[0], size - 1);
    const QString field = fuzzText(data + 1, length, false);
    data += length + 1;
    size -= length + 1;
    return field;
}

/** What a one-line edit box can hold: no control characters. */
bool lineText(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

/** A keyword the user could type and then expand: one word, no "|". */
bool usableKeyword(const QString &keyword)
{
    if (keyword.isEmpty() || !lineText(keyword) || keyword.contains(QLatin1Char('|')))
        return false;
    for (const QChar c : keyword) {
        if (c == QLatin1Char(' '))
            return false;
    }
    return true;
}

int namesLength(const QStringList &names)
{
    int length = 0;
    for (const QString &name : names)
        length += int(name.size()) + 1;
    return length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString keyword = QLocale().toUpper(takeField(data, size));
    const QString description = takeField(data, size);
    const QString code = takeField(data, size);
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));

    // Saved unchanged, the file reads back as the same text in the same format.
    const IniText read = decodeIniBytes(file);
    const IniText reread = decodeIniBytes(encodeIniBytes(read.document, read.format));
    check(reread.document.toText() == read.document.toText());
    check(reread.format == read.format);

    static const QString path = QDir::tempPath() + QStringLiteral("/fuzz_codetemplates-%1.dat")
                                                       .arg(QCoreApplication::applicationPid());
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(out.write(file) == file.size());
    }
    CodeTemplateStore store(path);
    // The template editor refuses ÿ in the code and keeps a keyword in use from being stored.
    if (!usableKeyword(keyword) || description.isEmpty() || !lineText(description)
        || code.contains(codetemp::kLineBreakMarker) || code.contains(QChar(0)) || store.keywordUsed(keyword))
        return 0;
    const QStringList namesBefore = store.sectionNames();
    // Section names beyond the classic read buffer are not listed.
    if (namesLength(namesBefore) + codetemp::sectionName(keyword, description).size() + 1
        >= IniDocument::kSectionNamesBuffer - 1)
        return 0;
    const QList<CodeTemplate> before = store.templates();

    const QString stored = codetemp::storedCode(code);
    check(store.write(keyword, description, stored).ok());

    const std::optional<QString> section = store.sectionFor(keyword);
    check(section.has_value());
    check(store.code(*section) == stored.left(codetemp::kMaxCodeLength));
    const QList<CodeTemplate> after = store.templates();
    check(after.size() == before.size() + 1);
    for (qsizetype i = 0; i < before.size(); ++i)
        check(after[i].code == before[i].code && after[i].keyword == before[i].keyword);

    // Typing the keyword and pressing Ctrl+E inserts the code, its first "|" marking the caret.
    QString expected = codetemp::editableCode(stored.left(codetemp::kMaxCodeLength));
    if (!expected.isEmpty()) {
        const qsizetype marker = expected.indexOf(QLatin1Char('|'));
        if (marker >= 0)
            expected.remove(marker, 1);
        expected = convertTagCase(expected, false);
        MemoryEditor editor(QStringLiteral("x ") + keyword);
        editor.setSelection(editor.textLength(), 0);
        check(expandCodeTemplate(editor, store, false));
        check(editor.text() == QStringLiteral("x ") + expected);
        check(editor.selStart() == 2 + (marker >= 0 ? marker : expected.size()) && editor.selLength() == 0);
    }
    return 0;
}
