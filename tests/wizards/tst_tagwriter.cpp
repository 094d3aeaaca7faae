// The tag writer every wizard composes its markup with: names in the case the tag-case rule asks
// (the same result as convertTagCase over the capital form), quoted values, the XHTML rules.
#include "html/TagCase.h"
#include "wizards/TagWriter.h"

#include <QtTest>

#include <functional>

namespace {

using Compose = std::function<void(TagWriter &)>;

// Runs one composing function on a new writer and returns the text it built. A fresh writer for
// each call lets the same function be replayed under different styles, which both tests rely on.
QString write(const Compose &compose, bool lowercase, bool expand = false, bool close = false)
{
    TagWriter w(MarkupStyle{lowercase, expand, close});
    compose(w);
    return w.take();
}

} // namespace

// Lets QtTest store the functions in a data column and fetch them back by type. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Compose)

class TstTagWriter : public QObject
{
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void sameAsTagCasePass_data();
    void sameAsTagCasePass();
};

void TstTagWriter::written_data()
{
    QTest::addColumn<Compose>("compose");
    QTest::addColumn<bool>("lowercase");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("expected");

    // Shared by two rows, so that capitals with a bare NOWRAP and lower case with an expanded one
    // come from identical calls.
    const Compose cell = [](TagWriter &w) {
        w.tab().open(u"TD").attribute(u"WIDTH", u"50%").attribute(u"COLSPAN", 2).flag(u"NOWRAP").end();
        w.text(u"Text").close(u"TD").newLine();
    };
    QTest::newRow("capitals") << cell << false << false << false
                              << "\t<TD WIDTH=\"50%\" COLSPAN=\"2\" NOWRAP>Text</TD>\r\n";
    QTest::newRow("lower case, values keep their case")
        << Compose([](TagWriter &w) { w.open(u"DIV").attribute(u"ALIGN", u"CENTER").end(); }) << true << false
        << false << "<div align=\"CENTER\">";
    // The expanded flag repeats its name as the value. The name is lowered but the value is not,
    // giving nowrap="NOWRAP".
    QTest::newRow("boolean expanded, value keeps capitals")
        << cell << true << true << false << "\t<td width=\"50%\" colspan=\"2\" nowrap=\"NOWRAP\">Text</td>\r\n";
    QTest::newRow("names given in lower case follow the rule")
        << Compose([](TagWriter &w) { w.tag(u"tr").close(u"tr"); }) << false << false << false << "<TR></TR>";
    QTest::newRow("empty element open") << Compose([](TagWriter &w) { w.open(u"HR").endEmpty(); }) << false
                                        << false << false << "<HR>";
    QTest::newRow("empty element closed") << Compose([](TagWriter &w) { w.open(u"INPUT").flag(u"CHECKED").endEmpty(); })
                                          << true << true << true << "<input checked=\"CHECKED\" />";
    // Only the double quote would end the value early, so it becomes &quot; while "&", "<" and ">"
    // pass through unchanged.
    QTest::newRow("double quote in a value, ampersand kept")
        << Compose([](TagWriter &w) { w.open(u"TD").attribute(u"WIDTH", u"5\" & <b>").end(); }) << false
        << false << false << "<TD WIDTH=\"5&quot; & <b>\">";
    // An empty value is still written as ALT="" and not dropped; the close setting adds the " />".
    QTest::newRow("empty value") << Compose([](TagWriter &w) { w.open(u"IMG").attribute(u"ALT", u"").endEmpty(); })
                                 << false << false << true << "<IMG ALT=\"\" />";
}

void TstTagWriter::written()
{
    QFETCH(Compose, compose);
    QFETCH(bool, lowercase);
    QFETCH(bool, expand);
    QFETCH(bool, close);
    QFETCH(QString, expected);
    QCOMPARE(write(compose, lowercase, expand, close), expected);
}

void TstTagWriter::sameAsTagCasePass_data()
{
    QTest::addColumn<Compose>("compose");
    QTest::addColumn<bool>("expand");

    // Values and text of mixed case, such as "#FFcc00" and "Center", show up any case change that
    // strays beyond the names.
    const Compose table = [](TagWriter &w) {
        w.open(u"TABLE").attribute(u"WIDTH", u"100%").attribute(u"BGCOLOR", u"#FFcc00").end().newLine();
        w.tag(u"TR").newLine().tab().open(u"TD").attribute(u"ALIGN", u"Center").flag(u"NOWRAP").end();
        w.text(u"a \"b\" &amp; c").close(u"TD").newLine().close(u"TR").newLine().close(u"TABLE").newLine();
    };
    QTest::newRow("table") << table << false;
    QTest::newRow("table, booleans expanded") << table << true;
    QTest::newRow("form field") << Compose([](TagWriter &w) {
        w.open(u"INPUT").attribute(u"TYPE", u"checkbox").attribute(u"NAME", u"Agree").flag(u"CHECKED").endEmpty();
    }) << true;
    // The quote is written as &quot; inside the value, and the case pass must still find where the
    // value ends and lower NAME after it.
    QTest::newRow("value with a quote") << Compose([](TagWriter &w) {
        w.open(u"FRAME").attribute(u"SRC", u"a\"b.htm").attribute(u"NAME", u"Main").end();
    }) << false;
}

// Composes the same markup in both cases and converts each into the other. Checking both
// directions means neither form may differ from the other in anything but the case convertTagCase
// changes. Empty elements are closed in both, so " />" goes through the pass as well.
void TstTagWriter::sameAsTagCasePass()
{
    QFETCH(Compose, compose);
    QFETCH(bool, expand);
    const QString capitals = write(compose, false, expand, true);
    const QString lower = write(compose, true, expand, true);
    QCOMPARE(lower, convertTagCase(capitals, true));
    QCOMPARE(capitals, convertTagCase(lower, false));
}

// Only text is handled here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TstTagWriter)
#include "tst_tagwriter.moc"
