/*
 * Adds the wizard commands to the Insert menu and puts their results into the editor. The quick
 * table works through a signal, since its popup outlives the command that opens it. The table,
 * form and frameset wizards run modally and insert only when accepted. Tag-case and XHTML settings
 * are read when the markup is built, so a change applies to the next use.
 */
#include "wizards/WizardsMenu.h"

#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompLists.h"
#include "html/MarkupCommands.h"
#include "wizards/FormWizard.h"
#include "wizards/FrameWizard.h"
#include "wizards/QuickTable.h"
#include "wizards/QuickTableMarkup.h"
#include "wizards/TableEdit.h"

#include <QCursor>
#include <QPointer>

// The main window is the parent and owns this object, so installWizards() need not keep the
// pointer.
TWizardsMenu::TWizardsMenu(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main) {}

void TWizardsMenu::addTo(QMenu *insert)
{
    // The menu's first action before anything is added, or null for an empty menu; it marks where
    // the new rows go.
    QAction *first = insert->actions().value(0);
    using Row = MenuCommandRow<TWizardsMenu>;
    const QList<QAction *> made = addActionTable<TWizardsMenu>(insert, this, {
        Row{{"QuickTable1", "&Quick Table...", {}, "Quick Table|Create a simple skeleton table layout"}, &TWizardsMenu::QuickTable1Click},
        Row{{"Table1", "&Table...", {}, "Table Wizard|Start the visual table wizard"}, &TWizardsMenu::Table1Click},
        Row{{"Form1", "&Form...", {}, "Form Wizard|Start the visual form wizard"}, &TWizardsMenu::Form1Click},
        Row{{"Frameset1", "Fra&meset...", {}, "Frameset Wizard|Start the visual frameset wizard"}, &TWizardsMenu::Frameset1Click},
        Row{},
    }, first);
    // The last row is the empty one, the separator, so it must stay last for this name to reach
    // it.
    made.last()->setObjectName(QStringLiteral("InsertSepWizards"));
}

void TWizardsMenu::QuickTable1Click()
{
    auto *picker = new TTableDlg(&m_main.mainWindow());
    // popup() does not wait for a choice, so the editor may be gone when picked() arrives; the
    // QPointer is null then and nothing is inserted.
    QPointer<TzkRichEdit> editor = m_main.editor();
    connect(picker, &TTableDlg::picked, this, [editor](int columns, int rows) {
        if (editor)
            insertQuickTable(*editor, columns, rows, markupStyle(settings()));
    });
    // Under the pointer, its top level with the toolbar (the window's client area when the toolbar is hidden).
    const QWidget *toolbar = m_main.mainWindow().findChild<QWidget *>(QStringLiteral("ToolBar1"));
    const QWidget *top = toolbar && toolbar->isVisible() ? toolbar : m_main.mainWindow().centralWidget();
    picker->popup({QCursor::pos().x() - 8, top->mapToGlobal(QPoint(0, 0)).y()});
}

void TWizardsMenu::Table1Click()
{
    TTableWizard wizard(&m_main.mainWindow());
    if (wizard.exec() == QDialog::Accepted)
        insertAtCaret(*m_main.editor(), wizard.result());
}

void TWizardsMenu::Form1Click()
{
    TFrmWizard wizard(&m_main.mainWindow());
    if (wizard.exec() == QDialog::Accepted)
        insertForm(*m_main.editor(), wizard.attributes(), wizard.fields(), markupStyle(settings()));
}

void TWizardsMenu::Frameset1Click()
{
    // This wizard is also given the current document's file name.
    TFrameWizard wizard(m_main.doc().fileName, &m_main.mainWindow());
    if (wizard.exec() == QDialog::Accepted)
        insertFrameset(*m_main.editor(), wizard.layout(), markupStyle(settings()), rememberedTargets());
}

void installWizards(FeatureHost &main)
{
    (new TWizardsMenu(main))->addTo(main.menu(TopMenu::Insert));
}
