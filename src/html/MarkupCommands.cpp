/*
 * Turns a menu item's object name into an edit of the selection. runMarkupCommand() looks the name
 * up in kItems, and the entry's Kind decides whether its text is wrapped around the selection,
 * inserted, or built from the settings first. Language characters and the time and date are
 * composed as strings by functions that leave the editor alone. Everything that is inserted rather
 * than wrapped ends in insertAtCaret(), which places the caret. The tables are constant, and the
 * settings are passed in with each call, so a changed option counts from the next command on.
 */
#include "html/MarkupCommands.h"

#include "app/Settings.h"
#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"

namespace {

// Selects the branch in runMarkupCommand(); a new value needs a case there, as the switch has no
// default.
enum class Kind {
    Wrap, // a: opening, b: closing; lowered by the tag-case rule
    Insert, // a: the text, the same in both tag cases
    EmptyElement, // a: the element name in capitals; closed the XHTML way when asked
    // A pair or a lone opening tag, depending on closePTag; a and b stay empty, as for the kinds
    // below.
    Paragraph,
    // A DIV with ALIGN or a CENTER pair, depending on divCenter.
    Center,
    ScriptBlock,
    StyleBlock,
};

// The views point at string literals, which live as long as the program, so entries own nothing
// and can be constexpr.
struct Item
{
    QStringView name;
    Kind kind;
    QStringView a = {};
    QStringView b = {};
};

// The order is what markupCommandItems() hands out, and the lookup stops at the first match, so a
// name may stand here once only.
constexpr Item kItems[] = {
    {u"TagPair1", Kind::Wrap, u"<", u">"},
    {u"QuotePair1", Kind::Wrap, u"\"", u"\""},
    {u"ScriptBlock1", Kind::ScriptBlock},
    {u"StyleBlock1", Kind::StyleBlock},
    {u"Bold1", Kind::Wrap, u"<B>", u"</B>"},
    {u"Italic1", Kind::Wrap, u"<I>", u"</I>"},
    {u"Underline1", Kind::Wrap, u"<U>", u"</U>"},
    {u"HorizontalRule1", Kind::EmptyElement, u"HR"},
    {u"Heading11", Kind::Wrap, u"<H1>", u"</H1>"},
    {u"Heading21", Kind::Wrap, u"<H2>", u"</H2>"},
    {u"Heading31", Kind::Wrap, u"<H3>", u"</H3>"},
    {u"Big1", Kind::Wrap, u"<BIG>", u"</BIG>"},
    {u"Small1", Kind::Wrap, u"<SMALL>", u"</SMALL>"},
    {u"Superscript1", Kind::Wrap, u"<SUP>", u"</SUP>"},
    {u"Subscript1", Kind::Wrap, u"<SUB>", u"</SUB>"},
    {u"Font1", Kind::Wrap, u"<FONT>", u"</FONT>"},
    {u"LineBreak1", Kind::EmptyElement, u"BR"},
    {u"ParagraphBreak1", Kind::Paragraph},
    {u"Division1", Kind::Wrap, u"<DIV>", u"</DIV>"},
    {u"Center1", Kind::Center},
    {u"Comment1", Kind::Wrap, u"<!-- ", u" -->"},
    {u"ListItem1", Kind::EmptyElement, u"LI"},

    {u"NonBreakingSpace1", Kind::Insert, u"&nbsp;"},
    {u"DoubleQuote1", Kind::Insert, u"&quot;"},
    {u"DoubleQuotePair1", Kind::Wrap, u"&quot;", u"&quot;"},
    {u"LesThan1", Kind::Insert, u"&lt;"},
    {u"GreaterThan1", Kind::Insert, u"&gt;"},
    {u"Ampersand1", Kind::Insert, u"&amp;"},
    {u"Copyright1", Kind::Insert, u"&#169;"},
    {u"Trademark1", Kind::Insert, u"&#153;"},
    {u"RegisteredTrademark1", Kind::Insert, u"&#174;"},
    {u"MiddleDot1", Kind::Insert, u"&#183;"},
    {u"Multiply1", Kind::Insert, u"&#215;"},
    {u"Divide1", Kind::Insert, u"&#247;"},
    {u"Quarter1", Kind::Insert, u"&#188;"},
    {u"Half1", Kind::Insert, u"&#189;"},
    {u"ThreeQuarters1", Kind::Insert, u"&#190;"},
    {u"PlusMinus1", Kind::Insert, u"&#177;"},
    {u"Degrees1", Kind::Insert, u"&#176;"},
};

// The caret lands on the empty third line, inside the comment.
constexpr QStringView kScriptUpper =
    u"<SCRIPT LANGUAGE=\"JavaScript\" TYPE=\"text/javascript\">\r\n<!--\r\n\r\n//-->\r\n</SCRIPT>";
// A text of its own rather than the other one lowered, because the value "JavaScript" keeps its
// capitals. Both have the same length up to the caret, so one offset serves both.
constexpr QStringView kScriptLower =
    u"<script language=\"JavaScript\" type=\"text/javascript\">\r\n<!--\r\n\r\n//-->\r\n</script>";
// Counts both characters of a line break: 53 for the opening tag, 2, 4 for <!--, 2. It must be
// counted anew when the text before the empty line changes.
constexpr int kScriptCaret = 61;
constexpr QStringView kStyleUpper = u"<STYLE TYPE=\"text/css\">\r\n<!--\r\n\r\n-->\r\n</STYLE>";
constexpr QStringView kStyleLower = u"<style type=\"text/css\">\r\n<!--\r\n\r\n-->\r\n</style>";
// Reckoned the same way: 23 + 2 + 4 + 2.
constexpr int kStyleCaret = 31;

// The pair is handed on in capitals together with the tag-case setting, so the table needs no
// lower-case forms.
void wrap(EditingInterface &editor, QStringView opening, QStringView closing, const Settings &settings)
{
    wrapSelection(editor, opening.toString(), closing.toString(), int(closing.size()), settings.lowercaseTags);
}

// HR becomes <HR>, or <hr /> with both settings on.
QString emptyElement(QStringView name, const Settings &settings)
{
    const QString tag = QLatin1Char('<') + name.toString()
        + (settings.xmlClosing ? QStringLiteral(" />") : QStringLiteral(">"));
    return settings.lowercaseTags ? asciiLower(tag) : tag;
}

// Each code packs two numbers: 224192 is 224 for à and 192 for À. Characters without a capital of
// their own here, such as ß with 223223, repeat the number, so Shift makes no difference to them.
constexpr LanguageCharacter kLanguage[] = {
    {"agrave1", "a grave (à)", 224192},
    {"aacute1", "a acute (á)", 225193},
    {"acircumflex1", "a circumflex (â)", 226194},
    {"atilde1", "a tilde (ã)", 227195},
    {"aumlaut1", "a umlaut (ä)", 228196},
    {"aring1", "a ring (å)", 229197},
    {"ccedilla1", "c cedilla (ç)", 231199},
    {"egrave1", "e grave (è)", 232200},
    {"eacute1", "e acute (é)", 233201},
    {"ecircumflex1", "e circumflex (ê)", 234202},
    {"eumlaut1", "e umlaut (ë)", 235203},
    {"igrave1", "i grave (ì)", 236204},
    {"iacute1", "i acute (í)", 237205},
    {"icircumflex1", "i circumflex (î)", 238206},
    {"iumlaut1", "i umlaut (ï)", 239207},
    {"ntilde1", "n tilde (ñ)", 241209},
    {"ograve1", "o grave (ò)", 242210},
    {"oacute1", "o acute (ó)", 243211},
    {"ocircumflex1", "o circumflex (ô)", 244212},
    {"otilde1", "o tilde (õ)", 245213},
    {"oumlaut1", "o umlaut (ö)", 246214},
    {"oslash1", "o slash (ø)", 248216},
    {"ugrave1", "u grave (ù)", 249217},
    {"uacute1", "u acute (ú)", 250218},
    {"ucircumflex1", "u circumflex (û)", 251219},
    {"uumlaut1", "u umlaut (ü)", 252220},
    {"yacute1", "y acute (ý)", 253221},
    {"aeligature1", "ae ligature (æ)", 230198},
    {"eth1", "eth (ð)", 240208},
    {"sharps1", "sharp s (ß)", 223223},
    {"thorn1", "thorn (þ)", 254222},
    {"InvertedQuestion1", "Inverted Question (¿)", 191191},
    {"InvertedExclamation1", "Inverted Exclamation (¡)", 161161},
};

/**
 * The locale's long time format without its time zone: hours, minutes and seconds as the user
 * writes them ("h:mm:ss AP t" gives "h:mm:ss AP").
 */
QString longTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted parts of a format are literal text, so a "t" in them is kept. A doubled quote
        // flips the flag twice and leaves it as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) {
            // The blanks before the zone go with it; for "tttt" each further "t" is dropped in the
            // same way.
            while (out.endsWith(QLatin1Char(' ')))
                out.chop(1);
            continue;
        }
        out += c;
    }
    // Removes the blank that is left when the zone stood in front.
    return out.trimmed();
}

} // namespace

void insertAtCaret(EditingInterface &editor, const QString &text, int caretOffset)
{
    RepaintSuspender suspend(editor);
    // Read before the replacement, which moves the selection.
    const int start = editor.selStart();
    replaceSelection(editor, text);
    // For a negative offset the length is taken after the replacement, when the selection is the
    // new text: "&nbsp;" inserted at 10 puts the caret at 16. An offset of 0 is a real position,
    // right before the text.
    editor.setSelection(start + (caretOffset < 0 ? editor.selLength() : caretOffset), 0);
}

// Searches the table from the top, which is short enough for a command that a user starts by hand.
bool runMarkupCommand(EditingInterface &editor, QStringView item, const Settings &settings)
{
    for (const Item &entry : kItems) {
        if (entry.name != item)
            continue;
        switch (entry.kind) {
        case Kind::Wrap:
            wrap(editor, entry.a, entry.b, settings);
            break;
        case Kind::Insert:
            insertAtCaret(editor, entry.a.toString());
            break;
        case Kind::EmptyElement:
            insertAtCaret(editor, emptyElement(entry.a, settings));
            break;
        case Kind::Paragraph:
            // Without a closing tag the P stays as it is whatever the XHTML closing says.
            if (settings.closePTag)
                wrap(editor, u"<P>", u"</P>", settings);
            else
                insertAtCaret(editor, settings.lowercaseTags ? QStringLiteral("<p>") : QStringLiteral("<P>"));
            break;
        case Kind::Center:
            // Both forms go through wrap(), so the attribute name in the DIV follows the tag case
            // too.
            if (settings.divCenter)
                wrap(editor, u"<DIV ALIGN=\"CENTER\">", u"</DIV>", settings);
            else
                wrap(editor, u"<CENTER>", u"</CENTER>", settings);
            break;
        case Kind::ScriptBlock:
            insertAtCaret(editor, (settings.lowercaseTags ? kScriptLower : kScriptUpper).toString(), kScriptCaret);
            break;
        case Kind::StyleBlock:
            insertAtCaret(editor, (settings.lowercaseTags ? kStyleLower : kStyleUpper).toString(), kStyleCaret);
            break;
        }
        // Says that the name was known, not that the text of the document changed.
        return true;
    }
    return false;
}

// Read from the table that runMarkupCommand() searches, so each name given here is one it accepts.
QStringList markupCommandItems()
{
    QStringList names;
    for (const Item &entry : kItems)
        names << entry.name.toString();
    return names;
}

// A view of the static table: it stays valid for the whole run, and the caller frees nothing.
std::span<const LanguageCharacter> languageCharacters()
{
    return kLanguage;
}

QString languageCharacterEntity(int code, bool shift)
{
    // Padding to six digits keeps the split at three in place: 224192 gives "224", or "192" with
    // shift. The capital is always the right half.
    const QString digits = QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0'));
    return QLatin1String("&#") + (shift ? digits.mid(3, 3) : digits.left(3)) + QLatin1Char(';');
}

void insertLanguageCharacter(EditingInterface &editor, int code, Qt::KeyboardModifiers modifiers)
{
    // Only Shift counts; other modifiers held at the same time are ignored.
    insertAtCaret(editor, languageCharacterEntity(code, modifiers.testFlag(Qt::ShiftModifier)));
}

QString timeDateText(TimeDateFormat format, const QDateTime &moment, const QLocale &locale)
{
    switch (format) {
    case TimeDateFormat::TimeAndDate:
        return locale.toString(moment.time(), QLocale::ShortFormat) + QLatin1String(", ")
            + locale.toString(moment.date(), QLocale::LongFormat);
    case TimeDateFormat::ShortDate:
        return locale.toString(moment.date(), QLocale::ShortFormat);
    case TimeDateFormat::LongDate:
        return locale.toString(moment.date(), QLocale::LongFormat);
    case TimeDateFormat::Time:
        // The zone has to be cut from the format because a bare QTime carries none.
        return locale.toString(moment.time(), longTimeFormat(locale));
    }
    // Reached only with a value outside the enumeration; leaving out a default lets compilers warn
    // about a case that was forgotten.
    return QString();
}

void insertTimeDate(EditingInterface &editor, TimeDateFormat format, const QDateTime &moment,
                    const QLocale &locale)
{
    insertAtCaret(editor, timeDateText(format, moment, locale));
}
