// Links, images, URLs and colours: relative addresses, the attribute at the caret, the IMG
// element, the Anchor command's insertions and the Hex Color preselect, all without windows.
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/AutoCompLists.h"
#include "html/LinkCommands.h"
#include "html/LinkMarkup.h"
#include "html/RelativeUrl.h"
#include "support/MarkedText.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <memory>

// Checks the HTML link, image and colour helpers by running them on small marked-up texts and
// comparing the text, caret and selection they leave behind. QtTest pairs each slot with the slot
// of the same name ending in _data, which fills a table; the test slot then runs once per row. In
// the texts [ ] encloses the selection and | stands for the caret. init() builds a new test
// environment with one saved document before each run and cleanup() drops it, so the rows share no
// editor or remembered targets, and their order does not matter.
class TstLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void relativeUrls_data();
    void relativeUrls();
    void attributeAtCaret_data();
    void attributeAtCaret();
    void quoteForAttribute_data();
    void quoteForAttribute();
    void imageTag_data();
    void imageTag();
    void namedAnchors_data();
    void namedAnchors();
    void anchor_data();
    void anchor();
    void targetRememberedOnce();
    void image_data();
    void image();
    void hexColor_data();
    void hexColor();

private:
    // Holds an object only between init() and cleanup(); the tests and the row setup in anchor()
    // dereference it without a check.
    std::unique_ptr<TestEnv> m_env;
    // Taken from what writeFile() returns, so it belongs to the current m_env and has to be set
    // again whenever that is rebuilt.
    QString m_document; // an existing document: <root>/web/index.htm
};

// QtTest calls this before every data row as well as before every test function, so each row
// starts with its own environment.
void TstLinks::init()
{
    m_env = std::make_unique<TestEnv>();
    // The file has to exist on disk: the "document gone" row shows that a document path with no
    // file behind it no longer gives relative addresses.
    m_document = m_env->writeFile(QStringLiteral("web/index.htm"), "<html></html>");
}

void TstLinks::cleanup()
{
    m_env.reset();
}

// The flag is false where the helper could only offer the bare file name. It is true for a web
// address too, although that comes back whole, so it means "usable as it stands" rather than
// "relative in form".
void TstLinks::relativeUrls_data()
{
    QTest::addColumn<QString>("document"); // relative to the test root; "" untitled
    QTest::addColumn<QString>("target");   // "@" stands for the test root
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("relative");

    const QString doc = QStringLiteral("web/index.htm");
    QTest::newRow("same folder") << doc << "@/web/pic.gif" << "pic.gif" << true;
    QTest::newRow("subfolder") << doc << "@/web/img/pic.gif" << "img/pic.gif" << true;
    // From web/index.htm one step up leaves web, so the target in the root becomes ../pic.gif.
    QTest::newRow("parent folder") << doc << "@/pic.gif" << "../pic.gif" << true;
    QTest::newRow("sibling tree") << doc << "@/other/x/pic.gif" << "../other/x/pic.gif" << true;
    // A web address shares no root with the document and comes back unchanged, still with a true
    // flag.
    QTest::newRow("web address is another drive")
        << doc << "http://example.com/a/pic.gif" << "http://example.com/a/pic.gif" << true;
    QTest::newRow("relative path stays") << doc << "page2.htm" << "page2.htm" << true;
    // Folder names are compared with their case: Web is not web here, so the result climbs out
    // with ../ and does not shorten to pic.gif.
    QTest::newRow("folder names keep their case") << doc << "@/Web/pic.gif" << "../Web/pic.gif" << true;
    // The segments are resolved before the comparison: web/img/../pic.gif is web/pic.gif, which
    // lies beside the document.
    QTest::newRow("dot segments cleaned") << doc << "@/web/img/../pic.gif" << "pic.gif" << true;
    // With no slash in the document name there is no folder to measure from, so img/ is lost and
    // the flag turns false.
    QTest::newRow("untitled: file name only") << "Untitled.htm" << "@/web/img/pic.gif" << "pic.gif" << false;
    QTest::newRow("untitled: web address kept")
        << "Untitled.htm" << "http://example.com/a/pic.gif" << "http://example.com/a/pic.gif" << true;
    // The leading % keeps relativeUrls() from putting the test root in front, so the helper sees
    // this name exactly as written.
    QTest::newRow("downloaded page: file name only") << "%web%/page.htm" << "@/web/pic.gif" << "pic.gif" << false;
    QTest::newRow("no document") << "" << "@/web/pic.gif" << "pic.gif" << false;
    QTest::newRow("document gone") << "web/gone.htm" << "@/web/pic.gif" << "pic.gif" << false;
}

void TstLinks::relativeUrls()
{
    QFETCH(QString, document);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QFETCH(bool, relative);
    // A document name with a slash is made absolute below the test root. Bare names, the empty
    // name and names starting with % are passed on untouched, because the rows for them depend on
    // having no real folder.
    if (document.contains(QLatin1Char('/')) && !document.startsWith(QLatin1Char('%')))
        document = m_env->path(document);
    target.replace(QLatin1Char('@'), m_env->root());

    const RelativeUrl result = relativeUrl(document, target);
    QCOMPARE(result.url, expected);
    QCOMPARE(result.relative, relative);
}

// The expected value is the attribute name in upper case, whatever its case in the text, or an
// empty string when the caret is not at the start of an attribute value.
void TstLinks::attributeAtCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("after href=") << "<a href=|" << "HREF";
    QTest::newRow("after src=\"") << "<img src=\"|" << "SRC";
    QTest::newRow("after color=\"#") << "<font color=\"#|" << "COLOR";
    QTest::newRow("lower case name") << "<body background=\"|\">" << "BACKGROUND";
    // With a selection the text before its start counts, here src=". Looking back from its end
    // would find old.gif instead.
    QTest::newRow("selected value") << "<img src=\"[old.gif]\">" << "SRC";
    // The name nearest to the caret wins, so the earlier name="x" in the same tag is passed over.
    QTest::newRow("second attribute") << "<a name=\"x\" href=\"|" << "HREF";
    // The search stays on the caret's line: href= is found there but <a is two lines up, so there
    // is no result.
    QTest::newRow("tag on an earlier line")
        << "<p>\r\n<a class=\"c\"\r\nhref=|" << "";
    QTest::newRow("not after = or #") << "<a href|" << "";
    QTest::newRow("quote without =") << "<a href \"|" << "";
    QTest::newRow("outside any tag") << "a=|" << "";
    QTest::newRow("tag closed before caret") << "<a href=\"x\">y=|" << "";
    QTest::newRow("closing tag") << "</a x=|" << "";
    // Looking back from position 1 must stop at the start of the text without finding a name or a
    // tag.
    QTest::newRow("one character") << "=|" << "";
    QTest::newRow("empty element name") << "< =|" << "";
}

void TstLinks::attributeAtCaret()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    // The leading :: is needed because the test slot has the same name and hides the free function
    // inside the class.
    QCOMPARE(::attributeAtCaret(editor), expected);
}

// The two sides are decided separately: a quote is added on a side where the neighbouring
// character is not already one. For href="|> the left quote exists, so only the right one is
// added, giving a.htm".
void TstLinks::quoteForAttribute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no quotes around") << "href=|>" << "\"a.htm\"";
    QTest::newRow("quotes around") << "href=\"|\">" << "a.htm";
    QTest::newRow("quote before only") << "href=\"|>" << "a.htm\"";
    QTest::newRow("quote after only") << "href=|\"" << "\"a.htm";
    // Past the end of the text there is no neighbour, which counts as a missing quote; the next
    // row does the same for the start.
    QTest::newRow("at the end of the text") << "href=\"|" << "a.htm\"";
    QTest::newRow("at the start of the text") << "|\"" << "\"a.htm";
    // The neighbours are the characters outside the selection, since the selected text is what
    // gets replaced.
    QTest::newRow("selection inside quotes") << "href=\"[old]\"" << "a.htm";
}

void TstLinks::quoteForAttribute()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    QCOMPARE(::quoteForAttribute(editor, QStringLiteral("a.htm")), expected);
}

// The optional attributes come in a fixed order, BORDER, GALLERYIMG, ALT, followed by > or />. The
// caret ends up behind the whole tag unless ALT is present; then it waits between the empty ALT
// quotes.
void TstLinks::imageTag_data()
{
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("gallery");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("expected"); // | marks the caret

    QTest::newRow("plain") << false << false << false << false << false
                           << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\">|";
    QTest::newRow("plain, XML closing") << false << false << false << true << false
                                        << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" />|";
    QTest::newRow("border") << true << false << false << false << false
                            << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" BORDER=\"0\">|";
    QTest::newRow("gallery") << false << true << false << false << false
                             << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" GALLERYIMG=\"no\">|";
    QTest::newRow("alt") << false << false << true << false << false
                         << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" ALT=\"|\">";
    QTest::newRow("alt, XML closing") << false << false << true << true << false
                                      << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" ALT=\"|\" />";
    QTest::newRow("border and gallery, XML closing")
        << true << true << false << true << false
        << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" BORDER=\"0\" GALLERYIMG=\"no\" />|";
    QTest::newRow("all three, XML closing")
        << true << true << true << true << false
        << "<IMG SRC=\"a.gif\" WIDTH=\"120\" HEIGHT=\"60\" BORDER=\"0\" GALLERYIMG=\"no\" ALT=\"|\" />";
    // Lower case applies to the element name and to all the attribute names, including the
    // optional ones.
    QTest::newRow("all three, lower case")
        << true << true << true << false << true
        << "<img src=\"a.gif\" width=\"120\" height=\"60\" border=\"0\" galleryimg=\"no\" alt=\"|\">";
    QTest::newRow("alt, lower case") << false << false << true << false << true
                                     << "<img src=\"a.gif\" width=\"120\" height=\"60\" alt=\"|\">";
    QTest::newRow("lower case, XML closing") << false << false << false << true << true
                                             << "<img src=\"a.gif\" width=\"120\" height=\"60\" />|";
}

void TstLinks::imageTag()
{
    QFETCH(bool, border);
    QFETCH(bool, gallery);
    QFETCH(bool, alt);
    QFETCH(bool, xml);
    QFETCH(bool, lower);
    QFETCH(QString, expected);
    Settings s;
    s.imageBorder = border;
    s.imageGallery = gallery;
    s.imageAlt = alt;
    s.xmlClosing = xml;
    s.lowercaseTags = lower;

    const MarkupInsert tag = ::imageTag(QStringLiteral("a.gif"), 120, 60, s);
    // The caret is an offset into the tag text. For the plain tag it is 41, the full length; with
    // ALT it is 46, two characters before the end of a 48-character text. The copy is needed
    // because insert() changes the string in place and tag is const.
    QCOMPARE(QString(tag.text).insert(tag.caret, QLatin1Char('|')), expected);
}

// Once a name has been found the list starts with one empty entry, so one anchor gives two
// entries. With no names the list is completely empty, without that first entry.
void TstLinks::namedAnchors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << "<p>text</p><a href=\"x\">x</a>" << QStringList();
    QTest::newRow("quoted and unquoted, empty entry first")
        << "<A NAME=\"top\">t</A> <a name=end>e</a>" << QStringList{"", "top", "end"};
    QTest::newRow("name after other attributes") << "<a class=\"c\" name=\"mid\" id=\"m\">"
                                                 << QStringList{"", "mid"};
    QTest::newRow("name ends at >") << "<a name=\"last\">" << QStringList{"", "last"};
    QTest::newRow("empty name skipped") << "<a name=\"\"><a name=\"x\">" << QStringList{"", "x"};
    // The second element has no closing >, so the scan stops there: x is kept, y is dropped.
    QTest::newRow("element without > ends the list") << "<a name=\"x\"><a name=\"y\"" << QStringList{"", "x"};
    // The element name has to be exactly a; abbr and area merely begin with that letter.
    QTest::newRow("other elements ignored") << "<abbr name=\"n\"><area name=\"m\">" << QStringList();
}

void TstLinks::namedAnchors()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(::namedAnchors(text), expected);
}

// Covers how address, anchor and target are put together, where the caret or selection ends up,
// and which targets are remembered. The modes pass through the table as int and are cast back in
// anchor().
void TstLinks::anchor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("replacingAddress");
    QTest::addColumn<QString>("address"); // "@" stands for the test root
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QStringList>("remembered");

    const int link = int(AnchorMode::Link);
    const int url = int(AnchorMode::Url);
    const int autoComplete = int(AnchorMode::AutoComplete);
    // The address and anchor are joined with #, and the old selection stays selected between the
    // tags. The ../b/ in the expected text also makes anchor() use a/page.htm as the document.
    QTest::newRow("link to a file's anchor with a target")
        << "go [there] now" << link << false << "@/b/x.htm" << "top" << "main" << false
        << "go <A HREF=\"../b/x.htm#top\" TARGET=\"main\">[there]</A> now" << true << QStringList{"main"};
    QTest::newRow("link, lower case") << "[there]" << link << false << "@/web/x.htm" << "" << "" << true
                                      << "<a href=\"x.htm\">[there]</a>" << true << QStringList();
    // An empty address leaves just #top, and this counts as relative.
    QTest::newRow("local anchor only") << "[up]" << link << false << "" << "top" << "" << false
                                       << "<A HREF=\"#top\">[up]</A>" << true << QStringList();
    QTest::newRow("empty selection") << "a|b" << link << false << "@/web/x.htm" << "" << "" << false
                                     << "a<A HREF=\"x.htm\">|</A>b" << true << QStringList();
    // _blank is one of the items offered by the choice, so it is used but not added to the
    // remembered targets.
    QTest::newRow("_blank used, not remembered")
        << "[x]" << link << false << "@/web/x.htm" << "" << "_blank" << false
        << "<A HREF=\"x.htm\" TARGET=\"_blank\">[x]</A>" << true << QStringList();
    // The typed _TOP is matched without regard to case and written as the item spells it, _top.
    QTest::newRow("target matching an item takes its case")
        << "[x]" << link << false << "@/web/x.htm" << "" << "_TOP" << true
        << "<a href=\"x.htm\" target=\"_top\">[x]</a>" << true << QStringList();
    // Quotes are added because none surround the caret. Here and in the rows below the caret ends
    // one character behind the inserted address: past > here, past the closing quote in the next
    // two rows, and past the blank in the URL row.
    QTest::newRow("AutoComplete after href= quotes the address")
        << "<a href=|>" << autoComplete << false << "@/web/x.htm" << "" << "" << false
        << "<a href=\"x.htm\">|" << true << QStringList();
    QTest::newRow("AutoComplete inside quotes") << "<a href=\"|\">" << autoComplete << false
                                                << "@/web/x.htm" << "" << "" << false
                                                << "<a href=\"x.htm\"|>" << true << QStringList();
    QTest::newRow("selected address replaced")
        << "<a href=\"[old.htm]\">" << link << true << "@/web/x.htm" << "" << "" << false
        << "<a href=\"x.htm\"|>" << true << QStringList();
    QTest::newRow("URL mode inserts the address unquoted")
        << "see | here" << url << false << "@/web/img/p.gif" << "" << "" << false
        << "see img/p.gif |here" << true << QStringList();
}

void TstLinks::anchor()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, replacingAddress);
    QFETCH(QString, address);
    QFETCH(QString, anchor);
    QFETCH(QString, target);
    QFETCH(bool, lower);
    QFETCH(QString, expected);
    QFETCH(bool, relative);
    QFETCH(QStringList, remembered);
    address.replace(QLatin1Char('@'), m_env->root());
    const QString document = m_env->writeFile(QStringLiteral("a/page.htm"), "x");
    // The document is chosen from the expected text: a result containing ../b/ can only come from
    // a file in the sibling folder a, and the other rows use the one in web.
    const QString documentFile = expected.contains(QLatin1String("../b/")) ? document : m_document;

    MemoryEditor editor;
    marked::load(editor, text);
    AnchorChoice choice{address, anchor, target,
                        {QStringLiteral("_self"), QStringLiteral("_top"), QStringLiteral("_blank")}};
    // Starts empty, so its entries afterwards are exactly what the one insertion added.
    RememberedList targets;
    const bool isRelative = insertAnchor(editor, AnchorMode(mode), replacingAddress, choice,
                                         documentFile, lower, targets);
    QCOMPARE(marked::show(editor), expected);
    QCOMPARE(isRelative, relative);
    QCOMPARE(targets.entries(), remembered);
    // The insertion has to release every repaint suspension it takes; a count left above zero
    // would mean the editor stays frozen.
    QCOMPARE(editor.repaintSuspended(), 0);
}

// Follows one list through three calls. " main " is trimmed and remembered. MAIN comes back as
// typed but is not added, because main differs from it only in case. left matches the item Left
// and takes its spelling, so the list ends as Left, main.
void TstLinks::targetRememberedOnce()
{
    RememberedList targets;
    targets.addBack(QStringLiteral("Left"));
    AnchorChoice choice{QString(), QString(), QStringLiteral(" main "), {QStringLiteral("Left")}};
    QCOMPARE(takeTarget(choice, targets), QStringLiteral("main"));
    choice.target = QStringLiteral("MAIN");
    QCOMPARE(takeTarget(choice, targets), QStringLiteral("MAIN"));
    choice.target = QStringLiteral("left");
    QCOMPARE(takeTarget(choice, targets), QStringLiteral("Left"));
    QCOMPARE(targets.entries(), (QStringList{QStringLiteral("Left"), QStringLiteral("main")}));
}

void TstLinks::image_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("urlOnly");
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("relative");

    QTest::newRow("IMG over the selection") << "a[b]c" << false << false
                                            << "a<IMG SRC=\"img/logo.gif\" WIDTH=\"120\" HEIGHT=\"60\">|c"
                                            << true;
    // Unlike the URL mode of the Anchor command, the caret stays directly behind the address and
    // does not step over the closing quote.
    QTest::newRow("URL mode") << "background=\"|\"" << true << false << "background=\"img/logo.gif|\""
                              << true;
    QTest::newRow("untitled document: file name, not relative")
        << "|" << true << true << "logo.gif|" << false;
}

void TstLinks::image()
{
    QFETCH(QString, text);
    QFETCH(bool, urlOnly);
    QFETCH(bool, untitled);
    QFETCH(QString, expected);
    QFETCH(bool, relative);
    MemoryEditor editor;
    marked::load(editor, text);
    // The size is handed in along with the path, and the expected tag repeats it as WIDTH 120 and
    // HEIGHT 60. Default settings give upper case without BORDER, ALT or the XML closing, which
    // the first row relies on.
    const bool isRelative = insertImage(editor, urlOnly, m_env->path(QStringLiteral("web/img/logo.gif")),
                                        120, 60, untitled ? QStringLiteral("Untitled.htm") : m_document,
                                        Settings());
    QCOMPARE(marked::show(editor), expected);
    QCOMPARE(isRelative, relative);
}

// Each row describes two steps: what the preselect selects and reports, then what inserting 00FF00
// makes of that state.
void TstLinks::hexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preselected"); // the text after the preselect, selection marked
    QTest::addColumn<QString>("digits");      // "" when the dialog keeps its colour
    QTest::addColumn<QString>("expected");    // after inserting 00FF00

    // The selection grows to the left to take in the #, so the insertion replaces it and the
    // result does not contain ## before the digits.
    QTest::newRow("selection behind # extended") << "<font color=\"#[ff8800]\">"
                                                 << "<font color=\"[#ff8800]\">" << "ff8800"
                                                 << "<font color=\"#00FF00|\">";
    QTest::newRow("selection with #") << "c: [#123abc];" << "c: [#123abc];" << "123abc"
                                      << "c: #00FF00|;";
    QTest::newRow("not six characters") << "[#12]" << "[#12]" << "" << "#00FF00|";
    // Six characters are enough for a preselect; whether they are hexadecimal digits is not
    // checked at this step.
    QTest::newRow("six without #") << "[zzzzzz]" << "[zzzzzz]" << "zzzzzz" << "#00FF00|";
    QTest::newRow("attribute value gets quotes") << "<td bgcolor=|>" << "<td bgcolor=|>" << ""
                                                 << "<td bgcolor=\"#00FF00\"|>";
    // The # before the caret is reused: the result holds one #, and no quotes are added inside the
    // existing ones.
    QTest::newRow("behind the # of a value") << "<font color=\"#|\">" << "<font color=\"#|\">" << ""
                                             << "<font color=\"#00FF00|\">";
    QTest::newRow("plain text") << "x |" << "x |" << "" << "x #00FF00|";
}

void TstLinks::hexColor()
{
    QFETCH(QString, text);
    QFETCH(QString, preselected);
    QFETCH(QString, digits);
    QFETCH(QString, expected);
    MemoryEditor editor;
    marked::load(editor, text);
    // A missing result and an empty one both compare as "", which stands for "the dialog keeps its
    // colour".
    QCOMPARE(preselectHexColor(editor).value_or(QString()), digits);
    QCOMPARE(marked::show(editor), preselected);
    // Must follow the preselect, because it replaces the selection that the preselect may have
    // widened.
    insertHexColor(editor, QStringLiteral("00FF00"));
    QCOMPARE(marked::show(editor), expected);
}

// Starts a QCoreApplication without any GUI, which is enough because the editor here lives in
// memory.
QTEST_GUILESS_MAIN(TstLinks)
#include "tst_links.moc"
