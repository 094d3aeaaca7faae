#pragma once

#include "platform/QtPromptService.h"

/**
 * The program's real dialogs (QtPromptService), installed for as long as this lives; no prompt
 * service afterwards, as with ScriptedPrompts.
 */
class RealDialogs : public QtPromptService
{
public:
    RealDialogs() { setPrompts(this); }
    ~RealDialogs() override { setPrompts(nullptr); }
    RealDialogs(const RealDialogs &) = delete;
    RealDialogs &operator=(const RealDialogs &) = delete;
};
