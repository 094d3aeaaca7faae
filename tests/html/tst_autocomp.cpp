// AutoComplete: which list the caret position offers, its rows, and what accepting a row writes.
// Texts mark the caret with | and a selection with [ ]; every line break is CR LF.
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/AutoCompAnalysis.h"
#include "html/AutoCompInsert.h"
#include "html/AutoCompLists.h"
#include "html/AutoCompSetup.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompVocabulary.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/MarkedText.h"
#include "support/ScriptedPrompts.h"
#include "support/TestCases.h"
#include "support/TestEnv.h"
#include "wizards/TagWriter.h"

#include <QtTest>

using namespace autocomp;

namespace {

// Tests the two halves of AutoComplete against an editor in memory. analyseAutoComplete() reads
// the markup around the caret, may select the value there and returns an Offer; acceptRow() then
// writes a row of that offer into the same editor, so the analysis has to come first. Settings and
// remembered lists are global, and init() and cleanup() put them back around every test.
// kindName() reduces an offer to the one word the case tables use, looking at the action first and
// at the list only for a popup.
QString kindName(const Offer &offer)
{
    switch (offer.action) {
    case Offer::Action::None:
        return QStringLiteral("none");
    case Offer::Action::AnchorUrl:
        return QStringLiteral("anchor");
    case Offer::Action::ImageUrl:
        return QStringLiteral("image");
    case Offer::Action::Popup:
        break;
    }
    // The two flags are tested before the kind, so a colour or target list is reported under its
    // own name whatever its kind says.
    if (offer.list.colourList)
        return QStringLiteral("colours");
    if (offer.list.targetList)
        return QStringLiteral("targets");
    switch (offer.list.kind) {
    case ListKind::Tags:
        return QStringLiteral("tags");
    case ListKind::Attributes:
        return QStringLiteral("attributes");
    case ListKind::Values:
        return QStringLiteral("values");
    }
    return QString();
}

const QString kStyleExample = QStringLiteral("<style>.red { color: red } p.note, td.note { }</style>\r\n");

} // namespace

class TstAutoComp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offer_data();
    void offer();
    void valueSelectionSuspendsRepaint();

    void markedEntry_data();
    void markedEntry();
    void attributeOrValue_data();
    void attributeOrValue();
    void moreRowOfValueLists();
    void askTargetPrompt();

    void tagListForms_data();
    void tagListForms();
    void styleSheets_data();
    void styleSheets();
    void linkedStyleSheets();

    void rememberedLists();
    void handOver();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstAutoComp::init()
{
    m_env = std::make_unique<TestEnv>();
    // Tests below count on this start, with all flags off and "main" as the one remembered target.
    startAutoCompCase();
}

void TstAutoComp::cleanup()
{
    endAutoCompCase();
    m_env.reset();
}

void TstAutoComp::offer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<QString>("accept");   // the row to accept; empty: accept nothing
    QTest::addColumn<QString>("expected"); // the text afterwards (after the analysis when accept is empty)

    // The names in braces are the fields read from each case, and the values are streamed in the
    // order of the columns above. A new field has to be added in all of these places.
    for (const TestCase &c : loadTestCases(QStringLiteral("autocomp/offer"),
                                           {"text", "flags", "kind", "firstRows", "accept", "expected"}))
        QTest::newRow(qPrintable(c.name)) << c.text("text") << c.text("flags") << c.text("kind") << c.lines("firstRows")
                                          << c.text("accept") << c.text("expected");
}

void TstAutoComp::offer()
{
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QFETCH(QString, kind);
    QFETCH(QStringList, firstRows);
    QFETCH(QString, accept);
    QFETCH(QString, expected);

    // The flags have to be set before markupStyle(settings()) is called, because the style is made
    // from them.
    applyFlags(flags);
    MemoryEditor editor;
    marked::load(editor, text);
    // Taken after loading, so that only the reads made by the analysis are counted.
    const int reads = editor.wholeTextReads();
    const Offer result = analyseAutoComplete(editor, m_env->root(), markupStyle(settings()));
    QCOMPARE(kindName(result), kind);
    // The context is read around the caret; only the style sheets of the page (for the tag list
    // and class values) need the whole text.
    if (kind == QLatin1String("attributes") || (kind == QLatin1String("none") && !text.contains(QLatin1String("class="))))
        QCOMPARE(editor.wholeTextReads(), reads);
    // A second mark after the analysis: accepting a row must not read the whole text, even in
    // cases where the analysis had to.
    const int readsToAccept = editor.wholeTextReads();
    // Only the beginning of the list is compared, so a case need not spell out a long one. An
    // empty firstRows compares nothing.
    QCOMPARE(result.list.rows.mid(0, firstRows.size()), firstRows);
    if (result.list.kind == ListKind::Tags && result.action == Offer::Action::Popup)
        QCOMPARE(result.list.marked.size(), result.list.rows.size());
    if (!accept.isEmpty()) {
        // A case names its row by text. If the row was not offered the index is -1, and the test
        // must stop there, because acceptRow() takes -1 as nothing selected and leaves the text
        // alone.
        const int row = int(result.list.rows.indexOf(accept));
        QVERIFY2(row >= 0, qPrintable(accept + " not offered: " + result.list.rows.join(' ')));
        ScriptedPrompts prompts;
        QCOMPARE(acceptRow(editor, result.list, row, prompts, markupStyle(settings())), FollowUp::None);
        QCOMPARE(prompts.asked().size(), 0);
        QCOMPARE(editor.wholeTextReads(), readsToAccept);
    }
    // When no row is accepted this compares what the analysis itself left behind, including any
    // selection it made.
    QCOMPARE(marked::show(editor), expected);
    // Each suspension must be matched by a resume; a count left above 0 would keep the control
    // from painting.
    QCOMPARE(editor.repaintSuspended(), 0);
}

void TstAutoComp::valueSelectionSuspendsRepaint()
{
    // The selection grows one step at a time in the control: repainting is off meanwhile.
    struct Watching : MemoryEditor
    {
        int selectionsWhileSuspended = 0;
        // Counts a selection only if repainting is off at that moment, then passes it on so that
        // the editor behaves as usual.
        void setSelection(int start, int length) override
        {
            if (repaintSuspended() > 0)
                ++selectionsWhileSuspended;
            MemoryEditor::setSelection(start, length);
        }
    } editor;
    marked::load(editor, QStringLiteral("<td align=\"le|ft\">"));
    analyseAutoComplete(editor, QString(), markupStyle(settings()));
    // The selection of the value around the caret is the one that falls into the suspended
    // stretch.
    QCOMPARE(editor.selectionsWhileSuspended, 1);
    QCOMPARE(editor.repaintSuspended(), 0);
}

// In an entry, ^ marks where the caret belongs and is not written to the text. The rows show how
// that mark, the kind of entry and a selection decide together where the selected text and the
// caret end up.
void TstAutoComp::markedEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    QTest::newRow("pair, caret inside the opening tag") << "|" << "<A^></A>" << "<A|></A>";
    // With the mark between the tags, the selected word goes there and the caret stops in front of
    // it.
    QTest::newRow("pair around a selection, caret after the opening tag") << "[word]" << "<B>^</B>" << "<B>|word</B>";
    // With the mark inside the opening tag, the selection still goes between the tags while the
    // caret waits where attributes are typed.
    QTest::newRow("pair around a selection, caret in the tag") << "x[word]y" << "<A^></A>" << "x<A|>word</A>y";
    QTest::newRow("closed empty element") << "|" << "<IMG^ />" << "<IMG| />";
    QTest::newRow("server include, caret between the quotes")
        << "|" << "<!--#INCLUDE VIRTUAL=\"^\"-->" << "<!--#INCLUDE VIRTUAL=\"|\"-->";
    QTest::newRow("no marker: caret behind") << "a[b]c" << "<BR>" << "a<BR>|c";
    // A single element has no content to take up the selection, so the selected text is replaced
    // and not wrapped.
    QTest::newRow("single element replaces the selection") << "[old]" << "<HR^>" << "<HR|>";
    // A comment takes the selection at its mark, but the caret goes behind the whole comment, also
    // when nothing was selected. The server block below has a similar shape and keeps its caret at
    // the mark.
    QTest::newRow("comment around a selection") << "[note]" << "<!-- ^ -->" << "<!-- note -->|";
    QTest::newRow("empty comment") << "|" << "<!-- ^ -->" << "<!--  -->|";
    QTest::newRow("server block") << "|" << "<% ^ %>" << "<% | %>";
}

void TstAutoComp::markedEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    insertMarkedEntry(editor, entry);
    QCOMPARE(marked::show(editor), expected);
    // Replacing the selection and writing the entry must be one step: after a single undo nothing
    // may be left to undo.
    editor.undo();
    QCOMPARE(editor.canUndo(), false); // one undoable edit
}

void TstAutoComp::attributeOrValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("expected");

    // The blank before the caret is used as it stands, and the caret goes between the empty
    // quotes, ready for a value.
    QTest::newRow("blank typed") << "<td |>" << "ALIGN=\"\"" << false << false << "<td ALIGN=\"|\">";
    // Only a blank counts as the separator, so behind a tab one is added and both remain.
    QTest::newRow("tab before: a blank is added") << "<td\t|>" << "ID=\"\"" << false << false << "<td\t ID=\"|\">";
    QTest::newRow("boolean") << "<td|>" << "NOWRAP" << false << false << "<td NOWRAP|>";
    // Here the value is already filled in, so the caret goes behind the closing quote and not
    // between the quotes.
    QTest::newRow("expanded boolean") << "<td|>" << "NOWRAP=\"NOWRAP\"" << false << false << "<td NOWRAP=\"NOWRAP\"|>";
    // The caret goes behind the # because the digits of the colour are still to be typed.
    QTest::newRow("colour attribute") << "<td|>" << "BGCOLOR=\"#\"" << false << false << "<td BGCOLOR=\"#|\">";
    // The closing flag only decides about the blank before an existing slash: <BR|/> becomes <BR
    // CLEAR="|" /> with it and <BR CLEAR="|"/> without.
    QTest::newRow("before the slash with XMLClosing") << "<BR|/>" << "CLEAR=\"\"" << false << true << "<BR CLEAR=\"|\" />";
    QTest::newRow("before the slash without XMLClosing") << "<BR|/>" << "CLEAR=\"\"" << false << false << "<BR CLEAR=\"|\"/>";
    // The quote already in the text is stepped over, not written a second time.
    QTest::newRow("value before the closing quote") << "<p align=\"|\">" << "LEFT" << true << false << "<p align=\"LEFT\"|>";
    // The # must appear once, whichever side brings it: a selected # with the entry FF0000 gives
    // #FF0000, and in the next row #00FF00 replaces #123456 whole.
    QTest::newRow("value gets the # of the text") << "<font color=\"[#]\">" << "FF0000" << true << false
                                                  << "<font color=\"#FF0000\"|>";
    QTest::newRow("value already with #") << "<font color=\"[#123456]\">" << "#00FF00" << true << false
                                          << "<font color=\"#00FF00\"|>";
    QTest::newRow("value at the end of the text") << "<p align=|" << "LEFT" << true << false << "<p align=LEFT|";
}

void TstAutoComp::attributeOrValue()
{
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QFETCH(bool, value);
    QFETCH(bool, closing);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    insertAttributeOrValue(editor, entry, value, closing);
    QCOMPARE(marked::show(editor), expected);
}

void TstAutoComp::moreRowOfValueLists()
{
    MemoryEditor editor;
    ScriptedPrompts prompts;

    marked::load(editor, QStringLiteral("<font color=\"#|\""));
    Offer colours = analyseAutoComplete(editor, QString(), markupStyle(settings()));
    // Row 0 of a colour list writes nothing itself. It returns HexColor and leaves the # selected,
    // and the caller has to run the colour command.
    QCOMPARE(acceptRow(editor, colours.list, 0, prompts, markupStyle(settings())), FollowUp::HexColor);
    QCOMPARE(marked::show(editor), QStringLiteral("<font color=\"[#]\"")); // left to the colour command

    marked::load(editor, QStringLiteral("<style type=\"|\">"));
    Offer types = analyseAutoComplete(editor, QString(), markupStyle(settings()));
    // In an ordinary value list row 0 has no follow-up and asks nothing; the user goes on typing
    // the value by hand.
    QCOMPARE(acceptRow(editor, types.list, 0, prompts, markupStyle(settings())), FollowUp::None);
    QCOMPARE(marked::show(editor), QStringLiteral("<style type=\"|\">"));

    QCOMPARE(acceptRow(editor, types.list, -1, prompts, markupStyle(settings())), FollowUp::None); // nothing selected
    QCOMPARE(marked::show(editor), QStringLiteral("<style type=\"|\">"));
    QCOMPARE(prompts.asked().size(), 0);

    // Without the remembered "main" the target list holds just its first row and the fixed names.
    resetAutoCompLists();
    marked::load(editor, QStringLiteral("<a target=\"|\">"));
    const Offer targets = analyseAutoComplete(editor, QString(), markupStyle(settings()));
    QCOMPARE(targets.list.rows, (QStringList{"...", "_blank", "_new", "_parent", "_self", "_top"}));
    // The answer is queued beforehand, since accepting row 0 of a target list asks for the name at
    // once.
    prompts.answerInput(QStringLiteral("content"));
    QCOMPARE(acceptRow(editor, targets.list, 0, prompts, markupStyle(settings())), FollowUp::None);
    QCOMPARE(marked::show(editor), QStringLiteral("<a target=\"content\"|>"));
    // A name entered through the prompt is remembered as well as written, so it can be offered
    // next time.
    QCOMPARE(rememberedTargets().entries(), QStringList{"content"});
}

void TstAutoComp::askTargetPrompt()
{
    MemoryEditor editor;
    ScriptedPrompts prompts;

    // The selected old name is replaced and the caret moves past the closing quote.
    marked::load(editor, QStringLiteral("<a target=\"[old]\">"));
    prompts.answerInput(QStringLiteral("Main"));
    QVERIFY(askTarget(editor, prompts));
    QCOMPARE(prompts.asked().at(0).kind, QStringLiteral("input"));
    QCOMPARE(prompts.asked().at(0).caption, QStringLiteral("Target"));
    QCOMPARE(prompts.asked().at(0).text, QStringLiteral("Enter the target frame or window name:"));
    QCOMPARE(marked::show(editor), QStringLiteral("<a target=\"Main\"|>"));
    // Already remembered (case aside): stays where it was.
    QCOMPARE(rememberedTargets().entries(), QStringList{"main"});

    marked::load(editor, QStringLiteral("<a target=|>"));
    prompts.answerInput(QStringLiteral("side"));
    QVERIFY(askTarget(editor, prompts));
    QCOMPARE(marked::show(editor), QStringLiteral("<a target=side|>"));
    // A new name goes to the front, ahead of the "main" that startAutoCompCase() put there.
    QCOMPARE(rememberedTargets().entries(), (QStringList{"side", "main"}));

    marked::load(editor, QStringLiteral("<a target=\"|\">"));
    prompts.answerInput(std::nullopt);
    // False means the prompt was cancelled, and then neither the text nor the remembered names
    // change.
    QVERIFY(!askTarget(editor, prompts));
    QCOMPARE(marked::show(editor), QStringLiteral("<a target=\"|\">"));

    // An empty answer is not a cancel: the result is true and the caret still moves past the
    // closing quote. The editor holds the text from the cancelled attempt.
    prompts.answerInput(QString());
    QVERIFY(askTarget(editor, prompts));
    QCOMPARE(marked::show(editor), QStringLiteral("<a target=\"\"|>"));
    QCOMPARE(rememberedTargets().entries().size(), 2); // an empty name is not remembered
}

void TstAutoComp::tagListForms_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("plain") << false << false
                           << QStringList{"<BR>", "<LI>", "<P>", "<P^></P>", "<!--#INCLUDE FILE=\"^\"-->", "<!--#EXEC CGI=\"^\"-->", "<BASE^>"}
                           << QStringList{"<BR />", "<P />"};
    // With closing on, single elements such as BR and LI end in " />", while <P> stays open and
    // keeps its pair. INCLUDE FILE and EXEC CGI are no longer offered.
    QTest::newRow("XMLClosing") << true << false
                                << QStringList{"<BR />", "<LI />", "<P>", "<P^></P>", "<BASE^ />", "<DD />", "<!--#ECHO VAR=\"^\"-->"}
                                << QStringList{"<BR>", "<!--#INCLUDE FILE=\"^\"-->", "<!--#EXEC CGI=\"^\"-->", "<P />"};
    QTest::newRow("lower case") << true << true << QStringList{"<br />", "<!--#include virtual=\"^\"-->", "<%= ^ %>"}
                                << QStringList{"<BR />"};
}

void TstAutoComp::tagListForms()
{
    QFETCH(bool, closing);
    QFETCH(bool, lower);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    settings().xmlClosing = closing;
    settings().lowercaseTags = lower;
    const OfferedList list = tagList({}, markupStyle(settings()));
    for (const QString &entry : present)
        QVERIFY2(list.marked.contains(entry), qPrintable(entry));
    for (const QString &entry : absent)
        QVERIFY2(!list.marked.contains(entry), qPrintable(entry));
    QCOMPARE(list.marked.size(), list.rows.size());
    // Rows and marked entries belong together by index: a row is its entry with the ^ taken out.
    for (int i = 0; i < list.rows.size(); ++i)
        QCOMPARE(list.rows.at(i), QString(list.marked.at(i)).remove('^'));
    // The two rows fewer match the INCLUDE FILE and EXEC CGI entries. Adding or removing a tag
    // changes both numbers.
    QCOMPARE(list.rows.size(), closing ? 97 : 99);

    // Duplicates (case aside) collapse to one row.
    const OfferedList extra = tagList({"<V:RECT>^</V:RECT>", "<v:rect>^</v:rect>", "<B>^</B>"}, markupStyle(settings()));
    // Three extra entries add one row, because the two RECT spellings count as one and <B> is
    // already in the list.
    QCOMPARE(extra.rows.size(), list.rows.size() + 1);
}

void TstAutoComp::styleSheets_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("extras");

    // A class counts when its selector names no element or the one asked for: for p, .red and
    // p.note apply and td.note does not.
    QTest::newRow("example") << ".red { color: red } p.note, td.note { }" << "p" << QStringList{"red", "note"} << QStringList{};
    QTest::newRow("element part compared without case") << "P.Big, TD.x { }" << "p" << QStringList{"Big"} << QStringList{};
    QTest::newRow("other element") << "pre.code { } p.x { }" << "p" << QStringList{"x"} << QStringList{};
    // Repeats are not removed at this stage: two rules for one class give its name twice.
    QTest::newRow("duplicates stay") << ".a { } .a { }" << "b" << QStringList{"a", "a"} << QStringList{};
    QTest::newRow("comments removed") << "/* .gone { } */ .kept { }" << "b" << QStringList{"kept"} << QStringList{};
    QTest::newRow("comment marks of a style block removed")
        << "<style type=\"text/css\">\r\n<!--\r\n.a { }\r\n-->\r\n" << "b" << QStringList{"a"} << QStringList{};
    QTest::newRow("multi-line rule") << ".a {\r\n  color: red;\r\n}\r\n.b {\r\n  x: y\r\n}" << "b" << QStringList{"a", "b"}
                                     << QStringList{};
    // The element is the one directly in front of the class, so div > p.x offers x for p, and .y
    // applies to every element.
    QTest::newRow("child selector before any tag") << "div > p.x { } .y { }" << "p" << QStringList{"x", "y"} << QStringList{};
    QTest::newRow("closing comment mark before any comment") << "x */ .y { }" << "p" << QStringList{"y"} << QStringList{};
    QTest::newRow("tabs removed") << "\t.a\t{ }" << "p" << QStringList{"a"} << QStringList{};
    // Without a closing brace the body cannot be cut out, yet its words must not turn into class
    // names.
    QTest::newRow("unclosed rule body stays")
        << ".a { color: red" << "p" << QStringList{"a"} << QStringList{};
    QTest::newRow("comment joined by a deletion")
        << "a//* x */* .gone { } */ .kept { }" << "p" << QStringList{"kept"} << QStringList{};
    // A selector with an escaped colon names an element and not a class: v\:rect becomes the
    // marked pair <V:RECT>^</V:RECT>, the form in which tagList() takes its extra entries.
    QTest::newRow("namespace selectors")
        << "v\\:rect, o\\:p { behavior: url(#default#VML) } .c { }" << "p" << QStringList{"c"}
        << QStringList{"<V:RECT>^</V:RECT>", "<O:P>^</O:P>"};
    QTest::newRow("blank") << "  \r\n " << "p" << QStringList{} << QStringList{};
}

void TstAutoComp::styleSheets()
{
    QFETCH(QString, style);
    QFETCH(QString, element);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, extras);
    // The style text is reduced to selector words once, and both the classes and the extra
    // elements are drawn from them.
    const QStringList words = selectorWords(style);
    QCOMPARE(classNames(words, element), classes);
    QCOMPARE(extraElementTemplates(words), extras);
}

void TstAutoComp::linkedStyleSheets()
{
    m_env->writeFile(QStringLiteral("site/css/My Site.css"), "h1.big { } .wide { }\n");
    m_env->writeFile(QStringLiteral("other.css"), ".other { }\n");
    // A folder with the name of a style sheet exists but cannot be read as one. It has to be
    // passed over like the missing file.
    QDir(m_env->root()).mkpath(QStringLiteral("site/folder.css"));
    const QString folder = m_env->path(QStringLiteral("site"));
    const QString doc = QStringLiteral(
        "<LINK REL=\"stylesheet\" HREF = \"css/My Site.css\">\r\n"
        "<link rel=\"stylesheet\" href=\"missing.css\">\r\n"
        "<link rel=\"stylesheet\" href=\"folder.css\">\r\n"
        "<link rel=\"icon\" href=\"../other.css\">\r\n"
        "<style>.inline { }</style>\r\n");
    // The style block stands last in the page but its class comes first, so style blocks are
    // collected ahead of linked sheets. The class from other.css is absent although the file
    // exists, because its link is an icon.
    QCOMPARE(classNames(selectorWords(collectStyleText(doc, folder)), QStringLiteral("h1")),
             (QStringList{"inline", "big", "wide"}));

    MemoryEditor editor;
    marked::load(editor, doc + QStringLiteral("<h1 class=\"|"));
    const Offer offer = analyseAutoComplete(editor, folder, markupStyle(settings()));
    // The popup shows the same three classes in alphabetical order and not in the order they were
    // collected.
    QCOMPARE(offer.list.rows, (QStringList{"big", "inline", "wide"}));
}

void TstAutoComp::rememberedLists()
{
    RememberedList list;
    list.addBack(QStringLiteral("a"));
    list.addFront(QStringLiteral("B"));
    // Both b and A are known already, case aside, so these two calls change neither the order nor
    // the spelling: B stays in front of a.
    list.addFront(QStringLiteral("b"));
    list.addBack(QStringLiteral("A"));
    QCOMPARE(list.entries(), (QStringList{"B", "a"}));
    // Each entry ends with a line break, the last one included. setText() accepts LF alone too,
    // and the break at the end adds no empty entry.
    QCOMPARE(list.toText(), QStringLiteral("B\r\na\r\n"));
    list.setText(QStringLiteral("x\r\ny\nz\r\n"));
    QCOMPARE(list.entries(), (QStringList{"x", "y", "z"}));
    list.setText(QString());
    QVERIFY(list.isEmpty());

    resetAutoCompLists();
    QVERIFY(rememberedColours().isEmpty());
    QVERIFY(rememberedTargets().isEmpty());
}

void TstAutoComp::handOver()
{
    SettingsStore store(m_env->path(QStringLiteral("config/settings.json")));
    const QString autoKey = SettingsKeys::path() + QLatin1String("\\Auto");

    resetAutoCompLists();
    QVERIFY(writeAutoCompHandOver(store).ok());
    // Opening with false does not create a missing key; otherwise this check would produce the
    // very key it looks for.
    QVERIFY(!SettingsKey(autoKey, false, store).isOpen()); // nothing to hand over: no key

    rememberedColours().addBack(QStringLiteral("FF0000"));
    QVERIFY(writeAutoCompHandOver(store).ok());
    {
        // The inner block ends the life of this key object before the next hand-over is written to
        // the same store.
        SettingsKey key(autoKey, false, store);
        QVERIFY(key.isOpen());
        QCOMPARE(key.readString(QStringLiteral("c")), std::optional<QString>(QStringLiteral("FF0000\r\n")));
        // Only lists with entries are written: the colours are under "c", and with no targets
        // there is no "t".
        QVERIFY(!key.valueExists(QStringLiteral("t")));
    }

    rememberedTargets().addBack(QStringLiteral("main"));
    rememberedTargets().addBack(QStringLiteral("side"));
    QVERIFY(writeAutoCompHandOver(store).ok());
    // The lists are emptied and given a stale entry, so what is found afterwards must come from
    // the store. Reading replaces the targets and does not add to them.
    resetAutoCompLists();
    rememberedTargets().addBack(QStringLiteral("stale"));
    readAutoCompHandOver(store);
    QCOMPARE(rememberedColours().entries(), QStringList{"FF0000"});
    QCOMPARE(rememberedTargets().entries(), (QStringList{"main", "side"}));
    QVERIFY(!SettingsKey(autoKey, false, store).isOpen()); // read once, then gone

    // Without a key the lists stay as they are.
    readAutoCompHandOver(store);
    QCOMPARE(rememberedTargets().entries(), (QStringList{"main", "side"}));
}

QTEST_GUILESS_MAIN(TstAutoComp)
#include "tst_autocomp.moc"
