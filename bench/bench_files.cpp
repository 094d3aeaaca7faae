// Opening and saving a large document: the whole read-decode and encode-write paths, beside the
// floor of a plain read and write of the same bytes.
#include "Bench.h"

#include "platform/TextFile.h"

#include <QFile>

namespace {

constexpr qint64 kDocumentBytes = 50LL * 1024 * 1024;

QString writeInput(const QString &name, const QByteArray &content)
{
    const QString path = bench::scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the bench input %s", qPrintable(path));
    return path;
}

void readAndWrite(const QString &label, const QByteArray &content)
{
    const QString path = writeInput(QStringLiteral("document.htm"), content);

    TextReadResult read;
    const double readTime = bench::timeIt([&] { read = readTextFile(path); });
    if (!read.ok)
        qFatal("readTextFile failed: %s", qPrintable(read.error));
    bench::report(QStringLiteral("readTextFile: ") + label, content.size(), readTime);

    Result<WrittenText> written = Failure{};
    const double writeTime = bench::timeIt([&] { written = writeTextFile(path, read.text, read.format); });
    if (!written)
        qFatal("writeTextFile failed: %s", qPrintable(written.error()));
    bench::report(QStringLiteral("writeTextFile: ") + label, content.size(), writeTime);
}

/** No encoding detection, no line breaks, no atomic replace: what the machine gives at best. */
void plainReadAndWrite(const QByteArray &content)
{
    const QString path = writeInput(QStringLiteral("floor.htm"), content);

    QString text;
    const double readTime = bench::timeIt([&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
    });
    bench::report(QStringLiteral("floor: QFile::readAll + QString::fromUtf8"), content.size(), readTime);

    const double writeTime = bench::timeIt([&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(path));
    });
    bench::report(QStringLiteral("floor: QString::toUtf8 + QFile::write"), content.size(), writeTime);
}

} // namespace

QUILLO_BENCH("files")
{
    const QByteArray html = bench::sampleHtml(kDocumentBytes);
    plainReadAndWrite(html);
    readAndWrite(QStringLiteral("50 MB UTF-8 HTML, LF"), html);

    // The same document as a Windows-1252 file: table decoding and encoding.
    QByteArray cp1252 = html;
    cp1252.replace("\xE4\xB8\xAD\xE6\x96\x87", "\x80\x99").replace("\xC3\xA9", "\xE9").replace("\xC3\xA8", "\xE8").replace("\xC3\xAF", "\xEF");
    readAndWrite(QStringLiteral("50 MB Windows-1252 HTML, LF"), cp1252);
}
