// Completion as you type on a real X server with a window manager (run through
// scripts/with-desktop.sh): the keys go through the server to the editor, which keeps the keyboard
// while the list shows. What the lists hold is tested without windows in tst_html5complete.
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoComp.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/WindowFixture.h"

#include <QListWidget>
#include <QtTest>

#include <memory>

// Sends real key events to an editor in an active host window and then checks the text, the caret
// and the completion list. Before each test init() makes the window and cleanup() closes it; in
// between, load() puts in the text and the focus, and sendKeys() types. The keys take effect only
// as the event loop turns, so the checks poll with the QTRY macros instead of comparing at once. A
// check that nothing opened needs a sign that the keys have arrived first, such as the finished
// text.
class TstCompleteDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedKeys_data();
    void typedKeys();
    void listNarrowsAndWidens();
    void acceptedNamesGoOnWithTheirValues_data();
    void acceptedNamesGoOnWithTheirValues();
    void offWithTheOption();
    void classicPagesOpenNothing();

private:
    bool load(const QString &text);
    // Looked up anew at each call, since one list can give way to another between two keys. The
    // result is null while no list is open, so the tests check it before use.
    TAutoCompWin *popup() const { return m_main.widget()->findChild<TAutoCompCommands *>()->popup(); }

    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TstCompleteDesktop::initTestCase()
{
    checkDesktop();
}

void TstCompleteDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Prompts::Dialogs);
    m_main = m_fixture->makeHostWindow();
    // Keys go to the active window, so the first ones could be lost if typing began before this.
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstCompleteDesktop::cleanup()
{
    // The window goes before the fixture that made it.
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

bool TstCompleteDesktop::load(const QString &text)
{
    TzkRichEdit *editor = m_main->editor();
    editor->loadText(text);
    // The caret goes behind the last character, so the typed keys carry on the text.
    editor->setSelection(int(text.size()), 0);
    editor->setFocus();
    // The focus arrives through the event loop, and on the widget that focusWidget() names. If it
    // does not come in time the result is false, and QVERIFY in the caller ends the test.
    return QTest::qWaitFor([editor] { return editor->focusWidget()->hasFocus(); });
}

void TstCompleteDesktop::typedKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected"); // the text with the caret marked |

    const QString d = QStringLiteral("<!DOCTYPE html>\r\n");
    QTest::newRow("<vid Enter") << d << false << "less v i d Return" << d + "<VIDEO|></VIDEO>";
    QTest::newRow("<vid Tab, lower case") << d << true << "less v i d Tab" << d + "<video|></video>";
    // With the list closed by Escape, "e o" must not open it again, so Return reaches the editor
    // and breaks the line.
    QTest::newRow("Escape keeps what was typed, and the list stays closed")
        << d << false << "less v i d Escape e o Return" << d + "<video\r\n|";
    QTest::newRow("'>' closes the list and is typed") << d << true << "less b greater" << d + "<b>|";
    // One chain through three lists: "inp" gives input, the blank leads to the attributes, "typ"
    // gives type with its quotes, and "em" gives email. The caret ends behind the closing quote.
    QTest::newRow("element, attribute and value")
        << d << true << "less i n p Return space t y p Return e m Return" << d + "<input type=\"email\"|>";
    // Only the name is accepted here: Return adds the = and both quotes and leaves the caret
    // between them.
    QTest::newRow("value behind a bare =")
        << d + "<img " << true << "l o a d Return" << d + "<img loading=\"|\"";
    // Return without Down would take the row that is current when the list opens, so video has to
    // be the one after it.
    QTest::newRow("Down picks the next row")
        << d << true << "less v Down Return" << d + "<video|></video>";
    // lower is false here and in the next row, yet the CSS names are expected in small letters.
    QTest::newRow("CSS property in a style element")
        << d + "<style>\r\np { " << false << "b a c k g r Return" << d + "<style>\r\np { background: |";
    // Accepting display adds the colon and a blank, but accepting flex adds no semicolon, so the
    // keys type it.
    QTest::newRow("CSS value")
        << d + "<style>\r\np { " << false << "d i s p Return f l e x Return semicolon"
        << d + "<style>\r\np { display: flex;|";
}

void TstCompleteDesktop::typedKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, lower);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    settings().lowercaseTags = lower;
    QVERIFY(load(text));
    // All keys in one burst, faster than the event loop turns: no key may wait for the list.
    QVERIFY(sendKeys(keys));
    TzkRichEdit *editor = m_main->editor();
    // The caret is drawn into the text, so one comparison covers both.
    const auto shown = [editor] {
        QString t = editor->text();
        t.insert(editor->selStart(), QLatin1Char('|'));
        return t;
    };
    QTRY_COMPARE(shown(), expected);
    // The editor kept the keyboard and the main window the activation throughout.
    QVERIFY(editor->focusWidget()->hasFocus());
    QCOMPARE(QApplication::activeWindow(), m_main.widget());
}

void TstCompleteDesktop::listNarrowsAndWidens()
{
    settings().lowercaseTags = true;
    QVERIFY(load(QStringLiteral("<!DOCTYPE html>\r\n")));
    QVERIFY(sendKeys(QStringLiteral("less")));
    // Nothing is expected to happen, so there is no state to poll for and a fixed wait has to do.
    QTest::qWait(100);
    QVERIFY(!popup()); // "<" alone opens nothing
    QVERIFY(sendKeys(QStringLiteral("s")));
    QTRY_VERIFY(popup() && popup()->isVisible());
    // The same list is read through the next keys: typing has to refill it, not open another.
    QPointer<TAutoCompWin> list = popup();
    // The row count for "<s" is what BackSpace must bring back after "<se".
    const int all = list->box()->count();
    QCOMPARE(list->box()->item(0)->text(), QStringLiteral("<s></s>"));
    QVERIFY(sendKeys(QStringLiteral("e")));
    QTRY_COMPARE(list->box()->count(), 3); // search, section, select
    QVERIFY(sendKeys(QStringLiteral("BackSpace")));
    QTRY_COMPARE(list->box()->count(), all);
    QVERIFY(sendKeys(QStringLiteral("space")));
    // A blank behind "<s" ends the element list; the attribute list of s takes its place.
    QTRY_VERIFY(popup() && popup()->list().kind == autocomp::ListKind::Attributes);
    QVERIFY(sendKeys(QStringLiteral("slash")));
    QTRY_VERIFY(!popup());
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("<!DOCTYPE html>\r\n<s /"));
}

void TstCompleteDesktop::acceptedNamesGoOnWithTheirValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("attribute") << "<!DOCTYPE html>\r\n<input " << "t y p Return" << "button";
    QTest::newRow("CSS property") << "<!DOCTYPE html>\r\n<style>\r\np { " << "f l o a t Return" << "inherit";
}

void TstCompleteDesktop::acceptedNamesGoOnWithTheirValues()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, firstRow);
    settings().lowercaseTags = true;
    QVERIFY(load(text));
    QVERIFY(sendKeys(keys));
    // The kind is part of the condition because the list of names may still be up when polling
    // starts.
    QTRY_VERIFY(popup() && popup()->list().kind == autocomp::ListKind::Values);
    QCOMPARE(popup()->box()->item(0)->text(), firstRow);
    QCOMPARE(QApplication::activeWindow(), m_main.widget());
}

void TstCompleteDesktop::offWithTheOption()
{
    settings().completeAsYouType = false;
    QVERIFY(load(QStringLiteral("<!DOCTYPE html>\r\n")));
    QVERIFY(sendKeys(QStringLiteral("less v i d Return")));
    // With no list to take it, Return breaks the line. Once that break is in the text all the keys
    // have been handled, so the check for no list below means something.
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("<!DOCTYPE html>\r\n<vid\r\n"));
    QVERIFY(!popup());
}

void TstCompleteDesktop::classicPagesOpenNothing()
{
    // The text has no HTML5 doctype, which is what makes the page a classic one.
    QVERIFY(load(QStringLiteral("<html>\r\n")));
    QVERIFY(sendKeys(QStringLiteral("less v i d Return")));
    QTRY_COMPARE(m_main->editor()->text(), QStringLiteral("<html>\r\n<vid\r\n"));
    QVERIFY(!popup());
}

QTEST_MAIN(TstCompleteDesktop)
#include "tst_completedesktop.moc"
