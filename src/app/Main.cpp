#include "app/Main.h"

#include "app/ActionIds.h"
#include "app/AppIcon.h"
#include "app/Features.h"
#include "app/FileNoticeBar.h"
#include "app/HandOver.h"
#include "app/Settings.h"
#include "app/SettingsIO.h"
#include "controls/AltLetterGuard.h"
#include "controls/GradientPanel.h"
#include "controls/PictureViewer.h"
#include "editor/EditPrimitives.h"
#include "editor/zkRichEdit.h"
#include "platform/OfflineState.h"
#include "platform/SettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>



namespace {

// The interval at which updateOfflineState compares the offline state with the menu's tick; a
// change made elsewhere shows after about two seconds at most.
constexpr int kOfflinePollMs = 2000;

// Enabled exactly while the editor's selection is non-empty.
const char *const kSelectionActions[] = {
    ActionId::Cut1,         ActionId::Copy1,          ActionId::CutNew1,      ActionId::CopyNew1, ActionId::ToUppercase1,
    ActionId::ToLowercase1, ActionId::PrintSelection1, ActionId::BlockIndent1, ActionId::BlockUnindent1,
    ActionId::BlockSpaces1, ActionId::Cut2,           ActionId::Copy2,        ActionId::CutNew2,  ActionId::CopyNew2};

// Keeps the local files in their given order: a drag with one file and one http address gives one
// path. Null data, or data without URLs, gives an empty list.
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
    : QMainWindow(parent), m_editor(new TzkRichEdit), m_docs(*m_editor, document(), *this, settings()),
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
// Extension interface

QMenu *TQLMain::menu(TopMenu which) const
{
    // value() gives null for an index outside the list.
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

void TQLMain::addPanel(QDockWidget *panel)
{
    // Side by side two panels would each get half the width, too little for their rows.
    QDockWidget *first = nullptr;
    for (QDockWidget *dock : findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly)) {
        if (dock != panel && dockWidgetArea(dock) == Qt::BottomDockWidgetArea) {
            first = dock;
            break;
        }
    }
    addDockWidget(Qt::BottomDockWidgetArea, panel);
    if (first)
        tabifyDockWidget(first, panel);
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

DocumentModel &TQLMain::doc() const
{
    return document();
}

DocumentCommands &TQLMain::documents()
{
    return m_docs;
}

// ---------------------------------------------------------------------------------------------
// Showing, closing, events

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
    // Any URL is accepted at this point; localPaths drops those that are not local files when the
    // drop comes.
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
    // For a read-only notes.txt the title ends in "notes.txt [Read Only]", while the icon text
    // carries the name alone.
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
    // exec() returns only when the viewer is closed, so the viewer can live on the stack.
    TPictureViewer viewer(path, this);
    viewer.exec();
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
    // m_enterKey was told of the key press earlier and decides on the release, with the
    // auto-indent setting, whether a new line is to be indented.
    if (m_enterKey.keyReleased(key, modifiers, settings().autoIndent))
        autoIndentNewLine(*m_editor);
}

void TQLMain::addContextPopupHandler(std::function<bool(const QPoint &globalPos)> handler)
{
    m_popupHandlers.append(std::move(handler));
}

void TQLMain::EditorContextPopup(const QPoint &globalPos)
{
    // Handlers are asked in the order they were added. The first to return true has dealt with the
    // request, and the standard menu stays closed.
    for (const auto &handler : std::as_const(m_popupHandlers)) {
        if (handler(globalPos))
            return;
    }
    m_popup->popup(globalPos);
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

