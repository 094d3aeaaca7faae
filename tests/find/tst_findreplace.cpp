// Find, Find Next, Replace and Replace All on both editing interfaces (the in-memory one and the
// editor control, which searches its own UTF-8 text), with scripted message boxes.
#include "find/FindReplace.h"
#include "editor/EditPrimitives.h"
#include "editor/MemoryEditor.h"
#include "editor/zkRichEdit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestCases.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Runs find and replace through both editing interfaces and compares the results with recorded
// rows or with a slow reference loop. This host writes each call it gets into one list, so a row
// can check which window actions happened and in what order. Table rows drive the commands against
// a loaded text, then read back text, selection, messages and calls. The bulk replacement
// functions are tested on their own: fixed rows cover the edge cases, and random rounds compare
// them with deleteAndInsertLoop, with replacedUtf8 turning the UTF-8 result back into a whole
// text.
class RecordingHost : public FindReplaceHost
{
public:
    QStringList calls;
    void openFindDialog() override { calls << QStringLiteral("openFind"); }
    void closeFindDialog() override { calls << QStringLiteral("closeFind"); }
    void closeReplaceDialog() override { calls << QStringLiteral("closeReplace"); }
    void activateMainWindow() override { calls << QStringLiteral("activate"); }
    void focusEditor() override { calls << QStringLiteral("focus"); }
};

// Folds A to Z only, so 'A' (65) becomes 'a' (97) while U+0414 stays as it is. Ignoring case
// therefore still means an exact comparison for letters outside ASCII.
char32_t foldAscii(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}

// The replacement loop as users describe it: a working string in which each occurrence is deleted
// and the replacement inserted, the scan going on after the inserted text.
ReplaceEachResult deleteAndInsertLoop(const QString &text, int from, const QString &find, const QString &replace,
                                      bool matchCase)
{
    // The loop works on code points, so a '?' takes a whole character outside the basic plane and
    // not half of its surrogate pair.
    QList<uint> work = text.toUcs4();
    const QList<uint> pattern = find.toUcs4();
    const QList<uint> insert = replace.toUcs4();
    // The start counts UTF-16 units and has to become a count of code points: with U+1F600 in
    // front, position 2 becomes 1. It must not fall inside a surrogate pair, or the half would
    // count as a character of its own.
    qsizetype scan = QStringView(text).left(from).toUcs4().size();
    const qsizetype m = pattern.size();
    int count = 0;
    // Reads m characters from b without a bounds check, so the caller has to make sure that b + m
    // is within the text.
    auto matchesAt = [&](qsizetype b) {
        for (qsizetype j = 0; j < m; ++j) {
            const char32_t want = pattern[j];
            const char32_t have = work[b + j];
            // A '?' in the pattern accepts any one character, line breaks included; a '?' in the
            // text is an ordinary character.
            if (want != U'?' && (matchCase ? want != have : foldAscii(want) != foldAscii(have)))
                return false;
        }
        return true;
    };
    // An empty pattern would match at every position without end, so it skips the loop and gives
    // the text back with a count of 0.
    while (m > 0) {
        qsizetype b = scan;
        // The length test has to stand first, because matchesAt reads up to b + m.
        while (b + m <= work.size() && !matchesAt(b))
            ++b;
        if (b + m > work.size())
            break;
        ++count;
        // For "aaaaa" with "aa" replaced by "b", the text becomes "baaa" with the scan at 1, then
        // "bba" with the scan at 2. One character is left, too few for a match, so the count is 2.
        work.remove(b, m);
        for (qsizetype j = 0; j < insert.size(); ++j)
            work.insert(b + j, insert[j]);
        // Going on behind the inserted text keeps a replacement that contains the pattern, such as
        // "a" by "ba", from being matched again forever.
        scan = b + insert.size();
    }
    return {QString::fromUcs4(reinterpret_cast<const char32_t *>(work.constData()), work.size()), count};
}

// replaceEachUtf8 from a UTF-16 position, as the whole text it gives.
QString replacedUtf8(const QString &text, int from, const QString &find, const QString &replace, bool matchCase)
{
    const QByteArray bytes = text.toUtf8();
    // Turns the UTF-16 position into a byte offset by encoding the text before it: after "é"
    // position 1 is byte 2. Negative positions become 0, and one beyond the end gives the full
    // length.
    const qsizetype start = from <= 0 ? 0 : QStringView(text).left(from).toUtf8().size();
    const ReplaceEachUtf8Result result = replaceEachUtf8(bytes, start, find, replace, matchCase);
    // The result's tail covers only the text from the start offset on, so the untouched bytes
    // before it are put back in front. With no replacement the tail is not used at all.
    return result.count == 0 ? text : QString::fromUtf8(bytes.left(start) + result.tail);
}

} // namespace

// Qt Test runs each private slot as a test and fills its table from the slot of the same name
// ending in _data.
class TstFindReplace : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void replaceAllIsOneEditAfterTheFirst();
    void replaceEach_data();
    void replaceEach();
    void replaceEachMatchesTheLoop();
};

void TstFindReplace::commands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("command"); // find, replaceFind, replace, replaceAll
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("expText");
    QTest::addColumn<int>("expStart");
    QTest::addColumn<int>("expLength");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");

    const QStringList fields{"text", "selStart", "selLength", "command", "find", "replace", "matchCase",
                             "expText", "expStart", "expLength", "messages", "calls"};
    // The values must be streamed in the order and with the types of the columns added above,
    // since Qt Test checks each one against its column.
    for (const TestCase &c : loadTestCases(QStringLiteral("find/commands"), fields))
        QTest::newRow(qPrintable(c.name)) << c.text("text") << c.number("selStart") << c.number("selLength")
                                          << c.text("command") << c.text("find") << c.text("replace") << c.flag("matchCase")
                                          << c.text("expText") << c.number("expStart") << c.number("expLength")
                                          << c.lines("messages") << c.lines("calls");
}

void TstFindReplace::commands()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, command);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(bool, matchCase);

    MemoryEditor memory;
    TzkRichEdit control;
    // Both editors run the same row, each with a host and prompts of its own, so calls and
    // messages of the first cannot show up in the second's results.
    for (EditingInterface *editor : {static_cast<EditingInterface *>(&memory), static_cast<EditingInterface *>(&control)}) {
        editor->loadText(text);
        editor->setSelection(selStart, selLength);
        RecordingHost host;
        ScriptedPrompts prompts;
        const SearchRequest request{find, replace, matchCase};
        // "replace" and "replaceAll" share the last branch and differ only in the flag passed to
        // replaceSelected.
        if (command == QLatin1String("find"))
            findNext(*editor, host, request);
        else if (command == QLatin1String("replaceFind"))
            findNextForReplace(*editor, host, request);
        else
            replaceSelected(*editor, host, request, command == QLatin1String("replaceAll"));
        // The control searches and replaces in its own text, never building all of it.
        if (editor == &control)
            QCOMPARE(control.wholeTextReads(), 0);

        // Comes after the check of the read count, because this call itself asks for the whole
        // text.
        QTEST(editor->text(), "expText");
        QTEST(editor->selStart(), "expStart");
        QTEST(editor->selLength(), "expLength");
        QStringList messages;
        for (const ScriptedPrompts::Asked &asked : prompts.asked()) {
            QCOMPARE(asked.caption, QStringLiteral("Search Complete"));
            QCOMPARE(asked.icon, MsgIcon::Information);
            messages << asked.text;
        }
        QTEST(messages, "messages");
        QTEST(host.calls, "calls");
        // The modified flag has to agree with a real change of the text. The loaded text is
        // brought to CR LF first, so that a row written with plain LF breaks does not look
        // changed.
        QCOMPARE(editor->isModified(), editor->text() != toCrLf(text));
    }
    // Checked after the command has run, so a suspension that was not paired with a resume would
    // show as a count other than 0.
    QCOMPARE(memory.repaintSuspended(), 0);
}

void TstFindReplace::replaceAllIsOneEditAfterTheFirst()
{
    MemoryEditor memory;
    TzkRichEdit control;
    for (EditingInterface *editor : {static_cast<EditingInterface *>(&memory), static_cast<EditingInterface *>(&control)}) {
        editor->loadText(QStringLiteral("a-a-a"));
        RecordingHost host;
        ScriptedPrompts prompts;
        // The first occurrence is one undo step and the remaining two together are another. Two
        // undos therefore go from "b-b-b" over "b-a-a" to "a-a-a", and nothing is left to undo,
        // not even the loading.
        replaceSelected(*editor, host, {QStringLiteral("a"), QStringLiteral("b"), false}, true);
        QCOMPARE(editor->text(), QStringLiteral("b-b-b"));
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("b-a-a"));
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("a-a-a"));
        QVERIFY(!editor->canUndo());
    }
}

void TstFindReplace::replaceEach_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("candidates never overlap") << "aaaaa" << 0 << "aa" << "b" << false << "bba" << 2;
    // Position 1 lies inside the first "ab", which must be left alone; the scan finds the next one
    // at 2.
    QTest::newRow("from the middle") << "abab" << 1 << "ab" << "X" << false << "abX" << 1;
    QTest::newRow("from the end") << "abab" << 4 << "ab" << "X" << false << "abab" << 0;
    QTest::newRow("from beyond the end") << "abab" << 9 << "ab" << "X" << false << "abab" << 0;
    QTest::newRow("negative from counts as the start") << "abab" << -3 << "ab" << "X" << false << "XX" << 2;
    QTest::newRow("empty find text finds nothing") << "abc" << 0 << "" << "X" << false << "abc" << 0;
    QTest::newRow("only wildcards") << "abc" << 0 << "?" << "-" << false << "---" << 3;
    QTest::newRow("occurrence at the very end") << "xxab" << 0 << "ab" << "" << false << "xx" << 1;
    QTest::newRow("letters beyond ASCII compared exactly")
        << u"\u0414\u0434"_qs << 0 << u"\u0434"_qs << "X" << false << u"\u0414X"_qs << 1;
    // Both emoji begin with the same high surrogate and differ only in the low one, so a match on
    // the first half alone would wrongly count two.
    QTest::newRow("astral character in the find text")
        << u"a\U0001F600 a\U0001F601"_qs << 0 << u"a\U0001F600"_qs << "X" << false << u"X a\U0001F601"_qs << 1;
    QTest::newRow("lone surrogate in the text is one character")
        << QString(QChar(0xD83D)) + QStringLiteral("b") << 0 << "?b" << "X" << false << "X" << 1;

    // A pattern longer than one word of matcher state, with wildcards in both words.
    const QString longFind = QString(60, QLatin1Char('a')) + QStringLiteral("?") + QString(9, QLatin1Char('b'))
        + QStringLiteral("?c");
    const QString hit1 = QString(60, QLatin1Char('A')) + QStringLiteral("1") + QString(9, QLatin1Char('b'))
        + QStringLiteral("2c");
    const QString hit2 = QString(60, QLatin1Char('a')) + QStringLiteral("?") + QString(9, QLatin1Char('B'))
        + QStringLiteral("?C");
    // Differs from a hit only in its last character, the 72nd. A matcher that judged by the first
    // 64 characters would replace it.
    const QString miss = QString(60, QLatin1Char('a')) + QStringLiteral("1") + QString(9, QLatin1Char('b'))
        + QStringLiteral("2d");
    QTest::newRow("pattern longer than 64 characters")
        << hit1 + miss + hit2 << 0 << longFind << "X" << false << "X" + miss + "X" << 2;
    // With case counting, hit1 fails on its capital A's and hit2 on its capital B's and C, so the
    // text comes back unchanged.
    QTest::newRow("pattern longer than 64 characters, match case")
        << hit1 + miss + hit2 << 0 << longFind << "X" << true << hit1 + miss + hit2 << 0;
}

void TstFindReplace::replaceEach()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(bool, matchCase);
    const ReplaceEachResult result = replaceEachFrom(text, from, find, replace, matchCase);
    QTEST(result.text, "expected");
    QTEST(result.count, "count");
    if (!text.isValidUtf16())
        return; // UTF-8 holds no lone surrogate
    QFETCH(QString, expected);
    QCOMPARE(replacedUtf8(text, from, find, replace, matchCase), expected);
}

void TstFindReplace::replaceEachMatchesTheLoop()
{
    // The fixed seed makes every run produce the same rounds, so a failing round can be repeated.
    QRandomGenerator random(20070201);
    // The order matters: pick draws from the first entries only, and a spread of 3 limits it to a,
    // A and b.
    const QStringList alphabet{"a", "A", "b", "?", u"\u00E9"_qs, u"\u00C9"_qs, u"\U0001F600"_qs, "\r", "\n"};
    auto pick = [&](int length, int spread) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += alphabet[random.bounded(spread)];
        return s;
    };
    int occurrences = 0;
    for (int round = 0; round < 3000; ++round) {
        const bool longPattern = round % 10 == 0;
        const QString text = longPattern ? pick(200 + random.bounded(200), 3) : pick(random.bounded(40), alphabet.size());
        QString find;
        // The text has at least 200 characters and the piece starts at 99 at the latest, so even a
        // piece cut short by the text's end has 101 characters, still more than 64.
        if (longPattern) {
            // A piece of the text with about half its characters made wildcards, so that it occurs.
            find = text.mid(random.bounded(100), 65 + random.bounded(70));
            for (QChar &c : find) {
                if (random.bounded(2))
                    c = QLatin1Char('?');
            }
        } else {
            find = pick(1 + random.bounded(4), alphabet.size());
        }
        // May be empty, which deletes the occurrences, and may hold a '?', which is inserted as it
        // stands.
        const QString replace = pick(random.bounded(4), alphabet.size());
        const bool matchCase = random.bounded(2) == 1;
        // Start on a character boundary, as an editor position always is.
        int from = random.bounded(int(text.size()) + 1);
        // Steps back from the second half of a surrogate pair, where deleteAndInsertLoop would
        // count one character too many.
        if (from > 0 && from < text.size() && text[from].isLowSurrogate())
            --from;
        const ReplaceEachResult got = replaceEachFrom(text, from, find, replace, matchCase);
        const ReplaceEachResult want = deleteAndInsertLoop(text, from, find, replace, matchCase);
        // In UTF-8 with CR LF breaks, as the editor control holds its text.
        const QString crlf = toCrLf(text);
        // Breaks before the position may grow, so it is measured again on the converted prefix: in
        // "a\nb" position 2 becomes 3.
        const int crlfFrom = int(toCrLf(text.left(from)).size());
        const QString gotUtf8 = replacedUtf8(crlf, crlfFrom, find, replace, matchCase);
        // The reference inserts the replacement as it stands, lone breaks included, and is
        // converted afterwards. The UTF-8 result is compared without conversion, so
        // replaceEachUtf8 has to deliver CR LF breaks itself.
        const QString wantUtf8 = toCrLf(deleteAndInsertLoop(crlf, crlfFrom, find, replace, matchCase).text);
        if (got.text != want.text || got.count != want.count || gotUtf8 != wantUtf8)
            QFAIL(qPrintable(QStringLiteral("round %1: text \"%2\" from %3 find \"%4\" replace \"%5\" case %6")
                                 .arg(round).arg(text).arg(from).arg(find, replace).arg(matchCase)));
        occurrences += want.count;
    }
    QVERIFY2(occurrences > 1000, "too few occurrences for the comparison to mean anything");
}

QTEST_MAIN(TstFindReplace)
#include "tst_findreplace.moc"
