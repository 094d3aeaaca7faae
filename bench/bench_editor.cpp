// The editor facade: loading a large document against a bare QScintilla widget (the floor), and the
// position conversions every command pays for.
#include "Bench.h"

#include "app/EditorView.h"
#include "editor/zkRichEdit.h"
#include "platform/TextFile.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <algorithm>
#include <ctime>
#include <iterator>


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

    // The floor: the file read, and its text put into a bare QsciScintilla.
    QByteArray bytesRead;
    const double readFloor = bench::timeIt([&] {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            bytesRead = f.readAll();
    });
    bench::report(QStringLiteral("floor: read the file"), bytes, readFloor);
    QString floorText = QString::fromUtf8(bytesRead);
    bytesRead.clear();
    QsciScintilla bare;
    const double loadFloor = bench::timeIt([&] { bare.setText(floorText); });
    bench::report(QStringLiteral("floor: text into a bare QsciScintilla"), bytes, loadFloor);
    bare.clear();
    floorText.clear();
    const double floor = readFloor + loadFloor;

    // What opening a document does: the file read as UTF-8 in pieces into a document of the
    // control's own, which is then shown.
    TzkRichEdit editor;
    std::unique_ptr<Utf8Receiver> loader = editor.startLoad();
    const double readTime = bench::timeIt([&] { readTextFileUtf8(path, *loader); });
    bench::report(QStringLiteral("read and check the file, into a loader"), bytes, readTime);
    const double loadTime = bench::timeIt([&] { editor.finishLoad(std::move(loader)); });
    bench::report(QStringLiteral("the loaded text shown in the facade"), bytes, loadTime);
    bench::report(QStringLiteral("open: read and load"), bytes, readTime + loadTime,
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

namespace {

// About 50 MB of prose in paragraphs of one to three hundred bytes, each a line that wraps once or
// twice in an 800-pixel window, words drawn from a small list by a fixed seed.
QString longProse()
{
    static const char *const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog",
                                        "while", "editors", "wrap", "long", "paragraphs", "of", "text", "into",
                                        "several", "displayed", "lines", "caf\xc3\xa9", "and", "so", "on"};
    QRandomGenerator rng(11);
    QByteArray text;
    const qint64 target = 50LL * 1024 * 1024;
    text.reserve(target + 1024);
    while (text.size() < target) {
        const int length = 100 + int(rng.bounded(200));
        const qsizetype start = text.size();
        while (text.size() - start < length) {
            text += words[rng.bounded(int(std::size(words)))];
            text += ' ';
        }
        text += "\r\n";
    }
    return QString::fromUtf8(text);
}

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// One user command, the key event and the events it causes (painting, notifications), reported
// with the processor time it took: on a busy machine the wall time also holds other programs' turns.
void reportCommand(const QString &row, QWidget *target, int key, Qt::KeyboardModifiers modifiers,
                   const QString &text = QString())
{
    const std::clock_t cpu = std::clock();
    const double wall = bench::timeIt([&] {
        sendKey(target, key, modifiers, text);
        QApplication::processEvents();
    });
    const double cpuMs = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
    bench::report(row, 0, wall, QStringLiteral("cpu %1 ms").arg(cpuMs, 0, 'f', 1));
}

} // namespace

QUILLO_BENCH("editor-long-text")
{
    // The keys a user presses in a 50 MB word-wrapped text right after opening it, each timed with
    // the events it causes (painting included): no key may hold the window longer than a frame or
    // two. The floor is the bare widget, which wraps the whole text while loading it.
    const QString text = longProse();
    const qint64 bytes = text.toUtf8().size();
    const struct
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
    } keys[] = {
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, ""},
        {"type a letter at the end", Qt::Key_X, Qt::NoModifier, "x"},
        {"Up", Qt::Key_Up, Qt::NoModifier, ""},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, ""},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, ""},
    };

    {
        QsciScintilla bare;
        bare.resize(800, 600);
        bare.setWrapMode(QsciScintilla::WrapWord);
        bare.show();
        const double load = bench::timeIt([&] {
            bare.setText(text);
            QApplication::processEvents();
        });
        bench::report(QStringLiteral("floor: bare QsciScintilla, load wrapped"), bytes, load);
        for (const auto &k : keys)
            reportCommand(QStringLiteral("floor: %1").arg(QLatin1String(k.name)), &bare, k.key, k.modifiers,
                          QLatin1String(k.text));
    }

    TzkRichEdit editor;
    editor.resize(800, 600);
    editor.setWordWrap(true);
    editor.show();
    const double load = bench::timeIt([&] {
        editor.loadText(text);
        QApplication::processEvents();
    });
    bench::report(QStringLiteral("facade: load wrapped"), bytes, load);
    for (const auto &k : keys) {
        reportCommand(QStringLiteral("facade: %1").arg(QLatin1String(k.name)), editor.focusWidget(), k.key,
                      k.modifiers, QLatin1String(k.text));
        if (k.key == Qt::Key_End) {
            QString panel;
            const double t = bench::timeIt([&] { panel = linePanelText(linePanel(editor)); });
            bench::report(QStringLiteral("facade: line indicator after Ctrl+End"), 0, t, panel);
        }
    }

    // The rest of the text is wrapped in the background: the longest single pass of the event
    // loop is what a key pressed meanwhile may wait for.
    double longest = 0;
    int unchanged = 0;
    int lines = editor.lineCount();
    const double background = bench::timeIt([&] {
        while (unchanged < 200) {
            longest = std::max(longest, bench::timeIt([] { QApplication::processEvents(); }));
            const int now = editor.lineCount();
            unchanged = now == lines ? unchanged + 1 : 0;
            lines = now;
        }
    });
    bench::report(QStringLiteral("facade: background wrapping to the full count"), bytes, background,
                  QStringLiteral("%1 displayed lines; longest event-loop pass %2 ms").arg(lines).arg(longest * 1000, 0, 'f', 1));
    reportCommand(QStringLiteral("facade: Ctrl+End once wrapped"), editor.focusWidget(), Qt::Key_End, Qt::ControlModifier);

    TzkRichEdit page;
    page.resize(800, 600);
    page.setHtmlColouring(true);
    page.show();
    const QString html = QString::fromUtf8(bench::sampleHtml(50LL * 1024 * 1024));
    page.loadText(html);
    QApplication::processEvents();
    reportCommand(QStringLiteral("facade, coloured 50 MB page: Ctrl+End"), page.focusWidget(), Qt::Key_End,
                  Qt::ControlModifier);
    longest = 0;
    const double colouring = bench::timeIt([&] {
        while (!page.colouringComplete())
            longest = std::max(longest, bench::timeIt([] { QApplication::processEvents(); }));
    });
    bench::report(QStringLiteral("facade, coloured page: the rest coloured in the background"), bytes, colouring,
                  QStringLiteral("longest event-loop pass %1 ms").arg(longest * 1000, 0, 'f', 1));
}
