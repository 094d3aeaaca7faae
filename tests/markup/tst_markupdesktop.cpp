// Check Markup at the keyboard on a real X server with a window manager (scripts/with-desktop.sh):
// F9 fills the list and gives it the focus, Enter leads to the finding, Escape hides the list.
#include "editor/zkRichEdit.h"
#include "markup/MarkupCheck.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/TestCases.h"
#include "support/WindowFixture.h"

#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Presses real keys on the desktop and follows what they do to the findings list, the caret and
// the keyboard focus. init() builds a new fixture and host window and waits until that window is
// active; cleanup() takes both down again, the window first. open() loads a named page and puts
// the focus in the editor, so the next key lands there. What a key changes is polled with the
// QTRY_ macros, because the program handles it only when its events run.
class TstMarkupDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void f9ListsTheStrayEndAndEnterGoesThere();
    void cleanPageHidesTheList();

private:
    // Searched by type at each call and null while the window has no such child, so no pointer is
    // kept from one window to the next.
    TMarkupCheckPanel *panel() const { return m_main.widget()->findChild<TMarkupCheckPanel *>(); }
    void open(const QString &caseName);

    // Declared before m_main so that it is destroyed after the window it made.
    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TstMarkupDesktop::initTestCase()
{
    checkDesktop();
}

void TstMarkupDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_main = m_fixture->makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstMarkupDesktop::cleanup()
{
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

void TstMarkupDesktop::open(const QString &caseName)
{
    QString page;
    for (const TestCase &c : loadTestCases(QStringLiteral("tidy/findings"), {"page", "expected"}))
        if (c.name == caseName)
            page = c.text(QStringLiteral("page"));
    // A name that matches no case leaves the page empty and fails here.
    QVERIFY(!page.isEmpty());
    m_main->editor()->loadText(page);
    m_main->editor()->focusWidget()->setFocus();
    QTRY_VERIFY(m_main->editor()->focusWidget()->hasFocus());
}

void TstMarkupDesktop::f9ListsTheStrayEndAndEnterGoesThere()
{
    open(QStringLiteral("a stray </p> at the start of line 5"));
    TzkRichEdit *editor = m_main->editor();
    // Kept from before F9, to show that listing and jumping change nothing.
    const QString text = editor->text();
    QVERIFY(sendKeys(QStringLiteral("F9")));
    QTRY_VERIFY(panel()->isVisible());
    QTreeWidget *list = panel()->list();
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("line 5 column 1"));
    QVERIFY(sendKeys(QStringLiteral("Return")));
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    QCOMPARE(editor->selStart(), int(text.indexOf(QStringLiteral("</p>"))));
    QCOMPARE(editor->lineFromPosition(editor->selStart()), 4);
    QCOMPARE(editor->text(), text);

    // After edits above and at it the row still leads to the stray end tag, and the list says
    // it is out of date.
    QVERIFY(sendKeys(QStringLiteral("x y ctrl+Home Return")));
    // The Return at the top of the page pushes the tag down one line, so its index goes from 4 to
    // 5 below.
    QTRY_VERIFY(panel()->isOutOfDate());
    QVERIFY(panel()->windowTitle().startsWith(QStringLiteral("Markup Check (out of date")));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("Return")));
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
    // Searched again in the edited text, since the typing moved the tag.
    QTRY_COMPARE(editor->selStart(), int(editor->text().indexOf(QStringLiteral("</p>"))));
    QCOMPARE(editor->lineFromPosition(editor->selStart()), 5);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("F1")));
    QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
    QVERIFY(helpWindow()->pageText().startsWith(QStringLiteral("Check Markup")));
    helpWindow()->close();
    list->activateWindow();
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("Escape")));
    QTRY_VERIFY(!panel()->isVisible());
    QTRY_VERIFY(editor->focusWidget()->hasFocus());
}

void TstMarkupDesktop::cleanPageHidesTheList()
{
    open(QStringLiteral("a stray </p> at the start of line 5"));
    QVERIFY(sendKeys(QStringLiteral("F9")));
    // The list must be seen open first, or its being hidden at the end would prove nothing.
    QTRY_VERIFY(panel()->isVisible());
    open(QStringLiteral("a page without problems"));
    QVERIFY(sendKeys(QStringLiteral("F9")));
    QTRY_VERIFY(!panel()->isVisible());
    QCOMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" No markup problems found"));
    QVERIFY(m_fixture->prompts().asked().isEmpty());
}

QTEST_MAIN(TstMarkupDesktop)
#include "tst_markupdesktop.moc"
