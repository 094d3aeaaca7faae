// Spell checking without windows: the word scanner, the checker's rules, the dialog's walk through
// the document on the in-memory editor with scripted prompts, the word lists and the options.
#include "editor/MemoryEditor.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "spelling/Dictionaries.h"
#include "spelling/HunspellEngine.h"
#include "spelling/LiveCheck.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellOptions.h"
#include "spelling/SpellScanner.h"
#include "spelling/SpellSession.h"
#include "spelling/UserWords.h"
#include "spelling/WordLists.h"
#include "spelling/SpellTestDictionary.h"
#include "support/MarkedText.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Tests spelling from the bottom up: the scanner cuts text into words, the checker judges each,
// and a session walks an editor from one wrong word to the next while a scripted dialog records
// what it is shown. init() builds engine, checker and word lists anew for each test, each resting
// on the one before, and cleanup() takes them down in reverse. A session works within the calls
// made on it: start(), change() or ignore() return once the next word is shown or the check has
// ended, so prompts are scripted beforehand. Started with a certain environment variable, the
// executable writes to a word list instead.
QStringList scanWords(const QString &text, ScanRules rules)
{
    QStringList words;
    SpellScanner scanner(text, rules);
    SpellWord word;
    // The same SpellWord is filled again on each round, so its text is copied out before the next
    // call. next() returns false once no word is left.
    while (scanner.next(word))
        words << word.word;
    return words;
}

// The dialog as the check sees it: what it was shown, and whether the check ended.
struct ScriptedDialog : SpellDialogView
{
    // A repetition is stored with the prefix "repeated:", so one list comparison checks the words,
    // their order and the reason they were shown.
    QStringList shown;
    bool done = false;
    void showWord(const QString &text, bool repeated) override
    {
        shown << (repeated ? QStringLiteral("repeated:") : QString()) + text;
    }
    void finished() override { done = true; }
};

// Compared letter for letter with what the session asks, including the two spaces in the second
// text.
const QString kComplete = QStringLiteral("The spelling check is complete.");
const QString kRemainder =
    QStringLiteral("The selection has been checked.  Would you like to check the remainder of the document?");

} // namespace

class TstSpelling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanner_data();
    void scanner();
    void scannerResumesAnywhere_data();
    void scannerResumesAnywhere();
    void scannerKeepsPositions();

    void checkerRules_data();
    void checkerRules();
    void customWordsAndSuggestions();

    void walkChangeAndIgnore();
    void walkIgnoreAllAndChangeAll();
    void walkAdd();
    void walkRepeatedWord();
    void walkSelectionThenRemainder_data();
    void walkSelectionThenRemainder();
    void walkUndo();
    void walkEditedWhileWaiting();
    void walkRefusesEmptyChangeAndDoubledAdd();
    void walkSkipsMarkup();

    void liveCheckMarksRanges_data();
    void liveCheckMarksRanges();
    void liveCheckFarInALongPage();
    void liveAutoCorrection_data();
    void liveAutoCorrection();

    void wordListTwoWriters();
    void wordListBreaks_data();
    void wordListBreaks();
    void autoCorrectPairs();
    void optionsRoundTrip();
    void dictionariesFound();

private:
    // The order of these members matters. The checker keeps a plain pointer to the engine and the
    // word lists work on the checker, so each must outlive those declared after it.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<HunspellEngine> m_engine;
    std::unique_ptr<SpellChecker> m_checker;
    std::unique_ptr<UserWords> m_words;
    QString m_dic;

    /** A check of the editor's text with the default options. */
    std::unique_ptr<SpellSession> session(MemoryEditor &editor, ScriptedDialog &dialog, bool markup = false)
    {
        // The session keeps using the editor and the dialog passed by reference, so a test
        // declares both before the session and they are destroyed after it.
        return std::make_unique<SpellSession>(editor, *m_checker, *m_words, dialog,
                                              ScanRules{markup, true}, true);
    }
};

void TstSpelling::init()
{
    // The environment comes first because the paths used below are taken from it.
    m_env = std::make_unique<TestEnv>();
    m_dic = writeTestDictionary(m_env->path(QStringLiteral("dicts")));
    m_engine = std::make_unique<HunspellEngine>(QStringList{m_dic});
    // Qt Test skips the test function when init() fails, so a dictionary that can't be loaded is
    // reported here and not as a row of wrong words.
    QVERIFY(m_engine->isLoaded());
    m_checker = std::make_unique<SpellChecker>(m_engine.get());
    m_checker->setOptions(SpellConfig::defaultOptions());
    // Words added through m_words reach the checker as well as the files named in the next two
    // lines, so tests can look at either side.
    m_words = std::make_unique<UserWords>(*m_checker);
    m_words->setCustomDictionary(customDictionaryPath(QStringLiteral("user.dic")));
    m_words->setAutoCorrectFile(autoCorrectPath());
}

void TstSpelling::cleanup()
{
    // Users go before what they use: the word lists, then the checker they refer to, then the
    // engine it points to.
    m_words.reset();
    m_checker.reset();
    m_engine.reset();
    m_env.reset();
}

void TstSpelling::scanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markup");
    // The expected words are joined with a bar. An empty string means that no word is found.
    QTest::addColumn<QString>("words");

    QTest::newRow("plain words") << "Hello, world! it's 2nd" << false << "Hello|world|it's|2nd";
    QTest::newRow("apostrophes inside only") << "'tis the dogs' don\u2019t" << false << "tis|the|dogs|don't";
    QTest::newRow("plain text keeps tags as words") << "<b>bold</b>" << false << "b|bold|b";
    QTest::newRow("tags") << "<p class=\"intro\">Some <b>bold</b> text</p>" << true << "Some|bold|text";
    QTest::newRow("attribute names and values") << "<img src=\"pic.gif\" width=10 border>caption" << true << "caption";
    // Of the attributes, the values of alt and title are read as text, while src is passed over.
    QTest::newRow("alt and title are text") << "<img alt=\"A teh picture\" title='Its name' src=x>" << true
                                            << "A|teh|picture|Its|name";
    QTest::newRow("unquoted alt") << "<img alt=word src=x>" << true << "word";
    QTest::newRow("comment") << "one <!-- not <b>this</b> --> two" << true << "one|two";
    // The closing tag inside the script's string doesn't end the script; scanning resumes only
    // after </script>.
    QTest::newRow("script") << "a<script>var xyz = \"</b>\";</script>b" << true << "a|b";
    QTest::newRow("style") << "<STYLE type=\"text/css\">p { color: red }</STYLE>after" << true << "after";
    QTest::newRow("server blocks") << "x <% Response.Write(\"hi\") %> y <?php echo $z; ?> z" << true << "x|y|z";
    QTest::newRow("declaration") << "<!DOCTYPE html PUBLIC \"-//W3C//DTD\">text" << true << "text";
    // Entities are decoded within a word. The last one is a combining mark, which belongs to the
    // letter before it and so keeps "co" and "op" in one word.
    QTest::newRow("entities in words") << "caf&eacute; na&#239;ve &amp; co&#x308;op" << true << "café|naïve|co\u0308op";
    QTest::newRow("entity between words") << "fish&nbsp;chips &lt;tag&gt;" << true << "fish|chips|tag";
    QTest::newRow("entities kept in plain text") << "caf&eacute;" << false << "caf|eacute";
    // An entity that can't be decoded splits the text: "ab" ends at the ampersand, and its name is
    // then read as a word of its own.
    QTest::newRow("unknown entity ends the word") << "ab&zzz;cd" << true << "ab|zzz|cd";
    // A less-than sign followed by a space or a digit opens no tag, so "b and c" isn't swallowed
    // as if it stood inside one.
    QTest::newRow("less-than in text") << "a < b and c<3" << true << "a|b|and|c|3";
    QTest::newRow("urls") << "see http://www.example.com/teh/page.htm or ftp://x.org now" << false << "see|or|now";
    QTest::newRow("www and mail") << "www.exampel.com mailto:me@x.org mail me@exampel.com." << false << "mail";
    QTest::newRow("url in markup text") << "<a href=\"http://x.org\">http://x.org/teh</a> end" << true << "end";
    // With no end in sight the comment runs to the end of the text, and nothing after its start is
    // reported.
    QTest::newRow("unclosed comment") << "a <!-- b c" << true << "a";
    // The first letter takes two UTF-16 units. Taken one by one, neither unit is a letter, so the
    // scanner has to read them as a pair.
    QTest::newRow("non-BMP letters") << "\U0001D400bc d" << false << "\U0001D400bc|d";
}

void TstSpelling::scanner()
{
    QFETCH(QString, text);
    QFETCH(bool, markup);
    QFETCH(QString, words);
    QCOMPARE(scanWords(text, ScanRules{markup, true}).join(QLatin1Char('|')), words);
}

void TstSpelling::scannerResumesAnywhere_data()
{
    // Uses the same rows, so a text added there is also tried with each possible split.
    scanner_data();
}

void TstSpelling::scannerResumesAnywhere()
{
    // Stopping at any position and going on from the saved state finds the same words.
    QFETCH(QString, text);
    QFETCH(bool, markup);
    QFETCH(QString, words);
    // Runs from 0, where the first scanner may find nothing, up to the full length, where it may
    // find everything.
    for (int split = 0; split <= text.size(); ++split) {
        QStringList found;
        SpellScanner first(text, ScanRules{markup, true});
        SpellWord word;
        // The limit ends the first scan early. A word lying across the split must come from one of
        // the two scanners, not from both and not from neither.
        while (first.next(word, split))
            found << word.word;
        // The position alone is not enough to go on. In the row "comment" a split at 10 falls
        // inside the comment, and only the saved state tells the second scanner so.
        SpellScanner second(text, ScanRules{markup, true}, first.position(), first.state());
        while (second.next(word))
            found << word.word;
        QCOMPARE(found.join(QLatin1Char('|')), words);
    }
}

void TstSpelling::scannerKeepsPositions()
{
    const QString text = QStringLiteral("<i>caf&eacute;</i>, teh\r\ndone");
    SpellScanner scanner(text, ScanRules{true, true});
    SpellWord word;
    QVERIFY(scanner.next(word));
    QCOMPARE(word.word, QStringLiteral("café"));
    // Start and length refer to the raw text, not to the decoded word: "café" has 4 letters, but
    // its place spans the 11 characters of "caf&eacute;". Replacing and marking words depend on
    // this.
    QCOMPARE(text.mid(word.start, word.length), QStringLiteral("caf&eacute;"));
    QVERIFY(scanner.next(word));
    QCOMPARE(text.mid(word.start, word.length), QStringLiteral("teh"));
    // The character behind the word is handed on with it. At the end of the text it is a null
    // character, as the last word shows.
    QCOMPARE(word.after, u'\r');
    QVERIFY(scanner.next(word));
    QCOMPARE(word.start, int(text.size()) - 4);
    QCOMPARE(word.after, u'\0');
    QVERIFY(!scanner.next(word));
}

void TstSpelling::checkerRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("wrong");

    // Options are bits in an int: a row adds one with a bitwise or, and takes one away by masking
    // it out.
    const int defaults = SpellConfig::defaultOptions();
    QTest::newRow("defaults") << "the quikc brown fox" << defaults << "quikc";
    QTest::newRow("capitalised dictionary word") << "The Quick" << defaults << "";
    QTest::newRow("numbers checked") << "abc123 the" << defaults << "abc123";
    QTest::newRow("numbers ignored") << "abc123 the" << (defaults | int(SpellOption::IgnoreNumbers)) << "";
    // Even with no option set, a word of digits alone is never reported, while "2nd" is looked up
    // and fails.
    QTest::newRow("pure numbers never") << "1999 2nd" << 0 << "2nd";
    QTest::newRow("uppercase checked") << "NASA the" << defaults << "NASA";
    QTest::newRow("uppercase ignored") << "NASA the" << (defaults | int(SpellOption::IgnoreUppercase)) << "";
    // A short word directly before a dot passes as an abbreviation. The row "long word before a
    // dot" shows the limit: "brwonish." is still reported, so a misspelling at the end of a
    // sentence isn't lost.
    QTest::newRow("abbreviation ignored") << "Mr. Fig. the" << defaults << "";
    QTest::newRow("abbreviation checked") << "Mr. the" << (defaults & ~int(SpellOption::IgnoreAbbreviations)) << "Mr";
    QTest::newRow("long word before a dot") << "the brwonish." << defaults << "brwonish";
    QTest::newRow("typographic apostrophe") << "don\u2019t" << defaults << "";
}

void TstSpelling::checkerRules()
{
    QFETCH(QString, text);
    QFETCH(int, options);
    QFETCH(QString, wrong);
    m_checker->setOptions(options);
    QStringList found;
    SpellScanner scanner(text, ScanRules{});
    SpellWord word;
    while (scanner.next(word)) {
        // isCorrect() takes the whole SpellWord, with the character after it, whereas
        // isCorrectWord() gets the bare text and can't see a dot that follows.
        if (!m_checker->isCorrect(word))
            found << word.word;
    }
    QCOMPARE(found.join(QLatin1Char('|')), wrong);
}

void TstSpelling::customWordsAndSuggestions()
{
    QVERIFY(m_checker->suggestions(QStringLiteral("teh")).contains(QStringLiteral("the")));
    QVERIFY(!m_checker->isCorrectWord(QStringLiteral("quillo")));
    m_checker->addCustomWord(QStringLiteral("quillo"));
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("quillo")));
    // A custom word added in lower case also covers its capitalised and its all-capitals form.
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("Quillo")));
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("QUILLO")));
    // Custom words are offered as suggestions unless those come from the main dictionaries only.
    QVERIFY(m_checker->suggestions(QStringLiteral("quilo")).contains(QStringLiteral("quillo")));
    m_checker->setOptions(SpellConfig::defaultOptions() | int(SpellOption::SuggestMainOnly));
    QVERIFY(!m_checker->suggestions(QStringLiteral("quilo")).contains(QStringLiteral("quillo")));
    // The option narrows only what is suggested; custom words still count as correct while it is
    // set.
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("quillo")));
    // Taking a custom word away never takes a dictionary word with it.
    m_checker->setOptions(SpellConfig::defaultOptions());
    // This word is also in the test dictionary, so removing the custom entry must leave the
    // dictionary's own in force.
    m_checker->addCustomWord(QStringLiteral("the"));
    m_checker->removeCustomWord(QStringLiteral("the"));
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("the")));
    m_checker->removeCustomWord(QStringLiteral("quillo"));
    QVERIFY(!m_checker->isCorrectWord(QStringLiteral("quillo")));
}

void TstSpelling::walkChangeAndIgnore()
{
    ScriptedPrompts prompts;
    // Queued before the check starts, because the closing message is asked within the last
    // ignore().
    prompts.answerMessage(MsgOk);
    MemoryEditor editor;
    // In this notation a bar marks the caret and square brackets mark the selection.
    marked::load(editor, QStringLiteral("teh quick brwn fox|"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"teh"});
    // The word in question is selected in the editor while the dialog waits, so the caret's old
    // place has to be remembered for the end.
    QCOMPARE(marked::show(editor), QStringLiteral("[teh] quick brwn fox"));
    QVERIFY(check->suggestions().contains(QStringLiteral("the")));
    check->change(QStringLiteral("the"));
    QCOMPARE(dialog.shown.last(), QStringLiteral("brwn"));
    check->ignore();
    QVERIFY(dialog.done);
    QVERIFY(!check->isRunning());
    // The caret goes back where it was; the end is announced.
    QCOMPARE(marked::show(editor), QStringLiteral("the quick brwn fox|"));
    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked().first().text, kComplete);
    QCOMPARE(prompts.asked().first().caption, QStringLiteral("Spelling"));
}

void TstSpelling::walkIgnoreAllAndChangeAll()
{
    ScriptedPrompts prompts;
    // Two answers, one for each of the two checks, as both announce their end.
    prompts.answerMessage(MsgOk);
    prompts.answerMessage(MsgOk);
    MemoryEditor editor(QStringLiteral("teh fxo teh dog fxo teh"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    // Only the first "teh" is asked about. The later ones are replaced as the walk reaches them,
    // so the next word shown is "fxo".
    check->changeAll(QStringLiteral("the"));
    QCOMPARE(dialog.shown, (QStringList{"teh", "fxo"}));
    check->ignoreAll();
    QVERIFY(dialog.done);
    QCOMPARE(editor.text(), QStringLiteral("the fxo the dog fxo the"));
    // Ignore All lasts as long as the checker (the window): a new check skips the word.
    ScriptedDialog again;
    auto second = session(editor, again);
    second->start();
    QVERIFY(again.shown.isEmpty());
    QVERIFY(again.done);
    QCOMPARE(prompts.unexpected(), 0);
}

void TstSpelling::walkAdd()
{
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgOk);
    MemoryEditor editor(QStringLiteral("Quillo is a test"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"Quillo"});
    QVERIFY(check->hasCustomDictionary());
    // The word goes into the file and to the checker in one step. It was the only unknown word in
    // the text, so the check then runs to its end.
    check->add();
    QVERIFY(dialog.done);
    QCOMPARE(ListFile(customDictionaryPath(QStringLiteral("user.dic"))).read(), QStringList{"Quillo"});
    QVERIFY(m_checker->isCorrectWord(QStringLiteral("Quillo")));
    // Without an active custom dictionary, Add does nothing.
    m_words->setCustomDictionary(QString());
    MemoryEditor other(QStringLiteral("zorp"));
    ScriptedDialog otherDialog;
    auto none = session(other, otherDialog);
    none->start();
    QVERIFY(!none->hasCustomDictionary());
    none->add();
    QCOMPARE(otherDialog.shown, QStringList{"zorp"});
    QVERIFY(none->isRunning());
    // Cancelling still tells the dialog that the check is over, but asks nothing, so the count
    // below stays at the one message of the first check.
    none->cancel();
    QVERIFY(otherDialog.done);
    QCOMPARE(prompts.asked().size(), 1); // a cancelled check says nothing
}

void TstSpelling::walkRepeatedWord()
{
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgOk);
    prompts.answerMessage(MsgOk);
    MemoryEditor editor(QStringLiteral("the the dog\r\nis is  a test; a. A fox"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"repeated:the the"});
    QVERIFY(check->isRepeated());
    // A repetition is a matter of deleting, not of spelling, so nothing is offered in its place.
    QVERIFY(check->suggestions().isEmpty());
    check->change(QString()); // Change deletes the repetition whatever the box holds
    QCOMPARE(dialog.shown.last(), QStringLiteral("repeated:is is"));
    check->ignore();
    // "a. A": punctuation between: no repetition.
    QVERIFY(dialog.done);
    // Change removed the second "the" together with the space before it. The ignored "is is"
    // stays, double space included.
    QCOMPARE(editor.text(), QStringLiteral("the dog\r\nis is  a test; a. A fox"));

    // A misspelled word written twice: the repetition, then the second word's spelling.
    MemoryEditor twice(QStringLiteral("teh teh"));
    ScriptedDialog d2;
    auto check2 = session(twice, d2);
    check2->start();
    // The first ignore() passes the first "teh", and the repetition comes up. The second passes
    // the repetition, and the same word is then shown for its spelling, giving three entries for
    // two words.
    check2->ignore();
    check2->ignore();
    QCOMPARE(d2.shown, (QStringList{"teh", "repeated:teh teh", "teh"}));
    QVERIFY(!d2.done);
    check2->change(QStringLiteral("the"));
    QVERIFY(d2.done);
    // Only the word being asked about is replaced; the first "teh" was ignored and stays.
    QCOMPARE(twice.text(), QStringLiteral("teh the"));
}

void TstSpelling::walkSelectionThenRemainder_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("result");
    // After Yes the walk goes on behind the selection to "fxo" and then starts again at the top,
    // which is why "teh" comes last. Ignoring it leaves it in the result.
    QTest::newRow("yes") << int(MsgYes) << QStringList{"brwn", "fxo", "teh"} << "teh [brown] fox";
    QTest::newRow("no") << int(MsgNo) << QStringList{"brwn"} << "teh [brown] fxo";
}

void TstSpelling::walkSelectionThenRemainder()
{
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    QFETCH(QString, result);
    ScriptedPrompts prompts;
    // The first answer goes to the question about the remainder, the second to the closing
    // message, which comes in both rows.
    prompts.answerMessage(answer);
    prompts.answerMessage(MsgOk);
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("teh [brwn] fxo"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"brwn"});
    check->change(QStringLiteral("brown"));
    QCOMPARE(prompts.asked().first().text, kRemainder);
    QCOMPARE(prompts.asked().first().buttons, MsgYes | MsgNo);
    // With No the check is already over at this point, so there is no word left to answer.
    if (answer == MsgYes) {
        check->change(QStringLiteral("fox"));
        check->ignore();
    }
    QCOMPARE(dialog.shown, shown);
    QVERIFY(dialog.done);
    // The selection, moved by the changes, is selected again.
    QCOMPARE(marked::show(editor), result);
    QCOMPARE(prompts.asked().last().text, kComplete);
    QCOMPARE(prompts.unexpected(), 0);
}

void TstSpelling::walkUndo()
{
    ScriptedPrompts prompts;
    MemoryEditor editor(QStringLiteral("teh fxo teh brwn teh"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QVERIFY(!check->canUndo());
    check->changeAll(QStringLiteral("the")); // the later "teh"s change as they are reached
    check->ignoreAll();                      // fxo
    QCOMPARE(dialog.shown.last(), QStringLiteral("brwn"));
    // The last "teh" is still unchanged: it lies behind "brwn", where the walk has stopped.
    QCOMPARE(editor.text(), QStringLiteral("the fxo the brwn teh"));
    QVERIFY(check->canUndo());
    check->undo(); // Ignore All of fxo, and the change of the second teh made after it
    QCOMPARE(dialog.shown.last(), QStringLiteral("fxo"));
    QCOMPARE(editor.text(), QStringLiteral("the fxo teh brwn teh"));
    // Undoing Ignore All also makes the checker forget the word; otherwise it would be skipped
    // when the walk passes it again.
    QVERIFY(!m_checker->isCorrectWord(QStringLiteral("fxo")));
    check->undo(); // Change All
    QCOMPARE(dialog.shown.last(), QStringLiteral("teh"));
    QCOMPARE(editor.text(), QStringLiteral("teh fxo teh brwn teh"));
    QCOMPARE(marked::show(editor), QStringLiteral("[teh] fxo teh brwn teh"));
    // Two answers were given and two undone. The automatic change of the second "teh" was no step
    // of its own but went with the one before it.
    QVERIFY(!check->canUndo());
    check->change(QStringLiteral("the"));
    QCOMPARE(dialog.shown.last(), QStringLiteral("fxo"));
    // Once Change All is undone, its rule is gone too: a plain Change replaces the first "teh" and
    // the later ones stay as they are.
    QCOMPARE(editor.text(), QStringLiteral("the fxo teh brwn teh"));
    check->cancel();
}

void TstSpelling::walkEditedWhileWaiting()
{
    ScriptedPrompts prompts;
    MemoryEditor editor(QStringLiteral("a teh and brwn"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"teh"});
    // The user types at the start of the text while the dialog waits.
    editor.setSelection(0, 0);
    editor.assignSelectedText(QStringLiteral("xx "));
    // The test reports the edit to the session itself, after the text has changed.
    check->textEdited();
    check->change(QStringLiteral("the"));
    // The old place now holds other text: nothing is replaced, the check resumes from there and
    // finds the word again where it went.
    QCOMPARE(editor.text(), QStringLiteral("xx a teh and brwn"));
    QCOMPARE(dialog.shown.last(), QStringLiteral("teh"));
    QCOMPARE(marked::show(editor), QStringLiteral("xx a [teh] and brwn"));
    check->change(QStringLiteral("the"));
    QCOMPARE(editor.text(), QStringLiteral("xx a the and brwn"));
    QCOMPARE(dialog.shown.last(), QStringLiteral("brwn"));
    // An edit after the word leaves it where it was: the answer applies.
    editor.setSelection(editor.textLength(), 0);
    editor.assignSelectedText(QStringLiteral(" fin"));
    check->textEdited();
    check->change(QStringLiteral("brown"));
    QCOMPARE(editor.text(), QStringLiteral("xx a the and brown fin"));
    check->cancel();
}

void TstSpelling::walkRefusesEmptyChangeAndDoubledAdd()
{
    ScriptedPrompts prompts;
    MemoryEditor editor(QStringLiteral("zorp zorp"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog);
    check->start();
    // An empty replacement is refused by all three calls: the text stays, and the dialog remains
    // on the same word.
    check->change(QString());
    check->changeAll(QString());
    check->autoCorrect(QString());
    QCOMPARE(editor.text(), QStringLiteral("zorp zorp"));
    QCOMPARE(dialog.shown, QStringList{"zorp"});
    check->ignore();
    QCOMPARE(dialog.shown.last(), QStringLiteral("repeated:zorp zorp"));
    // While a repetition is shown, neither Add nor AutoCorrect applies. The walk doesn't move, so
    // the dialog still has its two entries, and neither list file gets a line.
    check->add();
    check->autoCorrect(QStringLiteral("x"));
    QCOMPARE(dialog.shown.size(), 2);
    QVERIFY(ListFile(customDictionaryPath(QStringLiteral("user.dic"))).read().isEmpty());
    QVERIFY(ListFile(autoCorrectPath()).read().isEmpty());
    check->cancel();
}

void TstSpelling::walkSkipsMarkup()
{
    ScriptedPrompts prompts;
    prompts.answerMessage(MsgOk);
    // Unknown words stand in four kinds of place: a class value, a title value, the text and a
    // comment. Only those in the title and the text may be shown, and "caf&eacute;" must pass as
    // the dictionary's "café".
    MemoryEditor editor(QStringLiteral("<p class=\"xqz\" title=\"teh\">caf&eacute; brwn</p><!-- zzq -->"));
    ScriptedDialog dialog;
    auto check = session(editor, dialog, true);
    check->start();
    QCOMPARE(dialog.shown, QStringList{"teh"});
    check->change(QStringLiteral("the"));
    QCOMPARE(dialog.shown.last(), QStringLiteral("brwn"));
    // Replaces the word at hand and also keeps the pair, so the checker knows the correction from
    // then on.
    check->autoCorrect(QStringLiteral("brown"));
    QVERIFY(dialog.done);
    QCOMPARE(editor.text(), QStringLiteral("<p class=\"xqz\" title=\"the\">caf&eacute; brown</p><!-- zzq -->"));
    QCOMPARE(m_checker->autoCorrection(QStringLiteral("brwn")), QStringLiteral("brown"));
}

void TstSpelling::liveCheckMarksRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markup");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("marked");

    // The range is widened to whole words on both sides.
    QTest::newRow("middle of words") << "teh quikc brwn fox" << false << 6 << 11 << "quikc|brwn";
    QTest::newRow("caret in a word") << "the fxo dog" << false << 5 << 5 << "fxo";
    // The range starts right behind the tag, so the check has to find out from the text before it
    // that it isn't inside one.
    QTest::newRow("markup before the range") << "<p title=\"a\">teh</p>" << true << 13 << 16 << "teh";
    QTest::newRow("inside a tag") << "<p class=\"teh\">brwn</p>" << true << 0 << 23 << "brwn";
    // The range ends at the ampersand. Read only that far the word would be "caf" and wrong;
    // widened to the end of the entity it is "café" and correct.
    QTest::newRow("entity word") << "caf&eacute; brwn" << true << 0 << 3 << "";
}

void TstSpelling::liveCheckMarksRanges()
{
    QFETCH(QString, text);
    QFETCH(bool, markup);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, marked);
    MemoryEditor editor(text);
    LiveCheck live(editor, *m_checker);
    live.setRules(ScanRules{markup, true});
    const LiveCheck::Result result = live.check(from, to);
    QVERIFY(result.done);
    // The check may cover more than it was asked for, but never less. The marks hold for the range
    // it reports back.
    QVERIFY(result.start <= from && result.end >= to);
    // A live check reads the editor piece by piece, so its cost doesn't grow with each fetch of a
    // long document's whole text.
    QCOMPARE(editor.wholeTextReads(), 0);
    QStringList words;
    for (const auto &[start, length] : result.marks)
        words << text.mid(start, length);
    QCOMPARE(words.join(QLatin1Char('|')), marked);
}

void TstSpelling::liveCheckFarInALongPage()
{
    // A page far longer than the spacing of the saved states, with scripts, comments and tags
    // crossing them: a check anywhere marks what a scan of the whole text marks there.
    QString page;
    int n = 0;
    while (page.size() < 12 * LiveCheck::kCheckpointSpacing) {
        page += QStringLiteral("<p title=\"teh %1\">the brwn fox</p>\r\n").arg(n);
        // The scripts and comments are thousands of characters long (the comment repeats five
        // characters 900 times, making 4500), so that saved states can fall inside them.
        if (n % 37 == 0)
            page += QStringLiteral("<script>var qqq = '</p>'; ") + QString(3000, u'x') + QStringLiteral(" zzz;</script>\r\n");
        if (n % 53 == 0)
            page += QStringLiteral("<!-- ") + QStringLiteral("wrng ").repeated(900) + QStringLiteral("-->\r\n");
        ++n;
    }
    // The yardstick: a fresh scanner goes over the whole text from the start without any saved
    // state, so it can't share a mistake made in resuming.
    const auto reference = [this](const QString &text) {
        QList<QPair<int, int>> marks;
        SpellScanner scanner(text, ScanRules{true, true});
        SpellWord word;
        while (scanner.next(word)) {
            if (!m_checker->isCorrect(word))
                marks.append({word.start, word.length});
        }
        return marks;
    };
    // Counts the characters the check reads.
    struct CountingEditor : MemoryEditor
    {
        using MemoryEditor::MemoryEditor;
        // Mutable because textRange() is const, yet has to count.
        mutable qint64 read = 0;
        QString textRange(int start, int length) const override
        {
            const QString range = MemoryEditor::textRange(start, length);
            read += range.size();
            return range;
        }
    } editor(page);
    LiveCheck live(editor, *m_checker);
    live.setRules(ScanRules{true, true});
    const auto checkAt = [&](int from, int to) {
        LiveCheck::Result result;
        // A check may stop before it is done and be called again to go on. The limit of 100 turns
        // a check that never gets there into a failure instead of an endless loop.
        for (int tries = 0; !result.done && tries < 100; ++tries)
            result = live.check(from, to);
        QVERIFY(result.done);
        QList<QPair<int, int>> expected;
        for (const auto &mark : reference(editor.text())) {
            // A mark belongs to the range by its start, and the end is exclusive, matching the
            // range the check reports.
            if (mark.first >= result.start && mark.first < result.end)
                expected << mark;
        }
        QCOMPARE(result.marks, expected);
    };
    // The place near the end comes first, while no earlier check has gone over the text before it.
    // The last range begins 3 characters before a multiple of the spacing and so runs across it.
    for (const int at : {int(page.size()) - 500, 3 * LiveCheck::kCheckpointSpacing + 7, 100, LiveCheck::kCheckpointSpacing - 3})
        checkAt(at, at + 400);
    const auto edit = [&](int at, int removed, const QString &inserted, int told) {
        // The live check is told before the editor's text changes. The inserted length is a
        // separate argument, so a test can report one that differs from the number of characters.
        live.edited(at, removed, told);
        editor.setSelection(at, removed);
        editor.assignSelectedText(inserted);
    };
    // Worked out anew on each call, because the edits change the length of the page.
    const auto endOfPage = [&] { return editor.textLength() - 500; };
    // Words typed early leave the markup as it was: a check at the end then reads no more than
    // the text around the edit and its own part, not all that lies between.
    const int early = 2000;
    // These words occur only in the text of the paragraphs, so the insertion doesn't touch a tag,
    // a script or a comment.
    const int text = int(page.indexOf(QLatin1String("the brwn"), early));
    edit(text, 0, QStringLiteral("teh "), 4);
    // Reset after the edit, so that only the reading done for the next check is counted.
    editor.read = 0;
    checkAt(endOfPage(), endOfPage() + 400);
    // The bound is half of the twelve spacings that the page has at least, so reading the page
    // through from the start would break it.
    QVERIFY2(editor.read < 6 * LiveCheck::kCheckpointSpacing, qPrintable(QString::number(editor.read)));
    // A script opened early changes everything after it, and its removal changes it back.
    edit(early, 0, QStringLiteral("<script>"), 8);
    checkAt(endOfPage(), endOfPage() + 400);
    checkAt(6 * LiveCheck::kCheckpointSpacing, 6 * LiveCheck::kCheckpointSpacing + 400);
    edit(early, 8, QString(), 0);
    checkAt(endOfPage(), endOfPage() + 400);
    // The editor tells the bytes of what it inserts, more than its characters.
    edit(text, 0, QString::fromUtf8("caf\u00e9 \U0001F600 "), 10);
    checkAt(endOfPage(), endOfPage() + 400);
    checkAt(3 * LiveCheck::kCheckpointSpacing, 3 * LiveCheck::kCheckpointSpacing + 400);
}

void TstSpelling::liveAutoCorrection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typedAt");
    QTest::addColumn<QString>("corrected");

    // The position is that of the character just typed: "teh" covers 6 to 8 and the space is at 9.
    // A correction is due only when that character ends the word, so a letter typed there gives
    // none.
    QTest::newRow("space after the word") << "I saw teh dog" << 9 << "teh>the";
    QTest::newRow("comma") << "teh, dog" << 3 << "teh>the";
    QTest::newRow("inside a word") << "tehx dog" << 3 << "";
    QTest::newRow("not in the list") << "the dog" << 3 << "";
    QTest::newRow("letter typed") << "teha" << 3 << "";
}

void TstSpelling::liveAutoCorrection()
{
    QFETCH(QString, text);
    QFETCH(int, typedAt);
    QFETCH(QString, corrected);
    m_checker->addAutoCorrect(QStringLiteral("teh"), QStringLiteral("the"));
    MemoryEditor editor(text);
    LiveCheck live(editor, *m_checker);
    // The result is optional and carries the place and the replacement. No pair for the word, or a
    // word still being typed, gives an empty one.
    const auto fix = live.autoCorrectionBefore(typedAt);
    QCOMPARE(editor.wholeTextReads(), 0);
    // Place and replacement are joined into one string such as "teh>the". Without a correction it
    // is empty, which matches the rows that expect nothing.
    QCOMPARE(fix ? text.mid(fix->start, fix->length) + QLatin1Char('>') + fix->replacement : QString(), corrected);
}

void TstSpelling::wordListBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("lf") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("crlf and blank lines") << QByteArray("one\r\n\r\ntwo") << QStringList{"one", "two"};
    // A carriage return alone ends a line, and two of them before a line feed add no empty word.
    QTest::newRow("cr alone, doubled cr") << QByteArray("one\rtwo\r\r\nthree") << QStringList{"one", "two", "three"};
}

void TstSpelling::wordListBreaks()
{
    // No break of any kind ends up as a word or inside one.
    QFETCH(QByteArray, bytes);
    const QString path = customDictionaryPath(QStringLiteral("breaks.dic"));
    QFile file(path);
    // Written without ListFile and without text mode, so the breaks reach the disk exactly as the
    // row gives them.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QTEST(ListFile(path).read(), "words");
}

void TstSpelling::wordListTwoWriters()
{
    // Two programs add to the same list at once; neither loses the other's words.
    const QString path = customDictionaryPath(QStringLiteral("shared.dic"));
    // The writers are this same executable; main() sees the variable set below and runs
    // runWordListWriter() instead of the tests.
    const QString program = QCoreApplication::applicationFilePath();
    QList<QProcess *> writers;
    for (const char *prefix : {"alpha", "beta"}) {
        auto *process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Path and prefix travel in one variable and are split at the bar, so the path itself must
        // not contain one.
        env.insert(QStringLiteral("QUILLO_WORDLIST_WRITER"), path + QLatin1Char('|') + QLatin1String(prefix));
        process->setProcessEnvironment(env);
        // Both writers are started before either is waited for; waiting in this loop would run
        // them one after the other and test nothing.
        process->start(program, {});
        writers << process;
    }
    for (QProcess *process : writers) {
        QVERIFY(process->waitForFinished(60000));
        // A writer returns 1 as soon as one of its updates fails, so a refused update is told
        // apart from a lost word.
        QCOMPARE(process->exitCode(), 0);
    }
    const QStringList words = ListFile(path).read();
    // Two writers with 40 words each. If one wrote back a list it had read before the other's
    // update, words would be missing here.
    QCOMPARE(words.size(), 80);
    for (int i = 0; i < 40; ++i) {
        QVERIFY(words.contains(QStringLiteral("alpha%1").arg(i)));
        QVERIFY(words.contains(QStringLiteral("beta%1").arg(i)));
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TstSpelling::autoCorrectPairs()
{
    QVERIFY(m_words->addAutoCorrect(QStringLiteral("teh"), QStringLiteral("the")).ok());
    QVERIFY(m_words->addAutoCorrect(QStringLiteral("adn"), QStringLiteral("and")).ok());
    QVERIFY(m_words->addAutoCorrect(QStringLiteral("teh"), QStringLiteral("tea")).ok());
    // Each line holds the wrong word, a tab and the right one, and the lines are sorted. The
    // second pair for "teh" replaced the first instead of adding a line.
    QCOMPARE(ListFile(autoCorrectPath()).read(), (QStringList{"adn\tand", "teh\ttea"}));
    QCOMPARE(m_checker->autoCorrection(QStringLiteral("teh")), QStringLiteral("tea"));
    // A pair with a tab would break the file's lines: refused.
    m_words->addAutoCorrect(QStringLiteral("a\tb"), QStringLiteral("c"));
    // The count shows the refusal: still the two lines from before.
    QCOMPARE(ListFile(autoCorrectPath()).read().size(), 2);
    QVERIFY(m_words->removeAutoCorrect(QStringLiteral("adn")).ok());
    QCOMPARE(ListFile(autoCorrectPath()).read(), QStringList{"teh\ttea"});
    // Another window's additions are seen on reload.
    ListFile(autoCorrectPath()).update([](QStringList &lines) { lines << QStringLiteral("wrod\tword"); });
    m_words->reload();
    QCOMPARE(m_checker->autoCorrection(QStringLiteral("wrod")), QStringLiteral("word"));
}

void TstSpelling::optionsRoundTrip()
{
    SettingsStore store(m_env->path(QStringLiteral("settings.json")));
    // An empty store yields the defaults, so a first start needs no settings.
    QCOMPARE(SpellConfig::load(store), SpellConfig{});
    SpellConfig config;
    config.set(SpellOption::CheckAsYouType, false);
    config.set(SpellOption::IgnoreNumbers, true);
    // The second path doesn't exist and must still come back from the store. Leaving out missing
    // files is up to activeDictionaries(), so a dictionary that is away for a while isn't
    // forgotten.
    config.mainDictionaries = QStringList{m_dic, QStringLiteral("/nowhere/xx_YY.dic")};
    config.customDictionary = QStringLiteral("mine.dic");
    config.dictionaryFolders = QStringList{m_env->path(QStringLiteral("dicts"))};
    QVERIFY(config.save(store).ok());
    QCOMPARE(SpellConfig::load(store), config);
    SettingsKey key(SettingsKeys::path(SettingsKeys::kSpelling), false, store);
    // Looks below SpellConfig at the stored form: an option is a number under its own name, 1 when
    // set.
    QCOMPARE(key.readDword(QStringLiteral("IgnoreNumbers")), std::optional<quint32>(1));
    config.reset();
    QCOMPARE(config, SpellConfig{});
    int on = 0;
    for (const SpellOptionInfo &info : spellOptionList())
        on += config.has(info.option);
    // Both counts are fixed here on purpose: a new option or a changed default has to be entered
    // in these lines too.
    QCOMPARE(spellOptionList().size(), 9);
    QCOMPARE(on, 6);
}

void TstSpelling::dictionariesFound()
{
    const QString folder = m_env->path(QStringLiteral("dicts"));
    writeTestDictionary(folder, QStringLiteral("de_DE"));
    writeTestDictionary(folder, QStringLiteral("zz"));
    QFile::remove(folder + QStringLiteral("/zz.aff")); // a .dic without its .aff is no dictionary
    // Complete with both files, yet not to be listed: the prefix marks hyphenation patterns, not a
    // word list.
    writeTestDictionary(folder, QStringLiteral("hyph_de_DE"));
    // The folder is passed twice and each dictionary must still appear once. Of the four written
    // there, "zz" and the hyphenation one drop out, leaving two.
    const QList<MainDictionary> found = findMainDictionaries({folder, folder});
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].name, QStringLiteral("German (Germany)"));
    // The file name "qtest" is no language code, so there is no language to name.
    QCOMPARE(found[1].name, QStringLiteral("???"));
    QCOMPARE(found[1].file, m_dic);
    // With none chosen, the locale's, then American English, then the first found.
    QCOMPARE(activeDictionaries({}, found, QStringLiteral("de_DE")), QStringList{found[0].file});
    // Neither French nor American English is there, so the first one found is used.
    QCOMPARE(activeDictionaries({}, found, QStringLiteral("fr_FR")), QStringList{found[0].file});
    // Chosen files that are gone are left out; none left means no checking.
    QCOMPARE(activeDictionaries(QStringList{QStringLiteral("/nowhere/en_US.dic")}, found, QStringLiteral("en_US")), QStringList());
    QCOMPARE(activeDictionaries(QStringList{m_dic}, found, QStringLiteral("de_DE")), QStringList{m_dic});
}

// A child process of wordListTwoWriters: adds its words one by one, each a separate update.
static int runWordListWriter()
{
    const QStringList parts = qEnvironmentVariable("QUILLO_WORDLIST_WRITER").split(QLatin1Char('|'));
    for (int i = 0; i < 40; ++i) {
        const QString word = parts[1] + QString::number(i);
        // Each word is read in, appended and written back on its own, which gives the two
        // processes 40 chances each to get in each other's way.
        if (!ListFile(parts[0]).update([&word](QStringList &lines) { lines.append(word); }).ok())
            return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // Tested before any test object exists, so a child started by wordListTwoWriters() never runs
    // the tests and can't start children of its own.
    if (qEnvironmentVariableIsSet("QUILLO_WORDLIST_WRITER")) {
        QCoreApplication app(argc, argv);
        return runWordListWriter();
    }
    QCoreApplication app(argc, argv);
    TstSpelling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spelling.moc"
