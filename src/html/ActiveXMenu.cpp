/*
 * Runs the menu command that inserts an ActiveX control: the dialog offers the available controls,
 * and an accepted choice goes into the current editor as markup in the style taken from the
 * settings.
 */
#include "html/ActiveXMenu.h"

#include "app/ActionTable.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/ActiveXDialog.h"
#include "wizards/TagWriter.h"

// The main window is the QObject parent and deletes this object.
ActiveXMenu::ActiveXMenu(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main)
{
}

void ActiveXMenu::ActiveXControl1Click()
{
    TAXDialog dialog(availableActiveXControls(), &m_main.mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog with an empty control list gives no object, and the text stays unchanged.
    if (const std::optional<ActiveXObject> object = dialog.object())
        insertActiveX(*m_main.editor(), *object, markupStyle(settings()));
}

void installActiveX(FeatureHost &main)
{
    using Row = MenuCommandRow<ActiveXMenu>;
    addActionTable<ActiveXMenu>(main.menu(TopMenu::Insert), new ActiveXMenu(main), {
        Row{{"ActiveXControl1", "&ActiveX Control...", {}, "Choose an ActiveX control to insert using an <OBJECT> tag"},
            &ActiveXMenu::ActiveXControl1Click},
    });
}
