#pragma once

#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/**
 * The text of an INI file as the classic profile routines see it: "[section]" lines, each followed
 * by "key=value" lines. Section and key names compare without regard to case; the first match
 * wins. Sections keep the order in which they first appeared, a new section is appended at the
 * end, and every line the routines do not change (comments, other keys, hand-written spacing) is
 * kept as it was.
 *
 * Values round-trip exactly: on reading, blanks around a value are dropped and one pair of
 * matching quotes around it is removed, as the profile routines do; on writing, a value that
 * would lose something that way is put in double quotes.
 */
class IniDocument
{
public:
    /** Buffer sizes of the classic routines, in characters, terminating NULs included. */
    static constexpr int kSectionNamesBuffer = 16384;
    static constexpr int kValueBuffer = 2048;

    /** Parses text with any line breaks. */
    static IniDocument parse(const QString &text);
    /** The file text, every line ended by CR LF. */
    QString toText() const;

    /**
     * Non-empty section names in file order, as read through a buffer of bufferSize characters:
     * each name takes its length + 1, and the name that no longer fits is cut to what is left.
     */
    QStringList sectionNames(int bufferSize = kSectionNamesBuffer) const;
    /**
     * The value of key in section, cut to bufferSize - 1 characters; nullopt when the section or
     * key is missing or the key line has no "=".
     */
    std::optional<QString> readString(const QString &section, const QString &key,
                                      int bufferSize = kValueBuffer) const;
    /** Sets the value, adding the key at the end of its section or the section at the end of the file. */
    void writeString(const QString &section, const QString &key, const QString &value);
    /** Removes the first section of that name with all its lines; false when there is none. */
    bool eraseSection(const QString &section);

private:
    struct Section
    {
        QString name;  // trimmed text between "[" and the last "]"
        bool headed = true; // false only for the lines before the first section
        QString header; // the header line as written in the file; empty for a new section
        QStringList lines; // the lines after the header, as written
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;

    QList<Section> m_sections;
};

/** An INI file's text as IniFile reads it, with the format to write it back in. */
struct IniText
{
    IniDocument document;
    TextFormat format;
};

/**
 * Decodes INI file bytes as IniFile does: NUL bytes carry nothing, the byte 0xFF is the character
 * ÿ whatever the encoding, everything else decodes like any text file.
 */
IniText decodeIniBytes(QByteArray bytes);
/** The bytes IniFile writes for the document in the format (ÿ as the byte 0xFF). */
QByteArray encodeIniBytes(const IniDocument &document, const TextFormat &format);

/**
 * An INI file on disk, used like the profile routines: every call reads the file afresh and every
 * write rewrites it at once (atomically; a failed write leaves the file as it was and reports the
 * system's error). A missing file has no sections and is created by the first write.
 *
 * The file is decoded like every text file, with one exception: the character ÿ is always the
 * single byte 0xFF, as in the single-byte files this format comes from, so it can serve as an
 * in-line marker (the code templates store line breaks that way). The file keeps its encoding and
 * line breaks; a new file is UTF-8 with CR LF.
 */
class IniFile
{
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }

    /** The whole file as read now (an unreadable or missing file reads as empty). */
    IniDocument read() const;
    QStringList sectionNames() const;
    std::optional<QString> readString(const QString &section, const QString &key) const;
    /** A failure carries the system's error text. */
    Result<void> writeString(const QString &section, const QString &key, const QString &value);
    /** Erasing a section that does not exist writes nothing and succeeds. */
    Result<void> eraseSection(const QString &section);

private:
    /** A missing file reads as empty; one that exists but cannot be read fails, so it is never written over. */
    Result<IniText> load() const;
    Result<void> save(const IniDocument &document, const TextFormat &format);

    QString m_path;
};
