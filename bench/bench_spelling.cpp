// Spell checking: live checking while typing in a long page (only the lines edited and the part
// shown are checked), and the F7 walk over the whole page.
#include "Bench.h"

#include "app/Main.h"
#include "app/Settings.h"
#include "controls/zkRichEdit.h"
#include "platform/PromptService.h"
#include "spelling/LiveSpeller.h"
#include "spelling/SpellSession.h"
#include "spelling/Speller.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>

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
        // At the end of this block the window is destroyed while answers is still installed, so a
        // question asked on the way out needs no click.
        TQLMain main;
        main.resize(900, 700);
        main.show();
        main.UpdateTitle(QStringLiteral("bench.htm"), false);
        TzkRichEdit *editor = main.editor();
        Speller *speller = main.findChild<Speller *>();
        if (!speller->hasDictionary()) {
            bench::report(QStringLiteral("no Hunspell dictionary installed: skipped"), 0, 0);
            setPrompts(nullptr);
            return;
        }
        const QByteArray html = bench::sampleHtml(10LL * 1024 * 1024);
        editor->loadText(QString::fromUtf8(html));
        // The events and the check caused by loading are dealt with here, outside the timed keys.
        QApplication::processEvents();
        speller->live()->checkNow();
        // Returns the milliseconds of each key typed at pos. The jump to pos is drawn and checked
        // before the first timer starts. The typed text stays in the page, so each run works on a
        // slightly longer document than the one before.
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
                    // Letters all carry Key_A; the character inserted comes from the event's text.
                    // Only the blank gets its own key code.
                    QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
                    // The key goes to the child widget holding the editor's focus. sendEvent
                    // returns after the key is handled, so that work falls inside the timer.
                    QApplication::sendEvent(editor->focusWidget(), &press);
                    QApplication::processEvents(); // the facade's notices and the idle check
                    // Forces the check into this key's time instead of leaving it to a later idle
                    // moment.
                    speller->live()->checkNow();
                    ms << timer.nsecsElapsed() / 1e6;
                }
            }
            return ms;
        };
        {
            // Both options are switched off in a copy, and the configuration in force is kept in
            // on before setConfig replaces it, so the two rows after this block run with the
            // user-visible defaults back in place.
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
        // Clears the modified state left by the typing before the window is destroyed.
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
