// The document commands on the editing interface and scripted prompts: open, new, save, the save
// question, the file-changed check, dropped files and the Save As dialog set-up.
#include "app/Document.h"
#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "support/CommandFixture.h"
#include "support/RecordingHost.h"
#include "support/RestrictedChild.h"

#include <QtTest>

#include <memory>

#include <sys/stat.h>

// The commands run without a window: a MemoryEditor holds the text, a RecordingHost notes what the
// window would show, and the fixture's prompts give scripted answers. A test queues its answers
// first, in the order of the questions, then calls the command and compares the text, the model,
// the host, the questions asked and the files on disk.
class TstDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsSetup_data();
    void saveAsSetup();
    void visibleControls_data();
    void visibleControls();
    void imageFiles_data();
    void imageFiles();

    void openDocument();
    void openReadOnly();
    void openFailureStartsTextDocument();
    void unreadableFileNamesTheCauseAndAsksOnce();
    void openRefusesWhatIsNotAFile_data();
    void openRefusesWhatIsNotAFile();
    void openedFileNotice_data();
    void openedFileNotice();
    void webDocumentNotice();
    void openFolderGoesToFolderBar();
    void openFromBrowserCacheIsUnnamed();
    void fileComesBackByteForByte_data();
    void fileComesBackByteForByte();
    void newDocumentsSaveAsUtf8WithLf();
    void gainedCharacterSavesAsUtf8();
    void newHtmlInternalTemplate_data();
    void newHtmlInternalTemplate();
    void newHtmlFromTemplateFile_data();
    void newHtmlFromTemplateFile();
    void newFromButtonFollowsStart();
    void openAsTemplate();
    void openAtCursor();
    void openFilterRemembered();

    void saveQuestion_data();
    void saveQuestion();
    void saveQuestionOnUntitled();
    void saveFailsKeepsModified();
    void saveAsCancelledKeepsText();
    void saveAsWritesAndRenames();
    void saveOnUntitledOpensSaveAs_data();
    void saveOnUntitledOpensSaveAs();

    void fileChangedAskedOnce();
    void fileChangedYesReloads();
    void droppedFiles();

private:
    // Returns the full path of the file in the test folder, ready to be passed to a command or
    // queued as an answer.
    QString write(const QString &name, const QByteArray &bytes) { return m_fixture->env().writeFile(name, bytes); }

    std::unique_ptr<CommandFixture> m_fixture;
    std::unique_ptr<MemoryEditor> m_editor;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<DocumentModel> m_model;
    // Declared last, so that it is destroyed before the editor, the model and the host it works
    // on, even without cleanup().
    std::unique_ptr<DocumentCommands> m_docs;
};

void TstDocument::init()
{
    m_fixture = std::make_unique<CommandFixture>();
    m_editor = std::make_unique<MemoryEditor>();
    m_host = std::make_unique<RecordingHost>();
    m_model = std::make_unique<DocumentModel>();
    // The commands work on these very objects, so the tests can change the model or the editor
    // directly and read the results there.
    m_docs = std::make_unique<DocumentCommands>(*m_editor, *m_model, *m_host, settings());
}

void TstDocument::cleanup()
{
    // Taken down in the reverse order of init(): first the commands, then what they use, and last
    // the fixture.
    m_docs.reset();
    m_model.reset();
    m_host.reset();
    m_editor.reset();
    m_fixture.reset();
}

void TstDocument::saveAsSetup_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("filterList");
    // Filter 1 is text, 2 web pages and 3 all files. An empty filterList means that the usual list
    // stands, and an empty folder that the name gives none.
    QTest::newRow("untitled text") << "Untitled.txt" << 1 << "" << "Untitled.txt" << "txt" << "";
    QTest::newRow("untitled html") << "Untitled.htm" << 2 << "" << "Untitled.htm" << "htm" << "";
    QTest::newRow("php page") << "/w/page.php" << 3 << "/w/" << "page.php" << "php" << "";
    // For .html the web pattern list begins with the file's own *.html, which then appears a
    // second time at its usual place. The text and all-files entries stay the same.
    QTest::newRow("html page: own pattern first")
        << "/w/page.html" << 2 << "/w/" << "page.html" << "html"
        << "Text Files|*.txt|Web Pages|*.html;*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml|All Files|*.*";
    // The default extension is put in lower case, while the proposed name keeps its capitals.
    QTest::newRow("capital extension") << "/w/A.HTM" << 2 << "/w/" << "A.HTM" << "htm" << "";
    // "%web%/" marks a downloaded page and is no folder on disk. The dialog then starts in the
    // home folder handed in, "/home/u" with a slash added.
    QTest::newRow("downloaded page") << "%web%/index.htm" << 2 << "/home/u/" << "index.htm" << "htm" << "";
    // Without an extension there is nothing to choose a filter by, so all files are shown and no
    // extension is added. A name that ends in a dot counts as having none.
    QTest::newRow("no extension") << "/w/README" << 3 << "/w/" << "README" << "" << "";
    QTest::newRow("dot only") << "/w/notes." << 3 << "/w/" << "notes." << "" << "";
}

void TstDocument::saveAsSetup()
{
    QFETCH(QString, fileName);
    QFETCH(int, filterIndex);
    QFETCH(QString, folder);
    QFETCH(QString, proposed);
    QFETCH(QString, defaultExt);
    QFETCH(QString, filterList);
    // The :: is needed because the test function has the same name and would hide the function
    // under test.
    const SaveAsSetup setup = ::saveAsSetup(fileName, QStringLiteral("/home/u"));
    QCOMPARE(setup.filterIndex, filterIndex);
    QCOMPARE(setup.folder, folder);
    QCOMPARE(setup.proposedName, proposed);
    QCOMPARE(setup.defaultExt, defaultExt);
    QCOMPARE(setup.filterList, filterList);
}

void TstDocument::visibleControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("caf\u00e9 page.htm") << QStringLiteral("caf\u00e9 page.htm");
    // Such a character would change the order in which the rest of the name is displayed without
    // being seen itself. It is replaced by its code in angle brackets, with four hexadecimal
    // digits.
    QTest::newRow("right-to-left override") << QStringLiteral("name\u202Etxt.") << QStringLiteral("name<U+202E>txt.");
    QTest::newRow("isolates and marks") << QStringLiteral("a\u2066b\u2069c\u200F\u061C")
                                        << QStringLiteral("a<U+2066>b<U+2069>c<U+200F><U+061C>");
    QTest::newRow("line break and tab") << QStringLiteral("a\nb\tc") << QStringLiteral("a<U+000A>b<U+0009>c");
    // Letters that run from right to left are ordinary text. Only the control characters are
    // replaced, so this name comes back unchanged.
    QTest::newRow("Hebrew letters stay") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD.txt") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD.txt");
}

void TstDocument::visibleControls()
{
    QFETCH(QString, name);
    // QTEST compares the result with the named column of the current row, which saves a QFETCH for
    // it.
    QTEST(::visibleControls(name), "shown");
}

void TstDocument::imageFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("image");
    QTest::newRow("png") << "/p/a.png" << true;
    QTest::newRow("capital JPEG") << "/p/a.JPEG" << true;
    QTest::newRow("html") << "/p/a.htm" << false;
    QTest::newRow("no extension") << "/p/png" << false;
    // An extension has to match as a whole. A plain search for "t" in a list of extensions could
    // find it inside a longer one.
    QTest::newRow("part of an extension") << "/p/notes.t" << false;
    // Only a dot in the last part of the path starts an extension; the one in the folder name
    // "p.png" does not count.
    QTest::newRow("dot in folder only") << "/p.png/readme" << false;
}

void TstDocument::imageFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, image);
    QCOMPARE(isImageFile(path), image);
}

void TstDocument::openDocument()
{
    const QString path = write(QStringLiteral("docs/page.htm"), "<p>hello</p>\n");
    // The old text and the address below are there to be replaced: a command that left either of
    // them behind would fail the checks.
    m_editor->loadText(QStringLiteral("old"));
    m_model->sourceUrl = QStringLiteral("http://example.com/");
    m_docs->openDocument(path);
    // The editor holds every line break as CR LF whatever the file uses, so the single LF on disk
    // comes back as two characters.
    QCOMPARE(m_editor->text(), QStringLiteral("<p>hello</p>\r\n"));
    QCOMPARE(m_model->fileName, path);
    QCOMPARE(m_host->title, QStringLiteral("page.htm"));
    QVERIFY(!m_editor->isModified());
    QVERIFY(m_model->fileTime != 0);
    // The remembered time is the one the file has on disk. checkFileChanged() relies on it, and a
    // wrong value would bring up its question for an untouched file.
    QCOMPARE(m_model->fileTime, fileModificationTime(path));
    QCOMPARE(m_model->sourceUrl, QString());
    QCOMPARE(m_docs->openDialog().folder, m_fixture->env().path(QStringLiteral("docs")));
}

void TstDocument::openReadOnly()
{
    // Readable by everyone, writable by nobody; opened without root's rights, which ignore that.
    const QString path = write(QStringLiteral("ro.txt"), "x");
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, readable));
    // The test folder must let other users pass through it, or the command could not reach the
    // file once it runs without root's rights.
    QVERIFY(QFile::setPermissions(m_fixture->env().root(), readable | QFileDevice::ExeOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // Title and text come back from the restricted run as one block of bytes, joined by |; an
    // empty result means that it could not be carried out.
    const std::optional<QByteArray> title = runRestricted(Restriction::Unprivileged, m_fixture->env().root(), [&] {
        m_docs->openDocument(path);
        return (m_host->title + QLatin1Char('|') + m_editor->text()).toUtf8();
    });
    QVERIFY2(title, "cannot open the file without root's rights");
    QCOMPARE(QString::fromUtf8(*title), QStringLiteral("ro.txt [Read Only]|x"));

    // With the owner's right to write restored, the same path opens without the mark, so the title
    // follows the file and not an earlier answer.
    QVERIFY(QFile::setPermissions(path, readable | QFileDevice::WriteOwner));
    m_docs->openDocument(path);
    QCOMPARE(m_host->title, QStringLiteral("ro.txt"));
}

void TstDocument::openFailureStartsTextDocument()
{
    m_editor->loadText(QStringLiteral("typed"));
    m_editor->setModified(true);
    const QString missing = m_fixture->env().path(QStringLiteral("gone.txt"));
    // The two answers are used in this order: the failed open is reported first, then the new text
    // document it leads to asks about the typed text. Cancel there stops the command.
    m_fixture->prompts().answerMessage(MsgOk);  // cannot open
    m_fixture->prompts().answerMessage(MsgCancel); // the save question of New Text Document
    m_docs->openDocument(missing);
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    const auto &failure = m_fixture->prompts().asked().at(0);
    QCOMPARE(failure.caption, QStringLiteral("Vantor Quillo"));
    QCOMPARE(failure.text, QStringLiteral("Cannot open file \"") + missing
                               + QStringLiteral("\".      \r\nNo such file or directory      "));
    QCOMPARE(failure.icon, MsgIcon::Warning);
    // The typed text was never touched.
    QCOMPARE(m_editor->text(), QStringLiteral("typed"));

    // The second round starts unmodified, so the failure message is the only question and one
    // answer is enough. This time the empty text document does replace the old text.
    m_editor->setModified(false);
    m_fixture->prompts().answerMessage(MsgOk);
    m_docs->openDocument(missing);
    QCOMPARE(m_editor->text(), QString());
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));
}

void TstDocument::unreadableFileNamesTheCauseAndAsksOnce()
{
    // Mode 000 stops every user but root: the command runs without root's rights.
    const QString path = write(QStringLiteral("secret.txt"), "x");
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    // The folder stays open to other users, so that it is the file itself, and not the way to it,
    // that refuses the read.
    const auto reachable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                           | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(m_fixture->env().root(), reachable));
    m_editor->loadText(QStringLiteral("typed"));
    m_editor->setModified(true);
    const std::optional<QByteArray> report = runRestricted(Restriction::Unprivileged, m_fixture->env().root(), [&] {
        m_fixture->prompts().answerMessage(MsgNo); // the save question, answered once
        m_fixture->prompts().answerFile(path);
        m_fixture->prompts().answerMessage(MsgOk); // cannot open
        m_docs->open();
        QStringList lines;
        for (const ScriptedPrompts::Asked &asked : m_fixture->prompts().asked())
            lines << asked.kind + QLatin1Char(':') + asked.text;
        // Three questions plus the name, the text and the count of unexpected prompts make six
        // fields. The text is empty after the failure, which leaves an empty field in the joined
        // string.
        lines << m_model->fileName << m_editor->text() << QString::number(m_fixture->prompts().unexpected());
        return lines.join(QLatin1Char('|')).toUtf8();
    });
    QVERIFY2(report, "cannot run the command without root's rights");
    const QStringList lines = QString::fromUtf8(*report).split(QLatin1Char('|'));
    // Checked before the fields are read by index. A second save question would add a line and
    // make it seven.
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines[0].startsWith(QLatin1String("message:Do you want to save changes")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QLatin1String("open:")), qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("message:Cannot open file \"") + path
                           + QStringLiteral("\".      \r\nPermission denied      "));
    QCOMPARE(lines[3], QStringLiteral("Untitled.txt"));
    QCOMPARE(lines[4], QString());
    // No unexpected prompt: the No given before the file was chosen also covers the text document
    // started after the failure.
    QCOMPARE(lines[5], QStringLiteral("0"));
}

void TstDocument::openRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // Reading /dev/zero never comes to an end, and opening a fifo waits until somebody writes to
    // it. Both have to be refused by their kind, before any read.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("It is not a regular file.");
    QTest::newRow("fifo") << QStringLiteral("fifo") << QStringLiteral("It is not a regular file.");
    QTest::newRow("too large") << QStringLiteral("huge.txt")
                               << QStringLiteral("It is larger than 1 GiB, the largest document Quillo takes.");
}

void TstDocument::openRefusesWhatIsNotAFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The short names in the rows stand for files that can only be made here, inside the test
    // folder. From this point on path holds the full path, which the message has to show.
    if (path == QLatin1String("fifo")) {
        path = m_fixture->env().path(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (path == QLatin1String("huge.txt")) {
        path = m_fixture->env().path(path);
        // resize() just sets the length, so the test does not write a gigabyte. One byte over the
        // limit is the smallest size that must be refused.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kLargestDocumentBytes + 1));
    }
    m_editor->loadText(QStringLiteral("kept"));
    m_fixture->prompts().answerMessage(MsgOk);
    m_docs->openDocument(path);
    // The loaded text is not modified, so the failure message is the one question and no save
    // question comes before it.
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().at(0).text,
             QStringLiteral("Cannot open file \"") + path + QStringLiteral("\".      \r\n") + reason + QStringLiteral("      "));
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));

    // Dropped (a picture's name does not make it one) and inserted at the cursor: nothing read.
    m_fixture->prompts().answerMessage(MsgOk);
    m_docs->openChosenFile(path);
    QVERIFY(m_host->pictures.isEmpty());
    // The chosen file is refused with one more message, which makes two in all, and the host was
    // not given a picture.
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    // The text has to be put back, since the failed open above has started an empty document.
    m_editor->loadText(QStringLiteral("kept"));
    m_fixture->prompts().answerFile(path);
    m_docs->openAtCursor();
    QCOMPARE(m_editor->text(), QStringLiteral("kept"));
}

void TstDocument::openedFileNotice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("one kind of break") << QByteArray("a\r\nb\r\n") << QString() << false;
    // The LF after "a" comes first and so decides for the whole file, although a CR LF and a CR
    // follow it.
    QTest::newRow("mixed breaks") << QByteArray("a\nb\r\nc\r")
                                  << QStringLiteral("The file breaks its lines in more than one way. Saving it writes "
                                                    "every line break as LF, the first kind in the file.")
                                  << false;
    // The literal is split because \x takes in all hexadecimal digits that follow, and the E would
    // become part of the number. The length 8 is given because a plain char pointer would end at
    // the first NUL.
    QTest::newRow("binary") << QByteArray("\x7F" "ELF\x02\0\0\0", 8)
                            << QStringLiteral("This file looks binary: it holds NUL characters. It is open read-only; "
                                              "choose Edit Anyway to change it.")
                            << true;
    // Both findings apply, and the notice joins the two sentences with the binary one in front.
    // The first break after the NUL is CR LF, so that is the kind named.
    QTest::newRow("binary with mixed breaks")
        << QByteArray("\0\r\n\n", 4)
        << QStringLiteral("This file looks binary: it holds NUL characters. It is open read-only; choose Edit Anyway "
                          "to change it. The file breaks its lines in more than one way. Saving it writes every line "
                          "break as CR LF, the first kind in the file.")
        << true;
}

void TstDocument::openedFileNotice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);
    QFETCH(bool, readOnly);
    // An old notice is put there so that the row without one proves that opening clears it.
    m_host->notice = QStringLiteral("stale");
    m_docs->openDocument(write(QStringLiteral("odd.txt"), bytes));
    QCOMPARE(m_host->notice, notice);
    QCOMPARE(m_host->noticeReadOnly, readOnly);
    // The next document takes the notice away.
    m_docs->newTextDocument();
    QCOMPARE(m_host->notice, QString());
    QCOMPARE(m_host->noticeReadOnly, false);
}

void TstDocument::webDocumentNotice()
{
    // A downloaded page whose breaks are mixed cannot be saved back byte for byte: it says so.
    m_docs->showWebDocument(QStringLiteral("http://127.0.0.1/p.htm"), QByteArray("<p>\r\n</p>\n"));
    // The order is the other way round than in the file test: CR LF comes first here, so CR LF is
    // what saving would write.
    QCOMPARE(m_host->notice, QStringLiteral("The file breaks its lines in more than one way. Saving it writes every "
                                            "line break as CR LF, the first kind in the file."));
    // The same address again with one kind of break: the notice belongs to the content just shown
    // and goes away with it.
    m_docs->showWebDocument(QStringLiteral("http://127.0.0.1/p.htm"), QByteArray("<p>\n</p>\n"));
    QCOMPARE(m_host->notice, QString());
    // The reason is optional. With one it follows after a colon, and without one the status line
    // ends at "failed".
    m_docs->webDocumentFailed(QStringLiteral("http://127.0.0.1/p.htm"), QStringLiteral("404 Not Found"));
    QCOMPARE(m_host->status, QStringLiteral(" Download failed: 404 Not Found"));
    m_docs->webDocumentFailed(QStringLiteral("http://127.0.0.1/p.htm"));
    QCOMPARE(m_host->status, QStringLiteral(" Download failed"));
}

void TstDocument::openFolderGoesToFolderBar()
{
    m_editor->loadText(QStringLiteral("kept"));
    // A folder is handed to the host, and the command ends there: no question is asked and the
    // document stays as it is.
    m_docs->openDocument(m_fixture->env().root());
    QCOMPARE(m_host->folders, QStringList{m_fixture->env().root()});
    QCOMPARE(m_editor->text(), QStringLiteral("kept"));
}

void TstDocument::openFromBrowserCacheIsUnnamed()
{
    // The folder name in the path marks the file as the browser's cached copy. The model then
    // keeps the bare name without a folder, which canSaveInPlace() turns down.
    const QString path = write(QStringLiteral("Temporary Internet Files/Content/a.htm"), "x");
    m_docs->openDocument(path);
    QCOMPARE(m_model->fileName, QStringLiteral("a.htm"));
    QVERIFY(!canSaveInPlace(m_model->fileName));
}

void TstDocument::fileComesBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The bytes 0x81 and 0x8D have no character in Windows-1252. They must still survive the way
    // into the editor and back.
    QTest::newRow("Windows-1252, CR LF") << QByteArray("caf\xe9 \x80\r\nline \x81\x8d\r\n");
    QTest::newRow("UTF-8 with BOM, LF") << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9\nline\n\n");
    QTest::newRow("UTF-8, CR") << QByteArray("a\rb");
    // The length is given because every second byte here is NUL: 2 for the byte order mark and 7
    // characters of 2 bytes make 16.
    QTest::newRow("UTF-16LE with BOM, CR LF") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0\xE9\0\r\0\n\0", 16);
    QTest::newRow("UTF-16BE with BOM, LF") << QByteArray("\xFE\xFF\0H\0\n\0\n", 8);
}

void TstDocument::fileComesBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(QStringLiteral("kept.txt"), bytes);
    m_docs->openDocument(path);
    // The text itself is not touched, so the flag is set by hand; the check at the end shows that
    // saving clears it.
    m_editor->setModified(true);
    QVERIFY(m_docs->save());
    QCOMPARE(TestEnv::readFile(path), bytes);
    QVERIFY(!m_editor->isModified());
}

void TstDocument::newDocumentsSaveAsUtf8WithLf()
{
    const QString path = m_fixture->env().path(QStringLiteral("new.txt"));
    // A file in another format first: the new document must not take its format over.
    m_docs->openDocument(write(QStringLiteral("old.txt"), "\xef\xbb\xbf" "caf\xc3\xa9\r\n"));
    m_docs->newTextDocument();
    // The editor's CR LF is written as a single LF and the é as two bytes, without a byte order
    // mark. This is the format of a new document, not that of the file opened before.
    m_editor->assignSelectedText(QStringLiteral("caf\u00e9\r\nb"));
    // The new document has no file yet, so save() goes through the Save As dialog and takes its
    // name from this answer.
    m_fixture->prompts().answerFile(path);
    QVERIFY(m_docs->save());
    QCOMPARE(TestEnv::readFile(path), QByteArray("caf\xc3\xa9\nb"));
}

void TstDocument::gainedCharacterSavesAsUtf8()
{
    const QString path = write(QStringLiteral("legacy.txt"), "caf\xe9\r\n");
    m_docs->openDocument(path);
    m_editor->setSelection(m_editor->textLength(), 0);
    // This character does not exist in Windows-1252, so the whole file changes to UTF-8 on saving:
    // the é grows from one byte to two. The CR LF of the file is kept.
    m_editor->assignSelectedText(QStringLiteral("\u4e2d"));
    QVERIFY(m_docs->save());
    QCOMPARE(TestEnv::readFile(path), QByteArray("caf\xc3\xa9\r\n\xe4\xb8\xad"));
    // The change of encoding is not asked about but told in the status line.
    QVERIFY(m_host->status.startsWith(QLatin1Char(' ')));
    QVERIFY(m_host->status.contains(QStringLiteral("UTF-8")));
}

void TstDocument::newHtmlInternalTemplate_data()
{
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("text");
    QTest::newRow("capitals") << false
                              << "<HTML>\r\n<HEAD>\r\n\t<META NAME=\"Generator\" CONTENT=\"Vantor Quillo 2.5\">\r\n"
                                 "\t<TITLE></TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
    QTest::newRow("lower case") << true
                                << "<html>\r\n<head>\r\n\t<meta name=\"Generator\" content=\"Vantor Quillo 2.5\">\r\n"
                                   "\t<title></title>\r\n</head>\r\n\r\n<body>\r\n\r\n\r\n\r\n\r\n\r\n</body>\r\n</html>";
}

void TstDocument::newHtmlInternalTemplate()
{
    QFETCH(bool, lowercase);
    QFETCH(QString, text);
    // Changes the case of the tags only. Both rows have the same length, so the caret position
    // below holds for both.
    settings().lowercaseTags = lowercase;
    m_docs->newHtmlDocument();
    QCOMPARE(m_editor->text(), text);
    // Inside the empty title element.
    QCOMPARE(m_editor->selStart(), 78);
    QCOMPARE(m_editor->selLength(), 0);
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.htm"));
    QCOMPARE(m_host->title, QStringLiteral("Untitled.htm"));
    QVERIFY(!m_editor->isModified());
    // Zero stands for a document without a file on disk, whose time could be compared.
    QCOMPARE(m_model->fileTime, 0);
}

void TstDocument::newHtmlFromTemplateFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The title tag is found whatever its case and put into the case of the settings. The caret
    // goes behind it, 6 + 7 = 13, in front of the T, and a line break is added at the end.
    QTest::newRow("title, capitals") << QByteArray("<html><Title>T</Title></html>") << false
                                     << "<HTML><TITLE>T</TITLE></HTML>\r\n" << 13;
    // Without a title the caret stays at 0. The file already ends in a break, which becomes CR LF
    // and is not doubled.
    QTest::newRow("no title") << QByteArray("<P>x</P>\n") << true << "<p>x</p>\r\n" << 0;
}

void TstDocument::newHtmlFromTemplateFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, lowercase);
    QFETCH(QString, text);
    QFETCH(int, caret);
    settings().templateFile = write(QStringLiteral("template.htm"), file);
    settings().lowercaseTags = lowercase;
    m_docs->newHtmlDocument();
    QCOMPARE(m_editor->text(), text);
    QCOMPARE(m_editor->selStart(), caret);
}

void TstDocument::newFromButtonFollowsStart()
{
    // The setting counts only when the call comes with true: then 1 gives an HTML document and 0 a
    // text document. With false it is a text document even while the setting is 1.
    settings().start = 1;
    m_docs->newTextDocument(true);
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.htm"));
    m_docs->newTextDocument(false);
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));
    QCOMPARE(m_editor->text(), QString());
    settings().start = 0;
    m_docs->newTextDocument(true);
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));
}

void TstDocument::openAsTemplate()
{
    const QString path = write(QStringLiteral("base.txt"), "base\r\n");
    m_fixture->prompts().answerFile(path);
    m_docs->openAsTemplate();
    QCOMPARE(m_fixture->prompts().asked().first().caption, QStringLiteral("Open As Template"));
    QCOMPARE(m_editor->text(), QStringLiteral("base\r\n"));
    // The text is taken over but not the name: even a .txt template gives Untitled.htm. Save
    // therefore has to ask for a name and cannot write over the template.
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.htm"));
    QCOMPARE(m_host->title, QStringLiteral("Untitled.htm"));
    QCOMPARE(m_model->fileTime, 0);
    QVERIFY(!m_editor->isModified());
}

void TstDocument::openAtCursor()
{
    const QString path = write(QStringLiteral("part.txt"), "one\ntwo");
    m_editor->loadText(QStringLiteral("[sel]"));
    // The selection covers "sel", which the file replaces. The brackets stay, and a break is added
    // after "two" although the file ends without one.
    m_editor->setSelection(1, 3);
    m_fixture->prompts().answerFile(path);
    m_docs->openAtCursor();
    QCOMPARE(m_editor->text(), QStringLiteral("[one\r\ntwo\r\n]"));
    QCOMPARE(m_fixture->prompts().asked().first().caption, QStringLiteral("Open At Cursor"));
    // No save question, no change of name.
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));

    // No answer for a message is queued: a file that cannot be read leaves the text as it was.
    m_fixture->prompts().answerFile(m_fixture->env().path(QStringLiteral("missing.txt")));
    m_docs->openAtCursor();
    QCOMPARE(m_editor->text(), QStringLiteral("[one\r\ntwo\r\n]"));
}

void TstDocument::openFilterRemembered()
{
    settings().filter = 2;
    // An empty path stands for a cancelled dialog. The checks look at the settings the dialog was
    // opened with, where the stored filter 2 must appear.
    m_fixture->prompts().answerFile(QString(), 3); // the user picks All Files, then cancels
    m_docs->open();
    QCOMPARE(m_fixture->prompts().asked().first().dialog.filterIndex, 2);
    QCOMPARE(m_fixture->prompts().asked().first().dialog.filter, QString::fromUtf16(kDocumentFilter));
}

void TstDocument::saveQuestion_data()
{
    // The answer goes through the table as a plain int, the type answerMessage() is given.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves and goes on") << int(MsgYes) << true << true;
    QTest::newRow("No drops and goes on") << int(MsgNo) << true << false;
    QTest::newRow("Cancel stops") << int(MsgCancel) << false << false;
}

void TstDocument::saveQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, goOn);
    QFETCH(bool, saved);
    const QString path = write(QStringLiteral("doc.txt"), "before");
    m_docs->openDocument(path);
    // "before" has 6 characters, so the whole text is replaced. Editing it sets the modified flag
    // that querySave() looks at.
    m_editor->setSelection(0, 6);
    m_editor->assignSelectedText(QStringLiteral("after"));
    m_fixture->prompts().answerMessage(answer);
    QCOMPARE(m_docs->querySave(), goOn);
    const auto &asked = m_fixture->prompts().asked().first();
    QCOMPARE(asked.caption, QStringLiteral("Save Changes"));
    QCOMPARE(asked.text, QStringLiteral("Do you want to save changes to \"doc.txt\"?      "));
    QCOMPARE(asked.icon, MsgIcon::Question);
    QCOMPARE(asked.buttons, MsgYes | MsgNo | MsgCancel);
    // Only Yes writes to the file. After No the command goes on all the same, with the old content
    // still on disk.
    QCOMPARE(TestEnv::readFile(path), saved ? QByteArray("after") : QByteArray("before"));

    // Unmodified: no question at all.
    m_editor->setModified(false);
    QVERIFY(m_docs->querySave());
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
}

void TstDocument::saveQuestionOnUntitled()
{
    // The mark of a downloaded page is recognised in capitals too, and the question shows just the
    // name behind it.
    m_model->fileName = QStringLiteral("%WEB%/index.htm");
    m_editor->assignSelectedText(QStringLiteral("x"));
    m_fixture->prompts().answerMessage(MsgNo);
    QVERIFY(m_docs->querySave());
    QCOMPARE(m_fixture->prompts().asked().first().text, QStringLiteral("Do you want to save changes to \"index.htm\"?      "));
}

void TstDocument::saveFailsKeepsModified()
{
    // The file gets a folder of its own, which can be removed below without touching the rest of
    // the test folder.
    const QString path = write(QStringLiteral("gone/doc.txt"), "old");
    m_docs->openDocument(path);
    // The caret is at the start after opening, so the text becomes "new old".
    m_editor->assignSelectedText(QStringLiteral("new "));
    // The folder is replaced by a file: writing fails whatever the rights of the user.
    QVERIFY(QDir(m_fixture->env().path(QStringLiteral("gone"))).removeRecursively());
    write(QStringLiteral("gone"), "a file now");
    m_fixture->prompts().answerMessage(MsgOk);
    QVERIFY(!m_docs->save());
    const auto &asked = m_fixture->prompts().asked().first();
    QCOMPARE(asked.caption, QStringLiteral("Vantor Quillo - doc.txt"));
    // The reason itself comes from the system and is not compared. The message ends in six blanks,
    // so a length above 6 shows that some text stands before them.
    QVERIFY(asked.text.endsWith(QStringLiteral("      ")));
    QVERIFY(asked.text.size() > 6);
    QCOMPARE(asked.icon, MsgIcon::Warning);
    QCOMPARE(asked.buttons, int(MsgOk));
    QVERIFY(m_editor->isModified());

    // A failed save inside the save question stops the command: the text is not dropped.
    m_fixture->prompts().answerMessage(MsgYes);
    m_fixture->prompts().answerMessage(MsgOk);
    QVERIFY(!m_docs->querySave());
    QCOMPARE(m_editor->text(), QStringLiteral("new old"));
    QVERIFY(m_editor->isModified());
}

void TstDocument::saveAsCancelledKeepsText()
{
    m_editor->assignSelectedText(QStringLiteral("typed"));
    m_fixture->prompts().answerMessage(MsgYes); // save changes?
    m_fixture->prompts().answerFile(QString()); // Save As cancelled
    // The chain runs from the new document through the save question to Save As. Its cancel goes
    // all the way back, so no new document is started.
    m_docs->newTextDocument();
    QCOMPARE(m_fixture->prompts().asked().at(1).kind, QStringLiteral("save"));
    QCOMPARE(m_editor->text(), QStringLiteral("typed"));
    QVERIFY(m_editor->isModified());
    QCOMPARE(m_model->fileName, QStringLiteral("Untitled.txt"));
}

void TstDocument::saveAsWritesAndRenames()
{
    const QString old = write(QStringLiteral("a.txt"), "a");
    m_docs->openDocument(old);
    // Typed at the start of "a", so the new file holds "ba".
    m_editor->assignSelectedText(QStringLiteral("b"));
    const QString target = m_fixture->env().path(QStringLiteral("out/b.htm"));
    QDir().mkpath(m_fixture->env().path(QStringLiteral("out")));
    m_fixture->prompts().answerFile(target);
    QVERIFY(m_docs->saveAs());
    QCOMPARE(TestEnv::readFile(target), QByteArray("ba"));
    // The old file is neither renamed nor written to; the document just goes on under the new
    // name.
    QCOMPARE(TestEnv::readFile(old), QByteArray("a"));
    QCOMPARE(m_model->fileName, target);
    QCOMPARE(m_host->title, QStringLiteral("b.htm"));
    QCOMPARE(m_host->savedAs, 1);
    QVERIFY(!m_editor->isModified());
    // The time of the new file replaces that of the old one; otherwise the next check would take
    // the document's own save for a change from outside.
    QCOMPARE(m_model->fileTime, fileModificationTime(target));

    // A Save As that fails keeps the document modified and says why.
    m_editor->assignSelectedText(QStringLiteral("c"));
    // Save As does not create the missing folders, so the write fails. The document then keeps the
    // name and title of the last save that worked.
    m_fixture->prompts().answerFile(m_fixture->env().path(QStringLiteral("no/such/folder/c.txt")));
    m_fixture->prompts().answerMessage(MsgOk);
    QVERIFY(!m_docs->saveAs());
    QCOMPARE(m_fixture->prompts().asked().last().icon, MsgIcon::Warning);
    QVERIFY(m_editor->isModified());
    QCOMPARE(m_host->title, QStringLiteral("b.htm"));
}

void TstDocument::saveOnUntitledOpensSaveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex");
    QTest::newRow("text") << "Untitled.txt" << 1;
    QTest::newRow("html") << "Untitled.htm" << 2;
}

void TstDocument::saveOnUntitledOpensSaveAs()
{
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    // Without a folder the name cannot be saved in place. The dialog takes its proposed name and
    // its filter from it, 1 for text and 2 for web pages.
    m_model->fileName = name;
    m_fixture->prompts().answerFile(QString());
    // A cancelled Save As counts as not saved, so callers that wait for the save have to stop.
    QVERIFY(!m_docs->save());
    const auto &asked = m_fixture->prompts().asked().first();
    QCOMPARE(asked.kind, QStringLiteral("save"));
    QCOMPARE(asked.dialog.filterIndex, filterIndex);
    QCOMPARE(asked.dialog.fileName, name);
}

void TstDocument::fileChangedAskedOnce()
{
    const QString path = write(QStringLiteral("watched.txt"), "v1");
    m_docs->openDocument(path);
    // Asked first with the file untouched: the time is the same, so no question may come up.
    m_docs->checkFileChanged();
    QCOMPARE(m_fixture->prompts().asked().size(), 0);

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("v2 from elsewhere");
    file.flush();
    // The time is set ten seconds ahead, so that it differs even if the file system keeps coarse
    // times. The data is flushed first, since a write after this call would stamp the file anew.
    file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    file.close();
    m_fixture->prompts().answerMessage(MsgNo);
    m_docs->checkFileChanged();
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    const auto &asked = m_fixture->prompts().asked().first();
    QCOMPARE(asked.caption, QStringLiteral("File Changed"));
    QCOMPARE(asked.icon, MsgIcon::Warning);
    QCOMPARE(asked.buttons, MsgYes | MsgNo);
    QVERIFY(asked.text.startsWith(QStringLiteral("This file has been changed by another process.      \r\n")));
    QCOMPARE(m_editor->text(), QStringLiteral("v1"));

    // The new time was taken over with the first question, so a No holds until the file changes
    // once more. No second answer is queued.
    m_docs->checkFileChanged();
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
}

void TstDocument::fileChangedYesReloads()
{
    const QString path = write(QStringLiteral("watched.txt"), "v1");
    m_docs->openDocument(path);
    // Leaves the document modified, to show that Yes loads the file at once: the unsaved text goes
    // without a save question, and just one prompt is counted.
    m_editor->assignSelectedText(QStringLiteral("unsaved "));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("v2");
    file.flush();
    file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    file.close();
    m_fixture->prompts().answerMessage(MsgYes);
    m_docs->checkFileChanged();
    QCOMPARE(m_editor->text(), QStringLiteral("v2"));
    QVERIFY(!m_editor->isModified());
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
}

void TstDocument::droppedFiles()
{
    const QString first = write(QStringLiteral("drop/one.txt"), "one");
    const QString second = write(QStringLiteral("drop/two.txt"), "two");
    const QString picture = write(QStringLiteral("pic.png"), "not really a png");
    // Of several dropped files the first one is opened. The picture in third place is not inserted
    // either: the host's list holds a single entry after the second drop.
    m_docs->dropFiles({first, second, picture});
    QCOMPARE(m_editor->text(), QStringLiteral("one"));
    QCOMPARE(m_docs->openDialog().folder, m_fixture->env().path(QStringLiteral("drop")));

    // With the picture in front it goes to the host, and the document keeps its name.
    m_docs->dropFiles({picture, first});
    QCOMPARE(m_host->pictures, QStringList{picture});
    QCOMPARE(m_model->fileName, first);

    // Cancel in the save question keeps the document.
    m_editor->assignSelectedText(QStringLiteral("typed "));
    m_fixture->prompts().answerMessage(MsgCancel);
    m_docs->dropFiles({second});
    QCOMPARE(m_editor->text(), QStringLiteral("typed one"));
}

QTEST_GUILESS_MAIN(TstDocument)
#include "tst_document.moc"
