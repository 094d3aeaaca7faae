// Checking markup with HTML Tidy: the findings of each case of tests/data/tidy/findings, where they point in
// the text, and the cleaned markup of Tidy Up; tidy's output is held to the text whatever it says.
#include "markup/MarkupChecker.h"
#include "markup/MarkupFinding.h"
#include "markup/TidyCheck.h"

#include "support/TestCases.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

/** The text as the editor holds it: every break CR LF. */
QString crlf(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

} // namespace

class TestMarkupCheck : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void positionsHeldToText_data();
    void positionsHeldToText();
    void positionsFollowEdits_data();
    void positionsFollowEdits();
    void tidyUp_data();
    void tidyUp();
    void errorsLeaveNoCleanedMarkup();
    void xhtmlClosesEmptyElements();
    void hostileBytes_data();
    void hostileBytes();
    void checkerReportsNewestRunOnly();
};

void TestMarkupCheck::findings_data()
{
    // Each case: the page, and one finding a line of expected: where, text, and what the text
    // holds at the finding's position.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("expected");
    for (const TestCase &c : loadTestCases(QStringLiteral("tidy/findings"), {"page", "expected"}))
        QTest::newRow(qPrintable(c.name)) << c.text(QStringLiteral("page")) << c.lines(QStringLiteral("expected"));
}

void TestMarkupCheck::findings()
{
    QFETCH(QString, page);
    QFETCH(QStringList, expected);
    const QString text = crlf(page);
    // The editor hands tidy its own text, with CR LF breaks; the positions are in that text.
    const TidyResult result = runTidy(text.toUtf8(), {});
    for (const MarkupFinding &finding : result.findings)
        QVERIFY(finding.position >= 0 && finding.position <= text.size());
    QCOMPARE(result.findings.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList fields = expected[i].split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 3);
        QCOMPARE(result.findings[i].where(), fields[0]);
        QCOMPARE(result.findings[i].text(), fields[1]);
        QCOMPARE(text.mid(result.findings[i].position, fields[2].size()), fields[2]);
    }
    QCOMPARE(result.findingsLeftOut, 0);
}

void TestMarkupCheck::positionsHeldToText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("position");
    QTest::newRow("first character") << QByteArray("ab\r\ncd") << 1 << 1 << 0;
    QTest::newRow("second line") << QByteArray("ab\r\ncd") << 2 << 2 << 5;
    QTest::newRow("lone LF and lone CR break lines") << QByteArray("a\nb\rc") << 3 << 1 << 6;
    QTest::newRow("column past the line's end") << QByteArray("ab\r\ncd") << 1 << 40 << 2;
    QTest::newRow("line past the end") << QByteArray("ab\r\ncd") << 9 << 1 << 6;
    QTest::newRow("a tab is one column") << QByteArray("\t\tx") << 1 << 3 << 2;
    QTest::newRow("two-unit character") << QByteArray("\xf0\x9f\x98\x80x") << 1 << 2 << 2;
    QTest::newRow("cut-off sequence at the end") << QByteArray("a\xf0\x9f") << 1 << 5 << 2;
    QTest::newRow("empty text") << QByteArray() << 3 << 3 << 0;
}

void TestMarkupCheck::positionsHeldToText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, position);
    QList<MarkupFinding> findings(1);
    findings[0].line = line;
    findings[0].column = column;
    placeFindings(findings, text);
    QCOMPARE(findings[0].position, position);
}

void TestMarkupCheck::positionsFollowEdits_data()
{
    // Findings at 0, 10 and 20; one edit at position changing the length by delta.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("typing before all") << 0 << 3 << QList<int>{3, 13, 23};
    QTest::newRow("typing at a finding moves it on") << 10 << 2 << QList<int>{0, 12, 22};
    QTest::newRow("typing after all") << 25 << 1 << QList<int>{0, 10, 20};
    QTest::newRow("deleting before one") << 5 << -2 << QList<int>{0, 8, 18};
    QTest::newRow("deleting the text a finding stood in") << 8 << -5 << QList<int>{0, 8, 15};
    QTest::newRow("deleting at a finding keeps it") << 10 << -4 << QList<int>{0, 10, 16};
}

void TestMarkupCheck::positionsFollowEdits()
{
    QFETCH(int, position);
    QFETCH(int, delta);
    QFETCH(QList<int>, after);
    QList<int> positions{0, 10, 20};
    shiftPositions(positions, position, delta);
    QCOMPARE(positions, after);
}

void TestMarkupCheck::tidyUp_data()
{
    // Each case: the input, whether it is a selection (a piece of a page), the findings tidy fixes
    // (not the missing doctype, title and body that a piece of a page lacks) and the replacement.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("fragment");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("expected");
    for (const TestCase &c : loadTestCases(QStringLiteral("tidy/tidy-up"), {"input", "fragment", "findings", "expected"}))
        QTest::newRow(qPrintable(c.name)) << c.text(QStringLiteral("input")) << c.flag(QStringLiteral("fragment"))
                                          << c.lines(QStringLiteral("findings")) << c.text(QStringLiteral("expected"));
}

void TestMarkupCheck::tidyUp()
{
    QFETCH(QString, input);
    QFETCH(bool, fragment);
    QFETCH(QStringList, findings);
    QFETCH(QString, expected);
    TidySetup setup;
    setup.cleanUp = true;
    setup.fragment = fragment;
    const TidyResult result = runTidy(input.toUtf8(), setup);
    QVERIFY(result.cleanedOk);
    QStringList where;
    for (const MarkupFinding &finding : result.findings)
        where << finding.where();
    QCOMPARE(where, findings);
    // The input's end decides the replacement's: a page ends with a break, the selection does not.
    QCOMPARE(tidiedReplacement(result.cleaned, input), expected);
}

void TestMarkupCheck::errorsLeaveNoCleanedMarkup()
{
    TidySetup setup;
    setup.cleanUp = true;
    const TidyResult result = runTidy("<!DOCTYPE html>\r\n<html><head><title>T</title></head><body><foo>x</foo></body></html>\r\n", setup);
    QVERIFY(!result.cleanedOk);
    QVERIFY(result.cleaned.isEmpty());
    QCOMPARE(result.findings.first().level, MarkupFinding::Level::Error);
}

void TestMarkupCheck::xhtmlClosesEmptyElements()
{
    TidySetup setup;
    setup.cleanUp = true;
    setup.fragment = true;
    setup.xhtml = true;
    const TidyResult result = runTidy("<p>a<br>b</p>", setup);
    QVERIFY(result.cleanedOk);
    QVERIFY2(result.cleaned.contains("<br />"), result.cleaned.constData());
}

void TestMarkupCheck::hostileBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("NUL bytes") << QByteArray("<p>a\0b</p>\0\0", 12);
    QTest::newRow("invalid UTF-8") << QByteArray("<p>\xff\xfe\xc3</p>\x80");
    QTest::newRow("only breaks") << QByteArray("\r\r\n\n\r");
    QTest::newRow("deep nesting") << QByteArray(20000, '<').append(QByteArray(20000, '>'));
    QTest::newRow("many stray ends") << QByteArray("</p>").repeated(30000);
    QTest::newRow("unclosed comment and doctype") << QByteArray("<!DOCTYPE <!-- <html");
}

void TestMarkupCheck::hostileBytes()
{
    QFETCH(QByteArray, text);
    TidySetup setup;
    setup.cleanUp = true;
    const TidyResult result = runTidy(text, setup);
    for (const MarkupFinding &finding : result.findings)
        QVERIFY(finding.position >= 0 && finding.position <= 2 * text.size()); // each lone break becomes CR LF
}

void TestMarkupCheck::checkerReportsNewestRunOnly()
{
    MarkupChecker checker;
    QSignalSpy finished(&checker, &MarkupChecker::finished);
    checker.start(QByteArray("</p>").repeated(20000), {});
    const int second = checker.start("<p>x</b>", {});
    QVERIFY(checker.isBusy());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toInt(), second);
    QVERIFY(!checker.isBusy());
    // The first run's result never comes.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
}

QTEST_GUILESS_MAIN(TestMarkupCheck)
#include "tst_markupcheck.moc"
