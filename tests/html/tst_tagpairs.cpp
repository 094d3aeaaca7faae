// Tag pairs: what "/" after "<" closes, which tags are marked as a pair, where Go To Matching Tag
// goes. Texts mark the caret with | (and a selection with [ ]); every line break is CR LF.
#include "editor/MemoryEditor.h"
#include "html/TagPairs.h"
#include "support/MarkedText.h"

#include <QtTest>

using namespace tags;

class TstTagPairs : public QObject
{
    Q_OBJECT

private slots:
    void closingTag_data();
    void closingTag();
    void closingTagReadsOnlyWhatItNeeds();
    void stopsGiveTheSameElement_data();
    void stopsGiveTheSameElement();
    void stopsSpareTheSecondWalk();
    void tagPair_data();
    void tagPair();
    void pairWithinReach();
    void goToMatchingTag_data();
    void goToMatchingTag();
    void scannerKinds_data();
    void scannerKinds();
    void hostilePagesAreWalkedOnce_data();
    void hostilePagesAreWalkedOnce();
};

void TstTagPairs::closingTag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after"); // "/" typed at the caret; empty: the "/" is typed as usual

    QTest::newRow("innermost open element") << "<ul><li>one<|" << "<ul><li>one</li>|";
    QTest::newRow("case of the start tag") << "<UL><Li>one<|" << "<UL><Li>one</Li>|";
    QTest::newRow("closed element skipped") << "<div><p>x</p><|" << "<div><p>x</p></div>|";
    QTest::newRow("nested same name") << "<div><div>a</div>b<|" << "<div><div>a</div>b</div>|";
    QTest::newRow("void elements skipped") << "<p>a<br><img src=\"x.png\"><hr/><|" << "<p>a<br><img src=\"x.png\"><hr/></p>|";
    QTest::newRow("self-closed element skipped") << "<div><span/><|" << "<div><span/></div>|";
    QTest::newRow("comment skipped") << "<td><!-- <b> --><|" << "<td><!-- <b> --></td>|";
    QTest::newRow("script contents skipped") << "<body><script>if (a<b) x = '<i>';</script><|"
                                             << "<body><script>if (a<b) x = '<i>';</script></body>|";
    QTest::newRow("style element skipped") << "<head><style>p > b { }</style><|" << "<head><style>p > b { }</style></head>|";
    QTest::newRow("server blocks skipped") << "<h1><% if x > 1 %><? echo '<b>' ?><|" << "<h1><% if x > 1 %><? echo '<b>' ?></h1>|";
    QTest::newRow("doctype skipped") << "<!DOCTYPE html><|" << QString();
    QTest::newRow("inner end tag implied by the parent's") << "<div><p>x</div><p>y<|" << "<div><p>x</div><p>y</p>|";
    QTest::newRow("li without end tags") << "<ul><li>one<li>two<|" << "<ul><li>one<li>two</li>|";
    QTest::newRow("outer end tags close the inner ones") << "<div><ul><li>one</ul></div><|" << QString();
    QTest::newRow("inner end tag implied by the list's") << "<div><ul><li>one</ul><|" << "<div><ul><li>one</ul></div>|";
    QTest::newRow("inline element closed by its paragraph") << "<p>a<b>x</p><|" << QString();
    QTest::newRow("stray end tag ignored") << "<div>x</span><|" << "<div>x</span></div>|";
    QTest::newRow("stray end tag inside an element") << "<div><b>x</span></b><|" << "<div><b>x</span></b></div>|";
    QTest::newRow("end tag closing through a closed one") << "<div><p>x</div></p><|" << QString();
    QTest::newRow("cells closed by the table") << "<td><table><tr><td>a<td>b</table><|" << "<td><table><tr><td>a<td>b</table></td>|";
    QTest::newRow("attributes and line breaks") << "<a\r\n href=\"x\"\r\n>link<|" << "<a\r\n href=\"x\"\r\n>link</a>|";
    QTest::newRow("a > in the text") << "<b>1 > 0 <|" << "<b>1 > 0 </b>|";
    QTest::newRow("inside an open script") << "<script>var x;<|" << "<script>var x;</script>|";
    QTest::newRow("end tag already there") << "<b>x<|</b>" << "<b>x</b>|";
    QTest::newRow("end tag already there, other case") << "<STRONG>bold<|</strong> y" << "<STRONG>bold</strong>| y";
    QTest::newRow("another end tag follows") << "<b>x<|</i>" << "<b>x</b>|</i>";
    QTest::newRow("nothing open") << "<p>x</p><|" << QString();
    QTest::newRow("empty document") << "<|" << QString();
    QTest::newRow("not right after <") << "<p>a|" << QString();
    QTest::newRow("a selection") << "<p>a<[b]" << QString();
}

void TstTagPairs::closingTag()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    const QString unchanged = marked::show(editor);
    QCOMPARE(typeClosingTag(editor), !after.isEmpty());
    QCOMPARE(marked::show(editor), after.isEmpty() ? unchanged : after);
    if (!after.isEmpty()) {
        editor.undo();
        QCOMPARE(editor.text(), QString(before).remove(QLatin1Char('|')));
    }
}

void TstTagPairs::closingTagReadsOnlyWhatItNeeds()
{
    // A long page before the open element: the scan stops at the element's start tag.
    QString page = QStringLiteral("<html><body>\r\n");
    while (page.size() < 2'000'000)
        page += QStringLiteral("<p class=\"x\">Some text <b>bold</b> and <br> more.</p>\r\n");
    page += QStringLiteral("<ul><li>one<");
    MemoryEditor editor;
    editor.loadText(page);
    editor.setSelection(int(page.size()), 0);
    QCOMPARE(closingTagFor(editor), QStringLiteral("/li>"));
    QCOMPARE(editor.wholeTextReads(), 0);

    // Elements closed by their parent's end tag: the walk ends at the start tag of that parent's
    // parent, long before the top (a walk to the top would leave stops).
    editor.setSelection(int(page.size()) - 1, 1);
    editor.assignSelectedText(QStringLiteral("<li>two</ul><table><tr><td>a<td>b</table><"));
    editor.setSelection(int(page.size()) - 12, 0);
    editor.assignSelectedText(QStringLiteral("<div>"));
    editor.setSelection(editor.textLength(), 0);
    OpenElementStops stops;
    QCOMPARE(closingTagFor(editor, &stops), QStringLiteral("/div>"));
    QCOMPARE(stops.stopCount(), 0);
}

// What openElementAt finds at every position, with stops (built by the walks before, across the
// edits told of) and without.
void TstTagPairs::stopsGiveTheSameElement_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("spacing");
    // Pieces whose reading backwards depends on what lies far before: comments and server blocks
    // found by their marks, script elements, end tags with and without start tags, implied ends.
    const QStringList pieces = {
        "<div>", "</div>", "<p>", "</P>", "<li>", "</li>", "<ul>", "</UL>", "text ", "<br>", "<img src=\"a>b\">",
        "<!-- <b> -->", "-->", "<!--", "<% x > 1 %>", "%>", "<?", "?>", "<script>a<b</script>", "</script>", "<script>",
        "<style>p > b</style>", ">", "<", "<span/>", "</b>", "<b>", "<!DOCTYPE html>", "\r\n",
        "<ul><li>a<li>b</ul>", "<p>a<b>x</p>", "</span>", "<div><ul><li>", "</ul></div>"};
    quint32 seed = 1;
    for (int n = 0; n < 12; ++n) {
        QString page;
        for (int i = 0; i < 60 + 20 * n; ++i) {
            seed = seed * 1103515245u + 12345u;
            page += pieces.at(int((seed >> 16) % quint32(pieces.size())));
        }
        QTest::addRow("page %d", n) << page << 1 + n % 4 * 8;
    }
    QTest::newRow("nested deeply") << QStringLiteral("<div>").repeated(300) + QStringLiteral("</div>x").repeated(150) << 16;
}

void TstTagPairs::stopsGiveTheSameElement()
{
    QFETCH(QString, page);
    QFETCH(int, spacing);
    MemoryEditor editor(page);
    OpenElementStops stops(spacing);
    const auto same = [&](int pos) {
        TagScanner scanner(editor);
        const Tag plain = openElementAt(scanner, pos);
        const Tag stopped = stops.openElementAt(editor, pos);
        return plain.kind == stopped.kind && plain.start == stopped.start && plain.end == stopped.end
            && plain.name == stopped.name;
    };
    // What an HTML reader has open at pos, reading the tags before it forwards: an end tag closes
    // the innermost open element of its name and those inside it, and is ignored when none is open.
    const auto read = [&](int pos) {
        TagScanner scanner(editor);
        QList<Tag> before;
        for (Tag t = scanner.previous(pos); t.found(); t = scanner.previous(t.start))
            before.prepend(t);
        QList<Tag> open;
        for (const Tag &t : std::as_const(before)) {
            if (t.kind == Tag::Kind::Start) {
                open.append(t);
            } else if (t.kind == Tag::Kind::End) {
                for (qsizetype i = open.size() - 1; i >= 0; --i) {
                    if (open.at(i).name.compare(t.name, Qt::CaseInsensitive) == 0) {
                        open.resize(i);
                        break;
                    }
                }
            }
        }
        return open.isEmpty() ? Tag() : open.last();
    };
    const auto readAsReader = [&](int pos) {
        TagScanner scanner(editor);
        const Tag walked = openElementAt(scanner, pos);
        const Tag expected = read(pos);
        return walked.kind == expected.kind && walked.start == expected.start && walked.name == expected.name;
    };
    const auto everyPosition = [&] {
        const int length = editor.textLength();
        // From the end first (the long walks make the stops), then forwards, then from the middle.
        for (int pos = length; pos >= 0; pos -= 7) {
            QVERIFY2(same(pos), qPrintable(QString::number(pos)));
            QVERIFY2(readAsReader(pos), qPrintable(QString::number(pos)));
        }
        for (int pos = 0; pos <= length; ++pos)
            QVERIFY2(same(pos), qPrintable(QString::number(pos)));
        for (int pos = length / 2; pos <= length; pos += 3)
            QVERIFY2(same(pos), qPrintable(QString::number(pos)));
    };
    everyPosition();
    QVERIFY(stops.stopCount() > 0);
    // Edits told of (before they are made, as the editor tells them): what was learnt still serves.
    const QStringList typed = {"<div>", "</div>", "<!--", "-->", "<script>", "</li>", "<", ">", "x"};
    quint32 seed = 7;
    for (int i = 0; i < 12; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int pos = int((seed >> 8) % quint32(editor.textLength() + 1));
        const int removed = i % 3 == 0 ? std::min(5, editor.textLength() - pos) : 0;
        const QString text = typed.at(int((seed >> 20) % quint32(typed.size())));
        stops.edited(pos);
        editor.setSelection(pos, removed);
        editor.assignSelectedText(text);
        everyPosition();
    }
}

void TstTagPairs::stopsSpareTheSecondWalk()
{
    // "</" before </body> of a long page: the first walk goes back to <body>, the next ones end at
    // a stop near the caret.
    QString page = QStringLiteral("<html><body>\r\n");
    while (page.size() < 1'000'000)
        page += QStringLiteral("<p class=\"x\">Some text <b>bold</b> and <br> more.</p>\r\n");
    page += QStringLiteral("<</body></html>");
    MemoryEditor editor(page);
    const int caret = int(page.size()) - int(QStringLiteral("</body></html>").size());
    editor.setSelection(caret, 0);
    OpenElementStops stops;
    QCOMPARE(closingTagFor(editor, &stops), QStringLiteral("/body>"));
    QVERIFY(stops.stopCount() >= page.size() / OpenElementStops::kSpacing - 1);
    // An edit near the top drops the stops after it, and the walk makes them again.
    stops.edited(20);
    QCOMPARE(stops.stopCount(), 0);
    editor.setSelection(20, 0);
    editor.assignSelectedText(QStringLiteral("<div>"));
    editor.setSelection(caret + 5, 0);
    QCOMPARE(closingTagFor(editor, &stops), QStringLiteral("/div>"));
    QVERIFY(stops.stopCount() > 0);
    QCOMPARE(editor.wholeTextReads(), 0);

    // A stop on a page nested a million deep holds a long chain of open elements (here made at
    // once, the stops far apart); it goes without running out of stack.
    const QString deep = QStringLiteral("<i>").repeated(1'000'000) + QStringLiteral("</i>").repeated(999'999) + u'<';
    MemoryEditor nested(deep);
    nested.setSelection(int(deep.size()), 0);
    OpenElementStops deepStops(4'000'000);
    QCOMPARE(closingTagFor(nested, &deepStops), QStringLiteral("/i>"));
    QVERIFY(deepStops.stopCount() > 0);
    deepStops.clear();
}

void TstTagPairs::tagPair_data()
{
    QTest::addColumn<QString>("text");   // caret at |
    QTest::addColumn<QString>("pair");   // the two tags, "start|end", or empty for none

    QTest::newRow("in the start tag") << "<d|iv>x</div>" << "<div>|</div>";
    QTest::newRow("before the start tag") << "|<div>x</div>" << "<div>|</div>";
    QTest::newRow("after the start tag") << "<div>|x</div>" << "<div>|</div>";
    QTest::newRow("in the end tag") << "<div>x</d|iv>" << "<div>|</div>";
    QTest::newRow("after the end tag") << "<div>x</div>|" << "<div>|</div>";
    QTest::newRow("between the two") << "<b></b>|" << "<b>|</b>";
    QTest::newRow("nested same name, outer") << "<div a=1|><div>x</div></div>" << "<div a=1>|</div>";
    QTest::newRow("between two tags: the one after") << "<div a=1>|<div>x</div></div>" << "<div>|</div>";
    QTest::newRow("nested same name, outer end") << "<div a=1><div>x</div></div|>" << "<div a=1>|</div>";
    QTest::newRow("nested same name, inner") << "<div a=1><div b=2|>x</div></div>" << "<div b=2>|</div>";
    QTest::newRow("case differs") << "<DIV|>x</div>" << "<DIV>|</div>";
    QTest::newRow("attributes") << "<a href=\"x.htm\" |title=\"t\">x</a>" << "<a href=\"x.htm\" title=\"t\">|</a>";
    QTest::newRow("void element") << "<b><br|></b>" << QString();
    QTest::newRow("in the text") << "<b>te|xt</b>" << QString();
    QTest::newRow("li closed by its parent") << "<ul><li|>one<li>two</li></ul>" << QString();
    QTest::newRow("li with its end") << "<ul><li>one<li|>two</li></ul>" << "<li>|</li>";
    QTest::newRow("unclosed inner element") << "<div|><p>x</div>" << "<div>|</div>";
    QTest::newRow("script pair over its contents") << "<script|>a = '</b>';</script>" << "<script>|</script>";
    QTest::newRow("script end") << "<script>a = '<b>';</scr|ipt>" << "<script>|</script>";
    QTest::newRow("tags in a comment skipped") << "<p|><!-- </p> --></p>" << "<p>|</p>";
    QTest::newRow("no end tag") << "<p|>text" << QString();
    QTest::newRow("stray end tag") << "text</p|>" << QString();
    QTest::newRow("end past inner elements closed by a list") << "<div><ul><li>x</ul></div|>" << "<div>|</div>";
    QTest::newRow("end of an element closed by its parent") << "<b><p>x</b></p|>" << QString();
    QTest::newRow("stray end tag inside") << "<p>a</i>b</p|>" << "<p>|</p>";
}

void TstTagPairs::tagPair()
{
    QFETCH(QString, text);
    QFETCH(QString, pair);
    MemoryEditor editor;
    marked::load(editor, text);
    const std::optional<TagPair> found = tagPairAt(editor, editor.selStart());
    const QString plain = editor.text();
    const QString shown = found ? plain.mid(found->start.start, found->start.end - found->start.start) + QLatin1Char('|')
                                      + plain.mid(found->end.start, found->end.end - found->end.start)
                                : QString();
    QCOMPARE(shown, pair);
}

void TstTagPairs::pairWithinReach()
{
    // The marking looks only so far: a pair further apart is found by the command alone.
    const QString text = QStringLiteral("<div>") + QString(5000, QLatin1Char('x')) + QStringLiteral("</div>");
    MemoryEditor editor(text);
    QVERIFY(tagPairAt(editor, 1, 10000).has_value());
    QVERIFY(!tagPairAt(editor, 1, 1000).has_value());
    QVERIFY(tagPairAt(editor, 1).has_value());
}

void TstTagPairs::goToMatchingTag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after"); // empty: the caret stays

    QTest::newRow("start to end, lines apart") << "<div|>\r\n<p>x</p>\r\n</div>" << "<div>\r\n<p>x</p>\r\n|</div>";
    QTest::newRow("end to start") << "<div>\r\n<p>x</p>\r\n</div|>" << "|<div>\r\n<p>x</p>\r\n</div>";
    QTest::newRow("back again") << "<div>\r\n<p>x</p>\r\n|</div>" << "|<div>\r\n<p>x</p>\r\n</div>";
    QTest::newRow("from a selection's end") << "<p>[a</p]>" << "|<p>a</p>";
    QTest::newRow("no tag") << "<p>a|b</p>" << QString();
}

void TstTagPairs::goToMatchingTag()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    const QString unchanged = marked::show(editor);
    QCOMPARE(tags::goToMatchingTag(editor), !after.isEmpty());
    QCOMPARE(marked::show(editor), after.isEmpty() ? unchanged : after);
}

void TstTagPairs::scannerKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kinds"); // what next() finds from the start, one letter a tag

    // s start, e end, v empty, r raw, o other
    QTest::newRow("plain") << "<p>a<br>b</p>" << "sve";
    QTest::newRow("raw and other") << "<!DOCTYPE html><style>a<b</style><!-- <x> --><%= y %>" << "oroo";
    QTest::newRow("stray < and >") << "a < b > c <i>d</i>" << "ose";
    QTest::newRow("unclosed script") << "<script>var a" << "s";
    QTest::newRow("no name") << "< p><1>" << "oo";
}

void TstTagPairs::scannerKinds()
{
    QFETCH(QString, text);
    QFETCH(QString, kinds);
    MemoryEditor editor(text);
    const auto letter = [](Tag::Kind kind) {
        switch (kind) {
        case Tag::Kind::Start: return u's';
        case Tag::Kind::End: return u'e';
        case Tag::Kind::Empty: return u'v';
        case Tag::Kind::Raw: return u'r';
        case Tag::Kind::Other: return u'o';
        case Tag::Kind::None: break;
        }
        return u'?';
    };
    TagScanner forward(editor);
    QString found;
    QList<Tag> seen;
    for (Tag t = forward.next(0); t.found(); t = forward.next(t.end)) {
        found += QChar(letter(t.kind));
        seen.prepend(t);
    }
    QCOMPARE(found, kinds);
    // Backwards the scanner finds the same tags in the other order.
    TagScanner backward(editor);
    int i = 0;
    for (Tag t = backward.previous(int(text.size())); t.found(); t = backward.previous(t.start), ++i) {
        QVERIFY(i < seen.size());
        QCOMPARE(t.start, seen.at(i).start);
        QCOMPARE(t.end, seen.at(i).end);
    }
    QCOMPARE(i, int(seen.size()));
}

void TstTagPairs::hostilePagesAreWalkedOnce_data()
{
    // Pages that would make a scan that searches again for every mark it meets take hours: each
    // is a megabyte of one piece repeated.
    QTest::addColumn<QString>("piece");
    QTest::newRow(">") << ">";
    QTest::newRow("-->") << "-->";
    QTest::newRow("%>") << "%>";
    QTest::newRow("?>") << "?>";
    QTest::newRow("<!--") << "<!--";
    QTest::newRow("<%") << "<%";
    QTest::newRow("<") << "<";
    QTest::newRow("</script>") << "</script>";
    QTest::newRow("<script>") << "<script>";
    QTest::newRow("</b>") << "</b>";
    QTest::newRow("<b>") << "<b>";
    QTest::newRow("</b> then <i>") << "";
}

void TstTagPairs::hostilePagesAreWalkedOnce()
{
    QFETCH(QString, piece);
    QString page;
    if (piece.isEmpty())
        page = QStringLiteral("</b>").repeated(150'000) + QStringLiteral("<i>").repeated(150'000);
    else
        page = piece.repeated(1'000'000 / int(piece.size()));
    page += QLatin1Char('<');
    MemoryEditor editor(page);
    editor.setSelection(int(page.size()), 0);
    const QString closing = closingTagFor(editor);
    QVERIFY(closing.isEmpty() || closing == QLatin1String("/b>") || closing == QLatin1String("/i>")
            || closing == QLatin1String("/script>"));
    for (const int pos : {0, 1, int(page.size()) / 2, int(page.size()) - 1}) {
        editor.setSelection(pos, 0);
        tags::goToMatchingTag(editor);
        tagPairAt(editor, pos, 1 << 20);
    }
}

QTEST_GUILESS_MAIN(TstTagPairs)
#include "tst_tagpairs.moc"
