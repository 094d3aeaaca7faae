// Find in Files without windows: the lines found in a text, the walk over a folder tree (the
// fixture in tests/data/findfiles/site, with links and a FIFO added), the files' decoding, the
// worker, and opening a row's file through the document commands.
#include "app/Document.h"
#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "findfiles/FileHitModel.h"
#include "findfiles/FileSearch.h"
#include "findfiles/FileSearchJob.h"
#include "findfiles/HitOpening.h"
#include "support/CommandFixture.h"
#include "support/RecordingHost.h"
#include "FixtureTree.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests Find in Files from the bottom up: hits in one text, the folder walk, the reading of single
// files, the background job, the row model and the opening of a hit. Each test gets a new
// CommandFixture and a scratch copy of the fixture tree, so it may add links, overwrite files or
// create thousands of them without touching the others. Results are flattened into strings with
// paths relative to the searched folder, which lets whole lists be compared, order included. The
// opening tests feed a hit found by searchFile into openHit and look at the editor and the
// prompts.
const QString kDefaultMask = QStringLiteral("*.htm;*.html;*.css;*.js;*.php;*.txt");

/** "line@position+length excerpt|column" for each hit: what a row shows and selects. */
QStringList describe(const QList<LineHit> &hits)
{
    QStringList rows;
    for (const LineHit &h : hits)
        rows << QStringLiteral("%1@%2+%3 %4|%5").arg(h.line).arg(h.position).arg(h.length).arg(h.excerpt).arg(h.excerptColumn);
    return rows;
}

} // namespace

class TstFindInFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linesOfText_data();
    void linesOfText();
    void longLineExcerpt();
    void limit();
    void walk_data();
    void walk();
    void linkLoopEnds();
    void kernelFoldersLeftOut();
    void filesDecodedAndSkipped();
    void jobListsEveryHit();
    void secondSearchStopsFirst();
    void stopEndsTheSearch();
    void rowText();
    void openHitAsksAndSelects();
    void openHitCancelled();
    void openHitInTheDocumentShown();
    void openHitAfterTheFileChanged();

private:
    // Valid only between init() and cleanup(), as the path belongs to the current fixture.
    QString tree() const { return m_fixture->env().path(QStringLiteral("site")); }
    QStringList walked(const FileSearchRequest &request) const;

    std::unique_ptr<CommandFixture> m_fixture;
};

void TstFindInFiles::init()
{
    // The fixture has to exist before tree() is called, which reads its path through m_fixture.
    m_fixture = std::make_unique<CommandFixture>();
    QVERIFY(copyFixtureTree(tree()));
}

void TstFindInFiles::cleanup()
{
    // Dropped after every test, so no prompt answers or files carry over to the next.
    m_fixture.reset();
}

void TstFindInFiles::linesOfText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("one row a line, at its first occurrence")
        << QByteArray("a cat, a cat\r\nno\r\ncat") << "cat" << true << QStringList{"1@2+3 a cat, a cat|2", "3@18+3 cat|0"};
    QTest::newRow("case counts") << QByteArray("Cat cat") << "cat" << true << QStringList{"1@4+3 Cat cat|4"};
    // Positions and lengths count characters of the decoded text, so the match has length 4
    // although É takes two bytes. Unlike the replace functions, this search folds accented letters
    // too.
    QTest::newRow("either case, accented letters too")
        << QByteArray("x\r\nCAF\xc3\x89 caf\xc3\xa9") << QString::fromUtf8("café") << false << QStringList{QString::fromUtf8("2@3+4 CAFÉ café|0")};
    // The emoji takes two UTF-16 units and the blank one, hence position 3, as the editor's
    // selection counts.
    QTest::newRow("a character outside the basic plane counts two")
        << QByteArray("\xf0\x9f\x98\x80 cat") << "cat" << true << QStringList{QString::fromUtf8("1@3+3 \xf0\x9f\x98\x80 cat|3")};
    QTest::newRow("a line starting with U+FEFF keeps it")
        << QByteArray("x\r\n\xef\xbb\xbf" "cat") << "CAT" << false << QStringList{QStringLiteral("2@4+3 \ufeffcat|1")};
    // The tab is replaced by one blank, so the column stays the same as in the line itself.
    QTest::newRow("tabs show as blanks") << QByteArray("\tcat") << "cat" << true << QStringList{"1@1+3  cat|1"};
    // The occurrence runs from "b" over the break to "c", but a row shows one line, so only the
    // one character before the break is selected.
    QTest::newRow("a text over a line break is cut at the line's end")
        << QByteArray("ab\r\ncd") << "b\r\nc" << true << QStringList{"1@1+1 ab|1"};
    QTest::newRow("nothing") << QByteArray("abc") << "x" << false << QStringList{};
    QTest::newRow("empty text") << QByteArray() << "x" << false << QStringList{};
    QTest::newRow("empty find text") << QByteArray("abc") << "" << false << QStringList{};
}

void TstFindInFiles::linesOfText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, rows);
    QCOMPARE(describe(findLines(text, find, matchCase, 1000)), rows);
}

void TstFindInFiles::longLineExcerpt()
{
    // A minified script: one line of a megabyte; the row keeps the part around the occurrence.
    QByteArray line(1 << 20, 'x');
    // Replaces six characters by six, so the line keeps its length and the occurrence lies at
    // exactly 600000.
    line.replace(600000, 6, "needle");
    const QList<LineHit> hits = findLines(line, QStringLiteral("needle"), true, 10);
    QCOMPARE(hits.size(), 1);
    const LineHit &h = hits.first();
    QCOMPARE(h.position, 600000);
    QVERIFY(h.excerpt.startsWith(QStringLiteral("...")));
    QVERIFY(h.excerpt.endsWith(QStringLiteral("...")));
    // The 6 allows for the two "..." marks, which are not counted in kLongestExcerpt.
    QVERIFY(h.excerpt.size() <= kLongestExcerpt + 6);
    // The column is an index into the excerpt as shown, its leading "..." included.
    QCOMPARE(h.excerpt.mid(h.excerptColumn, 6), QStringLiteral("needle"));
}

void TstFindInFiles::limit()
{
    QByteArray text;
    for (int i = 0; i < 50; ++i)
        text += "hit\r\n";
    // Fifty lines match, but the search has to stop at the seventh hit.
    QCOMPARE(findLines(text, QStringLiteral("hit"), false, 7).size(), 7);
}

QStringList TstFindInFiles::walked(const FileSearchRequest &request) const
{
    QStringList paths;
    // Stays false, so the walk runs to its end.
    const std::atomic<bool> stop{false};
    // Cuts off the folder and the slash after it; the paths are kept in the order the walk reports
    // them.
    walkFolder(request, stop, [&](const QString &path) { paths << path.mid(request.folder.size() + 1); });
    return paths;
}

void TstFindInFiles::walk_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<QStringList>("paths");
    // The walk goes by name and file type, not by content: picture.htm is listed here although
    // filesDecodedAndSkipped expects no rows from it.
    const QStringList top{"about.html", "index.htm", "notes.txt", "picture.htm", "style.css", "utf16.txt"};
    QTest::newRow("default mask, subfolders: a folder's files before its subfolders")
        << kDefaultMask << true << top + QStringList{"sub/deep.php", "sub/more/last.js"};
    QTest::newRow("without subfolders") << kDefaultMask << false << top;
    QTest::newRow("*.* takes every name") << "*.*" << false
                                           << QStringList{"about.html", "index.htm", "notes.txt", "picture.htm", "readme.md", "style.css", "utf16.txt"};
    // The mask ignores letter case but still covers the whole name, so about.html does not match
    // "*.HTM".
    QTest::newRow("mask in any letter case") << "*.HTM" << true << QStringList{"index.htm", "picture.htm"};
}

void TstFindInFiles::walk()
{
    QFETCH(QString, mask);
    QFETCH(bool, subfolders);
    QFETCH(QStringList, paths);
    // Only regular files: a FIFO (which would block a read) and a dangling link are left out.
    QCOMPARE(::mkfifo(QFile::encodeName(tree() + QStringLiteral("/pipe.htm")).constData(), 0600), 0);
    // Its name matches the masks in use or "*.*", so only the missing target can keep it out of
    // the list.
    QVERIFY(QFile::link(tree() + QStringLiteral("/gone.htm"), tree() + QStringLiteral("/dangling.htm")));
    QCOMPARE(walked({QStringLiteral("x"), tree(), mask, false, subfolders}), paths);
}

void TstFindInFiles::linkLoopEnds()
{
    // sub/up leads back to the top and sub/more/again to sub: each folder is searched once.
    QVERIFY(QFile::link(tree(), tree() + QStringLiteral("/sub/up")));
    QVERIFY(QFile::link(tree() + QStringLiteral("/sub"), tree() + QStringLiteral("/sub/more/again")));
    QVERIFY(QFile::link(tree() + QStringLiteral("/index.htm"), tree() + QStringLiteral("/sub/linked.htm")));
    const QStringList paths = walked({QStringLiteral("x"), tree(), kDefaultMask, false, true});
    QCOMPARE(paths.filter(QStringLiteral("deep.php")).size(), 1);
    QCOMPARE(paths.filter(QStringLiteral("last.js")).size(), 1);
    // A link to a file is followed and listed under its own path, although index.htm itself is
    // listed as well.
    QVERIFY(paths.contains(QStringLiteral("sub/linked.htm")));
    // The eight files of the default mask and the linked one; a folder entered twice would add
    // more.
    QCOMPARE(paths.size(), 9);
}

// The mask "*" takes every name and subfolders are on, so an empty list can only mean that the
// folder itself was refused, even as the starting point.
void TstFindInFiles::kernelFoldersLeftOut()
{
    // /proc holds files that look regular and block a read (kmsg) or never end.
    QCOMPARE(walked({QStringLiteral("x"), QStringLiteral("/proc/self"), QStringLiteral("*"), false, true}), QStringList());
}

void TstFindInFiles::filesDecodedAndSkipped()
{
    const auto rows = [&](const char *name) {
        return describe(searchFile(tree() + QLatin1Char('/') + QLatin1String(name), QStringLiteral("hello"), false, 100));
    };
    QCOMPARE(rows("index.htm"), (QStringList{"1@3+5 <p>Hello World</p>|3", "2@30+5 <p>second hello, hello</p>|10"}));
    QCOMPARE(rows("notes.txt"), QStringList{QString::fromUtf8("1@5+5 Café hello|5")});
    QCOMPARE(rows("utf16.txt"), QStringList{"1@0+5 Hello UTF|0"});
    QCOMPARE(rows("picture.htm"), QStringList{});
    // A file that cannot be opened gives an empty list, just like one without a match.
    QCOMPARE(rows("missing.htm"), QStringList{});
    // Larger than the editor takes: refused before it is read (a sparse file, no data written).
    const QString large = tree() + QStringLiteral("/large.txt");
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(kLargestDocumentBytes + 1));
    file.close();
    QCOMPARE(rows("large.txt"), QStringList{});
}

void TstFindInFiles::jobListsEveryHit()
{
    FileSearchJob job;
    QList<FileHit> hits;
    // The batches are collected while finished.wait() below runs the event loop, and one batch may
    // hold several hits.
    connect(&job, &FileSearchJob::found, this, [&](const QList<FileHit> &batch) { hits += batch; });
    QSignalSpy finished(&job, &FileSearchJob::finished);
    job.start({QStringLiteral("hello"), tree(), kDefaultMask, false, true});
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    const auto summary = finished.first().first().value<FileSearchSummary>();
    // Counts the files searched, not those with hits: style.css and picture.htm are among the
    // eight but give no row.
    QCOMPARE(summary.files, 8);
    QCOMPARE(summary.hits, 7);
    QVERIFY(!summary.stopped && !summary.limited);
    QStringList rows;
    for (const FileHit &h : hits)
        rows << QStringLiteral("%1:%2").arg(h.path.mid(tree().size() + 1)).arg(h.hit.line);
    // The rows keep the order of the walk, a folder's files before its subfolders.
    QCOMPARE(rows, (QStringList{"about.html:2", "index.htm:1", "index.htm:2", "notes.txt:1", "utf16.txt:1", "sub/deep.php:1",
                                "sub/more/last.js:2"}));
}

void TstFindInFiles::secondSearchStopsFirst()
{
    FileSearchJob job;
    QList<FileHit> hits;
    connect(&job, &FileSearchJob::found, this, [&](const QList<FileHit> &batch) { hits += batch; });
    QSignalSpy finished(&job, &FileSearchJob::finished);
    job.start({QStringLiteral("hello"), tree(), kDefaultMask, false, true});
    // Started while the first search may still be at work; from here on only the second may
    // deliver hits or a summary.
    job.start({QStringLiteral("color"), tree(), kDefaultMask, true, true});
    QVERIFY(finished.wait(10000));
    // Leaves time for a late report of the first search to arrive before the signals are counted.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1); // the first search never reports
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().path, tree() + QStringLiteral("/style.css"));
}

void TstFindInFiles::stopEndsTheSearch()
{
    // Enough files that the search cannot be through before stop() is called right after the
    // start.
    for (int i = 0; i < 2000; ++i)
        m_fixture->env().writeFile(QStringLiteral("many/f%1.txt").arg(i), "hello\n");
    FileSearchJob job;
    QSignalSpy finished(&job, &FileSearchJob::finished);
    job.start({QStringLiteral("hello"), m_fixture->env().path(QStringLiteral("many")), kDefaultMask, false, true});
    job.stop();
    // A stopped search still reports its end, unlike one replaced by a second start.
    QVERIFY(finished.wait(10000));
    const auto summary = finished.first().first().value<FileSearchSummary>();
    QVERIFY(summary.stopped);
    QVERIFY(summary.files < 2000);
}

void TstFindInFiles::rowText()
{
    FileHitModel model;
    // Sets the folder that rowText cuts from the front of each path.
    model.reset(tree());
    LineHit hit;
    hit.line = 12;
    hit.length = 5;
    hit.excerpt = QStringLiteral("say hello");
    hit.excerptColumn = 4;
    model.append({FileHit{tree() + QStringLiteral("/sub/deep.php"), hit}});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowText(0), QStringLiteral("sub/deep.php:12: say hello"));
    const QModelIndex row = model.index(0);
    // The path has 12 characters and ":12: " five, so the excerpt starts at 17; the match at
    // column 4 of it is at 21.
    QCOMPARE(model.data(row, FileHitModel::MatchStartRole).toInt(), 21);
    QCOMPARE(model.data(row, FileHitModel::MatchLengthRole).toInt(), 5);
}

namespace {

struct Documents
{
    MemoryEditor editor;
    RecordingHost host;
    DocumentModel model;
    // Declared last because it is built from the members above; it is also destroyed first, while
    // they still exist.
    DocumentCommands docs{editor, model, host, settings()};
};

FileHit hitIn(const QString &path, const QString &findText)
{
    const QList<LineHit> hits = searchFile(path, findText, false, 1);
    // Looks for one hit at most. Without one, the result still names the path but holds an empty
    // LineHit.
    return hits.isEmpty() ? FileHit{path, {}} : FileHit{path, hits.first()};
}

} // namespace

void TstFindInFiles::openHitAsksAndSelects()
{
    Documents d;
    d.editor.setText(QStringLiteral("unsaved"));
    d.editor.setModified(true);
    // The answer has to be in place before openHit, which asks about the unsaved text. No discards
    // it and lets the file open.
    m_fixture->prompts().answerMessage(MsgNo);
    const QString path = tree() + QStringLiteral("/about.html");
    QVERIFY(openHit(d.docs, d.model, d.editor, hitIn(path, QStringLiteral("hello")), QStringLiteral("hello"), false));
    QCOMPARE(m_fixture->prompts().asked().size(), 1); // the save question
    QCOMPARE(d.model.fileName, path);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("hello"));
    // Searches for the word with a blank in front and steps over that blank with + 1.
    QCOMPARE(d.editor.selStart(), d.editor.text().indexOf(QStringLiteral(" hello")) + 1);
}

void TstFindInFiles::openHitCancelled()
{
    Documents d;
    d.editor.setText(QStringLiteral("unsaved"));
    d.editor.setModified(true);
    m_fixture->prompts().answerMessage(MsgCancel);
    const QString path = tree() + QStringLiteral("/about.html");
    // Cancel must end the whole step: openHit returns false and the unsaved text stays in the
    // editor.
    QVERIFY(!openHit(d.docs, d.model, d.editor, hitIn(path, QStringLiteral("hello")), QStringLiteral("hello"), false));
    QCOMPARE(d.editor.text(), QStringLiteral("unsaved"));
}

void TstFindInFiles::openHitInTheDocumentShown()
{
    // The document is the row's file with changes: it is not read again and nothing is asked.
    Documents d;
    const QString path = tree() + QStringLiteral("/index.htm");
    d.docs.openDocument(path);
    d.editor.setSelection(0, 0);
    // Puts 13 characters at the start, so everything found in the file on disk now lies 13 further
    // on in the editor.
    d.editor.assignSelectedText(QStringLiteral("<!-- mine -->"));
    QVERIFY(d.editor.isModified());
    // Reads the file on disk, where "second" is at 23, while the changed document has it at 36. A
    // search forward from 23 reaches it.
    const QList<LineHit> hits = searchFile(path, QStringLiteral("second"), true, 1);
    QCOMPARE(hits.size(), 1);
    // The text moved by the comment put in: the next occurrence from the row's place is taken.
    QVERIFY(openHit(d.docs, d.model, d.editor, {path, hits.first()}, QStringLiteral("second"), true));
    QCOMPARE(d.editor.selectedText(), QStringLiteral("second"));
    QVERIFY(d.editor.text().startsWith(QStringLiteral("<!-- mine -->")));
    QCOMPARE(m_fixture->prompts().asked().size(), 0);
}

void TstFindInFiles::openHitAfterTheFileChanged()
{
    const QString path = tree() + QStringLiteral("/index.htm");
    // The hit has to be taken before the file is overwritten, so that it points to a place the
    // new, shorter text no longer has.
    const FileHit hit = hitIn(path, QStringLiteral("world"));
    m_fixture->env().writeFile(QStringLiteral("site/index.htm"), "gone\n");
    Documents d;
    // Opening still counts as a success when the text is gone: nothing is selected and the caret
    // has to stay within the text.
    QVERIFY(openHit(d.docs, d.model, d.editor, hit, QStringLiteral("world"), false));
    QCOMPARE(d.editor.selLength(), 0);
    QVERIFY(d.editor.selStart() <= d.editor.textLength());
}

// Runs without a GUI application, so these tests have to do with MemoryEditor and must not create
// widgets.
QTEST_GUILESS_MAIN(TstFindInFiles)
#include "tst_findinfiles.moc"
