#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

/** The largest file or download the editor takes (1 GiB); anything larger is refused before it is read. */
constexpr qint64 kLargestDocumentBytes = qint64(1) << 30;
enum class LineBreak { CrLf, Lf, Cr };

/** How a document's file is written: its encoding, BOM and line-break style. */
struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    LineBreak lineBreak = LineBreak::Lf; // new documents: the platform's native break

    bool operator==(const TextFormat &) const = default;
};

/** The encoding's name ("UTF-8", "Windows-1252", "UTF-16LE", "UTF-16BE"), as browsers and files name it. */
QString textEncodingName(TextEncoding encoding);

/** What saving a decoded file will change or may spoil: the user is told when it opens. */
struct TextOddities
{
    /** The file breaks its lines in more than one way; saving makes them all the first kind. */
    bool mixedBreaks = false;
    /** NUL characters in the first block: a binary file rather than text. */
    bool binary = false;

    bool any() const { return mixedBreaks || binary; }
    bool operator==(const TextOddities &) const = default;
};

/** Text decoded from bytes, every line break made CR LF, with the format to write it back. */
struct DecodedText
{
    QString text;
    TextFormat format;
    TextOddities oddities;
};

/**
 * Decodes file bytes: a UTF-16 BOM (FF FE, FE FF) before an even number of bytes of well-formed
 * UTF-16 gives UTF-16 in that byte order; valid UTF-8 (with or without a BOM) gives UTF-8, anything
 * else Windows-1252 with the five unassigned bytes kept as U+0081, U+008D, U+008F, U+0090, U+009D,
 * so every byte comes back on saving (invalid UTF-8 behind a BOM too: the BOM then reads as three
 * characters). The line-break style is the first break in the text; without one it is the native LF.
 * A BOM cannot tell everything: Windows-1252 text starting "ÿþ" whose mixed breaks a save makes one
 * kind may read back as UTF-16 (its bytes are still written back unchanged from then on).
 * Throws std::bad_alloc when memory runs out.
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

/** Why a file was not read, beyond the system's own errors. */
enum class ReadRefusal { None, NotRegular, TooLarge, OutOfMemory };

struct TextReadResult
{
    bool ok = false;
    QString error; // the system's error text, or what the refusal says
    ReadRefusal refusal = ReadRefusal::None;
    QString text;  // CR LF line breaks
    TextFormat format;
    TextOddities oddities;
};
/**
 * Reads a regular file of at most kLargestDocumentBytes. Anything else (a device, a FIFO, a socket)
 * is refused without waiting on it, a larger file before a byte is read, and a read or decoding
 * that runs out of memory is a failure, not the end of the process.
 */
TextReadResult readTextFile(const QString &path);

/** decodeText's rules with the text as UTF-8, CR LF breaks: valid UTF-8 is taken as it stands. */
struct DecodedUtf8
{
    QByteArray utf8;
    TextFormat format;
    TextOddities oddities;
};
DecodedUtf8 decodeTextToUtf8(QByteArray bytes);

/** readTextFile with the text as UTF-8, the way the editor control holds it. */
struct TextReadUtf8Result
{
    bool ok = false;
    QString error;
    ReadRefusal refusal = ReadRefusal::None;
    QByteArray utf8; // CR LF line breaks; empty when the text went to a Utf8Receiver
    TextFormat format;
    TextOddities oddities;
};
TextReadUtf8Result readTextFileUtf8(const QString &path);

/** Takes a text in pieces as it is read: UTF-8 with CR LF breaks, no character split. */
class Utf8Receiver
{
public:
    virtual ~Utf8Receiver() = default;
    /** The text will be about this many bytes; comes before the first piece and after clear(). */
    virtual void reserve(qint64 bytes) = 0;
    /** Throws std::bad_alloc when the piece finds no room. */
    virtual void append(QByteArrayView piece) = 0;
    /** Forgets the pieces taken: the text starts again. */
    virtual void clear() = 0;
};

/** The pieces gathered in one array. */
class GatheredUtf8 : public Utf8Receiver
{
public:
    void reserve(qint64 bytes) override { utf8.reserve(qsizetype(bytes)); }
    void append(QByteArrayView piece) override { utf8.append(piece); }
    void clear() override { utf8 = QByteArray(); }

    QByteArray utf8;
};

/**
 * readTextFile with the text as UTF-8, handed to the receiver a piece at a time, so that the whole file
 * is never held beside the receiver's copy. A file that turns out not to be UTF-8 (a bad byte, a
 * UTF-16 BOM) is read again whole and decoded by decodeText's rules: the receiver is cleared and
 * takes it as one piece. On failure the receiver holds some part of the text, to be thrown away.
 */
TextReadUtf8Result readTextFileUtf8(const QString &path, Utf8Receiver &receiver);

/** What a text file was written as. */
struct WrittenText
{
    TextFormat usedFormat; // the format written: the document keeps it from now on
    bool switchedToUtf8 = false; // a 1252 document held characters 1252 cannot encode
};
/**
 * Writes CR LF text atomically in the format: keeps the file's permissions, writes through a
 * symlink to its target; on failure the old file is intact and the failure holds the system's text.
 */
Result<WrittenText> writeTextFile(const QString &path, const QString &crlfText, const TextFormat &format);

enum class SavePermissions { KeepExisting, OwnerOnly };
/**
 * Replaces the file (a symlink's target) with bytes atomically: readers see the old or the new
 * file, never a part. A new file gets the usual permissions, an existing one keeps its own, unless
 * OwnerOnly (0600) is asked. A failure carries the system's error text; the old file is then intact.
 */
Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes,
                                 SavePermissions permissions = SavePermissions::KeepExisting);
/** The same for a file made of several parts written one after the other (no joined copy is made). */
Result<void> writeFileAtomically(const QString &path, std::initializer_list<QByteArrayView> parts,
                                 SavePermissions permissions = SavePermissions::KeepExisting);
