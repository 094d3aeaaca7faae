#pragma once

#include <QString>

#include <optional>

/** Buttons of a message box; message() returns the one pressed. */
enum MsgButton : int { MsgOk = 1, MsgCancel = 2, MsgYes = 4, MsgNo = 8 };
enum class MsgIcon { None, Information, Warning, Question, Error };

/** A file dialog's state, kept by its owner between uses like the original dialogs. */
struct FileDialogState
{
    QString title;
    /** "Text Files|*.txt|Web Pages|*.htm;*.html|All Files|*.*" */
    QString filter;
    int filterIndex = 1; // 1-based
    QString folder;
    QString fileName;
    QString defaultExt; // without the dot
};

/**
 * Every modal question of the program goes through here: the program shows real dialogs, tests
 * script the answers. Colours are 0xBBGGRR numbers (red in the low byte).
 */
class PromptService
{
public:
    virtual ~PromptService() = default;

    /** Shows a message box; returns the button pressed (MsgCancel when closed otherwise). */
    virtual int message(const QString &caption, const QString &text, MsgIcon icon, int buttons) = 0;
    /** An input box; nullopt when cancelled. */
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &initial) = 0;
    /** Open dialog; on OK fills state.fileName (full path), filterIndex and folder. */
    virtual bool openFile(FileDialogState &state) = 0;
    /** Save dialog (asks before overwriting); on OK fills the same fields. */
    virtual bool saveFile(FileDialogState &state) = 0;
    /** Folder dialog; nullopt when cancelled. */
    virtual std::optional<QString> folder(const QString &caption, const QString &start) = 0;
    /** Colour dialog; nullopt when cancelled. */
    virtual std::optional<quint32> color(quint32 initial) = 0;
};

/** The service in use; the program installs the dialog one at start. */
PromptService &prompts();
void setPrompts(PromptService *service);
