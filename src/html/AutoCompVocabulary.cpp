/*
 * Holds the word tables from which AutoComplete draws element templates, attributes and attribute
 * values in the classic dialect, and chooses between them and the HTML5 vocabulary. The tables are
 * constant text in a compact notation; the public functions do no parsing themselves but hand a
 * table, or a dialect's whole vocabulary, to the helpers in tables. The lookups build on each
 * other: an element gives its attributes, and an element together with an attribute gives the rule
 * for the values. No state is kept, so the functions can be called in any order.
 */
#include "html/AutoCompVocabulary.h"

#include "html/Html5Vocabulary.h"
#include "html/VocabularyTables.h"

#include <array>

namespace autocomp {

namespace {

// Where the two variants differ, an entry holds both forms as "plain|closed"; an empty closed form
// leaves the entry out with XMLClosing.
constexpr std::array kTemplates = {
    "<A^></A>", "<APPLET^></APPLET>", "<AREA^></AREA>", "<BASE^>|<BASE^ />", "<BASEFONT^>|<BASEFONT^ />",
    "<BGSOUND^>|<BGSOUND^ />", "<BODY^></BODY>", "<BR>|<BR />", "<FONT^></FONT>", "<CAPTION>^</CAPTION>",
    "<COL^>|<COL^ />", "<COLGROUP^>|<COLGROUP^ />", "<DIR>^</DIR>", "<UL>^</UL>", "<OL>^</OL>",
    "<MENU>^</MENU>", "<DIV^></DIV>", "<FORM^></FORM>", "<FRAME^>|<FRAME^ />", "<FRAMESET^></FRAMESET>",
    "<NOFRAMES>^</NOFRAMES>", "<HEAD>^</HEAD>", "<TITLE>^</TITLE>", "<H1>^</H1>", "<H2>^</H2>",
    "<H3>^</H3>", "<H4>^</H4>", "<H5>^</H5>", "<H6>^</H6>", "<HR^>|<HR^ />", "<IFRAME^></IFRAME>",
    "<IMG^>|<IMG^ />", "<INPUT^>|<INPUT^ />", "<LABEL^></LABEL>", "<LEGEND^></LEGEND>", "<LI>|<LI />",
    "<MAP^></MAP>", "<LINK^>|<LINK^ />", "<MARQUEE^></MARQUEE>", "<META^>|<META^ />",
    "<OBJECT^></OBJECT>", "<OPTION>|<OPTION />", "<P>", "<P^></P>", "<PARAM^>|<PARAM^ />",
    "<PRE>^</PRE>", "<Q^></Q>", "<BLOCKQUOTE>^</BLOCKQUOTE>", "<CITE^></CITE>", "<SCRIPT^></SCRIPT>",
    "<SELECT^></SELECT>", "<SPACER^>|<SPACER^ />", "<STYLE^></STYLE>", "<TABLE^></TABLE>",
    "<TBODY>^</TBODY>", "<TFOOT>^</TFOOT>", "<THEAD>^</THEAD>", "<TH>^</TH>", "<TD>^</TD>",
    "<TR>^</TR>", "<TEXTAREA^></TEXTAREA>", "<NOBR>^</NOBR>", "<WBR>|<WBR />", "<EMBED^></EMBED>",
    "<CODE>^</CODE>", "<STRIKE>^</STRIKE>", "<S>^</S>", "<B>^</B>", "<I>^</I>", "<U>^</U>",
    "<SAMP^></SAMP>", "<BIG>^</BIG>", "<SPAN^></SPAN>", "<SUB>^</SUB>", "<SUP>^</SUP>", "<TT>^</TT>",
    "<KBD>^</KBD>", "<ACRONYM^></ACRONYM>", "<DL^></DL>", "<DD>|<DD />", "<DT>|<DT />", "<!-- ^ -->",
    "<BUTTON^></BUTTON>", "<ADDRESS^></ADDRESS>", "<CENTER>^</CENTER>", "<LAYER^></LAYER>",
    "<ILAYER^></ILAYER>", "<INS^></INS>", "<DEL^></DEL>", "<FIELDSET^></FIELDSET>", "<EM>^</EM>",
    "<STRONG>^</STRONG>", "<VAR^></VAR>", "<!--#INCLUDE VIRTUAL=\"^\"-->",
    "<!--#INCLUDE FILE=\"^\"-->|", "<!--#ECHO VAR=\"^\"-->", "<!--#EXEC CGI=\"^\"-->|", "<% ^ %>",
    "<%= ^ %>",
};

using tables::ElementRow;
using tables::Group;
using tables::ValueRow;

// Attribute tokens as VocabularyTables.h describes them.
constexpr std::array kGroups = {
    Group{"@core", "CLASS ID STYLE TITLE"},
    Group{"@mouse", "ONMOUSEDOWN ONMOUSEMOVE ONMOUSEOUT ONMOUSEOVER ONMOUSEUP ONCLICK"},
    Group{"@key", "ONKEYDOWN ONKEYPRESS ONKEYUP"},
    Group{"@focus", "ONFOCUS ONBLUR"},
    Group{"@load", "ONLOAD ONUNLOAD"},
};

// A row may serve several elements, named in lower case with blanks between them. The attribute
// text is also split at blanks, and the compiler joins adjacent literals without adding one, so
// each piece that continues on the next line must end in a blank: without it "LINK# " and
// "LEFTMARGIN" would fuse into one token. A fixed value such as BGPROPERTIES="FIXED" must stay
// free of blanks for the same reason. The names marked # are the same nine that the Colour row of
// kValues lists, so a new colour attribute belongs in both places. The array takes its size from
// the rows, which is why each one spells out ElementRow.
constexpr std::array kElements = {
    ElementRow{"font", "CLASS COLOR# FACE ID SIZE STYLE @mouse @key"},
    ElementRow{"body", "ALINK# BACKGROUND BGCOLOR# BGPROPERTIES=\"FIXED\" BOTTOMMARGIN CLASS ID LINK# "
                       "LEFTMARGIN MARGINHEIGHT MARGINWIDTH RIGHTMARGIN STYLE TEXT# TITLE TOPMARGIN VLINK# "
                       "@mouse @key @load"},
    ElementRow{"a", "ACCESSKEY CLASS HREF ID NAME REL REV SHAPE STYLE TABINDEX TARGET TITLE TYPE @focus "
                    "@mouse @key"},
    ElementRow{"applet", "ALIGN ALT ARCHIVE CLASS CODE CODEBASE HEIGHT HSPACE ID MAYSCRIPT* NAME STYLE "
                         "TITLE VSPACE WIDTH @focus @mouse @key @load"},
    ElementRow{"area", "ALT CLASS COORDS HREF ID NOHREF* SHAPE STYLE TABINDEX TARGET TITLE @focus @mouse "
                       "@key"},
    ElementRow{"br", "@core CLEAR"},
    ElementRow{"caption", "ALIGN CLASS ID STYLE TITLE VALIGN @mouse @key"},
    ElementRow{"col colgroup", "ALIGN CHAR CHAROFF CLASS ID SPAN STYLE TITLE VALIGN WIDTH"},
    ElementRow{"dir ul menu", "CLASS COMPACT* ID STYLE TITLE TYPE"},
    ElementRow{"div", "ALIGN CLASS DATAFORMATAS DATASRC ID NOWRAP* STYLE TITLE @mouse @key @focus"},
    ElementRow{"form", "ACTION CLASS ENCTYPE ID METHOD NAME STYLE TARGET TITLE ONSUBMIT ONRESET @mouse "
                       "@key"},
    ElementRow{"frame", "ALIGN BORDERCOLOR# CLASS FRAMEBORDER ID MARGINHEIGHT MARGINWIDTH NAME NORESIZE* "
                        "SCROLLING SRC STYLE TITLE"},
    ElementRow{"frameset", "BORDER BORDERCOLOR# CLASS COLS FRAMEBORDER FRAMESPACING ID ROWS STYLE TITLE "
                           "@load"},
    ElementRow{"head", "CLASS ID TITLE"},
    ElementRow{"h1 h2 h3 h4 h5 h6", "ALIGN CLASS ID STYLE TITLE @mouse @key"},
    ElementRow{"hr", "ALIGN CLASS COLOR# ID NOSHADE* SIZE STYLE TITLE WIDTH @mouse @key @focus"},
    ElementRow{"html", "XMLNS: LANG TITLE"},
    ElementRow{"iframe", "ALIGN BORDER BORDERCOLOR# CLASS FRAMEBORDER FRAMESPACING HEIGHT HSPACE ID "
                         "MARGINHEIGHT MARGINWIDTH NAME NORESIZE* SCROLLING SRC TITLE VSPACE WIDTH"},
    ElementRow{"img", "ALIGN ALT BORDER CLASS CONTROLS* DYNSRC GALLERYIMG HEIGHT HSPACE ID ISMAP* LOOP "
                      "LOOPDELAY LOWSRC NAME SRC STYLE TITLE USEMAP VRML VSPACE WIDTH @mouse @key @load "
                      "@focus"},
    ElementRow{"input", "ONHELP ACCESSKEY ALIGN ALT CHECKED* CLASS DISABLED* ID MAXLENGTH NAME READONLY* "
                        "SIZE SRC STYLE TABINDEX TITLE TYPE USEMAP VALUE @mouse @key @focus"},
    ElementRow{"label", "@core FOR ACCESSKEY"},
    ElementRow{"legend", "@core ALIGN VALIGN"},
    ElementRow{"li", "@core TYPE VALUE"},
    ElementRow{"map", "@core NAME @mouse @key"},
    ElementRow{"link", "CLASS HREF ID MEDIA REL REV STYLE TARGET TITLE TYPE"},
    ElementRow{"marquee", "@core ALIGN BEHAVIOR BGCOLOR# DIRECTION HEIGHT HSPACE LOOP SCROLLAMOUNT "
                          "SCROLLDELAY TRUESPEED* VSPACE WIDTH @mouse @key @focus"},
    ElementRow{"meta", "CONTENT HTTP-EQUIV NAME SCHEME TITLE URL"},
    ElementRow{"object", "ALIGN ARCHIVE BORDER CLASS CLASSID CODE CODEBASE CODETYPE DATA DECLARE* HEIGHT "
                         "HSPACE ID NAME NOTAB* STANDBY STYLE TABINDEX TITLE TYPE USEMAP VSPACE WIDTH"},
    ElementRow{"option", "@core DISABLED* LABEL PLAIN* SELECTED* VALUE ONCLICK"},
    ElementRow{"p", "@core ALIGN @mouse @key"},
    ElementRow{"param", "ID NAME TYPE VALUE VALUETYPE"},
    ElementRow{"pre", "@core WIDTH"},
    ElementRow{"q blockquote", "@core CITE"},
    ElementRow{"script", "ARCHIVE CLASS LANGUAGE EVENT FOR ID RUNAT SRC STYLE TITLE TYPE ONERROR ONLOAD"},
    ElementRow{"select", "@core ACCESSKEY ALIGN DISABLED* MULTIPLE* NAME SIZE TABINDEX ONCHANGE ONHELP "
                         "@mouse @key @focus"},
    ElementRow{"spacer", "@core ALIGN HEIGHT TYPE WIDTH"},
    ElementRow{"style", "ID MEDIA SRC TITLE TYPE"},
    ElementRow{"table", "@core ALIGN BACKGROUND BGCOLOR# BORDER BORDERCOLOR# BORDERCOLORDARK# "
                        "BORDERCOLORLIGHT# CELLPADDING CELLSPACING CLEAR FRAME HEIGHT HSPACE NOWRAP* RULES "
                        "SUMMARY* VALIGN VSPACE WIDTH @mouse @key @focus"},
    ElementRow{"tbody tfoot thead", "@core ALIGN BGCOLOR# CHAR CHAROFF VALIGN"},
    ElementRow{"td", "@core ALIGN BACKGROUND BGCOLOR# BORDERCOLOR# BORDERCOLORDARK# BORDERCOLORLIGHT# "
                     "CHAR CHAROFF COLSPAN HEADERS HEIGHT NOWRAP* ROWSPAN SCOPE VALIGN WIDTH @mouse @key "
                     "@focus"},
    ElementRow{"th", "@core ALIGN BACKGROUND BGCOLOR# BORDERCOLOR# BORDERCOLORDARK# BORDERCOLORLIGHT# "
                     "CHAR CHAROFF COLSPAN HEADERS HEIGHT NOWRAP* ROWSPAN SCOPE VALIGN WIDTH"},
    ElementRow{"tr", "@core ALIGN BACKGROUND BGCOLOR# BORDERCOLOR# BORDERCOLORDARK# BORDERCOLORLIGHT# "
                     "CHAR CHAROFF NOWRAP* VALIGN @mouse @key @focus"},
    ElementRow{"textarea", "@core ACCESSKEY ALIGN COLS DISABLED* NAME READONLY* ROWS TABINDEX WRAP ONHELP "
                           "ONCHANGE @mouse @key @focus"},
    ElementRow{"basefont", "COLOR# FACE ID SIZE"},
    ElementRow{"bgsound", "CLASS ID LOOP SRC STYLE TITLE"},
    ElementRow{"embed", "CLASS ID STYLE TITLE HEIGHT WIDTH SRC HIDDEN ALIGN ONHELP @mouse @focus @load"},
    ElementRow{"base", "HREF TARGET"},
    ElementRow{"nobr", "ID STYLE TITLE"},
    ElementRow{"ins del", "@core CITE DATETIME"},
    ElementRow{"layer ilayer", "ABOVE BACKGROUND BELOW BGCOLOR# CLIP LEFT NAME SRC TOP VISIBILITY LEFT "
                               "Z-INDEX"},
    ElementRow{"multicol", "COLS GUTTER WIDTH"},
    ElementRow{"button", "@core ACCESSKEY DISABLED* TYPE"},
};
// Elements named here are kept apart from those that merely lack a row in kElements, so that they
// do not receive the general attributes of kOtherElements.
constexpr const char *kNoAttributes = "noembed nolayer noscript";
// The attribute text for elements without a row of their own, in the same notation as the rows.
// OL, for example, has a template but no row, so it gets the group @core: CLASS, ID, STYLE and
// TITLE.
constexpr const char *kOtherElements = "@core";

// Each row pairs attributes with the elements they apply to; an empty element text sets no limit.
// Rows for certain elements stand before the general row of the same attribute, as SRC for img
// does, so that a search from the top meets the narrower one first. Values are split at commas
// because some hold a blank, such as SHORTCUT ICON. CaseKept protects lists where case carries
// meaning: a and A are different numberings. Rows whose source is Colour, Target, Anchor, Image or
// Classes have no values here. VIRTUAL, FILE, CGI and VAR belong to the server directives among
// the templates, not to elements.
constexpr std::array kValues = {
    ValueRow{"ALIGN", "caption", ValueSource::Plain, "TOP,BOTTOM,LEFT,RIGHT"},
    ValueRow{"ALIGN", "col colgroup tbody td tr tfoot thead th", ValueSource::Plain,
             "CENTER,LEFT,RIGHT,JUSTIFY,CHAR"},
    ValueRow{"ALIGN", "div fieldset frame p table h?", ValueSource::Plain, "CENTER,LEFT,RIGHT"},
    ValueRow{"ALIGN", "applet iframe img select spacer embed textarea", ValueSource::Plain,
             "TOP,MIDDLE,BOTTOM,LEFT,RIGHT,ABSMIDDLE,BASELINE,ABSBOTTOM,TEXTTOP"},
    ValueRow{"ALIGN", "legend", ValueSource::Plain, "TOP,BOTTOM,LEFT,RIGHT,CENTER"},
    ValueRow{"ALIGN", "marquee", ValueSource::Plain, "TOP,MIDDLE,BOTTOM"},
    ValueRow{"VALIGN", "caption legend table", ValueSource::Plain, "BOTTOM,TOP"},
    ValueRow{"VALIGN", "col colgroup", ValueSource::Plain, "BOTTOM,MIDDLE,TOP,BASELINE"},
    ValueRow{"VALIGN", "tbody td tr tfoot th thead", ValueSource::Plain, "BASELINE,BOTTOM,CENTER,TOP"},
    ValueRow{"SHAPE", "", ValueSource::Plain, "CIRC,CIRCLE,POLY,POLYGON,RECT,RECTANGLE"},
    ValueRow{"REL", "", ValueSource::Plain, "SAME,NEXT,PARENT,PREVIOUS,STYLESHEET,SHORTCUT ICON"},
    ValueRow{"TYPE", "a button", ValueSource::Plain, "BUTTON,RESET,SUBMIT"},
    ValueRow{"TYPE", "dir menu ul", ValueSource::Plain, "CIRCLE,DISC,SQUARE"},
    ValueRow{"TYPE", "input", ValueSource::Plain,
             "BUTTON,CHECKBOX,FILE,HIDDEN,IMAGE,PASSWORD,RADIO,RESET,SUBMIT,TEXT"},
    ValueRow{"TYPE", "li", ValueSource::CaseKept, "1,a,A,i,I,DISC,CIRCLE,SQUARE"},
    ValueRow{"TYPE", "ol", ValueSource::CaseKept, "1,a,A,i,I"},
    ValueRow{"TYPE", "spacer", ValueSource::Plain, "BLOCK,HORIZONTAL,VERTICAL"},
    ValueRow{"TYPE", "style embed link object script", ValueSource::Plain,
             "...,text/css,text/javascript,text/html"},
    ValueRow{"ALINK LINK VLINK BGCOLOR BORDERCOLOR BORDERCOLORDARK BORDERCOLORLIGHT TEXT COLOR", "",
             ValueSource::Colour, ""},
    ValueRow{"TARGET", "", ValueSource::Target, ""},
    ValueRow{"HREF CITE VIRTUAL FILE CGI", "", ValueSource::Anchor, ""},
    ValueRow{"BACKGROUND", "", ValueSource::Image, ""},
    ValueRow{"SRC", "img", ValueSource::Image, ""},
    ValueRow{"SRC", "", ValueSource::Anchor, ""},
    ValueRow{"SCROLL GALLERYIMG", "", ValueSource::Plain, "YES,NO"},
    ValueRow{"SCROLLING", "", ValueSource::Plain, "AUTO,YES,NO"},
    ValueRow{"CLEAR", "", ValueSource::Plain, "ALL,LEFT,RIGHT,NONE"},
    ValueRow{"METHOD", "", ValueSource::Plain, "GET,POST"},
    ValueRow{"ENCTYPE", "", ValueSource::Plain,
             "application/x-www-form-urlencoded,text/plain,multipart/form-data"},
    ValueRow{"FRAMEBORDER", "", ValueSource::Plain, "0,1,NO,YES"},
    ValueRow{"LOOP", "", ValueSource::Plain, "INFINITE"},
    ValueRow{"MEDIA", "", ValueSource::Plain, "SCREEN,PRINT,PROJECTION,BRAILLE,SPEECH,ALL"},
    ValueRow{"BEHAVIOR", "", ValueSource::Plain, "ALTERNATE,SCROLL,SLIDE"},
    ValueRow{"DIRECTION", "", ValueSource::Plain, "DOWN,LEFT,RIGHT,UP"},
    ValueRow{"VALUETYPE", "", ValueSource::Plain, "DATA,OBJECT,REF"},
    ValueRow{"FRAME", "", ValueSource::Plain, "ABOVE,BELOW,BORDER,BOX,HSIDES,VSIDES,LHS,RHS,VOID"},
    ValueRow{"RULES", "", ValueSource::Plain, "ALL,COLS,GROUPS,NONE,ROWS,BASIC"},
    ValueRow{"SCOPE", "", ValueSource::Plain, "COL,COLGROUP,ROW,ROWGROUP"},
    ValueRow{"WRAP", "", ValueSource::Plain, "PHYSICAL,VIRTUAL,OFF"},
    ValueRow{"LANGUAGE", "", ValueSource::Plain, "JAVASCRIPT,JSCRIPT,VBSCRIPT,VBS"},
    ValueRow{"DATAFORMATAS", "", ValueSource::Plain, "HTML,TEXT"},
    ValueRow{"CLASS", "", ValueSource::Classes, ""},
    ValueRow{"HIDDEN", "", ValueSource::Plain, "TRUE,FALSE"},
    ValueRow{"CLIP", "", ValueSource::Plain, "TOP,LEFT,RIGHT,BOTTOM"},
    ValueRow{"VISIBILITY", "", ValueSource::Plain, "SHOW,HIDE,INHERIT"},
    ValueRow{"HTTP-EQUIV", "", ValueSource::Plain,
             "REFRESH,EXPIRES,CONTENT_TYPE,GENERATOR,KEYWORDS,DESCRIPTION,AUTHOR"},
    ValueRow{"NAME", "meta", ValueSource::Plain, "GENERATOR,KEYWORDS,DESCRIPTION,AUTHOR"},
    ValueRow{"RUNAT", "", ValueSource::Plain, "CLIENT,SERVER"},
    ValueRow{"VAR", "", ValueSource::CaseKept, tables::kServerVariables},
};

// Binds the classic tables into one object, so that both lookups below can treat the two dialects
// alike. The members are filled by position, and kNoAttributes and kOtherElements have the same
// type: exchanging them would still compile but would mix up a list of elements with a list of
// attributes. kTemplates is not part of it and is passed on separately.
constexpr tables::Vocabulary kClassic{kGroups, kElements, kNoAttributes, kOtherElements, kValues};

} // namespace

// Anything other than Html5 counts as classic, here and in the three functions below, so a further
// Dialect value would silently get the classic tables until each of these tests is extended.
QStringList elementTemplates(bool xmlClosing, Dialect dialect)
{
    // With xmlClosing the entry "<BR>|<BR />" yields "<BR />", without it "<BR>". An entry without
    // a bar, such as "<P>", is the same in both variants, and the #EXEC CGI entry, which ends in
    // its bar, appears only without xmlClosing.
    return dialect == Dialect::Html5 ? html5::elementTemplates(xmlClosing) : tables::templatesFor(kTemplates, xmlClosing);
}

// The result is an optional, which keeps the absence of a list distinct from an empty list;
// callers have to test it before they read the entries.
std::optional<QStringList> attributeEntries(const QString &element, Dialect dialect)
{
    // For "pre" in the classic dialect the row text "@core WIDTH" stands for CLASS, ID, STYLE,
    // TITLE and WIDTH.
    return tables::attributeEntriesIn(dialect == Dialect::Html5 ? html5::vocabulary() : kClassic, element);
}

// The rule tells where values come from, not only what they are. While typing, markupOffer acts on
// its source: None, Anchor and Image end the offer, and Classes makes it gather class names from
// the style sheets. It passes the attribute in upper case, as the rows spell it, but the element
// exactly as written in the page. It also asks for Html5 only, so the classic rows are not reached
// from there.
ValueRule valueRule(const QString &element, const QString &attribute, Dialect dialect)
{
    // The element matters as much as the attribute: in the classic dialect VALIGN on "td" leads to
    // BASELINE, BOTTOM, CENTER and TOP, but on "table" only to BOTTOM and TOP. NAME has a row for
    // "meta" alone, so NAME on "input" finds none.
    return tables::valueRuleIn(dialect == Dialect::Html5 ? html5::vocabulary() : kClassic, element, attribute);
}

// Supplies the fixed window names for TARGET, whose row in kValues names the source Target but
// holds no values.
QStringList standardTargets(Dialect dialect)
{
    if (dialect == Dialect::Html5)
        return html5::standardTargets();
    // The names are written in alphabetical order and nothing here sorts them, so a new one should
    // go in its place. Besides the four keywords that HTML defines, the classic list also offers
    // _new.
    return {QStringLiteral("_blank"), QStringLiteral("_new"), QStringLiteral("_parent"),
            QStringLiteral("_self"), QStringLiteral("_top")};
}

} // namespace autocomp
