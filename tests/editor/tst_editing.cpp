// The editing contract: every implementation of EditingInterface (the in-memory one and the
// QScintilla facade) gives the same text and selection for the same calls.
#include "editor/EditPrimitives.h"
#include "editor/HtmlReferenceLexer.h"
#include "editor/MemoryEditor.h"
#include "editor/zkRichEdit.h"
#include "support/IdleProbe.h"
#include "support/MarkedText.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct Impl
{
    const char *name;
    std::function<std::unique_ptr<EditingInterface>()> make;
};

QList<Impl> implementations()
{
    return {
        {"memory", [] { return std::make_unique<MemoryEditor>(); }},
        {"scintilla", [] { return std::make_unique<TzkRichEdit>(); }},
    };
}

// Op codes of the table: "r" = replaceSelection(a), "w" = wrapSelection(a, b, b.length()),
// "wl" = the same with lowercaseTags.
struct Op
{
    QString kind;
    QString a;
    QString b;
};

// An editor on screen in a monospaced font, so that widths in characters are known.
std::unique_ptr<TzkRichEdit> shownEditor(int width, int height)
{
    auto editor = std::make_unique<TzkRichEdit>();
    editor->setEditorFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    editor->resize(width, height);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("editor not exposed");
    return editor;
}

} // namespace

Q_DECLARE_METATYPE(Op)

class TstEditing : public QObject
{
    Q_OBJECT

private slots:
    void primitives_data();
    void primitives();
    void undoRestoresText();
    void loadInPiecesReplacesTheTextWhenFinished();
    void lines_data();
    void lines();
    void lineBreaksStoredAsCrLf();
    void toCrLfNormalizes_data();
    void toCrLfNormalizes();
    void wrappedLinesAreDisplayedLines();
    void textAroundPositions();
    void rangeReadsCostTheirLength_data();
    void rangeReadsCostTheirLength();
    void positionConversionsRoundTrip();
    void nulAndLongLinesSurvive();
    void typedTextIsSeen();
    void zeroWidthNoBreakSpaceStays();
    void utf8CopyIsTheText();
    void idleWhenNothingHappens_data();
    void idleWhenNothingHappens();
    void caretKeys_data();
    void caretKeys();
    void caretKeysOnWrappedRows();
    void caretKeysWrapOnlyWhatIsShown();
    void backgroundWrappingRepaintsWhatChanged();
    void colouredPageShowsItsEndFirst();
    void colouringAfterEditsIsAFullRecolour();
    void longLineModeFollowsTheLoadedText();
};

void TstEditing::primitives_data()
{
    QTest::addColumn<QString>("impl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expStart");
    QTest::addColumn<int>("expLength");

    struct Case
    {
        const char *name;
        QString text;
        int start, length;
        Op op;
        QString expected;
        int expStart, expLength;
    };
    const QList<Case> cases = {
        {"insert at caret selects inserted", "abc", 1, 0, {"r", "XY", ""}, "aXYbc", 1, 2},
        {"replace selection", "hello world", 0, 5, {"r", "bye", ""}, "bye world", 0, 3},
        {"replace with empty deletes", "hello", 1, 3, {"r", "", ""}, "ho", 1, 0},
        {"insert at line end", "ab\r\ncd", 2, 0, {"r", "X", ""}, "abX\r\ncd", 2, 1},
        {"insert at start of second line", "ab\r\ncd", 4, 0, {"r", "X", ""}, "ab\r\nXcd", 4, 1},
        {"insert at very end", "ab\r\n", 4, 0, {"r", "X", ""}, "ab\r\nX", 4, 1},
        {"lone LF becomes CR LF", "ab", 1, 0, {"r", "x\ny", ""}, "ax\r\nyb", 1, 4},
        {"lone CR becomes CR LF", "ab", 1, 0, {"r", "x\ry", ""}, "ax\r\nyb", 1, 4},
        {"replace across lines", "a\r\nb\r\nc", 1, 3, {"r", "-", ""}, "a-\r\nc", 1, 1},
        {"non-ASCII replace", QString::fromUtf8("é中😀x"), 1, 1, {"r", "Z", ""}, QString::fromUtf8("éZ😀x"), 1, 1},
        {"insert after emoji", QString::fromUtf8("😀x"), 2, 0, {"r", QString::fromUtf8("é"), ""}, QString::fromUtf8("😀éx"), 2, 1},
        {"select emoji and replace", QString::fromUtf8("a😀b"), 1, 2, {"r", QString::fromUtf8("中"), ""}, QString::fromUtf8("a中b"), 1, 1},
        {"wrap selection", "Hello", 0, 5, {"w", "<B>", "</B>"}, "<B>Hello</B>", 3, 5},
        {"wrap nothing selected", "", 0, 0, {"w", "<B>", "</B>"}, "<B></B>", 3, 0},
        {"wrap lowercase", "Hello", 0, 5, {"wl", "<B>", "</B>"}, "<b>Hello</b>", 3, 5},
        {"wrap lowercase keeps non-ASCII", "x", 0, 1, {"wl", QString::fromUtf8("<DIV TITLE=\"É\">"), "</DIV>"},
         QString::fromUtf8("<div title=\"É\">x</div>"), 15, 1},
        {"wrap multi-line selection", "a\r\nb\r\nc", 0, 4, {"w", "<P>", "</P>"}, "<P>a\r\nb</P>\r\nc", 3, 4},
        {"wrap in the middle", "one two three", 4, 3, {"w", "<I>", "</I>"}, "one <I>two</I> three", 7, 3},
        {"wrap non-ASCII", QString::fromUtf8("中😀"), 1, 2, {"w", "\"", "\""}, QString::fromUtf8("中\"😀\""), 2, 2},
    };
    for (const Impl &impl : implementations()) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", impl.name, c.name) << QString::fromLatin1(impl.name) << c.text << c.start
                                                      << c.length << c.op << c.expected << c.expStart << c.expLength;
        }
    }
}

static std::unique_ptr<EditingInterface> make(const QString &name)
{
    for (const Impl &impl : implementations()) {
        if (name == QLatin1String(impl.name))
            return impl.make();
    }
    return nullptr;
}

void TstEditing::primitives()
{
    QFETCH(QString, impl);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(Op, op);
    QFETCH(QString, expected);
    QFETCH(int, expStart);
    QFETCH(int, expLength);

    auto editor = make(impl);
    QVERIFY(editor);
    editor->loadText(text);
    editor->setSelection(start, length);
    QCOMPARE(editor->selStart(), start);
    QCOMPARE(editor->selLength(), length);
    if (op.kind == QLatin1String("r"))
        replaceSelection(*editor, op.a);
    else
        wrapSelection(*editor, op.a, op.b, int(op.b.size()), op.kind == QLatin1String("wl"));
    QCOMPARE(editor->text(), expected);
    QCOMPARE(editor->textLength(), int(expected.size()));
    QCOMPARE(editor->selStart(), expStart);
    QCOMPARE(editor->selLength(), expLength);
    QCOMPARE(editor->selectedText(), expected.mid(expStart, expLength));
    QVERIFY(editor->isModified());
}

void TstEditing::loadInPiecesReplacesTheTextWhenFinished()
{
    for (const Impl &impl : implementations()) {
        auto editor = impl.make();
        editor->loadText(QStringLiteral("old"));
        editor->setSelection(3, 0);
        editor->assignSelectedText(QStringLiteral(" text"));
        QVERIFY2(editor->isModified(), impl.name);
        // A load given up (a read that failed half-way) leaves the text and its changes alone.
        {
            std::unique_ptr<Utf8Receiver> loader = editor->startLoad();
            loader->reserve(10);
            loader->append("caf\xC3\xA9\r\n");
            QCOMPARE(editor->text(), QStringLiteral("old text"));
        }
        QCOMPARE(editor->text(), QStringLiteral("old text"));
        QVERIFY2(editor->isModified(), impl.name);
        QVERIFY2(editor->canUndo(), impl.name);

        std::unique_ptr<Utf8Receiver> loader = editor->startLoad();
        loader->reserve(4);
        loader->append("dropped");
        loader->clear(); // the file was not UTF-8: it starts again
        loader->reserve(20);
        for (const char *piece : {"caf\xC3\xA9\r\n", "", "second\r\n", "\xE4\xB8\xAD"})
            loader->append(piece);
        editor->finishLoad(std::move(loader));
        QCOMPARE(editor->text(), QStringLiteral("caf\u00E9\r\nsecond\r\n\u4E2D"));
        QCOMPARE(editor->textLength(), 15);
        QCOMPARE(editor->selStart(), 0);
        QVERIFY2(!editor->isModified(), impl.name);
        QVERIFY2(!editor->canUndo(), impl.name);
        // Edits of the loaded text are kept for undo and mark it changed.
        editor->setSelection(15, 0);
        editor->assignSelectedText(QStringLiteral("!"));
        QVERIFY2(editor->isModified(), impl.name);
        QVERIFY2(editor->canUndo(), impl.name);
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("caf\u00E9\r\nsecond\r\n\u4E2D"));
        QCOMPARE(editor->lineCount(), 3);
        QCOMPARE(editor->lineText(1), QStringLiteral("second"));
    }
}

void TstEditing::undoRestoresText()
{
    for (const Impl &impl : implementations()) {
        auto editor = impl.make();
        editor->loadText(QStringLiteral("Hello\r\nworld"));
        QVERIFY2(!editor->canUndo(), impl.name);
        QVERIFY2(!editor->isModified(), impl.name);
        editor->setSelection(0, 5);
        wrapSelection(*editor, QStringLiteral("<B>"), QStringLiteral("</B>"), 4, false);
        QVERIFY2(editor->canUndo(), impl.name);
        while (editor->canUndo())
            editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("Hello\r\nworld"));
        editor->setText(QStringLiteral("x"));
        QVERIFY2(editor->canUndo(), impl.name);
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("Hello\r\nworld"));
    }
}

void TstEditing::lines_data()
{
    QTest::addColumn<QString>("impl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("lineText");
    for (const Impl &impl : implementations()) {
        const QString n = QString::fromLatin1(impl.name);
        QTest::addRow("%s: empty", impl.name) << n << QString() << 1 << 0 << 0 << 0 << QString();
        QTest::addRow("%s: second line", impl.name) << n << QStringLiteral("ab\r\ncd\r\n") << 3 << 4 << 1 << 4 << QStringLiteral("cd");
        QTest::addRow("%s: end of first line", impl.name) << n << QStringLiteral("ab\r\ncd") << 2 << 2 << 0 << 0 << QStringLiteral("ab");
        QTest::addRow("%s: empty last line", impl.name) << n << QStringLiteral("ab\r\n") << 2 << 4 << 1 << 4 << QString();
        QTest::addRow("%s: tabs kept", impl.name) << n << QStringLiteral("x\r\n\t\t y") << 2 << 6 << 1 << 3 << QStringLiteral("\t\t y");
        QTest::addRow("%s: non-ASCII line", impl.name) << n << QString::fromUtf8("😀é\r\n中") << 2 << 5 << 1 << 5 << QString::fromUtf8("中");
    }
}

void TstEditing::lines()
{
    QFETCH(QString, impl);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, pos);
    QFETCH(int, line);
    QFETCH(int, start);
    QFETCH(QString, lineText);
    auto editor = make(impl);
    QVERIFY(editor);
    editor->loadText(text);
    QCOMPARE(editor->lineCount(), count);
    QCOMPARE(editor->lineFromPosition(pos), line);
    QCOMPARE(editor->lineStart(line), start);
    QCOMPARE(editor->lineText(line), lineText);
    QCOMPARE(editor->lineText(count), QString());
}

void TstEditing::lineBreaksStoredAsCrLf()
{
    for (const Impl &impl : implementations()) {
        auto editor = impl.make();
        editor->loadText(QStringLiteral("a\nb\rc\r\nd"));
        QCOMPARE(editor->text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
        QCOMPARE(editor->lineCount(), 4);
    }
}

void TstEditing::textAroundPositions()
{
    // textBefore and textAfter give the same characters as the whole text, at every position,
    // across line breaks and across the displayed lines of a wrapped line.
    QString para;
    for (int i = 0; i < 12; ++i)
        para += QStringLiteral("word%1 ").arg(i);
    const QString text = QStringLiteral("ab\r\n\r\n") + para + QStringLiteral("\r\nx\u00e9\r\n");
    TzkRichEdit wrapped;
    wrapped.resize(120, 300);
    wrapped.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrapped));
    wrapped.setWordWrap(true);
    wrapped.loadText(text);
    QApplication::processEvents();
    QVERIFY(wrapped.lineCount() > 6);
    QList<std::pair<QString, EditingInterface *>> editors = {{QStringLiteral("wrapped"), &wrapped}};
    std::vector<std::unique_ptr<EditingInterface>> owned;
    for (const Impl &impl : implementations()) {
        owned.push_back(impl.make());
        owned.back()->loadText(text);
        editors.append({QString::fromLatin1(impl.name), owned.back().get()});
    }
    for (const auto &[name, editor] : editors) {
        for (int pos = 0; pos <= int(text.size()); ++pos) {
            if (pos > 0 && text.at(pos - 1) == QLatin1Char('\r'))
                continue; // never between CR and LF
            for (int count : {1, 2, 3, 200}) {
                const QString where = QStringLiteral("%1 at %2, %3").arg(name).arg(pos).arg(count);
                QVERIFY2(textBefore(*editor, pos, count) == text.mid(std::max(0, pos - count), std::min(pos, count)),
                         qPrintable(where));
                QVERIFY2(textAfter(*editor, pos, count) == text.mid(pos, count), qPrintable(where));
            }
        }
    }
}

void TstEditing::rangeReadsCostTheirLength_data()
{
    QTest::addColumn<QString>("impl");
    for (const Impl &impl : implementations())
        QTest::newRow(impl.name) << QString::fromLatin1(impl.name);
}

void TstEditing::rangeReadsCostTheirLength()
{
    // Reading a range, a character or a line of a long text gives what the whole text holds there
    // and never builds the whole text: every caller that needs a piece asks for a piece, and the
    // whole text of a 50 MB page is too long to convert for each key.
    QFETCH(QString, impl);
    auto editor = make(impl);
    QString text;
    for (int i = 0; text.size() < 300000; ++i)
        text += QStringLiteral("<p>line %1 caf\u00e9 \U0001F600 \u4e2d\u6587</p>\r\n").arg(i);
    editor->loadText(text);
    const int before = editor->wholeTextReads();
    const int size = int(text.size());
    for (const int at : {0, 1, 17, size / 2, size / 2 + 1, size - 20, size - 1, size}) {
        for (const int length : {0, 1, 2, 64, 16384}) {
            const QString where = QStringLiteral("at %1, %2").arg(at).arg(length);
            // A range never starts inside a surrogate pair here, so both ends agree with mid().
            if (at > 0 && at < size && text.at(at).isLowSurrogate())
                continue;
            QVERIFY2(editor->textRange(at, length) == text.mid(at, length).left(std::max(0, length)), qPrintable(where));
        }
        QCOMPARE(editor->charAt(at), at < size ? text.at(at) : QChar());
    }
    QCOMPARE(editor->textRange(-5, 8), text.left(3));
    QCOMPARE(editor->charAt(-1), QChar());
    const int lines = editor->lineCount();
    for (const int line : {0, 1, lines / 2, lines - 2})
        QCOMPARE(editor->lineText(line), text.section(QStringLiteral("\r\n"), line, line));
    QCOMPARE(editor->wholeTextReads(), before);
    editor->text();
    QCOMPARE(editor->wholeTextReads(), before + 1);
}

void TstEditing::toCrLfNormalizes_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no breaks") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("already CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("LF") << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR") << QStringLiteral("a\rb\r") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\r\n\r\nb");
    QTest::newRow("mixed after CR LF") << QStringLiteral("x\r\ny\nz\r\r\n") << QStringLiteral("x\r\ny\r\nz\r\n\r\n");
    QTest::newRow("lone breaks only") << QStringLiteral("\n\n\r") << QStringLiteral("\r\n\r\n\r\n");
}

void TstEditing::toCrLfNormalizes()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(toCrLf(in), out);
}

void TstEditing::wrappedLinesAreDisplayedLines()
{
    TzkRichEdit editor;
    editor.resize(200, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString para;
    for (int i = 0; i < 40; ++i)
        para += QStringLiteral("word%1 ").arg(i);
    editor.loadText(QStringLiteral("first\r\n") + para + QStringLiteral("\r\nlast"));
    editor.setWordWrap(true);
    QApplication::processEvents();
    const int count = editor.lineCount();
    QVERIFY2(count > 4, qPrintable(QString::number(count)));
    // The displayed lines of the paragraph, joined, give the paragraph back, and each starts where
    // the previous one ended.
    QString joined;
    for (int line = 1; line < count - 1; ++line) {
        QCOMPARE(editor.lineFromPosition(editor.lineStart(line)), line);
        joined += editor.lineText(line);
    }
    QCOMPARE(joined, para);
    QCOMPARE(editor.lineFromPosition(editor.textLength()), count - 1);
    QCOMPARE(editor.lineText(count - 1), QStringLiteral("last"));
    editor.setWordWrap(false);
    QApplication::processEvents();
    QCOMPARE(editor.lineCount(), 3);
}

void TstEditing::positionConversionsRoundTrip()
{
    TzkRichEdit editor;
    const QString text = QString::fromUtf8("ascii line\r\né中😀 mixed\r\n\r\nend😀");
    editor.loadText(text);
    qint64 lastByte = -1;
    for (int pos = 0; pos <= text.size(); ++pos) {
        if (pos > 0 && text[pos - 1].isHighSurrogate())
            continue; // inside a surrogate pair
        const qint64 byte = editor.bytePosition(pos);
        QVERIFY(byte > lastByte);
        lastByte = byte;
        QCOMPARE(editor.positionFromByte(byte), pos);
        QCOMPARE(byte, qint64(text.left(pos).toUtf8().size()));
    }
}

void TstEditing::nulAndLongLinesSurvive()
{
    TzkRichEdit editor;
    QString text = QStringLiteral("a");
    text += QChar(0);
    text += QStringLiteral("b\r\n") + QString(100000, QLatin1Char('x')) + QString::fromUtf8("é");
    editor.loadText(text);
    QCOMPARE(editor.text(), text);
    QCOMPARE(editor.textLength(), int(text.size()));
    editor.setSelection(int(text.size()) - 1, 1);
    QCOMPARE(editor.selectedText(), QString::fromUtf8("é"));
    replaceSelection(editor, QStringLiteral("\0z"));
    QCOMPARE(editor.text().right(2), QStringLiteral("\0z"));
}

void TstEditing::zeroWidthNoBreakSpaceStays()
{
    // U+FEFF is a character of the text (a second BOM in a file, or typed), also at the start of a
    // range read: the reads do not take it for a byte order mark and drop it.
    for (const Impl &impl : implementations()) {
        auto editor = impl.make();
        const QString text = QStringLiteral("\ufeffa\r\n\ufeffb");
        editor->loadText(text);
        QCOMPARE(editor->text(), text);
        QCOMPARE(editor->textRange(0, 2), QStringLiteral("\ufeffa"));
        QCOMPARE(editor->lineText(1), QStringLiteral("\ufeffb"));
        editor->setSelection(4, 2);
        QCOMPARE(editor->selectedText(), QStringLiteral("\ufeffb"));
    }
}

void TstEditing::utf8CopyIsTheText()
{
    // An edit in the middle leaves the control's gap there: the copy joins both sides, into the
    // caller's memory when it is large enough.
    for (const Impl &impl : implementations()) {
        auto editor = impl.make();
        editor->loadText(QStringLiteral("caf\u00e9\nline two\n") + QString(5000, QLatin1Char('x')));
        editor->setSelection(6, 0);
        replaceSelection(*editor, QStringLiteral("\u4e2d"));
        QByteArray buffer(100000, '\0');
        const char *memory = buffer.constData();
        editor->copyUtf8(buffer);
        QCOMPARE(buffer, editor->text().toUtf8());
        if (QLatin1String(impl.name) == QLatin1String("scintilla"))
            QCOMPARE(buffer.constData(), memory);
        editor->loadText(QString());
        editor->copyUtf8(buffer);
        QCOMPARE(buffer, QByteArray());
    }
}

void TstEditing::typedTextIsSeen()
{
    // Changes the control makes itself (typing) reach the position mapping and the change signal.
    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8("éb"));
    QSignalSpy changed(&editor, &TzkRichEdit::textChanged);
    QCOMPARE(editor.textLength(), 2);
    editor.setSelection(2, 0);
    QTest::keyClicks(editor.focusWidget(), QStringLiteral("xy"));
    QTest::keyClick(editor.focusWidget(), Qt::Key_Return);
    QCOMPARE(editor.text(), QString::fromUtf8("ébxy\r\n"));
    QCOMPARE(editor.textLength(), 6);
    QCOMPARE(editor.selStart(), 6);
    QTRY_VERIFY(changed.count() >= 1);
    editor.undo();
    QCOMPARE(editor.textLength(), int(editor.text().size()));
}

void TstEditing::idleWhenNothingHappens_data()
{
    // The colouring each document switches to, in order ("text" = none): the document types a window
    // starts with and goes through.
    QTest::addColumn<QStringList>("colourings");
    QTest::newRow("text from the start") << QStringList{};
    QTest::newRow("text, switched explicitly") << QStringList{"text"};
    QTest::newRow("html") << QStringList{"html"};
    QTest::newRow("html, then text") << QStringList{"html", "text"};
    QTest::newRow("text, html, text, html") << QStringList{"text", "html", "text", "html"};
}

void TstEditing::idleWhenNothingHappens()
{
    QFETCH(QStringList, colourings);
    TzkRichEdit editor;
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("<p class=\"x\">line %1 of a text that wraps in a narrow window</p>\r\n").arg(i);
    editor.loadText(text);
    for (const QString &colouring : colourings) {
        editor.setHtmlColouring(colouring == QLatin1String("html"));
        QTest::keyClicks(editor.focusWidget(), QStringLiteral("ab"));
    }
    // Whatever styling and wrapping the control does in the background finishes; then the loop
    // sleeps until something happens.
    timerEventsDuring(300);
    const int timers = timerEventsDuring(500);
    QVERIFY2(timers < 20, qPrintable(QStringLiteral("%1 timer events in 500 ms").arg(timers)));
}

void TstEditing::caretKeys_data()
{
    // Marked texts (see MarkedText.h; a selection's caret is at its end), the keys pressed, and
    // the result. Lines do not wrap here.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("left") << "ab|c" << "Left" << "a|bc";
    QTest::newRow("right over CR LF") << "ab|\r\ncd" << "Right" << "ab\r\n|cd";
    QTest::newRow("left over CR LF") << "ab\r\n|cd" << "Left" << "ab|\r\ncd";
    QTest::newRow("right over a surrogate pair") << QString::fromUtf8("a|😀b") << "Right" << QString::fromUtf8("a😀|b");
    QTest::newRow("left over a two-byte letter") << QString::fromUtf8("aé|b") << "Left" << QString::fromUtf8("a|éb");
    QTest::newRow("left ends a selection at its start") << "a[bc]d" << "Left" << "a|bcd";
    QTest::newRow("right ends a selection at its end") << "a[bc]d" << "Right" << "abc|d";
    QTest::newRow("shift+left shrinks the selection") << "a[bc]d" << "Shift+Left" << "a[b]cd";
    QTest::newRow("shift+right grows it") << "a[bc]d" << "Shift+Right" << "a[bcd]";
    QTest::newRow("word left") << "one two|" << "Ctrl+Left" << "one |two";
    QTest::newRow("word left over blanks") << "one  |two" << "Ctrl+Left" << "|one  two";
    QTest::newRow("word right stops after the blanks") << "|one  two" << "Ctrl+Right" << "one  |two";
    QTest::newRow("punctuation is a word of its own") << "|a.b" << "Ctrl+Right, Ctrl+Right" << "a.|b";
    QTest::newRow("word left over a line break") << "one\r\n|two" << "Ctrl+Left" << "one|\r\ntwo";
    QTest::newRow("accented letters are letters") << QString::fromUtf8("|café au") << "Ctrl+Right" << QString::fromUtf8("café |au");
    QTest::newRow("shift+ctrl+right selects a word") << "|one two" << "Ctrl+Shift+Right" << "[one ]two";
    QTest::newRow("home goes to the first non-blank") << "\t abc|" << "Home" << "\t |abc";
    QTest::newRow("home twice goes to the line start") << "\t abc|" << "Home, Home" << "|\t abc";
    QTest::newRow("end") << "a|bc\r\nd" << "End" << "abc|\r\nd";
    QTest::newRow("shift+end") << "a|bc\r\nd" << "Shift+End" << "a[bc]\r\nd";
    QTest::newRow("ctrl+home") << "ab\r\ncd|" << "Ctrl+Home" << "|ab\r\ncd";
    QTest::newRow("ctrl+end") << "|ab\r\ncd" << "Ctrl+End" << "ab\r\ncd|";
    QTest::newRow("ctrl+shift+end") << "a|b\r\ncd" << "Ctrl+Shift+End" << "a[b\r\ncd]";
    QTest::newRow("down keeps the column") << "ab|c\r\ndef" << "Down" << "abc\r\nde|f";
    QTest::newRow("up keeps the column") << "abc\r\nd|ef" << "Up" << "a|bc\r\ndef";
    QTest::newRow("down through a short line") << "abcde|f\r\nab\r\nabcdef" << "Down, Down" << "abcdef\r\nab\r\nabcde|f";
    QTest::newRow("up on the first line") << "ab|c\r\nd" << "Up" << "|abc\r\nd";
    QTest::newRow("down on the last line") << "a\r\nb|cd" << "Down" << "a\r\nbcd|";
    QTest::newRow("shift+down selects") << "a|bc\r\ndef" << "Shift+Down" << "a[bc\r\nd]ef";
    QTest::newRow("page down in a short text") << "a|bc\r\ndef" << "PgDown" << "abc\r\ndef|";
    QTest::newRow("page up in a short text keeps the column") << "abc\r\nde|f" << "PgUp" << "ab|c\r\ndef";
    QTest::newRow("ctrl+backspace deletes the word before") << "one two|" << "Ctrl+Backspace" << "one |";
    QTest::newRow("ctrl+backspace with blanks") << "one  |x" << "Ctrl+Backspace" << "|x";
    QTest::newRow("ctrl+delete deletes a word and its blanks") << "|one  two" << "Ctrl+Del" << "|two";
}

void TstEditing::caretKeys()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    const auto shown = shownEditor(400, 300);
    TzkRichEdit &editor = *shown;
    editor.setWordWrap(false);
    marked::load(editor, before);
    const QKeySequence sequence = QKeySequence::fromString(keys);
    QVERIFY(!sequence.isEmpty());
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(editor.focusWidget(), sequence[i].key(), sequence[i].keyboardModifiers());
    QCOMPARE(marked::show(editor), after);
}

void TstEditing::caretKeysOnWrappedRows()
{
    // Home, End, Up and Down work on displayed rows; the rows come from the line mapping, the
    // caret's place on screen from its rectangle.
    const auto shown = shownEditor(260, 300);
    TzkRichEdit &editor = *shown;
    QString paragraph;
    for (int i = 0; i < 30; ++i)
        paragraph += QStringLiteral("word%1 ").arg(i % 10);
    editor.loadText(QStringLiteral("first\r\n") + paragraph + QStringLiteral("\r\nlast"));
    QApplication::processEvents();
    const int rows = editor.lineCount() - 2;
    QVERIFY2(rows >= 4, qPrintable(QString::number(rows)));
    QWidget *keys = editor.focusWidget();
    const int height = editor.caretRect().height();
    for (int row = 1; row <= rows; ++row) {
        const int start = editor.lineStart(row);
        const int next = editor.lineStart(row + 1);
        editor.setSelection(start + 3, 0);
        QTest::keyClick(keys, Qt::Key_End);
        QCOMPARE(editor.selStart(), row < rows ? next - 1 : next - 2); // before the row's last blank, or the CR LF
        editor.setSelection(start + 3, 0);
        QTest::keyClick(keys, Qt::Key_Home);
        QCOMPARE(editor.selStart(), start);

        editor.setSelection(start + 3, 0);
        const QRect from = editor.caretRect();
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(editor.lineFromPosition(editor.selStart()), row + 1);
        QCOMPARE(editor.caretRect().y(), from.y() + height);
        if (row + 1 <= rows)
            QVERIFY(qAbs(editor.caretRect().x() - from.x()) <= 8);
        QTest::keyClick(keys, Qt::Key_Up);
        QCOMPARE(editor.selStart(), start + 3);
    }
}

void TstEditing::caretKeysWrapOnlyWhatIsShown()
{
    // Every line wraps to at least three rows. The caret keys leave the wrapping of lines they do
    // not show to the background: right after them most lines still count one row, and the full
    // count follows without another key.
    const auto shown = shownEditor(300, 200);
    TzkRichEdit &editor = *shown;
    const int perRow = 300 / QFontMetrics(editor.editorFont()).horizontalAdvance(QLatin1Char('x'));
    QString line;
    while (line.size() < perRow * 3)
        line += QStringLiteral("words ");
    constexpr int kLines = 4000;
    QString text;
    for (int i = 0; i < kLines; ++i)
        text += line + QStringLiteral("\r\n");
    editor.loadText(text);
    QWidget *keys = editor.focusWidget();
    for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_End), QKeyCombination(Qt::Key_Up),
                                      QKeyCombination(Qt::Key_PageUp), QKeyCombination(Qt::Key_End),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Left), QKeyCombination(Qt::Key_Down),
                                      QKeyCombination(Qt::ShiftModifier, Qt::Key_PageDown)}) {
        QTest::keyClick(keys, key.key(), key.keyboardModifiers());
        QVERIFY2(editor.lineCount() < kLines * 2, qPrintable(QKeySequence(key).toString()));
    }
    QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(editor.selStart(), editor.textLength());
    QTRY_VERIFY_WITH_TIMEOUT(editor.lineCount() > kLines * 3, 60000);
}

void TstEditing::backgroundWrappingRepaintsWhatChanged()
{
    // While the lines are wrapped in the background the scroll range grows step by step; the view
    // is not repainted for each step (it shows the same), but what the user types is painted at
    // once, and what the screen shows in the end is what a fresh painting shows.
    TzkRichEdit editor;
    editor.setEditorFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *view = qobject_cast<QAbstractScrollArea *>(editor.focusWidget());
    QVERIFY(view);
    // A steady caret: a blink between the two screen grabs below would differ from the repaint.
    editor.setCaretBlinking(false);
    QSignalSpy painted(&editor, &TzkRichEdit::painted);
    QSignalSpy ranges(view->verticalScrollBar(), &QScrollBar::rangeChanged);
    QString line;
    for (int i = 0; i < 40; ++i)
        line += QStringLiteral("words ");
    constexpr int kLines = 6000;
    QString text;
    for (int i = 0; i < kLines; ++i)
        text += line + QStringLiteral("\r\n");
    editor.loadText(text);
    QTest::keyClick(view, Qt::Key_Q);
    const int paintsBefore = int(painted.count());
    QCoreApplication::processEvents();
    QVERIFY2(painted.count() > paintsBefore, "the typed letter was not painted");
    QTRY_VERIFY_WITH_TIMEOUT(editor.lineCount() > kLines * 3, 60000);
    QTest::qWait(400);
    QVERIFY2(ranges.count() >= 10, qPrintable(QStringLiteral("%1 range changes").arg(ranges.count())));
    QVERIFY2(painted.count() * 2 < ranges.count(),
             qPrintable(QStringLiteral("%1 paints for %2 range changes").arg(painted.count()).arg(ranges.count())));

    // The end: the wrapping done (the count still for half a second), the held-back repaint caught
    // up, and every other pending update (the scroll bar's) drawn.
    for (int lines = -1; lines != editor.lineCount();) {
        lines = editor.lineCount();
        QTest::qWait(500);
    }
    QTest::qWait(400);
    QCoreApplication::sendPostedEvents();
    const auto screen = [&] { return editor.screen()->grabWindow(editor.winId()).toImage(); };
    const QImage shown = screen();
    view->viewport()->repaint();
    QCOMPARE(screen(), shown);
}

void TstEditing::colouredPageShowsItsEndFirst()
{
    // A long page whose last lines are inside a comment opened before them. Ctrl+End shows the
    // end without lexing the whole page first; the background then colours the rest, and the
    // lines shown end up in the comment's grey, not in the colours of tags.
    const auto shown = shownEditor(400, 300);
    TzkRichEdit &editor = *shown;
    editor.setHtmlColouring(true);
    QString text;
    while (text.size() < 3 * 1024 * 1024)
        text += QStringLiteral("<p class=\"x\">para <b>bold</b> &amp; text</p>\r\n");
    text += QStringLiteral("<!--\r\n");
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p class=\"y\">in a comment <b>still</b></p>\r\n");
    editor.loadText(text);
    QApplication::processEvents();
    QTest::keyClick(editor.focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    QVERIFY(!editor.colouringComplete());
    QTRY_VERIFY_WITH_TIMEOUT(editor.colouringComplete(), 60000);
    // What the screen shows: a repaint held back while the background wrapping runs catches up
    // within a quarter of a second.
    QTest::qWait(400);
    const QImage shot = editor.screen()->grabWindow(editor.winId()).toImage();
    int coloured = 0;
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            coloured += spread > 60;
            dark += c.lightness() < 200;
        }
    }
    QVERIFY(dark > 100);
    QCOMPARE(coloured, 0);
}

void TstEditing::colouringAfterEditsIsAFullRecolour()
{
    // After each edit only the lines whose colouring changes are coloured again, and the text
    // below the view when it is shown: whatever counts as coloured then has the styles a lexing
    // of the whole text gives, above, in and below the view.
    const auto shown = shownEditor(400, 300);
    TzkRichEdit &editor = *shown;
    editor.setHtmlColouring(true);
    QString text;
    for (int i = 0; text.size() < 400 * 1024; ++i)
        text += QStringLiteral("<p class=\"x\">para %1 <b>bold</b> &amp; caf\u00e9</p>\r\n").arg(i);
    editor.loadText(text);
    HtmlReferenceLexer reference;
    const auto compare = [&](const char *step) {
        QTRY_VERIFY_WITH_TIMEOUT(editor.colouringComplete(), 60000);
        QApplication::processEvents();
        reference.lex(editor.text().toUtf8());
        const qint64 styled = editor.styledEnd();
        const auto [shownStart, shownEnd] = editor.visibleRange();
        QVERIFY2(styled >= editor.bytePosition(shownEnd), step);
        for (qint64 b = 0; b < styled; ++b) {
            const int got = editor.styleAt(b);
            const int want = reference.styleAt(b);
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("%1: style %2 at byte %3, a full lexing gives %4").arg(step).arg(got).arg(b).arg(want)));
        }
    };
    compare("loaded");
    const auto editAt = [&](int pos, int removed, const QString &inserted) {
        editor.setSelection(pos, removed);
        replaceSelection(editor, inserted);
        editor.ensureCaretVisible();
    };
    const auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(editor.focusWidget(), Qt::Key(k), mods);
        QApplication::processEvents();
    };
    // Typing in the text of a line shown, then at the end: the colouring stops at the line.
    editAt(int(text.size()) / 2, 0, QStringLiteral("word"));
    QTest::keyClicks(editor.focusWidget(), QStringLiteral(" typed <i>x</i>"));
    compare("typed in the middle");
    key(Qt::Key_End, Qt::ControlModifier);
    compare("end after typing");
    // With everything coloured, a word typed at the top is coloured again up to its line only:
    // the rest keeps its styles and still counts as coloured.
    const qint64 length = editor.bytePosition(editor.textLength());
    QCOMPARE(editor.styledEnd(), length);
    key(Qt::Key_Home, Qt::ControlModifier);
    editAt(20, 0, QStringLiteral("top "));
    compare("typed at the top");
    QCOMPARE(editor.styledEnd(), length + 4);
    // A comment opened above the view changes everything after it; closing it again restores it.
    key(Qt::Key_Home, Qt::ControlModifier);
    editAt(200, 0, QStringLiteral("<!--"));
    compare("comment opened");
    key(Qt::Key_End, Qt::ControlModifier);
    compare("end inside the comment");
    key(Qt::Key_Home, Qt::ControlModifier);
    editAt(200, 4, QString());
    compare("comment removed");
    for (int i = 0; i < 40; ++i)
        key(Qt::Key_PageDown);
    compare("paged down");
    // A quote opened inside a tag, typed where the view is.
    const int caret = editor.selStart();
    const int tag = int(editor.textRange(caret, 4096).indexOf(QLatin1String("class="))) + caret + 6;
    editAt(tag, 0, QStringLiteral("\""));
    compare("quote opened in a tag");
    key(Qt::Key_End, Qt::ControlModifier);
    compare("end after the quote");
}

void TstEditing::longLineModeFollowsTheLoadedText()
{
    // A text whose longest line passes the limit is shown uncoloured, and its lines are its own
    // lines however they wrap; past the second limit it is not wrapped either. The next text
    // decides again, and its colouring and wrapping come back.
    const auto shown = shownEditor(400, 300);
    TzkRichEdit &editor = *shown;
    editor.setWordWrap(true);
    editor.setHtmlColouring(true);
    QSignalSpy changes(&editor, &TzkRichEdit::longLinesChanged);
    // A line's length counts its UTF-8 bytes and its line break: "é" is two bytes.
    const auto page = [](qint64 lineBytes) {
        const QString open = QStringLiteral("<p>");
        const qint64 fill = lineBytes - open.size() - 2;
        return open + QString(int(fill / 2), QChar(0xE9)) + QString(int(fill % 2), QLatin1Char('x'))
               + QStringLiteral("\r\n<b>second</b>");
    };

    editor.loadText(page(TzkRichEdit::kLongLineBytes));
    QVERIFY(!editor.longLines());
    QVERIFY(changes.isEmpty());
    QTRY_VERIFY(editor.colouringComplete());
    const int tag = editor.styleAt(0);
    QVERIFY(tag != 0);

    const QString text = page(TzkRichEdit::kLongLineBytes + 1);
    editor.loadText(text);
    QVERIFY(editor.longLines());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().value(0).toBool(), true);
    // What is painted is not coloured.
    QTest::qWait(300);
    QCOMPARE(editor.styleAt(0), 0);
    const int second = int(text.indexOf(QLatin1String("<b>")));
    QCOMPARE(editor.lineCount(), 2);
    QCOMPARE(editor.lineFromPosition(second - 3), 0);
    QCOMPARE(editor.lineFromPosition(second), 1);
    QCOMPARE(editor.lineStart(1), second);
    QCOMPARE(editor.lineText(1), QStringLiteral("<b>second</b>"));
    const auto rowOf = [&editor](int pos) {
        editor.setSelection(pos, 0);
        return editor.caretRect().top();
    };
    QVERIFY(!editor.longLinesUnwrapped());
    QVERIFY(rowOf(second - 3) > rowOf(0));
    // Typing keeps the mode: it belongs to the text loaded.
    editor.setSelection(second, 0);
    editor.assignSelectedText(QStringLiteral("x"));
    QVERIFY(editor.longLines());

    // Past the second limit the long line runs on to the right; the window's choice is kept.
    editor.setLongLineLimits({TzkRichEdit::kLongLineBytes, TzkRichEdit::kLongLineBytes + 1});
    const QString longer = page(TzkRichEdit::kLongLineBytes + 2);
    editor.loadText(longer);
    QVERIFY(editor.longLines());
    QVERIFY(editor.longLinesUnwrapped());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().value(0).toBool(), true);
    const int longerSecond = int(longer.indexOf(QLatin1String("<b>")));
    QTRY_COMPARE(rowOf(longerSecond - 3), rowOf(0));
    QCOMPARE(editor.lineFromPosition(longerSecond), 1);
    QVERIFY(editor.wordWrap());

    const QString shortPage = QStringLiteral("<p>") + QString(400, QLatin1Char('w')).replace(QLatin1String("wwww"), QLatin1String("www "));
    editor.loadText(shortPage);
    QVERIFY(!editor.longLines());
    QVERIFY(!editor.longLinesUnwrapped());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().value(0).toBool(), false);
    QTRY_VERIFY(editor.colouringComplete());
    QCOMPARE(editor.styleAt(0), tag);
    QVERIFY(rowOf(int(shortPage.size())) > rowOf(0));
}

QTEST_MAIN(TstEditing)
#include "tst_editing.moc"
