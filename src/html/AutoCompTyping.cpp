#include "html/AutoCompTyping.h"

#include "editor/EditingInterface.h"
#include "html/AutoCompLists.h"
#include "html/AutoCompStyles.h"
#include "html/CssVocabulary.h"
#include "html/Html5Vocabulary.h"

#include <algorithm>

namespace autocomp {

namespace {

// How far back a tag or a CSS declaration is looked for.
constexpr int kBack = 4096;
// How far back the start of a style element is looked for, in pieces of kPiece.
constexpr int kStyleReach = 8 * 1024 * 1024;
constexpr int kPiece = 64 * 1024;
// How far back an open script element or comment is looked for.
constexpr int kRawReach = 256 * 1024;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')
           || c == QLatin1Char('\f');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':')
           || c == QLatin1Char('.');
}

bool isCssNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

bool isValueChar(QChar c)
{
    return !isBlank(c) && c != QLatin1Char('"') && c != QLatin1Char('\'') && c != QLatin1Char('<')
           && c != QLatin1Char('>') && c != QLatin1Char('=') && c != QLatin1Char('`');
}

void sortRows(QStringList &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

template<class Pred>
qsizetype stemBegin(QStringView text, Pred pred)
{
    qsizetype k = text.size();
    while (k > 0 && pred(text[k - 1]))
        --k;
    return k;
}

// The start of the CSS text when pos lies inside a <style> element: the nearest '<' before pos
// (comment marks aside) opens that element and its '>' comes before pos.
std::optional<int> styleElementStart(const EditingInterface &editor, int pos)
{
    const int limit = std::max(0, pos - kStyleReach);
    int end = pos;
    while (end > limit) {
        const int start = std::max(limit, end - kPiece);
        // A piece reaches a few characters past its end, so that a mark cut by it is whole.
        const QString piece = editor.textRange(start, std::min(pos, end + 16) - start);
        qsizetype at = end - start;
        while ((at = QStringView(piece).left(at).lastIndexOf(QLatin1Char('<'))) >= 0) {
            const QStringView tag = QStringView(piece).mid(at);
            if (tag.startsWith(QLatin1String("<!--")))
                continue;
            if (!tag.startsWith(QLatin1String("<style"), Qt::CaseInsensitive))
                return std::nullopt;
            const QString rest = editor.textRange(start + int(at), std::min(pos - start - int(at), kBack));
            const qsizetype gt = rest.indexOf(QLatin1Char('>'));
            if (rest.size() > 6 && (isBlank(rest[6]) || rest[6] == QLatin1Char('>')) && gt >= 0)
                return start + int(at) + int(gt) + 1;
            return std::nullopt;
        }
        end = start;
    }
    return std::nullopt;
}

// Inside a script element or a comment a '<' is the script's or the comment's own, not a tag.
bool inScriptOrComment(const EditingInterface &editor, int pos)
{
    const int from = std::max(0, pos - kRawReach);
    const QString text = editor.textRange(from, pos - from);
    const auto last = [&text](const char *mark) { return text.lastIndexOf(QLatin1String(mark), -1, Qt::CaseInsensitive); };
    const qsizetype script = last("<script");
    const qsizetype comment = last("<!--");
    return (script >= 0 && script > last("</script")) || (comment >= 0 && comment > last("-->"));
}

OfferedList stemmed(OfferedList list, int stemStart, int stemLength, QStringView stem)
{
    list = narrowed(list, stem);
    list.stemStart = stemStart;
    list.stemLength = stemLength;
    return list;
}

QStringList selectorNames(const QStringList &words, QChar mark)
{
    QStringList names;
    for (const QString &word : words) {
        const qsizetype at = word.indexOf(mark);
        if (at >= 0 && at + 1 < word.size())
            names.append(word.mid(at + 1));
    }
    names.removeDuplicates();
    sortRows(names);
    return names;
}

// The CSS lists for the text [regionStart, caret); inBody: a style attribute's value, all
// declarations.
std::optional<OfferedList> cssOffer(const EditingInterface &editor, int regionStart, int caret, bool inBody,
                                    const std::function<QStringList()> &selectorWords)
{
    const int from = std::max(regionStart, caret - kBack);
    const QString css = editor.textRange(from, caret - from);
    if (isCssNameChar(editor.charAt(caret)))
        return std::nullopt;
    const qsizetype stemAt = stemBegin(css, isCssNameChar);
    const QStringView stem = QStringView(css).mid(stemAt);
    const int stemStart = from + int(stemAt);
    const QChar before = stemAt > 0 ? css[stemAt - 1] : QChar();

    // The nearest delimiter behind the stem decides the position; a brace decides body or selector.
    qsizetype delim = stemAt - 1;
    while (delim >= 0 && !QStringView(u"{};:").contains(css[delim]))
        --delim;
    qsizetype brace = delim;
    while (brace >= 0 && css[brace] != QLatin1Char('{') && css[brace] != QLatin1Char('}'))
        --brace;
    // Without a brace in reach, a style attribute or a long declaration block goes on.
    const bool inDeclarations = brace >= 0 ? css[brace] == QLatin1Char('{') : (inBody || from > regionStart);

    OfferedList list;
    list.kind = ListKind::Values;
    if (!inDeclarations) {
        if (before != QLatin1Char('.') && before != QLatin1Char('#'))
            return std::nullopt;
        list.css = OfferedList::Css::Name;
        list.rows = selectorNames(selectorWords(), before);
        return stemmed(list, stemStart, int(stem.size()), stem);
    }
    if (delim >= 0 && css[delim] == QLatin1Char(':')) {
        qsizetype nameEnd = delim;
        while (nameEnd > 0 && isBlank(css[nameEnd - 1]))
            --nameEnd;
        const qsizetype nameStart = stemBegin(QStringView(css).left(nameEnd), isCssNameChar);
        const QString property = css.mid(nameStart, nameEnd - nameStart);
        list.css = OfferedList::Css::Value;
        if (css::isColourProperty(property)) {
            list.colourList = true;
            list.sorted = false;
            list.rows = QStringList{QString::fromUtf16(kMoreEntry)} + rememberedColours().entries();
        }
        QStringList keywords = css::propertyValues(property);
        sortRows(keywords);
        list.rows += keywords;
        return stemmed(list, stemStart, int(stem.size()), stem);
    }
    // A property name stands alone behind the '{' or ';' (or at the start of a style attribute).
    for (qsizetype i = delim + 1; i < stemAt; ++i) {
        if (!isBlank(css[i]))
            return std::nullopt;
    }
    list.kind = ListKind::Attributes;
    list.css = OfferedList::Css::Property;
    list.rows = css::propertyNames();
    return stemmed(list, stemStart, int(stem.size()), stem);
}

// Where the open start tag that holds the caret begins within text, or -1.
qsizetype openStartTag(QStringView text)
{
    const qsizetype lt = text.lastIndexOf(QLatin1Char('<'));
    if (lt < 0 || text.indexOf(QLatin1Char('>'), lt) >= 0 || lt + 1 >= text.size() || !text[lt + 1].isLetter())
        return -1;
    return lt;
}

std::optional<OfferedList> markupOffer(const EditingInterface &editor, int caret, StemRequest request,
                                       const MarkupStyle &style, const std::function<QStringList()> &selectorWords)
{
    const int from = std::max(0, caret - kBack);
    const QString text = editor.textRange(from, caret - from);
    const QStringView view(text);
    // In the middle of a name or value, the command's own analysis takes the whole of it.
    if (isNameChar(editor.charAt(caret)) || inScriptOrComment(editor, caret))
        return std::nullopt;

    // An element name after '<' (or the '<' alone: the list the first letter will narrow).
    const qsizetype nameAt = stemBegin(view, isNameChar);
    if (nameAt > 0 && view[nameAt - 1] == QLatin1Char('<') && (nameAt == view.size() || view[nameAt].isLetter())) {
        const QStringView name = view.mid(nameAt);
        if (request == StemRequest::Command && html5::elementNames().contains(name.toString().toLower()))
            return std::nullopt;
        return stemmed(tagList({}, style, Dialect::Html5), from + int(nameAt) - 1, int(name.size()) + 1, view.mid(nameAt - 1));
    }

    const qsizetype lt = openStartTag(view);
    if (lt < 0)
        return std::nullopt;
    qsizetype i = lt + 1;
    while (i < view.size() && isNameChar(view[i]))
        ++i;
    const QString element = view.mid(lt + 1, i - lt - 1).toString();
    if (i == view.size())
        return std::nullopt; // still in the name, which the case above did not take
    // Walk the attributes up to the caret, minding quotes, to see where the caret stands.
    QChar quote;
    qsizetype quoteAt = -1;
    for (; i < view.size(); ++i) {
        const QChar c = view[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            quoteAt = i;
        }
    }
    const auto attributeBefore = [&](qsizetype eq) {
        qsizetype end = eq;
        while (end > 0 && isBlank(view[end - 1]))
            --end;
        const qsizetype start = stemBegin(view.left(end), isNameChar);
        return view.mid(start, end - start).toString().toUpper();
    };
    const auto values = [&](const QString &attribute) -> std::optional<OfferedList> {
        const ValueSource source = valueRule(element, attribute, Dialect::Html5).source;
        if (source == ValueSource::None || source == ValueSource::Anchor || source == ValueSource::Image)
            return std::nullopt;
        const QStringList classes = source == ValueSource::Classes ? classNames(selectorWords(), element) : QStringList();
        return valueList(element, attribute, classes, style, Dialect::Html5);
    };

    if (!quote.isNull()) {
        qsizetype eq = quoteAt;
        while (eq > 0 && isBlank(view[eq - 1]))
            --eq;
        if (eq == 0 || view[eq - 1] != QLatin1Char('='))
            return std::nullopt;
        const QString attribute = attributeBefore(eq - 1);
        if (attribute == QLatin1String("STYLE"))
            return cssOffer(editor, from + int(quoteAt) + 1, caret, true, selectorWords);
        const QStringView stem = view.mid(quoteAt + 1);
        if (!std::all_of(stem.begin(), stem.end(), isValueChar))
            return std::nullopt;
        std::optional<OfferedList> list = values(attribute);
        if (!list || (request == StemRequest::Command && stem.isEmpty()))
            return std::nullopt;
        return stemmed(*list, from + int(quoteAt) + 1, int(stem.size()), stem);
    }

    const qsizetype valueAt = stemBegin(view, isValueChar);
    if (valueAt > 0 && view[valueAt - 1] == QLatin1Char('=')) {
        std::optional<OfferedList> list = values(attributeBefore(valueAt - 1));
        const QStringView stem = view.mid(valueAt);
        if (!list || (request == StemRequest::Command && stem.isEmpty()))
            return std::nullopt;
        OfferedList out = stemmed(*list, from + int(valueAt), int(stem.size()), stem);
        out.quoteValue = true;
        return out;
    }
    const qsizetype attrAt = stemBegin(view, isNameChar);
    if (attrAt == 0 || !isBlank(view[attrAt - 1]) || (request == StemRequest::Command && attrAt == view.size()))
        return std::nullopt;
    const QStringView stem = view.mid(attrAt);
    if (!stem.isEmpty() && !stem.front().isLetter())
        return std::nullopt;
    return stemmed(attributeList(element, style, Dialect::Html5), from + int(attrAt), int(stem.size()), stem);
}

} // namespace

DocumentKind documentKind(const EditingInterface &editor, const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return DocumentKind::Css;
    return html5::startsWithHtml5Doctype(editor.textRange(0, 4096)) ? DocumentKind::Html5 : DocumentKind::Classic;
}

OfferedList narrowed(const OfferedList &list, QStringView stem)
{
    OfferedList out = list;
    out.rows.clear();
    out.marked.clear();
    for (qsizetype i = 0; i < list.rows.size(); ++i) {
        const QString &row = list.rows.at(i);
        // The "..." row asks for a new value: offered while nothing is typed.
        const bool more = list.kind != ListKind::Tags && row.startsWith(QLatin1Char('.'));
        if (more ? !stem.isEmpty() : !row.startsWith(stem, Qt::CaseInsensitive))
            continue;
        out.rows.append(row);
        if (i < list.marked.size())
            out.marked.append(list.marked.at(i));
    }
    return out;
}

std::optional<OfferedList> stemOffer(const EditingInterface &editor, DocumentKind kind, StemRequest request,
                                     const MarkupStyle &style, const std::function<QStringList()> &selectorWords)
{
    if (kind == DocumentKind::Classic || editor.selLength() != 0)
        return std::nullopt;
    const int caret = editor.selStart();
    if (kind == DocumentKind::Css)
        return cssOffer(editor, 0, caret, false, selectorWords);
    if (const std::optional<int> style = styleElementStart(editor, caret))
        return cssOffer(editor, *style, caret, false, selectorWords);
    return markupOffer(editor, caret, request, style, selectorWords);
}

} // namespace autocomp
