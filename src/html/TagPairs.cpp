#include "html/TagPairs.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"

#include <QHash>
#include <QStringList>

namespace tags {

namespace {

// Names of tags waiting for their other tag, nearest last. Looking a name up costs nothing while
// none of that name waits, and each entry is passed over once before it goes, so a page of end
// tags without start tags is walked in linear time.
class WaitingTags
{
public:
    void push(const QString &name)
    {
        m_names.append(name.toLower());
        ++m_count[m_names.last()];
    }
    /** Drops the nearest entry of name (any case) and those after it; false when none waits. */
    bool take(const QString &name)
    {
        const QString lower = name.toLower();
        if (m_count.value(lower) == 0)
            return false;
        for (qsizetype i = m_names.size() - 1;; --i) {
            const bool found = m_names.at(i) == lower;
            --m_count[m_names.at(i)];
            m_names.removeLast();
            if (found)
                return true;
        }
    }

private:
    QStringList m_names;
    QHash<QString, int> m_count;
};

// Walking back from pos: the first start tag of an element not closed before pos, of the wanted
// name (any case) or of any name. End tags seen on the way wait for their start tags; one met
// before the end tags after it were matched closes those too, as a parent's end tag does.
Tag openStartBefore(TagScanner &scanner, int pos, const QString &wanted)
{
    WaitingTags ends;
    for (Tag t = scanner.previous(pos); t.found(); t = scanner.previous(t.start)) {
        if (t.kind == Tag::Kind::End)
            ends.push(t.name);
        else if (t.kind == Tag::Kind::Start && !ends.take(t.name)
                 && (wanted.isEmpty() || t.name.compare(wanted, Qt::CaseInsensitive) == 0))
            return t;
    }
    return {};
}

// Walking on from a start tag: its end tag, unless an end tag of an element around it comes first
// (which closed it, as </ul> closes an <li> without its own end tag).
Tag endTagAfter(TagScanner &scanner, const Tag &start)
{
    WaitingTags open;
    for (Tag t = scanner.next(start.end); t.found(); t = scanner.next(t.end)) {
        if (t.kind == Tag::Kind::Start)
            open.push(t.name);
        else if (t.kind == Tag::Kind::End && !open.take(t.name))
            return t.name.compare(start.name, Qt::CaseInsensitive) == 0 ? t : Tag();
    }
    return {};
}

bool isRawTextName(const QString &name)
{
    return name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
}

} // namespace

Tag openElementAt(TagScanner &scanner, int pos)
{
    return openStartBefore(scanner, pos, QString());
}

std::optional<TagPair> tagPairAt(const EditingInterface &editor, int pos, int reach)
{
    TagScanner scanner(editor);
    if (reach > 0)
        scanner.setBounds(pos - reach, pos + reach);
    const Tag here = scanner.around(pos);
    if (here.kind == Tag::Kind::Start) {
        Tag end;
        if (isRawTextName(here.name)) {
            // Script and style contents are text: their end tag is the first one.
            const int e = scanner.findEndTag(here.end, here.name);
            end = e >= 0 ? scanner.around(e + 1) : Tag();
        } else {
            end = endTagAfter(scanner, here);
        }
        if (end.kind == Tag::Kind::End)
            return TagPair{here, end, false};
    } else if (here.kind == Tag::Kind::End) {
        Tag start;
        if (isRawTextName(here.name)) {
            const int s = scanner.findStartTag(here.start, here.name);
            start = s >= 0 ? scanner.around(s + 1) : Tag();
        } else {
            start = openStartBefore(scanner, here.start, here.name);
        }
        if (start.kind == Tag::Kind::Start)
            return TagPair{start, here, true};
    }
    return std::nullopt;
}

QString closingTagFor(const EditingInterface &editor)
{
    if (editor.selLength() != 0)
        return {};
    const int caret = editor.selStart();
    if (editor.charAt(caret - 1) != u'<')
        return {};
    TagScanner scanner(editor);
    const Tag open = openElementAt(scanner, caret - 1);
    return open.found() ? QLatin1Char('/') + open.name + QLatin1Char('>') : QString();
}

bool typeClosingTag(EditingInterface &editor)
{
    const QString closing = closingTagFor(editor);
    if (closing.isEmpty())
        return false;
    const int caret = editor.selStart();
    replaceSelection(editor, closing);
    editor.setSelection(caret + int(closing.size()), 0);
    return true;
}

bool goToMatchingTag(EditingInterface &editor)
{
    const int caret = editor.selStart() + editor.selLength();
    const std::optional<TagPair> pair = tagPairAt(editor, caret);
    if (!pair)
        return false;
    editor.setSelection(pair->atEnd ? pair->start.start : pair->end.start, 0);
    editor.ensureCaretVisible();
    return true;
}

} // namespace tags
