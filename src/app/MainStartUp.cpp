/*
 * Finishes start-up when the window first appears: colours the tool panel, carries out the command
 * line, then brings the panels, undo state and focus in line with the editor.
 */
#include "app/Main.h"

#include "app/HandOver.h"
#include "app/Settings.h"
#include "controls/GradientPanel.h"
#include "editor/zkRichEdit.h"

#include <QFile>

void TQLMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again after the window was hidden; start-up must run once.
    if (m_shown)
        return;
    m_shown = true;
    m_toolPanel->setColors(palette().color(QPalette::Button), QColor(249, 248, 242));
    m_toolPanel->setGradient(settings().xpSkin);
    handleCommandLine();
}

void TQLMain::handleCommandLine()
{
    const CommandLineAction &todo = m_commandLine;
    bool modified = false;
    switch (todo.kind) {
    case CommandLineAction::OpenFile:
        OpenDocument(todo.path);
        break;
    case CommandLineAction::StartDefault:
        if (settings().start == 1) {
            m_editor->setModified(false);
            NewHTML1Click();
        }
        break;
    case CommandLineAction::Nothing:
        break;
    case CommandLineAction::HandOver:
        modified = takeHandOver();
        break;
    }
    // Only text handed over successfully starts as modified.
    m_editor->setModified(modified);
    ShowModified();
    // Deliberately the opposite of the truth, so that EditorSelectionChange() sees a change and
    // refreshes.
    m_selectionEmpty = m_editor->selLength() != 0;
    EditorSelectionChange();
    updateUndoState();
    m_editor->setFocus();
}

bool TQLMain::takeHandOver()
{
    if (m_handOverPath.isEmpty())
        return false;
    const Result<QString> read = HandOver::readFile(m_handOverPath);
    if (!read) {
        showStatus(QStringLiteral(" The text handed over could not be read: ") + read.error());
        return false;
    }
    m_docs.takeHandOver(read.value());
    // Removed only once the text is taken; a failed read leaves the file.
    QFile::remove(m_handOverPath);
    return true;
}
