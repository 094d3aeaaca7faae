#include "app/Main.h"

#include "app/AppIcon.h"

#include "app/AboutBox.h"
#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/EditorFont.h"
#include "app/Features.h"
#include "app/FileNoticeBar.h"
#include "help/HelpWindow.h"
#include "app/HandOver.h"
#include "options/OptionsDlg.h"
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "app/StatusPanel.h"
#include "controls/AltLetterGuard.h"
#include "editor/EditPrimitives.h"
#include "controls/GradientPanel.h"
#include "controls/PictureViewer.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"
#include "platform/FolderOpener.h"
#include "platform/OfflineState.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kOfflinePollMs = 2000;

// Enabled exactly while the editor's selection is non-empty.
const char *const kSelectionActions[] = {
    ActionId::Cut1,         ActionId::Copy1,          ActionId::CutNew1,      ActionId::CopyNew1, ActionId::ToUppercase1,
    ActionId::ToLowercase1, ActionId::PrintSelection1, ActionId::BlockIndent1, ActionId::BlockUnindent1,
    ActionId::BlockSpaces1, ActionId::Cut2,           ActionId::Copy2,        ActionId::CutNew2,  ActionId::CopyNew2};

QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

TQLMain::TQLMain(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), m_editor(new TzkRichEdit), m_docs(*m_editor, document(), *this),
      m_commandLine(parseCommandLine(arguments))
{
    setObjectName(QStringLiteral("QLMain"));
    setWindowIcon(quilloIcon());
    installAltLetterGuard();
    // Read once and cleared, so that no window this one starts sees another window's hand-over.
    m_handOverPath = qEnvironmentVariable(HandOver::kHandOverVariable);
    qunsetenv(HandOver::kHandOverVariable);
    document() = DocumentModel{};
    setMinimumSize(150, 150);
    resize(584, 432);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_editor->setParent(panel);
    m_editor->setObjectName(QStringLiteral("Editor"));
    m_fileNotice = new TFileNoticeBar(m_editor, panel);
    panelLayout->addWidget(m_fileNotice);
    panelLayout->addWidget(m_editor);
    setCentralWidget(panel);

    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildContextMenu();
    m_undoActions = {require(ActionId::Undo1), require(ActionId::Undo2)};
    m_redoActions = {require(ActionId::Redo1), require(ActionId::Redo2)};

    connect(m_editor, &TzkRichEdit::textChanged, this, &TQLMain::EditorChange);
    connect(m_editor, &TzkRichEdit::modificationChanged, this, &TQLMain::ShowModified);
    connect(m_editor, &TzkRichEdit::selectionChanged, this, &TQLMain::EditorSelectionChange);
    connect(m_editor, &TzkRichEdit::displayedLinesChanged, this, &TQLMain::UpdateLinePanel);
    connect(m_editor, &TzkRichEdit::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { m_enterKey.keyPressed(key); });
    connect(m_editor, &TzkRichEdit::keyReleased, this, &TQLMain::EditorKeyUp);
    connect(m_editor, &TzkRichEdit::contextMenuRequested, this, &TQLMain::EditorContextPopup);
    connect(m_editor, &TzkRichEdit::filesDropped, this, &TQLMain::FilesDropped);
    m_editor->focusWidget()->installEventFilter(this);

    // The start-up sequence.
    setAcceptDrops(true);
    SetEditorMargins();
    UpdateTitle(QString::fromUtf16(kUntitledText), false);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TQLMain::UpdatePasteState);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_docs.checkFileChanged();
    });
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    loadMainWindowSettings(settings(), SettingsStore::instance());
    applySettings();
    // A window handed over to is placed before it is first shown, as the saved position is: once
    // shown, a move places the inside of the window there rather than its frame.
    if (m_commandLine.kind == CommandLineAction::HandOver)
        move(m_commandLine.left.value_or(x()), m_commandLine.top.value_or(y()));
    m_settingsLoaded = true;

    installFeatures(*this);

    // Items of a hidden menu take no keys; the window itself carries the never-shown ones.
    addActions(menu(TopMenu::Hidden)->actions());
    resolveShortcutClashes();
    showTicksOfToggles();
    updateTopMenus();
    updateToolbarSeparators();
    m_selectionEmpty = m_editor->selLength() != 0; // forces the first update
    EditorSelectionChange();
    UpdatePasteState();

    m_offlineTimer = new QTimer(this);
    m_offlineTimer->setObjectName(QStringLiteral("Timer1"));
    m_offlineTimer->setInterval(kOfflinePollMs);
    connect(m_offlineTimer, &QTimer::timeout, this, &TQLMain::updateOfflineState);
    updateOfflineState();
    m_offlineTimer->start();
}

TQLMain::~TQLMain() = default;

// ---------------------------------------------------------------------------------------------
// Building the window

QAction *TQLMain::addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    m_actions.add(separator);
    return separator;
}

void TQLMain::buildMenus()
{
    const std::pair<const char *, const char *> tops[] = {
        {"File1", "&File"},         {"Edit1", "&Edit"},   {"View1", "&View"},   {"Format1", "Fo&rmat"},
        {"Search1", "&Search"},     {"Insert1", "&Insert"}, {"Tags1", "T&ags"}, {"Characters1", "&Characters"},
        {"Tools1", "&Tools"},       {"Window1", "&Window"}, {"Help1", "&Help"}, {"Hidden1", "Hidden"},
    };
    for (const auto &[name, caption] : tops) {
        QMenu *top = menuBar()->addMenu(QString::fromUtf8(caption));
        top->setObjectName(QLatin1String(name));
        top->installEventFilter(this);
        m_actions.watch(top);
        m_menus << top;
    }
    using Row = MenuCommandRow<TQLMain>;
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | Qt::Key(key)); };
    const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)); };

    QMenu *file = menu(TopMenu::File);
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
    addSeparator(file, ActionId::FileSepHistory);
    addSeparator(file, ActionId::FileSepPrint);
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
    for (const char *id : {ActionId::Toolbar1, ActionId::StatusBar1}) {
        require(id)->setCheckable(true);
        require(id)->setChecked(true);
    }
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
    connect(tools, &QMenu::aboutToShow, this, &TQLMain::Tools1Click);

    menu(TopMenu::Window)->menuAction()->setEnabled(false);

    QMenu *help = menu(TopMenu::Help);
    addActionTable<TQLMain>(help, this, {
        Row{{ActionId::HelpTopics1, "&Help Topics", QKeySequence(Qt::Key_F1), "Help Topics|Show the help topics"}, &TQLMain::HelpTopics1Click},
        Row{{ActionId::QuickStart1, "&Quick Start", {}, "Quick Start|How to start with Quillo"}, &TQLMain::QuickStart1Click},
    });
    addSeparator(help, ActionId::HelpSepOnline);
    QMenu *online = help->addMenu(QStringLiteral("Vantor &Online"));
    online->setObjectName(QStringLiteral("VantorOnline1"));
    online->menuAction()->setObjectName(QStringLiteral("VantorOnline1Item"));
    online->menuAction()->setStatusTip(QStringLiteral("Contact Vantor by email or on the Web"));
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

QToolButton *TQLMain::addButton(const char *name, QAction *defaultAction, std::initializer_list<QAction *> menuItems)
{
    auto *button = new QToolButton(m_toolPanel);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (defaultAction)
        button->setDefaultAction(defaultAction);
    if (menuItems.size() > 0) {
        auto *dropDown = new QMenu(button);
        for (QAction *item : menuItems)
            dropDown->addAction(item);
        button->setMenu(dropDown);
        button->setPopupMode(defaultAction ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    button->installEventFilter(this);
    m_toolBar->addWidget(button);
    m_toolItems << button;
    return button;
}

QAction *TQLMain::buttonAction(const QString &name) const
{
    // The toolbar shows a button through its action: the button itself is hidden while it is
    // in the overflow.
    const QAbstractButton *item = button(name);
    for (QAction *action : m_toolBar->actions()) {
        if (item && m_toolBar->widgetForAction(action) == item)
            return action;
    }
    return nullptr;
}

void TQLMain::setButtonVisible(const QString &name, bool visible)
{
    if (QAction *action = buttonAction(name))
        action->setVisible(visible);
    updateToolbarSeparators();
}

bool TQLMain::isButtonVisible(const QString &name) const
{
    const QAction *action = buttonAction(name);
    return action && action->isVisible();
}

void TQLMain::buildToolbar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("TBToolbar2"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Buttons draw their icons at the toolbar's size: keep the small ones buttons have elsewhere.
    const int iconSide = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
    m_toolBar->setIconSize({iconSide, iconSide});
    // Buttons go straight into the toolbar, which moves what does not fit into its overflow;
    // the gradient is painted behind them at the toolbar's size.
    m_toolBar->installEventFilter(this);
    m_toolPanel = new TGradientPanel(m_toolBar);
    m_toolPanel->setObjectName(QStringLiteral("ToolBar1"));
    m_toolPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toolPanel->lower();
    // The toolbar makes room for its extension by moving back only the last item that fitted: a
    // separator at least that wide keeps the buttons before it from being squeezed.
    const int separatorWidth = style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, m_toolBar)
                               + m_toolBar->layout()->spacing();
    const auto separator = [this, separatorWidth] {
        m_toolBar->widgetForAction(m_toolBar->addSeparator())->setFixedWidth(separatorWidth);
    };
    const auto hidden = [this](QToolButton *item) { setButtonVisible(item->objectName(), false); };
    const auto a = [this](const char *id) { return require(id); };

    m_butNew = addButton("butNew", nullptr, {a(ActionId::NewHTML1), a(ActionId::New1)});
    m_newMenu = m_butNew->menu();
    m_butNew->setPopupMode(QToolButton::MenuButtonPopup);
    m_butNew->setToolTip(QStringLiteral("New"));
    m_butNew->setStatusTip(QStringLiteral("Create a new document"));
    connect(m_butNew, &QToolButton::clicked, this, &TQLMain::New1Click);
    addButton("butOpen", a(ActionId::Open1), {a(ActionId::Open1), a(ActionId::OpenAsTemplate1), a(ActionId::OpenAtCursor1)});
    QToolButton *history = addButton("butHistory", nullptr);
    history->setMenu(new QMenu(history));
    history->setPopupMode(QToolButton::InstantPopup);
    hidden(history);
    addButton("butSave", a(ActionId::Save1), {a(ActionId::Save1), a(ActionId::SaveAs1)});
    separator();
    addButton("butPrint", a(ActionId::Print1), {a(ActionId::Print1), a(ActionId::PrintSelection1)});
    separator();
    addButton("butUndo", a(ActionId::Undo1), {a(ActionId::Undo1), a(ActionId::Redo1)});
    addButton("butCut", a(ActionId::Cut1), {a(ActionId::Cut1)});
    addButton("butCopy", a(ActionId::Copy1), {a(ActionId::Copy1)});
    addButton("butPaste", a(ActionId::Paste1));
    separator();
    hidden(addButton("butFind", nullptr));
    hidden(addButton("butReplace", nullptr));
    separator();
    hidden(addButton("butIndent", nullptr));
    hidden(addButton("butUnindent", nullptr));
    addButton("butWordwrap", a(ActionId::WordWrap1));
    addButton("butFont", a(ActionId::SetFont1));
    hidden(addButton("butSpell", nullptr));
    separator();
    hidden(addButton("butPreview", nullptr));
    addButton("butOffline", a(ActionId::WorkOffline1));
}

void TQLMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("Stat"));
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = i == 0 ? new TStatusPanel(bar) : new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("StatPanel%1").arg(i));
        if (i < 4)
            m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    bar->addWidget(m_panels[0], 1);
    // The line indicator widens to fit " Line 289413/289413" in a long document.
    m_panels[1]->setMinimumWidth(98);
    m_panels[2]->setAlignment(Qt::AlignCenter);
    // The designed widths are minimums: a wider desktop font gets the room its text needs.
    const auto fitted = [](QLabel *panel, const QString &text, int least) {
        panel->setText(text);
        panel->setFixedWidth(std::max(least, panel->sizeHint().width()));
        panel->clear();
    };
    fitted(m_panels[2], QStringLiteral(" Modified"), 60);
    fitted(m_panels[3], QStringLiteral(" CAPS "), 0);
    const QFontMetrics metrics(bar->font());
    m_panels[4]->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("20:20:20 20/20/2222")) + 45);
    for (int i = 1; i < 5; ++i)
        bar->addPermanentWidget(m_panels[i]);
    dropStatusPanelsThatDoNotFit(bar, {m_panels[1], m_panels[2], m_panels[3], m_panels[4]});
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &TQLMain::updateClock);
    m_clock->start(1000);
    updateClock();
}

void TQLMain::buildContextMenu()
{
    using Row = MenuCommandRow<TQLMain>;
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

void TQLMain::updateTopMenus()
{
    for (QMenu *top : std::as_const(m_menus)) {
        bool any = false;
        for (QAction *item : top->actions())
            any = any || (!item->isSeparator() && item->isVisible());
        top->menuAction()->setVisible(any && top != menu(TopMenu::Hidden));
    }
}

void TQLMain::updateToolbarSeparators()
{
    // A separator shows only between two groups that each have a visible button.
    bool before = false;
    QAction *pending = nullptr;
    for (QAction *item : m_toolBar->actions()) {
        if (item->isSeparator()) {
            item->setVisible(false);
            if (before)
                pending = item;
            before = false;
            continue;
        }
        if (!item->isVisible())
            continue;
        if (pending) {
            pending->setVisible(true);
            pending = nullptr;
        }
        before = true;
    }
}

void TQLMain::showTicksOfToggles()
{
    // The style draws a ticked item's icon sunken instead of a check mark: toggles show the mark
    // in the menus, their toolbar buttons keep the icon.
    for (QAction *item : findChildren<QAction *>()) {
        if (item->isCheckable())
            item->setIconVisibleInMenu(false);
    }
}

void TQLMain::resolveShortcutClashes()
{
    // A key belongs to the first item with it, depth-first in menu order.
    QList<QKeySequence> seen;
    std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *item : menu->actions()) {
            if (QMenu *sub = item->menu()) {
                walk(sub);
            } else if (!item->shortcut().isEmpty()) {
                if (seen.contains(item->shortcut()))
                    item->setShortcut(QKeySequence());
                else
                    seen << item->shortcut();
            }
        }
    };
    for (QMenu *top : std::as_const(m_menus))
        walk(top);
}

// ---------------------------------------------------------------------------------------------
// Extension interface

QMenu *TQLMain::menu(TopMenu which) const
{
    return m_menus.value(int(which));
}

QMenu *TQLMain::contextMenu() const
{
    return m_popup;
}

TzkRichEdit *TQLMain::editor() const
{
    return m_editor;
}

QAction *TQLMain::action(const QString &id) const
{
    return m_actions.find(id);
}

void TQLMain::registerAction(QAction *action)
{
    m_actions.add(action);
}

QAbstractButton *TQLMain::button(const QString &name) const
{
    return findChild<QAbstractButton *>(name);
}

void TQLMain::showStatus(const QString &text)
{
    // A command's message (a warning about the file, say) comes back when a menu hint is gone.
    m_statusMessage = text;
    m_panels[0]->setText(text);
    // A long text (a download's failure with its reason) is cut at the panel's edge: the tip shows it whole.
    m_panels[0]->setToolTip(text.trimmed());
}

DocumentModel &TQLMain::doc() const
{
    return document();
}

DocumentCommands &TQLMain::documents()
{
    return m_docs;
}

// ---------------------------------------------------------------------------------------------
// Settings

void TQLMain::applySettings()
{
    const Settings &s = settings();
    resize(s.width, s.height);
    if (s.left != -1 || s.top != -1)
        move(s.left != -1 ? s.left : x(), s.top != -1 ? s.top : y());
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
    if (m_shown)
        m_toolPanel->setGradient(settings().xpSkin);
    emit m_events.optionsApplied(change);
}

void TQLMain::storeSettings()
{
    Settings &s = settings();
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
    s.fontStyle = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0);
    s.toolbar = require(ActionId::Toolbar1)->isChecked();
    s.statusbar = require(ActionId::StatusBar1)->isChecked();
    s.wordWrap = m_editor->wordWrap();
    s.dialogPath = m_docs.openDialog().folder;
    saveMainWindowSettings(s, SettingsStore::instance());
}

// ---------------------------------------------------------------------------------------------
// Showing, closing, events

void TQLMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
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
    m_editor->setModified(modified);
    ShowModified();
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
    QFile::remove(m_handOverPath);
    return true;
}

void TQLMain::closeEvent(QCloseEvent *event)
{
    if (!QuerySave()) {
        event->ignore();
        return;
    }
    emit m_events.closing();
    if (m_settingsLoaded)
        storeSettings();
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    m_offlineTimer->stop();
    event->accept();
}

bool TQLMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        m_panels[0]->setText(tip.isEmpty() ? m_statusMessage : QLatin1Char(' ') + tip);
        return true;
    }
    return QMainWindow::event(event);
}

bool TQLMain::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        if (m_menus.contains(watched))
            updateTopMenus();
        break;
    case QEvent::Resize:
        if (watched == m_toolBar)
            m_toolPanel->setGeometry(m_toolBar->rect());
        break;
    case QEvent::ToolTip:
        if (!settings().tooltips && m_toolItems.contains(static_cast<QWidget *>(watched)))
            return true;
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+letter is a command or nothing: a key no enabled item took (Ctrl+V with an empty
        // clipboard) must not reach the editor as text.
        const bool ctrlOnly = (key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::AltModifier);
        if (ctrlOnly && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            return true;
        if (key->key() == Qt::Key_CapsLock) {
            // The key switches the lock: on X11 the event carries the state from before the press
            // (bit 1, the lock modifier); elsewhere the panel toggles.
            const bool was = QGuiApplication::platformName() == QLatin1String("xcb") ? (key->nativeModifiers() & 0x2) != 0
                                                                                        : !m_panels[3]->text().isEmpty();
            m_panels[3]->setText(was ? QString() : QStringLiteral(" CAPS "));
            break;
        }
        // Caps Lock shows in the case of a typed letter against the Shift key.
        const QString typed = key->text();
        if (typed.size() == 1 && typed[0].isLetter() && typed[0].toUpper() != typed[0].toLower()) {
            const bool shift = key->modifiers() & Qt::ShiftModifier;
            const bool caps = typed[0].isUpper() != shift;
            m_panels[3]->setText(caps ? QStringLiteral(" CAPS ") : QString());
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TQLMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TQLMain::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    FilesDropped(localPaths(event->mimeData()));
}

void TQLMain::FilesDropped(const QStringList &paths)
{
    // While a transfer fills the editor, nothing else may replace the document (Open is off then).
    if (QAction *open = require(ActionId::Open1); open && !open->isEnabled())
        return;
    // The program the files come from waits until the drop event returns: a save question asked
    // inside it would hold that program up, so the files are opened afterwards.
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
            m_docs.dropFiles(paths);
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Document host and shared routines

void TQLMain::OpenDocument(const QString &path)
{
    m_docs.openDocument(path);
}

bool TQLMain::QuerySave()
{
    return m_docs.querySave();
}

bool TQLMain::ViewIfImage(const QString &path)
{
    return m_docs.viewIfImage(path);
}

void TQLMain::UpdateTitle(const QString &displayName, bool readOnly)
{
    setWindowTitle(QStringLiteral("Vantor Quillo - ") + displayName
                   + (readOnly ? QStringLiteral(" [Read Only]") : QString()));
    setWindowIconText(displayName + QStringLiteral(" - Quillo"));
    // Switching the colouring restyles the whole text: only when it changes.
    const bool html = isWebPageExtension(lowerExtension(displayName));
    if (html != m_htmlColouring) {
        m_htmlColouring = html;
        m_editor->setHtmlColouring(html);
    }
}

QString TQLMain::caption() const
{
    return windowTitle();
}

void TQLMain::showFolder(const QString &folder)
{
    emit m_events.folderOpened(folder);
}

void TQLMain::documentSavedAs()
{
    emit m_events.savedUnderNewName();
}

void TQLMain::showFileNotice(const QString &notice, bool readOnly)
{
    m_fileNotice->showNotice(notice, readOnly);
}

void TQLMain::showPicture(const QString &path)
{
    TPictureViewer viewer(path, this);
    viewer.exec();
}

void TQLMain::UpdateLinePanel()
{
    m_panels[1]->setText(linePanelText(linePanel(*m_editor)));
}

void TQLMain::ShowModified()
{
    m_panels[2]->setText(m_editor->isModified() ? QStringLiteral(" Modified") : QString());
}

void TQLMain::UpdatePasteState()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const bool hasText = data && data->hasText();
    require(ActionId::Paste1)->setEnabled(hasText);
    require(ActionId::Paste2)->setEnabled(hasText);
}

void TQLMain::SetEditorMargins()
{
    m_editor->setTextMargins(10, 6, 4);
}

void TQLMain::applyEditorFont(const QFont &font)
{
    const bool modified = m_editor->isModified();
    m_editor->setEditorFont(font);
    m_editor->setModified(modified);
    ShowModified();
}

void TQLMain::printDocument(QPrinter &printer, bool selectionOnly)
{
    // A third of an inch free on every side (200 units of a 600 dpi printer), at any resolution.
    constexpr double margin = 72.0 / 3;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    printer.setDocName(QString());
    QTextDocument page;
    page.documentLayout()->setPaintDevice(&printer);
    page.setDefaultFont(m_editor->editorFont());
    page.setDocumentMargin(0);
    page.setPlainText(selectionOnly ? m_editor->selectedText() : m_editor->text());
    page.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    page.print(&printer);
}

// ---------------------------------------------------------------------------------------------
// Editor events

void TQLMain::EditorChange()
{
    ShowModified();
    updateUndoState();
    // An edit changes the line count; a selection it empties moves the anchor, so the items
    // that need a selection follow selectionChanged, after the command that made the edit.
    UpdateLinePanel();
}

void TQLMain::updateUndoState()
{
    const bool undo = m_editor->canUndo();
    const bool redo = m_editor->canRedo();
    for (QAction *item : std::as_const(m_undoActions))
        item->setEnabled(undo);
    for (QAction *item : std::as_const(m_redoActions))
        item->setEnabled(redo);
}

void TQLMain::EditorSelectionChange()
{
    const bool empty = m_editor->selLength() == 0;
    if (empty != m_selectionEmpty) {
        m_selectionEmpty = empty;
        for (const char *name : kSelectionActions) {
            require(name)->setEnabled(!empty);
        }
    }
    UpdateLinePanel();
}

void TQLMain::EditorKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_enterKey.keyReleased(key, modifiers, settings().autoIndent))
        autoIndentNewLine(*m_editor);
}

void TQLMain::addContextPopupHandler(std::function<bool(const QPoint &globalPos)> handler)
{
    m_popupHandlers.append(std::move(handler));
}

void TQLMain::EditorContextPopup(const QPoint &globalPos)
{
    for (const auto &handler : std::as_const(m_popupHandlers)) {
        if (handler(globalPos))
            return;
    }
    m_popup->popup(globalPos);
}

void TQLMain::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[4]->setText(locale.toString(now.time(), QStringLiteral("HH:mm:ss")) + QLatin1Char(' ')
                         + locale.toString(now.date(), QLocale::ShortFormat));
}

// ---------------------------------------------------------------------------------------------
// Work Offline

void TQLMain::updateOfflineState()
{
    const bool offline = OfflineState::isOffline();
    if (offline != require(ActionId::WorkOffline1)->isChecked())
        setOfflineTick(offline);
}

void TQLMain::setOfflineTick(bool offline)
{
    require(ActionId::WorkOffline1)->setChecked(offline);
    emit m_events.offlineChanged(offline);
}

void TQLMain::WorkOffline1Click()
{
    m_offlineTimer->stop();
    const bool offline = require(ActionId::WorkOffline1)->isChecked();
    OfflineState::setOffline(offline);
    emit m_events.offlineChanged(offline);
    m_offlineTimer->start();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TQLMain::NewHTML1Click()
{
    m_docs.newHtmlDocument();
}

void TQLMain::New1Click()
{
    m_docs.newTextDocument(sender() == m_butNew);
}

void TQLMain::Open1Click()
{
    m_docs.open();
}

void TQLMain::OpenAsTemplate1Click()
{
    m_docs.openAsTemplate();
}

void TQLMain::OpenAtCursor1Click()
{
    m_docs.openAtCursor();
}

void TQLMain::Save1Click()
{
    m_docs.save();
}

void TQLMain::SaveAs1Click()
{
    m_docs.saveAs();
}

void TQLMain::Print1Click()
{
    const bool selectionOnly = sender() == require(ActionId::PrintSelection1);
    QPrinter printer;
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printDocument(printer, selectionOnly);
}

void TQLMain::Exit1Click()
{
    close();
}

void TQLMain::Undo1Click()
{
    m_editor->undo();
}

void TQLMain::Redo1Click()
{
    m_editor->redo();
}

void TQLMain::Cut1Click()
{
    const QString selected = m_editor->selectedText();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(clipboardText(selected));
    replaceSelection(*m_editor, QString());
    UpdatePasteState();
}

void TQLMain::Copy1Click()
{
    const QString selected = m_editor->selectedText();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(clipboardText(selected));
    UpdatePasteState();
}

void TQLMain::Paste1Click()
{
    pastePlainText(*m_editor, QGuiApplication::clipboard()->text());
}

void TQLMain::SelectAll1Click()
{
    m_editor->setSelection(0, m_editor->textLength());
}

void TQLMain::Toolbar1Click()
{
    m_toolBar->setVisible(require(ActionId::Toolbar1)->isChecked());
}

void TQLMain::StatusBar1Click()
{
    statusBar()->setVisible(require(ActionId::StatusBar1)->isChecked());
}

void TQLMain::WordWrap1Click()
{
    const int caret = m_editor->selStart();
    m_editor->setWordWrap(require(ActionId::WordWrap1)->isChecked());
    SetEditorMargins();
    m_editor->setSelection(caret, 0);
}

void TQLMain::SetFont1Click()
{
    QFontDialog dialog(m_editor->editorFont(), this);
    dialog.setWindowTitle(QStringLiteral("Font"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // One font, no effects: the dialog has no option to leave out its underline and strike-out
    // boxes, so they are hidden (the sample keeps their room, which it shared), and never kept
    // should they come back.
    auto *sample = dialog.findChild<QWidget *>(QStringLiteral("qt_fontDialog_sampleEdit"));
    for (QCheckBox *effect : dialog.findChildren<QCheckBox *>()) {
        auto *group = qobject_cast<QGroupBox *>(effect->parentWidget());
        if (group && sample)
            sample->setMinimumHeight(std::max(sample->minimumHeight(), group->sizeHint().height()));
        (group ? static_cast<QWidget *>(group) : effect)->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFont font = dialog.selectedFont();
    font.setUnderline(false);
    font.setStrikeOut(false);
    applyEditorFont(font);
}

void TQLMain::GoToLine1Click()
{
    const auto entry = prompts().input(QStringLiteral("Go To Line"), QStringLiteral("Enter the line number to jump to:"), QString());
    if (entry)
        goToLine(*m_editor, *entry);
}

void TQLMain::Tools1Click()
{
    require(ActionId::GoToFolder1)->setEnabled(namesExistingFile(document().fileName));
}

void TQLMain::GoToFolder1Click()
{
    const QString folder = m_docs.documentFolder();
    if (folder.isEmpty())
        return;
    // Without a registered program the desktop's opener fails where nobody sees it.
    if (!folderOpenerRegistered() || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        prompts().message(caption(), QStringLiteral("No program is set to open folders, so \"") + folder
                                         + QStringLiteral("\" cannot be shown."),
                          MsgIcon::Warning, MsgOk);
}

void TQLMain::HelpTopics1Click()
{
    ShowHelpTopic(HelpTopic::Overview);
}

void TQLMain::QuickStart1Click()
{
    ShowHelpTopic(HelpTopic::QuickStart);
}

void TQLMain::VantorWebsite1Click()
{
    const QObject *item = sender();
    const char *address = VantorLinks::kWebsite;
    if (item == require(ActionId::VantorLabs1))
        address = VantorLinks::kLabs;
    else if (item == require(ActionId::VantorStudio1))
        address = VantorLinks::kStudio;
    QDesktopServices::openUrl(QUrl(QLatin1String(address)));
}

void TQLMain::EmailVantor1Click()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(VantorLinks::kMail)));
}

void TQLMain::AboutQuillo1Click()
{
    TAboutBox box(this);
    box.exec();
}
