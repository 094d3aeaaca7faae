/*
 * Shows the editor's text as a web page in a single preview window. previewDocument reuses or
 * creates that window, and showDocument writes the page file at once and loads it. reloadDocument,
 * used while the user types, writes on a one-thread pool and comes back to the UI thread to load
 * the result. The counter m_lastWrite ties the two together: a result whose number is out of date
 * is dropped. The page file is claimed in the constructor, and pending writes must be settled
 * before it is written directly or removed.
 */
#include "web/PreviewWin.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "controls/GradientPanel.h"
#include "controls/ThemeIcon.h"
#include "editor/zkRichEdit.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"
#include "recovery/Recovery.h"
#include "web/BrowserEngine.h"
#include "web/PreviewFile.h"
#include "web/SafeWebPage.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The QPointer turns null when the window is destroyed, so a window that deletes itself on closing
// leaves no stale pointer behind.
QPointer<TWebPreview> &previewRef()
{
    static QPointer<TWebPreview> preview;
    return preview;
}

// A default QSize is -1 by -1, which isEmpty() reports as empty, so {} in the table means fit to
// window.
struct BrowserSize
{
    const char *caption;
    QSize size; // empty: fit to window
};

// The page area a browser has at each screen size, full screen and maximized.
const BrowserSize kSizes[] = {
    {"Fit To Window", {}},
    {"Fullscreen 640 \u00d7 480", {640, 449}},
    {"Fullscreen 800 \u00d7 600", {800, 569}},
    {"Fullscreen 1024 \u00d7 768", {1024, 737}},
    {"Maximized 640 \u00d7 480", {640, 315}},
    {"Maximized 800 \u00d7 600", {800, 435}},
    {"Maximized 1024 \u00d7 768", {1024, 603}},
};

/** The bounds moved and shrunk so that the window lies on a screen. */
QRect onScreen(QRect bounds)
{
    // No screen is found when the centre lies outside all of them, for example after a monitor was
    // unplugged; the primary screen is used then.
    const QScreen *screen = QGuiApplication::screenAt(bounds.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return bounds;
    const QRect area = screen->availableGeometry();
    // The minimum is applied last, so a stored size of zero still gives a window of 100 by 100.
    bounds.setSize(bounds.size().boundedTo(area.size()).expandedTo(QSize(100, 100)));
    // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919 a window 425
    // wide can start at 1495 at most, so a stored left of 1800 becomes 1495. qMax keeps the upper
    // limit from falling below the lower one, which qBound requires.
    bounds.moveLeft(qBound(area.left(), bounds.left(), qMax(area.left(), area.right() - bounds.width() + 1)));
    bounds.moveTop(qBound(area.top(), bounds.top(), qMax(area.top(), area.bottom() - bounds.height() + 1)));
    return bounds;
}

QToolButton *toolButton(QWidget *parent, QLayout *layout, const char *name, const char *hint, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // A click on the toolbar leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QLatin1String(hint));
    button->setIcon(themeIcon(icon));
    layout->addWidget(button);
    return button;
}

void addSeparator(QWidget *parent, QLayout *layout)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
}

} // namespace

TWebPreview *webPreview()
{
    return previewRef();
}

// The order matters: the layout must exist before buildToolbar adds its panel to it, and
// buildToolbar must have made the option actions before the settings are applied to them.
TWebPreview::TWebPreview(QAction *workOffline, QWidget *editorWindow)
    : QWidget(nullptr, Qt::Window), m_editorWindow(editorWindow)
{
    setObjectName(QStringLiteral("WebPreview"));
    // Closing destroys the window, so the next preview starts with a new window and a newly
    // claimed page file.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vantor Quillo"));
    setWindowIcon(themeIcon("applications-internet"));
    if (editorWindow) {
        QFont face = font();
        face.setFamily(editorWindow->font().family());
        setFont(face);
    }

    // With a single thread the writes run in the order they were started and never overlap on the
    // one page file.
    m_writer = new QThreadPool(this);
    m_writer->setMaxThreadCount(1);
    m_page = new TSafeWebPage(this);
    // Made without a parent; the scroll area takes ownership in setWidget below.
    m_browser = new QWebEngineView;
    m_browser->setObjectName(QStringLiteral("Browser"));
    m_browser->setPage(m_page);
    m_browser->setContextMenuPolicy(Qt::PreventContextMenu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar(workOffline);

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // The hatching shows around the page when a fixed browser size is smaller than the window.
    QPalette hatch = m_scrollBox->viewport()->palette();
    hatch.setBrush(QPalette::Window, QBrush(palette().color(QPalette::Mid), Qt::DiagCrossPattern));
    m_scrollBox->viewport()->setPalette(hatch);
    m_scrollBox->viewport()->setBackgroundRole(QPalette::Window);
    m_scrollBox->viewport()->setAutoFillBackground(true);
    m_scrollBox->setWidget(m_browser);
    m_scrollBox->setWidgetResizable(true);
    layout->addWidget(m_scrollBox, 1);

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_status = new QLabel(statusBar);
    statusBar->addWidget(m_status, 1);
    layout->addWidget(statusBar);

    // Esc and F1 are the window's, whatever has the focus inside the browser.
    auto *escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    auto *help = new QAction(this);
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [] { ShowHelpTopic(HelpTopic::WebPreviewIE); });
    addActions({escape, help});

    // m_pageFile is read when a title arrives, so it does not matter that it is filled in further
    // down.
    connect(m_page, &QWebEnginePage::titleChanged, this,
            [this](const QString &title) { setWindowTitle(previewCaption(title, m_pageFile)); });
    connect(m_page, &QWebEnginePage::linkHovered, this,
            [this](const QString &url) { m_status->setText(url.isEmpty() ? QString() : QLatin1Char(' ') + url); });
    connect(m_page, &TSafeWebPage::scriptError, this, &TWebPreview::showScriptError);
    // The flag is read and cleared in one step, so one reload restores the scroll position once.
    // Loads from links, Back or Refresh find it false and are left where the engine puts them.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        if (!std::exchange(m_restoreScroll, false))
            return;
        // In the program's own script world: the page's scripts neither see nor replace it.
        m_page->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);").arg(m_keptScroll.x()).arg(m_keptScroll.y()),
                              QWebEngineScript::ApplicationWorld);
    });
    // The buttons follow the engine's own Back and Forward actions, so no separate history has to
    // be kept.
    const auto followHistory = [this] {
        m_butBack->setEnabled(m_page->action(QWebEnginePage::Back)->isEnabled());
        m_butForward->setEnabled(m_page->action(QWebEnginePage::Forward)->isEnabled());
    };
    connect(m_page->action(QWebEnginePage::Back), &QAction::changed, this, followHistory);
    connect(m_page->action(QWebEnginePage::Forward), &QAction::changed, this, followHistory);

    // If there is no folder or no file can be made, m_pageFile stays empty. The window is still
    // built, and writeAndLoad reports the problem when a document is to be shown.
    m_pageFile = claimPreviewFile(AppPaths::tempFolder(&m_pageFileProblem));
    m_page->setPageFile(m_pageFile);
    m_preventRedirects->setChecked(settings().previewRedirect);
    m_hideErrors->setChecked(settings().previewErrors);
    // Set directly as well, because setChecked(false) on an action that is already off emits no
    // toggled signal.
    m_page->setBlockRedirects(settings().previewRedirect);
    applyStoredBounds();
    previewRef() = this;
}

TWebPreview::~TWebPreview()
{
    // The worker's task uses this window and its page file, so it must have ended before either
    // goes. After a normal close both steps have already run once, and repeating them does no
    // harm.
    settleWrites();
    releasePreviewFile(m_pageFile);
    // The page goes before the view that shows it.
    delete m_page;
    m_page = nullptr;
}

// Fills m_butBack, m_butForward, m_preventRedirects and m_hideErrors, which the constructor uses
// afterwards. The click handlers reach the browser through this, at the time of the click.
void TWebPreview::buildToolbar(QAction *workOffline)
{
    auto *panel = new TGradientPanel(this);
    panel->setObjectName(QStringLiteral("ToolPanel"));
    panel->setColors(palette().color(QPalette::Button), QColor(249, 248, 242));
    panel->setGradient(settings().xpSkin);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);

    m_butBack = toolButton(panel, row, "butBack", "Back", "go-previous");
    connect(m_butBack, &QToolButton::clicked, this, [this] {
        m_browser->back();
        activateBrowser();
    });
    m_butForward = toolButton(panel, row, "butForward", "Forward", "go-next");
    connect(m_butForward, &QToolButton::clicked, this, [this] {
        m_browser->forward();
        activateBrowser();
    });
    auto *butStop = toolButton(panel, row, "butStop", "Stop", "process-stop");
    connect(butStop, &QToolButton::clicked, this, [this] {
        m_browser->stop();
        activateBrowser();
    });
    auto *butRefresh = toolButton(panel, row, "butRefresh", "Refresh", "view-refresh");
    connect(butRefresh, &QToolButton::clicked, this, [this] { m_browser->reload(); });

    auto *butSize = toolButton(panel, row, "butSize", "Browser Size", "zoom-fit-best");
    butSize->setPopupMode(QToolButton::InstantPopup);
    auto *sizes = new QMenu(butSize);
    sizes->setObjectName(QStringLiteral("SizeMenu"));
    // An action group is exclusive by default, so ticking one size clears the others. The entry
    // ticked at the start is the empty size, matching the resizable scroll area the constructor
    // sets up.
    auto *sizeGroup = new QActionGroup(sizes);
    for (const BrowserSize &entry : kSizes) {
        QAction *item = sizes->addAction(QString::fromUtf8(entry.caption));
        item->setCheckable(true);
        item->setChecked(entry.size.isEmpty());
        sizeGroup->addAction(item);
        const QSize size = entry.size;
        connect(item, &QAction::triggered, this, [this, size] {
            setBrowserSize(size);
            activateBrowser();
        });
        // Separators follow the fit entry and the last fullscreen entry, which is recognised by
        // its size; a change to that row of kSizes has to be made here too.
        if (entry.size.isEmpty() || entry.size == QSize(1024, 737))
            sizes->addSeparator();
    }
    butSize->setMenu(sizes);
    addSeparator(panel, row);

    auto *butOptions = toolButton(panel, row, "butOptions", "Options", "preferences-system");
    // Replaces the single icon set by toolButton with a list of names and a style icon to fall
    // back on.
    butOptions->setIcon(themeIcon({"preferences-system", "preferences-other", "document-properties"},
                                  QStyle::SP_FileDialogDetailedView));
    butOptions->setPopupMode(QToolButton::InstantPopup);
    auto *options = new QMenu(butOptions);
    options->setObjectName(QStringLiteral("OptionsMenu"));
    // The doubled "&" shows as one; a single one would mark a shortcut letter.
    m_preventRedirects = options->addAction(QStringLiteral("Prevent Redirects && Links"));
    m_preventRedirects->setObjectName(QStringLiteral("PreventRedirects1"));
    m_preventRedirects->setCheckable(true);
    // toggled also fires for setChecked, so the constructor's call passes through here and writes
    // the same value back to the settings.
    connect(m_preventRedirects, &QAction::toggled, this, [this](bool on) {
        settings().previewRedirect = on;
        m_page->setBlockRedirects(on);
    });
    m_hideErrors = options->addAction(QStringLiteral("Hide Script Errors"));
    m_hideErrors->setObjectName(QStringLiteral("HideScriptErrors1"));
    m_hideErrors->setCheckable(true);
    connect(m_hideErrors, &QAction::toggled, this, [](bool on) { settings().previewErrors = on; });
    butOptions->setMenu(options);
    addSeparator(panel, row);

    auto *butEdit = toolButton(panel, row, "butEdit", "Back To Editor", "accessories-text-editor");
    connect(butEdit, &QToolButton::clicked, this, [this] {
        if (m_editorWindow) {
            m_editorWindow->raise();
            m_editorWindow->activateWindow();
        }
    });
    addSeparator(panel, row);

    // Runs the main window's Work Offline and shows its tick, so both buttons always agree.
    auto *butOffline = toolButton(panel, row, "butOffline", "Work Offline", "network-offline");
    if (workOffline) {
        // setDefaultAction replaces the button's tooltip with the action's, so the short one is
        // set again afterwards.
        butOffline->setDefaultAction(workOffline);
        butOffline->setToolTip(QStringLiteral("Work Offline"));
    }
    auto *butHelp = toolButton(panel, row, "butHelp", "Help", "help-browser");
    connect(butHelp, &QToolButton::clicked, this, [] { ShowHelpTopic(HelpTopic::WebPreviewIE); });
    row->addStretch(1);

    auto *caption = new QLabel(QStringLiteral("Internet Explorer"), panel);
    caption->setObjectName(QStringLiteral("CaptionLabel"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    QPalette grey = caption->palette();
    grey.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    caption->setPalette(grey);
    row->addWidget(caption);
    // The constructor calls this before it adds the scroll area, which puts the panel at the top.
    // The cast relies on the window's layout being a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(panel);
}

void TWebPreview::setBrowserSize(QSize fixed)
{
    if (fixed.isEmpty()) {
        // setFixedSize sets both the minimum and the maximum, so both must be lifted before the
        // scroll area can stretch the page again.
        m_browser->setMinimumSize(0, 0);
        m_browser->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_scrollBox->setWidgetResizable(true);
    } else {
        // Turned off first, or the scroll area would go on fitting the page to the window. A page
        // of 800 by 569 then gets scroll bars in a smaller window and hatching around it in a
        // larger one.
        m_scrollBox->setWidgetResizable(false);
        m_browser->setFixedSize(fixed);
        m_browser->move(0, 0);
    }
}

bool TWebPreview::writeAndLoad(const QString &documentName, const QString &crlfText, const TextFormat &format)
{
    if (m_pageFile.isEmpty()) {
        // Without a private folder nothing is written where another user could read or replace it.
        prompts().message(QStringLiteral("Vantor Quillo"),
                          (m_pageFileProblem.isEmpty() ? QStringLiteral("The preview page could not be created.")
                                                       : m_pageFileProblem)
                              + QStringLiteral("      \r\nThe preview is not shown.      "),
                          MsgIcon::Warning, MsgOk);
        return false;
    }
    // A reload still being written goes to the same file; it has to end first, and its result must
    // no longer be loaded.
    settleWrites();
    return loadWritten(documentName, writePreviewFile(m_pageFile, documentName, crlfText, format));
}

// The common end of both ways of writing. It touches the page and so must run on the UI thread. A
// failed write loads nothing and leaves the page shown as it is.
bool TWebPreview::loadWritten(const QString &documentName, const Result<PreviewPage> &written)
{
    if (!written)
        return false;
    // The folder, the line offset and the encoding are set before load(), so that they already
    // apply to the new page.
    m_page->setPageFolder(previewFolder(documentName));
    m_page->setLinesBeforeDocument(written.value().linesBefore);
    // A page without a charset of its own is read in the encoding the file was written in.
    m_page->settings()->setDefaultTextEncoding(textEncodingName(written.value().encoding));
    m_page->load(QUrl::fromLocalFile(m_pageFile));
    return true;
}

// Raising the counter makes results already on their way stale: if write 4 is running, the counter
// becomes 5, and the queued call of write 4 finds 4 != 5 and loads nothing. The worker hands over
// its result without waiting for the UI thread, so blocking here cannot deadlock.
void TWebPreview::settleWrites()
{
    // A later write or the file's removal must not meet a reload's write still at work.
    ++m_lastWrite;
    m_writer->waitForDone();
}

void TWebPreview::showDocument(const QString &documentName, const QString &crlfText, const TextFormat &format)
{
    // A document shown on request does not go back to the place an unfinished reload had kept.
    m_restoreScroll = false;
    // After a failure a new window stays hidden, which is how LivePreview learns that there is
    // nothing to follow.
    if (!writeAndLoad(documentName, crlfText, format))
        return;
    if (!isVisible())
        show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    activateBrowser();
}

// Unlike showDocument this neither raises the window nor moves the focus, so typing in the editor
// goes on undisturbed.
void TWebPreview::reloadDocument(const QString &documentName, const QByteArray &crlfUtf8, const TextFormat &format)
{
    if (m_pageFile.isEmpty() || !isVisible())
        return;
    // A reload that starts before the last one finished keeps the place that one was to go back to.
    if (!m_restoreScroll)
        m_keptScroll = m_page->scrollPosition();
    // The page is made and written off the UI thread (one write at a time, in order); only the
    // newest write is loaded.
    const int write = ++m_lastWrite;
    // The task gets its own copies of the path, name, text and format, so the worker reads no
    // members that the UI thread may change meanwhile. Qt's strings and byte arrays share their
    // data, which keeps the copies cheap.
    const QString path = m_pageFile;
    m_writer->start([this, write, path, documentName, crlfUtf8, format] {
        const Result<PreviewPage> written = writePreviewFile(path, documentName, QString::fromUtf8(crlfUtf8), format);
        // The queued call runs on the UI thread, as this window lives there, and Qt drops it if
        // the window is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, write, documentName, written] {
                // With three quick reloads numbered 7, 8 and 9, a result that arrives once the
                // counter is at 9 is loaded only if it is number 9. loadWritten must stand to the
                // left of ||, or a flag that is already set would skip the load. When the write
                // fails, the flag keeps its value for a load still under way. loadFinished comes
                // later from the event loop, so setting the flag after load() is early enough.
                if (write == m_lastWrite)
                    m_restoreScroll = loadWritten(documentName, written) || m_restoreScroll;
            },
            Qt::QueuedConnection);
    });
}

void TWebPreview::activateBrowser()
{
    m_browser->setFocus();
}

// The note is made at the first error and then reused. While it is open, further errors are added
// as new lines; once closed, the next error starts the text afresh.
void TWebPreview::showScriptError(const QString &text)
{
    if (m_hideErrors->isChecked())
        return;
    if (!m_note) {
        m_note = new QMessageBox(QMessageBox::Warning, QStringLiteral("Script Error"), QString(), QMessageBox::Close, this);
        m_note->setObjectName(QStringLiteral("ScriptErrorNote"));
        m_note->setWindowModality(Qt::NonModal);
        // The text comes from the page's scripts, so markup in it is shown as plain characters.
        m_note->setTextFormat(Qt::PlainText);
    }
    if (m_note->isVisible())
        m_note->setText(m_note->text() + QLatin1Char('\n') + text);
    else
        m_note->setText(QStringLiteral("An error occurred in a script on this page.\n") + text);
    m_note->show();
}

void TWebPreview::applyStoredBounds()
{
    // onScreen corrects bounds saved on a screen that has since gone or become smaller.
    const QRect bounds = onScreen(previewBounds(settings().previewWindow));
    resize(bounds.size());
    move(bounds.topLeft());
}

void TWebPreview::closeEvent(QCloseEvent *event)
{
    // The size of a maximized window is not kept, so the last normal bounds stay in the settings.
    // pos() and size() are the pair that applyStoredBounds gives back to move() and resize().
    if (!isMaximized())
        settings().previewWindow = storedPreviewBounds(QRect(pos(), size()));
    // Must come before the release: a write still waiting would create the file again after its
    // removal.
    settleWrites();
    releasePreviewFile(m_pageFile);
    event->accept();
    // Sent last, when the file is gone; LivePreview stops its timer and clears its tick on it.
    emit closed();
}

// Returns the window even when the page could not be written, so a caller has to test isVisible()
// to learn whether it is shown.
TWebPreview *previewDocument(FeatureHost &main)
{
    TWebPreview *preview = webPreview();
    if (!preview)
        preview = new TWebPreview(main.require(ActionId::WorkOffline1), &main.mainWindow());
    preview->showDocument(document().fileName, main.editor()->text(), document().format);
    return preview;
}

namespace {

/** The main window's preview command. */
class PreviewCommand : public QObject
{
public:
    // The main window owns the command, so it lives as long as the menu items that call it.
    explicit PreviewCommand(FeatureHost &main) : QObject(&main.mainWindow()), m_main(main) {}

    void Preview1Click() { previewDocument(m_main); }

    /** The program ends: the preview's bounds are kept and its page file goes with it. */
    void mainClosing()
    {
        if (TWebPreview *preview = webPreview()) {
            // close() runs closeEvent, which stores the bounds and removes the page file. Its
            // delete-on-close is merely queued for the event loop, which may not run again at
            // program end, so the window is deleted directly.
            preview->close();
            delete preview;
        }
    }

private:
    FeatureHost &m_main;
};

} // namespace

void installWebPreview(FeatureHost &main)
{
    auto *command = new PreviewCommand(main);
    // Whatever page starts the browser engine: what was typed is kept first, should the start fail.
    setBrowserEngineStartHook([window = QPointer<QMainWindow>(&main.mainWindow()), &main](const QString &notice) {
        // The hook can outlive the main window; main is used only while the guarded pointer shows
        // that the window is still there.
        if (!window)
            return;
        // The text is on disk before the engine starts, since writeAndWait does not return until
        // the write is done.
        if (TRecovery *kept = recovery(main))
            kept->session().writeAndWait();
        if (!notice.isEmpty())
            main.showStatus(notice);
    });
    const QList<QAction *> items = addActionTable<PreviewCommand>(
        main.menu(TopMenu::View), command,
        {
            {{"Preview1", "Internet E&xplorer Preview", Qt::Key_F5,
              "Internet Explorer Preview|Preview the current web page in Internet Explorer"},
             &PreviewCommand::Preview1Click},
            // The second preview command is kept out of sight and takes no key.
            {{"Preview2", "Preview", Qt::Key_F6, ""}, nullptr},
        },
        main.require(ActionId::ViewSepOptions));
    items[0]->setIcon(themeIcon("document-print-preview"));
    items[1]->setVisible(false);
    items[1]->setEnabled(false);
    auto *button = qobject_cast<QToolButton *>(main.button(QStringLiteral("butPreview")));
    // The button takes its icon, tooltip and click from the menu item, so the two run the same
    // command.
    button->setDefaultAction(items[0]);
    main.setButtonVisible(button->objectName(), true);
    QObject::connect(&main.events(), &FeatureEvents::closing, command, &PreviewCommand::mainClosing);
}
