#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

enum class TextEncoding { Utf8, Windows1252 };
enum class LineBreak { CrLf, Lf, Cr };

/** How a document's file is written: its encoding, BOM and line-break style. */
struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    LineBreak lineBreak = LineBreak::Lf; // new documents: the platform's native break

    bool operator==(const TextFormat &) const = default;
};

/** Text decoded from bytes, every line break made CR LF, with the format to write it back. */
struct DecodedText
{
    QString text;
    TextFormat format;
};

/**
 * Decodes file bytes: valid UTF-8 (with or without a BOM) gives UTF-8, anything else Windows-1252
 * with the five unassigned bytes kept as U+0081, U+008D, U+008F, U+0090, U+009D, so every byte
 * comes back on saving (invalid UTF-8 behind a BOM too: the BOM then reads as three characters).
 * The line-break style is the first break in the bytes; without one it is the native LF.
 */
DecodedText decodeText(const QByteArray &bytes);

/** Encoded bytes; usedFormat differs from the asked one when 1252 could not hold the text. */
struct EncodedText
{
    QByteArray bytes;
    TextFormat usedFormat;
};
/**
 * Encodes CR LF text in the format; text that 1252 cannot hold is written as UTF-8 without a BOM,
 * in the same line-break style.
 */
EncodedText encodeText(const QString &crlfText, const TextFormat &format);

struct TextReadResult
{
    bool ok = false;
    QString error; // the system's error text
    QString text;  // CR LF line breaks
    TextFormat format;
};
TextReadResult readTextFile(const QString &path);

struct TextWriteResult
{
    bool ok = false;
    QString error;         // the system's error text
    TextFormat usedFormat; // the format written: the document keeps it from now on
    bool switchedToUtf8 = false; // a 1252 document held characters 1252 cannot encode
};
/**
 * Writes CR LF text atomically in the format: keeps the file's permissions, writes through a
 * symlink to its target; on failure the old file is intact and error holds the system's text.
 */
TextWriteResult writeTextFile(const QString &path, const QString &crlfText, const TextFormat &format);

enum class SavePermissions { KeepExisting, OwnerOnly };
/**
 * Replaces the file (a symlink's target) with bytes atomically: readers see the old or the new
 * file, never a part. A new file gets the usual permissions, an existing one keeps its own, unless
 * OwnerOnly (0600) is asked. Returns the system's error text, empty on success; on failure the old
 * file is intact.
 */
QString writeFileAtomically(const QString &path, const QByteArray &bytes,
                            SavePermissions permissions = SavePermissions::KeepExisting);
/** The same for a file made of several parts written one after the other (no joined copy is made). */
QString writeFileAtomically(const QString &path, std::initializer_list<QByteArrayView> parts,
                            SavePermissions permissions = SavePermissions::KeepExisting);
