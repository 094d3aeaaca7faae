#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr QChar kMarkerChar(0xFF);
constexpr char kMarkerByte = char(0xFF);

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Strips spaces and tabs only, unlike QString::trimmed, so other white space stays part of a name
// or value. Text of blanks alone gives an empty string.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool quotedPair(const QString &value)
{
    // The size check keeps a lone quote character from counting as both ends of a pair.
    return value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
}

/** The value as a "key=value" line must hold it so that reading gives it back unchanged. */
QString valueForLine(const QString &value)
{
    // A value already in quotes gets a second pair, because reading strips one: "a" is stored as
    // ""a"" and comes back as "a". An unpaired quote needs nothing.
    if (trimBlanks(value) != value || quotedPair(value))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

/** The header name of a line, or nullopt when the line is no section header. */
std::optional<QString> headerName(const QString &line)
{
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // The last "]" closes the name, so "[a]b]" is named "a]b". Without one the name runs to the
    // end of the line: "[abc" gives "abc".
    qsizetype end = trimmed.lastIndexOf(QLatin1Char(']'));
    if (end < 1)
        end = trimmed.size();
    return trimBlanks(trimmed.mid(1, end - 1));
}

/** Key and value of a key line; the value is nullopt when the line has no "=". */
struct KeyLine
{
    QString key;
    std::optional<QString> value;
};

KeyLine splitKeyLine(const QString &line)
{
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {trimBlanks(line), std::nullopt};
    QString value = trimBlanks(line.mid(eq + 1));
    // Blanks outside the quotes are already gone; those inside survive, which valueForLine relies
    // on.
    if (quotedPair(value))
        value = value.mid(1, value.size() - 2);
    return {trimBlanks(line.left(eq)), value};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::parse(const QString &text)
{
    IniDocument doc;
    // This unheaded section takes the lines before the first header and guarantees that last()
    // below has something to return. Lookups skip it, so keys there are not found by name.
    doc.m_sections.append(Section{QString(), false, QString(), {}});
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(start, end - start);
        if (const auto name = headerName(line))
            doc.m_sections.append(Section{*name, true, line, {}});
        else
            doc.m_sections.last().lines.append(line);
        start = end;
        // CR, LF and CR LF each count as one break. A break at the very end adds no empty line,
        // while blank lines in between are kept as empty strings.
        if (start < n && text.at(start) == QLatin1Char('\r'))
            ++start;
        if (start < n && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return doc;
}

QString IniDocument::toText() const
{
    QString out;
    for (const Section &section : m_sections) {
        // A header keeps what was written around the name (blanks, a comment after the "]").
        if (section.headed)
            out += (section.header.isEmpty() ? QLatin1Char('[') + section.name + QLatin1Char(']') : section.header)
                + QLatin1String("\r\n");
        for (const QString &line : section.lines)
            out += line + QLatin1String("\r\n");
    }
    return out;
}

QStringList IniDocument::sectionNames(int bufferSize) const
{
    QStringList names;
    // One character is set aside for the NUL that ends the whole list. With bufferSize 8, room is
    // 7: "abc" takes 4 and leaves 3, so "defg" is cut to "de" and the list stops there.
    qsizetype room = bufferSize - 1;
    for (const Section &section : m_sections) {
        if (!section.headed || section.name.isEmpty())
            continue;
        const qsizetype needed = section.name.size() + 1;
        if (needed >= room) {
            if (room > 1)
                names.append(section.name.left(room - 1));
            break;
        }
        names.append(section.name);
        room -= needed;
    }
    return names;
}

IniDocument::Section *IniDocument::findSection(const QString &name)
{
    for (Section &section : m_sections) {
        if (section.headed && sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

const IniDocument::Section *IniDocument::findSection(const QString &name) const
{
    // The cast is harmless because the other overload changes nothing, and the result goes out as
    // const again.
    return const_cast<IniDocument *>(this)->findSection(name);
}

std::optional<QString> IniDocument::readString(const QString &section, const QString &key,
                                               int bufferSize) const
{
    const Section *found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const QString &line : found->lines) {
        // Comments get no special treatment: ";name=x" simply has the key ";name", so a search for
        // "name" passes it by.
        const KeyLine kv = splitKeyLine(line);
        if (!sameName(kv.key, key))
            continue;
        // The first matching key decides, even without a value; a later line with the same key is
        // not consulted.
        if (!kv.value)
            return std::nullopt;
        return kv.value->left(bufferSize - 1);
    }
    return std::nullopt;
}

void IniDocument::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *target = findSection(section);
    if (!target) {
        m_sections.append(Section{section, true, QString(), {}});
        // Taken after the append, since growing the list can move its elements.
        target = &m_sections.last();
    }
    for (QString &line : target->lines) {
        const KeyLine kv = splitKeyLine(line);
        if (sameName(kv.key, key)) {
            // The key keeps the spelling it has in the file, but blanks around "=" are dropped.
            // Only the first match is changed, the same one readString finds.
            line = kv.key + QLatin1Char('=') + valueForLine(value);
            return;
        }
    }
    // After the section's last non-blank line, so a blank line that separates it from the next
    // section stays a separator.
    qsizetype at = target->lines.size();
    // With the lines "a=1" and "", a new "b=2" goes between them. If the section has only blank
    // lines, the key lands right below the header.
    while (at > 0 && trimBlanks(target->lines.at(at - 1)).isEmpty())
        --at;
    target->lines.insert(at, key + QLatin1Char('=') + valueForLine(value));
}

bool IniDocument::eraseSection(const QString &section)
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        // An empty name cannot remove the lines before the first header, since only headed
        // sections are compared.
        if (m_sections.at(i).headed && sameName(m_sections.at(i).name, section)) {
            m_sections.removeAt(i);
            return true;
        }
    }
    return false;
}

IniText decodeIniBytes(QByteArray bytes)
{
    // NUL ends a string for the profile routines, so it carries nothing; it stands in for the
    // marker byte while the rest is decoded (0xFF alone would make any UTF-8 file look like 1252).
    bytes.removeIf([](char c) { return c == '\0'; });
    // Must follow the removal above: from here on a zero byte can only mean 0xFF, so the step
    // after decoding can turn it back without ambiguity.
    bytes.replace(kMarkerByte, '\0');
    DecodedText decoded = decodeText(bytes);
    decoded.text.replace(QChar(0), kMarkerChar);
    return {IniDocument::parse(decoded.text), decoded.format};
}

// Reverses decodeIniBytes in the same order: real NULs leave the text first, then the marker
// travels through the encoder as NUL and becomes the byte 0xFF afterwards. Encoded directly, it
// would take two bytes in UTF-8.
QByteArray encodeIniBytes(const IniDocument &document, const TextFormat &format)
{
    QString text = document.toText();
    text.remove(QChar(0));
    text.replace(kMarkerChar, QChar(0));
    QByteArray bytes = encodeText(text, format).bytes;
    bytes.replace('\0', kMarkerByte);
    return bytes;
}

Result<IniText> IniFile::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            return Failure{file.errorString()};
        return IniText{IniDocument(), TextFormat{TextEncoding::Utf8, false, LineBreak::CrLf}};
    }
    return decodeIniBytes(file.readAll());
}

Result<void> IniFile::save(const IniDocument &document, const TextFormat &format)
{
    const QByteArray bytes = encodeIniBytes(document, format);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Failure{file.errorString()};
    return {};
}

IniDocument IniFile::read() const
{
    const Result<IniText> loaded = load();
    return loaded ? loaded.value().document : IniDocument();
}

QStringList IniFile::sectionNames() const
{
    return read().sectionNames();
}

std::optional<QString> IniFile::readString(const QString &section, const QString &key) const
{
    return read().readString(section, key);
}

Result<void> IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Result<IniText> loaded = load();
    if (!loaded)
        return Failure{loaded.error()};
    loaded.value().document.writeString(section, key, value);
    return save(loaded.value().document, loaded.value().format);
}

Result<void> IniFile::eraseSection(const QString &section)
{
    Result<IniText> loaded = load();
    if (!loaded)
        return Failure{loaded.error()};
    if (!loaded.value().document.eraseSection(section))
        return {};
    return save(loaded.value().document, loaded.value().format);
}
