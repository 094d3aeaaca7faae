// Find in Files at the keyboard on a real X server with a window manager (run through
// scripts/with-desktop.sh): Ctrl+Shift+G, the text, Enter, Enter opens the file holding it with
// the occurrence selected; F3 goes on to the next row; Escape in the list hides it.
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "findfiles/FindInFilesDialog.h"
#include "findfiles/FindInFilesPanel.h"
#include "support/DesktopKeys.h"
#include "support/DesktopWindow.h"
#include "support/ModalWatcher.h"
#include "support/WindowFixture.h"
#include "FixtureTree.h"

#include <QtTest>

#include <memory>

class TstFindInFilesDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterEnterOpensTheFile();

private:
    std::unique_ptr<WindowFixture> m_fixture;
    HostWindow m_main;
};

void TstFindInFilesDesktop::initTestCase()
{
    checkDesktop();
}

void TstFindInFilesDesktop::init()
{
    m_fixture = std::make_unique<WindowFixture>(WindowFixture::Prompts::Dialogs);
    m_main = m_fixture->makeHostWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.widget()));
}

void TstFindInFilesDesktop::cleanup()
{
    closeDesktopWindow(m_main);
    m_fixture.reset();
}

void TstFindInFilesDesktop::enterEnterOpensTheFile()
{
    // The document's folder is where the search looks first.
    const QString tree = m_fixture->env().path(QStringLiteral("site"));
    QVERIFY(copyFixtureTree(tree));
    m_main->documents().openDocument(tree + QStringLiteral("/style.css"));
    TzkRichEdit *editor = m_main->editor();
    editor->setFocus();
    QTRY_VERIFY(editor->focusWidget()->hasFocus());

    ModalWatcher watcher([](QWidget *dialog) {
        if (qobject_cast<FindInFilesDialog *>(dialog) && QApplication::activeWindow() == dialog)
            sendKeys(QStringLiteral("w o r l d Return"));
    });
    QVERIFY(sendKeys(QStringLiteral("ctrl+shift+g")));
    QTRY_VERIFY(!watcher.seen().isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(watcher.forced(), 0);

    FindInFilesPanel *panel = m_main.widget()->findChild<FindInFilesPanel *>();
    QTRY_VERIFY(!panel->isSearching());
    QCOMPARE(panel->model()->rowCount(), 1);
    QTRY_VERIFY(panel->list()->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("Return")));
    QTRY_COMPARE(m_main->doc().fileName, tree + QStringLiteral("/index.htm"));
    QCOMPARE(editor->selectedText(), QStringLiteral("World"));
    QTRY_VERIFY(editor->focusWidget()->hasFocus());

    // F3 with no row after the last one says so and leaves the document as it is.
    QVERIFY(sendKeys(QStringLiteral("F3")));
    QTRY_COMPARE(WindowFixture::panel(*m_main.widget(), 0), QStringLiteral(" No more results"));
    QCOMPARE(editor->selectedText(), QStringLiteral("World"));

    panel->list()->setFocus();
    QTRY_VERIFY(panel->list()->hasFocus());
    QVERIFY(sendKeys(QStringLiteral("Escape")));
    QTRY_VERIFY(panel->isHidden());
}

QTEST_MAIN(TstFindInFilesDesktop)
#include "tst_findinfilesdesktop.moc"
