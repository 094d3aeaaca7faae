/*
 * Carries out the commands that load, save and replace the document. The text and its modified
 * flag live in the editor, while the name, format, file time and web address live in the model; a
 * path that replaces the text has to bring both up to date and then the host's title, notice and
 * panels. Commands that would drop the text call querySave() first and stop when it returns false.
 * Saving runs from save() or saveAs() into writeDocument(), and loading from disk runs through
 * openDocument().
 */
#include "app/DocumentCommands.h"

#include "app/FileNotice.h"
#include "app/History.h"
#include "app/Settings.h"
#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "text/zkUtils.h"
#include "html/TagCase.h"
#include "platform/AppPaths.h"
#include "web/WebAddress.h"

#include <QFileInfo>

#include <new>
#include <utility>

namespace {

const QString kSixBlanks = QStringLiteral("      ");

/** The document being left goes into the history: a file by its path, a downloaded page by its address. */
void recordLeftDocument(const DocumentModel &doc)
{
    if (namesExistingFile(doc.fileName))
        AddToHistory(doc.fileName);
    else if (doc.fileName.contains(QString::fromUtf16(kWebPrefix), Qt::CaseInsensitive) && !doc.sourceUrl.isEmpty())
        AddToHistory(doc.sourceUrl);
}

} // namespace

DocumentCommands::DocumentCommands(EditingInterface &editor, DocumentModel &model, DocumentHost &host, Settings &record)
    : m_editor(editor), m_doc(model), m_host(host), m_settings(record)
{
    // saveAs() may later replace the save dialog's filter list and default extension; these are
    // the values it starts from.
    m_openDlg.filter = m_saveDlg.filter = QString::fromUtf16(kDocumentFilter);
    m_saveDlg.defaultExt = QStringLiteral("txt");
    m_saveDlg.title = QStringLiteral("Save As");
    initDialogs(AppPaths::homeFolder());
}

void DocumentCommands::initDialogs(const QString &folder)
{
    m_openDlg.folder = m_saveDlg.folder = folder.isEmpty() ? AppPaths::homeFolder() : folder;
    m_openDlg.filterIndex = m_settings.filter;
}

// Replaces the text without asking about unsaved changes, so callers settle that first, as open()
// does with querySave(). A folder is passed to the host and leaves the document alone.
void DocumentCommands::openDocument(const QString &path)
{
    if (QFileInfo(path).isDir()) {
        m_host.showFolder(path);
        return;
    }
    // Reads and clears the flag in one step, so a No given in querySave() counts for this load
    // only.
    const bool dismissed = std::exchange(m_changesDismissed, false);
    // The file is read into a loader, not the editor, so a failed load leaves the text as it was.
    std::unique_ptr<Utf8Receiver> loader = m_editor.startLoad();
    const TextReadUtf8Result read = readTextFileUtf8(path, *loader);
    if (!read.ok) {
        // The partly filled loader is dropped before the message is shown and before other text is
        // loaded into the editor.
        loader.reset();
        // The system's own words say why ("Permission denied"); the old guess only when it has none.
        const QString reason = read.error.isEmpty() ? QStringLiteral("The file may be in use by another process.")
                                                    : read.error;
        prompts().message(QStringLiteral("Vantor Quillo"),
                          QStringLiteral("Cannot open file \"") + path + QStringLiteral("\".") + kSixBlanks
                              + QStringLiteral("\r\n") + reason + kSixBlanks,
                          MsgIcon::Warning, MsgOk);
        // After a No the old text was already given up, so an empty document replaces it at once.
        // Otherwise newTextDocument() goes through querySave(), where Cancel still keeps the text.
        if (dismissed)
            startUntitled(QString::fromUtf16(kUntitledText), QString(), 0);
        else
            newTextDocument();
        return;
    }
    {
        RepaintSuspender suspend(m_editor);
        m_editor.finishLoad(std::move(loader));
    }
    m_doc.format = read.format;
    m_host.showFileNotice(fileNoticeText(read.oddities, read.format), read.oddities.binary);
    const QFileInfo info(path);
    const bool readOnly = !info.isWritable();
    m_doc.fileName = longPathName(info.absoluteFilePath());
    // A file in the browser's cache keeps only its bare name, so canSaveInPlace() refuses it and
    // Save leads to Save As instead of writing into the cache. The Open dialog's folder is not
    // moved there either.
    if (path.toLower().contains(QLatin1String("temporary internet files")))
        m_doc.fileName = fileNamePart(m_doc.fileName);
    else
        m_openDlg.folder = folderOf(m_doc.fileName);
    m_openDlg.filterIndex = m_settings.filter;
    m_host.UpdateTitle(fileNamePart(m_doc.fileName), readOnly);
    m_editor.setModified(false);
    m_host.ShowModified();
    m_host.UpdateLinePanel();
    // checkFileChanged() compares the disk against this time to notice changes made by others.
    m_doc.fileTime = namesExistingFile(m_doc.fileName) ? fileModificationTime(m_doc.fileName) : 0;
    m_doc.sourceUrl.clear();
}

// The common reset for a document without a file. It discards the current text without asking, so
// the save question must be settled before the call.
void DocumentCommands::startUntitled(const QString &name, const QString &text, int caret)
{
    m_editor.loadText(text);
    m_editor.setSelection(caret, 0);
    m_doc.fileName = name;
    // Back to the default format, so the encoding and line breaks of the previous file do not
    // carry over to the new text.
    m_doc.format = TextFormat{};
    m_host.showFileNotice(QString(), false);
    m_editor.setModified(false);
    m_host.ShowModified();
    m_host.UpdateTitle(name, false);
    m_host.UpdateLinePanel();
    m_doc.fileTime = 0;
    m_doc.sourceUrl.clear();
}

void DocumentCommands::takeHandOver(const QString &text)
{
    {
        RepaintSuspender suspend(m_editor);
        startUntitled(QString::fromUtf16(kUntitledText), text, 0);
    }
    // startUntitled() has just cleared the flag. It is set again because the text handed over is
    // not stored under this document's name, and closing it must bring up the save question.
    m_editor.setModified(true);
    m_host.ShowModified();
}

bool DocumentCommands::newTextDocument(bool fromButton)
{
    // newHtmlDocument() calls querySave() itself, so this branch comes before the call below and
    // the user is asked once.
    if (fromButton && m_settings.start == 1) {
        newHtmlDocument();
        return true;
    }
    if (!querySave())
        return false;
    startUntitled(QString::fromUtf16(kUntitledText), QString(), 0);
    return true;
}

void DocumentCommands::showWebDocument(const QString &address, const QByteArray &body)
{
    // The name, the title and sourceUrl are all derived from this form of the address; sourceUrl
    // matters most, as recordLeftDocument() later puts it into the history.
    const QString shown = addressWithoutLogin(address);
    DecodedText decoded;
    // Decoding is finished before the editor is touched, so running out of memory here leaves the
    // current text and name in place.
    try {
        decoded = decodeText(body);
    } catch (const std::bad_alloc &) {
        webDocumentFailed(address, QStringLiteral("not enough memory"));
        return;
    }
    {
        RepaintSuspender suspend(m_editor);
        m_editor.loadText(decoded.text);
    }
    decoded.text.clear();
    const QString segment = webSegment(shown);
    // The prefix makes canSaveInPlace() refuse the name, so the first Save of a downloaded page
    // opens Save As, with the home folder proposed.
    m_doc.fileName = QString::fromUtf16(kWebPrefix) + segment;
    m_doc.format = decoded.format;
    m_host.showFileNotice(fileNoticeText(decoded.oddities, decoded.format), decoded.oddities.binary);
    m_doc.fileTime = 0;
    m_host.UpdateTitle(segment, false);
    m_editor.setModified(false);
    m_host.ShowModified();
    m_host.UpdateLinePanel();
    m_host.showStatus(QString());
    m_doc.sourceUrl = QString(shown).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Leaves the editor's text and the document's name alone. An empty reason shows " Download failed"
// without a colon.
void DocumentCommands::webDocumentFailed(const QString &address, const QString &reason)
{
    m_host.showStatus(QStringLiteral(" Download failed") + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    m_doc.sourceUrl = addressWithoutLogin(address).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void DocumentCommands::newHtmlDocument()
{
    if (!querySave())
        return;
    QString page;
    const QString templateFile = m_settings.templateFile;
    // The built-in page is the fallback when no text could be read from the user's template. A
    // template is given a closing line break and the tag case of the settings first.
    const TextReadResult read = namesExistingFile(templateFile) ? readTextFile(templateFile) : TextReadResult{};
    if (read.ok)
        page = convertTagCase(linesWithCrLf(read.text), m_settings.lowercaseTags);
    else
        page = internalHtmlTemplate(m_settings.lowercaseTags);
    // The caret position is searched in the finished page, after the conversions, and lies right
    // behind the first "<title>", or at 0 when the template has none.
    startUntitled(QString::fromUtf16(kUntitledHtml), page, positionAfterTitle(page));
}

// One dialog record serves three commands, so the title, filter and file name are set afresh for
// each, while the folder carries over from the last choice. An empty result means nothing was
// chosen, and callers must stop on it.
QString DocumentCommands::askOpenPath(const QString &title)
{
    m_openDlg.title = title;
    m_openDlg.filterIndex = m_settings.filter;
    m_openDlg.fileName.clear();
    const bool chosen = prompts().openFile(m_openDlg);
    // The filter the user picked is remembered even when the dialog was cancelled.
    m_settings.filter = m_openDlg.filterIndex;
    if (!chosen || m_openDlg.fileName.isEmpty())
        return QString();
    m_openDlg.folder = folderOf(m_openDlg.fileName);
    return m_openDlg.fileName;
}

void DocumentCommands::open()
{
    if (!querySave())
        return;
    const QString path = askOpenPath(QStringLiteral("Open"));
    if (!path.isEmpty())
        openDocument(path);
}

void DocumentCommands::openAsTemplate()
{
    if (!querySave())
        return;
    const QString path = askOpenPath(QStringLiteral("Open As Template"));
    if (path.isEmpty())
        return;
    openDocument(path);
    // openDocument() has just given the document the template's own path. Replacing it with the
    // untitled name makes Save ask for a new name instead of overwriting the template.
    m_doc.fileName = QString::fromUtf16(kUntitledHtml);
    m_doc.format = TextFormat{};
    // A new page: it is written afresh, not given back to the file it came from.
    m_host.showFileNotice(QString(), false);
    m_host.UpdateTitle(m_doc.fileName, false);
    m_host.UpdateLinePanel();
    m_doc.fileTime = 0;
    m_doc.sourceUrl.clear();
}

// Inserts into the current document in place of the selection. The document's name and format
// stay, so no save question is needed.
void DocumentCommands::openAtCursor()
{
    const QString path = askOpenPath(QStringLiteral("Open At Cursor"));
    if (path.isEmpty())
        return;
    const TextReadResult read = readTextFile(path);
    if (read.ok)
        replaceSelection(m_editor, linesWithCrLf(read.text));
}

bool DocumentCommands::writeDocument(const QString &path)
{
    const Result<WrittenText> written = writeTextFile(path, m_editor.text(), m_doc.format);
    if (!written) {
        prompts().message(m_host.caption(), written.error() + kSixBlanks, MsgIcon::Warning, MsgOk);
        return false;
    }
    // The format actually used is kept: once a text had to be switched to UTF-8, later saves start
    // from UTF-8 as well.
    m_doc.format = written.value().usedFormat;
    if (written.value().switchedToUtf8)
        m_host.showStatus(QStringLiteral(" Saved as UTF-8: the text holds characters Windows-1252 cannot store"));
    // Reached only after a successful write; a failed one leaves the modified flag set, so the
    // save question still comes.
    m_editor.setModified(false);
    m_host.ShowModified();
    // Read back after the write, so that checkFileChanged() does not take the program's own save
    // for a change by another process.
    m_doc.fileTime = fileModificationTime(path);
    return true;
}

// False means the text was not stored, because the write failed or Save As was cancelled;
// querySave() relies on this.
bool DocumentCommands::save()
{
    if (canSaveInPlace(m_doc.fileName))
        return writeDocument(m_doc.fileName);
    return saveAs();
}

bool DocumentCommands::saveAs()
{
    const SaveAsSetup setup = saveAsSetup(m_doc.fileName, AppPaths::homeFolder());
    m_saveDlg.filterIndex = setup.filterIndex;
    // Empty fields of the setup keep what the dialog had before: an untitled document, for
    // example, stays in the folder used last.
    if (!setup.folder.isEmpty())
        m_saveDlg.folder = setup.folder;
    m_saveDlg.fileName = setup.proposedName;
    if (!setup.defaultExt.isEmpty())
        m_saveDlg.defaultExt = setup.defaultExt;
    if (!setup.filterList.isEmpty())
        m_saveDlg.filter = setup.filterList;
    if (!prompts().saveFile(m_saveDlg) || m_saveDlg.fileName.isEmpty())
        return false;
    // Must run before the name is overwritten below, as it records the document under its old
    // name.
    recordLeftDocument(m_doc);
    m_doc.fileName = m_saveDlg.fileName;
    if (!writeDocument(m_doc.fileName))
        return false;
    m_host.UpdateTitle(fileNamePart(m_doc.fileName), false);
    m_host.documentSavedAs();
    return true;
}

// True lets the caller drop the text, false means the document must stay. A No is also remembered
// in m_changesDismissed, which openDocument() uses to choose what follows a failed load.
bool DocumentCommands::querySave()
{
    m_changesDismissed = false;
    recordLeftDocument(m_doc);
    if (!m_editor.isModified())
        return true;
    const int answer = prompts().message(
        QStringLiteral("Save Changes"),
        QStringLiteral("Do you want to save changes to \"") + saveQuestionName(m_doc.fileName) + QStringLiteral("\"?")
            + kSixBlanks,
        MsgIcon::Question, MsgYes | MsgNo | MsgCancel);
    if (answer == MsgNo) {
        m_changesDismissed = true;
        return true;
    }
    // Any answer other than Yes or No counts as Cancel.
    if (answer != MsgYes)
        return false;
    // A failed write or a cancelled Save As stops the caller too, so the text is not lost.
    if (!save())
        return false;
    // Recorded again because Save As may have given the document its first real path, which the
    // call at the top could not know.
    recordLeftDocument(m_doc);
    return true;
}

void DocumentCommands::checkFileChanged()
{
    // The flag keeps a second check from starting while the question or the reload is still under
    // way.
    if (m_checkingFile || !namesExistingFile(m_doc.fileName))
        return;
    const qint64 onDisk = fileModificationTime(m_doc.fileName);
    // Any difference counts, not just a newer time: with 5000 remembered, a file put back with
    // time 3000 also brings up the question.
    if (onDisk == m_doc.fileTime)
        return;
    m_checkingFile = true;
    const int answer = prompts().message(
        QStringLiteral("File Changed"),
        QStringLiteral("This file has been changed by another process.") + kSixBlanks
            + QStringLiteral("\r\nSaving this file now will overwrite those changes.") + kSixBlanks + QStringLiteral("\r\n")
            + kSixBlanks + QStringLiteral("\r\nWould you like to open the latest version of the file?") + kSixBlanks,
        MsgIcon::Warning, MsgYes | MsgNo);
    // A No takes over the time found on disk, so the same change is not asked about again but the
    // next one is.
    if (answer == MsgYes) {
        // Reloading dismisses no changes: should it fail, the save question still comes.
        m_changesDismissed = false;
        openDocument(m_doc.fileName);
    }
    else
        m_doc.fileTime = onDisk;
    m_checkingFile = false;
}

// True means the path has been dealt with as a picture and the document is untouched, so
// openChosenFile() can leave out the save question.
bool DocumentCommands::viewIfImage(const QString &path)
{
    // Only a regular file is a picture: anything else goes on to be refused as a document.
    if (!isImageFile(path) || !QFileInfo(path).isFile())
        return false;
    m_host.showPicture(path);
    AddToHistory(path);
    return true;
}

void DocumentCommands::restoreUnsaved(const QString &text, int caret, const DocumentModel &model)
{
    {
        RepaintSuspender suspend(m_editor);
        m_editor.loadText(text);
    }
    // The model is taken over whole, including the file time it carries, so checkFileChanged() can
    // still notice that the file has changed since.
    m_doc = model;
    m_host.showFileNotice(QString(), false);
    m_editor.setSelection(caret, 0);
    m_editor.ensureCaretVisible();
    // The existence test comes first because a missing file is not writable either, and an
    // untitled document would be shown as read-only.
    const bool readOnly = namesExistingFile(m_doc.fileName) && !QFileInfo(m_doc.fileName).isWritable();
    m_host.UpdateTitle(fileNamePart(m_doc.fileName), readOnly);
    // The restored text has not been written to its file, so it must count as modified.
    m_editor.setModified(true);
    m_host.ShowModified();
    m_host.UpdateLinePanel();
}

// Only the first of several dropped files is opened, since the process holds one document.
void DocumentCommands::dropFiles(const QStringList &paths)
{
    if (!paths.isEmpty())
        openChosenFile(paths.first());
}

void DocumentCommands::openChosenFile(const QString &path)
{
    // The order matters: a picture ends the call before querySave() can ask about a document that
    // is not being replaced.
    if (viewIfImage(path) || !querySave())
        return;
    openDocument(path);
    // Set here as well because openDocument() leaves the folder alone for a browser cache file or
    // a failed load.
    m_openDlg.folder = folderOf(QFileInfo(path).absoluteFilePath());
}

QString DocumentCommands::documentFolder() const
{
    // Untitled and downloaded documents normally name no file on disk and give an empty text,
    // which callers must expect.
    return namesExistingFile(m_doc.fileName) ? folderOf(QFileInfo(m_doc.fileName).absoluteFilePath()) : QString();
}
