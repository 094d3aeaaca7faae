// Spell checking: live checking while typing in a long page (only the lines edited and the part
// shown are checked), the F7 walk over the whole page, and typing in a shown window with colouring
// and live spelling on beside a bare QScintilla.
#include "Bench.h"

#include "app/Main.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "platform/PromptService.h"
#include "spelling/LiveSpeller.h"
#include "spelling/SpellSession.h"
#include "spelling/Speller.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Questions answered without a window: the bench must not wait for a click.
class AnswerOk : public PromptService
{
public:
    // Confirmations get MsgOk at once, while the calls below that would need a text, file, folder
    // or colour report that none was chosen.
    int message(const QString &, const QString &, MsgIcon, int) override { return MsgOk; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return std::nullopt; }
    bool openFile(FileDialogState &) override { return false; }
    bool saveFile(FileDialogState &) override { return false; }
    std::optional<QString> folder(const QString &, const QString &) override { return std::nullopt; }
    std::optional<quint32> color(quint32) override { return std::nullopt; }
};

// Takes the place of the spelling dialog: showWord counts the stop and returns at once, so the
// benchmark's own loop has to answer each stop and no drawing time is measured.
struct CountingView : SpellDialogView
{
    int shown = 0;
    bool done = false;
    void showWord(const QString &, bool) override { ++shown; }
    void finished() override { done = true; }
};

// Settings and word lists of the bench's own.
void privateFolders()
{
    // Both variables belong to the whole process and stay set afterwards, so they have to be in
    // place before the main window and its speller are built.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(bench::scratchPath(QStringLiteral("spell-config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(bench::scratchPath(QStringLiteral("spell-data"))));
    // The settings object is shared by the process; assigning a fresh one drops values that an
    // earlier benchmark changed in memory.
    settings() = Settings();
}

// A shown 900x700 window holding a web page.
void showAsPage(TQLMain &main)
{
    main.resize(900, 700);
    main.show();
    main.UpdateTitle(QStringLiteral("bench.htm"), false);
}

// Sorts its own copy of the times, which must not be empty. One typeAt run gives 4 * 42 = 168
// times, so the median is element 84, the upper of the two middle values, and the worst is element
// 167.
QString typingRow(const char *where, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return QStringLiteral("%1: median %2 ms, worst %3 ms per key (goal 1 and 5)")
        .arg(QLatin1String(where))
        .arg(ms[ms.size() / 2], 0, 'f', 3)
        .arg(ms.last(), 0, 'f', 3);
}

} // namespace

QUILLO_BENCH("spell-live-typing-10MB")
{
    privateFolders();
    AnswerOk answers;
    setPrompts(&answers);
    {
        TQLMain main;
        showAsPage(main);
        TzkRichEdit *editor = main.editor();
        Speller *speller = main.findChild<Speller *>();
        if (!speller->hasDictionary()) {
            bench::report(QStringLiteral("no Hunspell dictionary installed: skipped"), 0, 0);
            setPrompts(nullptr);
            return;
        }
        const QByteArray html = bench::sampleHtml(10LL * 1024 * 1024);
        editor->loadText(QString::fromUtf8(html));
        QApplication::processEvents();
        speller->live()->checkNow();
        const auto typeAt = [&](int pos) {
            editor->setSelection(pos, 0);
            editor->ensureCaretVisible();
            QApplication::processEvents();
            speller->live()->checkNow();
            QList<double> ms;
            const QString keys = QStringLiteral("teh quick brwn fox jumps ovr the lazy dgo ");
            for (int i = 0; i < 4; ++i) {
                for (QChar c : keys) {
                    QElapsedTimer timer;
                    timer.start();
                    QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(editor->focusWidget(), &press);
                    QApplication::processEvents(); // the facade's notices and the idle check
                    speller->live()->checkNow();
                    ms << timer.nsecsElapsed() / 1e6;
                }
            }
            return ms;
        };
        {
            SpellConfig off = speller->config();
            off.set(SpellOption::CheckAsYouType, false);
            off.set(SpellOption::CorrectAsYouType, false);
            const SpellConfig on = speller->config();
            speller->setConfig(off);
            bench::report(typingRow("floor, live spelling off: typing at the end", typeAt(editor->textLength())), 0, 0);
            speller->setConfig(on);
        }
        bench::report(typingRow("typing at the end", typeAt(editor->textLength())), 0, 0);
        bench::report(typingRow("typing at the start", typeAt(0)), 0, 0);
        editor->setModified(false);
    }
    setPrompts(nullptr);
}

QUILLO_BENCH("spell-walk-10MB")
{
    privateFolders();
    AnswerOk answers;
    setPrompts(&answers);
    {
        TQLMain main;
        Speller *speller = main.findChild<Speller *>();
        if (!speller->hasDictionary()) {
            bench::report(QStringLiteral("no Hunspell dictionary installed: skipped"), 0, 0);
            setPrompts(nullptr);
            return;
        }
        const QByteArray html = bench::sampleHtml(10LL * 1024 * 1024);
        const QString path = bench::scratchPath(QStringLiteral("walk.htm"));
        {
            // The block closes the file, which flushes it, before hunspell reads it further down.
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(html);
        }
        TzkRichEdit *editor = main.editor();
        editor->loadText(QString::fromUtf8(html));
        editor->setSelection(0, 0);
        CountingView view;
        SpellSession session(*editor, speller->checker(), speller->words(), view, ScanRules{true, true}, true);
        // Every word stopped at is ignored everywhere, as a user going through the page would.
        const double walk = bench::timeIt([&] {
            // The loop ends only when the session stops running; each ignoreAll answers the
            // current stop. The time therefore covers the scan, the lookups and the handling of
            // every stop.
            session.start();
            while (session.isRunning())
                session.ignoreAll();
        });
        bench::report(QStringLiteral("F7 walk, markup skipped (%1 stops)").arg(view.shown), html.size(), walk);
        const double peer = bench::timeCommand(QStringLiteral("hunspell -d en_US -H -l '%1' > /dev/null").arg(path));
        // A negative time means the command gave no usable result, and the row is left out.
        // Otherwise a walk of 3 s beside a peer of 2 s prints 1.50x.
        if (peer >= 0)
            bench::report(QStringLiteral("peer: hunspell -H -l on the same page"), html.size(), peer,
                          QStringLiteral("walk is %1x the peer (goal 2x)").arg(walk / peer, 0, 'f', 2));
        editor->setModified(false);
    }
    setPrompts(nullptr);
}

namespace {

// Keys posted to a shown window at a typist's pace, each timed from when it was due (so a key that
// waits behind background work counts its wait) until the control has painted after handling it.
class KeyProbe : public QObject
{
public:
    KeyProbe(QWidget *target, QsciScintillaBase *painter) : m_target(target)
    {
        connect(painter, &QsciScintillaBase::SCN_PAINTED, this, [this] {
            if (m_handled && m_paintedAt < 0)
                m_paintedAt = m_clock.nsecsElapsed();
        });
        m_target->installEventFilter(this);
        m_clock.start();
        // Wakes the waiting event loop now and then, so that it looks at the clock.
        m_wake.start(5);
    }
    // Posts the key when it is due, from a timer as a key from the window system would come (it
    // waits while the program is busy), and runs the events until it was painted; returns the ms
    // from due to painted.
    double press(qint64 dueNs, int key, Qt::KeyboardModifiers mods, const QString &text)
    {
        m_handled = false;
        m_paintedAt = -1;
        bool posted = false;
        QTimer::singleShot(std::max<qint64>(0, (dueNs - now()) / 1000000), Qt::PreciseTimer, this, [&] {
            QApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, key, mods, text));
            QApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
            posted = true;
        });
        // The timer always fires before returning: its function uses this frame.
        while (!posted || (m_paintedAt < 0 && now() - dueNs < 120000000000LL))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return (m_paintedAt - dueNs) / 1e6;
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Runs the events for a while (the background work after the keys).
    void idle(qint64 ns)
    {
        const qint64 until = now() + ns;
        while (now() < until)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_handled = true;
        return false;
    }

private:
    QWidget *m_target;
    QElapsedTimer m_clock;
    QTimer m_wake;
    bool m_handled = false;
    qint64 m_paintedAt = -1;
};

// Runs the events until the background work after loading (wrapping, colouring) is over: a
// second of quarter-second slices that each used less than a tenth of a core, three minutes at
// most. Returns the seconds it took.
double settle()
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(50);
    qint64 sliceStart = 0, quietSince = 0;
    double sliceCpu = bench::cpuSeconds();
    while (clock.nsecsElapsed() - quietSince < 1000000000LL && clock.nsecsElapsed() < 180000000000LL) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 now = clock.nsecsElapsed();
        if (now - sliceStart < 250000000LL)
            continue;
        const double cpuNow = bench::cpuSeconds();
        if (cpuNow - sliceCpu > 0.1 * (now - sliceStart) / 1e9)
            quietSince = now;
        sliceStart = now;
        sliceCpu = cpuNow;
    }
    return quietSince / 1e9;
}

struct KeyFigures
{
    QList<double> ms;
    double cpuPerKey = 0;
    double cpuAfter = 0;
};

// 120 keys, one every 60 ms, into the middle of the text; then 3 s of the events alone.
KeyFigures typeInto(KeyProbe &probe)
{
    KeyFigures f;
    const QString keys = QStringLiteral("teh quick brwn fox jumps ovr the lazy dgo ");
    constexpr qint64 kPace = 60000000LL;
    const qint64 start = probe.now() + kPace;
    const double cpu0 = bench::cpuSeconds();
    for (int i = 0; i < 120; ++i) {
        const QChar c = keys[i % keys.size()];
        f.ms << probe.press(start + i * kPace, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
    }
    probe.idle(kPace);
    const double cpu1 = bench::cpuSeconds();
    f.cpuPerKey = (cpu1 - cpu0) * 1000 / 120;
    probe.idle(3000000000LL);
    f.cpuAfter = bench::cpuSeconds() - cpu1;
    return f;
}

QString keyRow(const QString &who, KeyFigures f)
{
    std::sort(f.ms.begin(), f.ms.end());
    return QStringLiteral("%1: key to paint median %2 ms, worst %3 ms; CPU %4 ms per key, %5 s in the 3 s after")
        .arg(who)
        .arg(f.ms[f.ms.size() / 2], 0, 'f', 2)
        .arg(f.ms.last(), 0, 'f', 2)
        .arg(f.cpuPerKey, 0, 'f', 2)
        .arg(f.cpuAfter, 0, 'f', 2);
}

// A jump (Ctrl+End or Ctrl+Home), then arrow keys every 60 ms for 3 s: how long the jump took to be
// painted and the worst wait of a key after it.
QString jumpRow(const QString &who, KeyProbe &probe, int key)
{
    constexpr qint64 kPace = 60000000LL;
    const qint64 start = probe.now() + kPace;
    const double jump = probe.press(start, key, Qt::ControlModifier, QString());
    double worst = 0;
    for (int i = 1; i <= 50; ++i)
        worst = std::max(worst, probe.press(start + i * kPace, i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier, QString()));
    return QStringLiteral("%1: %2 painted in %3 ms, the next keys answered within %4 ms (goal 100)")
        .arg(who, key == Qt::Key_End ? QStringLiteral("Ctrl+End") : QStringLiteral("Ctrl+Home"))
        .arg(jump, 0, 'f', 1)
        .arg(worst, 0, 'f', 1);
}

// The rows of one editor: loading until settled, typing, then the two jumps.
void typingRows(const QString &who, KeyProbe &probe, qint64 bytes, double loaded)
{
    bench::report(who + QStringLiteral(", loaded and wrapped"), bytes, loaded);
    bench::report(keyRow(who, typeInto(probe)), bytes, 0);
    bench::report(jumpRow(who, probe, Qt::Key_End), bytes, 0);
    bench::report(jumpRow(who, probe, Qt::Key_Home), bytes, 0);
}

} // namespace

QUILLO_BENCH("editor-typing-50MB")
{
    // The 50 MB page in a shown 900x700 window, word wrap, colouring and live spelling on; typed in
    // the middle, then Ctrl+End and Ctrl+Home. Beside a bare QScintilla with the same lexer.
    privateFolders();
    AnswerOk answers;
    setPrompts(&answers);
    const QString page = QString::fromUtf8(bench::sampleHtml(50LL * 1024 * 1024));
    const qint64 bytes = page.size();
    {
        QsciScintilla bare;
        bare.resize(900, 700);
        bare.setUtf8(true);
        bare.setWrapMode(QsciScintilla::WrapWord);
        bare.SendScintilla(QsciScintillaBase::SCI_SETLEXERLANGUAGE, 0UL, "hypertext");
        bare.setText(page);
        bare.show();
        bare.setFocus();
        KeyProbe probe(&bare, &bare);
        const double loaded = settle();
        bare.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, bare.lines() / 2);
        probe.idle(500000000LL);
        typingRows(QStringLiteral("peer: bare QScintilla"), probe, bytes, loaded);
    }
    {
        TQLMain main;
        showAsPage(main);
        TzkRichEdit *editor = main.editor();
        Speller *speller = main.findChild<Speller *>();
        if (!speller->hasDictionary())
            bench::report(QStringLiteral("no Hunspell dictionary installed: live spelling is off"), 0, 0);
        editor->loadText(page);
        auto *sci = editor->findChild<QsciScintillaBase *>();
        KeyProbe probe(editor->focusWidget(), sci);
        const double loaded = settle();
        editor->setSelection(editor->lineStart(editor->lineCount() / 2), 0);
        editor->ensureCaretVisible();
        probe.idle(500000000LL);
        typingRows(QStringLiteral("facade in the window"), probe, bytes, loaded);
        editor->setModified(false);
    }
    setPrompts(nullptr);
}
