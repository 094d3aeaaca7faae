/*
 * Supplies the HTML5 completion data and recognises the doctype that calls for it. Constant tables
 * hold the element forms, attribute groups, attributes for each element and attribute values;
 * kHtml5 binds the last three into the object that vocabulary() returns, while elementTemplates
 * and elementNames are built from the form table on each call. The tables are linked only by the
 * names written in them, so a new element, attribute or directive may need an entry in several
 * places. startsWithHtml5Doctype uses none of the tables and scans forward through the text once,
 * without changing it.
 */
#include "html/Html5Vocabulary.h"

#include <array>

namespace autocomp::html5 {

namespace {

using tables::ElementRow;
using tables::Group;
using tables::ValueRow;

// How an element's template is written: A puts the caret in the start tag (<X^></X>), C between the
// tags (<X>^</X>), V in an empty element's tag (<X^>), E after a bare empty element (<X>).
struct Element
{
    // Kept in lower case: elementNames hands it out as it stands, and elementTemplates makes the
    // capitals itself.
    const char *name;
    // One of A, C, V or E. The switch in elementTemplates treats every letter but A, C and V as E,
    // so a mistyped form gives a bare tag with no end tag and no caret, not an error.
    char form;
};
// The order here is the order of both elementNames and the element part of elementTemplates. The
// form is chosen for each element separately and does not follow from its attributes: td has
// COLSPAN and others in kElements, yet its form is C, so the caret goes into the cell's content.
constexpr std::array kElementForms = {
    Element{"a", 'A'}, Element{"abbr", 'A'}, Element{"address", 'C'}, Element{"area", 'V'},
    Element{"article", 'C'}, Element{"aside", 'C'}, Element{"audio", 'A'}, Element{"b", 'C'},
    Element{"base", 'V'}, Element{"bdi", 'C'}, Element{"bdo", 'A'}, Element{"blockquote", 'A'},
    Element{"body", 'A'}, Element{"br", 'E'}, Element{"button", 'A'}, Element{"canvas", 'A'},
    Element{"caption", 'C'}, Element{"cite", 'C'}, Element{"code", 'C'}, Element{"col", 'V'},
    Element{"colgroup", 'A'}, Element{"data", 'A'}, Element{"datalist", 'A'}, Element{"dd", 'C'},
    Element{"del", 'A'}, Element{"details", 'C'}, Element{"dfn", 'C'}, Element{"dialog", 'A'},
    Element{"div", 'A'}, Element{"dl", 'C'}, Element{"dt", 'C'}, Element{"em", 'C'},
    Element{"embed", 'V'}, Element{"fieldset", 'A'}, Element{"figcaption", 'C'}, Element{"figure", 'C'},
    Element{"footer", 'C'}, Element{"form", 'A'}, Element{"h1", 'C'}, Element{"h2", 'C'},
    Element{"h3", 'C'}, Element{"h4", 'C'}, Element{"h5", 'C'}, Element{"h6", 'C'},
    Element{"head", 'C'}, Element{"header", 'C'}, Element{"hgroup", 'C'}, Element{"hr", 'V'},
    Element{"html", 'A'}, Element{"i", 'C'}, Element{"iframe", 'A'}, Element{"img", 'V'},
    Element{"input", 'V'}, Element{"ins", 'A'}, Element{"kbd", 'C'}, Element{"label", 'A'},
    Element{"legend", 'C'}, Element{"li", 'C'}, Element{"link", 'V'}, Element{"main", 'C'},
    Element{"map", 'A'}, Element{"mark", 'C'}, Element{"menu", 'C'}, Element{"meta", 'V'},
    Element{"meter", 'A'}, Element{"nav", 'C'}, Element{"noscript", 'C'}, Element{"object", 'A'},
    Element{"ol", 'C'}, Element{"optgroup", 'A'}, Element{"option", 'A'}, Element{"output", 'A'},
    Element{"p", 'C'}, Element{"picture", 'C'}, Element{"pre", 'C'}, Element{"progress", 'A'},
    Element{"q", 'A'}, Element{"rp", 'C'}, Element{"rt", 'C'}, Element{"ruby", 'C'},
    Element{"s", 'C'}, Element{"samp", 'C'}, Element{"script", 'A'}, Element{"search", 'C'},
    Element{"section", 'C'}, Element{"select", 'A'}, Element{"slot", 'A'}, Element{"small", 'C'},
    Element{"source", 'V'}, Element{"span", 'A'}, Element{"strong", 'C'}, Element{"style", 'A'},
    Element{"sub", 'C'}, Element{"summary", 'C'}, Element{"sup", 'C'}, Element{"table", 'A'},
    Element{"tbody", 'C'}, Element{"td", 'C'}, Element{"template", 'C'}, Element{"textarea", 'A'},
    Element{"tfoot", 'C'}, Element{"th", 'C'}, Element{"thead", 'C'}, Element{"time", 'A'},
    Element{"title", 'C'}, Element{"tr", 'C'}, Element{"track", 'V'}, Element{"u", 'C'},
    Element{"ul", 'C'}, Element{"var", 'C'}, Element{"video", 'A'}, Element{"wbr", 'E'},
};

// Entries of the tag list that are not elements: the comment and the server-side blocks, as in the
// classic list.
constexpr std::array kOtherTemplates = {
    "<!-- ^ -->", "<!--#INCLUDE VIRTUAL=\"^\"-->", "<!--#INCLUDE FILE=\"^\"-->|", "<!--#ECHO VAR=\"^\"-->",
    "<!--#EXEC CGI=\"^\"-->|", "<% ^ %>", "<%= ^ %>",
};

// Sets of attribute names shared between element rows. A word starting with @ refers to another
// group, and groups can nest: @global ends with @aria and @events, so a row that names @global
// brings in all three. The * follows names that can stand without a value, such as DISABLED.
// Changing a group affects each row that names it: @media serves audio and video, @submit serves
// button and input, and @window serves body alone.
constexpr std::array kGroups = {
    Group{"@global", "ACCESSKEY AUTOCAPITALIZE AUTOFOCUS* CLASS CONTENTEDITABLE DATA- DIR DRAGGABLE "
                     "ENTERKEYHINT HIDDEN* ID INERT* INPUTMODE IS ITEMID ITEMPROP ITEMREF ITEMSCOPE* ITEMTYPE "
                     "LANG NONCE POPOVER ROLE SPELLCHECK STYLE TABINDEX TITLE TRANSLATE WRITINGSUGGESTIONS "
                     "@aria @events"},
    Group{"@aria", "ARIA-ACTIVEDESCENDANT ARIA-ATOMIC ARIA-AUTOCOMPLETE ARIA-BUSY ARIA-CHECKED ARIA-CONTROLS "
                   "ARIA-CURRENT ARIA-DESCRIBEDBY ARIA-DESCRIPTION ARIA-DETAILS ARIA-DISABLED ARIA-ERRORMESSAGE "
                   "ARIA-EXPANDED ARIA-HASPOPUP ARIA-HIDDEN ARIA-INVALID ARIA-KEYSHORTCUTS ARIA-LABEL "
                   "ARIA-LABELLEDBY ARIA-LEVEL ARIA-LIVE ARIA-MODAL ARIA-MULTILINE ARIA-MULTISELECTABLE "
                   "ARIA-ORIENTATION ARIA-OWNS ARIA-PLACEHOLDER ARIA-POSINSET ARIA-PRESSED ARIA-READONLY "
                   "ARIA-RELEVANT ARIA-REQUIRED ARIA-ROLEDESCRIPTION ARIA-SELECTED ARIA-SETSIZE ARIA-SORT "
                   "ARIA-VALUEMAX ARIA-VALUEMIN ARIA-VALUENOW ARIA-VALUETEXT"},
    Group{"@events", "ONABORT ONAUXCLICK ONBEFOREINPUT ONBEFORETOGGLE ONBLUR ONCANCEL ONCANPLAY "
                     "ONCANPLAYTHROUGH ONCHANGE ONCLICK ONCLOSE ONCONTEXTMENU ONCOPY ONCUECHANGE ONCUT "
                     "ONDBLCLICK ONDRAG ONDRAGEND ONDRAGENTER ONDRAGLEAVE ONDRAGOVER ONDRAGSTART ONDROP "
                     "ONDURATIONCHANGE ONEMPTIED ONENDED ONERROR ONFOCUS ONFORMDATA ONINPUT ONINVALID "
                     "ONKEYDOWN ONKEYPRESS ONKEYUP ONLOAD ONLOADEDDATA ONLOADEDMETADATA ONLOADSTART "
                     "ONMOUSEDOWN ONMOUSEENTER ONMOUSELEAVE ONMOUSEMOVE ONMOUSEOUT ONMOUSEOVER ONMOUSEUP "
                     "ONPASTE ONPAUSE ONPLAY ONPLAYING ONPROGRESS ONRATECHANGE ONRESET ONRESIZE ONSCROLL "
                     "ONSCROLLEND ONSECURITYPOLICYVIOLATION ONSEEKED ONSEEKING ONSELECT ONSLOTCHANGE "
                     "ONSTALLED ONSUBMIT ONSUSPEND ONTIMEUPDATE ONTOGGLE ONVOLUMECHANGE ONWAITING ONWHEEL"},
    Group{"@window", "ONAFTERPRINT ONBEFOREPRINT ONBEFOREUNLOAD ONHASHCHANGE ONLANGUAGECHANGE ONMESSAGE "
                     "ONMESSAGEERROR ONOFFLINE ONONLINE ONPAGEHIDE ONPAGESHOW ONPOPSTATE ONREJECTIONHANDLED "
                     "ONSTORAGE ONUNHANDLEDREJECTION ONUNLOAD"},
    Group{"@media", "AUTOPLAY* CONTROLS* CROSSORIGIN LOOP* MUTED* PRELOAD SRC"},
    Group{"@form", "DISABLED* FORM NAME"},
    Group{"@submit", "FORMACTION FORMENCTYPE FORMMETHOD FORMNOVALIDATE* FORMTARGET POPOVERTARGET "
                     "POPOVERTARGETACTION"},
};

// Each element's own attributes; every element also has the global ones.
constexpr std::array kElements = {
    ElementRow{"a", "DOWNLOAD HREF HREFLANG PING REFERRERPOLICY REL TARGET TYPE @global"},
    ElementRow{"area", "ALT COORDS DOWNLOAD HREF PING REFERRERPOLICY REL SHAPE TARGET @global"},
    ElementRow{"audio", "@media @global"},
    ElementRow{"base", "HREF TARGET @global"},
    ElementRow{"blockquote q", "CITE @global"},
    ElementRow{"body", "@window @global"},
    ElementRow{"button", "COMMAND COMMANDFOR TYPE VALUE @form @submit @global"},
    ElementRow{"canvas", "HEIGHT WIDTH @global"},
    ElementRow{"col colgroup", "SPAN @global"},
    ElementRow{"data", "VALUE @global"},
    ElementRow{"del ins", "CITE DATETIME @global"},
    ElementRow{"details", "NAME OPEN* @global"},
    ElementRow{"dialog", "CLOSEDBY OPEN* @global"},
    ElementRow{"embed", "HEIGHT SRC TYPE WIDTH @global"},
    ElementRow{"fieldset", "@form @global"},
    ElementRow{"form", "ACCEPT-CHARSET ACTION AUTOCOMPLETE ENCTYPE METHOD NAME NOVALIDATE* REL TARGET @global"},
    ElementRow{"iframe", "ALLOW ALLOWFULLSCREEN* HEIGHT LOADING NAME REFERRERPOLICY SANDBOX SRC SRCDOC WIDTH "
                         "@global"},
    ElementRow{"img", "ALT CROSSORIGIN DECODING FETCHPRIORITY HEIGHT ISMAP* LOADING REFERRERPOLICY SIZES SRC "
                      "SRCSET USEMAP WIDTH @global"},
    ElementRow{"input", "ACCEPT ALPHA* ALT AUTOCOMPLETE CHECKED* COLORSPACE DIRNAME HEIGHT LIST MAX MAXLENGTH "
                        "MIN MINLENGTH MULTIPLE* PATTERN PLACEHOLDER READONLY* REQUIRED* SIZE SRC STEP TYPE "
                        "VALUE WIDTH @form @submit @global"},
    ElementRow{"label", "FOR @global"},
    ElementRow{"li", "VALUE @global"},
    ElementRow{"link", "AS BLOCKING COLOR# CROSSORIGIN DISABLED* FETCHPRIORITY HREF HREFLANG IMAGESIZES "
                       "IMAGESRCSET INTEGRITY MEDIA REFERRERPOLICY REL SIZES TYPE @global"},
    ElementRow{"map", "NAME @global"},
    ElementRow{"meta", "CHARSET CONTENT HTTP-EQUIV MEDIA NAME @global"},
    ElementRow{"meter", "HIGH LOW MAX MIN OPTIMUM VALUE @global"},
    ElementRow{"object", "DATA FORM HEIGHT NAME TYPE WIDTH @global"},
    ElementRow{"ol", "REVERSED* START TYPE @global"},
    ElementRow{"optgroup", "DISABLED* LABEL @global"},
    ElementRow{"option", "DISABLED* LABEL SELECTED* VALUE @global"},
    ElementRow{"output", "FOR @form @global"},
    ElementRow{"progress", "MAX VALUE @global"},
    ElementRow{"script", "ASYNC* BLOCKING CROSSORIGIN DEFER* FETCHPRIORITY INTEGRITY NOMODULE* REFERRERPOLICY "
                         "SRC TYPE @global"},
    ElementRow{"select", "AUTOCOMPLETE MULTIPLE* REQUIRED* SIZE @form @global"},
    ElementRow{"slot", "NAME @global"},
    ElementRow{"source", "HEIGHT MEDIA SIZES SRC SRCSET TYPE WIDTH @global"},
    ElementRow{"style", "BLOCKING MEDIA @global"},
    ElementRow{"td", "COLSPAN HEADERS ROWSPAN @global"},
    ElementRow{"template", "SHADOWROOTCLONABLE* SHADOWROOTDELEGATESFOCUS* SHADOWROOTMODE "
                           "SHADOWROOTSERIALIZABLE* @global"},
    ElementRow{"textarea", "AUTOCOMPLETE COLS DIRNAME MAXLENGTH MINLENGTH PLACEHOLDER READONLY* REQUIRED* ROWS "
                           "WRAP @form @global"},
    ElementRow{"th", "ABBR COLSPAN HEADERS ROWSPAN SCOPE @global"},
    ElementRow{"time", "DATETIME @global"},
    ElementRow{"track", "DEFAULT* KIND LABEL SRC SRCLANG @global"},
    ElementRow{"video", "HEIGHT PLAYSINLINE* POSTER WIDTH @media @global"},
};

// Shared by input, select and textarea through one row of kValues; form has its own row with just
// ON and OFF. The pieces are joined by the compiler into one comma-separated string, so each piece
// but the last must end with a comma: without the one after USERNAME the list would hold
// USERNAMENEW-PASSWORD.
constexpr const char *kAutofill =
    "ON,OFF,NAME,HONORIFIC-PREFIX,GIVEN-NAME,ADDITIONAL-NAME,FAMILY-NAME,HONORIFIC-SUFFIX,NICKNAME,USERNAME,"
    "NEW-PASSWORD,CURRENT-PASSWORD,ONE-TIME-CODE,ORGANIZATION-TITLE,ORGANIZATION,STREET-ADDRESS,ADDRESS-LINE1,"
    "ADDRESS-LINE2,ADDRESS-LINE3,ADDRESS-LEVEL1,ADDRESS-LEVEL2,ADDRESS-LEVEL3,ADDRESS-LEVEL4,COUNTRY,"
    "COUNTRY-NAME,POSTAL-CODE,CC-NAME,CC-GIVEN-NAME,CC-ADDITIONAL-NAME,CC-FAMILY-NAME,CC-NUMBER,CC-EXP,"
    "CC-EXP-MONTH,CC-EXP-YEAR,CC-CSC,CC-TYPE,TRANSACTION-CURRENCY,TRANSACTION-AMOUNT,LANGUAGE,BDAY,BDAY-DAY,"
    "BDAY-MONTH,BDAY-YEAR,SEX,URL,PHOTO,TEL,TEL-COUNTRY-CODE,TEL-NATIONAL,TEL-AREA-CODE,TEL-LOCAL,"
    "TEL-EXTENSION,EMAIL,IMPP,WEBAUTHN";

// Each row gives attribute names separated by spaces, the elements it is meant for, where the
// values come from, and a list separated by commas. One attribute can have several rows when its
// values depend on the element: TYPE has different lists for input, button, ol and script.
// CaseKept marks lists whose spelling must survive, as in the ol row, where a and A are different
// numbering styles. VIRTUAL, FILE, CGI and VAR belong to the server-side directives in
// kOtherTemplates, not to elements.
constexpr std::array kValues = {
    ValueRow{"TYPE", "input", ValueSource::Plain,
             "BUTTON,CHECKBOX,COLOR,DATE,DATETIME-LOCAL,EMAIL,FILE,HIDDEN,IMAGE,MONTH,NUMBER,PASSWORD,RADIO,"
             "RANGE,RESET,SEARCH,SUBMIT,TEL,TEXT,TIME,URL,WEEK"},
    ValueRow{"TYPE", "button", ValueSource::Plain, "BUTTON,RESET,SUBMIT"},
    ValueRow{"TYPE", "ol", ValueSource::CaseKept, "1,a,A,i,I"},
    ValueRow{"TYPE", "script", ValueSource::Plain, "IMPORTMAP,MODULE,text/javascript"},
    ValueRow{"AUTOCOMPLETE", "form", ValueSource::Plain, "ON,OFF"},
    ValueRow{"AUTOCOMPLETE", "input select textarea", ValueSource::Plain, kAutofill},
    ValueRow{"LOADING", "", ValueSource::Plain, "EAGER,LAZY"},
    ValueRow{"DECODING", "", ValueSource::Plain, "ASYNC,AUTO,SYNC"},
    ValueRow{"FETCHPRIORITY", "", ValueSource::Plain, "AUTO,HIGH,LOW"},
    ValueRow{"REL", "", ValueSource::Plain,
             "ALTERNATE,AUTHOR,BOOKMARK,CANONICAL,DNS-PREFETCH,EXPECT,EXTERNAL,HELP,ICON,LICENSE,MANIFEST,ME,"
             "MODULEPRELOAD,NEXT,NOFOLLOW,NOOPENER,NOREFERRER,OPENER,PINGBACK,PRECONNECT,PREFETCH,PRELOAD,PREV,"
             "PRIVACY-POLICY,SEARCH,STYLESHEET,TAG,TERMS-OF-SERVICE"},
    ValueRow{"TARGET FORMTARGET", "", ValueSource::Target, ""},
    ValueRow{"ROLE", "", ValueSource::CaseKept,
             "alert,alertdialog,application,article,banner,blockquote,button,caption,cell,checkbox,code,"
             "columnheader,combobox,complementary,contentinfo,definition,deletion,dialog,document,emphasis,feed,"
             "figure,form,generic,grid,gridcell,group,heading,img,insertion,link,list,listbox,listitem,log,main,"
             "mark,marquee,math,menu,menubar,menuitem,menuitemcheckbox,menuitemradio,meter,navigation,none,note,"
             "option,paragraph,presentation,progressbar,radio,radiogroup,region,row,rowgroup,rowheader,"
             "scrollbar,search,searchbox,separator,slider,spinbutton,status,strong,subscript,superscript,switch,"
             "tab,table,tablist,tabpanel,term,textbox,time,timer,toolbar,tooltip,tree,treegrid,treeitem"},
    ValueRow{"ARIA-ATOMIC ARIA-BUSY ARIA-DISABLED ARIA-HIDDEN ARIA-MODAL ARIA-MULTILINE ARIA-MULTISELECTABLE "
             "ARIA-READONLY ARIA-REQUIRED",
             "", ValueSource::Plain, "FALSE,TRUE"},
    ValueRow{"ARIA-EXPANDED ARIA-SELECTED", "", ValueSource::Plain, "FALSE,TRUE,UNDEFINED"},
    ValueRow{"ARIA-CHECKED ARIA-PRESSED", "", ValueSource::Plain, "FALSE,MIXED,TRUE,UNDEFINED"},
    ValueRow{"ARIA-CURRENT", "", ValueSource::Plain, "DATE,FALSE,LOCATION,PAGE,STEP,TIME,TRUE"},
    ValueRow{"ARIA-LIVE", "", ValueSource::Plain, "ASSERTIVE,OFF,POLITE"},
    ValueRow{"ARIA-HASPOPUP", "", ValueSource::Plain, "DIALOG,FALSE,GRID,LISTBOX,MENU,TREE,TRUE"},
    ValueRow{"ARIA-INVALID", "", ValueSource::Plain, "FALSE,GRAMMAR,SPELLING,TRUE"},
    ValueRow{"ARIA-ORIENTATION", "", ValueSource::Plain, "HORIZONTAL,UNDEFINED,VERTICAL"},
    ValueRow{"ARIA-SORT", "", ValueSource::Plain, "ASCENDING,DESCENDING,NONE,OTHER"},
    ValueRow{"ARIA-AUTOCOMPLETE", "", ValueSource::Plain, "BOTH,INLINE,LIST,NONE"},
    ValueRow{"ARIA-RELEVANT", "", ValueSource::Plain, "ADDITIONS,ALL,REMOVALS,TEXT"},
    ValueRow{"DIR", "", ValueSource::Plain, "AUTO,LTR,RTL"},
    ValueRow{"DRAGGABLE SPELLCHECK WRITINGSUGGESTIONS", "", ValueSource::Plain, "FALSE,TRUE"},
    ValueRow{"CONTENTEDITABLE", "", ValueSource::Plain, "FALSE,PLAINTEXT-ONLY,TRUE"},
    ValueRow{"TRANSLATE", "", ValueSource::Plain, "NO,YES"},
    ValueRow{"AUTOCAPITALIZE", "", ValueSource::Plain, "CHARACTERS,NONE,OFF,ON,SENTENCES,WORDS"},
    ValueRow{"ENTERKEYHINT", "", ValueSource::Plain, "DONE,ENTER,GO,NEXT,PREVIOUS,SEARCH,SEND"},
    ValueRow{"INPUTMODE", "", ValueSource::Plain, "DECIMAL,EMAIL,NONE,NUMERIC,SEARCH,TEL,TEXT,URL"},
    ValueRow{"POPOVER", "", ValueSource::Plain, "AUTO,HINT,MANUAL"},
    ValueRow{"POPOVERTARGETACTION", "", ValueSource::Plain, "HIDE,SHOW,TOGGLE"},
    ValueRow{"CROSSORIGIN", "", ValueSource::Plain, "ANONYMOUS,USE-CREDENTIALS"},
    ValueRow{"PRELOAD", "", ValueSource::Plain, "AUTO,METADATA,NONE"},
    ValueRow{"REFERRERPOLICY", "", ValueSource::Plain,
             "NO-REFERRER,NO-REFERRER-WHEN-DOWNGRADE,ORIGIN,ORIGIN-WHEN-CROSS-ORIGIN,SAME-ORIGIN,STRICT-ORIGIN,"
             "STRICT-ORIGIN-WHEN-CROSS-ORIGIN,UNSAFE-URL"},
    ValueRow{"METHOD FORMMETHOD", "", ValueSource::Plain, "DIALOG,GET,POST"},
    ValueRow{"ENCTYPE FORMENCTYPE", "", ValueSource::Plain,
             "application/x-www-form-urlencoded,multipart/form-data,text/plain"},
    ValueRow{"WRAP", "", ValueSource::Plain, "HARD,SOFT"},
    ValueRow{"KIND", "", ValueSource::Plain, "CAPTIONS,CHAPTERS,DESCRIPTIONS,METADATA,SUBTITLES"},
    ValueRow{"SHAPE", "", ValueSource::Plain, "CIRCLE,DEFAULT,POLY,RECT"},
    ValueRow{"SCOPE", "", ValueSource::Plain, "COL,COLGROUP,ROW,ROWGROUP"},
    ValueRow{"SANDBOX", "", ValueSource::Plain,
             "ALLOW-DOWNLOADS,ALLOW-FORMS,ALLOW-MODALS,ALLOW-ORIENTATION-LOCK,ALLOW-POINTER-LOCK,ALLOW-POPUPS,"
             "ALLOW-POPUPS-TO-ESCAPE-SANDBOX,ALLOW-PRESENTATION,ALLOW-SAME-ORIGIN,ALLOW-SCRIPTS,"
             "ALLOW-TOP-NAVIGATION,ALLOW-TOP-NAVIGATION-BY-USER-ACTIVATION,"
             "ALLOW-TOP-NAVIGATION-TO-CUSTOM-PROTOCOLS"},
    ValueRow{"AS", "link", ValueSource::Plain,
             "AUDIO,DOCUMENT,EMBED,FETCH,FONT,IMAGE,OBJECT,SCRIPT,STYLE,TRACK,VIDEO,WORKER"},
    ValueRow{"HTTP-EQUIV", "", ValueSource::Plain,
             "CONTENT-SECURITY-POLICY,CONTENT-TYPE,DEFAULT-STYLE,REFRESH,X-UA-COMPATIBLE"},
    ValueRow{"NAME", "meta", ValueSource::Plain,
             "APPLICATION-NAME,AUTHOR,COLOR-SCHEME,DESCRIPTION,GENERATOR,KEYWORDS,REFERRER,ROBOTS,THEME-COLOR,"
             "VIEWPORT"},
    ValueRow{"CHARSET", "meta", ValueSource::CaseKept, "utf-8"},
    ValueRow{"SHADOWROOTMODE", "", ValueSource::Plain, "CLOSED,OPEN"},
    ValueRow{"BLOCKING", "", ValueSource::Plain, "RENDER"},
    ValueRow{"CLOSEDBY", "", ValueSource::Plain, "ANY,CLOSEREQUEST,NONE"},
    ValueRow{"MEDIA", "", ValueSource::Plain, "ALL,PRINT,SCREEN"},
    ValueRow{"COMMAND", "", ValueSource::Plain,
             "CLOSE,HIDE-POPOVER,REQUEST-CLOSE,SHOW-MODAL,SHOW-POPOVER,TOGGLE-POPOVER"},
    ValueRow{"COLORSPACE", "", ValueSource::Plain, "DISPLAY-P3,LIMITED-SRGB"},
    ValueRow{"COLOR", "", ValueSource::Colour, ""},
    ValueRow{"CLASS", "", ValueSource::Classes, ""},
    ValueRow{"HREF CITE ACTION FORMACTION VIRTUAL FILE CGI", "", ValueSource::Anchor, ""},
    ValueRow{"POSTER", "", ValueSource::Image, ""},
    ValueRow{"SRC", "img", ValueSource::Image, ""},
    ValueRow{"SRC", "", ValueSource::Anchor, ""},
    ValueRow{"VAR", "", ValueSource::CaseKept, tables::kServerVariables},
};

// Ties the tables together under the @global set. Elements such as div, p and strong have no row
// in kElements, so @global is the one place here that names attributes for them.
constexpr tables::Vocabulary kHtml5{kGroups, kElements, "", "@global", kValues};

bool isBlank(QChar c)
{
    // HTML's own white space plus U+FEFF, the byte order mark, which may still stand at the head
    // of a decoded file and must not hide the doctype behind it.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
           || c == QLatin1Char('\f') || c == QChar(0xFEFF);
}

} // namespace

QStringList elementTemplates(bool xmlClosing)
{
    // Elements come first, in table order, followed by the comment and server-side templates. The
    // ^ in a template marks the place of the caret.
    QStringList out;
    // Only a capacity hint, with one entry for each table row; the list would still grow if more
    // were appended.
    out.reserve(qsizetype(kElementForms.size() + kOtherTemplates.size()));
    // Used by the V and default forms alone, because A and C write a full end tag. The space
    // before the slash belongs to the result: br gives <BR /> with xmlClosing and <BR> without it.
    const QString close = xmlClosing ? QStringLiteral(" />") : QStringLiteral(">");
    for (const Element &e : kElementForms) {
        const QString name = QString::fromLatin1(e.name).toUpper();
        // Left without its closing bracket, so that each form can put the caret before or after
        // it. For the element a, open is <A and end is </A>.
        const QString open = QLatin1Char('<') + name;
        const QString end = QLatin1String("</") + name + QLatin1Char('>');
        switch (e.form) {
        // The caret stands where attributes are typed: a gives <A^></A>.
        case 'A': out.append(open + QLatin1String("^>") + end); break;
        // The caret stands in the content: em gives <EM>^</EM>.
        case 'C': out.append(open + QLatin1String(">^") + end); break;
        // The caret comes before the closing part, so attributes typed there stay inside the tag:
        // img gives <IMG^> or, with xmlClosing, <IMG^ />.
        case 'V': out.append(open + QLatin1Char('^') + close); break;
        // No caret marker at all, which suits br and wbr, the two elements with form E.
        default: out.append(open + close); break;
        }
    }
    // These are complete strings already, with no element name to build from, so they bypass the
    // form switch; xmlClosing is still handed on.
    out += tables::templatesFor(kOtherTemplates, xmlClosing);
    return out;
}

const tables::Vocabulary &vocabulary()
{
    // The object is a constant with static storage, so the reference stays valid for the whole run
    // and callers may keep it.
    return kHtml5;
}

QStringList elementNames()
{
    // Built anew on each call, so a caller that needs the names often does better to keep the
    // list.
    QStringList names;
    for (const Element &e : kElementForms)
        names.append(QString::fromLatin1(e.name));
    return names;
}

QStringList standardTargets()
{
    // All four begin with an underscore, the mark by which takeTarget in LinkCommands.cpp keeps
    // such names out of the remembered targets.
    return {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"), QStringLiteral("_top")};
}

QStringList directiveAttributes()
{
    // The same names appear inside the templates of kOtherTemplates and as attributes in kValues.
    // A directive with a new attribute name has to be entered in all three places.
    return {QStringLiteral("VIRTUAL"), QStringLiteral("FILE"), QStringLiteral("CGI"), QStringLiteral("VAR")};
}

bool startsWithHtml5Doctype(QStringView text)
{
    // Position of the first character not yet skipped; it only moves forward, so no part of the
    // text before the doctype is scanned twice as a comment.
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Each turn skips one run of blanks and at most one comment, so any mixture of the two may
    // come before the doctype. The loop ends because a turn that does not leave it moves i past at
    // least the seven characters of the comment's two marks.
    for (;;) {
        while (i < n && isBlank(text[i]))
            ++i;
        // At the end of the text mid(i) is an empty view, the test fails and the loop is left; the
        // doctype test below then returns false.
        if (!text.mid(i).startsWith(QLatin1String("<!--")))
            break;
        // The search starts behind the four characters of the opening mark, so its own dashes
        // cannot serve as part of the closing one: in <!--> nothing is found at the opening, and
        // the comment runs on to the next closing mark.
        const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
        // An unclosed comment swallows the rest of the text, so no doctype can follow.
        if (end < 0)
            return false;
        // Behind the three characters of the closing mark.
        i = end + 3;
    }
    QStringView rest = text.mid(i);
    // Anything else at this point, such as a tag, plain text, an XML declaration or the end of the
    // text, means that the first markup is not a doctype.
    if (!rest.startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
        return false;
    // Nine is the length of <!doctype, and the lengths cut off below match their words in the same
    // way; a changed word needs its number changed too.
    rest = rest.mid(9);
    // At least one blank must separate the keyword from the name, so <!DOCTYPEhtml> is refused.
    // The isEmpty test has to come first, because front() may not be called on an empty view.
    if (rest.isEmpty() || !isBlank(rest.front()))
        return false;
    // Several blanks or line breaks before the name are accepted. The trim also shortens the far
    // end of the text, which has no effect on the tests that follow.
    rest = rest.trimmed();
    if (!rest.startsWith(QLatin1String("html"), Qt::CaseInsensitive))
        return false;
    rest = rest.mid(4);
    // The name must end here, so <!DOCTYPE html5> is refused. A text that breaks off right after
    // html passes this test but finds no closing bracket below and still gives false.
    if (!rest.isEmpty() && !isBlank(rest.front()) && rest.front() != QLatin1Char('>'))
        return false;
    // Allows blanks between the name and the bracket, as in <!DOCTYPE html >.
    rest = rest.trimmed();
    if (rest.startsWith(QLatin1Char('>')))
        return true;
    // The one system identifier the standard allows for generators that cannot leave it out.
    for (const char *quote : {"\"about:legacy-compat\"", "'about:legacy-compat'"}) {
        // A doctype with PUBLIC fails this test for both quote styles and falls through to the
        // final false, which is how the older HTML and XHTML doctypes are told apart.
        if (rest.startsWith(QLatin1String("system"), Qt::CaseInsensitive)) {
            // Drops the six letters of the keyword and the blanks after it. For <!DOCTYPE html
            // SYSTEM "about:legacy-compat"> the view now starts at the opening quote; the next
            // test matches the 21 characters of the quoted identifier, and what is left starts
            // with the bracket, so the result is true.
            QStringView id = rest.mid(6).trimmed();
            // Both quotation marks are part of the compared string, so an identifier opened with
            // one kind and closed with the other is not accepted. Blanks may stand between it and
            // the bracket, but nothing else.
            if (id.startsWith(QLatin1String(quote), Qt::CaseInsensitive)
                && id.mid(qsizetype(qstrlen(quote))).trimmed().startsWith(QLatin1Char('>')))
                return true;
        }
    }
    return false;
}

} // namespace autocomp::html5
