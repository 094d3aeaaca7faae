/*
 * Creates, fills and removes the page file that the preview loads, and works out the window's
 * caption and stored bounds. Claimed paths go into one list for the whole program, and a release
 * deletes a file only if its path is in that list. The text written starts with a base line for a
 * saved document, and the result tells the caller the encoding used and whether that line is
 * there.
 */
#include "web/PreviewFile.h"

#include "app/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

namespace {

// The list has no lock, so claiming and releasing must stay on one thread.
QStringList &claimedFiles()
{
    static QStringList files;
    return files;
}

constexpr int kNeverPlaced = -500;
const QRect kFirstBounds(0, 0, 425, 446);

} // namespace

QString claimPreviewFile(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    for (int n = 1; n < 100000; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("qltemp%1.htm").arg(n));
        QFile file(path);
        // NewOnly makes the test for a free name and the creation one step, so two running
        // programs cannot claim the same file. The permissions go in with the open, so the file
        // does not exist with wider ones first. A dangling link counts as taken below, although
        // exists() is false for it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            claimedFiles().append(path);
            return path;
        }
        // Only a name that is taken moves on; any other failure will not go away with the next N.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return {};
    }
    return {};
}

void releasePreviewFile(const QString &path)
{
    // A path that is empty or already released is not in the list, so releasing twice does
    // nothing.
    if (claimedFiles().removeAll(path) > 0)
        QFile::remove(path);
}

void releaseAllPreviewFiles()
{
    for (const QString &path : std::as_const(claimedFiles()))
        QFile::remove(path);
    claimedFiles().clear();
}

QString previewFolder(const QString &documentName)
{
    // A document name may also be a placeholder title or carry the web prefix; such names have no
    // folder on disk to show files from.
    if (documentName.isEmpty() || documentName == QString::fromUtf16(kUntitledText)
        || documentName == QString::fromUtf16(kUntitledHtml) || documentName.contains(QString::fromUtf16(kWebPrefix))
        || !QDir::isAbsolutePath(documentName))
        return {};
    return folderOf(documentName);
}

QString previewBaseLine(const QString &documentName)
{
    QString folder = previewFolder(documentName);
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Fully encoded, so blanks, "#", "%" and quotes in folder names stay part of the path.
    const QString url = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    return QStringLiteral("<base href=\"") + url + QStringLiteral("\">");
}

QString previewPageText(const QString &documentName, const QString &crlfText)
{
    const QString base = previewBaseLine(documentName);
    const QString lines = linesWithCrLf(crlfText);
    return base.isEmpty() ? lines : base + QStringLiteral("\r\n") + lines;
}

Result<PreviewPage> writePreviewFile(const QString &previewPath, const QString &documentName, const QString &crlfText,
                                     const TextFormat &format)
{
    // A copy, so that the document's own line break setting stays as it is.
    TextFormat pageFormat = format;
    pageFormat.lineBreak = LineBreak::CrLf;
    const EncodedText encoded = encodeText(previewPageText(documentName, crlfText), pageFormat);
    QFile file(previewPath);
    // The flush brings out errors such as a full disk while they can still be reported; the file's
    // destructor would swallow them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(encoded.bytes) != encoded.bytes.size()
        || !file.flush())
        return Failure{file.errorString()};
    return PreviewPage{encoded.usedFormat.encoding, previewBaseLine(documentName).isEmpty() ? 0 : 1};
}

QString previewCaption(const QString &title, const QString &previewPath)
{
    // Both spellings are compared because a blank in the folder name is " " in one and "%20" in
    // the other.
    const QString url = QUrl::fromLocalFile(previewPath).toString();
    const QString encodedUrl = QUrl::fromLocalFile(previewPath).toString(QUrl::FullyEncoded);
    // The engine names an untitled page by its file name.
    if (title.isEmpty() || title == previewPath || title == QFileInfo(previewPath).fileName() || title == url || title == encodedUrl
        || title == QUrl::fromLocalFile(previewPath).toString(QUrl::RemoveScheme))
        return QStringLiteral("Untitled Document - Vantor Quillo");
    return title + QStringLiteral(" - Vantor Quillo");
}

QRect previewBounds(const QByteArray &stored)
{
    if (stored.size() != 16)
        return kFirstBounds;
    // Reads the number at bytes 4i to 4i + 3, in a byte order that does not depend on the machine.
    const auto at = [&](int i) { return qFromLittleEndian<qint32>(stored.constData() + 4 * i); };
    if (at(0) == kNeverPlaced)
        return kFirstBounds;
    return QRect(at(0), at(1), at(2), at(3));
}

QByteArray storedPreviewBounds(const QRect &bounds)
{
    // The layout previewBounds reads: a width of 425 is stored in bytes 8 to 11 as A9 01 00 00.
    QByteArray bytes(16, '\0');
    const qint32 values[4] = {bounds.left(), bounds.top(), bounds.width(), bounds.height()};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}
