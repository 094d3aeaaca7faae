// Reading and writing text files: encodings, line breaks, and saves that never lose the old file.
#include "platform/TextFile.h"
#include "support/RestrictedChild.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Registers the enum types with Qt's meta-type system, through which addColumn() and QFETCH pass
// the values of the tables below.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineBreak)

namespace {

// The system's own text for an errno value, which the failure tests expect word for word in the
// error of a result.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Stops at the first NUL, as the constructor from a C string does. Inputs with a NUL in them are
// built with QByteArray and a length instead.
QByteArray bytes(const char *text)
{
    return QByteArray(text);
}

/** Every byte value once, except CR and LF, which follow as one break of the given kind. */
QByteArray everyByte(const QByteArray &lineBreak)
{
    // CR and LF stay out of the run because they would be breaks of another style, and a file of
    // mixed breaks cannot be written back as it was. The bytes from 0x80 up do not form valid
    // UTF-8 in this order, so the result is read as Windows-1252.
    QByteArray out;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            out.append(char(b));
    }
    return out + lineBreak + "end" + lineBreak;
}

// Permission bits including set-user-ID, set-group-ID and sticky, or 0 when the file cannot be
// examined.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// A failure marks the test as failed but returns only from this helper.
void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

/** Saves in a restricted child; nothing when the child cannot be restricted. */
std::optional<Result<WrittenText>> writeInChild(Restriction restriction, const QString &path, const QString &text)
{
    // A Result cannot cross from one process to another, so the child sends bytes: 1 or 0 for
    // success or failure, then the error text.
    const std::optional<QByteArray> report = runRestricted(restriction, QFileInfo(path).absolutePath(), [&] {
        const Result<WrittenText> result = writeTextFile(path, text, TextFormat());
        return (result.ok() ? "1" : "0") + result.error().toUtf8();
    });
    if (!report || report->isEmpty())
        return std::nullopt;
    // Only success itself is passed on. The WrittenText is a default one and says nothing of the
    // format the child used.
    if (report->startsWith('1'))
        return Result<WrittenText>(WrittenText{});
    return Result<WrittenText>(Failure{QString::fromUtf8(report->mid(1))});
}

/** Keeps what a streamed read hands over, checking that no piece splits a character. */
class RecordingReceiver : public Utf8Receiver
{
public:
    // Stays at -1 until this is called, which lets a test tell that a file was refused before any
    // room was asked for.
    void reserve(qint64 bytes) override { reserved = bytes; }
    void append(QByteArrayView piece) override
    {
        // Checked piece by piece: C3 at the end of one piece and A9 at the start of the next would
        // join to a correct é and go unseen in the whole text.
        if (!piece.isValidUtf8())
            splitCharacter = true;
        // Plays a receiver that has run out of memory. It throws before the piece is added, so
        // text never grows beyond failAfter.
        if (text.size() + piece.size() > failAfter)
            throw std::bad_alloc();
        text.append(piece);
    }
    // Called when what was handed over so far has to be dropped because the file is not UTF-8
    // after all. The calls are counted, as this may happen once at most.
    void clear() override
    {
        text.clear();
        ++clears;
    }

    QByteArray text;
    qint64 reserved = -1;
    int clears = 0;
    bool splitCharacter = false;
    // No text can exceed this default, so the receiver fails only where a test lowers it.
    qsizetype failAfter = std::numeric_limits<qsizetype>::max();
};

} // namespace

// Decoding turns bytes into text whose breaks are all CR LF, and keeps in a TextFormat what is
// needed to write the bytes back: encoding, byte order mark and break style. The decoding cases go
// through decodeText(), decodeTextToUtf8() and, by way of compareStreamedRead(), a file read in
// pieces, and the three have to agree. The save tests look at the bytes on disk, at permissions
// and links, and at what is left after a failure.
class TstTextFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decode_data();
    void decode();
    void largeInputMatchesPlainDecoding();
    void streamedReadFailsWhenTheReceiverIsFull();
    void roundTripKeepsEveryByte_data();
    void roundTripKeepsEveryByte();
    void encodeInFormat_data();
    void encodeInFormat();
    void unencodable1252SwitchesToUtf8_data();
    void unencodable1252SwitchesToUtf8();

    void writeAndReadBack();
    void writeKeepsPermissions();
    void writeThroughSymlink_data();
    void writeThroughSymlink();
    void symlinkLoopFails();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void oddities_data();
    void oddities();
    void refusesWhatIsNotARegularFile();
    void refusesAFileLargerThanTheLimit();
    void outOfMemoryIsAFailure();
    void readErrors_data();
    void readErrors();

private:
    /** readTextFileUtf8 of the bytes written to a file, in pieces, as decodeTextToUtf8 decodes them. */
    void compareStreamedRead(const QByteArray &input);

    std::unique_ptr<TestEnv> m_env;
};

// Takes decodeTextToUtf8() of the whole input as the reference, so it shows that the routes agree.
// Whether that reference is right is for the calling test to check.
void TstTextFile::compareStreamedRead(const QByteArray &input)
{
    const QString path = m_env->path(u"streamed.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(input), input.size());
    file.close();
    const DecodedUtf8 expected = decodeTextToUtf8(input);
    RecordingReceiver receiver;
    const TextReadUtf8Result read = readTextFileUtf8(path, receiver);
    QVERIFY(read.ok);
    // With a receiver the text goes there alone, and the result carries just the format and the
    // oddities.
    QVERIFY(read.utf8.isEmpty());
    QVERIFY(receiver.text == expected.utf8);
    QVERIFY(!receiver.splitCharacter);
    QVERIFY(receiver.reserved >= 0);
    QCOMPARE(read.format, expected.format);
    QVERIFY(read.oddities == expected.oddities);
    // A file that is not UTF-8 is found out and read again whole, once.
    QCOMPARE(receiver.clears, expected.format.encoding == TextEncoding::Utf8 ? 0 : 1);
    // The overload without a receiver returns the text in the result and must give the same.
    const TextReadUtf8Result whole = readTextFileUtf8(path);
    QVERIFY(whole.utf8 == expected.utf8);
    QCOMPARE(whole.format, expected.format);
}

void TstTextFile::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstTextFile::cleanup()
{
    m_env.reset();
}

// The lineBreak column is the style of the first break in the input, or Lf where there is none.
// The text column has CR LF whatever the input used.
void TstTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<LineBreak>("lineBreak");

    const auto utf8 = TextEncoding::Utf8;
    const auto cp1252 = TextEncoding::Windows1252;
    QTest::newRow("empty") << QByteArray() << QString() << utf8 << false << LineBreak::Lf;
    QTest::newRow("no break keeps the native style") << bytes("abc") << u"abc"_s << utf8 << false << LineBreak::Lf;
    QTest::newRow("lf") << bytes("a\nb\n") << u"a\r\nb\r\n"_s << utf8 << false << LineBreak::Lf;
    QTest::newRow("crlf") << bytes("a\r\nb") << u"a\r\nb"_s << utf8 << false << LineBreak::CrLf;
    QTest::newRow("cr") << bytes("a\rb\r") << u"a\r\nb\r\n"_s << utf8 << false << LineBreak::Cr;
    // The breaks are LF, CR LF, CR, CR and CR LF. The first makes the style Lf, and d is followed
    // by two breaks because CR CR LF is a CR and then a CR LF.
    QTest::newRow("mixed: first break decides") << bytes("a\nb\r\nc\rd\r\r\n") << u"a\r\nb\r\nc\r\nd\r\n\r\n"_s << utf8 << false << LineBreak::Lf;
    QTest::newRow("cr then lf across a blank line") << bytes("a\r\rb") << u"a\r\n\r\nb"_s << utf8 << false << LineBreak::Cr;
    QTest::newRow("utf8") << bytes("é 中 😀") << u"é 中 😀"_s << utf8 << false << LineBreak::Lf;
    QTest::newRow("utf8 bom") << bytes("\xEF\xBB\xBFna\xC3\xAFve\r\n") << u"naïve\r\n"_s << utf8 << true << LineBreak::CrLf;
    QTest::newRow("bom only") << bytes("\xEF\xBB\xBF") << QString() << utf8 << true << LineBreak::Lf;
    // Only the first three bytes are the mark. The same bytes again are the character U+FEFF and
    // belong to the text.
    QTest::newRow("second bom is text") << bytes("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"\uFEFFx"_s << utf8 << true << LineBreak::Lf;
    QTest::newRow("nul in utf8") << QByteArray("a\0b\n", 4) << QString(u"a\0b\r\n"_s) << utf8 << false << LineBreak::Lf;
    // E9 would start a three-byte sequence in UTF-8, but CR cannot continue it. One such place
    // makes the whole input Windows-1252.
    QTest::newRow("1252") << bytes("caf\xE9\r\n") << u"café\r\n"_s << cp1252 << false << LineBreak::CrLf;
    // 81, 8D, 8F, 90 and 9D have no character in the code page. They become the code points of the
    // same number, so they can be written back as the same bytes.
    QTest::newRow("1252 high row and unassigned bytes")
        << bytes("\x80\x81\x8D\x8F\x90\x9D\x9F\x99")
        << u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u2122"_s << cp1252 << false << LineBreak::Lf;
    QTest::newRow("nul in 1252") << QByteArray("\0\xE9", 2) << QString(u"\0é"_s) << cp1252 << false << LineBreak::Lf;
    // C3 starts a two-byte sequence that the input ends too early to finish.
    QTest::newRow("utf8 cut short at the end") << bytes("abc\xC3") << u"abcÃ"_s << cp1252 << false << LineBreak::Lf;
    // C0 AF spells a slash in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong utf8") << bytes("\xC0\xAF") << u"À¯"_s << cp1252 << false << LineBreak::Lf;
    // These three bytes would give U+D800, half of a surrogate pair, which is not a character in
    // UTF-8.
    QTest::newRow("utf8-encoded surrogate") << bytes("\xED\xA0\x80") << u"í\u00A0€"_s << cp1252 << false << LineBreak::Lf;
    // The literal is split because c, a and f are hex digits and would otherwise be taken into the
    // escape before them. The mark becomes three characters of text and bom is false, so saving
    // writes those bytes once and not twice.
    QTest::newRow("bom before invalid utf8 is kept as text")
        << bytes("\xEF\xBB\xBF" "caf\xE9\n") << u"ï»¿café\r\n"_s << cp1252 << false << LineBreak::Lf;
    const auto le = TextEncoding::Utf16LE;
    const auto be = TextEncoding::Utf16BE;
    // The length is given because the bytes hold NULs: two for the mark, then five units of two
    // bytes, 12 in all.
    QTest::newRow("utf16le") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0\xE9\0", 12) << u"Hi\r\né"_s << le << true << LineBreak::CrLf;
    QTest::newRow("utf16be, lf") << QByteArray("\xFE\xFF\0H\0\n\x4E\x2D", 8) << u"H\r\n中"_s << be << true << LineBreak::Lf;
    // 3D D8 00 DE are the units D83D and DE00, low byte first, which together make U+1F600.
    QTest::newRow("utf16le surrogate pair, cr") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\r\0", 8) << u"😀\r\n"_s << le << true
                                                << LineBreak::Cr;
    QTest::newRow("utf16 bom only") << bytes("\xFF\xFE") << QString() << le << true << LineBreak::Lf;
    // One byte is left after the mark, half a unit, so the input cannot be UTF-16.
    QTest::newRow("odd length behind a utf16 bom is 1252") << bytes("\xFF\xFE" "a") << u"ÿþa"_s << cp1252 << false << LineBreak::Lf;
    // 00 D8 is the unit D800, the first half of a pair with no second half after it.
    QTest::newRow("lone surrogate behind a utf16 bom is 1252")
        << QByteArray("\xFF\xFE\x00\xD8", 4) << QString(u"ÿþ\0Ø"_s) << cp1252 << false << LineBreak::Lf;
}

void TstTextFile::largeInputMatchesPlainDecoding()
{
    // Large inputs are decoded piecewise: characters and CR LF pairs that straddle any piece
    // boundary must come out as a whole-text decoding gives them.
    const QList<QByteArray> tails = {"\xC3\xA9\n", "\xF0\x9F\x98\x80\r\n", "\r\nb\n", "\xE4\xB8\xAD\rx"};
    // The lengths lie around 4096, 65536 and 131072. With 65535 the C3 of the first tail is at
    // offset 65535 and its A9 at 65536, on either side of a 64 KiB boundary.
    for (qsizetype pad : {4093, 4094, 4095, 4096, 65533, 65534, 65535, 65536, 65537, 131071, 131072}) {
        for (const QByteArray &tail : tails) {
            // The tail comes twice, so it is met at a second offset and again at the very end of
            // the input.
            const QByteArray input = QByteArray(pad, 'a') + tail + QByteArray(70000, 'b') + tail;
            QString expected = QString::fromUtf8(input);
            // CR LF has to go first. If a lone CR were replaced before it, each CR LF would turn
            // into two breaks.
            expected.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
            const DecodedText decoded = decodeText(input);
            QCOMPARE(decoded.format.encoding, TextEncoding::Utf8);
            // Names the failing case by its padding and tail instead of printing texts of more
            // than 70000 characters.
            QVERIFY2(decoded.text == expected, qPrintable(u"pad %1, tail %2"_s.arg(pad).arg(QString::fromLatin1(tail.toHex()))));
            QVERIFY(decodeTextToUtf8(input).utf8 == expected.toUtf8());
            compareStreamedRead(input);
            compareStreamedRead(input + '\xFF'); // not UTF-8 after all, at the very end
        }
    }
    // A byte that is not UTF-8 far into the text still makes it Windows-1252, byte for byte.
    const QByteArray late = QByteArray(300000, 'a') + "\n\xE9";
    const DecodedText decoded = decodeText(late);
    QCOMPARE(decoded.format.encoding, TextEncoding::Windows1252);
    QCOMPARE(decoded.text, QString(300000, u'a') + u"\r\né"_s);
}

void TstTextFile::decode()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, bom);
    QFETCH(LineBreak, lineBreak);

    const DecodedText decoded = decodeText(input);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.format.encoding, encoding);
    QCOMPARE(decoded.format.bom, bom);
    QCOMPARE(decoded.format.lineBreak, lineBreak);

    // The same as UTF-8, as a file is opened into the editor control.
    const DecodedUtf8 asUtf8 = decodeTextToUtf8(input);
    QCOMPARE(asUtf8.utf8, text.toUtf8());
    QCOMPARE(asUtf8.format, decoded.format);
    QVERIFY(asUtf8.oddities == decoded.oddities);
    // And read from a file in pieces.
    compareStreamedRead(input);
}

void TstTextFile::streamedReadFailsWhenTheReceiverIsFull()
{
    const QString path = m_env->path(u"full.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300000, 'a'));
    file.close();
    RecordingReceiver receiver;
    // Less than the 300000 bytes of the file, so the receiver throws during the read. The reader
    // has to turn that exception into a refusal with a message.
    receiver.failAfter = 100000;
    const TextReadUtf8Result read = readTextFileUtf8(path, receiver);
    QVERIFY(!read.ok);
    QCOMPARE(read.refusal, ReadRefusal::OutOfMemory);
    QCOMPARE(read.error, u"There is not enough memory to read it."_s);
}

void TstTextFile::roundTripKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("every byte, crlf") << everyByte("\r\n");
    QTest::newRow("every byte, lf") << everyByte("\n");
    QTest::newRow("every byte, cr") << everyByte("\r");
    QTest::newRow("utf8 bom, crlf") << bytes("\xEF\xBB\xBF<p>é</p>\r\n\r\n中\r\n");
    QTest::newRow("utf8, lf, no final break") << bytes("<p>\n😀\n\nend");
    QTest::newRow("utf8, cr") << bytes("a\rb\r");
    QTest::newRow("nul") << QByteArray("a\0b\r\n\0", 6);
    // FF is not valid after the mark, so this goes through Windows-1252 with the mark kept as
    // text.
    QTest::newRow("bom before invalid utf8") << bytes("\xEF\xBB\xBF\xFF\r\n");
    QTest::newRow("utf16le, crlf") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0", 10);
    QTest::newRow("utf16le, lf, 0A 00 stays") << QByteArray("\xFF\xFEH\0\n\0i\0\n\0", 10);
    // The last unit is U+200A, whose low byte is 0A. A search for breaks by bytes would take it
    // for the LF of a CR LF, while by units the only break is the CR.
    QTest::newRow("utf16le, cr, nul") << QByteArray("\xFF\xFE\0\0\r\0\x0A\x20", 8);
    QTest::newRow("utf16be, crlf, pair") << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0\r\0\n", 10);
}

// encodeText() has to undo decodeText() exactly, so opening and saving an unchanged file leaves
// its bytes alone. This holds for inputs with a single break style, as these are.
void TstTextFile::roundTripKeepsEveryByte()
{
    QFETCH(QByteArray, input);
    const DecodedText decoded = decodeText(input);
    const EncodedText encoded = encodeText(decoded.text, decoded.format);
    QCOMPARE(encoded.bytes, input);
    QCOMPARE(encoded.usedFormat, decoded.format);
}

void TstTextFile::encodeInFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new document") << u"a\r\nb"_s << TextEncoding::Utf8 << false << LineBreak::Lf << bytes("a\nb");
    // Each CR LF of the text becomes one CR, so the blank line leaves two in a row.
    QTest::newRow("utf8 bom cr") << u"é\r\n\r\n"_s << TextEncoding::Utf8 << true << LineBreak::Cr << bytes("\xEF\xBB\xBF\xC3\xA9\r\r");
    // The euro sign and œ lie above U+00FF but have the bytes 80 and 9C in the code page.
    QTest::newRow("1252 crlf") << u"€ œ\r\n"_s << TextEncoding::Windows1252 << false << LineBreak::CrLf << bytes("\x80 \x9C\r\n");
    QTest::newRow("1252 lf") << u"ÿ\r\n"_s << TextEncoding::Windows1252 << false << LineBreak::Lf << bytes("\xFF\n");
}

void TstTextFile::encodeInFormat()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, bom);
    QFETCH(LineBreak, lineBreak);
    QFETCH(QByteArray, expected);

    const TextFormat format{encoding, bom, lineBreak};
    const EncodedText encoded = encodeText(text, format);
    QCOMPARE(encoded.bytes, expected);
    QCOMPARE(encoded.usedFormat, format);
}

// One character without a byte in Windows-1252 moves the whole text to UTF-8, so é in the first
// row is written as C3 A9 and not as E9.
void TstTextFile::unencodable1252SwitchesToUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("chinese") << u"caf\u00E9 \u4E2D\r\n"_s << bytes("caf\xC3\xA9 \xE4\xB8\xAD\n");
    // U+0080 is a control character with no byte in the code page (byte 0x80 is the euro sign).
    QTest::newRow("c1 control outside the five") << u"\u0080\r\n"_s << bytes("\xC2\x80\n");
    // The character that does not fit comes last, so the text has to be checked to its end.
    QTest::newRow("emoji at the end") << u"x😀"_s << bytes("x\xF0\x9F\x98\x80");
}

void TstTextFile::unencodable1252SwitchesToUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    const TextFormat cp1252{TextEncoding::Windows1252, false, LineBreak::Lf};
    const TextFormat utf8{TextEncoding::Utf8, false, LineBreak::Lf};

    QCOMPARE(encodeText(text, cp1252).usedFormat, utf8);
    QCOMPARE(encodeText(text, cp1252).bytes, expected);

    const QString path = m_env->writeFile(QStringLiteral("doc.txt"), "old");
    const Result<WrittenText> written = writeTextFile(path, text, cp1252);
    QVERIFY(written.ok());
    // The caller learns of the switch here, and usedFormat is the format the file has from now on.
    QVERIFY(written.value().switchedToUtf8);
    QCOMPARE(written.value().usedFormat, utf8);
    QCOMPARE(TestEnv::readFile(path), expected);
    // No mark was written, so the file is known as UTF-8 by its bytes alone.
    const TextReadResult reread = readTextFile(path);
    QCOMPARE(reread.text, text);
    QCOMPARE(reread.format.encoding, TextEncoding::Utf8);
}

void TstTextFile::writeAndReadBack()
{
    const QString path = m_env->path(QStringLiteral("new.htm"));
    const TextFormat format{TextEncoding::Windows1252, false, LineBreak::CrLf};
    const Result<WrittenText> written = writeTextFile(path, u"<p>café</p>\r\n"_s, format);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QVERIFY(written.error().isEmpty());
    QVERIFY(!written.value().switchedToUtf8);
    QCOMPARE(written.value().usedFormat, format);
    // é takes the single byte E9, and the break stays CR LF as the format asks.
    QCOMPARE(TestEnv::readFile(path), bytes("<p>caf\xE9</p>\r\n"));

    const TextReadResult read = readTextFile(path);
    QVERIFY(read.ok);
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.text, u"<p>café</p>\r\n"_s);
    QCOMPARE(read.format, format);
}

void TstTextFile::writeKeepsPermissions()
{
    const QString path = m_env->writeFile(QStringLiteral("script.sh"), "old\n");
    // New files normally get no execute bits, so 0750 afterwards can only have been carried over
    // from the old file.
    setMode(path, 0750);
    QVERIFY(writeTextFile(path, u"new\r\n"_s, TextFormat()).ok());
    QCOMPARE(modeOf(path), mode_t(0750));
    QCOMPARE(TestEnv::readFile(path), bytes("new\n"));
}

void TstTextFile::writeThroughSymlink_data()
{
    QTest::addColumn<QString>("linkTarget"); // as written in the link
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("relative link") << u"../real/page.htm"_s << true;
    // links/page.htm leads to links/second, and that one to real/page.htm.
    QTest::newRow("chain of links") << u"../links/second"_s << true;
    // The target is missing, so the save has to create it at the place the link names.
    QTest::newRow("dangling link") << u"../real/page.htm"_s << false;
}

void TstTextFile::writeThroughSymlink()
{
    QFETCH(QString, linkTarget);
    QFETCH(bool, targetExists);

    const QString target = m_env->path(QStringLiteral("real/page.htm"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (targetExists)
        m_env->writeFile(QStringLiteral("real/page.htm"), "old");
    QDir().mkpath(m_env->path(QStringLiteral("links")));
    // Made for every row, though only the chain passes through it.
    QVERIFY(QFile::link(QStringLiteral("../real/page.htm"), m_env->path(QStringLiteral("links/second"))));
    const QString link = m_env->path(QStringLiteral("links/page.htm"));
    QVERIFY(QFile::link(linkTarget, link));

    const Result<WrittenText> written = writeTextFile(link, u"new\r\n"_s, TextFormat());
    QVERIFY2(written.ok(), qPrintable(written.error()));
    // A save that replaced the path itself would leave a plain file here and the old text in the
    // target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFile::symLinkTarget(link), QFileInfo(m_env->path(QStringLiteral("links/") + linkTarget)).absoluteFilePath());
    QCOMPARE(TestEnv::readFile(target), bytes("new\n"));
    QCOMPARE(readTextFile(link).text, u"new\r\n"_s);
}

// Each link names the other, so following them never ends at a file. The save must give up with
// the system's error and leave the link in place.
void TstTextFile::symlinkLoopFails()
{
    const QString a = m_env->path(QStringLiteral("a"));
    const QString b = m_env->path(QStringLiteral("b"));
    QVERIFY(QFile::link(b, a));
    QVERIFY(QFile::link(a, b));
    const Result<WrittenText> written = writeTextFile(a, u"x"_s, TextFormat());
    QVERIFY(!written.ok());
    QCOMPARE(written.error(), systemError(ELOOP));
    QVERIFY(QFileInfo(a).isSymLink());
}

void TstTextFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("missing folder") << u"missing folder"_s << ENOENT;
    QTest::newRow("read-only file") << u"read-only file"_s << EACCES;
    QTest::newRow("read-only folder") << u"read-only folder"_s << EACCES;
    // A limit on file size stands in for a full disk. Going over it gives EFBIG.
    QTest::newRow("full disk") << u"full disk"_s << EFBIG;
    QTest::newRow("folder in the way") << u"folder"_s << EISDIR;
}

void TstTextFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedError);

    // The fixture folder is reachable and writable for everyone, so only the case itself can refuse.
    setMode(m_env->root(), 0755);
    const QString folder = m_env->path(QStringLiteral("docs"));
    QVERIFY(QDir().mkpath(folder));
    setMode(folder, 0777);
    const QString path = m_env->writeFile(QStringLiteral("docs/page.htm"), "old contents\n");
    setMode(path, 0666);
    // One byte a character in UTF-8, so the save has 100000 bytes to write.
    const QString newText = QString(100000, u'x');

    std::optional<Result<WrittenText>> written;
    QString target = path;
    if (kind == u"missing folder") {
        target = folder + QStringLiteral("/gone/page.htm");
        written = writeTextFile(target, newText, TextFormat());
    } else if (kind == u"read-only file") {
        setMode(path, 0444);
        // Run without privileges because root may write whatever the permission bits say.
        written = writeInChild(Restriction::Unprivileged, path, newText);
    } else if (kind == u"read-only folder") {
        setMode(folder, 0555);
        // A new name, so the save fails at creating a file in the folder. The old page beside it
        // is still checked below.
        target = folder + QStringLiteral("/other.htm");
        written = writeInChild(Restriction::Unprivileged, target, newText);
    } else if (kind == u"full disk") {
        written = writeInChild(Restriction::FileSizeLimit, path, newText);
    } else {
        target = folder;
        written = writeTextFile(folder, newText, TextFormat());
    }
    // Restored before the skip and the checks, which may leave the function early: files in a
    // read-only folder cannot be removed afterwards.
    setMode(folder, 0777);
    if (!written)
        QSKIP("this system cannot run the save restricted");

    QVERIFY(!written->ok());
    // The text must be that of the failing system call, so the first error has to survive whatever
    // tidying up follows it.
    QCOMPARE(written->error(), systemError(expectedError));
    QCOMPARE(TestEnv::readFile(path), bytes("old contents\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"page.htm"_s});
}

// mixed means that more than one break style occurs, and binary that a NUL was found near the
// start.
void TstTextFile::oddities_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<bool>("binary");
    QTest::newRow("one style") << bytes("a\r\nb\r\n") << false << false;
    QTest::newRow("lf and crlf") << bytes("a\nb\r\n") << true << false;
    QTest::newRow("cr and lf") << bytes("a\rb\n") << true << false;
    // The literal is split because E is a hex digit and would be read as part of the escape.
    QTest::newRow("nul in the first block") << QByteArray("\x7F" "ELF\0\0\n", 7) << false << true;
    // The NUL is at offset 10000, beyond the part that is searched.
    QTest::newRow("nul far behind is text") << QByteArray(10000, 'a') + QByteArray(1, '\0') << false << false;
    // Half the bytes of such text are NUL, so the search has to go by units. The LF followed by a
    // CR LF still counts as mixed.
    QTest::newRow("utf16: nul units, not nul bytes")
        << QByteArray("\xFF\xFEH\0\n\0i\0\r\0\n\0", 12) << true << false;
    QTest::newRow("utf16 with a nul unit") << QByteArray("\xFF\xFE\0\0", 4) << false << true;
}

void TstTextFile::oddities()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, mixed);
    QFETCH(bool, binary);
    const DecodedText decoded = decodeText(input);
    QCOMPARE(decoded.oddities.mixedBreaks, mixed);
    QCOMPARE(decoded.oddities.binary, binary);
    const QString path = m_env->path(u"odd.bin"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(input);
    file.close();
    QCOMPARE(readTextFile(path).oddities, decoded.oddities);
    compareStreamedRead(input);
}

void TstTextFile::refusesWhatIsNotARegularFile()
{
    // Neither is read: /dev/zero would fill the memory, a FIFO with no writer would block.
    const QString fifo = m_env->path(u"fifo"_s);
    // Nobody opens the FIFO for writing, so a reader that simply opened it would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {u"/dev/zero"_s, fifo}) {
        const TextReadResult read = readTextFile(path);
        QVERIFY2(!read.ok, qPrintable(path));
        QCOMPARE(read.refusal, ReadRefusal::NotRegular);
        QCOMPARE(read.error, u"It is not a regular file."_s);
        RecordingReceiver receiver;
        const TextReadUtf8Result streamed = readTextFileUtf8(path, receiver);
        QVERIFY(!streamed.ok);
        QCOMPARE(streamed.refusal, ReadRefusal::NotRegular);
        QVERIFY(receiver.text.isEmpty());
    }
}

void TstTextFile::refusesAFileLargerThanTheLimit()
{
    // Sparse: the size is all that is looked at, before anything is read.
    const QString path = m_env->path(u"huge.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit, so the largest size allowed is not what is refused.
    QVERIFY(file.resize(kLargestDocumentBytes + 1));
    file.close();
    const TextReadResult read = readTextFile(path);
    QVERIFY(!read.ok);
    QCOMPARE(read.refusal, ReadRefusal::TooLarge);
    QCOMPARE(read.error, u"It is larger than 1 GiB, the largest document Quillo takes."_s);
    RecordingReceiver receiver;
    const TextReadUtf8Result streamed = readTextFileUtf8(path, receiver);
    QCOMPARE(streamed.refusal, ReadRefusal::TooLarge);
    // Still the starting value: the refusal comes before the receiver is asked to make room.
    QCOMPARE(receiver.reserved, -1);
}

void TstTextFile::outOfMemoryIsAFailure()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps more address space than the limit allows");
#endif
    const QString path = m_env->path(u"large.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 600 MiB, below the 1 GiB limit on documents, so the size check lets it pass and the read
    // itself has to run out of memory.
    QVERIFY(file.resize(qint64(600) << 20));
    file.close();
    // The limit is set in a child, so the test process keeps its memory. The report is the number
    // of the refusal followed by ok or failed.
    const std::optional<QByteArray> report = runRestricted(Restriction::MemoryLimit, m_env->path(QString()), [&] {
        const TextReadResult read = readTextFile(path);
        return QByteArray::number(int(read.refusal)) + (read.ok ? "ok" : "failed");
    });
    if (!report)
        QSKIP("no memory limit could be set");
    QCOMPARE(*report, QByteArray::number(int(ReadRefusal::OutOfMemory)) + "failed");
}

void TstTextFile::readErrors_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("missing file") << u"nothing.txt"_s << ENOENT;
    // A folder gives the system's own error, not the refusal used for devices and FIFOs.
    QTest::newRow("folder") << u"home"_s << EISDIR;
}

void TstTextFile::readErrors()
{
    QFETCH(QString, relative);
    QFETCH(int, expectedError);
    const TextReadResult read = readTextFile(m_env->path(relative));
    QVERIFY(!read.ok);
    QCOMPARE(read.error, systemError(expectedError));
}

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
