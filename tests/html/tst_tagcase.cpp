// The tag-case converter: names inside tags change case, everything else is copied as it stands.
#include "html/TagCase.h"

#include <QtTest>

// Feeds strings with tags through convertTagCase and compares the whole result, so text that must
// stay unchanged is checked along with the converted names. Most inputs are rows of one table run
// under a French default locale, which init sets and cleanup undoes. Two further tests cover what
// the table leaves out: a locale with its own rules for the letter i, and letters that take two
// UTF-16 units.
class TstTagCase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void convert_data();
    void convert();
    void keepsAsciiNamesInTurkishLocale();
    void mapsSupplementaryCharacters();

private:
    QLocale m_saved;
};

void TstTagCase::init()
{
    // The default locale belongs to the whole process, so the current one is saved before it is
    // replaced.
    m_saved = QLocale();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// QTest runs this even after a failed check, so the Turkish locale set by one test cannot reach
// the next.
void TstTagCase::cleanup()
{
    QLocale::setDefault(m_saved);
}

void TstTagCase::convert_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<QString>("expected");

    struct Case
    {
        const char *name;
        const char16_t *input;
        bool lowercase;
        const char16_t *expected;
    };
    // The rows pin down when conversion is on. An equals sign turns it off for the value and a
    // space turns it on again, but a tab or line break does not: in "WIDTH=5\tALIGN=Left" the
    // second name keeps its capitals. A quote toggles only inside a tag, and its state outlasts
    // the ">", so in the unbalanced row the next quote closes it and Y is lowered.
    const Case cases[] = {
        {"unquoted values kept", u"<TD WIDTH=50% ALIGN=Center>Text</TD>", true,
         u"<td width=50% align=Center>Text</td>"},
        {"quoted value kept", u"<A HREF=\"Page.HTM\">", true, u"<a href=\"Page.HTM\">"},
        {"to capitals", u"<img src=\"a.gif\" alt=x>", false, u"<IMG SRC=\"a.gif\" ALT=x>"},
        {"text between tags kept", u"Some Text <B>Bold</B> More", true, u"Some Text <b>Bold</b> More"},
        {"no tag at all", u"PLAIN Text only", true, u"PLAIN Text only"},
        {"empty", u"", false, u""},
        {"doctype copied", u"<!DOCTYPE HTML>", true, u"<!DOCTYPE HTML>"},
        {"comment copied", u"<!-- A Comment --><P>", true, u"<!-- A Comment --><p>"},
        {"comment with tags inside", u"<!-- <B>x</B> -->", true, u"<!-- <b>x</b> -->"},
        {"server block copied", u"<% Response.Write %>", true, u"<% Response.Write %>"},
        {"server block up to next tag", u"<%= X %> <Br>", false, u"<%= X %> <BR>"},
        {"percent later in tag converted as value", u"<TD WIDTH=50%>", true, u"<td width=50%>"},
        {"bang later in name converted", u"<A!B>", true, u"<a!b>"},
        {"unbalanced quote survives the tag end", u"<A TITLE=\"x>Text</A><B CLASS=\"Y\">", true,
         u"<a title=\"x>Text</A><B CLASS=\"y\">"},
        {"quote outside tags does not toggle", u"<P>Say \"Hi\"</P>", true, u"<p>Say \"Hi\"</p>"},
        {"gt inside quotes ends the tag", u"<A TITLE=\"a>b\" HREF=X>", true, u"<a title=\"a>b\" HREF=X>"},
        {"apostrophe is ordinary", u"<A TITLE='X Y' ID=Z>", true, u"<a title='X y' id=Z>"},
        {"tab after value keeps name", u"<TD WIDTH=5\tALIGN=Left>", true, u"<td width=5\tALIGN=Left>"},
        {"line break after value keeps name", u"<TD WIDTH=\"5\"\r\nALIGN=Left>", true,
         u"<td width=\"5\"\r\nALIGN=Left>"},
        {"tab after element name still a name", u"<TD\tNOWRAP>", true, u"<td\tnowrap>"},
        {"space after value starts a name", u"<INPUT TYPE=Text CHECKED>", true, u"<input type=Text checked>"},
        {"expanded boolean keeps quoted copy", u"<input checked=\"CHECKED\">", false,
         u"<INPUT CHECKED=\"CHECKED\">"},
        {"non-ASCII name lowered", u"<ÉCOLE ÂGE=Été>", true, u"<école âge=Été>"},
        {"non-ASCII name raised", u"<straße ça=ça>", false, u"<STRAßE ÇA=ça>"},
        {"closing tag", u"</TABLE>", true, u"</table>"},
        {"unterminated tag", u"<TABLE BORDER", true, u"<table border"},
        {"lone lt in text starts a tag", u"a < B and C", true, u"a < b and c"},
    };
    // fromUtf16 without a length stops at the first NUL, which is why the row that contains one is
    // built from QString pieces after the loop.
    for (const Case &c : cases)
        QTest::newRow(c.name) << QString::fromUtf16(c.input) << c.lowercase << QString::fromUtf16(c.expected);
    // A NUL (a byte a Windows-1252 file may hold) neither ends the conversion nor loses the rest.
    QTest::newRow("nul is an ordinary character")
        << QStringLiteral("<A") + QChar(0) + QStringLiteral("B HREF=x>Tail") << true
        << QStringLiteral("<a") + QChar(0) + QStringLiteral("b href=x>Tail");
}

void TstTagCase::convert()
{
    QFETCH(QString, input);
    QFETCH(bool, lowercase);
    QFETCH(QString, expected);
    QCOMPARE(convertTagCase(input, lowercase), expected);
}

void TstTagCase::keepsAsciiNamesInTurkishLocale()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCOMPARE(convertTagCase(QStringLiteral("<title lang=tr>"), false), QStringLiteral("<TITLE LANG=tr>"));
    QCOMPARE(convertTagCase(QStringLiteral("<TITLE>"), true), QStringLiteral("<title>"));
}

void TstTagCase::mapsSupplementaryCharacters()
{
    // Deseret capital and small long I: a pair of UTF-16 units each.
    const QString upper = QStringLiteral("<\U00010400>");
    const QString lower = QStringLiteral("<\U00010428>");
    // The small letter lies 0x28 above the capital. Converting one UTF-16 unit at a time would
    // leave both halves of the pair unchanged, so this passes only if whole code points are
    // mapped.
    QCOMPARE(convertTagCase(upper, true), lower);
    QCOMPARE(convertTagCase(lower, false), upper);
}

QTEST_GUILESS_MAIN(TstTagCase)
#include "tst_tagcase.moc"
