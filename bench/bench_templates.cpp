// Code templates and links in a large document: expanding a keyword, the word walk over text with
// no blanks, the attribute at the caret and the anchor listing of a 20 MB page.
#include "Bench.h"

#include "editor/EditPrimitives.h"
#include "editor/zkRichEdit.h"
#include "html/CodeTemplateStore.h"
#include "html/LinkMarkup.h"
#include "platform/IniFile.h"

namespace {

// The name in each block comes from i, so no two anchors share a name. Sizes count UTF-16 units,
// so 20 asks for 20,971,520 characters, twice that many bytes in memory. The loop stops at the
// first size that reaches the target, so the page runs over by less than one block.
QString generatePage(int megabytes)
{
    const QString block = QStringLiteral(
        "<P><A NAME=\"s%1\">Section</A> with <A HREF=\"page.htm\">a link</A> and some prose that runs on.</P>\r\n");
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    QString page;
    // The last block is added while the page is still below the target; one block more and 16
    // spare places for the digits of i hold it without a reallocation.
    page.reserve(target + block.size() + 16);
    for (int i = 0; page.size() < target; ++i)
        page += block.arg(i);
    return page;
}

void report(const QString &row, qsizetype size, double seconds, const QString &note = QString())
{
    bench::report(row, size, seconds, note);
}

} // namespace

QUILLO_BENCH("templates")
{
    const QString path = bench::scratchPath(QStringLiteral("codetemp.dat"));
    IniFile file(path);
    const QString code = QStringLiteral("<TABLE>\xff<TR><TD>|</TD></TR>\xff</TABLE>");
    for (int i = 0; i < 200; ++i)
        file.writeString(QStringLiteral("KEY%1|Template %1").arg(i), QStringLiteral("Code"), code);
    // Written after the 200 numbered entries, so the one key the bench expands stands last in the
    // file.
    file.writeString(QStringLiteral("TABLE|Table"), QStringLiteral("Code"), code);
    const CodeTemplateStore store(path);

    const QString page = generatePage(20);
    TzkRichEdit editor;
    // The blank parts the typed word from the markup before it, and the word is the very last
    // thing in the document.
    editor.loadText(page + QStringLiteral(" table"));
    editor.setSelection(editor.textLength(), 0);
    const double expand = bench::timeIt([&] { expandCodeTemplate(editor, store, true); });
    report(QStringLiteral("expand the last of 201 templates at the end of a 20 MB page"), page.size(), expand);
    // Runs in the same editor after the expansion, so both figures are for an edit in a document
    // of nearly the same size.
    const double insert = bench::timeIt([&] { replaceSelection(editor, QStringLiteral("<TABLE>\r\n</TABLE>")); });
    report(QStringLiteral("floor: one replaceSelection at the end of that page"), page.size(), insert);

    TzkRichEdit word;
    // With no blank anywhere, nothing ends the walk back from the caret before the start of the
    // text, which makes this the longest word possible at this size.
    word.loadText(QString(20 * 1024 * 1024, QLatin1Char('x')));
    word.setSelection(word.textLength(), 0);
    const double walk = bench::timeIt([&] { expandCodeTemplate(word, store, true); });
    // The floor: what one copy of the whole text costs in the editor.
    const double copy = bench::timeIt([&] { return word.text(); });
    report(QStringLiteral("floor: the editor's whole text, 20 MB"), word.textLength(), copy);
    report(QStringLiteral("Ctrl+E after a 20 MB word (no template)"), word.textLength(), walk);

    TzkRichEdit attr;
    // The page ends inside an unfinished tag, with the caret straight after the equals sign.
    attr.loadText(page + QStringLiteral("<A HREF="));
    attr.setSelection(attr.textLength(), 0);
    QString name;
    // The name found goes into the row's note, so the output shows what was found as well as the
    // time.
    const double at = bench::timeIt([&] { name = attributeAtCaret(attr); });
    report(QStringLiteral("attribute at the caret at the end of a 20 MB page"), page.size(), at, name);

    QStringList anchors;
    const double list = bench::timeIt([&] { anchors = namedAnchors(page); });
    report(QStringLiteral("named anchors of a 20 MB page"), page.size(), list,
           QStringLiteral("%1 anchors").arg(anchors.size() - 1));
}
