/*
 * Works out what AutoComplete offers at the caret: a list of rows, a request to pick an address or
 * a picture, or nothing. The analysis first asks stemOffer about a name being typed. Failing that,
 * it scans the caret's line back to the last "<" and settles between element templates, attributes
 * of the open element and values of the attribute before the caret. Each case has a list builder
 * that draws on the vocabulary, the remembered lists or the style sheets. The analysis may itself
 * change the editor's selection, so positions read before that step are not valid after it.
 */
#include "html/AutoCompAnalysis.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"
#include "html/AutoCompLists.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompTyping.h"
#include "html/AutoCompVocabulary.h"
#include "wizards/TagWriter.h"

#include <algorithm>

namespace autocomp {

namespace {

// Lines longer than this are scanned only up to here.
constexpr int kMaxLine = 4096;
// Characters read on each side of the caret for the context; the style sheets alone need the whole
// page.
constexpr int kContext = 16384;

// True for an empty text too, as when the caret stands at the start of a line.
bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Alphabetical without regard to case, equal rows in their first order. Folding each row once
// keeps long class lists quick to sort.
void sortRows(QStringList &rows)
{
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(rows.size());
    // The braces evaluate from left to right, so the folded key is made before the row is moved
    // into the pair.
    for (QString &row : rows)
        keyed.append({row.toCaseFolded(), std::move(row)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        rows[i] = std::move(keyed[i].second);
}

QString lineAt(const EditingInterface &editor, int line)
{
    return editor.lineText(line).left(kMaxLine);
}

QStringList documentSelectorWords(const QString &text, const QString &documentFolder)
{
    return selectorWords(collectStyleText(text, documentFolder));
}

} // namespace

// pos stands just behind the "=", quote or "#" that started the value. For <a href=" and pos 9,
// the walk back stops at 3, behind the blank; the five characters href= lose their "=" and give
// HREF.
QString attributeNameBefore(QStringView text, int pos)
{
    pos = std::clamp(pos, 0, int(text.size()));
    int start = pos - 1; // the character that triggered value mode is not part of the name
    while (start > 0) {
        const QChar c = text[start - 1];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            break;
        --start;
    }
    // Reached with pos 0, where no character stands before the caret.
    if (start < 0)
        return QString();
    QString word = text.mid(start, pos - 1 - start).toString();
    // In color="# the "=" and the quote both lie between the name and the "#", so they are
    // stripped here.
    word.remove(QLatin1Char('"'));
    word.remove(QLatin1Char('='));
    return word.trimmed().toUpper();
}

// Builds two parallel lists: marked keeps the "^" of each template and rows has it removed for
// display. Both must keep the same length and order, as one row number serves for both.
OfferedList tagList(const QStringList &extraTemplates, const MarkupStyle &style, Dialect dialect)
{
    const bool lower = style.lowercase;
    struct Entry
    {
        QString marked;
        QString shown;
    };
    QList<Entry> entries;
    const QStringList all = elementTemplates(style.closeEmpty, dialect) + extraTemplates;
    entries.reserve(all.size());
    for (const QString &t : all) {
        const QString marked = lower ? asciiLower(t) : t;
        entries.append({marked, QString(marked).remove(QLatin1Char('^'))});
    }
    // Ordering by the marked form among equal shown forms puts duplicates side by side, which the
    // loop below relies on.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int byShown = QString::compare(a.shown, b.shown, Qt::CaseInsensitive);
        if (byShown != 0)
            return byShown < 0;
        return QString::compare(a.marked, b.marked, Qt::CaseInsensitive) < 0;
    });
    OfferedList list;
    list.kind = ListKind::Tags;
    for (const Entry &e : entries) {
        // Compares with the last kept entry only. Templates that look alike but carry "^" in
        // different places both stay.
        if (!list.marked.isEmpty() && QString::compare(list.marked.last(), e.marked, Qt::CaseInsensitive) == 0)
            continue;
        list.marked.append(e.marked);
        list.rows.append(e.shown);
    }
    return list;
}

OfferedList attributeList(const QString &element, const MarkupStyle &style, Dialect dialect)
{
    OfferedList list;
    list.kind = ListKind::Attributes;
    const std::optional<QStringList> entries = attributeEntries(element, dialect);
    // An element without an entry in the vocabulary gives an empty list, which the analysis turns
    // into no popup.
    if (!entries)
        return list;
    for (QString entry : *entries) {
        // Lowering comes before the doubling below, so both halves agree in case: NOWRAP with both
        // settings on becomes nowrap="nowrap".
        if (style.lowercase)
            entry = asciiLower(entry);
        // A stem (DATA-) is the start of a name, never a boolean.
        if (style.expandBooleans && !entry.contains(QLatin1String("=\"")) && !entry.contains(QLatin1Char(':'))
            && !entry.endsWith(QLatin1Char('-')))
            entry = entry + QLatin1String("=\"") + entry + QLatin1Char('"');
        list.rows.append(entry);
    }
    sortRows(list.rows);
    return list;
}

OfferedList valueList(const QString &element, const QString &attribute, const QStringList &classes,
                      const MarkupStyle &style, Dialect dialect)
{
    OfferedList list;
    list.kind = ListKind::Values;
    const ValueRule rule = valueRule(element, attribute, dialect);
    switch (rule.source) {
    // Colours and targets return early: the remembered entries keep their order and case, and the
    // kMoreEntry row must stay first.
    case ValueSource::Colour:
        list.colourList = true;
        list.sorted = false;
        list.rows = QStringList{QString::fromUtf16(kMoreEntry)} + rememberedColours().entries();
        return list;
    case ValueSource::Target:
        list.targetList = true;
        list.sorted = false;
        list.rows = QStringList{QString::fromUtf16(kMoreEntry)} + rememberedTargets().entries()
                    + standardTargets(dialect);
        return list;
    case ValueSource::Classes:
        list.rows = classes;
        break;
    case ValueSource::Plain:
    case ValueSource::CaseKept:
        list.rows = rule.values;
        break;
    // Address and picture values have no rows here; the analysis answers them with an action
    // before it would call this.
    case ValueSource::None:
    case ValueSource::Anchor:
    case ValueSource::Image:
        return list;
    }
    if (rule.source != ValueSource::CaseKept && style.lowercase) {
        for (QString &row : list.rows)
            row = asciiLower(row);
    }
    sortRows(list.rows);
    return list;
}

// Classic skips the typed-name step, so this overload goes by the line scan alone.
Offer analyseAutoComplete(EditingInterface &editor, const QString &documentFolder, const MarkupStyle &style)
{
    return analyseAutoComplete(editor, documentFolder, style, DocumentKind::Classic);
}

Offer analyseAutoComplete(EditingInterface &editor, const QString &documentFolder, const MarkupStyle &style,
                          DocumentKind kind)
{
    if (kind != DocumentKind::Classic && editor.selLength() == 0) {
        // The selector words are passed as a function, so the style sheets need not be read unless
        // stemOffer asks for them.
        const std::optional<OfferedList> typed = stemOffer(editor, kind, StemRequest::Command, style, [&] {
            return kind == DocumentKind::Css ? selectorWords(editor.text())
                                             : documentSelectorWords(editor.text(), documentFolder);
        });
        // For a style sheet this answer is final even without a name, because the scan below looks
        // for markup. A page without a typed name goes on to that scan.
        if (typed || kind == DocumentKind::Css) {
            Offer offer;
            offer.anchor = typed ? typed->stemStart : editor.selStart();
            if (typed) {
                offer.list = *typed;
                if (!typed->rows.isEmpty())
                    offer.action = Offer::Action::Popup;
            }
            return offer;
        }
    }
    const Dialect dialect = dialectOf(kind);
    Offer offer;
    const int size = editor.textLength();

    bool valueMode = false;
    bool tagMode = false;
    int caret = editor.selStart();
    const int selEnd = caret + editor.selLength();
    // The text around the caret and selection: a tag or value is looked for only that far.
    const int base = std::max(0, caret - kContext);
    const QString text = editor.textRange(base, selEnd + kContext - base);
    const int textEnd = base + int(text.size());
    // Takes a document position, not an index: with the caret at 20000, base is 3616 and position
    // 19999 is index 16383. The position must lie from base up to, but not including, textEnd.
    const auto at = [&](int pos) { return text[pos - base]; };
    if (size < 2) {
        tagMode = true;
    } else if (caret > 0) {
        const QChar before = at(caret - 1);
        valueMode = before == QLatin1Char('=') || before == QLatin1Char('#')
                    || (before == QLatin1Char('"') && caret > 1 && at(caret - 2) == QLatin1Char('='));
    }

    const int line = editor.lineFromPosition(selEnd);
    const int lineStart = editor.lineStart(line);
    // The scan covers the line on which the selection ends, from its start to the selection's end.
    QString scanned = lineAt(editor, line).left(std::max(0, selEnd - lineStart));

    // Inside a quoted value that is not closed before the caret: select the whole value.
    if (editor.selLength() == 0) {
        const QStringView before = QStringView(text).left(caret - base);
        const qsizetype lt = before.lastIndexOf(QLatin1Char('<'));
        if (lt >= 0 && lt > before.lastIndexOf(QLatin1Char('>'))) {
            QStringView rest = before.mid(lt);
            const qsizetype eq = rest.lastIndexOf(QLatin1Char('='));
            if (eq >= 0)
                rest = rest.mid(eq);
            // Exactly one quote behind the last "=" means that the value is still open at the
            // caret.
            if (rest.count(QLatin1Char('"')) == 1) {
                RepaintSuspender suspend(editor);
                // With <a href="abcd"> and the caret at 11, behind "ab", rest is ="ab: four
                // characters with the quote at 1, so start is 11 - 2 = 9. The loop then runs to
                // the closing quote at 13 and abcd is selected.
                const int start = caret - int(rest.size() - 1 - rest.indexOf(QLatin1Char('"')));
                int end = start;
                // A ">" or a carriage return also ends the value, so one without a closing quote
                // does not take in the text that follows.
                while (end < textEnd && at(end) != QLatin1Char('"') && at(end) != QLatin1Char('>')
                       && at(end) != QLatin1Char('\r'))
                    ++end;
                editor.setSelection(start, end - start);
                // The caret is now at the value's start, so the value's own text must leave the
                // scan. A value begun on an earlier line leaves nothing of this one.
                scanned.truncate(std::clamp(editor.selStart() - lineStart, 0, int(scanned.size())));
                valueMode = true;
            }
        }
    }
    caret = editor.selStart();

    // A selection longer than the scanned text may have begun on the line before, so that line
    // joins the scan.
    if (editor.selLength() > scanned.size() && line > 0)
        scanned.prepend(lineAt(editor, line - 1));

    offer.anchor = caret;

    if (isBlank(scanned) || scanned.lastIndexOf(QLatin1Char('>')) > scanned.lastIndexOf(QLatin1Char('<'))
        || !scanned.contains(QLatin1Char('<')))
        tagMode = true;

    // A tag opened on the line before may still be open at the caret.
    if (tagMode && line > 0) {
        const QStringView ahead = QStringView(text).mid(std::max(0, caret - 1 - base));
        const qsizetype gt = ahead.indexOf(QLatin1Char('>'));
        const qsizetype lt = ahead.indexOf(QLatin1Char('<'));
        if ((gt < 0 && lt >= 0) || (gt >= 0 && (lt < 0 || gt < lt))) {
            const QString previous = lineAt(editor, line - 1);
            // The line before counts when its last "<" comes after its last ">". With "<td" there
            // and "  width" here, the joined text yields the element td.
            if (previous.lastIndexOf(QLatin1Char('<')) > previous.lastIndexOf(QLatin1Char('>'))) {
                scanned.prepend(previous);
                tagMode = false;
            }
        }
    }

    if (scanned.startsWith(QLatin1String("<%")))
        return offer;
    // Comments and declarations offer nothing, but the two server directives go on and are read
    // like elements with attributes.
    if (scanned.startsWith(QLatin1String("<!"))
        && !scanned.startsWith(QLatin1String("<!--#include"), Qt::CaseInsensitive)
        && !scanned.startsWith(QLatin1String("<!--#exec"), Qt::CaseInsensitive))
        return offer;

    QString element;
    if (!scanned.isEmpty()) {
        const qsizetype lt = std::max<qsizetype>(0, scanned.lastIndexOf(QLatin1Char('<')));
        // The name runs from the last "<" to the first blank: <img src= gives img.
        element = scanned.mid(lt + 1).trimmed();
        const qsizetype blank = element.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            element = element.left(blank).trimmed();
    }
    if (element.isEmpty())
        tagMode = true;
    else if (element.startsWith(QLatin1Char('/')))
        return offer;
    offer.element = element;

    // Value mode is tested first because tagMode may be set as well, for instance when the scan
    // was cut to nothing.
    if (valueMode) {
        offer.attribute = attributeNameBefore(text, caret - base);
        const ValueSource source = valueRule(element, offer.attribute, dialect).source;
        // Addresses and pictures are picked, not listed: the caller sees the action and asks for
        // the matching command.
        if (source == ValueSource::Anchor) {
            offer.action = Offer::Action::AnchorUrl;
            return offer;
        }
        if (source == ValueSource::Image) {
            offer.action = Offer::Action::ImageUrl;
            return offer;
        }
        // Collecting style text needs the whole page and its folder, so it is done only for
        // attributes that take class names.
        const QStringList classes = source == ValueSource::Classes
                                        ? classNames(documentSelectorWords(editor.text(), documentFolder), element)
                                        : QStringList();
        offer.list = valueList(element, offer.attribute, classes, style, dialect);
    } else if (tagMode) {
        // In tag mode the name found above is not an element the caret is in, so it must not reach
        // the caller.
        offer.element.clear();
        // Namespace elements from the style sheets (v\:rect) are an obsolete technique: not in HTML5.
        offer.list = dialect == Dialect::Html5
                         ? tagList({}, style, dialect)
                         : tagList(extraElementTemplates(documentSelectorWords(editor.text(), documentFolder)), style);
    } else {
        offer.list = attributeList(element, style, dialect);
    }
    // With no rows the action stays as it began and the caller opens no popup.
    if (!offer.list.rows.isEmpty())
        offer.action = Offer::Action::Popup;
    return offer;
}

} // namespace autocomp
