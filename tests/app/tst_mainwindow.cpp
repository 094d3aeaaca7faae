// The main window's wiring: start-up, menus, real keys, settings across a restart, printing.
#include "app/AboutBox.h"
#include "app/AppIcon.h"
#include "app/Main.h"
#include "app/Settings.h"
#include "app/StatusPanel.h"
#include "editor/zkRichEdit.h"
#include "platform/AppPaths.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/IdleProbe.h"
#include "support/TextFit.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The text a PDF written by Qt shows: its glyph strings mapped back through the fonts' ToUnicode
// tables (one font is enough for these pages). Whitespace is dropped.
QString pdfText(const QString &path)
{
    // Works in two passes: the first gathers the glyph-to-character table from the raw file, the
    // second walks the streams and translates the glyph strings they show. The table is found by
    // pattern in the raw bytes, so it has to be stored uncompressed.
    const QByteArray pdf = TestEnv::readFile(path);
    QHash<uint, QChar> toUnicode;
    // Matches both forms of a range: "<from> <to> <first>", where the characters count up from
    // first, and "<from> <to> [<c1> <c2>]", which lists one character code per glyph.
    static const QRegularExpression range(QStringLiteral("<(\\w+)> <(\\w+)> (?:<(\\w+)>|\\[([^\\]]*)\\])"));
    for (auto match = range.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const auto m = match.next();
        const uint from = m.captured(1).toUInt(nullptr, 16);
        const uint to = m.captured(2).toUInt(nullptr, 16);
        if (m.capturedLength(3) > 0) {
            const uint first = m.captured(3).toUInt(nullptr, 16);
            // With <0003> <0005> <0041>, glyph 3 becomes A, glyph 4 becomes B and glyph 5 becomes
            // C.
            for (uint g = from; g <= to; ++g)
                toUnicode.insert(g, QChar(char16_t(first + g - from)));
        } else {
            const QStringList codes = m.captured(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Stops at the end of the list when it is shorter than the range. mid(1, 4) skips the
            // opening bracket, so "<0041>" is read as 0041.
            for (uint g = from; g <= to && int(g - from) < codes.size(); ++g)
                toUnicode.insert(g, QChar(char16_t(codes[int(g - from)].mid(1, 4).toUInt(nullptr, 16))));
        }
    }
    QString text;
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        // The filter is named in the dictionary just before the stream keyword, so 200 bytes back
        // are searched. A stream without it is read as it is.
        const bool compressed = pdf.mid(std::max<qsizetype>(0, at - 200), 200).contains("FlateDecode");
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        QByteArray body = pdf.mid(at, end - at);
        if (compressed) {
            // qUncompress wants the expected size in front of the data as four bytes, highest
            // first, which a PDF stream does not have. The size is guessed at twenty times the
            // packed length: for 100 bytes it is 2000, written as 00 00 07 D0.
            const quint32 guess = quint32(body.size()) * 20;
            QByteArray sized(4, 0);
            for (int i = 0; i < 4; ++i)
                sized[i] = char(guess >> (24 - 8 * i));
            body = qUncompress(sized + body);
        }
        for (auto match = shown.globalMatch(QString::fromLatin1(body)); match.hasNext();) {
            const QString glyphs = match.next().captured(1);
            // A glyph takes four hex digits, so "00030004" is glyphs 3 and 4. A glyph missing from
            // the table turns into a question mark, which makes a comparison fail instead of
            // losing the character silently.
            for (qsizetype i = 0; i + 4 <= glyphs.size(); i += 4)
                text += toUnicode.value(glyphs.mid(i, 4).toUInt(nullptr, 16), QLatin1Char('?'));
        }
        at = end;
    }
    // Callers must compare with text that has no spaces: "Bravo selected words" comes back as
    // "Bravoselectedwords".
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The first page's content stream that shows text, uncompressed.
QString pdfPageContent(const QString &path)
{
    // Returns the stream itself, with its positioning operators, where pdfText keeps just the
    // characters. The result is empty if no stream shows text, and the caller's pattern matches
    // then fail.
    const QByteArray pdf = TestEnv::readFile(path);
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        QByteArray body = pdf.mid(at, end - at);
        const quint32 guess = quint32(body.size()) * 20;
        QByteArray sized(4, 0);
        for (int i = 0; i < 4; ++i)
            sized[i] = char(guess >> (24 - 8 * i));
        // Nothing checks for compression here: data that does not unpack gives an empty array,
        // which holds no text operator and is passed over.
        const QByteArray plain = qUncompress(sized + body);
        if (plain.contains(" Tj"))
            return QString::fromLatin1(plain);
        at = end;
    }
    return {};
}

// Types a key script into the widget as a user does, each key's events (painting included) handled
// before the next key: "{Ctrl+A}" is one key with its modifiers, other text is typed.
void typeScript(QWidget *widget, const QString &script)
{
    // A token is either a key name in braces, caught in group 1, or a run of text up to the next
    // brace. An opening brace itself can therefore not be typed by a script.
    static const QRegularExpression token(QStringLiteral("\\{([^}]+)\\}|[^{]+"));
    for (auto match = token.globalMatch(script); match.hasNext();) {
        const auto m = match.next();
        if (m.capturedLength(1) == 0) {
            for (const QChar c : m.captured(0)) {
                QTest::keyClicks(widget, QString(c));
                QCoreApplication::processEvents();
            }
            continue;
        }
        // Only the first combination of the sequence is used, so a pair of braces must hold
        // exactly one key, under a name that QKeySequence understands.
        const QKeyCombination key = QKeySequence::fromString(m.captured(1))[0];
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }
}

} // namespace

// Each test builds a main window through WindowFixture, works it by keys, actions or direct calls,
// and reads back the editor, the status panels, the stored settings or a printed PDF. Values in
// settings() and the registry-like store must be set before makeWindow, because the window takes
// them up as it is built. Prompts are answered from a queue that has to be filled before the step
// that asks. QTRY checks are used where the window catches up later, plain checks where the result
// must be there at once.
class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithHtmlTemplate();
    void menusAndButtons();
    void doNothingKeys_data();
    void doNothingKeys();
    void editingKeys();
    void autoIndentOnEnter();
    void goToLineKey();
    void hintLine();
    void fontChangeIsNoEdit();
    void fontDialogOffersNoEffects();
    void missingFontGivesTheDesktopsFixedFont_data();
    void missingFontGivesTheDesktopsFixedFont();
    void statusPanelsShowTheirTexts();
    void cutMessageShowsWholeAndOutlivesHints();
    void narrowWindowDropsStatusPanelsFromTheRight();
    void narrowWindowMovesToolbarButtonsToTheOverflow_data();
    void narrowWindowMovesToolbarButtonsToTheOverflow();
    void toggleItemsShowATick();
    void newButtonLooksLikeTheOthers();
    void panelsUnderTheEditorAreTabs();
    void aboutBoxFits();
    void programIcon();
    void settingsSurviveRestart();
    void maximizedStartAndClose();
    void commandLineOpensFile();
    void workOffline();
    void printSelectionOnly();
    void printMarginsAreAThirdOfAnInch_data();
    void printMarginsAreAThirdOfAnInch();
    void idleWhateverTheDocument();
    void indicatorsFollowEditing_data();
    void indicatorsFollowEditing();
    void countIsOfDisplayedLines();
    void longDocumentLineIndicator();
    void longLinePageSaysWhatIsOff();
    void colouredTextKeepsItsAdvance_data();
    void colouredTextKeepsItsAdvance();

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

void TstMainWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
}

void TstMainWindow::cleanup()
{
    m_fixture.reset();
}

void TstMainWindow::startsWithHtmlTemplate()
{
    auto window = m_fixture->makeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor Quillo - Untitled.htm"));
    QCOMPARE(window->windowIconText(), QStringLiteral("Untitled.htm - Quillo"));
    QVERIFY(window->editor()->text().startsWith(QStringLiteral("<HTML>")));
    QCOMPARE(WindowFixture::panel(*window, 1), QStringLiteral(" Line 4/14"));
    QCOMPARE(WindowFixture::panel(*window, 2), QString());
    QVERIFY(!window->action(QStringLiteral("Undo1"))->isEnabled());
    QVERIFY(!window->action(QStringLiteral("Cut1"))->isEnabled());
    // The size of a window that finds no stored one; settingsSurviveRestart picks a different size
    // to tell the two apart.
    QCOMPARE(window->size(), QSize(584, 432));
}

void TstMainWindow::menusAndButtons()
{
    auto window = m_fixture->makeWindow();
    QStringList shown;
    // The menu bar also holds actions that are not visible, so the list is filtered before its
    // order is compared. The hidden menu is checked on its own below.
    for (QAction *top : window->menuBar()->actions()) {
        if (top->isVisible())
            shown << top->text();
    }
    QCOMPARE(shown, (QStringList{"&File", "&Edit", "&View", "Fo&rmat", "&Search", "&Insert", "T&ags", "&Characters",
                                 "&Tools", "&Window", "&Help"}));
    QVERIFY(!window->menu(TopMenu::Hidden)->menuAction()->isVisible());
    // The Window menu is visible but disabled while this is the only window.
    QVERIFY(!window->menu(TopMenu::Window)->menuAction()->isEnabled());
    QVERIFY(window->button(QStringLiteral("butWordwrap"))->isChecked());
    QVERIFY(window->isButtonVisible(QStringLiteral("butSpell")));
    QVERIFY(window->isButtonVisible(QStringLiteral("butSave")));
    QCOMPARE(window->action(QStringLiteral("Save1"))->toolTip(), QStringLiteral("Save"));
}

void TstMainWindow::doNothingKeys_data()
{
    // Ctrl+E is not among them: Tools > Expand Code Template comes first in menu order and takes it.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("Ctrl+J") << int(Qt::Key_J) << "PreventJustify1";
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "PreventLeft1";
}

void TstMainWindow::doNothingKeys()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    auto window = m_fixture->makeWindow();
    QCOMPARE(window->action(item)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(key)));
    TzkRichEdit *editor = window->editor();
    const QString before = editor->text();
    // A selection is set first because a key that slipped through to the editor could replace or
    // move it. Text, selection and the modified flag must all come out unchanged.
    editor->setSelection(10, 4);
    QTest::keyClick(editor->focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(editor->text(), before);
    QCOMPARE(editor->selStart(), 10);
    QCOMPARE(editor->selLength(), 4);
    QVERIFY(!editor->isModified());
}

void TstMainWindow::editingKeys()
{
    auto window = m_fixture->makeWindow();
    TzkRichEdit *editor = window->editor();
    // Key events go to the child that has the focus inside the editor, not to the editor widget
    // itself.
    QWidget *keys = editor->focusWidget();
    QTest::keyClick(keys, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor Quillo - Untitled.txt"));
    QTest::keyClicks(keys, QStringLiteral("hello world"));
    QCOMPARE(WindowFixture::panel(*window, 2), QStringLiteral(" Modified"));
    // Typing reports its change once the key event is finished.
    QTRY_VERIFY(window->action(QStringLiteral("Undo1"))->isEnabled());

    // In "hello world" position 6 and length 5 select "world". Cut and Copy become available with
    // a selection, and go back to disabled once the cut has removed it.
    editor->setSelection(6, 5);
    QTRY_VERIFY(window->action(QStringLiteral("Cut1"))->isEnabled());
    QVERIFY(window->button(QStringLiteral("butCopy"))->isEnabled());
    QTest::keyClick(keys, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("hello "));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
    QTRY_VERIFY(!window->action(QStringLiteral("Cut1"))->isEnabled());
    QVERIFY(window->action(QStringLiteral("Paste1"))->isEnabled());

    // Pasting at the very start also shows where the caret lands: behind the five inserted
    // characters, with nothing selected.
    editor->setSelection(0, 0);
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("worldhello "));
    QCOMPARE(editor->selStart(), 5);
    QCOMPARE(editor->selLength(), 0);

    // With nothing on the clipboard Ctrl+V does nothing at all.
    QGuiApplication::clipboard()->clear();
    QTRY_VERIFY(!window->action(QStringLiteral("Paste1"))->isEnabled());
    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("worldhello "));

    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor->selLength(), editor->textLength());
    // One undo takes back the paste and no more, leaving "hello ". The empty Ctrl+V and the Ctrl+A
    // in between must not have become undo steps of their own.
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("hello "));
}

void TstMainWindow::autoIndentOnEnter()
{
    settings().autoIndent = true;
    // With this start value the window opens an empty text document, so the editor's text is
    // exactly what the test types.
    settings().start = 0;
    auto window = m_fixture->makeWindow();
    TzkRichEdit *editor = window->editor();
    QWidget *keys = editor->focusWidget();
    QTest::keyClicks(keys, QStringLiteral("\t\tx"));
    QTest::keyClick(keys, Qt::Key_Return);
    // Return ends the line with CR LF and repeats the two leading tabs. Ctrl+Return, tried next,
    // adds a bare line break without the indent.
    QCOMPARE(editor->text(), QStringLiteral("\t\tx\r\n\t\t"));
    QTest::keyClick(keys, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("\t\tx\r\n\t\t\r\n"));
}

void TstMainWindow::goToLineKey()
{
    auto window = m_fixture->makeWindow();
    m_fixture->prompts().answerInput(QStringLiteral("5"));
    QTest::keyClick(window->editor()->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_fixture->prompts().asked().first().caption, QStringLiteral("Go To Line"));
    QCOMPARE(m_fixture->prompts().asked().first().text, QStringLiteral("Enter the line number to jump to:"));
    QTRY_COMPARE(WindowFixture::panel(*window, 1), QStringLiteral(" Line 5/14"));
}

void TstMainWindow::hintLine()
{
    auto window = m_fixture->makeWindow();
    QStatusTipEvent tip(QStringLiteral("Save the document"));
    QApplication::sendEvent(window->menuBar(), &tip);
    // The panel puts a space before the hint. An empty tip, which Qt sends when the pointer leaves
    // an item, clears the panel again.
    QCOMPARE(WindowFixture::panel(*window, 0), QStringLiteral(" Save the document"));
    QStatusTipEvent empty{QString()};
    QApplication::sendEvent(window->menuBar(), &empty);
    QCOMPARE(WindowFixture::panel(*window, 0), QString());
}

void TstMainWindow::fontChangeIsNoEdit()
{
    auto window = m_fixture->makeWindow();
    QFont font(QStringLiteral("DejaVu Sans Mono"), 12);
    // Checked from both sides: a new font must not mark an untouched document as modified, and a
    // second font change after typing must not wipe the mark that the typing has set.
    window->applyEditorFont(font);
    QVERIFY(!window->editor()->isModified());
    QCOMPARE(WindowFixture::panel(*window, 2), QString());
    QTest::keyClicks(window->editor()->focusWidget(), QStringLiteral("x"));
    font.setBold(true);
    window->applyEditorFont(font);
    QVERIFY(window->editor()->isModified());
    QCOMPARE(WindowFixture::panel(*window, 2), QStringLiteral(" Modified"));
    m_fixture->prompts().answerMessage(MsgNo);
}

void TstMainWindow::fontDialogOffersNoEffects()
{
    auto window = m_fixture->makeWindow();
    QStringList choices;
    // Stays at -1 if the dialog has no widget under the name looked up below. The later check
    // therefore fails only for a sample field that exists and has no height.
    int sampleHeight = -1;
    // Underline and strike-out, were they offered, would be taken as ticked.
    QTimer::singleShot(0, [&choices, &sampleHeight] {
        // This runs inside the dialog's own event loop. The timer has to be started before the
        // trigger, because trigger() does not return until the dialog is closed; for the same
        // reason the captured locals are still alive here.
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            if (box->isVisibleTo(dialog))
                choices << box->text();
        }
        if (auto *sample = dialog->findChild<QWidget *>(QStringLiteral("qt_fontDialog_sampleEdit")))
            sampleHeight = sample->height();
        QFont font(QStringLiteral("DejaVu Sans Mono"), 14);
        // Both effects are put into the dialog's font on purpose. The font that reaches the editor
        // must have dropped them while keeping the family and the size.
        font.setUnderline(true);
        font.setStrikeOut(true);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    window->action(QStringLiteral("SetFont1"))->trigger();
    QCOMPARE(choices, QStringList());
    QVERIFY2(sampleHeight != 0, "the sample shows");
    const QFont applied = window->editor()->editorFont();
    QCOMPARE(applied.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(applied.pointSize(), 14);
    QVERIFY(!applied.underline());
    QVERIFY(!applied.strikeOut());
}

void TstMainWindow::missingFontGivesTheDesktopsFixedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("installed");
    // This row needs a machine without the default family, and the test checks that before it
    // builds the window. Style is a set of bits: 1 is bold and 2 is italic.
    QTest::newRow("the default family") << Settings().fontName << Settings().fontSize << 0 << false;
    QTest::newRow("a missing family, bold") << "No Such Face Anywhere" << 20 << 1 << false;
    QTest::newRow("an installed family") << "DejaVu Sans Mono" << 13 << 2 << true;
}

void TstMainWindow::missingFontGivesTheDesktopsFixedFont()
{
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(bool, installed);
    // An installed family that is absent here is skipped, since the test would prove nothing. A
    // family that ought to be missing but is present fails instead.
    if (installed && !QFontDatabase::hasFamily(family))
        QSKIP("the family is not installed here");
    QVERIFY(installed || !QFontDatabase::hasFamily(family));
    settings().fontName = family;
    settings().fontSize = size;
    settings().fontStyle = style;
    auto window = m_fixture->makeWindow();
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont used = window->editor()->editorFont();
    // QFontInfo gives the family really in use, because the system's fixed font may be named by an
    // alias.
    QCOMPARE(used.family(), installed ? family : QFontInfo(fixed).family());
    // A missing family loses its size as well: 20 points bold becomes the desktop's fixed font at
    // the desktop's size. The bold and italic bits are kept in either case.
    QCOMPARE(used.pointSizeF(), installed ? qreal(size) : fixed.pointSizeF());
    QCOMPARE(used.bold(), bool(style & 1));
    QCOMPARE(used.italic(), bool(style & 2));
    // Set Font starts from the font in use.
    QFont offered;
    // The dialog is only read and then rejected, so the editor keeps its font. The timer has to be
    // started first, as the trigger below blocks until the dialog is closed.
    QTimer::singleShot(0, [&offered] {
        if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            offered = dialog->currentFont();
            dialog->reject();
        }
    });
    window->action(QStringLiteral("SetFont1"))->trigger();
    QCOMPARE(offered.family(), used.family());
    QCOMPARE(offered.pointSizeF(), used.pointSizeF());
}

void TstMainWindow::cutMessageShowsWholeAndOutlivesHints()
{
    auto window = m_fixture->makeWindow();
    window->resize(584, 300); // the first-start width
    auto *panel = window->findChild<TStatusPanel *>(QStringLiteral("StatPanel0"));
    QVERIFY(panel);
    const QString warning = QStringLiteral(" Saved as UTF-8: the text holds characters Windows-1252 cannot store");
    window->showStatus(warning);
    QTRY_VERIFY(panel->isCut());
    // The message is longer than the panel, and the window must not grow to make room for it.
    QCOMPARE(window->width(), 584);
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(panel, &tip);
    // The tooltip gives the full message without the leading space that the panel shows.
    QTRY_COMPARE(QToolTip::text(), warning.trimmed());
    // A menu hint takes the panel for a while; the warning comes back after it.
    QStatusTipEvent hint(QStringLiteral("Open an existing document"));
    QApplication::sendEvent(window.get(), &hint);
    QCOMPARE(panel->text(), QStringLiteral(" Open an existing document"));
    QStatusTipEvent gone{QString()};
    QApplication::sendEvent(window.get(), &gone);
    QCOMPARE(panel->text(), warning);
    // A short message fits and has no tooltip.
    window->showStatus(QStringLiteral(" Saved"));
    QTRY_VERIFY(!panel->isCut());
}

void TstMainWindow::narrowWindowDropsStatusPanelsFromTheRight()
{
    auto window = m_fixture->makeWindow();
    // Gives one digit per panel, left to right: "11000" means that panels 0 and 1 are visible and
    // 2 to 4 are not.
    const auto shown = [&window] {
        QString panels;
        for (int i = 0; i < 5; ++i)
            panels += window->findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(i))->isVisible() ? '1' : '0';
        return panels;
    };
    window->resize(800, 300);
    QTRY_COMPARE(shown(), QStringLiteral("11111"));
    window->resize(150, 150);
    // The window may not shrink all the way to 150, so the check allows a status bar of up to 200
    // pixels. Panel 0 must still be visible then and panel 4 must not.
    QTRY_VERIFY(window->statusBar()->width() <= 200);
    QTRY_COMPARE(shown().left(1), QStringLiteral("1"));
    QTRY_VERIFY2(shown().endsWith(QLatin1String("0")), qPrintable(shown()));
    // What shows is whole panels side by side, never over each other.
    int right = 0;
    for (int i = 1; i < 5; ++i) {
        QLabel *panel = window->findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(i));
        if (!panel->isVisible())
            continue;
        // QRect::right() is the last pixel inside the panel: one at x 10 with a width of 40 ends
        // at 49. The next visible panel may not begin left of that pixel.
        QVERIFY(panel->x() >= right);
        right = panel->geometry().right();
        QVERIFY(right < window->statusBar()->width());
    }
    window->resize(800, 300);
    QTRY_COMPARE(shown(), QStringLiteral("11111"));
}

void TstMainWindow::narrowWindowMovesToolbarButtonsToTheOverflow_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("400 px") << 400;
    QTest::newRow("150 px") << 150;
}

void TstMainWindow::narrowWindowMovesToolbarButtonsToTheOverflow()
{
    QFETCH(int, width);
    auto window = m_fixture->makeWindow();
    // The list of buttons is taken while the toolbar is wide, as the reference for what must later
    // be either visible or in the overflow. The name prefix keeps Qt's own overflow button out of
    // it.
    window->resize(1000, 300);
    QToolBar *toolBar = window->findChild<QToolBar *>(QStringLiteral("TBToolbar2"));
    QVERIFY(toolBar);
    QTRY_VERIFY(toolBar->width() >= 900);
    QStringList shown;
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(QLatin1String("but")) && button->isVisible())
            shown << button->objectName();
    }
    QVERIFY(shown.size() > 8);
    window->resize(width, 300);
    // The window may refuse to go below its minimum size, so the toolbar is held to the larger of
    // that and the requested width. For the 150 pixel row the minimum may well be what counts.
    QTRY_VERIFY(toolBar->width() <= qMax(width, window->minimumSizeHint().width()));
    QCoreApplication::processEvents();
    // A button that does not fit goes whole into the overflow, never squeezed (icon and arrow alike).
    const auto *overflow = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    int inOverflow = 0;
    for (const QString &name : std::as_const(shown)) {
        const QAbstractButton *button = window->button(name);
        // A button may be hidden only if the overflow button is there to reach it.
        if (!button->isVisible()) {
            QVERIFY2(overflow && overflow->isVisible(), qPrintable(name));
            ++inOverflow;
            continue;
        }
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(name).arg(button->width()).arg(button->sizeHint().width())));
        QVERIFY2(button->geometry().right() < toolBar->width(), qPrintable(name));
    }
    // Without a single button in the overflow the loop above would pass without having tested
    // anything.
    QVERIFY(inOverflow > 0);
    window->resize(1000, 300);
    for (const QString &name : std::as_const(shown))
        QTRY_VERIFY2(window->button(name)->isVisible(), qPrintable(name));
}

void TstMainWindow::statusPanelsShowTheirTexts()
{
    WideApplicationFont wide;
    auto window = m_fixture->makeWindow();
    window->resize(1000, 500);
    QTest::keyClicks(window->editor()->focusWidget(), QStringLiteral("X"));
    QCOMPARE(WindowFixture::panel(*window, 2), QStringLiteral(" Modified"));
    QCOMPARE(WindowFixture::panel(*window, 3), QStringLiteral(" CAPS "));
    for (const QString &hint : {QStringLiteral(" Insert the current time and date"),
                                QStringLiteral(" Unsaved document! Relative path may be incorrect.")}) {
        window->showStatus(hint);
        // Layout changes are posted, not done at once. Delivering them here makes the measured
        // widths those of the hint just shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList cut = cutOffTexts(window->statusBar());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // In a narrow window the hint is cut, and neither widens the window nor pushes the other panels.
    window->resize(584, 432);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int narrow = window->width();
    // Widths of panels 1 to 4, taken before the long hint. Panel 0 is left out because it is the
    // one that shows the hint; panel i is at index i - 1.
    QList<int> widths;
    for (int i = 1; i < 5; ++i)
        widths << window->findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(i))->width();
    window->showStatus(QStringLiteral(" A hint far longer than the window is wide ").repeated(8));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->width(), narrow);
    for (int i = 1; i < 5; ++i)
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("StatPanel%1").arg(i))->width(), widths[i - 1]);
    m_fixture->prompts().answerMessage(MsgNo);
}

void TstMainWindow::toggleItemsShowATick()
{
    auto window = m_fixture->makeWindow();
    // A ticked item whose icon shows in the menu gets no check mark in this style.
    QStringList toggles;
    // Looks at every action of the window instead of a fixed list, so a toggle added later is
    // covered too. Actions that open a menu are left out.
    for (QAction *item : window->findChildren<QAction *>()) {
        if (item->isCheckable() && !item->isSeparator() && !item->menu()) {
            toggles << item->objectName();
            QVERIFY2(!item->isIconVisibleInMenu(), qPrintable(item->objectName()));
        }
    }
    // Two known toggles must be among those found, which guards against a search that finds
    // nothing and passes.
    QVERIFY(toggles.contains(QStringLiteral("WordWrap1")));
    QVERIFY(toggles.contains(QStringLiteral("WorkOffline1")));
    QAbstractButton *wrap = window->button(QStringLiteral("butWordwrap"));
    QVERIFY(!wrap->icon().isNull());
    QVERIFY(wrap->isChecked());
    // Triggering the menu item must also release the toolbar button, so the two always show the
    // same state.
    window->action(QStringLiteral("WordWrap1"))->trigger();
    QVERIFY(!wrap->isChecked());
}

void TstMainWindow::newButtonLooksLikeTheOthers()
{
    auto window = m_fixture->makeWindow();
    // The mean colour of an icon's visible pixels: a greyed or foreign icon stands out from its row.
    const auto tone = [](const QIcon &icon) {
        const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        double weight = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Lightness is weighted by opacity, so transparent pixels do not count. An opaque
                // pixel of 0.2 and a half-transparent one of 0.8 give (0.2 + 0.4) / 1.5 = 0.4.
                sum += c.alphaF() * c.lightnessF();
                weight += c.alphaF();
            }
        }
        // An icon with no visible pixel gives -1. The Open icon is checked to be at least 0, so an
        // empty icon beside it always differs by more than 0.15 and fails.
        return weight > 0 ? sum / weight : -1.0;
    };
    const double open = tone(window->button(QStringLiteral("butOpen"))->icon());
    QVERIFY(open >= 0);
    for (const char *name : {"butNew", "butSave", "butPrint", "butUndo", "butCut", "butCopy", "butPaste"}) {
        const double other = tone(window->button(QLatin1String(name))->icon());
        QVERIFY2(std::abs(other - open) < 0.15, qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(name)).arg(other).arg(open)));
    }
    for (const char *item : {"NewHTML1", "New1"})
        QVERIFY2(std::abs(tone(window->action(QLatin1String(item))->icon()) - open) < 0.15, item);
}

void TstMainWindow::panelsUnderTheEditorAreTabs()
{
    // The features' lists under the editor (Markup Check, Find in Files) take the whole width.
    auto window = m_fixture->makeWindow();
    const QList<QDockWidget *> panels = window->findChildren<QDockWidget *>();
    // With a single panel the tab check would pass trivially, as it would expect no neighbours at
    // all.
    QVERIFY(panels.size() >= 2);
    window->show();
    for (QDockWidget *panel : panels)
        panel->show();
    for (QDockWidget *panel : panels) {
        QCOMPARE(window->dockWidgetArea(panel), Qt::BottomDockWidgetArea);
        // The list does not contain the panel itself. Being tabbed with all the others means one
        // fewer than the total.
        QCOMPARE(window->tabifiedDockWidgets(panel).size(), panels.size() - 1);
    }
}

void TstMainWindow::aboutBoxFits()
{
    WideApplicationFont wide;
    auto window = m_fixture->makeWindow();
    TAboutBox box(window.get());
    box.show();
    // The box must be on screen and laid out before its texts are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList cut = cutOffTexts(&box);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TstMainWindow::programIcon()
{
    // The icon is drawn from the program's own picture (an empty icon would need the SVG support).
    const QImage drawn = quilloIcon().pixmap(48, 48).toImage();
    QVERIFY(!drawn.isNull());
    QVERIFY(drawn.pixelColor(24, 24).alpha() > 0);
    auto window = m_fixture->makeWindow();
    // Compares pixels, not just the presence of an icon, so the window must use the same picture.
    QCOMPARE(window->windowIcon().pixmap(48, 48).toImage(), drawn);
    TAboutBox box(window.get());
    const auto *picture = box.findChild<QLabel *>(QStringLiteral("ProgramIcon"));
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
}

void TstMainWindow::settingsSurviveRestart()
{
    {
        // The window lives in an inner block so that it is closed and gone before the second one
        // starts. Closing is what writes the settings.
        auto window = m_fixture->makeWindow();
        QFont font(QStringLiteral("DejaVu Serif"), 13);
        font.setItalic(true);
        window->applyEditorFont(font);
        window->action(QStringLiteral("WordWrap1"))->trigger();
        window->action(QStringLiteral("StatusBar1"))->trigger();
        window->resize(640, 480);
        QVERIFY(window->close());
    }
    // Puts the settings in memory back to their defaults. What the second window shows can then
    // come only from the store.
    settings() = Settings{};
    auto window = m_fixture->makeWindow();
    QCOMPARE(window->editor()->editorFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(window->editor()->editorFont().pointSize(), 13);
    QVERIFY(window->editor()->editorFont().italic());
    QVERIFY(!window->editor()->wordWrap());
    QVERIFY(!window->action(QStringLiteral("WordWrap1"))->isChecked());
    QVERIFY(!window->button(QStringLiteral("butWordwrap"))->isChecked());
    QVERIFY(!window->action(QStringLiteral("StatusBar1"))->isChecked());
    QCOMPARE(window->size(), QSize(640, 480));
}

void TstMainWindow::maximizedStartAndClose()
{
    {
        // The stored size differs from the default one, and this key object ends before the window
        // is built and reads it.
        SettingsKey key(SettingsKeys::path(), true);
        key.writeDword(QStringLiteral("Max"), 1);
        key.writeDword(QStringLiteral("Width"), 700);
        key.writeDword(QStringLiteral("Height"), 500);
    }
    {
        auto window = m_fixture->makeWindow();
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(window->close());
    }
    SettingsKey key(SettingsKeys::path(), false);
    QCOMPARE(key.readDword(QStringLiteral("Max")), std::optional<quint32>(1));
    // Closing while maximised must keep the stored normal size, not replace it with the size of
    // the maximised window.
    QCOMPARE(key.readDword(QStringLiteral("Width")), std::optional<quint32>(700));
    QCOMPARE(key.readDword(QStringLiteral("Height")), std::optional<quint32>(500));
}

void TstMainWindow::commandLineOpensFile()
{
    const QString path = m_fixture->env().writeFile(QStringLiteral("My Pages/page one.txt"), "text\n");
    const QString folder = m_fixture->env().path(QStringLiteral("My Pages"));
    // The path arrives split at the space, as when it is typed without quotes: ".../My Pages/page"
    // and "one.txt" have to be joined again with a space between them.
    auto window = m_fixture->makeWindow({folder + QStringLiteral("/page"), QStringLiteral("one.txt")});
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor Quillo - page one.txt"));
    // The file ends its line with LF and the editor holds CR LF. This conversion on loading must
    // not count as a modification.
    QCOMPARE(window->editor()->text(), QStringLiteral("text\r\n"));
    QCOMPARE(window->doc().fileName, path);
    QVERIFY(!window->editor()->isModified());
}

void TstMainWindow::workOffline()
{
    auto window = m_fixture->makeWindow();
    QAction *offline = window->action(QStringLiteral("WorkOffline1"));
    // The offline state is a file in the configuration folder: present means offline. Other
    // instances share it, so removing it below has the same effect as another window going online.
    const QString flag = AppPaths::configFolder() + QStringLiteral("/offline");
    QSignalSpy changes(&window->events(), &FeatureEvents::offlineChanged);
    offline->trigger();
    QVERIFY(QFileInfo::exists(flag));
    QVERIFY(window->button(QStringLiteral("butOffline"))->isChecked());
    QCOMPARE(changes.size(), 1);
    // Another instance going online: the tick follows within the polling interval.
    QVERIFY(QFile::remove(flag));
    QTRY_VERIFY_WITH_TIMEOUT(!offline->isChecked(), 5000);
    // The change noticed by polling must be announced through the same signal as a click, this
    // time with false.
    QCOMPARE(changes.last().first().toBool(), false);
}

void TstMainWindow::printSelectionOnly()
{
    auto window = m_fixture->makeWindow();
    window->editor()->loadText(QStringLiteral("Alpha first line\r\nBravo selected words\r\nCharlie last line"));
    // "Alpha first line" is 16 characters and its CR LF two more, so the second line starts at 18
    // and is 20 characters long.
    window->editor()->setSelection(18, 20);
    QCOMPARE(window->editor()->selectedText(), QStringLiteral("Bravo selected words"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_fixture->env().path(QStringLiteral("out.pdf"));
    printer.setOutputFileName(pdf);
    window->printDocument(printer, true);
    const QString text = pdfText(pdf);
    QCOMPARE(text, QStringLiteral("Bravoselectedwords"));
}

void TstMainWindow::printMarginsAreAThirdOfAnInch_data()
{
    QTest::addColumn<int>("resolution");
    // The margin has to come out the same in points at each resolution, though the printer units
    // behind it differ by a factor of more than sixteen.
    for (int dpi : {72, 96, 300, 600, 1200})
        QTest::addRow("%d dpi", dpi) << dpi;
}

void TstMainWindow::printMarginsAreAThirdOfAnInch()
{
    QFETCH(int, resolution);
    auto window = m_fixture->makeWindow();
    window->editor()->loadText(QStringLiteral("Alpha one line\r\nBravo"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(resolution);
    const QString path = m_fixture->env().path(QStringLiteral("out.pdf"));
    printer.setOutputFileName(path);
    window->printDocument(printer, false);
    QCOMPARE(pdfText(path), QStringLiteral("AlphaonelineBravo"));

    // Where the page's text goes, in points from the page's top left corner: the text area's origin
    // and size (the transformation from printer units and the clip that follows it), and the offset
    // of the first glyph in it.
    const QString page = pdfPageContent(path);
    // In "a 0 0 d e f cm", a is the scale from printer units to points, and e and f are the origin
    // of the text area on the page.
    static const QRegularExpression placed(QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm"));
    static const QRegularExpression clip(QStringLiteral("0 0 m\\s+([\\d.]+) 0 l\\s+[\\d.]+ ([\\d.]+) l"));
    static const QRegularExpression glyph(QStringLiteral("Tm\\s+([-\\d.]+) ([-\\d.]+) Td"));
    const auto transform = placed.match(page);
    const auto area = clip.match(page);
    const auto first = glyph.match(page);
    QVERIFY2(transform.hasMatch() && area.hasMatch() && first.hasMatch(), qPrintable(page.left(400)));
    const double scale = transform.captured(1).toDouble();
    const double pageWidth = 595;
    const double pageHeight = 842;
    // The first glyph's own offset is added, so any indent inside the text area counts towards the
    // left margin.
    const double left = transform.captured(3).toDouble() + scale * first.captured(1).toDouble();
    // PDF measures upwards from the bottom edge, so the distance from the top is the page height
    // less the origin.
    const double top = pageHeight - transform.captured(4).toDouble();
    // With a scale of 0.12, a text area 4558 units wide is about 547 points. If it starts at 24,
    // then 595 - 24 - 547 leaves 24 on the right.
    const double right = pageWidth - transform.captured(3).toDouble() - scale * area.captured(1).toDouble();
    const double bottom = pageHeight - top - scale * area.captured(2).toDouble();
    // A point is 1/72 inch, so a third of an inch is 24 points. Half a point is allowed for
    // rounding to printer units.
    const double third = 72.0 / 3;
    for (const double margin : {left, top, right, bottom})
        QVERIFY2(std::abs(margin - third) < 0.5, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
}

void TstMainWindow::idleWhateverTheDocument()
{
    settings().start = 0;
    const QString notes = m_fixture->env().writeFile(QStringLiteral("notes.txt"), "one\ntwo\n");
    auto window = m_fixture->makeWindow();
    // The event loop sleeps between the window's own timers (clock, offline poll, caret).
    const auto idleTimers = [] {
        // The first 300 milliseconds are thrown away so that work left over from the last step can
        // settle. Only the events of the following half second count.
        timerEventsDuring(300);
        return timerEventsDuring(500);
    };
    QVERIFY2(idleTimers() < 20, "untitled text document");
    QTest::keyClicks(window->editor()->focusWidget(), QStringLiteral("typed"));
    QVERIFY2(idleTimers() < 20, "typed into the untitled text document");
    // The typed text is unsaved, so the answer to the save question has to be waiting before
    // another document is opened.
    m_fixture->prompts().answerMessage(MsgNo);
    window->OpenDocument(notes);
    QVERIFY2(idleTimers() < 20, "text file");
    window->NewHTML1Click();
    QVERIFY2(idleTimers() < 20, "HTML document");
    // Goes back to a text document after the HTML one, so that work begun for the HTML page is
    // caught if it keeps running.
    window->New1Click();
    QVERIFY2(idleTimers() < 20, "text document after an HTML one");
}

void TstMainWindow::colouredTextKeepsItsAdvance_data()
{
    QTest::addColumn<int>("fontStyle");
    QTest::newRow("regular") << 0;
    QTest::newRow("bold") << 1;
}

void TstMainWindow::colouredTextKeepsItsAdvance()
{
    // In a monospaced font every character of a coloured page advances the caret by the same
    // width: a tag drawn over its neighbour, or a gap, moves the positions after it.
    QFETCH(int, fontStyle);
    settings().fontName = QStringLiteral("DejaVu Sans Mono");
    settings().fontSize = 12;
    settings().fontStyle = fontStyle;
    const QStringList lines{QStringLiteral("<p>a b</p>"), QStringLiteral("<?php echo 1; ?>"),
                            QStringLiteral("<a href=\"x.htm\">link &amp; text</a> <!-- c -->")};
    const QString page = m_fixture->env().writeFile(QStringLiteral("page.htm"), lines.join(QLatin1Char('\n')).toUtf8());
    auto window = m_fixture->makeWindow({page});
    TzkRichEdit *editor = window->editor();
    // Built from the same settings as the editor's font, so that the expected width is measured on
    // the same face and weight.
    QFont font(settings().fontName, settings().fontSize);
    font.setBold(fontStyle == 1);
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('x'));
    int lineStart = 0;
    for (const QString &line : lines) {
        editor->setSelection(lineStart, 0);
        // Positions are taken relative to the caret at the start of the line, which removes the
        // editor's margin from the sum.
        const int x0 = editor->caretRect().x();
        for (int i = 1; i <= line.size(); ++i) {
            editor->setSelection(lineStart + i, 0);
            const int x = editor->caretRect().x();
            // The caret position is a whole number while the advance may be a fraction. With 9.6
            // pixels per character, the third position is 28.8, and 28 and 29 both pass.
            QVERIFY2(qAbs(x - x0 - i * advance) <= 1.0,
                     qPrintable(QStringLiteral("\"%1\" at %2: %3 px, not %4").arg(line).arg(i).arg(x - x0).arg(i * advance)));
        }
        // The editor joins lines with CR LF, two characters. The first line has 10, so the second
        // one starts at 12.
        lineStart += int(line.size()) + 2;
    }
}

void TstMainWindow::indicatorsFollowEditing_data()
{
    QTest::addColumn<QString>("keys"); // typed into a new text document
    QTest::addColumn<QString>("linePanel");
    QTest::addColumn<bool>("cutEnabled");
    QTest::newRow("a, Return, b") << "a{Return}b" << " Line 2/2" << false;
    QTest::newRow("four lines, Ctrl+A, Delete") << "a{Return}b{Return}c{Return}d{Ctrl+A}{Delete}" << " Line 1/1" << false;
    QTest::newRow("typed over a selection") << "hello{Ctrl+A}x" << " Line 1/1" << false;
    // The only row that ends with a selection, and so the only one where Cut and Copy must be
    // enabled.
    QTest::newRow("Shift+Left selects") << "a{Return}bc{Shift+Left}" << " Line 2/2" << true;
    QTest::newRow("Up") << "a{Return}b{Return}c{Up}" << " Line 2/3" << false;
    QTest::newRow("Backspace joins two lines") << "a{Return}b{Home}{Backspace}" << " Line 1/1" << false;
    QTest::newRow("Delete joins two lines") << "a{Return}b{Up}{End}{Delete}" << " Line 1/1" << false;
    QTest::newRow("Ctrl+Z") << "a{Return}{Ctrl+Z}" << " Line 1/1" << false;
}

void TstMainWindow::indicatorsFollowEditing()
{
    QFETCH(QString, keys);
    QFETCH(QString, linePanel);
    QFETCH(bool, cutEnabled);
    auto window = m_fixture->makeWindow();
    QWidget *editor = window->editor()->focusWidget();
    // The script starts with the key for a new text document, so the line counts do not include
    // the lines of the HTML template.
    typeScript(editor, QStringLiteral("{Ctrl+Shift+N}") + keys);
    // No waiting here: typeScript handles the events after each key, so the panel must be right as
    // soon as the last key is done. A delayed update would fail.
    QCOMPARE(WindowFixture::panel(*window, 1), linePanel);
    // Cut and Copy exist twice as actions, and both copies must follow the selection.
    for (const char *name : {"Cut1", "Copy1", "Cut2", "Copy2"})
        QCOMPARE(window->action(QLatin1String(name))->isEnabled(), cutEnabled);
    m_fixture->prompts().answerMessage(MsgNo);
}

void TstMainWindow::countIsOfDisplayedLines()
{
    // A first line of about two and a half window widths wraps to three displayed lines, whatever
    // the exact break points: with two short lines after it the count is 5.
    settings().fontName = QStringLiteral("DejaVu Sans Mono");
    settings().fontSize = 10;
    // The number of characters that fit across the window. At 8 pixels each that is 73, and the
    // loop below then stops at 185 bytes, the first multiple of five not below 182.
    const int perRow = 584 / QFontMetrics(QFont(settings().fontName, settings().fontSize)).horizontalAdvance(QLatin1Char('x'));
    QByteArray first;
    while (first.size() < perRow * 5 / 2)
        first += "word ";
    const QString path = m_fixture->env().writeFile(QStringLiteral("wrapped.txt"), first + "\nsecond\nthird");
    auto window = m_fixture->makeWindow();
    window->OpenDocument(path);
    // The lines are wrapped when they are first painted.
    QTRY_COMPARE(WindowFixture::panel(*window, 1), QStringLiteral(" Line 1/5"));
    typeScript(window->editor()->focusWidget(), QStringLiteral("{Ctrl+End}"));
    QCOMPARE(WindowFixture::panel(*window, 1), QStringLiteral(" Line 5/5"));
}

void TstMainWindow::longDocumentLineIndicator()
{
    // Ctrl+End in a long word-wrapped text: the caret goes to the end at once, the count of
    // displayed lines follows as the background wrapping goes on, and the panel is as wide as
    // its text.
    QByteArray text;
    for (int i = 0; i < 120000; ++i)
        text += "line\n";
    // One last line without a line break, long enough to wrap. It makes the displayed lines
    // outnumber the document's own 120001.
    for (int i = 0; i < 8; ++i)
        text += "a last line long enough to wrap in the window, word after word, ";
    const QString path = m_fixture->env().writeFile(QStringLiteral("long.txt"), text);
    auto window = m_fixture->makeWindow();
    window->OpenDocument(path);
    typeScript(window->editor()->focusWidget(), QStringLiteral("{Ctrl+End}"));
    // Checked without waiting: the caret must not depend on the wrapping having reached the end.
    QCOMPARE(window->editor()->selStart(), window->editor()->textLength());
    // The digits after the prefix are left open, because how often the last line wraps depends on
    // the font.
    QTRY_VERIFY(WindowFixture::panel(*window, 1).startsWith(QStringLiteral(" Line 12000")));
    const QLabel *label = window->findChild<QLabel *>(QStringLiteral("StatPanel1"));
    QTRY_VERIFY(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()));
    // mid(6) cuts off " Line ", which leaves the two numbers around the slash. With the caret on
    // the last displayed line they must be equal.
    const QStringList numbers = WindowFixture::panel(*window, 1).mid(6).split(QLatin1Char('/'));
    QCOMPARE(numbers.value(0), numbers.value(1));
    // Without wrapping the count would be exactly 120001, so a larger number proves that the last
    // line was counted as several.
    QVERIFY(numbers.value(1).toInt() > 120001);
}

void TstMainWindow::longLinePageSaysWhatIsOff()
{
    // A page with a line past the control's limits: the status bar says what is off, the line
    // indicator counts the page's own lines, and the next document is back to normal.
    const QString longPath = m_fixture->env().writeFile(
        QStringLiteral("minified.htm"), "<p>" + QByteArray(TzkRichEdit::kLongLineBytes, 'x') + "</p>\nsecond");
    const QString longerPath = m_fixture->env().writeFile(
        QStringLiteral("huge.htm"), "<p>" + QByteArray(TzkRichEdit::kLongLineBytes + 32, 'x') + "</p>");
    const QString shortPath = m_fixture->env().writeFile(QStringLiteral("short.htm"), "<p>short</p>");
    auto window = m_fixture->makeWindow();
    // The tags add seven bytes to each long line. The first page is thus at the limit plus 7, past
    // the first limit but not the second at plus 16; the second page, at plus 39, is past both.
    window->editor()->setLongLineLimits({TzkRichEdit::kLongLineBytes, TzkRichEdit::kLongLineBytes + 16});
    window->OpenDocument(longPath);
    QVERIFY(window->editor()->longLines());
    QCOMPARE(WindowFixture::panel(*window, 0), QStringLiteral(" Long lines: no colouring or live spelling"));
    // The first line would wrap many times over, but the count is 2, one for each line of the
    // file.
    QTRY_COMPARE(WindowFixture::panel(*window, 1), QStringLiteral(" Line 1/2"));
    window->OpenDocument(longerPath);
    QVERIFY(window->editor()->longLinesUnwrapped());
    QCOMPARE(WindowFixture::panel(*window, 0), QStringLiteral(" Long lines: no wrap, colouring or live spelling"));
    // A short page after the long ones must reset both the control and the message, so that
    // neither carries over to the next document.
    window->OpenDocument(shortPath);
    QVERIFY(!window->editor()->longLines());
    QCOMPARE(WindowFixture::panel(*window, 0), QString());
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
