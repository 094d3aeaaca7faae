#pragma once

#include "editor/zkRichEdit.h"
#include "help/HelpWindow.h"
#include "support/HostWindow.h"
#include "support/ModalWatcher.h"

/**
 * The end of a desktop test of the main window (cleanup()): the dialogs still open and the help
 * window are closed, and the text is marked unmodified so that nothing asks to save it, then the
 * window is destroyed.
 */
inline void closeDesktopWindow(HostWindow &window)
{
    ModalWatcher::closeAll();
    delete helpWindow();
    if (window)
        window->editor()->setModified(false);
    window.reset();
}
