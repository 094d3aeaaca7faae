/*
 * Answers the program's prompts from queues that a test filled beforehand, one queue per kind of
 * answer. Each question is first added to the record, then takes the oldest answer from its queue.
 * An empty queue gives the cancel result and raises the unexpected count, so no prompt waits for a
 * user.
 */
#include "support/ScriptedPrompts.h"

#include <QFileInfo>

ScriptedPrompts::ScriptedPrompts()
{
    setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Leaves no service installed, whatever was set before the constructor ran.
    setPrompts(nullptr);
}

int ScriptedPrompts::message(const QString &caption, const QString &text, MsgIcon icon, int buttons)
{
    m_asked.append({QStringLiteral("message"), caption, text, icon, buttons, {}});
    if (m_messages.isEmpty()) {
        ++m_unexpected;
        return MsgCancel;
    }
    return m_messages.takeFirst();
}

std::optional<QString> ScriptedPrompts::input(const QString &caption, const QString &prompt, const QString &initial)
{
    Asked a{QStringLiteral("input"), caption, prompt, MsgIcon::None, 0, {}};
    // The suggested text is recorded in the dialog's file name, as Asked has no field for it.
    a.dialog.fileName = initial;
    m_asked.append(a);
    if (m_inputs.isEmpty()) {
        ++m_unexpected;
        return std::nullopt;
    }
    return m_inputs.takeFirst();
}

bool ScriptedPrompts::file(const QString &kind, FileDialogState &state)
{
    // Recorded before state is changed below, so the copy shows what the caller passed in.
    m_asked.append({kind, state.title, QString(), MsgIcon::None, 0, state});
    if (m_files.isEmpty()) {
        ++m_unexpected;
        return false;
    }
    const auto [path, index] = m_files.takeFirst();
    // A scripted cancel uses up its answer and is not counted as unexpected.
    if (path.isEmpty())
        return false;
    state.fileName = path;
    // For "/tmp/a.txt" with index 2 the folder becomes "/tmp" and the filter 2; index 0 keeps the
    // caller's filter.
    state.folder = QFileInfo(path).absolutePath();
    if (index > 0)
        state.filterIndex = index;
    return true;
}

bool ScriptedPrompts::openFile(FileDialogState &state)
{
    return file(QStringLiteral("open"), state);
}

bool ScriptedPrompts::saveFile(FileDialogState &state)
{
    return file(QStringLiteral("save"), state);
}

std::optional<QString> ScriptedPrompts::folder(const QString &caption, const QString &start)
{
    m_asked.append({QStringLiteral("folder"), caption, start, MsgIcon::None, 0, {}});
    if (m_folders.isEmpty()) {
        ++m_unexpected;
        return std::nullopt;
    }
    return m_folders.takeFirst();
}

std::optional<quint32> ScriptedPrompts::color(quint32 initial)
{
    m_asked.append({QStringLiteral("color"), QString(), QString::number(initial), MsgIcon::None, 0, {}});
    if (m_colors.isEmpty()) {
        ++m_unexpected;
        return std::nullopt;
    }
    return m_colors.takeFirst();
}
