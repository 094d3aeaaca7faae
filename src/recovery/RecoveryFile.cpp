/*
 * Writes the header of a recovery file and reads whole files back. A file is a fixed format line,
 * one line of JSON and then the raw UTF-8 text, whose length and checksum stand in the JSON.
 * parseRecoveryFile takes these parts in the same order and refuses the file at the first one that
 * does not fit. The field names and the names of encodings and line breaks are the contract
 * between both directions, so a change on one side must be made on the other.
 */
#include "recovery/RecoveryFile.h"

#include "editor/EditPrimitives.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace {

// Matched byte for byte, newline included, so a line ending in "10" is refused. Changing it makes
// files already on disk unreadable.
constexpr char kFormatLine[] = "Quillo recovery file 1\n";

// The checksum finds damage to the file, not deliberate changes: the folder is the user's own.
QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// These names are stored in files. lineBreakFromName compares against them, so both directions
// stay in step.
QString lineBreakName(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CrLf:
        return QStringLiteral("CRLF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("LF");
}

// Tries the names the writer uses. An encoding that is missing from this list could be written but
// would be refused on reading.
std::optional<TextEncoding> encodingFromName(const QString &name)
{
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (name == textEncodingName(encoding))
            return encoding;
    }
    return std::nullopt;
}

// The match is exact; a missing field arrives as an empty string, matches no name and gives
// nullopt.
std::optional<LineBreak> lineBreakFromName(const QString &name)
{
    for (const LineBreak style : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr}) {
        if (name == lineBreakName(style))
            return style;
    }
    return std::nullopt;
}

// For failures before the header is understood: the record stays empty, so the report can show no
// document name.
RecoveryReadResult refused(const QString &error)
{
    RecoveryReadResult result;
    result.error = error;
    return result;
}

} // namespace

// Length and file time are stored as strings because JSON numbers are read as doubles, which are
// exact only up to 2^53. The caret is an int and fits.
QByteArray recoveryHeader(const RecoveryRecord &record, QByteArrayView utf8Text)
{
    const QJsonObject fields{
        {QStringLiteral("name"), record.fileName},
        {QStringLiteral("encoding"), textEncodingName(record.format.encoding)},
        {QStringLiteral("bom"), record.format.bom},
        {QStringLiteral("lineBreak"), lineBreakName(record.format.lineBreak)},
        {QStringLiteral("caret"), record.caret},
        {QStringLiteral("written"), record.written.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("fileTime"), QString::number(record.fileTime)},
        {QStringLiteral("sourceUrl"), record.sourceUrl},
        {QStringLiteral("length"), QString::number(utf8Text.size())},
        {QStringLiteral("sha1"), QString::fromLatin1(checksum(utf8Text))},
    };
    // Compact JSON has no line breaks and escapes those inside strings, so the next newline surely
    // ends the header.
    return QByteArray(kFormatLine) + QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n';
}

RecoveryReadResult parseRecoveryFile(const QByteArray &bytes)
{
    const QByteArrayView formatLine(kFormatLine);
    if (!bytes.startsWith(formatLine))
        return refused(QStringLiteral("not a recovery file"));
    // The search starts behind the format line, whose own newline would otherwise be found.
    const qsizetype headerEnd = bytes.indexOf('\n', formatLine.size());
    if (headerEnd < 0)
        return refused(QStringLiteral("truncated"));
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(formatLine.size(), headerEnd - formatLine.size()), &parseError);
    if (!json.isObject())
        return refused(QStringLiteral("damaged header"));
    const QJsonObject fields = json.object();

    bool lengthOk = false;
    // A missing field or one of another type becomes an empty string, which fails the conversion
    // and clears lengthOk. The file time below works the same way.
    const qint64 length = fields.value(QStringLiteral("length")).toString().toLongLong(&lengthOk);
    bool timeOk = false;
    const qint64 fileTime = fields.value(QStringLiteral("fileTime")).toString().toLongLong(&timeOk);
    const std::optional<TextEncoding> encoding = encodingFromName(fields.value(QStringLiteral("encoding")).toString());
    const std::optional<LineBreak> lineBreak = lineBreakFromName(fields.value(QStringLiteral("lineBreak")).toString());
    const QDateTime written = QDateTime::fromString(fields.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    // Kept as JSON values so that a missing name can be told from an empty one, which is accepted.
    const QJsonValue name = fields.value(QStringLiteral("name"));
    const QJsonValue caret = fields.value(QStringLiteral("caret"));
    if (!lengthOk || length < 0 || !timeOk || !encoding || !lineBreak || !written.isValid() || !name.isString()
        || !caret.isDouble() || !fields.value(QStringLiteral("bom")).isBool())
        return refused(QStringLiteral("damaged header"));

    // A refused text still names its document.
    RecoveryReadResult result;
    result.record.fileName = name.toString();
    result.record.format = TextFormat{*encoding, fields.value(QStringLiteral("bom")).toBool(), *lineBreak};
    // A negative caret becomes 0, and so does one that is not a whole number, such as 12.5.
    result.record.caret = std::max(0, caret.toInt());
    result.record.written = written;
    result.record.fileTime = fileTime;
    result.record.sourceUrl = fields.value(QStringLiteral("sourceUrl")).toString();

    // Only a view into bytes, without a copy. If the header's newline is the last byte, the body
    // is empty.
    const QByteArrayView body = QByteArrayView(bytes).sliced(headerEnd + 1);
    // With a length of 10, 7 bytes are truncated and 12 are damaged. The checksum is computed only
    // when the length fits.
    if (body.size() < length)
        result.error = QStringLiteral("truncated");
    else if (body.size() > length || checksum(body) != fields.value(QStringLiteral("sha1")).toString().toLatin1())
        result.error = QStringLiteral("damaged text");
    if (!result.error.isEmpty())
        return result;
    result.ok = true;
    // The editor's text breaks with CR LF only: a file put together by hand may break otherwise.
    result.text = toCrLf(QString::fromUtf8(body));
    // Counts the bytes as stored, before any line breaks were converted.
    result.textBytes = body.size();
    return result;
}

RecoveryReadResult readRecoveryFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error; without this check a failed read would be
    // reported as a damaged file.
    if (file.error() != QFileDevice::NoError)
        return refused(file.errorString());
    return parseRecoveryFile(bytes);
}
