// Live Preview in a real embedded browser, headless: the page follows the text after a pause,
// keeps its scroll position and the focus where it was, and closing the preview turns it off.
#include "app/Document.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "support/WebScript.h"
#include "support/WindowFixture.h"
#include "web/LivePreview.h"
#include "web/PreviewTestSetup.h"
#include "web/PreviewWin.h"
#include "web/SafeWebPage.h"

#include <QFileInfo>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

// Paragraphs are 100px tall, so the count sets the height of the page: 60 of them make at least
// 6000px, enough to scroll to 2000.
QString titledPage(const QString &title, int paragraphs = 1)
{
    QString body;
    for (int i = 0; i < paragraphs; ++i)
        body += QStringLiteral("<p style=\"height:100px\">paragraph %1</p>\r\n").arg(i);
    return QStringLiteral("<html>\r\n<head><title>") + title + QStringLiteral("</title></head>\r\n<body>\r\n") + body
           + QStringLiteral("</body>\r\n</html>\r\n");
}

} // namespace

class TestLivePreview : public QObject
{
    Q_OBJECT

public:
    // Qt WebEngine needs shared OpenGL contexts, and the attribute only counts if it is set before
    // the application object exists. QTEST_MAIN calls initMain() ahead of that.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void init();
    void cleanup();
    void captionFollowsTheTitleAsTyped();
    void reloadKeepsScrollAndFocus();
    void closingThePreviewTurnsItOff();
    void offLeavesThePageAlone();

private:
    QAction *item() const { return m_main->action(QStringLiteral("LivePreview1")); }
    /** Shift+F5 to the main window; the preview has loaded. */
    TWebPreview *turnOn();

    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TestLivePreview::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    openPreviewWindow(m_main);
}

void TestLivePreview::cleanup()
{
    // Reverse order of init(): the window closes while the fixture it was opened under still
    // exists.
    closePreviewWindow(m_main);
    m_fixture.reset();
}

// Gives null when no preview window appears, the menu item stays unchecked or no load ends within
// 20 seconds. QVERIFY cannot be used here, since it returns without a value, so each caller checks
// the pointer.
TWebPreview *TestLivePreview::turnOn()
{
    QTest::keyClick(m_main.widget(), Qt::Key_F5, Qt::ShiftModifier);
    TWebPreview *made = webPreview();
    if (!made || !item()->isChecked())
        return nullptr;
    // A spy sees only signals emitted after it is made, so it is set up before wait() runs the
    // event loop. The wait ends on a failed load too, as loadFinished carries its result as an
    // argument.
    QSignalSpy loaded(made->page(), &QWebEnginePage::loadFinished);
    return loaded.wait(20000) ? made : nullptr;
}

void TestLivePreview::captionFollowsTheTitleAsTyped()
{
    TzkRichEdit *editor = m_main->editor();
    editor->setText(titledPage(QStringLiteral("First")));
    TWebPreview *window = turnOn();
    QVERIFY(window);
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("First - Vantor Quillo"));
    // The title is edited at the keyboard, in the editor.
    m_main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
    const int end = int(editor->text().indexOf(QStringLiteral("</title>")));
    // An empty selection just before the closing tag is a bare caret, so the typing extends
    // "First" to "First Draft" and replaces nothing.
    editor->setSelection(end, 0);
    QTest::keyClicks(editor->focusWidget(), QStringLiteral(" Draft"));
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("First Draft - Vantor Quillo"), 1000);
    // The same window and page file, and the same safety rules.
    QCOMPARE(webPreview(), window);
    QCOMPARE(window->page()->pageFile(), window->pageFile());
}

void TestLivePreview::reloadKeepsScrollAndFocus()
{
    TzkRichEdit *editor = m_main->editor();
    editor->setText(titledPage(QStringLiteral("Long"), 60));
    TWebPreview *window = turnOn();
    QVERIFY(window);
    runScript(window->page(), QStringLiteral("window.scrollTo(0, 2000)"));
    // The scroll position comes back from the browser's own process with a delay, hence the
    // polling.
    QTRY_COMPARE(window->page()->scrollPosition().y(), 2000.0);
    m_main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
    editor->focusWidget()->setFocus();
    // Made after the first load has ended, so it counts only reloads caused by the typing below.
    QSignalSpy loaded(window->page(), &QWebEnginePage::loadFinished);
    editor->setSelection(int(editor->text().indexOf(QStringLiteral("paragraph 0"))), 0);
    QTest::keyClicks(editor->focusWidget(), QStringLiteral("new "));
    QVERIFY(loaded.wait(20000));
    QTRY_COMPARE(runScript(window->page(), QStringLiteral("document.body.innerText.indexOf('new paragraph 0') >= 0")).toBool(), true);
    QTRY_COMPARE(runScript(window->page(), QStringLiteral("window.scrollY")).toInt(), 2000);
    // Typing stays in the editor: the preview neither comes forward nor takes the focus.
    QVERIFY(editor->focusWidget()->hasFocus());
    QVERIFY(m_main.widget()->isActiveWindow());
    // Four keystrokes, one load: the edits are gathered until the typing pauses, not reloaded key
    // by key.
    QCOMPARE(loaded.size(), 1);
}

void TestLivePreview::closingThePreviewTurnsItOff()
{
    m_main->editor()->setText(titledPage(QStringLiteral("Closing")));
    TWebPreview *window = turnOn();
    QVERIFY(window);
    // A reload's page write still at work as the window closes: the page file goes all the same.
    const QString file = window->pageFile();
    // 20000 paragraphs come to about 0.9 MB, which makes it likely that the write is still running
    // when Esc arrives.
    window->reloadDocument(document().fileName, titledPage(QStringLiteral("Big"), 20000).toUtf8(), document().format);
    // The web view takes its keyboard input through an inner widget, its focus proxy, so the key
    // goes there.
    QTest::keyClick(window->browser()->focusProxy(), Qt::Key_Escape);
    QTRY_VERIFY(!webPreview());
    QVERIFY(!item()->isChecked());
    // Time for a late write to bring the file back, which a check made at once would miss.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(file));
    // An edit now opens nothing.
    m_main->editor()->setText(titledPage(QStringLiteral("After")));
    // Two full pauses, so a reload still pending from the edit would have come due.
    QTest::qWait(2 * LivePreview::kLivePreviewPauseMs);
    QVERIFY(!webPreview());
}

void TestLivePreview::offLeavesThePageAlone()
{
    m_main->editor()->setText(titledPage(QStringLiteral("Before")));
    TWebPreview *window = turnOn();
    QVERIFY(window);
    m_main.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
    // The second Shift+F5 switches the item off but leaves the window open, unlike Esc, which
    // closes the preview as well.
    QTest::keyClick(m_main.widget(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(!item()->isChecked());
    QVERIFY(webPreview());
    QSignalSpy loaded(window->page(), &QWebEnginePage::loadFinished);
    m_main->editor()->setText(titledPage(QStringLiteral("Edited")));
    // That nothing happens can only be shown by waiting: after three pauses there is no load and
    // the caption still has the old title.
    QTest::qWait(3 * LivePreview::kLivePreviewPauseMs);
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("Before - Vantor Quillo"));
}

QTEST_MAIN(TestLivePreview)
#include "tst_livepreview.moc"
