// The help window and the pages it shows: every topic the program can open has its page, every
// link between pages leads to a page, and Back/Forward/Contents move through what was seen.
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Tests the help window from two sides: some tests open a topic with ShowHelpTopic() and read back
// what the window shows, the others read the shipped .htm files straight from the folder that
// holds Overview.htm. The window is reached through the global helpWindow(), so a test must open a
// topic before it uses the window or looks up its buttons. init() and cleanup() surround each test
// and each data row, so a row begins with a new TestEnv and without the window of the row before.
QString helpFolder()
{
    return QFileInfo(AppPaths::shippedFile(QStringLiteral("help/Overview.htm"))).absolutePath();
}

// Matches the whole caption with its mnemonic, so "&Back" finds the button and "Back" does not.
// Returns null when there is no such button. The window must already be open, since helpWindow()
// is used here without a check.
QToolButton *toolButton(const QString &text)
{
    for (QToolButton *button : helpWindow()->findChildren<QToolButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TstHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTopicHasItsPage_data();
    void everyTopicHasItsPage();
    void linksLeadToPages();
    void noDoubledAmpersands();
    void contentsLinkEveryTopic();
    void backForwardAndContents();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstHelp::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TstHelp::cleanup()
{
    // The window goes while the environment it was opened in still exists. Deleting a null pointer
    // does nothing, so tests that only read files need no check.
    delete helpWindow();
    m_env.reset();
}

void TstHelp::everyTopicHasItsPage_data()
{
    QTest::addColumn<HelpTopic>("topic");
    // The rows come from the program's own list of topics, so a topic added there is tested
    // without a change here.
    for (HelpTopic topic : allHelpTopics())
        QTest::newRow(qPrintable(helpTopicName(topic))) << topic;
}

void TstHelp::everyTopicHasItsPage()
{
    QFETCH(HelpTopic, topic);
    ShowHelpTopic(topic);
    QVERIFY(helpWindow());
    // An open window does not prove that the page was found, so the text is searched for the
    // not-found message as well.
    QVERIFY2(!helpWindow()->pageText().contains(QStringLiteral("Topic not found")), "the page is missing");
    QCOMPARE(helpWindow()->browser()->source().fileName(), helpTopicName(topic) + QStringLiteral(".htm"));
    // A real page: a title and more than a line or two of text.
    QVERIFY(!helpWindow()->browser()->documentTitle().isEmpty());
    QVERIFY2(helpWindow()->pageText().size() > 300, "the page is a stub");
}

void TstHelp::linksLeadToPages()
{
    const QDir folder(helpFolder());
    const QStringList pages = folder.entryList({QStringLiteral("*.htm")}, QDir::Files);
    QVERIFY(pages.contains(QStringLiteral("Overview.htm")));
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    // Broken links are gathered as "page -> target" and reported together, so one run names them
    // all.
    QStringList broken;
    for (const QString &page : pages) {
        QFile file(folder.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QUrl link(it.next().captured(1));
            if (!link.scheme().isEmpty() || link.path().isEmpty())
                continue; // web address or an anchor in the same page
            // Links are resolved against the help folder. QUrl::path() leaves out the fragment, so
            // Page.htm#part is checked as Page.htm.
            if (!QFileInfo::exists(folder.filePath(link.path())))
                broken << page + QStringLiteral(" -> ") + link.path();
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
}

void TstHelp::noDoubledAmpersands()
{
    // A menu caption's "&&" is one ampersand on the menu; a page quoting the caption shows it once too.
    const QDir folder(helpFolder());
    QStringList doubled;
    for (const QString &page : folder.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
        QFile file(folder.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument shown;
        // The check runs on the text as displayed: "&amp;&amp;" in the source becomes "&&" here
        // and is caught, while a single "&amp;" passes.
        shown.setHtml(QString::fromUtf8(file.readAll()));
        if (shown.toPlainText().contains(QStringLiteral("&&")))
            doubled << page;
    }
    QVERIFY2(doubled.isEmpty(), qPrintable(doubled.join(QStringLiteral(", "))));
}

void TstHelp::contentsLinkEveryTopic()
{
    // The Overview is the contents page: every topic is reachable from it.
    QFile file(QDir(helpFolder()).filePath(QStringLiteral("Overview.htm")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString overview = QString::fromUtf8(file.readAll());
    QStringList missing;
    for (HelpTopic topic : allHelpTopics()) {
        const QString page = helpTopicName(topic) + QStringLiteral(".htm");
        // The Overview need not link to itself. The comparison is literal, so a contents link has
        // to be written exactly as href="Name.htm", in that case and without blanks.
        if (topic != HelpTopic::Overview && !overview.contains(QStringLiteral("href=\"%1\"").arg(page)))
            missing << page;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstHelp::backForwardAndContents()
{
    ShowHelpTopic(HelpTopic::QuickStart);
    QTextBrowser *browser = helpWindow()->browser();
    QToolButton *back = toolButton(QStringLiteral("&Back"));
    QToolButton *forward = toolButton(QStringLiteral("&Forward"));
    QToolButton *contents = toolButton(QStringLiteral("&Contents"));
    QVERIFY(back && forward && contents);
    // The first page of a new window has nothing before it. This relies on cleanup() having
    // deleted the window of the previous test.
    QVERIFY(!back->isEnabled());

    // A link between pages is followed relative to the page shown.
    browser->setSource(QUrl(QStringLiteral("AutoComplete.htm")));
    QCOMPARE(browser->source().fileName(), QStringLiteral("AutoComplete.htm"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    back->click();
    QCOMPARE(browser->source().fileName(), QStringLiteral("QuickStart.htm"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(browser->source().fileName(), QStringLiteral("AutoComplete.htm"));

    contents->click();
    QCOMPARE(browser->source().fileName(), QStringLiteral("Overview.htm"));
    // Contents is a step in the history like a followed link, so Back returns to the page shown
    // just before it.
    back->click();
    QCOMPARE(browser->source().fileName(), QStringLiteral("AutoComplete.htm"));
}

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
