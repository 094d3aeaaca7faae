// A file of one 100 MB line (a minified page grown large): the time until the window shows it
// and until it answers a typed key, beside a bare QScintilla showing the same text.
#include "Bench.h"
#include "QuietHost.h"

#include "app/DocumentCommands.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

namespace {

// Writes whole chunks until at least the asked size is reached, so the file can overshoot: the
// block is 70 bytes, a chunk 14,980 blocks or 1,048,600 bytes, and 100 MB takes 100 chunks,
// 104,860,000 bytes plus the newline.
QString writeLine(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the bench input %s", qPrintable(path));
    const QByteArray block = "<div class=\"c\"><a href=\"/x\">caf\xc3\xa9 link</a><span>some text</span></div>";
    QByteArray chunk;
    // Growing by whole blocks keeps the two-byte é from being split where one chunk meets the
    // next.
    while (chunk.size() < (1 << 20))
        chunk += block;
    for (qint64 written = 0; written < bytes; written += chunk.size())
        file.write(chunk);
    // The only line break in the file; one inside the block would end the single-line case.
    file.write("\n");
    return path;
}

// sendEvent returns once the key has been handled; processEvents then runs what it left queued,
// such as the repaint, so the time covers both.
double typeKey(QWidget *target)
{
    return bench::timeIt([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    });
}

} // namespace

QUILLO_BENCH("editor-long-line-100MB")
{
    const QString path = writeLine(bench::scratchPath(QStringLiteral("line100.htm")), 100LL * 1024 * 1024);
    // Taken from disk because writeLine rounds up to whole chunks.
    const qint64 bytes = QFile(path).size();
    for (const bool wrapped : {true, false}) {
        QsciScintilla bare;
        bare.resize(900, 700);
        bare.setWrapMode(wrapped ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
        bare.show();
        const double shown = bench::timeIt([&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // Reading and decoding are timed too, as openDocument below also starts from the path.
            bare.setText(QString::fromUtf8(file.readAll()));
            QApplication::processEvents();
        });
        const QString peer = wrapped ? QStringLiteral("floor: bare QsciScintilla, wrapped")
                                     : QStringLiteral("floor: bare QsciScintilla, unwrapped");
        bench::report(peer + QStringLiteral(", read and shown"), bytes, shown);
        bench::report(peer + QStringLiteral(", a typed key"), 0, typeKey(bare.viewport()));
    }
    bench::resetPeak();
    TzkRichEdit editor;
    editor.resize(900, 700);
    editor.setWordWrap(true);
    editor.setHtmlColouring(true);
    DocumentModel model;
    QuietHost host;
    DocumentCommands docs(editor, model, host, settings());
    const double shown = bench::timeIt([&] {
        docs.openDocument(path);
        // Shown only after the document is opened, so this time includes the window's first
        // showing, which the bare control did beforehand.
        editor.show();
        QApplication::processEvents();
    });
    bench::report(QStringLiteral("open and show, word wrap and colouring asked"), bytes, shown,
                  QStringLiteral("goal <= 10 s; %1").arg(editor.longLines() ? "long-line mode" : "normal mode"));
    // No key has been sent to this editor before, so work put off until the first edit is counted
    // here.
    bench::report(QStringLiteral("the first typed key"), 0, typeKey(editor.focusWidget()),
                  QStringLiteral("goal <= 100 ms"));
}
