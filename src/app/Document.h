#pragma once

#include "platform/TextFile.h"

#include <QString>

/** The names an untitled document carries. */
inline constexpr char16_t kUntitledText[] = u"Untitled.txt";
inline constexpr char16_t kUntitledHtml[] = u"Untitled.htm";
/** Prefix of the name of a page downloaded from the web ("%web%/index.htm"). */
inline constexpr char16_t kWebPrefix[] = u"%web%/";

/** The filter list shared by the Open and Save As dialogs. */
inline constexpr char16_t kDocumentFilter[] =
    u"Text Files|*.txt|Web Pages|*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml|All Files|*.*";

/**
 * The one document of the process: which file the editor text belongs to, when that file was last
 * seen on disk, where a downloaded page came from, and how its file is encoded. The modified flag
 * is the editor's own.
 */
struct DocumentModel
{
    /** A full path, an untitled name, a bare file name (browser cache) or kWebPrefix + name. */
    QString fileName = QString::fromUtf16(kUntitledText);
    /** Modification time (ms since the epoch) of the file as last loaded or saved; 0: no file. */
    qint64 fileTime = 0;
    QString sourceUrl;
    /** Encoding, BOM and line breaks the file is written back with. */
    TextFormat format;
};

/** The process-wide document model. */
DocumentModel &document();

/** True when name names an existing file (not a folder), relative names against the current folder. */
bool namesExistingFile(const QString &name);

/** The part after the last "/" (the whole text when there is none). */
QString fileNamePart(const QString &path);

/** The folder of a path, without a trailing "/" except for the root "/". */
QString folderOf(const QString &path);

/** Modification time in ms since the epoch; 0 when the file does not exist. */
qint64 fileModificationTime(const QString &path);

/** Save writes in place only to a name with a folder that is neither untitled nor downloaded. */
bool canSaveInPlace(const QString &fileName);

/** The lower-case extension with its dot (".htm"); "" when the file-name part has no dot. */
QString lowerExtension(const QString &path);

/** True for the extensions of web pages: .htm .html .shtm .shtml .asp .hta .wml. */
bool isWebPageExtension(const QString &lowerExt);

/** How Save As sets up its dialog for the document's current name. */
struct SaveAsSetup
{
    int filterIndex = 3;  // 1 text files, 2 web pages, 3 all files
    QString folder;       // with a trailing "/"; empty: the dialog keeps its own
    QString proposedName; // file-name part, "%web%/" removed
    QString defaultExt;   // without the dot; empty: the dialog keeps its previous one
    QString filterList;   // empty: the dialog keeps its current list
};
SaveAsSetup saveAsSetup(const QString &fileName, const QString &homeFolder);

/** The name the save question shows: "%web%/" removed (any case), cut to the file-name part. */
QString saveQuestionName(const QString &fileName);

/**
 * A name as a list may show it: bidirectional controls (which would make "name\u202Etxt.exe" read
 * backwards) and other control characters written out as "<U+202E>", so the name reads as stored.
 */
QString visibleControls(const QString &name);

/** True for the picture types the picture viewer shows, by extension. */
bool isImageFile(const QString &path);

/** The built-in page of New HTML Document, its tags in lower case or capitals. */
QString internalHtmlTemplate(bool lowercaseTags);

/** Position just after the first "<title>" (any case), 0 when there is none. */
int positionAfterTitle(const QString &text);

/** A text as a list of lines joined again with CR LF after every line (the last one too). */
QString linesWithCrLf(const QString &crlfText);
