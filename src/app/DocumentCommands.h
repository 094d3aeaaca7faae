#pragma once

#include "app/Document.h"
#include "platform/PromptService.h"

#include <QString>
#include <QStringList>

class EditingInterface;
struct Settings;

/** What the document commands need from the window that shows the document. */
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;
    /** Caption "Vantor Quillo - " + name (+ " [Read Only]"); the taskbar title name + " - Quillo". */
    virtual void UpdateTitle(const QString &displayName, bool readOnly) = 0;
    /** The window caption as it stands (the caption of a failed-save box). */
    virtual QString caption() const = 0;
    /** The modified panel follows the editor's flag. */
    virtual void ShowModified() = 0;
    virtual void UpdateLinePanel() = 0;
    /** Status panel 0, as given. */
    virtual void showStatus(const QString &text) = 0;
    /** A folder was opened as a document: the folder bar shows it when visible. */
    virtual void showFolder(const QString &folder) = 0;
    /** The document was saved under a new name: the folder bar refreshes its list when visible. */
    virtual void documentSavedAs() = 0;
    /** Shows the picture viewer modally for an image file. */
    virtual void showPicture(const QString &path) = 0;
    /**
     * The notice over the editor about the document's file (what saving will change); empty hides
     * it. readOnly: the editor takes no typing until the user chooses to edit the file anyway.
     */
    virtual void showFileNotice(const QString &notice, bool readOnly) = 0;
};

/**
 * The commands that replace, load or store the whole document, on an editing interface, the
 * document model and the prompt service. Every question goes through prompts(); no command drops
 * text the user has not agreed to drop.
 */
class DocumentCommands
{
public:
    /** record: the settings the commands follow (Filter, Start, TemplateFile, LowercaseTags); the Filter is written back. */
    DocumentCommands(EditingInterface &editor, DocumentModel &model, DocumentHost &host, Settings &record);

    /**
     * The dialogs start in folder (the DialogPath setting, or the home folder when empty), the open
     * dialog with the Filter setting's index.
     */
    void initDialogs(const QString &folder);
    FileDialogState &openDialog() { return m_openDlg; }
    FileDialogState &saveDialog() { return m_saveDlg; }

    /** Loads a file as the document (a folder goes to the folder bar); a failure reports and starts a new text document. */
    void openDocument(const QString &path);
    /**
     * New Text Document; from the toolbar button it creates the default type of the Start setting.
     * False when the save question stopped it.
     */
    bool newTextDocument(bool fromButton = false);
    void newHtmlDocument();
    void open();
    void openAsTemplate();
    /** Inserts a file's lines in place of the selection; an unreadable file inserts nothing. */
    void openAtCursor();
    /** True when the document was written. */
    bool save();
    bool saveAs();
    /**
     * The save-before-discard question. False: the calling command stops (Cancel, or Yes with a
     * save that failed or was cancelled, so unsaved text is never dropped without consent).
     */
    bool querySave();
    /** Asks once per change whether to reload a file another program rewrote. */
    void checkFileChanged();
    /**
     * A page downloaded from address becomes the document: its body decoded by the text-file rules
     * (the format kept for a later Save As), the name "%web%/" + its last segment, the modified flag
     * clear, the address (without a login part) as the source URL.
     */
    void showWebDocument(const QString &address, const QByteArray &body);
    /**
     * A download that failed: " Download failed", then ": " and the reason when there is one; the
     * document stays, the address becomes its source URL.
     */
    void webDocumentFailed(const QString &address, const QString &reason = QString());
    /** Shows an image file in the picture viewer and records it in the history; false for other files. */
    bool viewIfImage(const QString &path);
    /**
     * Puts back a document whose unsaved text was kept (after the program ended without saving):
     * the text with its caret, the model as it was, the title, and the modified flag set, so that
     * Save writes it where it belongs.
     */
    void restoreUnsaved(const QString &text, int caret, const DocumentModel &model);
    /**
     * Shows text handed over by the window that started this one: a new "Untitled.txt" document
     * (UTF-8, native line breaks, no file) marked modified; the file dialogs stay as they were.
     */
    void takeHandOver(const QString &text);
    /**
     * A file chosen outside the open dialog (dropped on the window, opened from the folder bar): a
     * picture goes to the viewer; any other file is opened after the save question, and the open
     * dialog then starts in its folder.
     */
    void openChosenFile(const QString &path);
    /** Files dropped on the window: only the first one is taken. */
    void dropFiles(const QStringList &paths);
    /** The folder of the document's file, or "" when the document has no file. */
    QString documentFolder() const;

private:
    void startUntitled(const QString &name, const QString &text, int caret);
    bool writeDocument(const QString &path);
    /** The open dialog with a title; the chosen path, or "" when cancelled. */
    QString askOpenPath(const QString &title);

    EditingInterface &m_editor;
    DocumentModel &m_doc;
    DocumentHost &m_host;
    Settings &m_settings;
    FileDialogState m_openDlg;
    FileDialogState m_saveDlg;
    bool m_checkingFile = false;
    // The save question was answered No by the command now running, so a failed open asks it no more.
    bool m_changesDismissed = false;
};
