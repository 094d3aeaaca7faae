// Keeping the unsaved text of a 50 MB document in its recovery file: what the UI thread pays (a copy
// of the editor's text), beside what the worker does (checksum and atomic write) and beside the
// floor of one plain copy of the same bytes.
#include "Bench.h"

#include "app/Document.h"
#include "controls/zkRichEdit.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoverySession.h"
#include "recovery/RecoveryWriter.h"

#include <QEventLoop>

#include <cstring>

QUILLO_BENCH("recovery-50MB")
{
    TzkRichEdit editor;
    editor.loadText(QString::fromUtf8(bench::sampleHtml(50LL * 1024 * 1024)));
    // Typing in the middle of the text, as a user would: the control's gap stands there.
    editor.setSelection(editor.textLength() / 2, 0);
    editor.assignSelectedText(QStringLiteral("typed"));
    QByteArray utf8;
    editor.copyUtf8(utf8);
    const qint64 bytes = utf8.size();

    QByteArray copy(bytes, Qt::Uninitialized);
    const double floor = bench::timeIt([&] { std::memcpy(copy.data(), utf8.constData(), bytes); });
    bench::report(QStringLiteral("floor: memcpy of the text into reused memory"), bytes, floor);
    copy = QByteArray();
    utf8 = QByteArray();

    DocumentModel model;
    RecoveryFolder folder(bench::scratchPath(QStringLiteral("Recovery")));
    RecoveryWriter writer;
    RecoverySession session(editor, model, folder, writer);
    QEventLoop loop;
    QObject::connect(&writer, &RecoveryWriter::written, &loop, [&loop](const QString &, const QString &error) {
        if (!error.isEmpty())
            qFatal("recovery write failed: %s", qPrintable(error));
        loop.quit();
    });
    for (const QString &label : {QStringLiteral("first write"), QStringLiteral("later write")}) {
        double worker = 0;
        const double ui = bench::timeIt([&] { session.writeNow(); });
        worker = bench::timeIt([&] { loop.exec(); });
        bench::report(QStringLiteral("recovery ") + label + QStringLiteral(": UI thread"), bytes, ui,
                      QStringLiteral("goal under 20 ms"));
        bench::report(QStringLiteral("recovery ") + label + QStringLiteral(": worker after it"), bytes, worker,
                      QStringLiteral("checksum and atomic write"));
        editor.assignSelectedText(QStringLiteral("!"));
    }
    session.closing();
}
