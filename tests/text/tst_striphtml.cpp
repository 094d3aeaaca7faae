// The HTML stripping routine and the line lists it works on. The fast routine is checked against a
// plain version that does what the description of each step says, search restarting from the
// first character after every change, on many generated documents.
#include "text/LineList.h"
#include "text/zkStripHTML.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// ---- The plain version: quadratic, written for obviousness ----

QString refRejoin(const QString &text)
{
    // Lines end at CR, LF or CR LF, and each goes out again with CR LF. Text after the last break
    // counts as a line too, so a, LF, CR, b gives three lines: a, an empty one and b.
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            line += text[i];
        }
    }
    // Nothing is pending after a final break, so that break opens no further line, and empty text
    // stays empty.
    if (!line.isEmpty())
        lines.append(line);
    QString out;
    for (const QString &l : lines)
        out += l + QLatin1String("\r\n");
    return out;
}

QString refLower(QString text)
{
    // Only A to Z are lowered, so an index found in the lowered copy is also valid in the text
    // itself. Full Unicode lowering can change the length of a string.
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return text;
}

QString refRemove(QString text, const QString &open, const QString &close)
{
    for (;;) {
        // The lowered copy is made anew on each round because a removal shifts the text and can
        // join a new opener. In "<!<!-- x -->-- a > b -->z" the inner comment goes first, which
        // leaves "<!-- a > b -->z", and the next round leaves "z".
        const QString lower = refLower(text);
        const qsizetype p = lower.indexOf(open);
        if (p < 0)
            return text;
        // The closer must start behind the whole opener, so the "-->" inside "<!-->" does not
        // count. If the first opener has no closer after it, no later opener can have one either,
        // and the loop may stop.
        const qsizetype q = lower.indexOf(close, p + open.size());
        if (q < 0)
            return text;
        text.remove(p, q + close.size() - p);
        text = refRejoin(text);
    }
}

QString refReplaceAll(const QString &text, const QString &what, const QString &with)
{
    // Matches are looked up in the text as it came in, so inserted text is not scanned again in
    // the same call: "&amp;amp;" becomes "&amp;". The searched text must be lower case and not
    // empty, since an empty one would not move the position on.
    const QString lower = refLower(text);
    QString out;
    qsizetype from = 0;
    for (qsizetype p = lower.indexOf(what); p >= 0; p = lower.indexOf(what, from)) {
        out += text.mid(from, p - from) + with;
        from = p + what.size();
    }
    return out + text.mid(from);
}

char32_t refCode(const QString &digits)
{
    // The result 0 means "not a valid reference", which is also why "&#0;" is left as it stands.
    if (digits.isEmpty())
        return 0;
    for (QChar c : digits) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return 0;
    }
    // Leading zeros go before the digits are counted, so "0065" is 65. Seven digits are enough for
    // the highest code point, 1114111, and the limit keeps toUInt from overflowing.
    QString significant = digits;
    while (significant.startsWith(QLatin1Char('0')))
        significant.remove(0, 1);
    if (significant.isEmpty() || significant.size() > 7)
        return 0;
    const uint code = significant.toUInt();
    // 1114111 passes and 1114112 does not. Surrogates are refused as well, such as 55357, which is
    // 0xD83D.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

QString refDecode(QString t)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype s = t.indexOf(QLatin1String("&#"), from);
        if (s < 0)
            break;
        // Without a semicolon behind this "&#" there is none behind a later one, so the search can
        // end.
        const qsizetype e = t.indexOf(QLatin1Char(';'), s + 2);
        if (e < 0)
            break;
        const char32_t code = refCode(t.mid(s + 2, e - s - 2));
        if (code == 0) {
            // An invalid reference is stepped over by one character only, because a valid one may
            // start inside it: "&#x&#65;" becomes "&#xA".
            from = s + 1;
            continue;
        }
        t.replace(s, e - s + 1, QString::fromUcs4(&code, 1));
        // A decoded 13 or 10 is a line break of its own and is made CR LF at once. That is why
        // "&#13;&#10;" gives two breaks: the CR is already complete when the LF is decoded.
        t = refRejoin(t);
        // The search goes back to the start because the decoded character can complete an earlier
        // reference. In "&#1&#59;2;" the 59 becomes a semicolon, and the "&#1;" that this forms is
        // decoded next.
        from = 0;
    }
    return t;
}

// The order matters. The tag pair comes last because it would cut a comment at its first ">" and
// leave the contents of scripts and style sheets behind. The script and style openers lack their
// ">", so attributes may follow. The removal tests pick a pair by its index here.
const QList<QPair<QString, QString>> kRemovals = {
    {"<!--", "-->"}, {"<script", "</script>"}, {"<style", "</style>"}, {"<", ">"}};

QString refStrip(const QString &input)
{
    QString t = refRejoin(input);
    for (const auto &[open, close] : kRemovals)
        t = refRemove(t, open, close);
    // Each entity is replaced in the result of the one before. "&amp;" comes before "&lt;", so
    // "&amp;lt;" ends as "<", but after "&nbsp;", so "&amp;nbsp;" ends as "&nbsp;". The tags are
    // gone by now, which lets "&lt;b&gt;" survive as "<b>".
    const QList<QPair<QString, QString>> entities = {
        {"&nbsp;", " "}, {"&amp;", "&"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"},
        {"&pound;", QString(QChar(0xA3))}, {"&#163;", QString(QChar(0xA3))}, {"&#153;", "(TM)"}};
    for (const auto &[what, with] : entities)
        t = refReplaceAll(t, what, with);
    // Decoding comes last, so "&#153;" has already become "(TM)" and is not turned into the
    // character with code 153.
    return refDecode(t);
}

QString refStripDocument(const QString &input)
{
    QString t = refStrip(input);
    // Tabs go first, since a tab between two breaks would hide a run of three from the next step.
    t.remove(QLatin1Char('\t'));
    // One pass without rescanning: six breaks are two runs of three and become four, not two.
    t.replace(QLatin1String("\r\n\r\n\r\n"), QLatin1String("\r\n\r\n"));
    return refRejoin(t);
}

// ---- Generated documents ----

QString randomText(QRandomGenerator &rng, const QStringList &pieces, int maxPieces)
{
    // The count runs from 0 to maxPieces - 1, so empty texts are tried too.
    QString text;
    const int count = int(rng.bounded(maxPieces));
    for (int k = 0; k < count; ++k)
        text += pieces[int(rng.bounded(qsizetype(pieces.size())))];
    return text;
}

QString randomDocument(QRandomGenerator &rng)
{
    // Whole tags are mixed with halves such as "<scr" and "ipt", which form a match only by chance
    // or after a removal has joined them. The numeric references include the codes of &, # and ;,
    // whose decoding can build new references.
    static const QStringList pieces = {
        "word", "Text", " ", " ", "\t", "\r\n", "\n", "\r", "<", ">", "<b>", "</p>", "<a href=\"x\">",
        "<!--", "-->", "<!-- c -->", "<!", "-", "--", "<script>", "<SCRIPT type=\"a\">", "</script>",
        "</ScRiPt>", "<scr", "ipt", "</", "script>", "<style>", "</STYLE>", "<Style", "&", "#", ";",
        "&nbsp;", "&AMP;", "&amp;", "&lt;", "&GT;", "&quot;", "&pound;", "&#163;", "&#153;", "&#",
        "&#65;", "&#10;", "&#13;", "&#38;", "&#35;", "&#59;", "&#0;", "&#1114112;", "&#55357;",
        "&#128512;", "&#x41;", "&#0065;", "1", "59", "38", "35", "lt", "amp", "nbsp", "\xC3\xA9",
        "\xF0\x9F\x98\x80"};
    return randomText(rng, pieces, 60);
}

QString percentEncoded(const QString &text)
{
    // Line breaks, tabs and non-ASCII characters show as percent codes in a failure message, where
    // they would otherwise be hard to tell apart.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tables hold the fast and the plain routines to written results; the random tests
// then compare the two with each other, from fixed seeds, so a failure can be repeated.
class TstStripHtml : public QObject
{
    Q_OBJECT

private slots:
    void lineList_data();
    void lineList();
    void strip_data();
    void strip();
    void thinLineBreaks_data();
    void thinLineBreaks();
    void matchesPlainVersion();
    void removalMatchesPlainVersion_data();
    void removalMatchesPlainVersion();
    void referencesMatchPlainVersion();
    void stripListInPlace();
};

void TstStripHtml::lineList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("joined");
    QTest::newRow("empty text, no line") << "" << QStringList{} << "";
    QTest::newRow("final break opens no line") << "a\r\n" << QStringList{"a"} << "a\r\n";
    QTest::newRow("no final break") << "a" << QStringList{"a"} << "a\r\n";
    QTest::newRow("CR, LF and CR LF") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"} << "a\r\nb\r\nc\r\nd\r\n";
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
    QTest::newRow("only breaks") << "\r\n\n" << QStringList{"", ""} << "\r\n\r\n";
}

void TstStripHtml::lineList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QString, joined);
    QCOMPARE(splitLines(text), lines);
    QCOMPARE(joinLines(lines), joined);
    // Normalizing must equal splitting and joining again.
    QCOMPARE(normalizeLines(text), joined);
}

void TstStripHtml::strip_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comment holding tags") << "a<!-- <b>x</b> -->b" << "ab\r\n";
    // Comments do not nest: the first closer ends the comment, and the "-->" left over has no "<"
    // for the tag step to start from.
    QTest::newRow("nested comment ends at first closer") << "<!-- a <!-- b --> c -->d" << " c -->d\r\n";
    QTest::newRow("unclosed comment goes up to the next >") << "a<!-- b > c" << "a c\r\n";
    QTest::newRow("removal joins a new comment") << "<!<!-- x -->-- a > b -->z" << "z\r\n";
    QTest::newRow("closer overlapping opener does not count") << "<!-->x" << "x\r\n";
    QTest::newRow("script over lines joins text") << "a<script>\r\nif (1 < 2)\r\n</script>b" << "ab\r\n";
    QTest::newRow("script in capitals, mixed-case closer") << "a<SCRIPT language=\"js\">x</ScRiPt>b" << "ab\r\n";
    QTest::newRow("tag name beginning with script") << "a<scripted>x</script>b" << "ab\r\n";
    QTest::newRow("script without closer stays for the tag step") << "a<script>x" << "ax\r\n";
    QTest::newRow("style sheet") << "<STYLE>p { }</style>t" << "t\r\n";
    // The first "<" pairs with the first ">", so "< b <i>" goes as one tag and "</i>" as the next.
    QTest::newRow("lone < before a tag") << "a < b <i>c</i>" << "a c\r\n";
    QTest::newRow("lone < without >") << "a < b" << "a < b\r\n";
    QTest::newRow("> without <") << "a > b" << "a > b\r\n";
    QTest::newRow("escaped tag stays as a tag") << "&lt;b&gt;bold&lt;/b&gt;" << "<b>bold</b>\r\n";
    QTest::newRow("amp then lt") << "&amp;lt;" << "<\r\n";
    QTest::newRow("amp then nbsp") << "&amp;nbsp;" << "&nbsp;\r\n";
    QTest::newRow("entities in capitals")
        << "&NBSP;&Amp;&QUOT;&LT;&GT;&POUND;&#163;&#153;" << QString::fromUtf8(" &\"<>££(TM)\r\n");
    QTest::newRow("numeric references, valid and not")
        << "&#65;&#x41;&#0;&#1114111;&#1114112;&#55357;&#128512;&#;&#0066;"
        << QString::fromUtf8("A&#x41;&#0;\xF4\x8F\xBF\xBF&#1114112;&#55357;\xF0\x9F\x98\x80&#;B\r\n");
    QTest::newRow("reference without semicolon") << "&#65 x" << "&#65 x\r\n";
    QTest::newRow("decoded ampersand opens a reference") << "&#38;#65;" << "A\r\n";
    QTest::newRow("decoded # after &") << "&&#35;66;" << "B\r\n";
    QTest::newRow("decoded semicolon closes an earlier reference") << "&#1&#59;2;" << QString(QChar(1)) + "2;\r\n";
    QTest::newRow("invalid reference around a valid one") << "&#x&#65;" << "&#xA\r\n";
    QTest::newRow("decoded CR and LF are line breaks") << "a&#13;&#10;b" << "a\r\n\r\nb\r\n";
    QTest::newRow("line breaks made CR LF") << "a\nb\rc" << "a\r\nb\r\nc\r\n";
}

void TstStripHtml::strip()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(stripHtml(html), plain);
    // The plain version is checked against the same table, so that it can serve as the measure in
    // the random tests.
    QCOMPARE(refStrip(html), plain);
}

void TstStripHtml::thinLineBreaks_data()
{
    QTest::addColumn<int>("breaks");
    QTest::addColumn<int>("left");
    QTest::newRow("1 stays") << 1 << 1;
    QTest::newRow("2 stay") << 2 << 2;
    QTest::newRow("3 become 2") << 3 << 2;
    QTest::newRow("4 become 3") << 4 << 3;
    QTest::newRow("6 become 4") << 6 << 4;
    QTest::newRow("7 become 5") << 7 << 5;
}

void TstStripHtml::thinLineBreaks()
{
    QFETCH(int, breaks);
    QFETCH(int, left);
    // The lone CR near the end must come through unchanged: this step thins breaks and does not
    // normalize them.
    const QString text = QLatin1String("a") + QString(QLatin1String("\r\n")).repeated(breaks) + QLatin1String("b\rc");
    QCOMPARE(::thinLineBreaks(text), QLatin1String("a") + QString(QLatin1String("\r\n")).repeated(left) + QLatin1String("b\rc"));
}

void TstStripHtml::matchesPlainVersion()
{
    QRandomGenerator rng(20070201);
    for (int k = 0; k < 4000; ++k) {
        const QString doc = randomDocument(rng);
        const QString fast = stripHtml(doc);
        const QString plain = refStrip(doc);
        // A direct comparison instead of QCOMPARE lets the message include the generated document.
        if (fast != plain)
            QFAIL(qPrintable(QStringLiteral("stripHtml differs for %1:\n fast %2\n plain %3")
                                 .arg(percentEncoded(doc), percentEncoded(fast), percentEncoded(plain))));
        QCOMPARE(stripHtmlDocument(doc), refStripDocument(doc));
    }
}

void TstStripHtml::removalMatchesPlainVersion_data()
{
    // Short pieces of the opening and closing texts, so that removals often join new matches.
    QTest::addColumn<int>("removal");
    QTest::addColumn<QStringList>("pieces");
    // The number is the index of the pair in kRemovals.
    QTest::newRow("comments") << 0 << QStringList{"<", "!", "-", "--", ">", "<!", "<!--", "-->", "a", "\r\n"};
    QTest::newRow("scripts") << 1 << QStringList{"<", "<s", "<S", "cr", "CR", "ipt", "<script", "</", "</scr", "ipt>", "</script>", "x", ">"};
    QTest::newRow("style sheets") << 2 << QStringList{"<", "<st", "yle", "YLE", "<style", "</st", "yle>", "</style>", "/", ">", "y"};
    QTest::newRow("tags") << 3 << QStringList{"<", ">", "a", "<>", "\r\n", " "};
}

void TstStripHtml::removalMatchesPlainVersion()
{
    QFETCH(int, removal);
    QFETCH(QStringList, pieces);
    const auto &[open, close] = kRemovals[removal];
    QRandomGenerator rng(uint(1000 + removal));
    for (int k = 0; k < 20000; ++k) {
        // Both routines get text with CR LF breaks, because refRemove rejoins the lines after each
        // removal.
        const QString text = normalizeLines(randomText(rng, pieces, 24));
        // The byte arrays behind the two views are temporaries that live until the end of this
        // statement, so the views must not be kept beyond it.
        const QString fast = removeDelimited(text, QLatin1StringView(open.toLatin1()), QLatin1StringView(close.toLatin1()));
        const QString plain = refRemove(text, open, close);
        if (fast != plain)
            QFAIL(qPrintable(QStringLiteral("%1 differs:\n fast %2\n plain %3")
                                 .arg(percentEncoded(text), percentEncoded(fast), percentEncoded(plain))));
    }
}

void TstStripHtml::referencesMatchPlainVersion()
{
    // 38, 35 and 59 decode to &, # and ;, and 10 and 13 to line breaks, so one decoding often sets
    // up the next.
    const QStringList pieces = {"&", "#", ";", "&#", "1", "3", "5", "9", "38", "35", "59", "10", "13", "0", "x", "\r\n"};
    QRandomGenerator rng(1959);
    for (int k = 0; k < 20000; ++k) {
        const QString text = normalizeLines(randomText(rng, pieces, 24));
        const QString fast = decodeNumericReferences(text);
        const QString plain = refDecode(text);
        if (fast != plain)
            QFAIL(qPrintable(QStringLiteral("%1 differs:\n fast %2\n plain %3")
                                 .arg(percentEncoded(text), percentEncoded(fast), percentEncoded(plain))));
    }
}

void TstStripHtml::stripListInPlace()
{
    QStringList lines = {"<p>one", "two</p> &amp; three", "<!-- gone -->"};
    stripHtmlList(lines);
    // A line left with no text stays in the list as an empty string, so the number of lines is
    // kept.
    QCOMPARE(lines, (QStringList{"one", "two & three", ""}));
}

// No test here needs a window, so a core application without GUI is enough.
QTEST_GUILESS_MAIN(TstStripHtml)
#include "tst_striphtml.moc"
