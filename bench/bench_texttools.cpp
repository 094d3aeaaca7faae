// The text tools over large generated inputs, each beside the standard tool doing the nearest job
// on the same file: Strip HTML of a 10 MB page beside sed removing tags, the alphabetical sort of
// a million lines beside sort -f -u, the word count of 50 MB beside wc -w.
#include "Bench.h"

#include "text/LineList.h"
#include "text/zkStripHTML.h"
#include "tools/LineTools.h"
#include "tools/StripAndCount.h"

#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

namespace {

// Saves the text as UTF-8 for the outside tool, while our own function works on the string in
// memory. A file that can't be opened or a short write ends the bench, as a time measured on a
// cut-off input would mean nothing. The file is closed on return, before a command reads it.
QString writeInput(const QString &name, const QString &text)
{
    const QString path = bench::scratchPath(name);
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the bench input %s", qPrintable(path));
    return path;
}

/** A page of hand-written markup with comments, scripts, styles and entities, about megabytes MB. */
QString generatePage(int megabytes)
{
    // The comment and the script hold angle brackets that are not tags of their own. The sed
    // pattern ends the comment at the first closing bracket, after TAGS, and leaves " inside -->"
    // behind, so the two tools do similar work but don't give the same text.
    const QString block = QStringLiteral(
        "<TR>\r\n"
        "\t<TD WIDTH=\"50%\" ALIGN=Center CLASS=\"cell\"><A HREF=\"page.htm\">Some <B>linked</B> text</A></TD>\r\n"
        "\t<td nowrap valign=top>It's a caf\u00e9 &amp; a &quot;quote&quot; &#8364;&nbsp;12</td>\r\n"
        "</TR>\r\n"
        "<!-- a comment with <TAGS> inside --><P>A paragraph of plain prose, long enough to look like one.</P>\r\n"
        "<script type=\"text/javascript\">\r\nif (a < b && c > d) { go(); }\r\n</script>\r\n"
        "<STYLE>p { margin: 0 }</STYLE>\r\n\r\n\r\n");
    return bench::repeatToSize(block, megabytes);
}

/** count lines of one to four words from a small vocabulary in mixed case: many duplicates. */
QString generateLines(int count)
{
    static const char *const words[] = {"apple", "Banana", "cherry", "date", "Elder", "fig", "grape", "honeydew",
                                        "kiwi", "Lemon", "mango", "nectarine", "orange", "papaya", "quince",
                                        "raspberry", "strawberry", "tangerine", "ugli", "vanilla", "watermelon"};
    // A fixed seed gives the same lines on every run, so times from different runs can be
    // compared.
    QRandomGenerator rng(76);
    QString text;
    // About 24 characters is the mean line: 2.5 words of some 6.3 letters, 1.5 blanks, nearly 5
    // digits and the line break. It is only an estimate; the string grows if the lines come out
    // longer.
    text.reserve(qsizetype(count) * 24);
    for (int i = 0; i < count; ++i) {
        // bounded(4) gives 0 to 3, so a line has one to four words.
        const int n = 1 + int(rng.bounded(4));
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                text += QLatin1Char(' ');
            QString word = QString::fromLatin1(words[rng.bounded(int(std::size(words)))]);
            // About a third of the words turn to capitals, so some lines differ from others in
            // case alone and test the folding.
            if (rng.bounded(3) == 0)
                word = word.toUpper();
            text += word;
        }
        // The number joins the last word without a blank, as in "fig kiwi123". Repeats come mostly
        // from one-word lines: about 250,000 of them fall on 21 x 50,000 = 1,050,000 spellings
        // when case is ignored.
        text += QString::number(rng.bounded(50000));
        text += QLatin1String("\r\n");
    }
    return text;
}

/** Prose of about megabytes MB: words, commas, tabs, doubled spaces and line breaks. */
QString generateProse(int megabytes)
{
    // Runs of blanks, tabs and an empty line must count as one gap each. Split at white space, a
    // block has 15 words in its first line and 9 in its second, 24 in all.
    const QString block = QStringLiteral(
        "The quick brown fox jumps over the lazy dog, again and again;  then it rests.\r\n"
        "\tIndented line with a tab\tinside and trailing blanks   \r\n"
        "\r\n");
    return bench::repeatToSize(block, megabytes);
}

// Needs our own time first, then runs the command and reports its time, with the ratio in the
// note: 0.30 s against 0.20 s reads 1.50. A smaller ratio is better for us.
void compare(const QString &row, const QString &command, qint64 bytes, double ours, double goal)
{
    const double theirs = bench::timeCommand(command);
    // A time of zero or less stands for a command that failed, and testing for it first also keeps
    // it out of the division.
    const QString note = theirs <= 0 ? QStringLiteral("did not run")
                                     : QStringLiteral("ours/theirs %1 (goal <= %2)").arg(ours / theirs, 0, 'f', 2).arg(goal);
    bench::report(row, bytes, theirs, note);
}

} // namespace

QUILLO_BENCH("texttools")
{
    {
        // Each part has its own braces, so its large strings are freed before the next part builds
        // its input.
        const QString page = generatePage(10);
        const QString input = writeInput(QStringLiteral("page.htm"), page);
        QString plain;
        const double ours = bench::timeIt([&] { plain = stripHtmlDocument(page); });
        bench::report(QStringLiteral("Strip HTML (stripHtmlDocument), 10 MB page"), page.size(), ours,
                      QStringLiteral("result %1 MB").arg(plain.size() / (1024.0 * 1024.0), 0, 'f', 1));
        // The command's time includes starting the process and reading the file, which ours does
        // not; the goal of 3 is for that uneven pair.
        compare(QStringLiteral("sed -E 's/<[^>]*>//g', same file"),
                QStringLiteral("sed -E 's/<[^>]*>//g' '%1' > /dev/null").arg(input), page.size(), ours, 3);
    }
    {
        const QString text = generateLines(1000000);
        const QString input = writeInput(QStringLiteral("lines.txt"), text);
        QString sorted;
        double ours = bench::timeIt([&] { sorted = sortTextAlphabetically(text); });
        bench::report(QStringLiteral("Sort Alphabetically, 1M lines, locale %1").arg(QLocale().name()), text.size(), ours,
                      QStringLiteral("%1 lines kept").arg(sorted.count(QLatin1Char('\n'))));
        // With -f and -u together, sort keeps one of the lines that are equal when case is
        // ignored, which makes it the nearest match.
        compare(QStringLiteral("sort -f -u, same file"), QStringLiteral("sort -f -u '%1' > /dev/null").arg(input),
                text.size(), ours, 1.5);
        // A default-built QLocale copies the current default, so it has to be taken before the
        // next line changes that default.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ours = bench::timeIt([&] { sorted = sortTextAlphabetically(text); });
        bench::report(QStringLiteral("Sort Alphabetically, 1M lines, locale en_US"), text.size(), ours,
                      QStringLiteral("%1 lines kept").arg(sorted.count(QLatin1Char('\n'))));
        // Splitting and joining are timed too, so this row goes from text to text like the
        // alphabetical one.
        ours = bench::timeIt([&] { sorted = joinLines(sortLinesNumerically(splitLines(text))); });
        bench::report(QStringLiteral("Sort Numerically, 1M lines, locale en_US"), text.size(), ours);
        // Puts the earlier default back, as it is shared by the whole process and would otherwise
        // carry over into later benches.
        QLocale::setDefault(saved);
        ours = bench::timeIt([&] { sorted = wrapLinesText(text, 12); });
        bench::report(QStringLiteral("Wrap Lines at 12, 1M lines"), text.size(), ours);
        ours = bench::timeIt([&] { sorted = splitText(text, QStringLiteral(" "), SplitMode::Replace); });
        bench::report(QStringLiteral("Split Lines at blanks, 1M lines"), text.size(), ours);
    }
    {
        const QString prose = generateProse(50);
        const QString input = writeInput(QStringLiteral("prose.txt"), prose);
        qint64 words = 0;
        // Only the counting is timed; the prose was built and written to disk beforehand.
        const double ours = bench::timeIt([&] { words = countWordsInText(prose); });
        bench::report(QStringLiteral("Word Count (Text), 50 MB"), prose.size(), ours, QStringLiteral("%1 words").arg(words));
        compare(QStringLiteral("wc -w, same file"), QStringLiteral("wc -w '%1' > /dev/null").arg(input), prose.size(), ours, 2);
    }
}
