// The folder bar's logic without windows: size texts, masks, file types, folder listings, the
// folder tree and its locating, the mount table and the folder bar's settings.
#include "app/Settings.h"
#include "folders/DirectoryListing.h"
#include "folders/FileListModel.h"
#include "folders/FileMask.h"
#include "folders/FileTypes.h"
#include "folders/FolderBarSettings.h"
#include "folders/FolderTreeModel.h"
#include "folders/SizeText.h"
#include "folders/Volumes.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file of the given size without writing its bytes (a sparse file), so sizes above 4 GiB are cheap.
void makeSizedFile(const QString &path, qint64 size)
{
    // open() creates the file but not its folders. mkpath() also succeeds when the folder is
    // already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(ftruncate(fd, size), 0);
    ::close(fd);
}

// Puts one number under the key the loaders read, without going through saveFolderBarSettings().
// The result of close() is checked so that a failed write shows up here and not later as an
// unexpected default.
void storeDword(SettingsStore &store, const char *name, int value)
{
    SettingsKey key(SettingsKeys::path(), true, store);
    key.writeDword(QLatin1String(name), quint32(value));
    QVERIFY(key.close().ok());
}

// The names as displayed, in row order: a registered type's extension is missing unless the model
// shows extensions, and a file listed twice appears twice.
QStringList shownNames(const FileListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, FileListModel::NameColumn).data().toString();
    return names;
}

// Direct children only, and only those the model already holds. Nothing is fetched here, so a
// deeper node needs fetchMore() first. An invalid parent gives the top rows.
QStringList captions(const FolderTreeModel &tree, const QModelIndex &parent)
{
    QStringList names;
    for (int row = 0; row < tree.rowCount(parent); ++row)
        names << tree.index(row, 0, parent).data().toString();
    return names;
}

} // namespace

// The models are asked through index() and data(), as a view would ask them, and the files, links
// and pipes are real ones under m_env. init() runs before each test function and each data row, so
// every case starts with a new environment and names such as "vol" or "settings.json" can be used
// again.
class TstFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeTexts_data();
    void sizeTexts();
    void masks_data();
    void masks();
    void typeNames_data();
    void typeNames();

    void mixedFolder();
    void extensionsShownOnRequest();
    void specialFilesOnlyWithShowAllFiles();
    void overlappingMaskListsTwice();
    void tiesFollowTheOtherColumns();
    void totalAbove4GiB();
    void folderPropertyRules();
    void unreadableFolderIsEmpty();

    void treeSkipsDotFolders();
    void treeLinkLoopsGetNoExpandButton();
    void locateUnderRoot_data();
    void locateUnderRoot();
    void locateInDriveTree();
    void drivesOfNodes();

    void mountTable_data();
    void mountTable();
    void volumeCaptions();

    void settingsRoundTrip();
    void storedMasks_data();
    void storedMasks();
    void showAtStart_data();
    void showAtStart();

private:
    QString folder(const QString &relative) const;
    std::unique_ptr<TestEnv> m_env;
};

void TstFolders::init()
{
    m_env = std::make_unique<TestEnv>();
    // Fixed so that the locale of the machine running the tests has no influence on the expected
    // texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstFolders::cleanup()
{
    // sizeTexts() switches to German. The reset is here because a failed check returns from the
    // test at once, while cleanup() still runs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_env.reset();
}

// Creates the folder with its parents and returns the path with a slash at the end, so tests can
// append a name directly. The model's fullPath() is compared with paths built this way.
QString TstFolders::folder(const QString &relative) const
{
    const QString path = m_env->path(relative);
    QDir().mkpath(path);
    return path + QLatin1Char('/');
}

// ---------------------------------------------------------------------------------------------
// Size texts, masks, types

void TstFolders::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 bytes";
    QTest::newRow("one under a Kb") << qint64(1023) << "1023 bytes";
    QTest::newRow("one Kb") << qint64(1024) << "1Kb";
    // 1025 / 1024 is 1.00097..., which is not exact, so two decimals appear even though both are
    // zero. Exactly 1024 shows none.
    QTest::newRow("decimals cut, not rounded") << qint64(1025) << "1.00Kb";
    QTest::newRow("one decimal when exact") << qint64(1536) << "1.5Kb";
    QTest::newRow("two Kb") << qint64(2048) << "2Kb";
    QTest::newRow("5000 bytes") << qint64(5000) << "4.88Kb";
    // 1048575 / 1024 is 1023.999..., so rounding would give 1024.00Kb where the cut gives
    // 1023.99Kb.
    QTest::newRow("just under a Mb") << qint64(1048575) << "1023.99Kb";
    QTest::newRow("one Mb") << qint64(1048576) << "1Mb";
    QTest::newRow("one and a half Mb") << qint64(1572864) << "1.5Mb";
    // Mb is the largest unit: 5 * 1024 = 5120. The qint64 at the front makes the whole product
    // 64-bit; as int it would overflow.
    QTest::newRow("five GiB stays in Mb") << qint64(5) * 1024 * 1024 * 1024 << "5120Mb";
    // 3 GiB is 3072 Mb and 512 * 1024 bytes is exactly half a Mb, hence a single decimal.
    QTest::newRow("above 2 GiB") << qint64(3) * 1024 * 1024 * 1024 + 512 * 1024 << "3072.5Mb";
}

void TstFolders::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // The decimal point stays "." under a locale whose separator is ",".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(sizeText(bytes), text);
}

// The count is the number of mask parts that fit the name, not a yes or no. FileListModel lists a
// file once for each fitting part, see overlappingMaskListsTwice().
void TstFolders::masks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::newRow("first part") << "*.htm;*.html" << "a.htm" << 1;
    QTest::newRow("second part") << "*.htm;*.html" << "b.html" << 1;
    QTest::newRow("no part") << "*.htm;*.html" << "c.txt" << 0;
    // "a.htm" ends in ".htm" and also fits "*.h*", so both parts count.
    QTest::newRow("overlapping parts count twice") << "*.htm;*.h*" << "a.htm" << 2;
    QTest::newRow("case ignored") << "*.HTM" << "index.htm" << 1;
    // Read as a plain wildcard, "*.*" would ask for a dot. Here it has to take every name, as the
    // empty mask does.
    QTest::newRow("star dot star takes a name without a dot") << "*.*" << "README" << 1;
    QTest::newRow("star dot star takes a dotted name") << "*.*" << "a.b.c" << 1;
    QTest::newRow("empty mask counts as all") << "" << "Makefile" << 1;
    QTest::newRow("question mark is one character") << "a?c.txt" << "abc.txt" << 1;
    // The "?" uses up the "c", and the "c" that the mask wants next meets the dot.
    QTest::newRow("question mark needs a character") << "a?c.txt" << "ac.txt" << 0;
    QTest::newRow("suffix must end the name") << "*.txt" << "notes.txt.bak" << 0;
    // The ".*" at the end may stand for nothing at all, dot included.
    QTest::newRow("name dot star without extension") << "file.*" << "file" << 1;
    QTest::newRow("star in the middle") << "pa*e.htm" << "page.htm" << 1;
    // É and é lie outside ASCII, so a comparison that folds only A to Z would give 0.
    QTest::newRow("accented letters ignore case") << "*.ÉTÉ" << "x.été" << 1;
    QTest::newRow("web and text files") << maskPattern(FolderMask::WebText) << "INDEX.HTML" << 1;
    QTest::newRow("web and text files leave pictures out") << maskPattern(FolderMask::WebText) << "logo.png" << 0;
    QTest::newRow("web, text and image files") << maskPattern(FolderMask::WebTextImage) << "logo.png" << 1;
}

void TstFolders::masks()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(int, count);
    QCOMPARE(FileMask(mask).matchCount(name), count);
}

void TstFolders::typeNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("known");
    QTest::newRow("registered extension") << "index.htm" << "HTML document" << true;
    QTest::newRow("upper-case registered extension") << "INDEX.HTML" << "HTML document" << true;
    // An unregistered extension makes its own type name: the extension in capitals followed by "
    // File". That is why "data.Xyz" below gives the same text.
    QTest::newRow("unknown extension") << "data.xyz" << "XYZ File" << false;
    QTest::newRow("unknown extension in capitals") << "data.Xyz" << "XYZ File" << false;
    QTest::newRow("no extension") << "README" << "File" << false;
    QTest::newRow("last dot decides") << "archive.xyz.txt" << "plain text document" << true;
}

void TstFolders::typeNames()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(bool, known);
    FileTypeTable types;
    // The result is an index into the table, to be passed to type().
    const quint32 index = types.typeOfFile(file);
    QCOMPARE(types.type(index).name, type);
    QCOMPARE(types.type(index).known, known);
    // Looked up once per extension.
    const qsizetype count = types.count();
    // The count was taken after the first lookup, so a second one that added another entry for the
    // same extension would show in it.
    QCOMPARE(types.typeOfFile(file), index);
    QCOMPARE(types.count(), count);
    // The folder entry is there from the start, whatever files have been looked up.
    QCOMPARE(types.type(FileTypeTable::kFolder).name, QStringLiteral("File Folder"));
}

// ---------------------------------------------------------------------------------------------
// Listings

void TstFolders::mixedFolder()
{
    const QString dir = folder(QStringLiteral("mixed"));
    for (const char *name : {"index.htm", "Zeta.txt", "alpha.css", "notes.xyz", ".htaccess", "README"})
        m_env->writeFile(QStringLiteral("mixed/") + QLatin1String(name), "x");
    makeSizedFile(dir + QStringLiteral("big.html"), 5000);
    for (const char *sub : {"b-folder", "A-folder", ".git"})
        QDir().mkpath(dir + QLatin1String(sub));
    QVERIFY(QFile::link(dir + QStringLiteral("Zeta.txt"), dir + QStringLiteral("link.txt")));
    QVERIFY(QFile::link(dir + QStringLiteral("A-folder"), dir + QStringLiteral("c-link")));
    // gone.txt is never created. A symbolic link can be made without its target, and its own name
    // then decides its type and whether the mask takes it.
    QVERIFY(QFile::link(dir + QStringLiteral("gone.txt"), dir + QStringLiteral("broken.txt")));

    FileListModel model;
    QCOMPARE(model.rowCount(), 0);
    model.setFolder(dir);
    // Folders first (a link to a folder is one), then files; no regard to case; dot names never;
    // a registered type hides its extension; a broken link is a file.
    QCOMPARE(shownNames(model), (QStringList{QStringLiteral("A-folder"), QStringLiteral("b-folder"), QStringLiteral("c-link"),
                                            QStringLiteral("alpha"), QStringLiteral("big"), QStringLiteral("broken"),
                                            QStringLiteral("index"), QStringLiteral("link"), QStringLiteral("notes.xyz"),
                                            QStringLiteral("README"), QStringLiteral("Zeta")}));
    // Captures the model by reference, so it reads the current cells, also after refresh().
    const auto cell = [&](int row, int column) { return model.index(row, column).data().toString(); };
    QCOMPARE(cell(0, FileListModel::TypeColumn), QStringLiteral("File Folder"));
    QCOMPARE(cell(0, FileListModel::SizeColumn), QString());
    // 5000 / 1024 is 4.882..., cut to 4.88.
    QCOMPARE(cell(4, FileListModel::SizeColumn), QStringLiteral("4.88Kb"));
    QCOMPARE(cell(4, FileListModel::TypeColumn), QStringLiteral("HTML document"));
    QCOMPARE(cell(8, FileListModel::TypeColumn), QStringLiteral("XYZ File"));
    QCOMPARE(cell(9, FileListModel::TypeColumn), QStringLiteral("File"));
    QCOMPARE(model.fullPath(4), dir + QStringLiteral("big.html"));
    QCOMPARE(model.rowOfPath(dir + QStringLiteral("notes.xyz")), 8);
    // Sorting and masks ignore case, but paths do not: on this file system the two spellings would
    // be different files.
    QCOMPARE(model.rowOfPath(dir + QStringLiteral("NOTES.XYZ")), -1);
    QCOMPARE(model.index(4, FileListModel::SizeColumn).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);

    QFile::setPermissions(dir + QStringLiteral("alpha.css"), QFileDevice::ReadOwner);
    // Needed because setFolder() with the same folder would not read it again.
    model.refresh();
    // The mark follows from whether the current user can write the file. Root can write in spite
    // of the permission bits, so under root the cell stays empty.
    QCOMPARE(cell(3, FileListModel::AttributesColumn), getuid() == 0 ? QString() : QStringLiteral("R"));
    QCOMPARE(cell(6, FileListModel::AttributesColumn), QString());

    model.setShowFolders(false);
    QCOMPARE(shownNames(model).first(), QStringLiteral("alpha"));
    // Takes out notes.xyz and README. The change shows without a refresh().
    model.setMask(maskPattern(FolderMask::WebText));
    QCOMPARE(shownNames(model), (QStringList{QStringLiteral("alpha"), QStringLiteral("big"), QStringLiteral("broken"),
                                            QStringLiteral("index"), QStringLiteral("link"), QStringLiteral("Zeta")}));
}

void TstFolders::extensionsShownOnRequest()
{
    const QString dir = folder(QStringLiteral("ext"));
    m_env->writeFile(QStringLiteral("ext/index.htm"), "x");
    // An extension without a registered type stays visible in both modes; only index.htm changes
    // its text.
    m_env->writeFile(QStringLiteral("ext/page.xyz"), "x");
    FileListModel model;
    model.setFolder(dir);
    QCOMPARE(shownNames(model), (QStringList{QStringLiteral("index"), QStringLiteral("page.xyz")}));
    model.setShowExtensions(true);
    QCOMPARE(shownNames(model), (QStringList{QStringLiteral("index.htm"), QStringLiteral("page.xyz")}));
}

void TstFolders::specialFilesOnlyWithShowAllFiles()
{
    const QString dir = folder(QStringLiteral("special"));
    m_env->writeFile(QStringLiteral("special/plain.txt"), "x");
    // The name fits the mask and has a registered extension, so nothing but its being a pipe can
    // keep it out of the first listing.
    QCOMPARE(mkfifo(QFile::encodeName(dir + QStringLiteral("pipe.txt")).constData(), 0600), 0);
    FileListModel model;
    model.setFolder(dir);
    QCOMPARE(shownNames(model), QStringList{QStringLiteral("plain")});
    model.setShowAllFiles(true);
    QCOMPARE(shownNames(model), (QStringList{QStringLiteral("pipe"), QStringLiteral("plain")}));
    // Row 0 is the pipe, since "pipe" sorts before "plain"; "S" marks it as a special file.
    QCOMPARE(model.index(0, FileListModel::AttributesColumn).data().toString(), QStringLiteral("S"));
}

void TstFolders::overlappingMaskListsTwice()
{
    const QString dir = folder(QStringLiteral("twice"));
    m_env->writeFile(QStringLiteral("twice/a.htm"), "12345");
    m_env->writeFile(QStringLiteral("twice/b.html"), "1");
    FileListModel model;
    // These parts do not overlap: "*.htm" has to end the name, so it does not take b.html. Each
    // file is listed once.
    model.setMask(QStringLiteral("*.htm;*.html"));
    model.setFolder(dir);
    QCOMPARE(model.rowCount(), 2);
    model.setMask(QStringLiteral("*.htm;*.h*"));
    // a.htm fits both parts and b.html only "*.h*", which makes 2 + 1 rows.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.fullPath(0), model.fullPath(1));
    // The total goes by rows, not by files: 5 + 5 + 1 = 11.
    QCOMPARE(model.listedBytes(), qint64(11));
}

void TstFolders::tiesFollowTheOtherColumns()
{
    // index.htm and index.html both show as "index": the size texts decide ("1.95Kb" < "10 bytes").
    const QString dir = folder(QStringLiteral("ties"));
    m_env->writeFile(QStringLiteral("ties/index.html"), "0123456789");
    // 2000 / 1024 is 1.953..., shown as "1.95Kb". Compared as text with "10 bytes", the second
    // character decides, and "." comes before "0". The larger file therefore comes first; by byte
    // count the order would be the other way round.
    makeSizedFile(dir + QStringLiteral("index.htm"), 2000);
    FileListModel model;
    model.setFolder(dir);
    QCOMPARE(model.fullPath(0), dir + QStringLiteral("index.htm"));
    QCOMPARE(model.fullPath(1), dir + QStringLiteral("index.html"));
}

void TstFolders::totalAbove4GiB()
{
    const QString dir = folder(QStringLiteral("huge"));
    // One file is already beyond a signed 32-bit number, and the two together, 6 GiB, are beyond
    // an unsigned one, so a total kept in 32 bits would come out wrong.
    const qint64 big = qint64(3) * 1024 * 1024 * 1024;
    makeSizedFile(dir + QStringLiteral("disk1.img"), big);
    makeSizedFile(dir + QStringLiteral("disk2.img"), big);
    FileListModel model;
    model.setFolder(dir);
    QCOMPARE(model.listedBytes(), 2 * big);
    QCOMPARE(model.index(0, FileListModel::SizeColumn).data().toString(), QStringLiteral("3072Mb"));
}

// Checks when the model reads the disk. Each reading emits listed() once, so the spy's count tells
// a real reading from a call that changed nothing.
void TstFolders::folderPropertyRules()
{
    const QString dir = folder(QStringLiteral("rules"));
    m_env->writeFile(QStringLiteral("rules/a.txt"), "x");
    FileListModel model;
    QSignalSpy listed(&model, &FileListModel::listed);
    // Nothing is listed before the folder is first set.
    model.setMask(QStringLiteral("*.htm"));
    // Stays on for the rest of the test; setting it to true again further down is the call that
    // must not read.
    model.setShowAllFiles(true);
    QCOMPARE(listed.count(), 0);
    // Back to all files before the folder is set, as "*.htm" would leave a.txt out and the row
    // count at 0.
    model.setMask(QStringLiteral("*.*"));
    model.setFolder(dir);
    // One reading, although the mask and a flag were changed beforehand: those changes are taken
    // up by the first setFolder().
    QCOMPARE(listed.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    // The same folder again does not read it; Refresh does.
    m_env->writeFile(QStringLiteral("rules/b.txt"), "x");
    model.setFolder(dir);
    QCOMPARE(listed.count(), 1);
    // b.txt already exists on disk at this point, so a count of 1 shows the old listing was kept.
    QCOMPARE(model.rowCount(), 1);
    model.refresh();
    QCOMPARE(listed.count(), 2);
    QCOMPARE(model.rowCount(), 2);
    // A flag set to the value it has reads nothing.
    model.setShowAllFiles(true);
    QCOMPARE(listed.count(), 2);
    model.setSingleColumn(true);
    QCOMPARE(model.columnCount(), 1);
    model.setSingleColumn(false);
    // The cast is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(model.columnCount(), int(FileListModel::ColumnCount));
    QCOMPARE(model.headerData(FileListModel::ModifiedColumn, Qt::Horizontal).toString(), QStringLiteral("Modified"));
}

void TstFolders::unreadableFolderIsEmpty()
{
    FileListModel model;
    // Never created, so there is nothing to read. The model has to end up with no rows and a total
    // of zero.
    model.setFolder(m_env->path(QStringLiteral("no-such-folder")));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.listedBytes(), qint64(0));
}

// ---------------------------------------------------------------------------------------------
// The folder tree

void TstFolders::treeSkipsDotFolders()
{
    const QString root = folder(QStringLiteral("site"));
    QDir().mkpath(root + QStringLiteral("pages/.svn"));
    QDir().mkpath(root + QStringLiteral("Img/thumbs"));
    // It has a subfolder of its own, which must not bring it into the tree.
    QDir().mkpath(root + QStringLiteral(".git/objects"));
    m_env->writeFile(QStringLiteral("site/index.htm"), "x");
    FolderTreeModel tree;
    tree.setRoot(root);
    // The top row is the root folder itself; its subfolders are the children of that row.
    const QModelIndex top = tree.index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("site"));
    QCOMPARE(tree.pathOf(top), root);
    // The root's children are there straight after setRoot(), without fetchMore(). The file
    // index.htm is not among them.
    QCOMPARE(captions(tree, top), (QStringList{QStringLiteral("Img"), QStringLiteral("pages")}));
    const QModelIndex img = tree.index(0, 0, top);
    const QModelIndex pages = tree.index(1, 0, top);
    // Answered before the children of Img have been fetched: a view needs it to decide on the
    // expand button.
    QVERIFY(tree.hasChildren(img));
    // A folder holding only dot folders shows no expand button.
    QVERIFY(!tree.hasChildren(pages));
    QVERIFY(tree.canFetchMore(img));
    tree.fetchMore(img);
    QCOMPARE(captions(tree, img), QStringList{QStringLiteral("thumbs")});
    // Once fetched, a node must not offer itself again, or a view would go on asking for its
    // children.
    QVERIFY(!tree.canFetchMore(img));
}

// Links to folders appear in the tree like folders, but one that leads back to a folder above it
// must not be expandable, since it could be opened again and again without end.
void TstFolders::treeLinkLoopsGetNoExpandButton()
{
    const QString root = folder(QStringLiteral("loops"));
    QDir().mkpath(root + QStringLiteral("a/deeper"));
    QDir().mkpath(root + QStringLiteral("other/inner"));
    QVERIFY(QFile::link(root, root + QStringLiteral("a/up")));             // to an ancestor
    QVERIFY(QFile::link(root + QStringLiteral("a"), root + QStringLiteral("a/self"))); // to its own folder
    QVERIFY(QFile::link(root + QStringLiteral("other"), root + QStringLiteral("a/side"))); // elsewhere
    // x1 does not exist yet, so this link dangles until the next line closes the circle. Neither
    // is a folder that can be reached, so the top row's captions leave both out.
    QVERIFY(QFile::link(root + QStringLiteral("x1"), root + QStringLiteral("x2")));
    QVERIFY(QFile::link(root + QStringLiteral("x2"), root + QStringLiteral("x1"))); // a circle that never resolves
    FolderTreeModel tree;
    tree.setRoot(root);
    const QModelIndex top = tree.index(0, 0);
    QCOMPARE(captions(tree, top), (QStringList{QStringLiteral("a"), QStringLiteral("other")}));
    const QModelIndex a = tree.index(0, 0, top);
    tree.fetchMore(a);
    QCOMPARE(captions(tree, a), (QStringList{QStringLiteral("deeper"), QStringLiteral("self"), QStringLiteral("side"),
                                            QStringLiteral("up")}));
    // Rows under "a" are deeper, self, side and up. "self" leads to its own parent and "up" to the
    // root, so neither expands; "side" leads to "other", which is not above it and holds "inner",
    // so it does.
    QVERIFY(!tree.hasChildren(tree.index(1, 0, a)));
    QVERIFY(tree.hasChildren(tree.index(2, 0, a)));
    QVERIFY(!tree.hasChildren(tree.index(3, 0, a)));
    // Locating through a link walks its name like any folder's.
    const QModelIndex inner = tree.locate(root + QStringLiteral("a/side/inner"));
    // The path keeps the link's name "a/side" and is not resolved to "other".
    QCOMPARE(tree.pathOf(inner), root + QStringLiteral("a/side/inner/"));
}

void TstFolders::locateUnderRoot_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reached");
    QTest::newRow("nested folder") << "site/pages/img" << "site/pages/img/";
    QTest::newRow("trailing slash") << "site/pages/" << "site/pages/";
    QTest::newRow("the root itself") << "site" << "site/";
    // An empty "reached" stands for an invalid index.
    QTest::newRow("missing folder stops at the last one found") << "site/pages/gone" << "";
    // The path starts with the letters "site" but not with the whole folder name "site/". A folder
    // that exists outside the root leads to the root, not to an invalid index.
    QTest::newRow("look-alike prefix is outside the root") << "site2/pages" << "site/";
    QTest::newRow("same name in other letter case is outside") << "SITE/pages/img" << "site/";
    QTest::newRow("root name further down is outside") << "other/site/pages" << "site/";
}

void TstFolders::locateUnderRoot()
{
    QFETCH(QString, target);
    QFETCH(QString, reached);
    // All of these are created, so the outside cases differ from the root only in where they lie.
    // "site/pages/gone" is left out on purpose.
    for (const char *path : {"site/pages/img", "site2/pages", "SITE/pages/img", "other/site/pages"})
        folder(QLatin1String(path));
    FolderTreeModel tree;
    tree.setRoot(m_env->path(QStringLiteral("site")));
    // The root was given without a slash at the end and comes back with one.
    QCOMPARE(tree.root(), m_env->path(QStringLiteral("site/")));
    const QModelIndex found = tree.locate(m_env->path(target));
    if (reached.isEmpty()) {
        QVERIFY(!found.isValid()); // not an existing folder: nothing happens
        return;
    }
    QCOMPARE(tree.pathOf(found), m_env->path(reached));
}

void TstFolders::locateInDriveTree()
{
    const QString volume = folder(QStringLiteral("vol"));
    QDir().mkpath(volume + QStringLiteral("web/img"));
    QDir().mkpath(m_env->path(QStringLiteral("vol2/web")));
    FolderTreeModel tree;
    // Takes the place of the machine's own volumes and has to be set before setRoot(), which
    // builds the top rows. The lambda holds "volume" by reference; that is declared before the
    // tree and so outlives it.
    tree.setVolumeSource([&] {
        return QList<Volume>{Volume{QStringLiteral("/"), QString(), QString(), Volume::Fixed},
                             Volume{volume, QString(), QString(), Volume::Removable}};
    });
    // With an empty root the tree shows the volumes, one top row for each.
    tree.setRoot(QString());
    QCOMPARE(tree.rowCount(), 2);
    // A removable volume shows its expand button without being read.
    QVERIFY(tree.canFetchMore(tree.index(1, 0)));
    QCOMPARE(tree.rowCount(tree.index(1, 0)), 0);

    // Locating reads what it needs on the way, so it gets through the removable volume although
    // that had no rows a moment ago.
    const QModelIndex img = tree.locate(volume + QStringLiteral("web/img/"));
    QCOMPARE(tree.pathOf(img), volume + QStringLiteral("web/img/"));
    QCOMPARE(tree.pathOf(tree.parent(tree.parent(img))), volume);
    // The longest volume that is a whole leading part of the path: "vol2" is under "/".
    const QModelIndex other = tree.locate(m_env->path(QStringLiteral("vol2/web")));
    // The path of vol2 starts with the letters of the "vol" volume but not with its root including
    // the slash, which leaves "/" as the only volume that fits.
    QCOMPARE(tree.pathOf(other), m_env->path(QStringLiteral("vol2/web/")));
    // Climbs to the top row, whose parent is invalid, to see under which volume the folder was
    // placed.
    QModelIndex top = other;
    while (tree.parent(top).isValid())
        top = tree.parent(top);
    QCOMPARE(tree.pathOf(top), QStringLiteral("/"));
}

void TstFolders::drivesOfNodes()
{
    const QString volume = folder(QStringLiteral("vol"));
    QDir().mkpath(volume + QStringLiteral("web"));
    FolderTreeModel tree;
    tree.setVolumeSource([&] {
        return QList<Volume>{Volume{QStringLiteral("/"), QString(), QString(), Volume::Fixed},
                             Volume{volume, QString(), QString(), Volume::Fixed}};
    });
    tree.setRoot(volume);
    const QModelIndex top = tree.index(0, 0);
    // The tree's root is here the root of a volume, so the top row counts as a drive even though
    // the tree is not showing the list of volumes.
    QVERIFY(tree.isDriveRoot(top));
    const QModelIndex web = tree.index(0, 0, top);
    QVERIFY(!tree.isDriveRoot(web));
    // Both "/" and "vol" lead to this folder; the longer one is its drive.
    QCOMPARE(tree.driveOf(web), volume);
    // A root that does not exist still gets its row, only without an expand button. The indexes
    // taken above belong to the old root and are not used after this.
    tree.setRoot(m_env->path(QStringLiteral("missing")));
    QCOMPARE(tree.rowCount(), 1);
    QVERIFY(!tree.hasChildren(tree.index(0, 0)));
}

// ---------------------------------------------------------------------------------------------
// Volumes

void TstFolders::mountTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QList<int>>("kinds");
    // Each line holds device, mount point, file system type and options, as in /proc/mounts. The
    // proc, sysfs and tmpfs lines, the squashfs image and the gvfs mount must drop out. "\040" is
    // the table's way of writing a blank. /home is mounted twice but may be listed once only.
    const QByteArray desktop = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                               "proc /proc proc rw 0 0\n"
                               "sysfs /sys sysfs rw 0 0\n"
                               "tmpfs /run tmpfs rw 0 0\n"
                               "/dev/sda2 /home ext4 rw 0 0\n"
                               "/dev/sdb1 /media/joe/USB\\040STICK vfat rw 0 0\n"
                               "server:/export /mnt/nfs nfs4 rw 0 0\n"
                               "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
                               "/dev/sdc1 /data ext4 rw 0 0\n"
                               "/dev/sda3 /home ext4 rw 0 0\n"
                               "/dev/sdd1 /run/media/joe/CARD exfat rw 0 0\n"
                               "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n";
    // The roots come sorted, not in table order, and end in a slash. /data is removable because
    // the callback in mountTable() says so for its device; the volumes under /media and /run/media
    // are removable although it says no for theirs.
    QTest::newRow("desktop") << desktop
                             << QStringList{"/", "/data/", "/home/", "/media/joe/USB STICK/", "/mnt/nfs/", "/run/media/joe/CARD/"}
                             << QList<int>{Volume::Fixed, Volume::Removable, Volume::Fixed, Volume::Removable, Volume::Network,
                                           Volume::Removable};
    // "/" is kept although overlay is not a device under /dev.
    QTest::newRow("container without a device for /")
        << QByteArray("overlay / overlay rw 0 0\nproc /proc proc rw 0 0\n/dev/vda /etc/hosts ext4 rw 0 0\n")
        << QStringList{"/", "/etc/hosts/"} << QList<int>{Volume::Fixed, Volume::Fixed};
    // "/" is supplied even when the table names nothing, so there is at least one volume to show.
    QTest::newRow("empty table") << QByteArray() << QStringList{"/"} << QList<int>{Volume::Fixed};
}

void TstFolders::mountTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, roots);
    QFETCH(QList<int>, kinds);
    // Answers in place of the system whether a device is removable, which makes the result the
    // same on any machine.
    const QList<Volume> volumes = volumesFromMountTable(table, [](const QString &device) {
        return device == QLatin1String("/dev/sdc1");
    });
    QStringList gotRoots;
    QList<int> gotKinds;
    for (const Volume &volume : volumes) {
        gotRoots << volume.root;
        gotKinds << volume.kind;
    }
    QCOMPARE(gotRoots, roots);
    // The kinds are matched to the roots by position, so this comparison means something only
    // after the roots have proved equal.
    QCOMPARE(gotKinds, kinds);
}

void TstFolders::volumeCaptions()
{
    QCOMPARE(volumeCaption(Volume{QStringLiteral("/"), QString(), QString(), Volume::Fixed}), QStringLiteral("/"));
    // A label in capitals is shown with only its first letter large, and the slash at the end of
    // the root is dropped. For "/" itself the slash is all there is, so it stays.
    QCOMPARE(volumeCaption(Volume{QStringLiteral("/data/"), QString(), QStringLiteral("LOCAL DISK"), Volume::Fixed}),
             QStringLiteral("/data (Local disk)"));
    // The label is already the last part of the path and is not added a second time.
    QCOMPARE(volumeCaption(Volume{QStringLiteral("/media/USB/"), QString(), QStringLiteral("USB"), Volume::Removable}),
             QStringLiteral("/media/USB"));
}

// ---------------------------------------------------------------------------------------------
// Settings

void TstFolders::settingsRoundTrip()
{
    SettingsStore store(m_env->path(QStringLiteral("settings.json")));
    // The values are chosen to differ from the defaults, 222 against 150 and 333 against 157 for
    // example, so a value that was not saved or not loaded shows up below.
    Settings written;
    written.showFolders = true;
    written.folder = QStringLiteral("/srv/www/site/");
    written.folderRoot = QStringLiteral("/srv/www/");
    written.folderWidth = 222;
    written.folderHeight = 333;
    written.folderMask = 2;
    QVERIFY(saveFolderBarSettings(written, store).ok());

    Settings read;
    // Checks the defaults before loading, so the later comparisons prove that the numbers came
    // from the store.
    QCOMPARE(read.folderWidth, 150);
    QCOMPARE(read.folderHeight, 157);
    loadFolderBarSettings(read, store);
    QCOMPARE(read.showFolders, true);
    QCOMPARE(read.folder, written.folder);
    QCOMPARE(read.folderRoot, written.folderRoot);
    QCOMPARE(read.folderWidth, 222);
    QCOMPARE(read.folderHeight, 333);
    QCOMPARE(read.folderMask, 2);

    const SettingsKey key(SettingsKeys::path(), false, store);
    // The round trip alone would still pass if a value were renamed in both the saving and the
    // loading code, yet settings stored earlier would then no longer be found. This pins the names
    // and their order.
    QCOMPARE(key.valueNames(), (QStringList{"ShowFolders", "Folder", "FolderRoot", "FolderWidth", "FolderHeight", "FolderMask"}));
}

void TstFolders::storedMasks_data()
{
    QTest::addColumn<int>("stored"); // -1: nothing stored
    QTest::addColumn<int>("mask");
    QTest::newRow("nothing stored") << -1 << int(FolderMask::WebText);
    QTest::newRow("0") << 0 << int(FolderMask::AllFiles);
    QTest::newRow("1") << 1 << int(FolderMask::WebText);
    QTest::newRow("2") << 2 << int(FolderMask::WebTextImage);
    // An unknown number means all files, as 0 does; it does not fall back to the mask used when
    // nothing is stored.
    QTest::newRow("anything else") << 7 << int(FolderMask::AllFiles);
}

void TstFolders::storedMasks()
{
    QFETCH(int, stored);
    QFETCH(int, mask);
    SettingsStore store(m_env->path(QStringLiteral("settings.json")));
    // With -1 nothing is written, so the loader meets a store without this value.
    if (stored >= 0)
        storeDword(store, "FolderMask", stored);
    Settings record;
    loadFolderBarSettings(record, store);
    // The record holds the number as stored; it becomes a mask only here, which is where 7 turns
    // into AllFiles.
    const FolderMask read = folderMaskFromSetting(record.folderMask);
    QCOMPARE(int(read), mask);
    // Each mask must survive being turned into a setting and back. For the stored 7 the way is
    // AllFiles, its setting, AllFiles again; the 7 itself is not kept.
    QCOMPARE(folderMaskFromSetting(folderMaskSetting(read)), read);
}

void TstFolders::showAtStart_data()
{
    QTest::addColumn<bool>("noLoadFolders");
    QTest::addColumn<int>("showFolders"); // -1: nothing stored
    QTest::addColumn<bool>("shown");
    // The stored 1 asks for the bar, but noLoadFolders overrules it.
    QTest::newRow("never loaded, shown at close") << true << 1 << false;
    QTest::newRow("loaded, shown at close") << false << 1 << true;
    QTest::newRow("loaded, hidden at close") << false << 0 << false;
    QTest::newRow("loaded, nothing stored") << false << -1 << false;
}

void TstFolders::showAtStart()
{
    QFETCH(bool, noLoadFolders);
    QFETCH(int, showFolders);
    QFETCH(bool, shown);
    SettingsStore store(m_env->path(QStringLiteral("settings.json")));
    if (showFolders >= 0)
        storeDword(store, "ShowFolders", showFolders);
    Settings record;
    record.noLoadFolders = noLoadFolders;
    // The record's showFolders is not filled in here: the stored value has to be taken from the
    // store passed along.
    QCOMPARE(showFolderBarAtStart(record, store), shown);
}

// Starts a QCoreApplication only, so the tests need no display, and the models must be able to
// deliver their texts without one.
QTEST_GUILESS_MAIN(TstFolders)
#include "tst_folders.moc"
