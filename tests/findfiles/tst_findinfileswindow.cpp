// Find in Files in the main window (offscreen): the dialog's defaults and texts, the docked list
// filling from a search of the fixture tree, opening a row, F3 in the editor and Escape in the list.
#include "app/Document.h"
#include "app/FeatureHost.h"
#include "editor/zkRichEdit.h"
#include "findfiles/FindInFilesDialog.h"
#include "findfiles/FindInFilesPanel.h"
#include "folders/FileForm.h"
#include "platform/AppPaths.h"
#include "support/ModalWatcher.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"
#include "FixtureTree.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Drives Find in Files through a real main window. init() copies the fixture tree and then builds
// the window; runDialog() triggers the menu action and hands the modal dialog to the test's
// handler; afterwards the test looks at the docked panel or the open document. The handler runs
// while the action is still being triggered, so results leave it through variables captured by
// reference. A search can still be running when the dialog has closed, so tests wait for
// isSearching() to turn false before they read rows or press keys.
class TstFindInFilesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startFolder_data();
    void startFolder();
    void dialogTextsFit();
    void browseChoosesTheFolder();
    void searchFillsTheListAndOpensRows();
    void escapeHidesTheList();

private:
    // No slash at the end: callers append parts such as "/sub/deep.php". Valid only while
    // m_fixture exists.
    QString tree() const { return m_fixture->env().path(QStringLiteral("site")); }
    // Looked up by type on each call. findChild() also finds hidden widgets, so a test can ask the
    // result whether it is hidden.
    FindInFilesPanel *panel() const { return m_main.widget()->findChild<FindInFilesPanel *>(); }
    /** Ctrl+Shift+G's dialog: handle() fills it in and closes it. */
    void runDialog(const std::function<void(FindInFilesDialog *)> &handle);

    std::unique_ptr<WindowFixture> m_fixture;
    // Declared after m_fixture, so it is also destroyed first if cleanup() has not emptied it.
    HostWindow m_main;
};

void TstFindInFilesWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(copyFixtureTree(tree()));
    m_main = m_fixture->makeHostWindow();
}

void TstFindInFilesWindow::cleanup()
{
    // The window goes first, while the fixture that made it is still there.
    m_main.reset();
    m_fixture.reset();
}

void TstFindInFilesWindow::runDialog(const std::function<void(FindInFilesDialog *)> &handle)
{
    // The watcher must exist before trigger(): the checks below run as soon as trigger() returns
    // and expect the dialog to have come and gone. Another kind of dialog would reach the handler
    // as a null pointer.
    ModalWatcher watcher([&](QWidget *dialog) { handle(qobject_cast<FindInFilesDialog *>(dialog)); });
    m_main->require(QStringLiteral("FindInFiles1"))->trigger();
    QCOMPARE(watcher.forced(), 0);
    // Exactly one dialog may appear. A failed check returns from this helper only; the calling
    // test goes on, already marked as failed.
    QCOMPARE(watcher.seen().size(), 1);
}

void TstFindInFilesWindow::startFolder_data()
{
    QTest::addColumn<QString>("shown"); // "home", "document" or "bar"
    QTest::newRow("home for an untitled document") << "home";
    QTest::newRow("the document's folder") << "document";
    QTest::newRow("the folder bar's folder before the document's") << "bar";
}

// The cases build on each other: "home" opens nothing, "document" opens sub/deep.php and expects
// sub, and "bar" does that too and then moves the folder bar to sub/more, which has to win.
void TstFindInFilesWindow::startFolder()
{
    QFETCH(QString, shown);
    QString expected = AppPaths::homeFolder();
    if (shown != QStringLiteral("home")) {
        m_main->documents().openDocument(tree() + QStringLiteral("/sub/deep.php"));
        expected = tree() + QStringLiteral("/sub");
    }
    if (shown == QStringLiteral("bar")) {
        m_main->require(QStringLiteral("FolderBar1"))->trigger();
        m_main.widget()->findChild<TFileView *>()->locateFolder(tree() + QStringLiteral("/sub/more"));
        expected = tree() + QStringLiteral("/sub/more");
    }
    QString folder;
    runDialog([&](FindInFilesDialog *dialog) {
        folder = dialog->folderEdit()->text();
        QCOMPARE(dialog->maskEdit()->text(), QStringLiteral("*.htm;*.html;*.css;*.js;*.php;*.txt"));
        QVERIFY(dialog->subfoldersBox()->isChecked());
        QVERIFY(!dialog->matchCaseBox()->isChecked());
        QVERIFY(!dialog->findButton()->isEnabled()); // no text yet
        dialog->reject();
    });
    // Cleaned on both sides, so a slash at the end of either path makes no difference.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(expected));
    QVERIFY(panel()->isHidden());
}

void TstFindInFilesWindow::dialogTextsFit()
{
    WideApplicationFont wide;
    // Starts out non-empty, so the test fails if the handler never ran to replace it.
    QStringList cut{QStringLiteral("not shown")};
    runDialog([&](FindInFilesDialog *dialog) {
        cut = cutOffTexts(dialog);
        dialog->reject();
    });
    QCOMPARE(cut, QStringList());
}

void TstFindInFilesWindow::browseChoosesTheFolder()
{
    // Set before the click, because the folder has to be in the edit as soon as click() returns.
    m_fixture->prompts().answerFolder(tree() + QStringLiteral("/sub"));
    QString folder;
    runDialog([&](FindInFilesDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        folder = dialog->folderEdit()->text();
        dialog->reject();
    });
    QCOMPARE(folder, tree() + QStringLiteral("/sub"));
}

void TstFindInFilesWindow::searchFillsTheListAndOpensRows()
{
    runDialog([&](FindInFilesDialog *dialog) {
        dialog->textEdit()->setText(QStringLiteral("hello"));
        dialog->folderEdit()->setText(tree());
        // No reject() here: the button closes the dialog itself and starts the search.
        dialog->findButton()->click();
    });
    FindInFilesPanel *list = panel();
    QVERIFY(list->isVisible());
    QTRY_VERIFY(!list->isSearching());
    QCOMPARE(list->model()->rowCount(), 7);
    QCOMPARE(list->windowTitle(), QStringLiteral("Find in Files - 7 matches (8 files searched)"));
    QCOMPARE(list->model()->rowText(0), QString::fromUtf8("about.html:2: <p>café HÉLLO hello</p>"));
    QCOMPARE(list->list()->currentIndex().row(), 0);

    // Enter on a row opens its file with the occurrence selected; the editor takes the focus.
    list->list()->setCurrentIndex(list->model()->index(1));
    // The signal is emitted directly, so the test does not depend on which key or click the
    // platform's style uses to activate a row.
    emit list->list()->activated(list->list()->currentIndex());
    TzkRichEdit *editor = m_main->editor();
    QCOMPARE(m_main->doc().fileName, tree() + QStringLiteral("/index.htm"));
    QCOMPARE(editor->selectedText(), QStringLiteral("Hello"));
    // Lines count from 0 here. Row 1 is on the first line of index.htm and row 2 on its second;
    // row 3 is in notes.txt.
    QCOMPARE(editor->lineFromPosition(editor->selStart()), 0);

    // F3 in the editor goes on to the next row, in the same file and then in the next one.
    QTest::keyClick(editor->focusWidget(), Qt::Key_F3);
    QCOMPARE(list->list()->currentIndex().row(), 2);
    QCOMPARE(editor->selectedText(), QStringLiteral("hello"));
    QCOMPARE(editor->lineFromPosition(editor->selStart()), 1);
    QTest::keyClick(editor->focusWidget(), Qt::Key_F3);
    QCOMPARE(m_main->doc().fileName, tree() + QStringLiteral("/notes.txt"));
    QCOMPARE(editor->selectedText(), QStringLiteral("hello"));

    // With the list hidden F3 is Find Next again: the editor's own search goes on.
    list->hide();
    // Back to the start, so Find Next has the whole text ahead of it. The file name checked below
    // would change if F3 still stepped on to a row of another file.
    editor->setSelection(0, 0);
    QTest::keyClick(editor->focusWidget(), Qt::Key_F3);
    QCOMPARE(m_main->doc().fileName, tree() + QStringLiteral("/notes.txt"));
}

void TstFindInFilesWindow::escapeHidesTheList()
{
    runDialog([&](FindInFilesDialog *dialog) {
        dialog->textEdit()->setText(QStringLiteral("hello"));
        dialog->folderEdit()->setText(tree());
        dialog->findButton()->click();
    });
    FindInFilesPanel *list = panel();
    QTRY_VERIFY(!list->isSearching());
    // Sent to the list view inside the panel; it is the whole panel that must hide.
    QTest::keyClick(list->list(), Qt::Key_Escape);
    QVERIFY(list->isHidden());
}

QTEST_MAIN(TstFindInFilesWindow)
#include "tst_findinfileswindow.moc"
