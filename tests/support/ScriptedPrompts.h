#pragma once

#include "platform/PromptService.h"

#include <QList>
#include <QStringList>

#include <functional>

/**
 * A prompt service whose answers a test scripts in advance. Every question is recorded; a question
 * with no scripted answer left is answered "cancel" and counted in unexpected().
 */
class ScriptedPrompts : public PromptService
{
public:
    struct Asked
    {
        QString kind; // "message", "input", "open", "save", "folder", "color"
        QString caption;
        QString text;
        MsgIcon icon = MsgIcon::None;
        int buttons = 0;
        FileDialogState dialog; // for "open" and "save": the state as shown
    };

    ScriptedPrompts();  // installs itself with setPrompts()
    ~ScriptedPrompts() override; // uninstalls

    void answerMessage(int button) { m_messages.append(button); }
    void answerInput(std::optional<QString> text) { m_inputs.append(text); }
    /** Empty path: cancel. Otherwise OK with that path (and filter index when > 0). */
    void answerFile(const QString &path, int filterIndex = 0) { m_files.append({path, filterIndex}); }
    void answerFolder(std::optional<QString> folder) { m_folders.append(folder); }
    void answerColor(std::optional<quint32> color) { m_colors.append(color); }

    const QList<Asked> &asked() const { return m_asked; }
    int unexpected() const { return m_unexpected; }

    int message(const QString &caption, const QString &text, MsgIcon icon, int buttons) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial) override;
    bool openFile(FileDialogState &state) override;
    bool saveFile(FileDialogState &state) override;
    std::optional<QString> folder(const QString &caption, const QString &start) override;
    std::optional<quint32> color(quint32 initial) override;

private:
    bool file(const QString &kind, FileDialogState &state);

    QList<int> m_messages;
    QList<std::optional<QString>> m_inputs;
    QList<QPair<QString, int>> m_files;
    QList<std::optional<QString>> m_folders;
    QList<std::optional<quint32>> m_colors;
    QList<Asked> m_asked;
    int m_unexpected = 0;
};
