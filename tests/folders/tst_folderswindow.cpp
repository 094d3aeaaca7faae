// The folder bar in the main window: F4, start-up and close settings, opening from the file list,
// the status line, Locate Current File, and the file list control on its own.
#include "app/Settings.h"
#include "controls/PictureViewer.h"
#include "editor/zkRichEdit.h"
#include "folders/FileForm.h"
#include "folders/FileListModel.h"
#include "folders/FolderBar.h"
#include "folders/FolderTreeModel.h"
#include "folders/zkFileListView.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/ModalWatcher.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Drives a real main window through its folder bar, one private slot per scenario, with Qt Test
// calling each slot. A fresh fixture and a small site folder are made before each run, and most
// tests then write the bar's settings, open the window and act on the pane by clicks, keys or menu
// actions. The bar reads its settings while the window is being made, so they have to be stored
// first. Checks compare list, tree, menu, status line and editor, because one action has to keep
// several of them in step.
class TstFoldersWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f4ShowsAndHidesTheBar();
    void startAndCloseKeepTheSettings();
    void doubleClickOpensTextFiles();
    void doubleClickShowsPictures();
    void doubleClickEntersFolders();
    void onlyRegularFilesOpen();
    void cancelledSaveQuestionKeepsTheDocument();
    void statusLineShowsTheSelection();
    void statusGoesWithTheListedItems();
    void folderLinksKeepTreeAndListTogether_data();
    void folderLinksKeepTreeAndListTogether();
    void refreshReloadsTreeAndList();
    void locateCurrentFile();
    void treeKeepsNamesInView_data();
    void treeKeepsNamesInView();
    void folderOpenedAsDocument();
    void saveAsRefreshesTheList();
    void masksFromTheViewMenu();
    void fileListControl();

private:
    /** Stores the values the folder bar reads, with the bar shown at start. */
    void storeBarSettings(const QString &folder, const QString &root, int mask);
    // Null until the bar has been shown for the first time.
    static TFileView *pane(FeatureHost &main);
    static void doubleClickRow(TzkFileListView *list, int row);
    static int rowOf(TzkFileListView *list, const QString &path);

    // Owns the temporary files, the settings and the prepared prompt answers of one test. Windows
    // made from it are locals of the tests, so they are gone before cleanup() resets it.
    std::unique_ptr<WindowFixture> m_fixture;
};

// Qt Test calls this before every test function and again before every data row, so a test may
// change or delete these files freely. The sizes and types matter: a.txt holds the 5 bytes that
// the status line test expects, and logo.png has to be a picture that really loads.
void TstFoldersWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->env().writeFile(QStringLiteral("site/index.htm"), "<html></html>");
    m_fixture->env().writeFile(QStringLiteral("site/a.txt"), "hello");
    m_fixture->env().writeFile(QStringLiteral("site/pages/p.htm"), "<p>page</p>");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_fixture->env().path(QStringLiteral("site/logo.png"))));
}

// Runs after each test, also after a failed one, so no files or settings carry over to the next.
void TstFoldersWindow::cleanup()
{
    m_fixture.reset();
}

// Has to run before makeHostWindow(). An empty root gives the drive tree, any other root limits
// the tree to that folder. The mask is the index of the pane's mask item: 0 lists all files, 1
// leaves pictures out, 2 adds them. Calling it again overwrites all seven values.
void TstFoldersWindow::storeBarSettings(const QString &folder, const QString &root, int mask)
{
    SettingsKey key(SettingsKeys::path(), true);
    key.writeDword(QStringLiteral("NoLoadFolders"), 0);
    key.writeDword(QStringLiteral("ShowFolders"), 1);
    key.writeString(QStringLiteral("Folder"), folder);
    key.writeString(QStringLiteral("FolderRoot"), root);
    key.writeDword(QStringLiteral("FolderWidth"), 220);
    key.writeDword(QStringLiteral("FolderHeight"), 120);
    key.writeDword(QStringLiteral("FolderMask"), quint32(mask));
    // Closing the key reports whether the writes succeeded; otherwise a test could run on default
    // settings and fail somewhere misleading.
    QVERIFY(key.close().ok());
}

// Searches the whole widget tree below the main window, so the result is null as long as no pane
// has been created. Tests that store the settings first can use it straight after the window is
// made.
TFileView *TstFoldersWindow::pane(FeatureHost &main)
{
    return main.mainWindow().findChild<TFileView *>();
}

// Sends a single click and then a double click to the viewport, as the item view gets its mouse
// events there and not on its frame. The row has to be a listed one, so paths go through rowOf()
// first.
void TstFoldersWindow::doubleClickRow(TzkFileListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    // visualRect() is in viewport coordinates, so a row scrolled out of sight would give a point
    // outside the viewport and the click would miss it.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Takes a full path and gives -1 when the list does not show it, whether it is missing on disk,
// filtered out by the mask or not read yet.
int TstFoldersWindow::rowOf(TzkFileListView *list, const QString &path)
{
    return list->fileModel()->rowOfPath(path);
}

// No settings are stored here, so the window starts with the bar hidden, no pane made, and the
// Window menu and mask items disabled.
void TstFoldersWindow::f4ShowsAndHidesTheBar()
{
    // Created ahead of the window, and so destroyed after it, to have the pane laid out in this
    // font when cutOffTexts() looks for clipped labels.
    const WideApplicationFont wide;
    auto main = m_fixture->makeHostWindow();
    QWidget *host = main.widget()->findChild<QWidget *>(QStringLiteral("FormDisplay1"));
    QVERIFY(host);
    QVERIFY(host->isHidden());
    QVERIFY(!pane(*main));
    QVERIFY(!main->menu(TopMenu::Window)->menuAction()->isEnabled());
    QVERIFY(!main->action(QStringLiteral("FileMask1"))->isEnabled());

    QTest::keyClick(main->editor()->focusWidget(), Qt::Key_F4);
    QVERIFY(host->isVisible());
    TFileView *view = pane(*main);
    QVERIFY(view);
    QVERIFY(main->action(QStringLiteral("FolderBar1"))->isChecked());
    QVERIFY(main->menu(TopMenu::Window)->menuAction()->isEnabled());
    for (const char *name : {"FileMask1", "LocateCurrentFile1", "RefreshFolders1"})
        QVERIFY2(main->action(QLatin1String(name))->isEnabled(), name);
    // The bar has to open at a usable width even though no width was stored.
    QVERIFY(host->width() >= 140);
    // Showing the bar must not take the focus from the text; the next F4 is again sent to the
    // editor's focus widget.
    QVERIFY(main->editor()->hasFocus());
    QCOMPARE(cutOffTexts(view), QStringList());

    QTest::keyClick(main->editor()->focusWidget(), Qt::Key_F4);
    QVERIFY(host->isHidden());
    QVERIFY(!main->action(QStringLiteral("FolderBar1"))->isChecked());
    QVERIFY(!main->menu(TopMenu::Window)->menuAction()->isEnabled());

    // The pane is made once and keeps its state; its close button hides it.
    QTest::keyClick(main->editor()->focusWidget(), Qt::Key_F4);
    // The same pointer as after the first F4 proves that the pane was hidden and shown again, not
    // built anew.
    QCOMPARE(pane(*main), view);
    view->butClose->click();
    QVERIFY(host->isHidden());
}

// A round trip: stored values have to appear in the pane, and closing the window has to write back
// the current ones. Folders are stored without a final slash but read back with one, for example
// site/pages becomes site/pages/.
void TstFoldersWindow::startAndCloseKeepTheSettings()
{
    const QString site = m_fixture->env().path(QStringLiteral("site/"));
    storeBarSettings(m_fixture->env().path(QStringLiteral("site/pages")), m_fixture->env().path(QStringLiteral("site")), 0);
    {
        auto main = m_fixture->makeHostWindow();
        TFileView *view = pane(*main);
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->FileList->folder(), site + QStringLiteral("pages/"));
        // The view holds a plain item model pointer; the cast gives access to root(), pathOf() and
        // locate(), which turn indexes into paths and back.
        auto *tree = qobject_cast<FolderTreeModel *>(view->DirTree->model());
        QCOMPARE(tree->root(), site);
        QCOMPARE(tree->pathOf(view->DirTree->currentIndex()), site + QStringLiteral("pages/"));
        QVERIFY(view->maskItems[0]->isChecked());
        QVERIFY(main->action(QStringLiteral("AllFiles1"))->isChecked());
        QCOMPARE(main.widget()->findChild<QWidget *>(QStringLiteral("FormDisplay1"))->width(), 220);
        QCOMPARE(view->DirTree->height(), 120);

        // Changes the mask from 0 to 2 so that the value found after closing can only come from
        // this session. The menu item has to follow the pane's own item.
        view->maskItems[2]->trigger();
        QVERIFY(main->action(QStringLiteral("WebTextImageFiles1"))->isChecked());
        // Closing writes the settings, and the end of the block destroys the window before the key
        // is opened for reading.
        main.widget()->close();
    }
    SettingsKey key(SettingsKeys::path(), false);
    // Comparing with an optional tells a missing value from a stored one: an absent ShowFolders
    // would be empty and not equal to 1.
    QCOMPARE(key.readDword(QStringLiteral("ShowFolders")), std::optional<quint32>(1));
    QCOMPARE(key.readString(QStringLiteral("Folder")), std::optional<QString>(site + QStringLiteral("pages/")));
    QCOMPARE(key.readString(QStringLiteral("FolderRoot")), std::optional<QString>(site));
    QCOMPARE(key.readDword(QStringLiteral("FolderMask")), std::optional<quint32>(2));
    QCOMPARE(key.readDword(QStringLiteral("FolderWidth")), std::optional<quint32>(220));

    // A stored folder that no longer exists falls back to the home folder.
    storeBarSettings(m_fixture->env().path(QStringLiteral("gone")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    QCOMPARE(pane(*main)->FileList->folder(), m_fixture->env().path(QStringLiteral("home/")));
}

// Covers both ways of opening from the list. The text, the document's file name and the focus all
// have to move to the opened file.
void TstFoldersWindow::doubleClickOpensTextFiles()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    TzkFileListView *list = pane(*main)->FileList;
    const QString file = m_fixture->env().path(QStringLiteral("site/a.txt"));
    doubleClickRow(list, rowOf(list, file));
    QCOMPARE(main->editor()->text(), QStringLiteral("hello"));
    QCOMPARE(main->doc().fileName, file);
    QVERIFY(main->editor()->hasFocus());
    // Opening from the list also moves the Open dialog to the file's folder, here without the
    // final slash that the list uses.
    QCOMPARE(main->documents().openDialog().folder, m_fixture->env().path(QStringLiteral("site")));

    // Enter in the list opens the selected file too.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(rowOf(list, m_fixture->env().path(QStringLiteral("site/index.htm"))), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(main->editor()->text(), QStringLiteral("<html></html>"));
}

// A picture goes to the viewer and never reaches the editor. Mask 2 is needed, since under mask 1
// logo.png is not listed and rowOf() would give -1.
void TstFoldersWindow::doubleClickShowsPictures()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 2);
    auto main = m_fixture->makeHostWindow();
    main->editor()->setText(QStringLiteral("typed"));
    TzkFileListView *list = pane(*main)->FileList;
    bool pictureLoaded = false;
    // Has to exist before the double click: the viewer is modal, so doubleClickRow() does not
    // return until the dialog closes. The callback notes whether the picture loaded and then
    // rejects the dialog, keeping the result in a local that outlives it.
    ModalWatcher watcher([&](QWidget *dialog) {
        auto *viewer = qobject_cast<TPictureViewer *>(dialog);
        pictureLoaded = viewer && viewer->loaded();
        qobject_cast<QDialog *>(dialog)->reject();
    });
    doubleClickRow(list, rowOf(list, m_fixture->env().path(QStringLiteral("site/logo.png"))));
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(pictureLoaded);
    QCOMPARE(watcher.forced(), 0);
    // No save question: the document stays as it was.
    QCOMPARE(main->editor()->text(), QStringLiteral("typed"));
    QVERIFY(m_fixture->prompts().asked().isEmpty());
}

// The tree is rooted at site, so pages lies inside it and can be selected there. Entering the
// folder from the list has to move the tree's current item too.
void TstFoldersWindow::doubleClickEntersFolders()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), m_fixture->env().path(QStringLiteral("site")), 1);
    auto main = m_fixture->makeHostWindow();
    TFileView *view = pane(*main);
    TzkFileListView *list = view->FileList;
    doubleClickRow(list, rowOf(list, m_fixture->env().path(QStringLiteral("site/pages"))));
    QCOMPARE(list->folder(), m_fixture->env().path(QStringLiteral("site/pages/")));
    auto *tree = qobject_cast<FolderTreeModel *>(view->DirTree->model());
    QCOMPARE(tree->pathOf(view->DirTree->currentIndex()), m_fixture->env().path(QStringLiteral("site/pages/")));
}

// The kind of file is checked at the moment of opening, not when the list was read. In both cases
// the editor keeps its text and no message appears.
void TstFoldersWindow::onlyRegularFilesOpen()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    const QString before = main->editor()->text();
    TzkFileListView *list = pane(*main)->FileList;
    const QString file = m_fixture->env().path(QStringLiteral("site/a.txt"));
    // Taken while a.txt is still a regular file. The list is not refreshed afterwards, so the same
    // row keeps pointing at the path while the thing on disk changes.
    const int row = rowOf(list, file);
    // Since the list was read the file became a pipe (reading it would wait for a writer), then vanished.
    QVERIFY(QFile::remove(file));
    QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    doubleClickRow(list, row);
    QCOMPARE(main->editor()->text(), before);
    QVERIFY(QFile::remove(file));
    doubleClickRow(list, row);
    QCOMPARE(main->editor()->text(), before);
    QVERIFY(m_fixture->prompts().asked().isEmpty());
}

// Cancel has to stop the opening altogether: one question is asked and the typed text stays.
void TstFoldersWindow::cancelledSaveQuestionKeepsTheDocument()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    main->editor()->setText(QStringLiteral("unsaved work"));
    main->editor()->setModified(true);
    // Prepared before the double click, because the question is asked while that click is being
    // handled.
    m_fixture->prompts().answerMessage(MsgCancel);
    TzkFileListView *list = pane(*main)->FileList;
    doubleClickRow(list, rowOf(list, m_fixture->env().path(QStringLiteral("site/a.txt"))));
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().first().caption, QStringLiteral("Save Changes"));
    QCOMPARE(main->editor()->text(), QStringLiteral("unsaved work"));
}

// The first panel describes the selected item while the list has the focus. The text starts with a
// space, and the size stands in square brackets: "hello" gives [5 bytes], a folder leaves the
// brackets empty.
void TstFoldersWindow::statusLineShowsTheSelection()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    TzkFileListView *list = pane(*main)->FileList;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(rowOf(list, m_fixture->env().path(QStringLiteral("site/a.txt"))), 0));
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QStringLiteral(" a.txt, plain text document [5 bytes]"));
    list->setCurrentIndex(list->model()->index(rowOf(list, m_fixture->env().path(QStringLiteral("site/pages"))), 0));
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QStringLiteral(" pages, File Folder []"));
    // Moving the focus back to the editor clears the panel although the item in the list stays
    // selected.
    main->editor()->setFocus();
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QString());
}

// Details must not outlive the items they describe. Later steps first check that the panel is
// filled, so that an empty panel afterwards shows it was cleared and not merely never set.
void TstFoldersWindow::statusGoesWithTheListedItems()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    TFileView *view = pane(*main);
    TzkFileListView *list = view->FileList;
    list->setFocus();
    // Entering a folder lists other items: the details of the one left are gone.
    doubleClickRow(list, rowOf(list, m_fixture->env().path(QStringLiteral("site/pages"))));
    QCOMPARE(list->folder(), m_fixture->env().path(QStringLiteral("site/pages/")));
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QString());
    // So does choosing another folder in the tree, and a refresh.
    list->setCurrentIndex(list->model()->index(rowOf(list, m_fixture->env().path(QStringLiteral("site/pages/p.htm"))), 0));
    QVERIFY(!WindowFixture::panel(*main.widget(), 0).isEmpty());
    // Stands for choosing a folder in the tree: it moves the list from site/pages/ to site/.
    view->locateFolder(m_fixture->env().path(QStringLiteral("site")));
    QCOMPARE(list->folder(), m_fixture->env().path(QStringLiteral("site/")));
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QString());
    list->setCurrentIndex(list->model()->index(rowOf(list, m_fixture->env().path(QStringLiteral("site/a.txt"))), 0));
    QVERIFY(!WindowFixture::panel(*main.widget(), 0).isEmpty());
    view->butRefresh->click();
    QCOMPARE(WindowFixture::panel(*main.widget(), 0), QString());
}

// The rows differ in how much the tree can show. With the root at site/pages, following the link
// up to site can leave the tree's root, so no tree item would match the list.
void TstFoldersWindow::folderLinksKeepTreeAndListTogether_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("drive tree") << QString();
    QTest::newRow("folder root") << "site";
    QTest::newRow("root at the links") << "site/pages";
}

// Follows links that lead back to the same folder and to its parent. Tree and list have to agree
// on the path as text, while the real target is checked by canonical path, so either spelling of a
// linked folder is accepted.
void TstFoldersWindow::folderLinksKeepTreeAndListTogether()
{
    QFETCH(QString, root);
    const QString site = m_fixture->env().path(QStringLiteral("site"));
    const QString pages = m_fixture->env().path(QStringLiteral("site/pages"));
    // pages/self points at pages itself and pages/up at site, so both form loops. A tree that
    // walked through links without a limit would never finish.
    QVERIFY(QFile::link(pages, pages + QStringLiteral("/self")));
    QVERIFY(QFile::link(site, pages + QStringLiteral("/up")));
    storeBarSettings(pages, root.isEmpty() ? root : m_fixture->env().path(root), 1);
    auto main = m_fixture->makeHostWindow();
    TFileView *view = pane(*main);
    TzkFileListView *list = view->FileList;
    auto *tree = qobject_cast<FolderTreeModel *>(view->DirTree->model());
    // Both paths end in a slash, so the prefix test compares whole folder names: a folder
    // site/pages2/ would not count as lying below site/pages/. An empty tree selection passes only
    // when the listed folder is outside the root.
    const auto sameFolder = [&] {
        // The tree shows the listed folder, or none when the folder lies outside its root.
        const QModelIndex current = view->DirTree->currentIndex();
        return current.isValid() ? tree->pathOf(current) == list->folder() : !list->folder().startsWith(tree->root());
    };
    // The listed folder ends in a slash, so the name is simply appended. The row is looked up
    // afresh on each call, since every step replaces the list's contents.
    const auto follow = [&](const QString &name) {
        const int row = rowOf(list, list->folder() + name);
        QVERIFY(row >= 0);
        doubleClickRow(list, row);
    };
    follow(QStringLiteral("self"));
    QVERIFY(sameFolder());
    // Canonical paths resolve the links, so site/pages/self/ and site/pages/ compare equal here.
    QCOMPARE(QFileInfo(list->folder()).canonicalFilePath(), QFileInfo(pages).canonicalFilePath());
    follow(QStringLiteral("up"));
    QVERIFY2(sameFolder(), qPrintable(list->folder()));
    QCOMPARE(QFileInfo(list->folder()).canonicalFilePath(), QFileInfo(site).canonicalFilePath());
    follow(QStringLiteral("pages"));
    QVERIFY2(sameFolder(), qPrintable(list->folder()));
}

// Tries the menu action with added items and the pane's button with a removed one. The list does
// not follow the disk by itself: added.htm has no row until the refresh.
void TstFoldersWindow::refreshReloadsTreeAndList()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), m_fixture->env().path(QStringLiteral("site")), 1);
    auto main = m_fixture->makeHostWindow();
    TFileView *view = pane(*main);
    TzkFileListView *list = view->FileList;
    auto *tree = qobject_cast<FolderTreeModel *>(view->DirTree->model());
    m_fixture->env().writeFile(QStringLiteral("site/added.htm"), "<p>new</p>");
    QVERIFY(QDir().mkpath(m_fixture->env().path(QStringLiteral("site/later"))));
    QCOMPARE(rowOf(list, m_fixture->env().path(QStringLiteral("site/added.htm"))), -1);
    main->action(QStringLiteral("RefreshFolders1"))->trigger();
    QVERIFY(rowOf(list, m_fixture->env().path(QStringLiteral("site/added.htm"))) >= 0);
    QVERIFY(rowOf(list, m_fixture->env().path(QStringLiteral("site/later"))) >= 0);
    // locate() finds the new folder only if the tree was reloaded as well.
    QCOMPARE(tree->pathOf(tree->locate(m_fixture->env().path(QStringLiteral("site/later")))), m_fixture->env().path(QStringLiteral("site/later/")));
    // Reloading must not lose the tree's current folder.
    QCOMPARE(tree->pathOf(view->DirTree->currentIndex()), m_fixture->env().path(QStringLiteral("site/")));
    QFile::remove(m_fixture->env().path(QStringLiteral("site/added.htm")));
    view->butRefresh->click();
    QCOMPARE(rowOf(list, m_fixture->env().path(QStringLiteral("site/added.htm"))), -1);
}

// Item positions differ between the two trees: the drive tree nests the folder far deeper than the
// one rooted at site.
void TstFoldersWindow::treeKeepsNamesInView_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("drive tree") << QString();
    QTest::newRow("folder root") << "site";
}

// Long names deep in the tree are the hard case for a narrow pane, so the view has to scroll
// sideways to show them.
void TstFoldersWindow::treeKeepsNamesInView()
{
    QFETCH(QString, root);
    const QString folder = m_fixture->env().path(QStringLiteral("site/pages/Assets and Images/Holiday Pictures"));
    QVERIFY(QDir().mkpath(folder));
    storeBarSettings(folder, root.isEmpty() ? root : m_fixture->env().path(root), 0);
    {
        SettingsKey key(SettingsKeys::path(), true);
        // Replaces the 220 written by storeBarSettings() with the default width, so the names are
        // tested in the pane a new user gets.
        key.writeDword(QStringLiteral("FolderWidth"), quint32(Settings{}.folderWidth));
        QVERIFY(key.close().ok());
    }
    auto main = m_fixture->makeHostWindow();
    QTreeView *tree = pane(*main)->DirTree;
    QCOMPARE(main.widget()->findChild<QWidget *>(QStringLiteral("FormDisplay1"))->width(), Settings{}.folderWidth);
    // The selected folder's icon and name show whole, or from their left edge when wider than the view.
    const auto nameInView = [tree] {
        const QModelIndex current = tree->currentIndex();
        const QRect item = tree->visualRect(current);
        const bool fits = item.left() + tree->sizeHintForIndex(current).width() <= tree->viewport()->width();
        return item.left() >= 0 && (fits || item.left() == 0);
    };
    const QModelIndex located = tree->currentIndex();
    QCOMPARE(located.data().toString(), QStringLiteral("Holiday Pictures"));
    // Retries while events are processed, as the view may reach its final scroll position only
    // after the window has been laid out.
    QTRY_VERIFY(nameInView());
    // Stricter than nameInView(): this name is short enough to fit, so starting at the left edge
    // is not accepted as a substitute.
    QVERIFY(tree->visualRect(located).left() + tree->sizeHintForIndex(located).width() <= tree->viewport()->width());
    // Each folder selected from the keyboard too; the top one shows the left edge of the tree.
    tree->setFocus();
    // Holiday Pictures is the only folder inside Assets and Images, so the row above it is its
    // parent.
    QTest::keyClick(tree, Qt::Key_Up);
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("Assets and Images"));
    QVERIFY(nameInView());
    QTest::keyClick(tree, Qt::Key_Home);
    QVERIFY(nameInView());
    QCOMPARE(tree->horizontalScrollBar()->value(), 0);
    QTest::keyClick(tree, Qt::Key_End);
    QVERIFY(nameInView());
}

// The list starts in site while the document lies in site/pages, so the action has to move the
// tree, change the list's folder and select the file. The focus has to end in the editor.
void TstFoldersWindow::locateCurrentFile()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), m_fixture->env().path(QStringLiteral("site")), 1);
    auto main = m_fixture->makeHostWindow();
    const QString file = m_fixture->env().path(QStringLiteral("site/pages/p.htm"));
    main->documents().openDocument(file);
    main->action(QStringLiteral("LocateCurrentFile1"))->trigger();
    TFileView *view = pane(*main);
    auto *tree = qobject_cast<FolderTreeModel *>(view->DirTree->model());
    QCOMPARE(tree->pathOf(view->DirTree->currentIndex()), m_fixture->env().path(QStringLiteral("site/pages/")));
    QCOMPARE(view->FileList->selectedPath(), file);
    QVERIFY(main->editor()->hasFocus());
}

// A folder given where a document is expected is shown in the folder bar, so callers of
// openDocument() may pass either kind of path.
void TstFoldersWindow::folderOpenedAsDocument()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), m_fixture->env().path(QStringLiteral("site")), 1);
    auto main = m_fixture->makeHostWindow();
    main->documents().openDocument(m_fixture->env().path(QStringLiteral("site/pages")));
    QCOMPARE(pane(*main)->FileList->folder(), m_fixture->env().path(QStringLiteral("site/pages/")));
}

// A file saved under a new name into the listed folder has to appear without a manual refresh. The
// .htm ending matters, because the list runs under mask 1.
void TstFoldersWindow::saveAsRefreshesTheList()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    TzkFileListView *list = pane(*main)->FileList;
    const QString saved = m_fixture->env().path(QStringLiteral("site/new.htm"));
    QCOMPARE(rowOf(list, saved), -1);
    // The file name has to be waiting before saveAs() asks for it.
    m_fixture->prompts().answerFile(saved);
    main->documents().saveAs();
    QVERIFY(rowOf(list, saved) >= 0);
}

// The View menu and the pane's own mask items share one state. Going from mask 1 to 2 makes
// logo.png appear at once.
void TstFoldersWindow::masksFromTheViewMenu()
{
    storeBarSettings(m_fixture->env().path(QStringLiteral("site")), QString(), 1);
    auto main = m_fixture->makeHostWindow();
    TFileView *view = pane(*main);
    TzkFileListView *list = view->FileList;
    const QString logo = m_fixture->env().path(QStringLiteral("site/logo.png"));
    QCOMPARE(rowOf(list, logo), -1);
    main->action(QStringLiteral("WebTextImageFiles1"))->trigger();
    QVERIFY(view->maskItems[2]->isChecked());
    QVERIFY(rowOf(list, logo) >= 0);
    // While the bar is hidden the items do nothing.
    main->action(QStringLiteral("FolderBar1"))->trigger();
    main->action(QStringLiteral("WebTextFiles1"))->trigger();
    QVERIFY(view->maskItems[2]->isChecked());
    // Confirms the mask itself as well as the check mark, in case only one of them had changed.
    QCOMPARE(view->mask(), FolderMask::WebTextImage);
}

// Uses the control without a main window or stored settings, so its own defaults are what is
// checked.
void TstFoldersWindow::fileListControl()
{
    // The control as a program would use it on its own: five columns, executing items, the totals.
    const QString folder = m_fixture->env().path(QStringLiteral("control/"));
    QDir().mkpath(folder + QStringLiteral("sub"));
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("disk.img")).constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    // Sets a length of 3221225472 bytes without writing data. That is beyond a signed 32-bit
    // number, so a total kept in an int would come out wrong. The qint64 cast makes the product
    // 64-bit from the first multiplication.
    QCOMPARE(ftruncate(fd, qint64(3) * 1024 * 1024 * 1024), 0);
    ::close(fd);
    TzkFileListView list;
    list.resize(500, 300);
    list.show();
    QCOMPARE(list.model()->columnCount(), 5);
    QCOMPARE(list.mask(), QStringLiteral("*.*"));
    QVERIFY(list.showFolders() && list.allowExecute() && list.allowContextPopup());
    // Connected before setFolder(), otherwise the first signal would be missed.
    QSignalSpy changed(&list, &TzkFileListView::changeFolder);
    list.setFolder(folder);
    QCOMPARE(changed.count(), 1);
    // The signal carries the folder without its final slash, then the number of items (sub and
    // disk.img make 2), the total bytes, and that total as text: 3221225472 / 1048576 = 3072,
    // shown as 3072Mb.
    QCOMPARE(changed.first().at(0).toString(), m_fixture->env().path(QStringLiteral("control")));
    QCOMPARE(changed.first().at(1).toInt(), 2);
    QCOMPARE(changed.first().at(2).toLongLong(), qint64(3) * 1024 * 1024 * 1024);
    QCOMPARE(changed.first().at(3).toString(), QStringLiteral("3072Mb"));
    QVERIFY(list.columnWidth(FileListModel::SizeColumn) > 0);

    // A path in a folder that does not exist gives false and leaves the current folder alone.
    QVERIFY(!list.selectFile(m_fixture->env().path(QStringLiteral("nowhere/x.txt"))));
    QCOMPARE(list.folder(), folder);
    QVERIFY(list.selectFile(folder + QStringLiteral("disk.img")));
    QCOMPARE(list.selectedPath(), folder + QStringLiteral("disk.img"));

    // AllowExecute: a folder item is entered.
    QSignalSpy doubleClicks(&list, &TzkFileListView::doubleClick);
    // Row 0 is sub, not disk.img, so folders come before files whatever their names.
    doubleClickRow(&list, 0);
    QCOMPARE(list.folder(), folder + QStringLiteral("sub/"));
    QCOMPARE(doubleClicks.count(), 0);
    // With execution off, a double click is reported through the signal and left to the program;
    // with it on, entering the folder sent no such signal.
    list.setAllowExecute(false);
    doubleClickRow(&list, 0);
    QCOMPARE(doubleClicks.count(), 1);
}

// Creates the QApplication that the widgets need and runs the slots in the order declared. The
// .moc include below it is required because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TstFoldersWindow)
#include "tst_folderswindow.moc"
