// Tag pairs in the main window on a real X server (run through scripts/with-desktop.sh): the keys
// go through the server to the editor as a user types them.
#include "app/ActionIds.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/MarkedText.h"
#include "support/WindowFixture.h"

#include <QtTest>

#include <memory>

// Drives the editor in a real window and checks tag closing, the jump between paired tags and the
// marking of a pair. Before each test row a new fixture and main window are set up, and the window
// must be active before keys are sent. The tests then load marked text, send keys and poll the
// editor until the result appears, because the keys arrive through the event loop some time after
// sending.
class TstTagPairsDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingClosesTags_data();
    void typingClosesTags();
    void ctrlMJumpsBetweenThePair();
    void thePairAtTheCaretIsMarked();

private:
    /** Loads the marked text into the new web page, which has the focus afterwards. */
    bool load(const QString &text);

    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TstTagPairsDesktop::initTestCase()
{
    checkDesktop();
}

void TstTagPairsDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_main = WindowFixture::makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstTagPairsDesktop::cleanup()
{
    // The window goes first, while the fixture set up before it still exists.
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

bool TstTagPairsDesktop::load(const QString &text)
{
    TzkRichEdit *editor = m_main->editor();
    marked::load(*editor, text);
    editor->setFocus();
    // Focus may rest on a child widget, so the wait asks the one that focusWidget() names. A
    // timeout gives false, which callers must check before sending keys.
    return QTest::qWaitFor([editor] { return editor->focusWidget()->hasFocus(); });
}

void TstTagPairsDesktop::typingClosesTags_data()
{
    QTest::addColumn<bool>("textDocument");
    QTest::addColumn<bool>("closeTags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on") << false << true << "<ul><li>one</li>";
    QTest::newRow("off") << false << false << "<ul><li>one</";
    // Closing is switched on here too, so the bare slash shows that the document kind alone can
    // prevent it.
    QTest::newRow("text document") << true << true << "<ul><li>one</";
}

void TstTagPairsDesktop::typingClosesTags()
{
    QFETCH(bool, textDocument);
    QFETCH(bool, closeTags);
    QFETCH(QString, expected);
    // Set in every row, so no row depends on the value an earlier one left.
    settings().closeTags = closeTags;
    if (textDocument)
        m_main->action(QLatin1String(ActionId::New1))->trigger();
    QVERIFY(load(QString()));
    QVERIFY(sendKeys(QStringLiteral("less u l greater less l i greater o n e less slash")));
    QTRY_COMPARE(m_main->editor()->text(), expected);
    // Typing goes on after the closing tag.
    QVERIFY(sendKeys(QStringLiteral("x")));
    QTRY_COMPARE(m_main->editor()->text(), expected + QLatin1Char('x'));
}

void TstTagPairsDesktop::ctrlMJumpsBetweenThePair()
{
    QVERIFY(load(QStringLiteral("<di|v>\r\n<p>x</p>\r\n</div>")));
    QVERIFY(sendKeys(QStringLiteral("ctrl+m")));
    QTRY_COMPARE(marked::show(*m_main->editor()), QStringLiteral("<div>\r\n<p>x</p>\r\n|</div>"));
    // Lines count from 0: two line breaks precede the end tag.
    QCOMPARE(m_main->editor()->lineFromPosition(m_main->editor()->selStart()), 2);
    QVERIFY(sendKeys(QStringLiteral("ctrl+m")));
    QTRY_COMPARE(marked::show(*m_main->editor()), QStringLiteral("|<div>\r\n<p>x</p>\r\n</div>"));
}

void TstTagPairsDesktop::thePairAtTheCaretIsMarked()
{
    TzkRichEdit *editor = m_main->editor();
    // Called again on each poll; pairs are start and length.
    const auto marks = [editor] { return editor->tagPairMarks(0, editor->textLength()); };
    using Ranges = QList<QPair<int, int>>;
    QVERIFY(load(QStringLiteral("<div>\r\n<p>xy</p>\r\n</div>|")));
    // The end tag starts at 18: 5 for the start tag, 2 for the line break, 9 for the paragraph, 2
    // for the next break.
    QTRY_COMPARE(marks(), (Ranges{{0, 5}, {18, 6}}));
    // Right after <p>, then between x and y (in no tag), then inside </div>.
    QVERIFY(sendKeys(QStringLiteral("ctrl+Home Down Right Right Right")));
    // The second line starts at 7, so three steps right put the caret at 10, where the paragraph's
    // start tag ends.
    QTRY_COMPARE(marks(), (Ranges{{7, 3}, {12, 4}}));
    QVERIFY(sendKeys(QStringLiteral("Right")));
    QTRY_COMPARE(marks(), Ranges());
    QVERIFY(sendKeys(QStringLiteral("Down")));
    QTRY_COMPARE(marks(), (Ranges{{0, 5}, {18, 6}}));
}

QTEST_MAIN(TstTagPairsDesktop)
#include "tst_tagpairsdesktop.moc"
