// AutoComplete in HTML5 pages and style sheets: the current standard's vocabulary, the lists for a
// partly typed name and the CSS lists. Texts mark the caret with | and a selection with [ ]; every
// line break is CR LF. The tables of typed names are files: tests/data/autocomp/typed and
// autocomp/html5-command, one folder a case.
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/AutoCompAnalysis.h"
#include "html/AutoCompInsert.h"
#include "html/AutoCompLists.h"
#include "html/AutoCompSetup.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompTyping.h"
#include "html/CssVocabulary.h"
#include "html/Html5Vocabulary.h"
#include "support/MarkedText.h"
#include "support/ScriptedPrompts.h"
#include "support/TestCases.h"
#include "support/TestEnv.h"
#include "wizards/TagWriter.h"

#include <QtTest>

using namespace autocomp;

namespace {

// The names an attribute entry stands for: NAME="", NAME="#" and NAME all name NAME.
QString entryName(const QString &entry)
{
    // Without an = indexOf() gives -1, and left(-1) returns the whole string, so a bare name comes
    // through complete. The capitals let entries from templates of either letter case compare
    // equal.
    return entry.left(entry.indexOf(QLatin1Char('='))).toUpper();
}

} // namespace

// Checks completion without windows, from telling the kind of a document to the rows offered and
// the text after one is accepted. stemLists() follows the path for typing, stemOffer() and then
// acceptRow(); commandInHtml5Pages() follows the command, where analyseAutoComplete() makes the
// offer. Both first ask documentKind(), which picks the vocabulary. The last tests read the tables
// themselves and hold them to rules that the lists depend on. Settings are shared state, so each
// test runs between init() and cleanup().
class TstHtml5Complete : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void doctype_data();
    void doctype();
    void stemLists_data();
    void stemLists();
    void commandInHtml5Pages_data();
    void commandInHtml5Pages();
    void html5TagList_data();
    void html5TagList();
    void vocabularyIsConsistent();
    void obsoleteNamesLeftOut();
    void cssVocabulary();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TstHtml5Complete::init()
{
    m_env = std::make_unique<TestEnv>();
    // The environment has to be in place before the case starts, and cleanup() takes the two down
    // in the opposite order.
    startAutoCompCase();
}

void TstHtml5Complete::cleanup()
{
    endAutoCompCase();
    m_env.reset();
}

void TstHtml5Complete::doctype_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html5");
    QTest::newRow("plain") << "<!DOCTYPE html>\r\n<html>" << true;
    QTest::newRow("any letter case") << "<!doctype HTML><p>" << true;
    QTest::newRow("blanks and a comment before it") << "\r\n  <!-- page -->\r\n<!DOCTYPE  html >" << true;
    QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "<!DOCTYPE html>" << true;
    // This system identifier is the one addition to the short doctype that is expected to count as
    // HTML5; a public identifier makes the page classic.
    QTest::newRow("legacy-compat system identifier") << "<!DOCTYPE html SYSTEM \"about:legacy-compat\">" << true;
    QTest::newRow("public identifier") << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">" << false;
    QTest::newRow("HTML 4 doctype")
        << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">" << false;
    // Only blanks, comments and a byte-order mark may come before the doctype. After another tag
    // it no longer counts.
    QTest::newRow("other markup first") << "<html>\r\n<!DOCTYPE html>" << false;
    // The name must end after html, so a mere match of the first letters is not enough.
    QTest::newRow("a longer name") << "<!DOCTYPE htmlx>" << false;
    // The comment never closes, so the doctype inside it is comment text.
    QTest::newRow("unclosed comment") << "<!-- <!DOCTYPE html>" << false;
    QTest::newRow("empty") << "" << false;
}

void TstHtml5Complete::doctype()
{
    QFETCH(QString, text);
    QFETCH(bool, html5);
    QCOMPARE(html5::startsWithHtml5Doctype(text), html5);
    MemoryEditor editor;
    editor.loadText(text);
    // The same text is judged twice. Under a page name the doctype decides between Html5 and
    // Classic; under the name of a style sheet the extension decides alone, in any letter case and
    // whatever the text holds.
    QCOMPARE(documentKind(editor, QStringLiteral("/w/page.htm")), html5 ? DocumentKind::Html5 : DocumentKind::Classic);
    QCOMPARE(documentKind(editor, QStringLiteral("/w/site.CSS")), DocumentKind::Css);
}

void TstHtml5Complete::stemLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("flags");
    // Whether a list is offered at all, which is not the same as having rows: an offered list may
    // be empty.
    QTest::addColumn<bool>("offered");
    // Only the start of the list is given, so a case need not be changed when rows are added
    // further down.
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<QString>("accept");   // the row to accept; empty: accept nothing
    QTest::addColumn<QString>("expected"); // the text afterwards

    for (const TestCase &c : loadTestCases(QStringLiteral("autocomp/typed"),
                                           {"text", "fileName", "flags", "offered", "firstRows", "accept", "expected"}))
        QTest::newRow(qPrintable(c.name)) << c.text("text") << c.text("fileName") << c.text("flags") << c.flag("offered")
                                          << c.lines("firstRows") << c.text("accept") << c.text("expected");
}

void TstHtml5Complete::stemLists()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QString, flags);
    QFETCH(bool, offered);
    QFETCH(QStringList, firstRows);
    QFETCH(QString, accept);
    QFETCH(QString, expected);
    // The flags must be applied before markupStyle(settings()) is read below, as the style is the
    // only way they reach the lists.
    applyFlags(flags);
    MemoryEditor editor;
    marked::load(editor, text);
    const DocumentKind kind = documentKind(editor, fileName);
    // Taken after documentKind(), so that only reads made by the offer itself are counted.
    const int readsBefore = editor.wholeTextReads();
    // The class and id words come from a callback, so the whole text is read only when a list asks
    // for them. A style sheet is searched as it stands; for a page the style text is collected
    // first.
    const std::optional<OfferedList> list = stemOffer(editor, kind, StemRequest::Typing, markupStyle(settings()), [&] {
        return kind == DocumentKind::Css ? selectorWords(editor.text()) : selectorWords(collectStyleText(editor.text(), QString()));
    });
    QCOMPARE(list.has_value(), offered);
    if (list) {
        QCOMPARE(list->rows.mid(0, firstRows.size()), firstRows);
        // mid(0, 0) is empty for any list, so the comparison above proves nothing when no rows are
        // given. An offered list must then really be empty.
        if (firstRows.isEmpty())
            QVERIFY(list->rows.isEmpty());
    }
    // Only the classes and ids need the whole text (the caller's cache in the program).
    if (!text.contains(QLatin1String("class=")) && !text.contains(QLatin1String("\n.")) && !text.contains(QLatin1String("\n#")))
        QCOMPARE(editor.wholeTextReads(), readsBefore);
    if (!accept.isEmpty()) {
        QVERIFY(list);
        // The row is found by its text and handed on as an index. A row that is missing gives -1,
        // which stops the test before acceptRow().
        const int row = int(list->rows.indexOf(accept));
        QVERIFY2(row >= 0, qPrintable(accept));
        ScriptedPrompts prompts;
        QCOMPARE(acceptRow(editor, *list, row, prompts, markupStyle(settings())), FollowUp::None);
        // One edit: a single undo brings the typed name back.
        QCOMPARE(marked::show(editor), expected);
        editor.undo();
        // Only the caret mark is taken out of the text, so a case that accepts a row has to mark a
        // caret and not a selection.
        QCOMPARE(editor.text(), QString(text).remove(QLatin1Char('|')));
    } else {
        // Nothing was accepted, so this shows whether making the offer alone changed the text or
        // moved the caret.
        QCOMPARE(marked::show(editor), expected);
    }
}

void TstHtml5Complete::commandInHtml5Pages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("expected");

    for (const TestCase &c : loadTestCases(QStringLiteral("autocomp/html5-command"),
                                           {"text", "fileName", "firstRows", "accept", "expected"}))
        QTest::newRow(qPrintable(c.name)) << c.text("text") << c.text("fileName") << c.lines("firstRows")
                                          << c.text("accept") << c.text("expected");
}

void TstHtml5Complete::commandInHtml5Pages()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QStringList, firstRows);
    QFETCH(QString, accept);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    const Offer offer = analyseAutoComplete(editor, QString(), markupStyle(settings()), documentKind(editor, fileName));
    // Rows and popup go together: a case without firstRows expects the command to do something
    // other than open a list.
    QCOMPARE(offer.action == Offer::Action::Popup, !firstRows.isEmpty());
    QCOMPARE(offer.list.rows.mid(0, firstRows.size()), firstRows);
    if (!accept.isEmpty()) {
        ScriptedPrompts prompts;
        acceptRow(editor, offer.list, int(offer.list.rows.indexOf(accept)), prompts, markupStyle(settings()));
    }
    // Without a row to accept, this compares what the analysis alone has left in the editor.
    QCOMPARE(marked::show(editor), expected);
}

void TstHtml5Complete::html5TagList_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("present");
    // The ^ in an entry marks where the caret goes once the entry is inserted: inside the start
    // tag for video, between the tags for section.
    QTest::newRow("video") << "" << "<VIDEO^></VIDEO>" << true;
    QTest::newRow("section") << "" << "<SECTION>^</SECTION>" << true;
    QTest::newRow("empty element without an end tag") << "" << "<IMG^>" << true;
    QTest::newRow("empty element closed with XMLClosing") << "closing" << "<SOURCE^ />" << true;
    // The br entry has no ^, unlike source above it, so the blank before the slash follows the
    // name directly.
    QTest::newRow("br closed with XMLClosing") << "closing" << "<BR />" << true;
    QTest::newRow("lower case") << "lower" << "<dialog^></dialog>" << true;
    QTest::newRow("comment kept") << "" << "<!-- ^ -->" << true;
    QTest::newRow("server include kept") << "" << "<!--#INCLUDE VIRTUAL=\"^\"-->" << true;
    // With XMLClosing on this entry must be missing from the list, whereas the VIRTUAL form above
    // is checked with the option off.
    QTest::newRow("include file gone with XMLClosing") << "closing" << "<!--#INCLUDE FILE=\"^\"-->" << false;
    QTest::newRow("no font") << "" << "<FONT^></FONT>" << false;
    QTest::newRow("no marquee") << "" << "<MARQUEE^></MARQUEE>" << false;
}

void TstHtml5Complete::html5TagList()
{
    QFETCH(QString, flags);
    QFETCH(QString, entry);
    QFETCH(bool, present);
    applyFlags(flags);
    const OfferedList list = tagList({}, markupStyle(settings()), Dialect::Html5);
    // The test looks in marked, where the entries keep their ^.
    QCOMPARE(list.marked.contains(entry), present);
    // rows and marked run side by side: an index into one must fit the other, so neither may have
    // an entry more.
    QCOMPARE(list.rows.size(), list.marked.size());
}

void TstHtml5Complete::vocabularyIsConsistent()
{
    const tables::Vocabulary &v = html5::vocabulary();
    const QStringList elements = html5::elementNames();
    // The entries under otherElements are the ones every element must have.
    QSet<QString> global;
    for (const QString &e : tables::entriesOf(v, v.otherElements))
        global.insert(entryName(e));
    QHash<QString, QSet<QString>> own; // element -> every attribute name it has
    QSet<QString> booleans;
    for (const QString &element : elements) {
        // No value at all means the element is unknown to the lookup, which is an error here,
        // since each name comes from elementNames().
        const std::optional<QStringList> entries = attributeEntries(element, Dialect::Html5);
        QVERIFY2(entries, qPrintable(element));
        QSet<QString> names;
        for (const QString &e : *entries) {
            names.insert(entryName(e));
            // An entry with neither an = nor a final - is taken as a boolean attribute. The set is
            // gathered over all elements, so a name that is boolean on one of them may not have
            // values on another.
            if (!e.contains(QLatin1Char('=')) && !e.endsWith(QLatin1Char('-')))
                booleans.insert(entryName(e));
        }
        // This asks for the whole global set in the names of the element, so one missing attribute
        // is enough to fail.
        QVERIFY2(names.contains(global), qPrintable(element + " lacks global attributes"));
        own.insert(element, names);
    }
    for (const tables::ElementRow &row : v.elements) {
        // The column holds names with one blank between them. A doubled blank would give an empty
        // name, which is no element, and fail.
        for (const QString &name : QString::fromLatin1(row.elements).split(QLatin1Char(' ')))
            QVERIFY2(elements.contains(name), row.elements);
    }
    const QStringList directives = html5::directiveAttributes();
    for (const tables::ValueRow &row : v.values) {
        // Here the empty parts are skipped, because a row of values may name no element. Such a
        // row gets only the check that its attribute exists somewhere.
        const QStringList names = QString::fromLatin1(row.elements).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &attribute : QString::fromLatin1(row.attributes).split(QLatin1Char(' '))) {
            // Directive attributes are not looked for among the elements, so they skip the checks
            // below.
            if (directives.contains(attribute))
                continue;
            // Every attribute with values belongs to an element, or to every element.
            bool somewhere = false;
            // The names in own are in capitals, so the attributes column must be too, or nothing
            // is found.
            for (const QString &element : elements)
                somewhere = somewhere || own.value(element).contains(attribute);
            QVERIFY2(somewhere, qPrintable(attribute));
            // Where a row does name elements, each of them must have the attribute; one that has
            // it elsewhere is not enough.
            for (const QString &element : names)
                QVERIFY2(own.value(element).contains(attribute), qPrintable(element + ' ' + attribute));
            // Values only for attributes that take one: a boolean has none.
            QVERIFY2(!booleans.contains(attribute), qPrintable(attribute));
            const bool listed = row.source == ValueSource::Plain || row.source == ValueSource::CaseKept;
            // The first character tells whether the values string is empty. A Plain or CaseKept
            // row must bring its own values, and a row with another source must leave the string
            // empty.
            QCOMPARE(listed, *row.values != 0);
        }
    }
}

void TstHtml5Complete::obsoleteNamesLeftOut()
{
    const QStringList elements = html5::elementNames();
    // Element names are compared in small letters, while the attribute names further down are in
    // capitals because entryName() makes them so.
    for (const char *name : {"font", "marquee", "layer", "ilayer", "center", "big", "tt", "strike", "frame",
                             "frameset", "noframes", "acronym", "applet", "basefont", "bgsound", "dir", "nobr",
                             "spacer", "blink", "multicol", "nolayer", "noembed"})
        QVERIFY2(!elements.contains(QLatin1String(name)), name);
    for (const QString &element : elements) {
        // An element without entries passes here with an empty list; vocabularyIsConsistent() is
        // the test that fails for it.
        const QStringList entries = attributeEntries(element, Dialect::Html5).value_or(QStringList());
        for (const QString &entry : entries) {
            for (const char *name : {"ALIGN", "VALIGN", "BGCOLOR", "BACKGROUND", "BORDER", "CELLPADDING",
                                     "CELLSPACING", "NOWRAP", "HSPACE", "VSPACE", "LANGUAGE", "CLEAR", "NOSHADE",
                                     "COMPACT", "REV", "SCHEME", "MARGINWIDTH", "SCROLLING", "FRAMEBORDER"})
                QVERIFY2(entryName(entry) != QLatin1String(name), qPrintable(element + ' ' + entry));
        }
    }
    // The classic vocabulary is untouched.
    QVERIFY(elementTemplates(false).contains(QStringLiteral("<FONT^></FONT>")));
    // A target offered by the classic lists, which the HTML5 names must not push out.
    QVERIFY(standardTargets().contains(QStringLiteral("_new")));
}

void TstHtml5Complete::cssVocabulary()
{
    const QStringList names = css::propertyNames();
    // Sorting a copy and dropping its duplicates checks two rules at once: the names must be in
    // order already and each may occur only once. For example b, a, a would fail on both counts.
    QStringList sorted = names;
    sorted.sort();
    sorted.removeDuplicates();
    QCOMPARE(names, sorted);
    for (const char *name : {"display", "grid-template-columns", "background", "color", "gap", "aspect-ratio"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // The lookup takes a property in any letter case, as CSS does.
    QVERIFY(css::isColourProperty(QStringLiteral("Background-Color")));
    QVERIFY(!css::isColourProperty(QStringLiteral("display")));
    QVERIFY(css::propertyValues(QStringLiteral("display")).contains(QStringLiteral("grid")));
    // The keyword inherit has to be among the values of padding as well.
    QVERIFY(css::propertyValues(QStringLiteral("padding")).contains(QStringLiteral("inherit")));
    // A name that is no property gets an empty list, without even the general keywords such as
    // inherit.
    QVERIFY(css::propertyValues(QStringLiteral("colour")).isEmpty());
}

// No test here opens a window, so a plain core application is enough.
QTEST_GUILESS_MAIN(TstHtml5Complete)
#include "tst_html5complete.moc"
