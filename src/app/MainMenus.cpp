/*
 * Builds the menu bar and the editor's context menu, then offers passes that tidy the finished
 * menus. The top menus are created first; tables of rows then fill them, each row tying an id,
 * caption, key and hint to a handler. Later steps find actions again by id through require(), so
 * an action has to be in a table before its check mark, extra key or icon is set. The tidying
 * passes look at the actions as they are at that moment and belong after the menus have been
 * filled.
 */
#include "app/Main.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "controls/ThemeIcon.h"

#include <QMenuBar>
#include <QStyle>
#include <functional>

// Qt's separators are nameless. The object name and the entry in m_actions give this one an
// identity like that of a command, so a position in the menu can be referred to by id. The menu
// owns the returned action; callers may ignore it.
QAction *TQLMain::addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    m_actions.add(separator);
    return separator;
}

void TQLMain::buildMenus()
{
    // Row order is the order on the menu bar and in m_menus, and so also decides which menu wins a
    // shared key in resolveShortcutClashes(). The & marks the Alt key, which should differ between
    // menus: Format uses R because File has F, and Tags uses A because Tools has T.
    const std::pair<const char *, const char *> tops[] = {
        {"File1", "&File"},         {"Edit1", "&Edit"},   {"View1", "&View"},   {"Format1", "Fo&rmat"},
        {"Search1", "&Search"},     {"Insert1", "&Insert"}, {"Tags1", "T&ags"}, {"Characters1", "&Characters"},
        {"Tools1", "&Tools"},       {"Window1", "&Window"}, {"Help1", "&Help"}, {"Hidden1", "Hidden"},
    };
    for (const auto &[name, caption] : tops) {
        QMenu *top = menuBar()->addMenu(QString::fromUtf8(caption));
        top->setObjectName(QLatin1String(name));
        // The window's eventFilter() sees this menu's events before the menu does.
        top->installEventFilter(this);
        m_actions.watch(top);
        m_menus << top;
    }
    using Row = MenuCommandRow<TQLMain>;
    // Joins the modifier and the key into one chord: ctrl(Qt::Key_N) is Ctrl+N. Written as two
    // separate arguments, QKeySequence would read them as keys pressed one after the other.
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | Qt::Key(key)); };
    const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)); };

    QMenu *file = menu(TopMenu::File);
    // An empty {} in the key column means no shortcut. The hint holds a short title and a full
    // sentence, with a | between them.
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::NewHTML1, "New &HTML Document", ctrl(Qt::Key_N), "New HTML Document|Create a new HTML document from the template"}, &TQLMain::NewHTML1Click},
        Row{{ActionId::New1, "&New Text Document", ctrlShift(Qt::Key_N), "New Text Document|Create a new, empty text document"}, &TQLMain::New1Click},
    });
    addSeparator(file, ActionId::FileSepOpen);
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::Open1, "&Open...", ctrl(Qt::Key_O), "Open|Open an existing document"}, &TQLMain::Open1Click},
        Row{{ActionId::OpenAsTemplate1, "Open As &Template...", ctrlShift(Qt::Key_O), "Open As Template|Open a document as the template of a new, untitled document"}, &TQLMain::OpenAsTemplate1Click},
        Row{{ActionId::OpenAtCursor1, "Open At &Cursor...", {}, "Open At Cursor|Insert the contents of a file at the cursor"}, &TQLMain::OpenAtCursor1Click},
    });
    addSeparator(file, ActionId::FileSepSave);
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::Save1, "&Save", ctrl(Qt::Key_S), "Save|Save the document"}, &TQLMain::Save1Click},
        Row{{ActionId::SaveAs1, "Save &As...", QKeySequence(Qt::Key_F12), "Save As|Save the document under a new name"}, &TQLMain::SaveAs1Click},
    });
    // Two separators in a row do not show as two lines: QMenu by default collapses neighbouring
    // separators and hides those at the start or end of a menu. Named positions can therefore stay
    // in place while no command stands between them.
    addSeparator(file, ActionId::FileSepHistory);
    addSeparator(file, ActionId::FileSepPrint);
    // Both rows share Print1Click, which tells them apart by the sending action, so each needs its
    // own id.
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::Print1, "&Print...", ctrl(Qt::Key_P), "Print|Print the document"}, &TQLMain::Print1Click},
        Row{{ActionId::PrintSelection1, "P&rint Selection...", {}, "Print Selection|Print the selected text"}, &TQLMain::Print1Click},
    });
    addSeparator(file, ActionId::FileSepOffline);
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::WorkOffline1, "Wor&k Offline", {}, "Work Offline|Switch between working offline and online"}, &TQLMain::WorkOffline1Click},
    });
    addSeparator(file, ActionId::FileSepExit);
    addActionTable<TQLMain>(file, this, {
        Row{{ActionId::Exit1, "E&xit", ctrl(Qt::Key_Q), "Exit|Close Quillo"}, &TQLMain::Exit1Click},
    });
    // The table rows carry no checkable flag, so toggles are marked after their table has been
    // added. This one starts unticked.
    require(ActionId::WorkOffline1)->setCheckable(true);

    QMenu *edit = menu(TopMenu::Edit);
    addActionTable<TQLMain>(edit, this, {
        Row{{ActionId::Undo1, "&Undo", ctrl(Qt::Key_Z), "Undo|Undo the last change"}, &TQLMain::Undo1Click},
        Row{{ActionId::Redo1, "&Redo", ctrl(Qt::Key_Y), "Redo|Redo the last change undone"}, &TQLMain::Redo1Click},
    });
    // The other key editors use for it.
    require(ActionId::Redo1)->setShortcuts({ctrl(Qt::Key_Y), ctrlShift(Qt::Key_Z)});
    addSeparator(edit, ActionId::EditSepClipboard);
    addActionTable<TQLMain>(edit, this, {
        Row{{ActionId::Cut1, "Cu&t", ctrl(Qt::Key_X), "Cut|Cut the selection to the clipboard"}, &TQLMain::Cut1Click},
        Row{{ActionId::Copy1, "&Copy", ctrl(Qt::Key_C), "Copy|Copy the selection to the clipboard"}, &TQLMain::Copy1Click},
        Row{{ActionId::Paste1, "&Paste", ctrl(Qt::Key_V), "Paste|Insert the text of the clipboard"}, &TQLMain::Paste1Click},
        Row{{ActionId::SelectAll1, "Select &All", ctrl(Qt::Key_A), "Select All|Select the whole document"}, &TQLMain::SelectAll1Click},
    });
    addSeparator(edit, ActionId::EditSepNewWindow);

    QMenu *view = menu(TopMenu::View);
    addActionTable<TQLMain>(view, this, {
        Row{{ActionId::Toolbar1, "&Toolbar", {}, "Toolbar|Show or hide the toolbar"}, &TQLMain::Toolbar1Click},
        Row{{ActionId::StatusBar1, "Status &Bar", {}, "Status Bar|Show or hide the status bar"}, &TQLMain::StatusBar1Click},
    });
    // Both bars start ticked. This is only the initial state: applySettings() sets the marks and
    // the bars' visibility together from the stored values.
    for (const char *id : {ActionId::Toolbar1, ActionId::StatusBar1}) {
        require(id)->setCheckable(true);
        require(id)->setChecked(true);
    }
    // These hold places only; with no command after them the menu shows none of them.
    addSeparator(view, ActionId::ViewSepFolders);
    addSeparator(view, ActionId::ViewSepAutoComplete);
    addSeparator(view, ActionId::ViewSepPreview);
    addSeparator(view, ActionId::ViewSepOptions);

    QMenu *format = menu(TopMenu::Format);
    addSeparator(format, ActionId::FormatSepWrap);
    addActionTable<TQLMain>(format, this, {
        Row{{ActionId::WordWrap1, "&Word Wrap", {}, "Word Wrap|Wrap lines at the window edge"}, &TQLMain::WordWrap1Click},
        Row{{ActionId::SetFont1, "Set &Font...", {}, "Font|Choose the editor font"}, &TQLMain::SetFont1Click},
    });
    // Wrapping starts ticked, and applySettings() relies on that: it touches the mark only when
    // the stored setting is off.
    require(ActionId::WordWrap1)->setCheckable(true);
    require(ActionId::WordWrap1)->setChecked(true);

    QMenu *search = menu(TopMenu::Search);
    addSeparator(search, ActionId::SearchSepGoTo);
    addActionTable<TQLMain>(search, this, {
        Row{{ActionId::GoToLine1, "&Go To Line...", ctrl(Qt::Key_G), "Go To Line|Move the cursor to a line by its number"}, &TQLMain::GoToLine1Click},
    });

    QMenu *tools = menu(TopMenu::Tools);
    addActionTable<TQLMain>(tools, this, {
        Row{{ActionId::GoToFolder1, "&Go To Folder", {}, "Go To Folder|Open the document's folder in the file manager"}, &TQLMain::GoToFolder1Click},
    });
    // aboutToShow comes before the menu is drawn, so Go To Folder is enabled or greyed correctly
    // by the time it can be seen.
    connect(tools, &QMenu::aboutToShow, this, &TQLMain::Tools1Click);

    // No commands are added to this menu here, so its title starts greyed.
    menu(TopMenu::Window)->menuAction()->setEnabled(false);

    QMenu *help = menu(TopMenu::Help);
    addActionTable<TQLMain>(help, this, {
        Row{{ActionId::HelpTopics1, "&Help Topics", QKeySequence(Qt::Key_F1), "Help Topics|Show the help topics"}, &TQLMain::HelpTopics1Click},
        Row{{ActionId::QuickStart1, "&Quick Start", {}, "Quick Start|How to start with Quillo"}, &TQLMain::QuickStart1Click},
    });
    addSeparator(help, ActionId::HelpSepOnline);
    // This submenu is made by hand rather than from a row, so its name and status tip are set here
    // too.
    QMenu *online = help->addMenu(QStringLiteral("Vantor &Online"));
    online->setObjectName(QStringLiteral("VantorOnline1"));
    // A submenu and the action that opens it are two objects. The different names keep a lookup by
    // object name from confusing them.
    online->menuAction()->setObjectName(QStringLiteral("VantorOnline1Item"));
    online->menuAction()->setStatusTip(QStringLiteral("Contact Vantor by email or on the Web"));
    // The three website rows share one handler, which picks the address by comparing the sender
    // with the Labs and Studio actions. A further site needs both a row here and a case there.
    addActionTable<TQLMain>(online, this, {
        Row{{ActionId::VantorWebsite1, "Vantor &Website", {}, "Vantor Website|Visit the Vantor website"}, &TQLMain::VantorWebsite1Click},
        Row{{ActionId::VantorLabs1, "Vantor &Labs", {}, "Vantor Labs|Visit the website of Vantor Labs"}, &TQLMain::VantorWebsite1Click},
        Row{{ActionId::VantorStudio1, "Vantor &Studio", {}, "Vantor Studio|Visit the website of Vantor Studio"}, &TQLMain::VantorWebsite1Click},
        Row{{nullptr, "", {}, ""}, nullptr},
        Row{{ActionId::EmailVantor1, "&Email Vantor", {}, "Email Vantor|Write an email to Vantor"}, &TQLMain::EmailVantor1Click},
    });
    addSeparator(help, ActionId::HelpSepAbout);
    addActionTable<TQLMain>(help, this, {
        Row{{ActionId::AboutQuillo1, "&About Quillo", {}, "About|Show the version of Quillo"}, &TQLMain::AboutQuillo1Click},
    });

    // Never shown: these keys would change paragraph alignment in a rich-text control; here they do nothing.
    addActionTable<TQLMain>(menu(TopMenu::Hidden), this, {
        Row{{ActionId::PreventCenter1, "Prevent Center", ctrl(Qt::Key_E), ""}, nullptr},
        Row{{ActionId::PreventJustify1, "Prevent Justify", ctrl(Qt::Key_J), ""}, nullptr},
        Row{{ActionId::PreventLeft1, "Prevent Left", ctrl(Qt::Key_L), ""}, nullptr},
    });

    // Pairs an action with a theme icon name and, in some rows, a standard style icon as second
    // argument. The toolbar's New button copies its icon from one of the two New actions in
    // applyStartSetting(), so these must be set before that runs.
    const std::pair<const char *, QIcon> icons[] = {
        {ActionId::NewHTML1, themeIcon({"text-html", "text-x-generic"}, QStyle::SP_FileIcon)},
        {ActionId::New1, themeIcon("document-new", QStyle::SP_FileIcon)},
        {ActionId::Open1, themeIcon("document-open", QStyle::SP_DialogOpenButton)},
        {ActionId::Save1, themeIcon("document-save", QStyle::SP_DialogSaveButton)},
        {ActionId::SaveAs1, themeIcon("document-save-as")},
        {ActionId::Print1, themeIcon("document-print")},
        {ActionId::Undo1, themeIcon("edit-undo", QStyle::SP_ArrowBack)},
        {ActionId::Redo1, themeIcon("edit-redo", QStyle::SP_ArrowForward)},
        {ActionId::Cut1, themeIcon("edit-cut")},
        {ActionId::Copy1, themeIcon("edit-copy")},
        {ActionId::Paste1, themeIcon("edit-paste")},
        {ActionId::WordWrap1, themeIcon("format-justify-fill")},
        {ActionId::SetFont1, themeIcon("preferences-desktop-font")},
        {ActionId::WorkOffline1, themeIcon("network-offline")},
        {ActionId::HelpTopics1, themeIcon("help-contents", QStyle::SP_DialogHelpButton)},
    };
    for (const auto &[name, icon] : icons)
        require(name)->setIcon(icon);
}

// The context menu has its own actions, with ids ending in 2, but uses the Edit menu's handlers,
// so both menus behave alike. Its rows carry no keys on purpose: Qt treats a shortcut held by two
// active actions as ambiguous and triggers neither.
void TQLMain::buildContextMenu()
{
    using Row = MenuCommandRow<TQLMain>;
    // The window is the parent and deletes the menu. It also brings the menu's actions within
    // reach of findChildren() in showTicksOfToggles().
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_actions.watch(m_popup);
    addSeparator(m_popup, ActionId::PopupSepEdit);
    addActionTable<TQLMain>(m_popup, this, {
        Row{{ActionId::Undo2, "Undo", {}, "Undo|Undo the last change"}, &TQLMain::Undo1Click},
        Row{{ActionId::Redo2, "Redo", {}, "Redo|Redo the last change undone"}, &TQLMain::Redo1Click},
    });
    addSeparator(m_popup, ActionId::PopupSepClipboard);
    addActionTable<TQLMain>(m_popup, this, {
        Row{{ActionId::Cut2, "Cut", {}, "Cut|Cut the selection to the clipboard"}, &TQLMain::Cut1Click},
        Row{{ActionId::Copy2, "Copy", {}, "Copy|Copy the selection to the clipboard"}, &TQLMain::Copy1Click},
        Row{{ActionId::Paste2, "Paste", {}, "Paste|Insert the text of the clipboard"}, &TQLMain::Paste1Click},
        Row{{ActionId::SelectAll2, "Select All", {}, "Select All|Select the whole document"}, &TQLMain::SelectAll1Click},
    });
    addSeparator(m_popup, ActionId::PopupSepNewWindow);
}

// Shows a top menu only if it has something to offer. The result is not kept up to date by itself,
// so this has to run again after items are added, hidden or shown.
void TQLMain::updateTopMenus()
{
    for (QMenu *top : std::as_const(m_menus)) {
        // A menu without actions never enters the inner loop and stays false, so it is hidden.
        bool any = false;
        // Separators do not count: a menu with two separators and one hidden command is treated as
        // empty.
        for (QAction *item : top->actions())
            any = any || (!item->isSeparator() && item->isVisible());
        // The Hidden menu has visible items of its own, so it must be excluded by name.
        top->menuAction()->setVisible(any && top != menu(TopMenu::Hidden));
    }
}

void TQLMain::showTicksOfToggles()
{
    // The style draws a ticked item's icon sunken instead of a check mark: toggles show the mark
    // in the menus, their toolbar buttons keep the icon.
    for (QAction *item : findChildren<QAction *>()) {
        // Depends on setCheckable() having been called already. Word Wrap, which has an icon and
        // is checkable, shows its tick in the menu; Save is not checkable and keeps its icon
        // there.
        if (item->isCheckable())
            item->setIconVisibleInMenu(false);
    }
}

// Must run when the menus are complete, since an item added later is not compared. Only
// shortcut(), an action's first key, takes part.
void TQLMain::resolveShortcutClashes()
{
    // A key belongs to the first item with it, depth-first in menu order.
    QList<QKeySequence> seen;
    // A std::function, because the lambda has to call itself for submenus and needs a name it can
    // capture.
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *item : menu->actions()) {
            // A submenu is walked at the place where it stands, so its items come before those
            // below it in the parent menu. The action that opens it is not checked for a key
            // itself.
            if (QMenu *sub = item->menu()) {
                walk(sub);
            } else if (!item->shortcut().isEmpty()) {
                // If two items both carry Ctrl+N, the first puts it in seen and keeps it; the
                // second finds it there and loses its key, but can still be clicked.
                if (seen.contains(item->shortcut()))
                    item->setShortcut(QKeySequence());
                else
                    seen << item->shortcut();
            }
        }
    };
    // The context menu is not in m_menus and is left out; its items have no keys to compare.
    for (QMenu *top : std::as_const(m_menus))
        walk(top);
}
