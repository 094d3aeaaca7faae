// The editor facade: loading a large document against a bare QScintilla widget (the floor), and the
// position conversions every command pays for.
#include "Bench.h"

#include "controls/zkRichEdit.h"
#include "platform/TextFile.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>


QUILLO_BENCH("editor-open-50MB")
{
    const QString path = bench::scratchPath(QStringLiteral("open50.htm"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(bench::sampleHtml(50LL * 1024 * 1024));
    }
    const qint64 bytes = QFileInfo(path).size();

    QString floorText;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        floorText = QString::fromUtf8(f.readAll());
    }
    QsciScintilla bare;
    const double floor = bench::timeIt([&] { bare.setText(floorText); });
    bench::report(QStringLiteral("floor: text into a bare QsciScintilla"), bytes, floor);
    bare.clear();
    floorText.clear();

    TzkRichEdit editor;
    TextReadResult read;
    const double readTime = bench::timeIt([&] { read = readTextFile(path); });
    bench::report(QStringLiteral("read and decode the file"), bytes, readTime);
    const double loadTime = bench::timeIt([&] { editor.loadText(read.text); });
    bench::report(QStringLiteral("text into the facade"), bytes, loadTime,
                  QStringLiteral("%1x the floor").arg(loadTime / floor, 0, 'f', 2));
    bench::report(QStringLiteral("open: read, decode and load"), bytes, readTime + loadTime,
                  QStringLiteral("%1x the floor (goal 1.5x)").arg((readTime + loadTime) / floor, 0, 'f', 2));

}

QUILLO_BENCH("editor-positions")
{
    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8(bench::sampleHtml(50LL * 1024 * 1024)));
    const int length = editor.textLength();
    QRandomGenerator rng(7);
    QList<int> positions(1000000);
    for (int &p : positions)
        p = int(rng.bounded(length + 1));
    qint64 sum = 0;
    const double convert = bench::timeIt([&] {
        for (int p : positions)
            sum += editor.positionFromByte(editor.bytePosition(p));
    });
    bench::report(QStringLiteral("1,000,000 random positions to bytes and back"), 0, convert,
                  QStringLiteral("%1 us per round trip (checksum %2)").arg(convert, 0, 'f', 3).arg(sum % 997));
}

QUILLO_BENCH("editor-first-edit")
{
    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8(bench::sampleHtml(20LL * 1024 * 1024)));
    const qint64 bytes = editor.textLength();
    for (int pos : {editor.textLength(), 0, editor.textLength() / 2, editor.textLength()}) {
        editor.setSelection(pos, 0);
        const double t = bench::timeIt([&] { editor.assignSelectedText(QStringLiteral("<b>x</b>")); });
        bench::report(QStringLiteral("insert at %1 of 20 MB").arg(pos), bytes, t);
    }
}
