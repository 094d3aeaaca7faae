// The document commands as a user reaches them in the main window: files kept byte for byte
// through typing and saving, new documents, the file-changed question when the application comes
// back, and files dropped on the window.
#include "editor/zkRichEdit.h"
#include "support/OpenRecorder.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <memory>

// Drives the main window with synthetic key presses, drag events and application state changes,
// then compares the bytes on disk, the editor's text and the questions asked. Qt Test runs each
// test slot once per row of its matching _data slot, with init() before and cleanup() after every
// row, so rows share no fixture. A test writes its files through the fixture's environment, makes
// a window, queues answers for the questions it expects, and then acts. An answer has to be queued
// before the step that raises its question, because the recorded questions are often checked
// straight after that step.
class TstDocumentWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedTextKeepsTheFileFormat_data();
    void typedTextKeepsTheFileFormat();
    void newDocumentSavedAsUtf8WithLf_data();
    void newDocumentSavedAsUtf8WithLf();
    void binaryFileOpensReadOnlyUntilEdited();
    void fileChangedAskedWhenActivated();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void goToFolderNeedsAProgram_data();
    void goToFolderNeedsAProgram();

private:
    /** Types text at the caret; "\n" is the Return key. */
    void type(FeatureHost &window, const QString &text);
    /** Rewrites a file as another program would, with a later modification time. */
    void rewriteElsewhere(const QString &path, const QByteArray &bytes);

    // Holds the temporary files and the recorded prompts of the current row. Windows made from it
    // are locals of the test functions, so they are gone before cleanup() destroys the fixture.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstDocumentWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstDocumentWindow::cleanup()
{
    m_fixture.reset();
}

void TstDocumentWindow::type(FeatureHost &window, const QString &text)
{
    // Keys go to the child that holds the editor's focus, not to the editor itself. It is looked
    // up once per call, so the text must not contain anything that moves the focus.
    QWidget *keys = window.editor()->focusWidget();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(keys, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClick(keys, c.toLatin1());
        else // a key of a national keyboard
            QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TstDocumentWindow::rewriteElsewhere(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The bytes must reach the disk before the time is set: a buffered write carried out later, on
    // close, would replace the chosen modification time with the current one.
    file.flush();
    // Each rewrite a second later than the one before: two rewrites within one millisecond must
    // still look like two changes.
    static int rewrites = 0;
    // The counter lives as long as the process. The first call dates the file 11 seconds ahead and
    // the second 12, so both are also later than the time the file was first written.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10 + ++rewrites), QFileDevice::FileModificationTime));
}

void TstDocumentWindow::typedTextKeepsTheFileFormat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved"); // after typing "x", Return, "y" at the end
    // Each row appends the same three keys, and the expected bytes differ only in what Return
    // becomes and how characters are encoded. The original bytes must come back unchanged in
    // front, byte order mark included.
    QTest::newRow("UTF-8 with BOM, LF") << QByteArray("\xef\xbb\xbf<p>caf\xc3\xa9</p>\nline two\n")
                                        << QByteArray("\xef\xbb\xbf<p>caf\xc3\xa9</p>\nline two\nx\ny");
    // The literal is split after \xbf because a hex escape takes every hex digit that follows, and
    // "a" is one.
    QTest::newRow("UTF-8 with BOM, CR LF") << QByteArray("\xef\xbb\xbf" "a\r\nb\r\n")
                                           << QByteArray("\xef\xbb\xbf" "a\r\nb\r\nx\r\ny");
    QTest::newRow("UTF-8, CR") << QByteArray("a\rb\r") << QByteArray("a\rb\rx\ry");
    // A lone \xe9 followed by a line feed is not valid UTF-8, so the file has to be read in the
    // Windows code page and é written back as that one byte.
    QTest::newRow("Windows-1252, LF") << QByteArray("caf\xe9\n") << QByteArray("caf\xe9\nx\ny");
    // With no line break in the file to copy, Return is saved as a plain LF.
    QTest::newRow("no break yet") << QByteArray("\xef\xbb\xbfone line") << QByteArray("\xef\xbb\xbfone linex\ny");
    // The lengths are given because the data contains zero bytes, at which a plain C string would
    // end. The file has 2 bytes of mark and 4 characters of 2 bytes, 10 in all; x, CR, LF and y
    // add 8, giving 18.
    QTest::newRow("UTF-16LE, CR LF") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0", 10)
                                     << QByteArray("\xFF\xFEH\0i\0\r\0\n\0x\0\r\0\n\0y\0", 18);
}

void TstDocumentWindow::typedTextKeepsTheFileFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    const QString path = m_fixture->env().writeFile(QStringLiteral("page.htm"), file);
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(path);
    TzkRichEdit *editor = window->editor();
    // A start at the text length with a selection length of 0 puts the caret at the end, so typing
    // appends and replaces nothing.
    editor->setSelection(editor->textLength(), 0);
    type(*window, QStringLiteral("x\ny"));
    QTest::keyClick(editor->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(path), saved);
    QVERIFY(!editor->isModified());
    // Saving a document that already has a path must go through without any question, including
    // one about format or encoding.
    QCOMPARE(m_fixture->prompts().asked().size(), 0);
}

void TstDocumentWindow::binaryFileOpensReadOnlyUntilEdited()
{
    // Seven bytes: 0x7F, three letters, two zeros and a line feed. The split keeps the "E" out of
    // the hex escape, and the explicit length keeps the zeros and what follows them.
    const QByteArray bytes("\x7F" "ELF\0\0\n", 7);
    const QString path = m_fixture->env().writeFile(QStringLiteral("prog"), bytes);
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(path);
    auto *bar = window.widget()->findChild<QWidget *>(QStringLiteral("FileNotice"));
    QVERIFY(bar && bar->isVisible());
    auto *text = bar->findChild<QLabel *>(QStringLiteral("FileNoticeText"));
    QVERIFY(text->text().startsWith(QStringLiteral("This file looks binary")));
    QCOMPARE(text->toolTip(), text->text());
    TzkRichEdit *editor = window->editor();
    QVERIFY(editor->isReadOnly());
    editor->setFocus();
    // Typing into the read-only document must leave no trace; the modified flag would show a key
    // that got through.
    type(*window, QStringLiteral("z"));
    QVERIFY(!editor->isModified());

    auto *editAnyway = bar->findChild<QAbstractButton *>(QStringLiteral("butEditAnyway"));
    QVERIFY(editAnyway->isVisible());
    editAnyway->click();
    QVERIFY(!editor->isReadOnly());
    // Allowing edits lifts the read-only state but leaves the notice up, so the user still sees
    // what kind of file this is.
    QVERIFY(bar->isVisible());
    editor->setSelection(0, 0);
    type(*window, QStringLiteral("z"));
    QVERIFY(editor->isModified());
    QTest::keyClick(editor->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The caret was at the start, so only "z" is added in front. The two zero bytes must survive
    // both loading and saving.
    QCOMPARE(TestEnv::readFile(path), QByteArray("z") + bytes);

    // A document that is text replaces the read-only one, has no bar and takes typing at once.
    window->documents().openDocument(path);
    // Permission to edit is not remembered: opening the same path again starts read-only. The next
    // open must then undo that state in the same window.
    QVERIFY(editor->isReadOnly());
    window->documents().openDocument(m_fixture->env().writeFile(QStringLiteral("plain.txt"), "text\n"));
    // The editor reports line breaks as CR LF whatever the file uses, so the LF on disk reads back
    // as two characters here and in the tests below.
    QCOMPARE(editor->text(), QStringLiteral("text\r\n"));
    QVERIFY(!bar->isVisible());
    QVERIFY(!editor->isReadOnly());
}

void TstDocumentWindow::newDocumentSavedAsUtf8WithLf_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QByteArray>("saved"); // after typing "café", Return, "b"
    // The two rows differ in Shift alone: with it Ctrl+N starts an empty document, without it one
    // filled from an HTML skeleton.
    QTest::newRow("text document") << int(Qt::Key_N) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                   << QByteArray("caf\xc3\xa9\nb");
    // The caret starts inside the title.
    QTest::newRow("HTML document") << int(Qt::Key_N) << int(Qt::ControlModifier)
                                   << QByteArray("<HTML>\n<HEAD>\n\t<META NAME=\"Generator\" CONTENT=\"Vantor Quillo 2.5\">\n"
                                                 "\t<TITLE>caf\xc3\xa9\nb</TITLE>\n</HEAD>\n\n<BODY>\n\n\n\n\n\n</BODY>\n</HTML>");
}

void TstDocumentWindow::newDocumentSavedAsUtf8WithLf()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QByteArray, saved);
    const QString path = m_fixture->env().path(QStringLiteral("new.txt"));
    auto window = m_fixture->makeHostWindow();
    QTest::keyClick(window->editor()->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    type(*window, QStringLiteral("caf\u00e9\nb"));
    // A new document has no path, so Ctrl+S asks for one. The answer is queued first because the
    // file is read right after the key press.
    m_fixture->prompts().answerFile(path);
    QTest::keyClick(window->editor()->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(TestEnv::readFile(path), saved);
    QCOMPARE(window->doc().fileName, path);
    QVERIFY(!window->editor()->isModified());
}

void TstDocumentWindow::fileChangedAskedWhenActivated()
{
    const QString path = m_fixture->env().writeFile(QStringLiteral("watched.txt"), "v1\n");
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(path);
    rewriteElsewhere(path, "v2\n");
    // The user comes back from the other program.
    m_fixture->prompts().answerMessage(MsgYes);
    // The signal is emitted by hand, so the test does not depend on a window system really moving
    // the focus. Going inactive must ask nothing; only the return to active checks the file.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(m_fixture->prompts().asked().size(), 0);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().at(0).caption, QStringLiteral("File Changed"));
    // Yes reloads the file, and the reloaded text counts as unmodified.
    QCOMPARE(window->editor()->text(), QStringLiteral("v2\r\n"));
    QVERIFY(!window->editor()->isModified());

    // Asked once per change: coming back again asks nothing.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_fixture->prompts().asked().size(), 1);

    // No keeps the text and asks no more about that change.
    rewriteElsewhere(path, "v3\n");
    m_fixture->prompts().answerMessage(MsgNo);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
    // The editor still shows v2 while the disk holds v3. The second activation below must stay
    // silent, so declining has to mark this change as seen just as reloading does.
    QCOMPARE(window->editor()->text(), QStringLiteral("v2\r\n"));
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_fixture->prompts().asked().size(), 2);
}

void TstDocumentWindow::droppedFileOpens_data()
{
    QTest::addColumn<bool>("onEditor"); // on the editor's text area, else on the window's frame
    QTest::newRow("on the editor") << true;
    QTest::newRow("on the window") << false;
}

void TstDocumentWindow::droppedFileOpens()
{
    QFETCH(bool, onEditor);
    const QString dropped = m_fixture->env().writeFile(QStringLiteral("drop/dropped.txt"), "from the file manager\n");
    const QString other = m_fixture->env().writeFile(QStringLiteral("drop/other.txt"), "second\n");
    auto window = m_fixture->makeHostWindow();
    // Unsaved typing makes the drop raise the save question, which shows whether the question
    // comes during the drop or after it.
    type(*window, QStringLiteral("typed"));
    // The viewport is the child, named so by Qt, that receives mouse and drag events in a scroll
    // area. The other row sends the drop to the top-level widget, and both must lead to the same
    // result.
    QWidget *target = onEditor ? window->editor()->focusWidget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))
                               : static_cast<QWidget *>(window.widget());
    QVERIFY(target);
    const QPoint at = target->rect().center();

    QMimeData data;
    // Two files are dropped, and the checks at the end expect the first one to be the open
    // document.
    data.setUrls({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_fixture->prompts().answerMessage(MsgNo); // the save question for the typed text
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // The drop is finished before any question, so the program the file came from is not held up.
    QCOMPARE(m_fixture->prompts().asked().size(), 0);
    // QTRY_COMPARE runs the event loop while it waits, which lets the postponed opening happen; a
    // plain compare would look too early.
    QTRY_COMPARE(m_fixture->prompts().asked().size(), 1);
    QCOMPARE(m_fixture->prompts().asked().at(0).caption, QStringLiteral("Save Changes"));
    QTRY_COMPARE(window->doc().fileName, dropped);
    QCOMPARE(window->editor()->text(), QStringLiteral("from the file manager\r\n"));
    QCOMPARE(window.widget()->windowTitle(), QStringLiteral("Vantor Quillo - dropped.txt"));
}


void TstDocumentWindow::goToFolderNeedsAProgram_data()
{
    // Files written below the temporary root before Go To Folder: (path, text).
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("opens");
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Files\nExec=files %U\n");
    QTest::newRow("no program at all") << QStringList{} << false;
    QTest::newRow("an entry for folders")
        << QStringList{"data/applications/files.desktop", entry + "MimeType=text/plain;inode/directory;\n"} << true;
    QTest::newRow("an entry for other types only")
        << QStringList{"data/applications/files.desktop", entry + "MimeType=text/plain;\n"} << false;
    QTest::newRow("a hidden entry for folders")
        << QStringList{"data/applications/files.desktop", entry + "Hidden=true\nMimeType=inode/directory;\n"} << false;
    // This entry lists no MIME types of its own, so only the default set in mimeapps.list links it
    // to folders.
    QTest::newRow("mimeapps.list names an installed entry")
        << QStringList{"config/mimeapps.list", "[Default Applications]\ninode/directory=files.desktop\n",
                       "data/applications/files.desktop", entry}
        << true;
    // An association alone is not enough: no gone.desktop is written, so nothing could be started.
    QTest::newRow("mimeapps.list names a missing entry")
        << QStringList{"config/mimeapps.list", "[Added Associations]\ninode/directory=gone.desktop;\n"} << false;
}

void TstDocumentWindow::goToFolderNeedsAProgram()
{
    QFETCH(QStringList, files);
    QFETCH(bool, opens);
    // Only the temporary home counts: the system's own folders hold whatever this machine has.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray configDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_DATA_DIRS", m_fixture->env().path(QStringLiteral("system-data")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_fixture->env().path(QStringLiteral("system-config")).toLocal8Bit());
    // Runs on every way out, including the early return of a failed check, so neither the changed
    // environment nor the URL handler leaks into the next row.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("XDG_CONFIG_DIRS", configDirs);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    });
    // The list is read as pairs of path and text: four strings write two files, and an empty list
    // writes none.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        m_fixture->env().writeFile(files[i], files[i + 1].toUtf8());
    OpenRecorder recorder;
    // With this handler set, Qt passes file URLs to the recorder's "open" instead of starting a
    // real program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString path = m_fixture->env().writeFile(QStringLiteral("site/page.htm"), "<p>");
    auto window = m_fixture->makeHostWindow();
    window->documents().openDocument(path);
    // Only rows without a usable program expect a message, so only they queue an answer.
    if (!opens)
        m_fixture->prompts().answerMessage(MsgOk);
    window->action(QStringLiteral("GoToFolder1"))->trigger();
    if (opens) {
        // The folder that holds the page is what gets opened, once, and not the page itself.
        QCOMPARE(recorder.opened, QStringList{m_fixture->env().path(QStringLiteral("site"))});
        QVERIFY(m_fixture->prompts().asked().isEmpty());
    } else {
        QVERIFY(recorder.opened.isEmpty());
        QCOMPARE(m_fixture->prompts().asked().size(), 1);
        QVERIFY2(m_fixture->prompts().asked().first().text.contains(QLatin1String("No program is set to open folders")),
                 qPrintable(m_fixture->prompts().asked().first().text));
    }
}

// Supplies a main() that creates the QApplication widgets need. The moc file is included below it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstDocumentWindow)
#include "tst_documentwindow.moc"
