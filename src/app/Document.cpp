/*
 * Holds the process's single document model and the rules for names built around it: cutting
 * paths, deciding whether Save may write in place, and preparing the Save As dialog. The path
 * helpers work on text alone and split at "/"; only namesExistingFile() and fileModificationTime()
 * look at the disk. Downloaded pages are told apart by the web prefix in their name, which is
 * stripped before a name is shown or proposed.
 */
#include "app/Document.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

const QString &webPrefix()
{
    static const QString prefix = QString::fromUtf16(kWebPrefix);
    return prefix;
}

QString withoutWebPrefix(QString name)
{
    return name.remove(webPrefix(), Qt::CaseInsensitive);
}

} // namespace

DocumentModel &document()
{
    // Created on the first call; callers get a reference to the same object, so a change made
    // through one is seen by the others.
    static DocumentModel model;
    return model;
}

bool namesExistingFile(const QString &name)
{
    return !name.isEmpty() && QFileInfo(name).isFile();
}

QString fileNamePart(const QString &path)
{
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and keeps the whole text.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // "/notes.txt" gives "/", where a plain cut would give an empty text, and "/home/a/b.txt"
    // gives "/home/a".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

qint64 fileModificationTime(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
}

bool canSaveInPlace(const QString &fileName)
{
    // The web prefix contains a "/" itself, so it needs a test of its own. The last test turns
    // away bare names, such as the one openDocument() keeps for a browser cache file.
    return !fileName.isEmpty() && fileName != QString::fromUtf16(kUntitledText)
        && fileName != QString::fromUtf16(kUntitledHtml) && !fileName.contains(webPrefix())
        && fileName.contains(QLatin1Char('/'));
}

QString lowerExtension(const QString &path)
{
    // Cutting to the file name first keeps a dot in a folder name out of it: "/site.old/readme"
    // has no extension.
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

bool isWebPageExtension(const QString &lowerExt)
{
    static const QStringList web = {QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".shtm"),
                                    QStringLiteral(".shtml"), QStringLiteral(".asp"), QStringLiteral(".hta"),
                                    QStringLiteral(".wml")};
    return web.contains(lowerExt);
}

SaveAsSetup saveAsSetup(const QString &fileName, const QString &homeFolder)
{
    SaveAsSetup setup;
    const QString ext = lowerExtension(fileName);
    if (isWebPageExtension(ext))
        setup.filterIndex = 2;
    else if (ext == QLatin1String(".txt"))
        setup.filterIndex = 1;

    // A downloaded page has no folder on disk, so the home folder is proposed. An untitled name
    // has no slash, which leaves the folder empty and the dialog where it was.
    if (fileName.contains(webPrefix(), Qt::CaseInsensitive))
        setup.folder = homeFolder.endsWith(QLatin1Char('/')) ? homeFolder : homeFolder + QLatin1Char('/');
    else
        setup.folder = fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1);

    setup.proposedName = fileNamePart(withoutWebPrefix(fileName));
    // A name ending in a bare dot has the extension ".", which must not become an empty default.
    if (ext.size() > 1)
        setup.defaultExt = ext.mid(1);
    // The web-page pattern starts with the document's own extension.
    if (setup.filterIndex == 2 && ext != QLatin1String(".htm"))
        setup.filterList = QStringLiteral("Text Files|*.txt|Web Pages|*") + ext
            + QStringLiteral(";*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml|All Files|*.*");
    return setup;
}

QString saveQuestionName(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("Untitled");
    return fileNamePart(withoutWebPrefix(fileName));
}

QString visibleControls(const QString &name)
{
    // Covers the control ranges below 0x20 and from 0x7F to 0x9F, and the bidirectional marks,
    // embeddings, overrides and isolates. They all fit in one UTF-16 unit, so the loop can test
    // unit by unit, and surrogate pairs pass through unchanged.
    const auto hidden = [](char32_t c) {
        return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
               || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    };
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        // The number is padded to four digits: a tab becomes "<U+0009>".
        if (hidden(c.unicode()))
            shown += QStringLiteral("<U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))
                     + QLatin1Char('>');
        else
            shown += c;
    }
    return shown;
}

bool isImageFile(const QString &path)
{
    static const QStringList images = {
        QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".gif"), QStringLiteral(".bmp"),
        QStringLiteral(".ico"), QStringLiteral(".tif"), QStringLiteral(".tga"), QStringLiteral(".pcx"),
        QStringLiteral(".pcd"), QStringLiteral(".ppm"), QStringLiteral(".pgm"), QStringLiteral(".sgi"),
        QStringLiteral(".rgb"), QStringLiteral(".wmf"), QStringLiteral(".emf"), QStringLiteral(".png")};
    return images.contains(lowerExtension(path));
}

QString internalHtmlTemplate(bool lowercaseTags)
{
    static const QString lower = QStringLiteral(
        "<html>\r\n<head>\r\n\t<meta name=\"Generator\" content=\"Vantor Quillo 2.5\">\r\n\t<title></title>\r\n"
        "</head>\r\n\r\n<body>\r\n\r\n\r\n\r\n\r\n\r\n</body>\r\n</html>");
    static const QString upper = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n\t<META NAME=\"Generator\" CONTENT=\"Vantor Quillo 2.5\">\r\n\t<TITLE></TITLE>\r\n"
        "</HEAD>\r\n\r\n<BODY>\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>");
    return lowercaseTags ? lower : upper;
}

int positionAfterTitle(const QString &text)
{
    static const QString title = QStringLiteral("<title>");
    const qsizetype at = text.indexOf(title, 0, Qt::CaseInsensitive);
    // In "<html><title></title>" the tag starts at 6 and is 7 long, so the result is 13, between
    // the two title tags.
    return at < 0 ? 0 : int(at + title.size());
}

QString linesWithCrLf(const QString &crlfText)
{
    // An empty text stays empty instead of becoming one blank line; "a\r\nb" becomes "a\r\nb\r\n".
    if (crlfText.isEmpty() || crlfText.endsWith(QLatin1String("\r\n")))
        return crlfText;
    return crlfText + QLatin1String("\r\n");
}
