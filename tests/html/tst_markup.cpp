// The Tags, Characters and Time & Date commands over the editing interface: (text with selection,
// settings) -> (text with selection).
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/MarkupCommands.h"
#include "support/MarkedText.h"
#include "support/TestCases.h"

#include <QtTest>

namespace {

/** Settings from a list of flag names; everything else at its default. */
Settings settingsFrom(const QString &flags)
{
    Settings s;
    // Skipping empty parts makes an empty flag string an empty list, which turns all four switches
    // off. "lower closep" turns on lower-case tags and the closing P tag; words that match none of
    // the four names have no effect.
    const QStringList names = flags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    s.lowercaseTags = names.contains(QLatin1String("lower"));
    s.xmlClosing = names.contains(QLatin1String("xmlclose"));
    s.divCenter = names.contains(QLatin1String("divcenter"));
    s.closePTag = names.contains(QLatin1String("closep"));
    return s;
}

const QString kScript = QStringLiteral(
    "<SCRIPT LANGUAGE=\"JavaScript\" TYPE=\"text/javascript\">\r\n<!--\r\n|\r\n//-->\r\n</SCRIPT>");
const QString kStyle = QStringLiteral("<STYLE TYPE=\"text/css\">\r\n<!--\r\n|\r\n-->\r\n</STYLE>");

} // namespace

// Tests the commands on an in-memory editor: a marked text goes in, a command runs, and the marked
// text that comes out is compared. Most expectations sit in tables, one of them loaded from
// outside the code, and a new editor is made per test run, so nothing carries over from row to
// row.
class TstMarkup : public QObject
{
    Q_OBJECT

private slots:
    void command_data();
    void command();
    void unknownItemChangesNothing();
    void blockCaretOffsets();
    void languageCharacter_data();
    void languageCharacter();
    void languageMenuOrder();
    void timeDate_data();
    void timeDate();
    void insertTimeDateAtCaret();
};

void TstMarkup::command_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The values have to follow the order of the addColumn() calls. The case name becomes the row
    // name, so a failure can be traced back to its case.
    for (const TestCase &c : loadTestCases(QStringLiteral("markup/command"), {"item", "flags", "before", "after"}))
        QTest::newRow(qPrintable(c.name)) << c.text("item") << c.text("flags") << c.text("before") << c.text("after");
}

// Beyond the resulting text, this holds each command to three rules: it reports that it knew the
// item, it leaves no repaint suspension behind, and it can be undone in one step.
void TstMarkup::command()
{
    QFETCH(QString, item);
    QFETCH(QString, flags);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, before);
    QVERIFY(runMarkupCommand(editor, item, settingsFrom(flags)));
    QCOMPARE(marked::show(editor), after);
    QCOMPARE(editor.repaintSuspended(), 0);
    QVERIFY(editor.canUndo());
    // A single undo has to bring back the whole text, so a command that inserts in two places must
    // group its changes.
    editor.undo();
    // Removing the marks from the input gives the plain text that was loaded: a[b]c becomes abc.
    // The characters [ ] and | therefore cannot appear as ordinary text in a case.
    QCOMPARE(editor.text(), before.remove(QRegularExpression(QStringLiteral("[\\[\\]|]"))));
}

void TstMarkup::unknownItemChangesNothing()
{
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("a[b]c"));
    // This item name is not one the function handles. It must return false and leave text,
    // selection and modified state alone, so that a caller can tell the command did not run.
    QVERIFY(!runMarkupCommand(editor, u"Anchor1", Settings()));
    QCOMPARE(marked::show(editor), QStringLiteral("a[b]c"));
    QVERIFY(!editor.isModified());
}

void TstMarkup::blockCaretOffsets()
{
    // The caret offsets are fixed numbers: they must match the literals of both tag cases.
    MemoryEditor editor;
    for (const char *item : {"ScriptBlock1", "StyleBlock1"}) {
        for (const bool lower : {false, true}) {
            Settings s;
            s.lowercaseTags = lower;
            // Reloading clears what the previous round inserted, since the one editor serves all
            // four combinations. The caret at 1 is behind the x, so the block does not start at
            // offset 0 and a caret computed from the start of the text would be wrong.
            editor.loadText(QStringLiteral("x"));
            editor.setSelection(1, 0);
            QVERIFY(runMarkupCommand(editor, QString::fromLatin1(item), s));
            const int line = editor.lineFromPosition(editor.selStart());
            QCOMPARE(line, 2);
            QCOMPARE(editor.selStart(), editor.lineStart(line));
            QVERIFY(editor.lineText(line).isEmpty());
            QCOMPARE(editor.lineText(line - 1), QStringLiteral("<!--"));
        }
    }
}

// A code packs two character numbers as lower times 1000 plus upper: 224192 gives 224 normally and
// 192 with Shift. Where both halves are equal, as in 223223, Shift changes nothing.
void TstMarkup::languageCharacter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::newRow("a grave") << 224192 << int(Qt::NoModifier) << QStringLiteral("x&#224;|y");
    QTest::newRow("a grave with shift") << 224192 << int(Qt::ShiftModifier) << QStringLiteral("x&#192;|y");
    QTest::newRow("control alone is no shift") << 224192 << int(Qt::ControlModifier) << QStringLiteral("x&#224;|y");
    QTest::newRow("sharp s with shift") << 223223 << int(Qt::ShiftModifier | Qt::ControlModifier)
                                        << QStringLiteral("x&#223;|y");
    QTest::newRow("inverted exclamation") << 161161 << int(Qt::NoModifier) << QStringLiteral("x&#161;|y");
}

void TstMarkup::languageCharacter()
{
    QFETCH(int, code);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("x[sel]y"));
    // The selected sel is replaced by the entity and the caret ends behind it, whichever half of
    // the code is used.
    insertLanguageCharacter(editor, code, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(marked::show(editor), after);
}

void TstMarkup::languageMenuOrder()
{
    const auto chars = languageCharacters();
    // Three submenus of 11 entries: indexes 0 to 10, 11 to 21 and 22 to 32. The checks below pin
    // the entries on both sides of each boundary, so adding or moving a character means adjusting
    // them.
    QCOMPARE(chars.size(), std::size_t(33));
    // Submenu boundaries: A-E ends at e umlaut, I-O at o slash, U-Z at the inverted exclamation.
    QCOMPARE(QString::fromLatin1(chars[10].name), QStringLiteral("eumlaut1"));
    QCOMPARE(QString::fromLatin1(chars[11].name), QStringLiteral("igrave1"));
    QCOMPARE(QString::fromLatin1(chars[21].name), QStringLiteral("oslash1"));
    QCOMPARE(QString::fromLatin1(chars[22].name), QStringLiteral("ugrave1"));
    for (const LanguageCharacter &c : chars) {
        // Each caption shows the character its lower-case code stands for (Latin-1 agrees with
        // Windows-1252 on all of them).
        const QString caption = QString::fromUtf8(c.caption);
        // Dividing by 1000 keeps the lower-case half, for example 224192 / 1000 = 224.
        const QChar shown(c.code / 1000);
        QVERIFY2(caption.contains(QLatin1Char('(') + shown + QLatin1Char(')')), c.name);
    }
}

void TstMarkup::timeDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // 2:05 PM as the locale writes it: the blank before PM differs between versions of its data.
    const QString usTime = us.toString(QTime(14, 5), QLocale::ShortFormat);
    // The combined format joins the short time, without seconds, and the long date with a comma
    // and a blank.
    QTest::newRow("US time and date") << us << int(TimeDateFormat::TimeAndDate)
                                      << usTime + QStringLiteral(", Tuesday, February 6, 2007");
    QTest::newRow("US short date") << us << int(TimeDateFormat::ShortDate) << QStringLiteral("2/6/07");
    QTest::newRow("US long date") << us << int(TimeDateFormat::LongDate) << QStringLiteral("Tuesday, February 6, 2007");
    // Built from the locale's own text by putting the seconds after 2:05, so the blank before PM
    // stays whatever the locale data uses. The copy is needed because replace() works in place.
    QTest::newRow("US time has seconds, no zone") << us << int(TimeDateFormat::Time)
                                                  << QString(usTime).replace(QStringLiteral("2:05"), QStringLiteral("2:05:09"));
    QTest::newRow("German time and date") << de << int(TimeDateFormat::TimeAndDate)
                                          << QStringLiteral("14:05, Dienstag, 6. Februar 2007");
    QTest::newRow("German short date") << de << int(TimeDateFormat::ShortDate) << QStringLiteral("06.02.07");
    QTest::newRow("German time") << de << int(TimeDateFormat::Time) << QStringLiteral("14:05:09");
}

// Uses a fixed moment with nine seconds, so formats that show seconds differ visibly from those
// that do not.
void TstMarkup::timeDate()
{
    QFETCH(QLocale, locale);
    QFETCH(int, format);
    QFETCH(QString, expected);
    const QDateTime moment(QDate(2007, 2, 6), QTime(14, 5, 9));
    QCOMPARE(timeDateText(TimeDateFormat(format), moment, locale), expected);
}

// The date replaces the selected x, the caret ends behind it, and the blank after the selection
// stays.
void TstMarkup::insertTimeDateAtCaret()
{
    MemoryEditor editor;
    marked::load(editor, QStringLiteral("On [x] we"));
    const QDateTime moment(QDate(2007, 2, 6), QTime(14, 5, 9));
    insertTimeDate(editor, TimeDateFormat::LongDate, moment, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(marked::show(editor), QStringLiteral("On Tuesday, February 6, 2007| we"));
    QCOMPARE(editor.repaintSuspended(), 0);
}

QTEST_GUILESS_MAIN(TstMarkup)
#include "tst_markup.moc"
