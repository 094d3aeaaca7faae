/*
 * Shows shipped help pages in one dialog, created on the first request and reused afterwards. A
 * topic name becomes a file path, and the browser loads that file or, when none is found, a short
 * page built on the spot.
 */
#include "app/HelpWindow.h"

#include "platform/AppPaths.h"
#include "platform/DialogOwner.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Turns null when the dialog is destroyed, for instance along with its owner, so the next request
// builds a new one.
QPointer<THelpWindow> g_window;

QString topicFile(const QString &topic)
{
    // "Intro" becomes "Intro.htm", while "Intro.HTM" is kept as it is.
    const QString name = topic.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ? topic : topic + QStringLiteral(".htm");
    return AppPaths::shippedFile(QStringLiteral("help/") + name);
}

} // namespace

THelpWindow::THelpWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vantor Quillo Help"));
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 520);
}

void THelpWindow::showTopic(const QString &topic)
{
    const QString file = topicFile(topic);
    if (file.isEmpty()) {
        // Escaped because the topic is placed inside HTML, where "<" or "&" would be read as
        // markup.
        m_browser->setHtml(QStringLiteral("<html><body><h2>Topic not found</h2><p>The help topic \"%1\" is not "
                                          "available.</p></body></html>")
                               .arg(topic.toHtmlEscaped()));
    } else {
        m_browser->setSearchPaths({QFileInfo(file).absolutePath()});
        m_browser->setSource(QUrl::fromLocalFile(file));
    }
    show();
    raise();
    activateWindow();
}

QString THelpWindow::pageText() const
{
    return m_browser->toPlainText();
}

void ShowHelpTopic(const QString &topic)
{
    if (!g_window)
        g_window = new THelpWindow(dialogOwner());
    g_window->showTopic(topic);
}

THelpWindow *helpWindow()
{
    return g_window;
}
