#pragma once

#include "platform/PromptService.h"

#include <QStringList>

/** The prompt service of the running program: real message boxes and dialogs
 * owned by dialogOwner(): the modal dialog that asks, else the main window. */
class QtPromptService : public PromptService
{
public:
    int message(const QString &caption, const QString &text, MsgIcon icon, int buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial) override;
    bool openFile(FileDialogState &state) override;
    bool saveFile(FileDialogState &state) override;
    std::optional<QString> folder(const QString &caption, const QString &start) override;
    std::optional<quint32> color(quint32 initial) override;

    /**
     * "Text Files|*.txt|Web Pages|*.htm;*.html|All Files|*.*" as Qt name filters:
     * "Text Files (*.txt)", "Web Pages (*.htm *.html)", "All Files (*)". A caption that names its
     * patterns already ("All files (*.*)|*.*") names them once: "All files (*)".
     */
    static QStringList nameFilters(const QString &filter);
};
