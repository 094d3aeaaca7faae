/*
 * Carries settings between the shared Settings object and the window. applySettings() sets up the
 * window from them, applyOptions() passes on changes made while running, and storeSettings()
 * collects the current state and saves it.
 */
#include "app/Main.h"

#include "app/ActionIds.h"
#include "app/EditorFont.h"
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "controls/GradientPanel.h"
#include "editor/zkRichEdit.h"
#include "platform/SettingsStore.h"

#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>


void TQLMain::applySettings()
{
    const Settings &s = settings();
    resize(s.width, s.height);
    // -1 means no stored value, for each coordinate by itself: left 200 with top -1 moves to x 200
    // and keeps y.
    if (s.left != -1 || s.top != -1)
        move(s.left != -1 ? s.left : x(), s.top != -1 ? s.top : y());
    // Comes after the size and position, which the window returns to when it is restored.
    if (s.max)
        setWindowState(windowState() | Qt::WindowMaximized);

    m_editor->setEditorFont(editorFontFor(s.fontName, s.fontSize, s.fontStyle));

    require(ActionId::Toolbar1)->setChecked(s.toolbar);
    require(ActionId::StatusBar1)->setChecked(s.statusbar);
    m_toolBar->setVisible(s.toolbar);
    statusBar()->setVisible(s.statusbar);

    m_docs.initDialogs(s.dialogPath);

    if (!s.wordWrap) {
        m_editor->setWordWrap(false);
        require(ActionId::WordWrap1)->setChecked(false);
        SetEditorMargins();
    }

    applyStartSetting();
}

void TQLMain::applyStartSetting()
{
    QAction *defaultNew = require(settings().start == 0 ? ActionId::New1 : ActionId::NewHTML1);
    m_newMenu->setDefaultAction(defaultNew);
    m_butNew->setIcon(defaultNew->icon());
}

void TQLMain::applyOptions(const OptionsChange &change)
{
    applyStartSetting();
    // Before the first show this is skipped, as showEvent() sets the gradient itself.
    if (m_shown)
        m_toolPanel->setGradient(settings().xpSkin);
    emit m_events.optionsApplied(change);
}

void TQLMain::storeSettings()
{
    Settings &s = settings();
    // While maximized, the stored normal position and size are left as they were.
    s.max = isMaximized();
    if (!s.max) {
        s.left = x();
        s.top = y();
        s.width = width();
        s.height = height();
    }
    const QFont font = m_editor->editorFont();
    s.fontName = font.family();
    s.fontSize = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    // Bold is 1 and italic 2, so bold italic is stored as 3.
    s.fontStyle = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0);
    s.toolbar = require(ActionId::Toolbar1)->isChecked();
    s.statusbar = require(ActionId::StatusBar1)->isChecked();
    s.wordWrap = m_editor->wordWrap();
    s.dialogPath = m_docs.openDialog().folder;
    saveMainWindowSettings(s, SettingsStore::instance());
}
