// Tag pairs on a 50 MB page: what "/" after "<" costs (the scan for the open element and the
// edit, the first one at a place and the next ones, which start from what the first walk
// learnt), the marking of the pair at the caret, and Go To Matching Tag. The floor is a bare
// QScintilla widget taking the same closing tag at the same place.
#include "Bench.h"

#include "editor/zkRichEdit.h"
#include "html/TagPairCommands.h"
#include "html/TagPairs.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

// Best of repeats: a shared machine's load shows in single runs.
double best(int repeats, const std::function<void()> &f)
{
    double fastest = 1e9;
    for (int i = 0; i < repeats; ++i)
        fastest = std::min(fastest, bench::timeIt(f));
    return fastest;
}

QString ms(double seconds)
{
    return QStringLiteral("%1 ms").arg(seconds * 1000.0, 0, 'f', 3);
}

} // namespace

QUILLO_BENCH("tagpairs")
{
    const QByteArray utf8 = bench::sampleHtml(50LL * 1024 * 1024);
    const QString page = QString::fromUtf8(utf8);
    TzkRichEdit editor;
    editor.loadText(page);
    const QString text = editor.textRange(0, editor.textLength()); // CR LF, as positions count
    const qint64 bytes = utf8.size();

    // "</" inside an <li> in the middle of the page, and right before </body> at its end, where
    // the open element is <body> at the top and the scan has to walk the whole page back.
    const int middleLi = int(text.indexOf(QStringLiteral("<li>two"), text.size() / 2)) + 7;
    const int middleP = int(text.indexOf(QStringLiteral("</b> and"), text.size() / 2)) + 4;
    const int beforeBodyEnd = int(text.lastIndexOf(QStringLiteral("</body>")));
    struct Place
    {
        const char *name;
        int pos;
    };
    // As in the window: what long walks learnt is kept, and dropped after the edits told of.
    tags::OpenElementStops stops;
    QObject::connect(&editor, &TzkRichEdit::aboutToEdit, [&stops](int position) { stops.edited(position); });
    for (const Place &place : {Place{"in an <li>, mid-page", middleLi}, Place{"in a <p> after </b>, mid-page", middleP},
                               Place{"before </body> at the end", beforeBodyEnd}}) {
        editor.setSelection(place.pos, 0);
        editor.assignSelectedText(QStringLiteral("<"));
        QString closing;
        if (place.pos == beforeBodyEnd) {
            const double first = bench::timeIt([&] { closing = tags::closingTagFor(editor, &stops); });
            bench::report(QStringLiteral("\"</\" scan %1, the first (walks the whole page) -> %2")
                              .arg(QLatin1String(place.name), closing),
                          bytes, first, ms(first) + QStringLiteral("; goal <= 1 ms"));
        }
        const double scan = best(20, [&] { closing = tags::closingTagFor(editor, &stops); });
        bench::report(QStringLiteral("\"</\" scan %1 -> %2").arg(QLatin1String(place.name), closing), bytes, scan,
                      ms(scan) + QStringLiteral("; goal <= 1 ms"));
        double typed = 1e9;
        for (int i = 0; i < 5; ++i) {
            typed = std::min(typed, bench::timeIt([&] { tags::typeClosingTag(editor, &stops); }));
            editor.undo();
        }
        editor.undo();
        bench::report(QStringLiteral("\"</\" typed (scan and edit) %1").arg(QLatin1String(place.name)), bytes, typed,
                      ms(typed) + QStringLiteral("; goal <= 1 ms"));
    }
    // An edit in the middle drops the stops after it: the next "</" at the end walks back to the
    // edit, and makes them again.
    {
        editor.setSelection(middleLi, 0);
        editor.assignSelectedText(QStringLiteral("x"));
        editor.setSelection(beforeBodyEnd + 1, 0);
        editor.assignSelectedText(QStringLiteral("<"));
        QString closing;
        const double afterEdit = bench::timeIt([&] { closing = tags::closingTagFor(editor, &stops); });
        bench::report(QStringLiteral("\"</\" scan before </body>, after an edit mid-page -> %1").arg(closing), bytes,
                      afterEdit, ms(afterEdit) + QStringLiteral("; goal <= 1 ms"));
        editor.undo();
        editor.undo();
    }

    // The floor: the same closing tag put into a bare widget at the same place.
    {
        QsciScintilla bare;
        bare.setUtf8(true);
        bare.setText(text);
        const QByteArray tag("</li>");
        const long at = bare.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 0);
        const long target = at + editor.bytePosition(middleLi);
        double floor = 1e9;
        for (int i = 0; i < 5; ++i) {
            bare.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, target);
            floor = std::min(floor, bench::timeIt([&] { bare.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, tag.size(), tag.constData()); }));
            bare.SendScintilla(QsciScintillaBase::SCI_UNDO);
        }
        bench::report(QStringLiteral("floor: \"</li>\" into a bare QsciScintilla, mid-page"), bytes, floor, ms(floor));
    }

    // The marking after a caret move: in a tag of a near pair, in the text (no tag), and in <body>,
    // whose end tag lies beyond the marking's reach (the scan stops at the reach).
    const int inH2 = int(text.indexOf(QStringLiteral("<h2 id"), text.size() / 2)) + 2;
    const int inText = int(text.indexOf(QStringLiteral("Section"), text.size() / 2)) + 3;
    const int inBody = int(text.indexOf(QStringLiteral("<body>"))) + 2;
    for (const Place &place : {Place{"in <h2>, mid-page", inH2}, Place{"in the text, mid-page", inText},
                               Place{"in <body>, its end 50 MB away", inBody}}) {
        bool found = false;
        const double mark = best(10, [&] {
            found = tags::tagPairAt(editor, place.pos, TagPairCommands::kMarkReach).has_value();
        });
        bench::report(QStringLiteral("mark the pair %1 (%2)").arg(QLatin1String(place.name),
                                                                     found ? QStringLiteral("marked") : QStringLiteral("none")),
                      bytes, mark, ms(mark) + QStringLiteral("; goal: not felt (< 16 ms, one frame)"));
    }
    editor.setSelection(inBody, 0);
    const double jump = best(3, [&] {
        editor.setSelection(inBody, 0);
        tags::goToMatchingTag(editor);
    });
    bench::report(QStringLiteral("Go To Matching Tag from <body> to </body> (walks the whole page)"), bytes, jump, ms(jump));
}
