/*
 * Joins the search dialog, the docked result list and the editor. The menu command fills the
 * dialog, runs it modally and hands its request to the panel, which searches and lists the hits. A
 * row activated in the list, or F3 in the editor, leads to open(), which brings up the hit's file
 * and selects the occurrence. The editor has to exist before installFindInFiles() runs, because
 * the constructor puts an event filter on its focus widget.
 */
#include "findfiles/FindInFiles.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "findfiles/FindInFilesDialog.h"
#include "findfiles/FindInFilesPanel.h"
#include "findfiles/HitOpening.h"
#include "folders/FolderBar.h"
#include "platform/AppPaths.h"

#include <QKeyEvent>

namespace {

bool isPlainF3(const QEvent *event)
{
    // The cast holds only for key events, so callers check the event type first, as eventFilter()
    // does.
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier;
}

} // namespace

FindInFilesCommands::FindInFilesCommands(FeatureHost &main)
    : QObject(&main.mainWindow()),
      m_main(main),
      m_dialog(new FindInFilesDialog(&main.mainWindow())),
      m_panel(new FindInFilesPanel(&main.mainWindow()))
{
    main.addPanel(m_panel);
    m_panel->hide();
    connect(m_panel, &FindInFilesPanel::openRequested, this, &FindInFilesCommands::open);
    main.editor()->focusWidget()->installEventFilter(this);
}

void FindInFilesCommands::FindInFiles1Click()
{
    TzkRichEdit *editor = m_main.editor();
    // A selection within one line is what the user wants to look for.
    const QString selected = editor->selLength() > 0 ? editor->selectedText() : QString();
    // A selection over several lines is passed as an empty text, for which prepare() keeps the
    // text of the last search.
    m_dialog->prepare(startFolder(), selected.contains(QLatin1Char('\n')) ? QString() : selected);
    if (m_dialog->exec() == QDialog::Accepted)
        m_panel->start(m_dialog->request());
}

QString FindInFilesCommands::startFolder() const
{
    if (const QString bar = folderBarFolder(m_main); !bar.isEmpty())
        return bar;
    if (const QString folder = m_main.documents().documentFolder(); !folder.isEmpty())
        return folder;
    return AppPaths::homeFolder();
}

void FindInFilesCommands::open(const FileHit &hit)
{
    // The request that filled the list, not the dialog's entries, which may have been edited and
    // cancelled since.
    const FileSearchRequest &request = m_panel->request();
    if (openHit(m_main.documents(), m_main.doc(), *m_main.editor(), hit, request.text, request.matchCase))
        m_main.editor()->setFocus();
}

bool FindInFilesCommands::eventFilter(QObject *watched, QEvent *event)
{
    // While the list shows, F3 in the editor opens its next row instead of finding the next occurrence.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && isPlainF3(event)
        && m_panel->isVisible() && m_panel->model()->rowCount() > 0) {
        // Accepting the ShortcutOverride makes Qt send F3 on as a KeyPress instead of triggering a
        // shortcut bound to it. Only that KeyPress moves the list, so one press goes on by one
        // row.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (m_panel->selectNext())
                open(m_panel->model()->hit(m_panel->list()->currentIndex().row()));
            else
                m_main.showStatus(tr(" No more results"));
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void installFindInFiles(FeatureHost &main)
{
    // Owned by the main window, which the constructor passes to QObject as the parent.
    auto *commands = new FindInFilesCommands(main);
    addActionTable<FindInFilesCommands>(
        main.menu(TopMenu::Search), commands,
        {{{"FindInFiles1", "Find in &Files...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
           "Find in Files|Find text in the files of a folder"},
          &FindInFilesCommands::FindInFiles1Click}},
        main.require(ActionId::SearchSepGoTo));
}
