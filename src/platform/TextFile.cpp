#include "platform/TextFile.h"

#include "text/CrLfBreaks.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr qsizetype kBomSize = 3;
// More links in a row than this is a loop, as the kernel judges it.
constexpr int kMaxLinkDepth = 40;

// Windows-1252 as characters; the five bytes the code page leaves unassigned keep their own value,
// so every byte reads and writes back unchanged.
constexpr std::array<char16_t, 32> k1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t charFrom1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? k1252High[byte - 0x80] : char16_t(byte);
}

/** Byte of each UTF-16 unit in Windows-1252, -1 where the code page has none. */
const std::array<qint16, 65536> &table1252()
{
    static const auto table = [] {
        std::array<qint16, 65536> t;
        t.fill(-1);
        for (int b = 0; b < 256; ++b)
            t[charFrom1252(static_cast<unsigned char>(b))] = qint16(b);
        return t;
    }();
    return table;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A NUL in this many first bytes (or UTF-16 units) marks a file as binary.
constexpr qsizetype kBinaryProbe = 8192;

struct BreakScan
{
    qsizetype lone = 0; // breaks that are a CR or an LF alone
    std::optional<LineBreak> first;
    int kinds = 0; // one bit for each style met

    void add(LineBreak style)
    {
        if (!first)
            first = style;
        kinds |= 1 << int(style);
    }
    bool mixed() const { return kinds & (kinds - 1); }
};

/** Scans n units for line breaks; unit(i) gives the i-th as a character code. */
template <typename Unit>
BreakScan scanBreaks(qsizetype n, Unit unit)
{
    BreakScan scan;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unit(i);
        if (c > u'\r')
            continue;
        if (c == u'\r') {
            if (i + 1 < n && unit(i + 1) == u'\n') {
                scan.add(LineBreak::CrLf);
                ++i;
            } else {
                scan.add(LineBreak::Cr);
                ++scan.lone;
            }
        } else if (c == u'\n') {
            scan.add(LineBreak::Lf);
            ++scan.lone;
        }
    }
    return scan;
}

BreakScan scanBreaks(QByteArrayView bytes)
{
    const char *p = bytes.data();
    return scanBreaks(bytes.size(), [p](qsizetype i) { return char16_t(static_cast<unsigned char>(p[i])); });
}

// Large documents decode in pieces that stay in the cache, and a file that is not UTF-8 is
// usually found out in its first piece.
constexpr qsizetype kChunk = 1 << 16;

/** The end of the piece that starts at pos: it splits no character and no CR LF pair. */
qsizetype chunkEnd(const char *p, qsizetype pos, qsizetype size)
{
    qsizetype end = pos + kChunk;
    if (end >= size)
        return size;
    for (int k = 0; k < 3 && (static_cast<unsigned char>(p[end]) & 0xC0) == 0x80; ++k)
        --end;
    if (p[end - 1] == '\r' && p[end] == '\n')
        ++end;
    return end;
}

/** Decodes UTF-8 with breaks made CR LF; nothing when the bytes are not valid UTF-8. */
std::optional<qsizetype> decodeUtf8(QByteArrayView bytes, bool convertBreaks, char16_t *out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    std::vector<char> converted(convertBreaks ? 2 * kChunk + 4 : 0);
    QChar *o = reinterpret_cast<QChar *>(out);
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype pos = 0; pos < size;) {
        const qsizetype end = chunkEnd(p, pos, size);
        QByteArrayView chunk(p + pos, end - pos);
        if (convertBreaks) {
            const char *last = copyWithCrLf(p, pos, end, size, converted.data(), SameByte{});
            chunk = QByteArrayView(converted.data(), last - converted.data());
        }
        o = decoder.appendToBuffer(o, chunk);
        if (decoder.hasError())
            return std::nullopt;
        pos = end;
    }
    return o - reinterpret_cast<QChar *>(out);
}

qsizetype decode1252(QByteArrayView bytes, char16_t *out)
{
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = charFrom1252(static_cast<unsigned char>(b));
        return t;
    }();
    const char16_t *end = copyWithCrLf(bytes.data(), 0, bytes.size(), bytes.size(), out,
                                       [](char c) { return table[static_cast<unsigned char>(c)]; });
    return end - out;
}

constexpr char kBomLE[] = "\xFF\xFE";
constexpr char kBomBE[] = "\xFE\xFF";

/** The i-th UTF-16 unit of p in the byte order. */
inline char16_t unitAt(const char *p, qsizetype i, bool bigEndian)
{
    const auto a = static_cast<unsigned char>(p[2 * i]);
    const auto b = static_cast<unsigned char>(p[2 * i + 1]);
    return bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
}

/** Whether every surrogate of the units stands in a pair. */
bool wellFormedUtf16(const char *p, qsizetype n, bool bigEndian)
{
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unitAt(p, i, bigEndian);
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == n || !QChar::isLowSurrogate(unitAt(p, i + 1, bigEndian)))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

/** UTF-16 behind its BOM, breaks made CR LF; nothing when the bytes are not well-formed UTF-16. */
std::optional<DecodedText> decodeUtf16(QByteArrayView body, bool bigEndian)
{
    if (body.size() % 2 != 0)
        return std::nullopt;
    const char *p = body.data();
    const qsizetype n = body.size() / 2;
    if (!wellFormedUtf16(p, n, bigEndian))
        return std::nullopt;
    const BreakScan scan = scanBreaks(n, [p, bigEndian](qsizetype i) { return unitAt(p, i, bigEndian); });
    DecodedText decoded;
    decoded.format = {bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE, true, scan.first.value_or(LineBreak::Lf)};
    decoded.oddities.mixedBreaks = scan.mixed();
    decoded.text = QString(n + scan.lone, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(decoded.text.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unitAt(p, i, bigEndian);
        if (c == u'\0' && i < kBinaryProbe)
            decoded.oddities.binary = true;
        if (c != u'\r' && c != u'\n') {
            *out++ = c;
            continue;
        }
        *out++ = u'\r';
        *out++ = u'\n';
        if (c == u'\r' && i + 1 < n && unitAt(p, i + 1, bigEndian) == u'\n')
            ++i;
    }
    decoded.text.truncate(out - reinterpret_cast<char16_t *>(decoded.text.data()));
    return decoded;
}

QByteArray encodeUtf16(const QString &text, const TextFormat &format)
{
    const bool bigEndian = format.encoding == TextEncoding::Utf16BE;
    const qsizetype prefix = format.bom ? 2 : 0;
    QByteArray bytes(prefix + 2 * text.size(), Qt::Uninitialized);
    if (format.bom)
        std::memcpy(bytes.data(), bigEndian ? kBomBE : kBomLE, 2);
    const char16_t single = format.lineBreak == LineBreak::Cr ? u'\r' : u'\n';
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = in + text.size();
    char *o = bytes.data() + prefix;
    while (in < end) {
        char16_t c = *in++;
        if (format.lineBreak != LineBreak::CrLf && c == u'\r' && in < end && *in == u'\n') {
            c = single;
            ++in;
        }
        *o++ = char(bigEndian ? c >> 8 : c & 0xFF);
        *o++ = char(bigEndian ? c & 0xFF : c >> 8);
    }
    bytes.truncate(o - bytes.data());
    return bytes;
}

/** Turns CR LF pairs into the style's single break, in place. */
void applyLineBreak(QByteArray &bytes, qsizetype from, LineBreak style)
{
    if (style == LineBreak::CrLf)
        return;
    const char single = style == LineBreak::Lf ? '\n' : '\r';
    char *begin = bytes.data();
    char *end = begin + bytes.size();
    char *in = static_cast<char *>(std::memchr(begin + from, '\r', end - begin - from));
    if (!in)
        return;
    char *out = in;
    while (in < end) {
        if (in[0] == '\r' && in + 1 < end && in[1] == '\n') {
            *out++ = single;
            in += 2;
        } else {
            *out++ = *in++;
        }
    }
    bytes.truncate(out - begin);
}

QByteArray encodeUtf8(const QString &text, const TextFormat &format)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype prefix = format.bom ? kBomSize : 0;
    QByteArray bytes(prefix + encoder.requiredSpace(text.size()), Qt::Uninitialized);
    if (format.bom)
        std::memcpy(bytes.data(), kBom, kBomSize);
    char *end = encoder.appendToBuffer(bytes.data() + prefix, text);
    bytes.truncate(end - bytes.data());
    applyLineBreak(bytes, prefix, format.lineBreak);
    return bytes;
}

/** Nothing when the text holds a character the code page cannot encode. */
std::optional<QByteArray> encode1252(const QString &text, LineBreak style)
{
    const auto &table = table1252();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = in + text.size();
    char *o = bytes.data();
    const char single = style == LineBreak::Lf ? '\n' : '\r';
    while (in < end) {
        if (style != LineBreak::CrLf && in[0] == u'\r' && in + 1 < end && in[1] == u'\n') {
            *o++ = single;
            in += 2;
            continue;
        }
        const qint16 b = table[*in++];
        if (b < 0)
            return std::nullopt;
        *o++ = char(b);
    }
    bytes.truncate(o - bytes.data());
    return bytes;
}

/** The file a chain of symbolic links ends at (the path itself when it is none). */
Result<QString> linkTarget(const QString &path)
{
    QString target = path;
    for (int depth = 0; QFileInfo(target).isSymLink(); ++depth) {
        if (depth == kMaxLinkDepth)
            return Failure{systemError(ELOOP)};
        target = QFileInfo(target).symLinkTarget();
    }
    return target;
}

/** Fails with the system's reason when path cannot be written. */
Result<void> writable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Failure{systemError(EISDIR)};
    // A new file needs a folder we may add to; an existing one needs write access itself.
    const QString checked = info.exists() ? path : info.absolutePath();
    const int mode = info.exists() ? W_OK : W_OK | X_OK;
    if (::access(QFile::encodeName(checked).constData(), mode) != 0)
        return Failure{systemError(errno)};
    return {};
}

/** What an 8-bit text's bytes show: mixed line-break styles, a NUL near the start. */
TextOddities byteOddities(QByteArrayView bytes, const BreakScan &scan)
{
    TextOddities oddities;
    oddities.mixedBreaks = scan.mixed();
    // An empty view may have no data pointer, which memchr must not be given.
    oddities.binary = !bytes.isEmpty()
        && std::memchr(bytes.data(), 0, size_t(std::min(bytes.size(), kBinaryProbe))) != nullptr;
    return oddities;
}

} // namespace

QString textEncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

DecodedText decodeText(const QByteArray &bytes)
{
    for (const bool bigEndian : {false, true}) {
        if (bytes.startsWith(bigEndian ? kBomBE : kBomLE)) {
            if (std::optional<DecodedText> utf16 = decodeUtf16(QByteArrayView(bytes).sliced(2), bigEndian))
                return std::move(*utf16);
        }
    }
    DecodedText decoded;
    const bool bom = bytes.startsWith(QByteArrayView(kBom, kBomSize));
    const BreakScan scan = scanBreaks(bytes);
    if (scan.first)
        decoded.format.lineBreak = *scan.first;
    decoded.oddities = byteOddities(bytes, scan);

    // Each byte gives at most one UTF-16 unit, each lone break two.
    decoded.text = QString(bytes.size() + scan.lone, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(decoded.text.data());
    const std::optional<qsizetype> utf8 = decodeUtf8(QByteArrayView(bytes).sliced(bom ? kBomSize : 0), scan.lone > 0, out);
    if (utf8) {
        decoded.format.encoding = TextEncoding::Utf8;
        decoded.format.bom = bom;
        decoded.text.truncate(*utf8);
    } else {
        // Invalid UTF-8 behind a BOM too: read byte for byte, so that saving gives every byte back.
        decoded.format.encoding = TextEncoding::Windows1252;
        decoded.text.truncate(decode1252(bytes, out));
    }
    return decoded;
}

EncodedText encodeText(const QString &crlfText, const TextFormat &format)
{
    if (format.encoding == TextEncoding::Utf16LE || format.encoding == TextEncoding::Utf16BE)
        return {encodeUtf16(crlfText, format), format};
    if (format.encoding == TextEncoding::Windows1252) {
        if (std::optional<QByteArray> bytes = encode1252(crlfText, format.lineBreak))
            return {std::move(*bytes), format};
        TextFormat utf8 = format;
        utf8.encoding = TextEncoding::Utf8;
        utf8.bom = false;
        return {encodeUtf8(crlfText, utf8), utf8};
    }
    return {encodeUtf8(crlfText, format), format};
}

namespace {

/** Why a read stopped half-way. */
struct ReadFailure
{
    ReadRefusal refusal = ReadRefusal::None;
    QString error;
};

ReadFailure tooLarge()
{
    return {ReadRefusal::TooLarge, QStringLiteral("It is larger than 1 GiB, the largest document Quillo takes.")};
}

/** Reads up to n bytes, again after a signal; -1 with errno set on an error. */
ssize_t readSome(int fd, char *out, qsizetype n)
{
    for (;;) {
        const ssize_t got = ::read(fd, out, size_t(n));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

/** The rest of the file from where fd stands, however its size changes meanwhile, never past the limit. */
std::optional<ReadFailure> readAll(int fd, qint64 sizeHint, QByteArray &bytes)
{
    bytes = QByteArray(qsizetype(sizeHint) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > kLargestDocumentBytes)
                return tooLarge();
            bytes.resize(std::min(2 * bytes.size(), kLargestDocumentBytes + 1));
        }
        const ssize_t n = readSome(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return ReadFailure{ReadRefusal::None, systemError(errno)};
        if (n == 0)
            break;
        got += n;
    }
    if (got > kLargestDocumentBytes)
        return tooLarge();
    bytes.truncate(got);
    return std::nullopt;
}

/**
 * readTextFile's opening and refusals; read(fd, size, result) then reads the file and fills in the
 * text, or says why it stopped.
 */
template<class Result, class Read>
Result readDocument(const QString &path, Read read)
{
    Result result;
    const auto refuse = [&result](ReadRefusal refusal, const QString &error) {
        result.refusal = refusal;
        result.error = error;
        return result;
    };
    // Opened without waiting, so a FIFO or a device is looked at, never waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(ReadRefusal::None, systemError(errno));
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refuse(ReadRefusal::None, systemError(errno));
    if (S_ISDIR(st.st_mode))
        return refuse(ReadRefusal::None, systemError(EISDIR));
    if (!S_ISREG(st.st_mode))
        return refuse(ReadRefusal::NotRegular, QStringLiteral("It is not a regular file."));
    if (st.st_size > kLargestDocumentBytes)
        return refuse(tooLarge().refusal, tooLarge().error);
    try {
        if (const std::optional<ReadFailure> failed = read(fd, qint64(st.st_size), result))
            return refuse(failed->refusal, failed->error);
        result.ok = true;
    } catch (const std::bad_alloc &) {
        result = Result{};
        return refuse(ReadRefusal::OutOfMemory, QStringLiteral("There is not enough memory to read it."));
    }
    return result;
}

/** How many bytes at the end of n bytes begin a character that the next bytes finish. */
qsizetype unfinishedCharacter(const char *p, qsizetype n)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, n); ++back) {
        const auto c = static_cast<unsigned char>(p[n - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// A file is read in pieces of this size: the receiver's copy is the only whole one.
constexpr qsizetype kReadPiece = kChunk;

/** Reads fd as UTF-8 into the receiver; notUtf8 tells of a byte that is not (the receiver is then partly filled). */
std::optional<ReadFailure> streamUtf8(int fd, qint64 size, Utf8Receiver &receiver, TextReadUtf8Result &result,
                                      bool &notUtf8)
{
    // Each piece read follows the bytes held back from the last: an unfinished character, a CR
    // whose LF may come next, or the first bytes while a BOM is still possible.
    std::vector<char> buffer(kReadPiece + 8);
    std::vector<char> converted(2 * buffer.size());
    qsizetype held = 0;
    qint64 total = 0;
    bool started = false;
    bool reserved = false;
    BreakScan scan;
    for (;;) {
        const ssize_t n = readSome(fd, buffer.data() + held, kReadPiece);
        if (n < 0)
            return ReadFailure{ReadRefusal::None, systemError(errno)};
        const bool end = n == 0;
        const qint64 offset = total - held; // where the buffer starts in the file
        total += n;
        if (total > kLargestDocumentBytes)
            return tooLarge();
        const qsizetype available = held + n;
        const char *p = buffer.data();
        qsizetype from = 0;
        if (!started) {
            if (available < kBomSize && !end) {
                held = available;
                continue;
            }
            started = true;
            result.format.bom = QByteArrayView(p, available).startsWith(QByteArrayView(kBom, kBomSize));
            from = result.format.bom ? kBomSize : 0;
        }
        qsizetype cut = available;
        if (!end) {
            cut -= unfinishedCharacter(p, cut);
            if (cut > from && p[cut - 1] == '\r')
                --cut;
        }
        const QByteArrayView piece(p + from, cut - from);
        if (!piece.isValidUtf8()) {
            notUtf8 = true;
            return std::nullopt;
        }
        if (offset < kBinaryProbe && !result.oddities.binary) {
            const qsizetype probe = std::min<qsizetype>(cut, kBinaryProbe - offset);
            result.oddities.binary = probe > 0 && std::memchr(p, 0, size_t(probe)) != nullptr;
        }
        const BreakScan pieceScan = scanBreaks(piece);
        if (!scan.first)
            scan.first = pieceScan.first;
        scan.kinds |= pieceScan.kinds;
        if (!reserved) {
            // A file breaks its lines alike throughout, as a rule: room for the lone breaks made
            // CR LF is guessed from the first piece, so the receiver seldom grows.
            reserved = true;
            const qint64 lone = end || piece.isEmpty() ? pieceScan.lone
                                                       : qint64(double(size) * pieceScan.lone / piece.size() * 1.25);
            receiver.reserve(size + lone);
        }
        if (pieceScan.lone == 0) {
            receiver.append(piece);
        } else {
            const char *last = copyWithCrLf(piece.data(), 0, piece.size(), piece.size(), converted.data(), SameByte{});
            receiver.append(QByteArrayView(converted.data(), last - converted.data()));
        }
        if (end)
            break;
        held = available - cut;
        std::memmove(buffer.data(), p + cut, size_t(held));
    }
    result.format.encoding = TextEncoding::Utf8;
    result.format.lineBreak = scan.first.value_or(LineBreak::Lf);
    result.oddities.mixedBreaks = scan.mixed();
    return std::nullopt;
}

} // namespace

TextReadResult readTextFile(const QString &path)
{
    return readDocument<TextReadResult>(path, [](int fd, qint64 size, TextReadResult &result) {
        QByteArray bytes;
        if (std::optional<ReadFailure> failed = readAll(fd, size, bytes))
            return failed;
        DecodedText decoded = decodeText(bytes);
        result.text = std::move(decoded.text);
        result.format = decoded.format;
        result.oddities = decoded.oddities;
        return std::optional<ReadFailure>();
    });
}

DecodedUtf8 decodeTextToUtf8(QByteArray bytes)
{
    const bool bom = bytes.startsWith(QByteArrayView(kBom, kBomSize));
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom ? kBomSize : 0);
    // A UTF-16 BOM is never valid UTF-8: UTF-16 and Windows-1252 go through decodeText.
    if (!body.isValidUtf8()) {
        DecodedText decoded = decodeText(bytes);
        bytes = QByteArray();
        return {decoded.text.toUtf8(), decoded.format, decoded.oddities};
    }
    DecodedUtf8 decoded;
    const BreakScan scan = scanBreaks(bytes);
    if (scan.first)
        decoded.format.lineBreak = *scan.first;
    decoded.format.encoding = TextEncoding::Utf8;
    decoded.format.bom = bom;
    decoded.oddities = byteOddities(bytes, scan);
    if (scan.lone == 0) {
        if (bom)
            bytes.remove(0, kBomSize);
        decoded.utf8 = std::move(bytes);
        return decoded;
    }
    decoded.utf8 = QByteArray(body.size() + scan.lone, Qt::Uninitialized);
    const char *out = copyWithCrLf(body.data(), 0, body.size(), body.size(), decoded.utf8.data(), SameByte{});
    decoded.utf8.truncate(out - decoded.utf8.constData());
    return decoded;
}

TextReadUtf8Result readTextFileUtf8(const QString &path, Utf8Receiver &receiver)
{
    return readDocument<TextReadUtf8Result>(path, [&receiver](int fd, qint64 size, TextReadUtf8Result &result) {
        bool notUtf8 = false;
        if (std::optional<ReadFailure> failed = streamUtf8(fd, size, receiver, result, notUtf8))
            return failed;
        if (!notUtf8)
            return std::optional<ReadFailure>();
        // Read again from the start, whole, the way decodeText takes it.
        receiver.clear();
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return std::optional<ReadFailure>(ReadFailure{ReadRefusal::None, systemError(errno)});
        QByteArray bytes;
        if (std::optional<ReadFailure> failed = readAll(fd, size, bytes))
            return failed;
        DecodedUtf8 decoded = decodeTextToUtf8(std::move(bytes));
        result.format = decoded.format;
        result.oddities = decoded.oddities;
        receiver.reserve(decoded.utf8.size());
        receiver.append(decoded.utf8);
        return std::optional<ReadFailure>();
    });
}


TextReadUtf8Result readTextFileUtf8(const QString &path)
{
    GatheredUtf8 gathered;
    TextReadUtf8Result result = readTextFileUtf8(path, gathered);
    result.utf8 = std::move(gathered.utf8);
    return result;
}

Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes, SavePermissions permissions)
{
    return writeFileAtomically(path, {QByteArrayView(bytes)}, permissions);
}

Result<void> writeFileAtomically(const QString &path, std::initializer_list<QByteArrayView> parts, SavePermissions permissions)
{
    const Result<QString> target = linkTarget(path);
    if (!target)
        return Failure{target.error()};
    if (const Result<void> canWrite = writable(target.value()); !canWrite)
        return canWrite;

    // The temporary file takes the permissions of the file it replaces.
    QSaveFile file(target.value());
    if (!file.open(QIODevice::WriteOnly))
        return Failure{file.errorString()};
    if (permissions == SavePermissions::OwnerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A write may stop short at the disk's end without an error; the next one then reports why.
    for (const QByteArrayView part : parts) {
        const char *data = part.data();
        for (qint64 left = part.size(); left > 0;) {
            const qint64 written = file.write(data, left);
            if (written <= 0) {
                const QString error = file.errorString();
                file.cancelWriting();
                return Failure{error};
            }
            data += written;
            left -= written;
        }
    }
    if (!file.commit())
        return Failure{file.errorString()};
    return {};
}

Result<WrittenText> writeTextFile(const QString &path, const QString &crlfText, const TextFormat &format)
{
    const EncodedText encoded = encodeText(crlfText, format);
    if (const Result<void> written = writeFileAtomically(path, encoded.bytes); !written)
        return Failure{written.error()};
    return WrittenText{encoded.usedFormat,
                       format.encoding == TextEncoding::Windows1252 && encoded.usedFormat.encoding == TextEncoding::Utf8};
}
