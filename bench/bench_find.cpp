// Replace All over a generated 20 MB document with one million short occurrences, beside GNU sed
// making the same substitution in the same file; Find of a string at the end of a 50 MB page shown
// in a window, beside grep finding it in the same file.
#include "Bench.h"

#include "find/FindReplace.h"
#include "editor/MemoryEditor.h"
#include "editor/zkRichEdit.h"

#include <QApplication>
#include <QFile>

namespace {

/** One million 20-character lines, each holding "cat" once. */
QString generateDocument()
{
    // 18 letters and spaces plus CR LF make 20 characters, so 2^20 lines give 20,971,520, exactly
    // 20 MB. The text is pure ASCII, so its character count also serves as its byte count in the
    // rows below.
    const QString line = QStringLiteral("the cat sat on mat\r\n");
    QString text;
    text.reserve(line.size() * (1 << 20));
    for (int i = 0; i < (1 << 20); ++i)
        text += line;
    return text;
}

// The file is closed on return, which flushes it before sed opens it. A short write aborts the
// whole run, since timings on a truncated input would mean nothing.
QString writeInput(const QString &text)
{
    const QString path = bench::scratchPath(QStringLiteral("find.txt"));
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the bench input %s", qPrintable(path));
    return path;
}

// Lets the find and replace commands run with their dialog and focus requests ignored.
class NoWindows : public FindReplaceHost
{
public:
    void openFindDialog() override {}
    void closeFindDialog() override {}
    void closeReplaceDialog() override {}
    void activateMainWindow() override {}
    void focusEditor() override {}
};

// Loading stays outside the timed part, so only the command is compared with sed. At 0.1 s against
// 0.2 s for sed the note reads 0.50x. "cat" and "dog" are equally long, so a correct result is
// still 20.0 MB.
void replaceAllCommand(const QString &row, EditingInterface &editor, const QString &document, const SearchRequest &request,
                       double sedSeconds)
{
    editor.loadText(document);
    NoWindows host;
    const double seconds = bench::timeIt([&] { replaceSelected(editor, host, request, true); });
    bench::report(row, document.size(), seconds,
                  QStringLiteral("result %1 MB; %2x sed (goal <= 1.0)")
                      .arg(editor.textLength() / (1024.0 * 1024.0), 0, 'f', 1)
                      .arg(seconds / sedSeconds, 0, 'f', 2));
}

// The output goes to a second file beside the input, so the input stays unchanged for the next
// run. Expression and path stand in single quotes for the shell, so neither may contain one. A
// failed run returns -1 and is named in the note.
double sed(const QString &row, const QString &input, const QString &expression, qint64 bytes)
{
    const QString command = QStringLiteral("sed '%1' '%2' > '%2.out'").arg(expression, input);
    const double seconds = bench::timeCommand(command);
    bench::report(row, bytes, seconds, seconds < 0 ? QStringLiteral("sed did not run") : QString());
    return seconds;
}

} // namespace

QUILLO_BENCH("find")
{
    const QString document = generateDocument();
    const QString input = writeInput(document);
    const qint64 bytes = document.size();

    ReplaceEachResult result;
    // Each line matches once, so the count should be 1,048,576; it shows that the timed call did
    // the work.
    double seconds = bench::timeIt([&] { result = replaceEachFrom(document, 0, QStringLiteral("cat"), QStringLiteral("dog"), true); });
    bench::report(QStringLiteral("replaceEachFrom cat -> dog, 1M occurrences"), bytes, seconds,
                  QStringLiteral("%1 replacements").arg(result.count));
    // This time is kept as the yardstick for both Replace All runs below, which make the same
    // substitution.
    const double sedSeconds = sed(QStringLiteral("GNU sed s/cat/dog/g, same file"), input, QStringLiteral("s/cat/dog/g"), bytes);

    seconds = bench::timeIt([&] { result = replaceEachFrom(document, 0, QStringLiteral("C?T"), QStringLiteral("dog"), false); });
    bench::report(QStringLiteral("replaceEachFrom C?T -> dog, any case"), bytes, seconds,
                  QStringLiteral("%1 replacements").arg(result.count));
    sed(QStringLiteral("GNU sed s/c.t/dog/gI, same file"), input, QStringLiteral("s/c.t/dog/gI"), bytes);

    const SearchRequest request{QStringLiteral("cat"), QStringLiteral("dog"), true};
    // The same request runs on an in-memory editor and then on the real control, so the gap
    // between the two rows is what the control adds.
    MemoryEditor memory;
    replaceAllCommand(QStringLiteral("Replace All command, in-memory editor"), memory, document, request, sedSeconds);
    TzkRichEdit editor;
    replaceAllCommand(QStringLiteral("Replace All command, editor control"), editor, document, request, sedSeconds);
}

QUILLO_BENCH("find-50MB")
{
    const QString path = bench::scratchPath(QStringLiteral("find50.htm"));
    QByteArray page = bench::sampleHtml(50LL * 1024 * 1024);
    // The generated page does not contain this word, so both grep and the editor must cross all of
    // it to reach the single match.
    page += "<p>the rare Zebrafinch at the end</p>\n";
    {
        // The inner scope closes the file, so grep sees all of it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
            qFatal("cannot write the bench input %s", qPrintable(path));
    }
    const double grep = bench::timeCommand(QStringLiteral("grep -b -o Zebrafinch '%1' > /dev/null").arg(path));
    bench::report(QStringLiteral("grep -b -o, same file"), page.size(), grep);

    TzkRichEdit editor;
    editor.resize(900, 700);
    editor.setWordWrap(true);
    editor.setHtmlColouring(true);
    editor.show();
    // The page goes into a visible, wrapping and colouring editor, as in real use. The events
    // pending after the load are handled before the timing starts, so they are not charged to the
    // first search.
    editor.loadText(QString::fromUtf8(page));
    page.clear();
    QApplication::processEvents();
    NoWindows host;
    for (const bool matchCase : {true, false}) {
        // The first search leaves the selection near the end, so the second pass must start from
        // the top again.
        editor.setSelection(0, 0);
        // The lower-case spelling can match only when case is ignored; the match-case pass
        // therefore uses the exact one.
        const SearchRequest request{QStringLiteral("zebrafinch"), QString(), matchCase};
        const SearchRequest exact{QStringLiteral("Zebrafinch"), QString(), matchCase};
        const double seconds = bench::timeIt([&] {
            findNext(editor, host, matchCase ? exact : request);
            QApplication::processEvents();
        });
        // The size here is in characters, somewhat below the byte size given for grep, because
        // accented and CJK letters take two or three bytes each. The position in the note should
        // lie close to the total, which confirms that the match was reached.
        bench::report(QStringLiteral("Find Next to the end, %1, events handled").arg(matchCase ? "match case" : "any case"),
                      editor.textLength(), seconds,
                      QStringLiteral("at %1 of %2; goal <= grep + 100 ms").arg(editor.selStart()).arg(editor.textLength()));
    }
}
