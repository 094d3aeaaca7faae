// The document lifecycle on a 50 MB page: open through the document commands and save again, and
// moving the caret through the word-wrapped page with the line indicator updated after each move.
#include "Bench.h"
#include "QuietHost.h"

#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "app/EditorView.h"
#include "editor/zkRichEdit.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

/** A 50 MB page of hand-written markup: short lines and long wrapped paragraphs. */
QString writePage(const QString &path, int megabytes)
{
    const QByteArray block =
        "<tr>\r\n\t<td width=\"50%\" class=\"cell\"><a href=\"page.htm\">Some <b>linked</b> text</a></td>\r\n</tr>\r\n"
        "<p>A paragraph of plain prose that runs on for a while, as paragraphs in hand-written pages do, with a "
        "caf\xc3\xa9 and an &amp; entity here and there, long enough to wrap two or three times in a window of "
        "ordinary width, and then some more words so that it wraps once again.</p>\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const qint64 target = qint64(megabytes) * 1024 * 1024;
    while (file.size() < target)
        file.write(block);
    return path;
}

} // namespace

QUILLO_BENCH("document")
{
    const QString path = writePage(bench::scratchPath(QStringLiteral("page50.htm")), 50);
    const qint64 bytes = QFile(path).size();
    TzkRichEdit editor;
    editor.resize(800, 600);
    DocumentModel model;
    QuietHost host;
    DocumentCommands docs(editor, model, host, settings());

    // The floor: the same file read and put into the editor without the document commands.
    const double floor = bench::timeIt([&] { editor.loadText(readTextFile(path).text); });
    bench::report(QStringLiteral("floor: readTextFile + TzkRichEdit::loadText, 50 MB"), bytes, floor);
    editor.loadText(QString());

    const double open = bench::timeIt([&] { docs.openDocument(path); });
    bench::report(QStringLiteral("OpenDocument, 50 MB page"), bytes, open);
    editor.setModified(true);
    const double save = bench::timeIt([&] { docs.save(); });
    bench::report(QStringLiteral("Save, 50 MB page"), bytes, save);

    editor.setWordWrap(true);
    editor.show();
    QApplication::processEvents();
    QRandomGenerator random(7);
    const int length = editor.textLength();
    constexpr int kMoves = 200;
    QString panel;
    const double moving = bench::timeIt([&] {
        for (int i = 0; i < kMoves; ++i) {
            editor.setSelection(int(random.bounded(length)), 0);
            panel = linePanelText(linePanel(editor));
        }
    });
    bench::report(QStringLiteral("caret move + line indicator, 50 MB wrapped (per move)"), 0, moving / kMoves, panel);

    // The same moves with the events they cause handled (painting, the control's idle wrapping of
    // the rest of the document): what the user waits for.
    const double handled = bench::timeIt([&] {
        for (int i = 0; i < kMoves; ++i) {
            editor.setSelection(int(random.bounded(length)), 0);
            QApplication::processEvents();
            panel = linePanelText(linePanel(editor));
        }
    });
    bench::report(QStringLiteral("the same, with the events of each move handled"), 0, handled / kMoves, panel);
}

QUILLO_BENCH("document-memory-50MB")
{
    // The peak memory of the process with the 50 MB page opened and shown, word wrap and colouring
    // on, once the colouring is done: the document should be held once, in the control.
    const QString path = writePage(bench::scratchPath(QStringLiteral("memory50.htm")), 50);
    const qint64 bytes = QFile(path).size();
    bench::resetPeak();
    bench::report(QStringLiteral("before: the process with nothing open"), 0, 0);
    TzkRichEdit editor;
    editor.resize(900, 700);
    editor.setWordWrap(true);
    editor.setHtmlColouring(true);
    editor.show();
    DocumentModel model;
    QuietHost host;
    DocumentCommands docs(editor, model, host, settings());
    const double open = bench::timeIt([&] {
        docs.openDocument(path);
        QApplication::processEvents();
    });
    while (!editor.colouringComplete())
        QApplication::processEvents();
    bench::report(QStringLiteral("page open, shown and coloured: peak memory"), bytes, open,
                  QStringLiteral("goal <= 185 MB (Geany)"));
}
