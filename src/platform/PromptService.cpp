/*
 * Gives the program one exchangeable place to ask its questions: prompts() returns the installed
 * service, or a stand-by that cancels everything.
 */
#include "platform/PromptService.h"

namespace {
PromptService *g_service = nullptr;

// Used only before the program installs its service: answers every question with "cancel".
class NoPrompts : public PromptService
{
public:
    int message(const QString &, const QString &, MsgIcon, int) override { return MsgCancel; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
    bool openFile(FileDialogState &) override { return false; }
    bool saveFile(FileDialogState &) override { return false; }
    std::optional<QString> folder(const QString &, const QString &) override { return {}; }
    std::optional<quint32> color(quint32) override { return {}; }
};
} // namespace

PromptService &prompts()
{
    static NoPrompts none;
    return g_service ? *g_service : none;
}

// Only the pointer is kept and nothing here deletes it, so the service must outlive its use.
// Passing nullptr brings back the cancelling stand-by.
void setPrompts(PromptService *service)
{
    g_service = service;
}
