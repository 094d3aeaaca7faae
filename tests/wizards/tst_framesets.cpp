// The frameset wizard's markup without windows: the size lists, the frame tags, the two-level
// frameset in both directions, the names that join the remembered targets, and the addresses
// made relative to a chosen base folder.
#include "html/AutoCompLists.h"
#include "html/RelativeUrl.h"
#include "support/CrLfLines.h"
#include "wizards/FramesetMarkup.h"

#include <QtTest>

// Most tests here are table-driven: a _data slot lists inputs with the text expected from them,
// and the slot of the same name runs once per row and compares the whole string, so attribute
// order, letter case and tabs all count. Layouts come from the layout helper, so the frame names
// in the expected markup follow from the counts. The metatype declarations let the three types
// travel through the table columns.
Q_DECLARE_METATYPE(FrameRecord)
Q_DECLARE_METATYPE(MarkupStyle)
Q_DECLARE_METATYPE(FramesetLayout)

namespace {

// Each entry of counts is one part and its value is the number of frames in it: {1, 2} gives
// Frame1 in the first part, Frame2 and Frame3 in the second.
FramesetLayout layout(const QList<int> &counts, bool columns = false)
{
    FramesetLayout l;
    l.columns = columns;
    l.parts = freshFrames(counts);
    return l;
}

} // namespace

class TstFramesets : public QObject
{
    Q_OBJECT

private slots:
    void sizeList_data();
    void sizeList();
    void frameTags_data();
    void frameTags();
    void framesets_data();
    void framesets();
    void freshFramesAreNumberedInReadingOrder();
    void frameNamesJoinTheTargets();
    void addressesRelativeToTheBaseFolder_data();
    void addressesRelativeToTheBaseFolder();
};

// Shares are whole percents, 100 divided by the number of parts and rounded down, and the last
// part is * so that it takes the remainder. Six parts give 16% five times, which is 80%, and leave
// 20% to the star.
void TstFramesets::sizeList_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("list");
    QTest::newRow("1") << 1 << "100%";
    QTest::newRow("2") << 2 << "50%,*";
    QTest::newRow("3") << 3 << "33%,33%,*";
    QTest::newRow("6") << 6 << "16%,16%,16%,16%,16%,*";
    QTest::newRow("9") << 9 << "11%,11%,11%,11%,11%,11%,11%,11%,*";
}

void TstFramesets::sizeList()
{
    QFETCH(int, parts);
    QFETCH(QString, list);
    QCOMPARE(framesetSizeList(parts), list);
}

void TstFramesets::frameTags_data()
{
    QTest::addColumn<FrameRecord>("frame");
    QTest::addColumn<MarkupStyle>("style");
    QTest::addColumn<QString>("tag");

    FrameRecord plain{QStringLiteral("Frame1"), QString()};
    QTest::newRow("start values: NAME and SRC, even empty")
        << plain << MarkupStyle{} << "<FRAME NAME=\"Frame1\" SRC=\"\">";
    QTest::newRow("closing setting: still >") << plain << MarkupStyle{false, false, true} << "<FRAME NAME=\"Frame1\" SRC=\"\">";
    // A margin of 0 is a real value and is written; -1 leaves the attribute out. The braces fill
    // the fields by position, and noResize comes third there although NORESIZE ends the tag.
    FrameRecord full{QStringLiteral("main"), QStringLiteral("pages/a b.htm"), true, FrameScrolling::No, 0, 12};
    QTest::newRow("everything set") << full << MarkupStyle{}
                                    << "<FRAME NAME=\"main\" SRC=\"pages/a b.htm\" SCROLLING=\"NO\" MARGINWIDTH=\"0\" "
                                       "MARGINHEIGHT=\"12\" NORESIZE>";
    // Lower case reaches the tag and attribute names but not the values, so YES and NORESIZE stay
    // in capitals.
    FrameRecord expanded{QStringLiteral("Nav"), QStringLiteral("n.htm"), true, FrameScrolling::Yes, -1, -1};
    QTest::newRow("NORESIZE expanded, lower case")
        << expanded << MarkupStyle{true, true, true}
        << "<frame name=\"Nav\" src=\"n.htm\" scrolling=\"YES\" noresize=\"NORESIZE\">";
    FrameRecord quoted{QStringLiteral("a\"b"), QString()};
    QTest::newRow("a double quote in the name") << quoted << MarkupStyle{} << "<FRAME NAME=\"a&quot;b\" SRC=\"\">";
}

void TstFramesets::frameTags()
{
    QFETCH(FrameRecord, frame);
    QFETCH(MarkupStyle, style);
    QFETCH(QString, tag);
    QCOMPARE(frameTag(frame, style), tag);
}

void TstFramesets::framesets_data()
{
    QTest::addColumn<FramesetLayout>("layout");
    QTest::addColumn<MarkupStyle>("style");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one row, one frame")
        << layout({1}) << MarkupStyle{}
        << lines({"<FRAMESET ROWS=\"100%\">", "\t<FRAME NAME=\"Frame1\" SRC=\"\">", "</FRAMESET>"});
    // A part with one frame stands directly in the outer frameset; the part with two gets an inner
    // frameset running the other way.
    QTest::newRow("two rows of 1 and 2 frames")
        << layout({1, 2}) << MarkupStyle{}
        << lines({"<FRAMESET ROWS=\"50%,*\">", "\t<FRAME NAME=\"Frame1\" SRC=\"\">", "\t<FRAMESET COLS=\"50%,*\">",
                  "\t\t<FRAME NAME=\"Frame2\" SRC=\"\">", "\t\t<FRAME NAME=\"Frame3\" SRC=\"\">", "\t</FRAMESET>",
                  "</FRAMESET>"});
    // With columns set, the outer list is COLS and the inner one ROWS. The border attributes go on
    // the outer tag alone, and the NOFRAMES block sits just before the outer closing tag.
    FramesetLayout borderless = layout({3, 1}, true);
    borderless.borderless = true;
    borderless.noFrames = true;
    borderless.parts[0][1].noResize = true;
    QTest::newRow("borderless, lower case, expanded, columns, NOFRAMES")
        << borderless << MarkupStyle{true, true, false}
        << lines({"<frameset cols=\"50%,*\" frameborder=\"0\" framespacing=\"0\" border=\"0\">",
                  "\t<frameset rows=\"33%,33%,*\">", "\t\t<frame name=\"Frame1\" src=\"\">",
                  "\t\t<frame name=\"Frame2\" src=\"\" noresize=\"NORESIZE\">", "\t\t<frame name=\"Frame3\" src=\"\">",
                  "\t</frameset>", "\t<frame name=\"Frame4\" src=\"\">", "", "<noframes>", "", "</noframes>",
                  "</frameset>"});
    QStringList nine{"<FRAMESET ROWS=\"11%,11%,11%,11%,11%,11%,11%,11%,*\">"};
    for (int i = 1; i <= 9; ++i)
        nine << QStringLiteral("\t<FRAME NAME=\"Frame%1\" SRC=\"\">").arg(i);
    nine << "</FRAMESET>";
    QTest::newRow("nine rows") << layout({1, 1, 1, 1, 1, 1, 1, 1, 1}) << MarkupStyle{} << lines(nine);
}

void TstFramesets::framesets()
{
    // QFETCH finds the column by the variable's name, so this has to be called layout although it
    // hides the helper function here.
    QFETCH(FramesetLayout, layout);
    QFETCH(MarkupStyle, style);
    QFETCH(QString, expected);
    QCOMPARE(framesetMarkup(layout, style), expected);
}

void TstFramesets::freshFramesAreNumberedInReadingOrder()
{
    // Numbers run on from part to part: Frame1 and Frame2, then Frame3, then Frame4 to Frame6.
    const QList<QList<FrameRecord>> parts = freshFrames({2, 1, 3});
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[1][0].name, QStringLiteral("Frame3"));
    QCOMPARE(parts[2][2].name, QStringLiteral("Frame6"));
    QCOMPARE(parts[2][2].scrolling, FrameScrolling::Auto);
    QCOMPARE(parts[2][2].marginWidth, -1);
    QVERIFY(!parts[2][2].noResize && parts[2][2].url.isEmpty());
}

void TstFramesets::frameNamesJoinTheTargets()
{
    RememberedList targets;
    targets.addBack(QStringLiteral("frame2"));
    // The three names become empty, Frame2 and blank, and main follows as a fourth. Frame2 matches
    // the held frame2, whose spelling stays, so main is the one addition.
    FramesetLayout l = layout({3});
    l.parts[0][0].name = QString();
    l.parts[0][2].name = QStringLiteral("  ");
    l.parts[0].append(FrameRecord{QStringLiteral("main"), QString()});
    rememberFrameNames(l, targets);
    // Empty and blank names are no targets; a name held already (in any case) is not added twice.
    QCOMPARE(targets.entries(), QStringList({"frame2", "main"}));
}

void TstFramesets::addressesRelativeToTheBaseFolder_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::newRow("beside") << "/home/u/site/" << "/home/u/site/index.htm" << "index.htm";
    QTest::newRow("below, base without slash") << "/home/u/site" << "/home/u/site/a/b.htm" << "a/b.htm";
    QTest::newRow("beside a sibling") << "/home/u/site/a/" << "/home/u/site/b/c.htm" << "../b/c.htm";
    QTest::newRow("web address") << "/home/u/" << "http://example.org/x.htm" << "http://example.org/x.htm";
}

void TstFramesets::addressesRelativeToTheBaseFolder()
{
    QFETCH(QString, base);
    QFETCH(QString, file);
    QFETCH(QString, url);
    QCOMPARE(relativeToFolder(base, file), url);
}

// This main creates no GUI application, so a test that needs a widget cannot go here.
QTEST_GUILESS_MAIN(TstFramesets)
#include "tst_framesets.moc"
