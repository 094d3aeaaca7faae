/*
 * Answers which CSS properties exist, which of them take a colour and which keywords each accepts.
 * The data is written as compact rows of text, where several properties can share one set of
 * values. On first use the rows are split into a hash with one entry per property name, and the
 * three public functions read from that same hash afterwards. Lookups trim and lower-case the name
 * they are given, so the names in the rows must be lower case to be found. The keywords valid for
 * every property are not stored with the entries but appended when values are requested.
 */
#include "html/CssVocabulary.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace autocomp::css {

namespace {

// names: blank-separated properties sharing the values; values: comma-separated keywords.
struct PropertyRow
{
    // Long lists are built from adjacent string literals, which the language joins without a
    // separator. Each piece that is followed by another must therefore end in a blank here, or in
    // a comma for values; otherwise the last word of one piece and the first of the next would
    // fuse into a single unknown name.
    const char *names;
    // The order written here is the order handed to callers, since neither splitting nor lookup
    // sorts it. An empty string means the property has no keywords of its own, as for opacity,
    // which takes a number.
    const char *values;
    // Defaults to false so that ordinary rows can leave it out. It applies to every name in the
    // row, so a colour property cannot share a row with one that takes no colour. Shorthands such
    // as border and background are left at false, although CSS lets them contain a colour among
    // other parts.
    bool colour = false;
};

// Shared by border-style, its four sides and column-rule-style. The outline rows do not use it:
// they spell out their own list, which has auto and lacks hidden.
constexpr const char *kLineStyles = "none,hidden,dotted,dashed,solid,double,groove,ridge,inset,outset";
// The line styles followed by the widths, for shorthands that accept both. It is a separate
// literal, so a keyword added to kLineStyles or kWidths has to be added here too.
constexpr const char *kBorder = "none,hidden,dotted,dashed,solid,double,groove,ridge,inset,outset,thin,medium,thick";
// Serves the border widths as well as column-rule-width and outline-width. Lengths such as 2px are
// valid there too, but only keywords are listed.
constexpr const char *kWidths = "thin,medium,thick";
// For widths, heights and their minimums. The maximum sizes have a row of their own, because they
// start from none where these have auto.
constexpr const char *kSizes = "auto,min-content,max-content,fit-content";
// Used by background-blend-mode only. The mix-blend-mode row repeats these keywords and adds
// plus-lighter, so a change here does not reach it.
constexpr const char *kBlend = "normal,multiply,screen,overlay,darken,lighten,color-dodge,color-burn,hard-light,"
                               "soft-light,difference,exclusion,hue,saturation,color,luminosity";
// Shared by the animation and the transition timing function. Function forms such as
// cubic-bezier() are not keywords and so do not appear.
constexpr const char *kEasing = "ease,ease-in,ease-out,ease-in-out,linear,step-start,step-end";
// Both axes are in one list, because a position may combine a horizontal and a vertical keyword,
// as in "left top". The word center serves either axis and is listed once.
constexpr const char *kPlaces = "left,center,right,top,bottom";
// One list for the shorthand, the two physical axes and the two logical ones.
constexpr const char *kOverflow = "visible,hidden,clip,scroll,auto";
// For the row and column placement properties. The word span is not complete by itself, as a count
// or a line name goes with it.
constexpr const char *kGridLine = "auto,span";

// The array's length is deduced from its initializers, so a row can be added without changing a
// count, but each must name PropertyRow for the deduction to work. Keep a property name in one row
// only: a later row would replace the entry made by an earlier one, not extend it. The first row,
// for example, makes two entries, accent-color and caret-color, each with the single value auto
// and the colour flag set. Row order has no effect on the results, as propertyNames sorts the
// names.
constexpr std::array kProperties = {
    PropertyRow{"accent-color caret-color", "auto", true},
    PropertyRow{"align-content", "normal,start,center,end,flex-start,flex-end,space-between,space-around,"
                                 "space-evenly,stretch,baseline"},
    PropertyRow{"align-items", "normal,stretch,center,start,end,flex-start,flex-end,baseline,self-start,self-end"},
    PropertyRow{"align-self", "auto,normal,stretch,center,start,end,flex-start,flex-end,baseline,self-start,"
                              "self-end"},
    PropertyRow{"all", ""},
    PropertyRow{"animation animation-name", "none"},
    PropertyRow{"animation-delay animation-duration transition-delay transition-duration", ""},
    PropertyRow{"animation-direction", "normal,reverse,alternate,alternate-reverse"},
    PropertyRow{"animation-fill-mode", "none,forwards,backwards,both"},
    PropertyRow{"animation-iteration-count", "infinite"},
    PropertyRow{"animation-play-state", "running,paused"},
    PropertyRow{"animation-timing-function transition-timing-function", kEasing},
    PropertyRow{"appearance", "none,auto,menulist-button,textfield"},
    PropertyRow{"aspect-ratio", "auto"},
    PropertyRow{"backdrop-filter filter", "none"},
    PropertyRow{"backface-visibility", "visible,hidden"},
    PropertyRow{"background", "none"},
    PropertyRow{"background-attachment", "scroll,fixed,local"},
    PropertyRow{"background-blend-mode", kBlend},
    PropertyRow{"background-clip", "border-box,padding-box,content-box,text"},
    PropertyRow{"background-color border-color border-block-color border-inline-color border-bottom-color "
                "border-left-color border-right-color border-top-color column-rule-color outline-color "
                "text-decoration-color text-emphasis-color color",
                "", true},
    PropertyRow{"background-image list-style-image border-image mask mask-image", "none"},
    PropertyRow{"background-origin", "border-box,padding-box,content-box"},
    PropertyRow{"background-position object-position perspective-origin transform-origin", kPlaces},
    PropertyRow{"background-repeat", "repeat,repeat-x,repeat-y,no-repeat,space,round"},
    PropertyRow{"background-size", "auto,cover,contain"},
    PropertyRow{"block-size inline-size height width min-block-size min-inline-size min-height min-width", kSizes},
    PropertyRow{"max-block-size max-inline-size max-height max-width", "none,min-content,max-content,fit-content"},
    PropertyRow{"border border-block border-block-end border-block-start border-inline border-inline-end "
                "border-inline-start border-bottom border-left border-right border-top column-rule",
                kBorder},
    PropertyRow{"border-style border-bottom-style border-left-style border-right-style border-top-style "
                "column-rule-style",
                kLineStyles},
    PropertyRow{"border-width border-bottom-width border-left-width border-right-width border-top-width "
                "column-rule-width outline-width",
                kWidths},
    PropertyRow{"border-radius border-bottom-left-radius border-bottom-right-radius border-top-left-radius "
                "border-top-right-radius border-spacing flex-grow flex-shrink opacity order orphans widows "
                "outline-offset tab-size",
                ""},
    PropertyRow{"border-collapse", "collapse,separate"},
    PropertyRow{"bottom left right top inset inset-block inset-inline z-index column-count column-width columns",
                "auto"},
    PropertyRow{"box-decoration-break", "slice,clone"},
    PropertyRow{"box-shadow", "none,inset"},
    PropertyRow{"box-sizing", "content-box,border-box"},
    PropertyRow{"break-after break-before", "auto,avoid,always,all,avoid-page,page,left,right,recto,verso,"
                                            "avoid-column,column"},
    PropertyRow{"break-inside", "auto,avoid,avoid-page,avoid-column"},
    PropertyRow{"caption-side", "top,bottom"},
    PropertyRow{"clear", "none,left,right,both,inline-start,inline-end"},
    PropertyRow{"clip-path container container-name counter-increment counter-reset counter-set font-size-adjust "
                "perspective rotate scale text-shadow transform translate",
                "none"},
    PropertyRow{"color-scheme", "normal,light,dark,only"},
    PropertyRow{"column-fill", "auto,balance"},
    PropertyRow{"column-gap row-gap gap letter-spacing word-spacing line-height", "normal"},
    PropertyRow{"column-span", "none,all"},
    PropertyRow{"contain", "none,strict,content,size,inline-size,layout,style,paint"},
    PropertyRow{"container-type", "normal,size,inline-size"},
    PropertyRow{"content", "normal,none,open-quote,close-quote,no-open-quote,no-close-quote"},
    PropertyRow{"content-visibility", "visible,auto,hidden"},
    PropertyRow{"cursor", "auto,default,none,context-menu,help,pointer,progress,wait,cell,crosshair,text,"
                          "vertical-text,alias,copy,move,no-drop,not-allowed,grab,grabbing,e-resize,n-resize,"
                          "ne-resize,nw-resize,s-resize,se-resize,sw-resize,w-resize,ew-resize,ns-resize,"
                          "nesw-resize,nwse-resize,col-resize,row-resize,all-scroll,zoom-in,zoom-out"},
    PropertyRow{"direction", "ltr,rtl"},
    PropertyRow{"display", "block,inline,inline-block,flex,inline-flex,grid,inline-grid,flow-root,none,contents,"
                           "table,table-row,table-cell,table-caption,table-column,table-column-group,"
                           "table-header-group,table-footer-group,table-row-group,inline-table,list-item,ruby,"
                           "ruby-text"},
    PropertyRow{"empty-cells", "show,hide"},
    PropertyRow{"flex", "none,auto"},
    PropertyRow{"flex-basis", "auto,content,min-content,max-content,fit-content"},
    PropertyRow{"flex-direction", "row,row-reverse,column,column-reverse"},
    PropertyRow{"flex-flow", "row,row-reverse,column,column-reverse,nowrap,wrap,wrap-reverse"},
    PropertyRow{"flex-wrap", "nowrap,wrap,wrap-reverse"},
    PropertyRow{"float", "none,left,right,inline-start,inline-end"},
    PropertyRow{"font", "caption,icon,menu,message-box,small-caption,status-bar"},
    PropertyRow{"font-family", "serif,sans-serif,monospace,cursive,fantasy,system-ui,ui-serif,ui-sans-serif,"
                               "ui-monospace,ui-rounded,math,emoji,fangsong"},
    PropertyRow{"font-feature-settings font-variation-settings", "normal"},
    PropertyRow{"font-kerning", "auto,normal,none"},
    PropertyRow{"font-size", "xx-small,x-small,small,medium,large,x-large,xx-large,xxx-large,smaller,larger"},
    PropertyRow{"font-stretch", "normal,ultra-condensed,extra-condensed,condensed,semi-condensed,semi-expanded,"
                                "expanded,extra-expanded,ultra-expanded"},
    PropertyRow{"font-style", "normal,italic,oblique"},
    PropertyRow{"font-synthesis", "none,weight,style,small-caps"},
    PropertyRow{"font-variant", "normal,none,small-caps,all-small-caps,petite-caps,all-petite-caps,unicase,"
                                "titling-caps"},
    PropertyRow{"font-variant-numeric", "normal,lining-nums,oldstyle-nums,proportional-nums,tabular-nums,"
                                        "diagonal-fractions,stacked-fractions,ordinal,slashed-zero"},
    PropertyRow{"font-weight", "normal,bold,bolder,lighter,100,200,300,400,500,600,700,800,900"},
    PropertyRow{"grid grid-area", "auto"},
    PropertyRow{"grid-auto-columns grid-auto-rows", "auto,min-content,max-content"},
    PropertyRow{"grid-auto-flow", "row,column,dense"},
    PropertyRow{"grid-column grid-column-end grid-column-start grid-row grid-row-end grid-row-start", kGridLine},
    PropertyRow{"grid-template grid-template-areas grid-template-columns grid-template-rows",
                "none,auto,min-content,max-content,subgrid"},
    PropertyRow{"hyphens", "none,manual,auto"},
    PropertyRow{"image-rendering", "auto,smooth,high-quality,crisp-edges,pixelated"},
    PropertyRow{"isolation", "auto,isolate"},
    PropertyRow{"justify-content", "normal,start,center,end,flex-start,flex-end,left,right,space-between,"
                                   "space-around,space-evenly,stretch"},
    PropertyRow{"justify-items", "normal,stretch,center,start,end,flex-start,flex-end,left,right,baseline,legacy"},
    PropertyRow{"justify-self", "auto,normal,stretch,center,start,end,flex-start,flex-end,left,right,baseline"},
    PropertyRow{"line-break", "auto,loose,normal,strict,anywhere"},
    PropertyRow{"list-style", "none,inside,outside,disc,circle,square,decimal"},
    PropertyRow{"list-style-position", "inside,outside"},
    PropertyRow{"list-style-type", "none,disc,circle,square,decimal,decimal-leading-zero,lower-roman,upper-roman,"
                                   "lower-greek,lower-latin,upper-latin,lower-alpha,upper-alpha,armenian,georgian,"
                                   "disclosure-open,disclosure-closed"},
    PropertyRow{"margin margin-block margin-block-end margin-block-start margin-bottom margin-inline "
                "margin-inline-end margin-inline-start margin-left margin-right margin-top",
                "auto"},
    PropertyRow{"mix-blend-mode", "normal,multiply,screen,overlay,darken,lighten,color-dodge,color-burn,"
                                  "hard-light,soft-light,difference,exclusion,hue,saturation,color,luminosity,"
                                  "plus-lighter"},
    PropertyRow{"object-fit", "fill,contain,cover,none,scale-down"},
    PropertyRow{"outline", "none,auto,dotted,dashed,solid,double,groove,ridge,inset,outset,thin,medium,thick"},
    PropertyRow{"outline-style", "none,auto,dotted,dashed,solid,double,groove,ridge,inset,outset"},
    PropertyRow{"overflow overflow-x overflow-y overflow-block overflow-inline", kOverflow},
    PropertyRow{"overflow-wrap", "normal,break-word,anywhere"},
    PropertyRow{"overscroll-behavior overscroll-behavior-x overscroll-behavior-y", "auto,contain,none"},
    PropertyRow{"padding padding-block padding-block-end padding-block-start padding-bottom padding-inline "
                "padding-inline-end padding-inline-start padding-left padding-right padding-top scroll-margin "
                "scroll-padding",
                ""},
    PropertyRow{"place-content", "normal,start,center,end,space-between,space-around,space-evenly,stretch"},
    PropertyRow{"place-items", "normal,stretch,center,start,end,baseline"},
    PropertyRow{"place-self", "auto,normal,stretch,center,start,end,baseline"},
    PropertyRow{"pointer-events", "auto,none"},
    PropertyRow{"position", "static,relative,absolute,fixed,sticky"},
    PropertyRow{"quotes", "none,auto"},
    PropertyRow{"resize", "none,both,horizontal,vertical,block,inline"},
    PropertyRow{"scroll-behavior", "auto,smooth"},
    PropertyRow{"scroll-snap-align", "none,start,end,center"},
    PropertyRow{"scroll-snap-stop", "normal,always"},
    PropertyRow{"scroll-snap-type", "none,x,y,block,inline,both,mandatory,proximity"},
    PropertyRow{"scrollbar-gutter", "auto,stable,both-edges"},
    PropertyRow{"scrollbar-width", "auto,thin,none"},
    PropertyRow{"table-layout", "auto,fixed"},
    PropertyRow{"text-align", "start,end,left,right,center,justify,match-parent"},
    PropertyRow{"text-align-last", "auto,start,end,left,right,center,justify"},
    PropertyRow{"text-decoration", "none,underline,overline,line-through,solid,double,dotted,dashed,wavy"},
    PropertyRow{"text-decoration-line", "none,underline,overline,line-through"},
    PropertyRow{"text-decoration-style", "solid,double,dotted,dashed,wavy"},
    PropertyRow{"text-decoration-thickness", "auto,from-font"},
    PropertyRow{"text-indent", "hanging,each-line"},
    PropertyRow{"text-orientation", "mixed,upright,sideways"},
    PropertyRow{"text-overflow", "clip,ellipsis"},
    PropertyRow{"text-rendering", "auto,optimizeSpeed,optimizeLegibility,geometricPrecision"},
    PropertyRow{"text-transform", "none,capitalize,uppercase,lowercase,full-width,full-size-kana"},
    PropertyRow{"text-underline-offset", "auto"},
    PropertyRow{"text-underline-position", "auto,under,left,right,from-font"},
    PropertyRow{"text-wrap", "wrap,nowrap,balance,pretty,stable"},
    PropertyRow{"touch-action", "auto,none,pan-x,pan-y,manipulation,pinch-zoom"},
    PropertyRow{"transform-style", "flat,preserve-3d"},
    PropertyRow{"transition", "none,all"},
    PropertyRow{"transition-behavior", "normal,allow-discrete"},
    PropertyRow{"transition-property", "none,all"},
    PropertyRow{"unicode-bidi", "normal,embed,isolate,bidi-override,isolate-override,plaintext"},
    PropertyRow{"user-select", "auto,text,none,contain,all"},
    PropertyRow{"vertical-align", "baseline,sub,super,text-top,text-bottom,middle,top,bottom"},
    PropertyRow{"visibility", "visible,hidden,collapse"},
    PropertyRow{"white-space", "normal,pre,nowrap,pre-wrap,pre-line,break-spaces"},
    PropertyRow{"white-space-collapse", "collapse,preserve,preserve-breaks,preserve-spaces,break-spaces"},
    PropertyRow{"will-change", "auto,scroll-position,contents,transform,opacity"},
    PropertyRow{"word-break", "normal,break-all,keep-all,break-word"},
    PropertyRow{"writing-mode", "horizontal-tb,vertical-rl,vertical-lr,sideways-rl,sideways-lr"},
};

// Every property takes these.
constexpr const char *kWideKeywords = "inherit,initial,revert,revert-layer,unset";

// A row's data once split, stored under each of its names. Default construction gives no values
// and no colour, which isColourProperty relies on for unknown names.
struct Property
{
    // QStringList is implicitly shared, so the copies made for the names of one row refer to the
    // same list data until one is modified, which does not happen here.
    QStringList values;
    bool colour = false;
};

// Gives access to the one lookup table. It is built on the first call and kept until the program
// ends, so the returned reference and iterators into it stay valid between calls.
const QHash<QString, Property> &properties()
{
    // Initialization of a local static runs once, even when several threads make the first call
    // together. Being const, the table cannot change afterwards.
    static const QHash<QString, Property> table = [] {
        QHash<QString, Property> t;
        for (const PropertyRow &row : kProperties) {
            Property p;
            p.colour = row.colour;
            // Skipping empty parts matters for rows with an empty value string: a plain split
            // would give a list holding one empty string, and a blank entry would appear among the
            // property's values.
            p.values = QString::fromLatin1(row.values).split(QLatin1Char(','), Qt::SkipEmptyParts);
            // Each name gets its own copy of the entry, so a lookup need not know which names were
            // grouped. The loop runs over the list returned by split, which lives until the loop
            // ends and owns its strings, so the temporary it was split from may go earlier.
            for (const QString &name : QString::fromLatin1(row.names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                t.insert(name, p);
        }
        return t;
    }();
    return table;
}

} // namespace

QStringList propertyNames()
{
    QStringList names = properties().keys();
    // A QHash returns its keys in no particular order, so the alphabetical order comes from this
    // sort. Strings compare by character code, and the hyphen precedes the letters: border,
    // border-block, border-bottom, border-collapse.
    std::sort(names.begin(), names.end());
    return names;
}

bool isColourProperty(const QString &property)
{
    // An unknown name yields a default Property and so false, without a separate check. " Color "
    // is reduced to "color" first and gives true.
    return properties().value(property.trimmed().toLower()).colour;
}

QStringList propertyValues(const QString &property)
{
    // constFind keeps an unknown name apart from a known property without keywords, which value()
    // could not do, as both would give an empty list.
    const auto it = properties().constFind(property.trimmed().toLower());
    if (it == properties().cend())
        return {};
    // The sum is a new list, so the table stays unchanged. Own keywords come first: direction
    // gives ltr and rtl followed by the five general ones, seven in all, while opacity gives just
    // those five.
    return it->values + QString::fromLatin1(kWideKeywords).split(QLatin1Char(','));
}

} // namespace autocomp::css
