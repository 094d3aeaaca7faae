/*
 * Shows help pages in a single window shared by the whole program. ShowHelpTopic() creates the
 * window when there is none and passes the topic to showTopic(), which turns it into a file path
 * and loads that page, or writes a short notice when the path comes back empty. The browser keeps
 * the history, and its signals switch the Back and Forward buttons.
 */
#include "help/HelpWindow.h"

#include "platform/AppPaths.h"
#include "platform/DialogOwner.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Turns null by itself when the window is deleted, for example along with its parent, so the next
// ShowHelpTopic() builds a new window instead of using a dead pointer.
QPointer<THelpWindow> g_window;

QString topicFile(HelpTopic topic)
{
    return AppPaths::shippedFile(QStringLiteral("help/") + helpTopicName(topic) + QStringLiteral(".htm"));
}

QToolButton *toolButton(QWidget *parent, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

THelpWindow::THelpWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vantor Quillo Help"));
    m_browser = new QTextBrowser(this);
    // Pages of the help folder open here; web addresses open in the desktop's browser.
    m_browser->setOpenExternalLinks(true);

    auto *contents = toolButton(this, QStringLiteral("&Contents"), QStyle::SP_DirHomeIcon);
    m_back = toolButton(this, QStringLiteral("&Back"), QStyle::SP_ArrowBack);
    m_forward = toolButton(this, QStringLiteral("&Forward"), QStyle::SP_ArrowForward);
    // A new browser has no history and reports availability only as pages are visited, so both
    // buttons must start disabled.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(contents, &QToolButton::clicked, this, [this] { showTopic(HelpTopic::Overview); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);

    auto *bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    resize(640, 520);
}

void THelpWindow::showTopic(HelpTopic topic)
{
    const QString file = topicFile(topic);
    if (file.isEmpty()) {
        m_browser->setHtml(QStringLiteral("<html><body><h2>Topic not found</h2><p>The help page \"%1.htm\" is not "
                                          "installed.</p></body></html>")
                               .arg(helpTopicName(topic).toHtmlEscaped()));
    } else {
        // Set before the source, since loading the page looks up its relative images and style
        // sheets along these paths.
        m_browser->setSearchPaths({QFileInfo(file).absolutePath()});
        m_browser->setSource(QUrl::fromLocalFile(file));
    }
    // A window already open may lie behind others, where show() alone changes nothing; the next
    // two calls bring it forward.
    show();
    raise();
    activateWindow();
}

QString THelpWindow::pageText() const
{
    return m_browser->toPlainText();
}

void ShowHelpTopic(HelpTopic topic)
{
    if (!g_window)
        g_window = new THelpWindow(dialogOwner());
    g_window->showTopic(topic);
}

THelpWindow *helpWindow()
{
    return g_window;
}
