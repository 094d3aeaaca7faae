// The text tools on the editing interface: Strip HTML with its question, the word and character
// counts, the line tools and the placeholder text.
#include "editor/EditPrimitives.h"
#include "editor/MemoryEditor.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"
#include "tools/LineTools.h"
#include "tools/LoremText.h"
#include "tools/StripAndCount.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {

// Split Lines as described: scan back from the last possible match position over the text as
// changed so far.
QString plainSplit(QString text, const QString &separator, SplitMode mode)
{
    // The scan steps back one position at a time through the changed text, so a break just
    // inserted can form part of a match further left. A separator longer than the text makes the
    // start negative and the loop never runs. An empty separator would match at every position, so
    // callers must pass a real one.
    for (qsizetype p = text.size() - separator.size(); p >= 0; --p) {
        // After a replacement the text may be too short for a whole separator at p; mid() then
        // returns fewer characters, which compare unequal, so no bounds check is needed.
        if (text.mid(p, separator.size()) != separator)
            continue;
        if (mode == SplitMode::Before)
            text.insert(p, QLatin1String("\r\n"));
        else if (mode == SplitMode::After)
            text.insert(p + separator.size(), QLatin1String("\r\n"));
        else
            text.replace(p, separator.size(), QLatin1String("\r\n"));
    }
    return text;
}

// Makes carriage returns and line feeds readable as %0D and %0A in a failure message, where raw
// ones would break up the output.
QString percentEncoded(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

// Exactly 150 characters, stopping in the middle of a word and without a full stop; the row that
// uses it appends the full stop and the tag.
const QString kPassageStart = QStringLiteral(
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod tincidunt ut "
    "laoreet dolore magna aliquam erat volutpat. Ut wi");

} // namespace

// Most commands are tested through a MemoryEditor built from the row's text; wrap and split are
// also called as plain string functions with the same expected result. init() and cleanup() run
// around every data row, not just once per slot.
class TstTextTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stripCommand_data();
    void stripCommand();
    void wordCount_data();
    void wordCount();
    void htmlWordCount_data();
    void htmlWordCount();
    void characterCount_data();
    void characterCount();

    void lineCommands_data();
    void lineCommands();
    void numericSortOfEqualPaddedLines();
    void wrap_data();
    void wrap();
    void split_data();
    void split();
    void splitMatchesPlainVersion();
    void emptySeparatorLeavesDocumentAlone();

    void loremText_data();
    void loremText();
    void loremParagraphsStartAtTheSevenPlaces();
    void loremWordsRepeatWithoutDoubledSpace();
    void loremInsertLeavesCaretBehind();

private:
    std::unique_ptr<TestEnv> m_env;
    // The default locale as it was before the row, kept because lineCommands() changes it for the
    // whole process.
    QLocale m_locale;
};

void TstTextTools::init()
{
    m_env = std::make_unique<TestEnv>();
    m_locale = QLocale();
}

// The locale is put back here and not at the end of lineCommands(), because a failing QCOMPARE
// returns from the test at once while cleanup() still runs.
void TstTextTools::cleanup()
{
    QLocale::setDefault(m_locale);
    m_env.reset();
}

void TstTextTools::stripCommand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    // An empty document stays empty; the final break that the other stripped texts gain is not
    // added here.
    QTest::newRow("empty document") << "" << int(MsgYes) << "";
    QTest::newRow("No keeps the document") << "<b>x</b>" << int(MsgNo) << "<b>x</b>";
    QTest::newRow("closed box keeps the document") << "<b>x</b>" << int(MsgCancel) << "<b>x</b>";
    QTest::newRow("tags and entities") << "<p>Fish &amp; chips</p>" << int(MsgYes) << "Fish & chips\r\n";
    QTest::newRow("tabs disappear, joining words") << "one\ttwo" << int(MsgYes) << "onetwo\r\n";
    QTest::newRow("three breaks become two") << "a\r\n\r\n\r\nb" << int(MsgYes) << "a\r\n\r\nb\r\n";
    // Breaks shrink in groups of three, not as one run: six are two groups, each reduced to two,
    // which gives four.
    QTest::newRow("six breaks become four") << "a\r\n\r\n\r\n\r\n\r\n\r\nb" << int(MsgYes) << "a\r\n\r\n\r\n\r\nb\r\n";
    // The tab has to go before the breaks are counted. Once it is gone three breaks stand together
    // and become two; in the other order the tab would split the run and all three would stay.
    QTest::newRow("tab on a blank line joins the run") << "a\r\n\t\r\n\r\nb" << int(MsgYes) << "a\r\n\r\nb\r\n";
}

void TstTextTools::stripCommand()
{
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    MemoryEditor editor(text);
    // A selection away from the start shows two things: stripping ignores it and takes the whole
    // document, and the caret is moved to 0 afterwards.
    editor.setSelection(2, 3);
    ScriptedPrompts prompts;
    // The answer must be queued before the command runs, since the question is asked inside the
    // call.
    prompts.answerMessage(answer);
    // The return value tells whether the document was stripped, so No and a closed box both give
    // false.
    QCOMPARE(stripHtmlInEditor(editor), answer == MsgYes);
    QCOMPARE(editor.text(), expected);
    // The question comes exactly once, for an empty document too.
    QCOMPARE(prompts.asked().size(), 1);
    const auto &asked = prompts.asked().first();
    QCOMPARE(asked.caption, QStringLiteral("Strip HTML?"));
    QCOMPARE(asked.text, QStringLiteral("Are you sure you want to strip all HTML tags from the current document?      "));
    QCOMPARE(asked.icon, MsgIcon::Question);
    QCOMPARE(asked.buttons, int(MsgYes | MsgNo));
    QCOMPARE(editor.repaintSuspended(), 0);
    if (answer == MsgYes) {
        QCOMPARE(editor.selStart(), 0);
        QCOMPARE(editor.selLength(), 0);
        // A single undo must bring back the original text, so the whole strip has to be one undo
        // step.
        editor.undo();
        QCOMPARE(editor.text(), text);
    } else {
        QVERIFY(!editor.canUndo());
    }
}

void TstTextTools::wordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty document") << "" << 0 << 0 << "Untitled.txt" << "0 words in Untitled.txt";
    QTest::newRow("two words") << "one two" << 0 << 0 << "Untitled.txt" << "2 words in Untitled.txt";
    QTest::newRow("spaces around and doubled add nothing")
        << "  one   two  " << 0 << 0 << "/docs/a.txt" << "2 words in a.txt";
    // Only spaces and line breaks divide words in these rows; punctuation and tabs leave the
    // neighbours as one word.
    QTest::newRow("comma joins") << "one,two" << 0 << 0 << "a.txt" << "1 words in a.txt";
    QTest::newRow("tab joins") << "one\ttwo" << 0 << 0 << "a.txt" << "1 words in a.txt";
    QTest::newRow("line of spaces") << "     " << 0 << 0 << "a.txt" << "0 words in a.txt";
    QTest::newRow("line break separates") << "wo\r\nrd" << 0 << 0 << "a.txt" << "2 words in a.txt";
    // The directory is cut off and then every percent sign in the name goes, so 50%off%.htm is
    // shown as 50off.htm.
    QTest::newRow("percent removed from the name") << "x" << 0 << 0 << "/home/u/50%off%.htm" << "1 words in 50off.htm";
    QTest::newRow("downloaded page") << "x" << 0 << 0 << "%web%/index.htm" << "1 words in index.htm";
    // The line about the selection appears from two characters on; one selected character is
    // treated like a bare caret.
    QTest::newRow("one-character selection adds nothing") << "one two" << 0 << 1 << "a.txt" << "2 words in a.txt";
    // Start 2 and length 3 select "e t": parts of words count as words, hence two.
    QTest::newRow("two-character selection")
        << "one two" << 2 << 3 << "a.txt" << "2 words in a.txt\n2 words selected.";
    // Positions count CR and LF separately, so six characters cover "ab", the break and "cd",
    // which is two words.
    QTest::newRow("selection over a line break")
        << "ab\r\ncd ef" << 0 << 6 << "a.txt" << "3 words in a.txt\n2 words selected.";
}

void TstTextTools::wordCount()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    MemoryEditor editor(text);
    editor.setSelection(selStart, selLength);
    QCOMPARE(wordCountMessage(editor, fileName), message);
}

void TstTextTools::htmlWordCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty document") << "" << "0 words in x%.htm";
    QTest::newRow("tags not counted") << "<p class=\"a b c\">one two</p>" << "2 words in x%.htm";
    // The tab is removed along with the tags and nothing takes its place, so "one" and "two"
    // become a single word.
    QTest::newRow("tab joins after stripping") << "<b>one</b>\t<i>two</i>" << "1 words in x%.htm";
    QTest::newRow("nbsp separates") << "one&nbsp;two" << "2 words in x%.htm";
}

void TstTextTools::htmlWordCount()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The rows write the name with its percent sign, while the message is expected without it.
    message.remove(QLatin1Char('%'));
    MemoryEditor editor(text);
    // A selection of four characters must add no second line to the message: this count looks at
    // the whole document alone.
    editor.setSelection(0, 4);
    QCOMPARE(htmlWordCountMessage(editor, QStringLiteral("/w/x%.htm")), message);
    // The tags are stripped from a copy for counting; the document itself must come through
    // unchanged apart from the CR LF form of its breaks.
    QCOMPARE(editor.text(), toCrLf(text));
}

void TstTextTools::characterCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty document") << "" << 0 << 0 << "0 character(s) in document + 0 CR/LF characters.";
    QTest::newRow("line break counted apart")
        << "ab\r\ncd" << 0 << 0 << "4 character(s) in document + 2 CR/LF characters.";
    QTest::newRow("one-character selection adds nothing")
        << "ab\r\ncd" << 0 << 1 << "4 character(s) in document + 2 CR/LF characters.";
    // Start 1 and length 4 select "b", CR, LF and "c": two characters plus two break characters.
    QTest::newRow("selection over the break")
        << "ab\r\ncd" << 1 << 4
        << "4 character(s) in document + 2 CR/LF characters.\n2 character(s) selected + 2 CR/LF characters.";
    QTest::newRow("selection without a break")
        << "ab\r\ncd" << 4 << 2
        << "4 character(s) in document + 2 CR/LF characters.\n2 character(s) selected + 0 CR/LF characters.";
    QTest::newRow("an emoji is one character")
        << QStringView(u"a\U0001F600b").toString() << 0 << 0 << "3 character(s) in document + 0 CR/LF characters.";
    // The selection is two UTF-16 units long but one character, so the two-character minimum is
    // measured in characters and not in the editor's positions.
    QTest::newRow("a selected emoji alone adds nothing")
        << QStringView(u"a\U0001F600b").toString() << 1 << 2 << "3 character(s) in document + 0 CR/LF characters.";
    // Four units are selected, a surrogate pair for each emoji, and the break after them stays
    // outside the selection.
    QTest::newRow("two emoji selected")
        << QStringView(u"\U0001F600\U0001F601\r\n").toString() << 0 << 4
        << "2 character(s) in document + 2 CR/LF characters.\n2 character(s) selected + 0 CR/LF characters.";
    QTest::newRow("a lone surrogate counts as one")
        << (QString(QLatin1Char('a')) + QChar(0xD800) + QLatin1Char('b')) << 0 << 0 << "3 character(s) in document + 0 CR/LF characters.";
}

void TstTextTools::characterCount()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, message);
    MemoryEditor editor(text);
    editor.setSelection(selStart, selLength);
    QCOMPARE(characterCountMessage(editor), message);
}

void TstTextTools::lineCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    // The same expected texts are used under both locales, so the order of the lines must not
    // depend on the user's language settings.
    for (const char *locale : {"C", "en_US"}) {
        // Adds the locale to each row name, so that the two rounds stay distinct in the test
        // output.
        const auto row = [locale](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", name, locale);
        };
        // Duplicates are found without regard to case and the first spelling stays: A comes before
        // a, and b before B, so "A" and "b" remain.
        row("alphabetically: later duplicates dropped")
            << QString("alpha") << QString(locale) << "b\r\nA\r\na\r\nB" << 0 << 0 << "A\r\nb\r\n";
        row("alphabetically: empty lines collapse first")
            << QString("alpha") << QString(locale) << "x\r\n\r\nw\r\n\r\n" << 0 << 0 << "\r\nw\r\nx\r\n";
        // Start 5 and length 4 select "b", a break and "a". The sorted lines end with a break of
        // their own, and the one already behind the selection stays, so an empty line appears
        // before "end".
        row("alphabetically: selection gains a final break")
            << QString("alpha") << QString(locale) << "top\r\nb\r\na\r\nend" << 5 << 4 << "top\r\na\r\nb\r\n\r\nend";
        row("numerically: 2, 10, 1") << QString("num") << QString(locale) << "2\r\n10\r\n1" << 0 << 0 << "1\r\n2\r\n10\r\n";
        // Numbers are padded with zeros to the longest one, here three digits, so 9 and 10 compare
        // as 009 and 010 and fall before 100. The padding is stripped again after sorting.
        row("numerically: padded, sorted, zeros stripped")
            << QString("num") << QString(locale) << "10 ten\r\n9 nine\r\n100 hundred\r\nx" << 0 << 0
            << "x\r\n9 nine\r\n10 ten\r\n100 hundred\r\n";
        row("numerically: text first, trimmed") << QString("num") << QString(locale) << "3\r\n  word  " << 0 << 0 << "word\r\n3\r\n";
        // Stripping cannot tell padding from zeros that were in the line: 007 comes back as 7 and
        // 0.5 as .5, while a lone 0 remains 0.
        row("numerically: zeros of the line itself go")
            << QString("num") << QString(locale) << "007\r\n0.5\r\n0\r\n1" << 0 << 0 << "0\r\n.5\r\n1\r\n7\r\n";
        // The line with the most digits needs no padding and is left as it stands. Its leading
        // spaces sort before any digit, which puts 10 ahead of 9.
        row("numerically: longest number keeps its indentation")
            << QString("num") << QString(locale) << "9 nine\r\n  10 ten" << 0 << 0 << "  10 ten\r\n9 nine\r\n";
        row("numerically: blank lines stay") << QString("num") << QString(locale) << "5\r\n   \r\n" << 0 << 0 << "   \r\n5\r\n";
    }
    QTest::newRow("reverse whole document") << "reverse" << "C" << "a\r\nb\r\nc" << 0 << 0 << "c\r\nb\r\na\r\n";
    // Start 3 and length 4 select "b", a break and "c"; as with sorting, the added final break
    // leaves an empty line before "d".
    QTest::newRow("reverse selection") << "reverse" << "C" << "a\r\nb\r\nc\r\nd" << 3 << 4 << "a\r\nc\r\nb\r\n\r\nd";
    QTest::newRow("reverse empty document") << "reverse" << "C" << "" << 0 << 0 << "";
}

void TstTextTools::lineCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    // Must be set before the command runs, so that any comparison relying on the default locale
    // sees it; cleanup() restores the earlier one.
    QLocale::setDefault(QLocale(locale));
    MemoryEditor editor(text);
    editor.setSelection(selStart, selLength);
    // Any command name other than "alpha" and "num" runs the reversal.
    if (command == QLatin1String("alpha"))
        sortScopeAlphabetically(editor);
    else if (command == QLatin1String("num"))
        sortScopeNumerically(editor);
    else
        reverseScope(editor);
    QCOMPARE(editor.text(), expected);
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstTextTools::numericSortOfEqualPaddedLines()
{
    // "5" and "005" compare equal after padding: both come out as "5", in either order.
    const QStringList sorted = sortLinesNumerically({"005", "12", "5", "x"});
    QCOMPARE(sorted, (QStringList{"x", "5", "5", "12"}));
}

void TstTextTools::wrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ten letters at 5") << "abcdefghij" << 5 << "abcde\r\nfghij\r\n";
    QTest::newRow("three words at 5") << "abc def ghi" << 5 << "abc\r\ndef\r\nghi\r\n";
    // A line that fits is left alone, trailing space included, and the next line is not pulled up
    // to fill it.
    QTest::newRow("short line kept, not joined") << "ab \r\ncd" << 5 << "ab \r\ncd\r\n";
    QTest::newRow("blank line becomes empty") << "  \t " << 5 << "\r\n";
    QTest::newRow("empty line stays") << "a\r\n\r\nb" << 5 << "a\r\n\r\nb\r\n";
    QTest::newRow("one character per line at 1") << "abc" << 1 << "a\r\nb\r\nc\r\n";
    // The only place to break within the first three characters is at the leading spaces. What
    // stands before it is empty, so an empty line comes out, and "abcdef" is then cut into threes.
    QTest::newRow("leading spaces give an empty line") << "  abcdef" << 3 << "\r\nabc\r\ndef\r\n";
    // Every blank around the break goes, not just one, so the next line starts at "cd" without
    // indentation.
    QTest::newRow("blanks at the break dropped") << "ab   cd" << 4 << "ab\r\ncd\r\n";
    QTest::newRow("tab is no break point") << "ab\tcdef" << 4 << "ab\tc\r\ndef\r\n";
    // The break at the space gives "a"; the rest has no space, so it is cut every three
    // characters, leaving "h" for the last line.
    QTest::newRow("word longer than the width cut hard") << "a bcdefgh" << 3 << "a\r\nbcd\r\nefg\r\nh\r\n";
    // An emoji takes two UTF-16 units, more than the width allows, but half a surrogate pair is no
    // valid character, so the line is allowed to run over.
    QTest::newRow("surrogate pair kept whole at 1") << QString::fromUtf8("\xF0\x9F\x98\x80x") << 1
                                                     << QString::fromUtf8("\xF0\x9F\x98\x80\r\nx\r\n");
    // The width is counted in UTF-16 units: "a" and the emoji make three. A cut at two would fall
    // inside the pair, so the emoji moves whole to the next line.
    QTest::newRow("surrogate pair kept whole at 2") << QString::fromUtf8("a\xF0\x9F\x98\x80") << 2
                                                     << QString::fromUtf8("a\r\n\xF0\x9F\x98\x80\r\n");
}

void TstTextTools::wrap()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(wrapLinesText(text, width), expected);
    MemoryEditor editor(text);
    // No selection is set, so the whole document is wrapped and must equal the result of the plain
    // function above.
    wrapScope(editor, width);
    QCOMPARE(editor.text(), expected);
}

void TstTextTools::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // The mode column holds 0 for before, 1 for after and 2 for replace; split() casts it to
    // SplitMode, so the order of that enum's values matters here.
    QTest::newRow("before") << "a,b,c" << "," << 0 << "a\r\n,b\r\n,c";
    QTest::newRow("after") << "a,b,c" << "," << 1 << "a,\r\nb,\r\nc";
    QTest::newRow("replace") << "a,b,c" << "," << 2 << "a\r\nb\r\nc";
    QTest::newRow("after, separator at the end") << "a,b," << "," << 1 << "a,\r\nb,\r\n";
    QTest::newRow("replace, separator at the end") << "a,b," << "," << 2 << "a\r\nb\r\n";
    QTest::newRow("letter case counts") << "aXbxc" << "x" << 2 << "aXb\r\nc";
    // The match at position 1 is found first and a break goes in front of it. Position 0 then sees
    // "a" and CR, which no longer match, so only one break results.
    QTest::newRow("overlapping, before") << "aaa" << "aa" << 0 << "a\r\naa";
    // Here both overlapping matches count: position 1 gives "aaa" and a break, and position 0
    // still reads "aa", so a second break goes in after it.
    QTest::newRow("overlapping, after") << "aaa" << "aa" << 1 << "aa\r\na\r\n";
    QTest::newRow("overlapping, replace") << "aaa" << "aa" << 2 << "a\r\n";
    QTest::newRow("longer separator") << "one--two--three" << "--" << 2 << "one\r\ntwo\r\nthree";
    QTest::newRow("no occurrence") << "abc" << ";" << 0 << "abc";
}

void TstTextTools::split()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(splitText(text, separator, SplitMode(mode)), expected);
    MemoryEditor editor(text);
    splitScope(editor, separator, SplitMode(mode));
    QCOMPARE(editor.text(), expected);
}

void TstTextTools::splitMatchesPlainVersion()
{
    // Separators made of the same few characters as the text, line breaks included, so that
    // inserted breaks take part in later matches.
    const QStringList pieces = {"a", "b", "\r", "\n", "\r\n"};
    // A fixed seed gives the same texts on every run, so a failure can be reproduced.
    QRandomGenerator rng(4321);
    // Joins 0 to most - 1 random pieces. One piece is two characters long, so the text can have
    // more characters than pieces.
    const auto randomText = [&](int most) {
        QString s;
        for (int k = int(rng.bounded(most)); k > 0; --k)
            s += pieces[int(rng.bounded(qsizetype(pieces.size())))];
        return s;
    };
    for (int k = 0; k < 20000; ++k) {
        const QString text = randomText(20);
        QString separator = randomText(4);
        // An empty separator would make plainSplit() insert a break at every position; that case
        // has its own test below.
        if (separator.isEmpty())
            separator = QStringLiteral("a");
        for (const SplitMode mode : {SplitMode::Before, SplitMode::After, SplitMode::Replace}) {
            const QString fast = splitText(text, separator, mode);
            const QString plain = plainSplit(text, separator, mode);
            // Compared by hand and not with QCOMPARE, so that the message can name the text, the
            // separator and the mode that failed.
            if (fast != plain)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 (mode %3): %4 instead of %5")
                                     .arg(percentEncoded(text), percentEncoded(separator),
                                          QString::number(int(mode)), percentEncoded(fast),
                                          percentEncoded(plain))));
        }
    }
}

void TstTextTools::emptySeparatorLeavesDocumentAlone()
{
    MemoryEditor editor(QStringLiteral("a,b"));
    splitScope(editor, QString(), SplitMode::Replace);
    QCOMPARE(editor.text(), QStringLiteral("a,b"));
    // Leaving the text as it was is not enough: no undo step may be recorded either.
    QVERIFY(!editor.canUndo());
}

void TstTextTools::loremText_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("tags");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("expected");
    const int words = int(LoremUnit::Words);
    const int chars = int(LoremUnit::Characters);
    QTest::newRow("150 characters, cut inside wisi")
        << chars << 150 << true << true << false << false << kPassageStart + QStringLiteral(".<P>\r\n\r\n");
    // A cut inside a word is kept as it falls, and a full stop is added: ten characters give
    // "Lorem ipsu" and then the stop.
    QTest::newRow("10 characters, no blank line, no tags")
        << chars << 10 << false << false << false << false << "Lorem ipsu.\r\n";
    QTest::newRow("cut ending in a blank is trimmed")
        << chars << 12 << false << false << false << false << "Lorem ipsum.\r\n";
    // The 27th character is the comma after "amet"; it is replaced by the full stop, not followed
    // by it.
    QTest::newRow("cut ending in a comma")
        << chars << 27 << false << false << false << false << "Lorem ipsum dolor sit amet.\r\n";
    // The passage is 544 characters long with its closing blank. At exactly this size nothing is
    // trimmed or added, so the blank stays before the break.
    QTest::newRow("exact passage length is not cut")
        << chars << 544 << false << false << false << false
        << QStringLiteral("Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod "
                          "tincidunt ut laoreet dolore magna aliquam erat volutpat. Ut wisi enim ad minim veniam, quis "
                          "nostrud exerci tation ullamcorper suscipit lobortis nisl ut aliquip ex ea commodo consequat. "
                          "Duis autem vel eum iriure dolor in hendrerit in vulputate velit esse molestie consequat, vel "
                          "illum dolore eu feugiat nulla facilisis at vero eros et accumsan et iusto odio dignissim qui "
                          "blandit praesent luptatum zzril delenit augue duis dolore te feugait nulla facilisi. \r\n");
    QTest::newRow("10 words")
        << words << 10 << false << false << false << false
        << "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam.\r\n";
    QTest::newRow("words ending in a comma")
        << words << 5 << false << false << false << false << "Lorem ipsum dolor sit amet.\r\n";
    // The blank line decides which tag is used: with one a paragraph tag, without one a line tag.
    // The xml flag adds the closing slash and the lower flag changes the case.
    QTest::newRow("line tag without blank line") << words << 2 << false << true << false << false << "Lorem ipsum.<BR>\r\n";
    QTest::newRow("blank line without tags") << words << 2 << true << false << false << false << "Lorem ipsum.\r\n\r\n";
    QTest::newRow("XHTML lower-case paragraph tag")
        << words << 2 << true << true << true << true << "Lorem ipsum.<p />\r\n\r\n";
    QTest::newRow("XHTML lower-case line tag")
        << words << 2 << false << true << true << true << "Lorem ipsum.<br />\r\n";
    QTest::newRow("upper-case XHTML line tag") << words << 2 << false << true << true << false << "Lorem ipsum.<BR />\r\n";
}

void TstTextTools::loremText()
{
    QFETCH(int, unit);
    QFETCH(int, size);
    QFETCH(bool, blank);
    QFETCH(bool, tags);
    QFETCH(bool, xml);
    QFETCH(bool, lower);
    QFETCH(QString, expected);
    // The number of paragraphs is not set, so these rows depend on a default of one.
    LoremOptions options;
    options.unit = LoremUnit(unit);
    options.size = size;
    options.blankLine = blank;
    options.htmlTags = tags;
    // The leading colons are needed because inside the class the name loremText means this slot,
    // which hides the free function.
    QCOMPARE(::loremText(options, xml, lower), expected);
}

void TstTextTools::loremParagraphsStartAtTheSevenPlaces()
{
    LoremOptions options;
    options.paragraphs = 8;
    // The unit is left at its default, which has to be words: one character each would give "L."
    // and not "Lorem."
    options.size = 1;
    options.blankLine = false;
    options.htmlTags = false;
    // Eight paragraphs but seven starting places, so the eighth begins at "Lorem" again. Places
    // inside a sentence, such as "sed" or "quis", get a capital letter.
    QCOMPARE(::loremText(options, false, false),
             QStringLiteral("Lorem.\r\nConsectetuer.\r\nSed.\r\nUt.\r\nQuis.\r\nDuis.\r\nVel.\r\nLorem.\r\n"));
}

void TstTextTools::loremWordsRepeatWithoutDoubledSpace()
{
    const QString paragraph = loremParagraph(0, 150, LoremUnit::Words);
    QVERIFY(paragraph.startsWith(QLatin1String("Lorem ipsum")));
    QVERIFY(paragraph.endsWith(QLatin1String(" et.")));
    QVERIFY(!paragraph.contains(QLatin1String("  ")));
    // The passage already ends in a blank, so the repeat must follow it without adding another.
    QVERIFY(paragraph.contains(QLatin1String("facilisi. Lorem ipsum")));
    // Splitting at single spaces gives the word count only because there is no doubled or trailing
    // blank, which would add empty parts.
    QCOMPARE(paragraph.split(QLatin1Char(' ')).size(), 150);
    const QString second = loremParagraph(1, 100, LoremUnit::Characters);
    QVERIFY(second.startsWith(QLatin1String("Consectetuer adipiscing")));
    // Paragraph 1 starts 28 characters into the passage, so 516 are left before its end. The 40
    // characters from 492 on hold the last 24 of those and then 16 of the repeat, which goes back
    // to this paragraph's own start and not to "Lorem".
    QCOMPARE(loremParagraph(1, 600, LoremUnit::Characters).mid(492, 40),
             QStringLiteral("feugait nulla facilisi. Consectetuer adi"));
}

void TstTextTools::loremInsertLeavesCaretBehind()
{
    MemoryEditor editor(QStringLiteral("before[sel]after"));
    // The brackets are ordinary text here, not selection marks: start 6 and length 5 cover
    // "[sel]", which the insertion replaces.
    editor.setSelection(6, 5);
    insertLorem(editor, QStringLiteral("Lorem.\r\n"));
    QCOMPARE(editor.text(), QStringLiteral("beforeLorem.\r\nafter"));
    // The caret stands after the inserted text: 6 plus the eight characters of "Lorem." and its CR
    // LF.
    QCOMPARE(editor.selStart(), 14);
    QCOMPARE(editor.selLength(), 0);
    QCOMPARE(editor.repaintSuspended(), 0);
}

QTEST_GUILESS_MAIN(TstTextTools)
#include "tst_texttools.moc"
