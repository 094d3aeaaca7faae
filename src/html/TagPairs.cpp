#include "html/TagPairs.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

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

struct OpenElementStops::Open
{
    Tag tag;
    Chain outer;

    Open(Tag t, Chain o) : tag(std::move(t)), outer(std::move(o)) {}
    Open(const Open &) = delete;
    Open &operator=(const Open &) = delete;
    // A page may nest a million elements: the chain goes one element after the other, not by
    // a destructor calling the next one's.
    ~Open()
    {
        Chain next = std::move(outer);
        while (next && next.use_count() == 1)
            next = std::move(const_cast<Open &>(*next).outer); // made non-const by addStops
    }
};

struct OpenElementStops::Walked
{
    int start;
    int end;
    int name; // in the walk's names
    bool opens;
};

Tag OpenElementStops::openElementAt(const EditingInterface &editor, int pos)
{
    const auto byPos = [](int p, const Stop &s) { return p < s.pos; };
    // Stops beyond the text come from edits nobody told of: they are given up.
    m_stops.erase(std::upper_bound(m_stops.begin(), m_stops.end(), editor.textLength(), byPos), m_stops.end());
    TagScanner scanner(editor);
    WaitingTags ends;
    // The start and end tags walked over, nearest first, their names kept once each: a long
    // walk passes millions of them.
    std::vector<Walked> walked;
    QStringList names;
    QHash<QString, int> nameIds;
    auto after = std::upper_bound(m_stops.begin(), m_stops.end(), pos, byPos); // the first stop beyond the walk
    Tag found;
    bool answered = false;
    int giveUpBelow = 0;
    Chain base; // what is open where the walk ends: nothing at the top of the text, else a stop's
    int x = pos;
    for (;;) {
        const Tag t = scanner.previous(x);
        if (!t.found())
            break;
        while (after != m_stops.begin() && std::prev(after)->pos > x)
            --after;
        if (after != m_stops.begin() && t.end <= std::prev(after)->pos) {
            // The walk from here on is the one from that stop: what it holds is what the walk
            // would meet, the end tags waiting closing them as they would.
            base = std::prev(after)->open;
            for (const Open *open = base.get(); open && !answered; open = open->outer.get()) {
                if (!ends.take(open->tag.name)) {
                    found = open->tag;
                    answered = true;
                }
            }
            answered = true;
            break;
        }
        if (t.kind == Tag::Kind::Start || t.kind == Tag::Kind::End) {
            const auto id = nameIds.constFind(t.name);
            const int name = id != nameIds.constEnd() ? *id : int(names.size());
            if (name == names.size()) {
                names.append(t.name);
                nameIds.insert(t.name, name);
            }
            walked.push_back({t.start, t.end, name, t.kind == Tag::Kind::Start});
        }
        if (!answered) {
            if (t.kind == Tag::Kind::End) {
                ends.push(t.name);
            } else if (t.kind == Tag::Kind::Start && !ends.take(t.name)) {
                found = t;
                answered = true;
                // A short walk stays cheap. After a long one the walk goes on, at most as far
                // again, to what is open below that start tag, so that stops can be made.
                if (pos - t.start < m_spacing)
                    return found;
                giveUpBelow = t.start - (pos - t.start);
            }
        }
        x = t.start;
        if (answered && x < giveUpBelow)
            return found;
    }
    if (pos - x >= m_spacing)
        addStops(base, walked, names);
    return found;
}

void OpenElementStops::addStops(const Chain &base, const std::vector<Walked> &walked, const QStringList &names)
{
    // Forwards, the walk's rule reads: a start tag opens an element, an end tag closes the
    // innermost open one when it has its name and is passed over otherwise.
    const auto sameName = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    Chain below = base;            // the open elements under those in `open`
    std::vector<const Walked *> open; // innermost last
    std::vector<Chain> made;       // made[i]: open[0..i] on `below`, made when a stop needed it
    std::vector<Stop> added;
    int last = walked.empty() ? 0 : walked.back().start;
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        const Walked &t = *it;
        if (t.opens) {
            open.push_back(&t);
        } else if (!open.empty()) {
            if (open.back()->name == t.name || sameName(names.at(open.back()->name), names.at(t.name))) {
                open.pop_back();
                made.resize(std::min(made.size(), open.size()));
            }
        } else if (below && sameName(below->tag.name, names.at(t.name))) {
            below = below->outer;
        }
        if (t.end - last >= m_spacing) {
            for (size_t i = made.size(); i < open.size(); ++i)
                made.push_back(std::make_shared<Open>(Tag{Tag::Kind::Start, open[i]->start, open[i]->end, names.at(open[i]->name)},
                                                      i == 0 ? below : made[i - 1]));
            added.push_back({t.end, open.empty() ? below : made.back()});
            last = t.end;
        }
    }
    const auto byPos = [](const Stop &a, const Stop &b) { return a.pos < b.pos; };
    const auto middle = m_stops.insert(m_stops.end(), added.begin(), added.end());
    std::inplace_merge(m_stops.begin(), middle, m_stops.end(), byPos);
    m_stops.erase(std::unique(m_stops.begin(), m_stops.end(), [](const Stop &a, const Stop &b) { return a.pos == b.pos; }),
                  m_stops.end());
}

void OpenElementStops::edited(int pos)
{
    m_stops.erase(std::upper_bound(m_stops.begin(), m_stops.end(), pos, [](int p, const Stop &s) { return p < s.pos; }),
                  m_stops.end());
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

QString closingTagFor(const EditingInterface &editor, OpenElementStops *stops)
{
    if (editor.selLength() != 0)
        return {};
    const int caret = editor.selStart();
    if (editor.charAt(caret - 1) != u'<')
        return {};
    Tag open;
    if (stops) {
        open = stops->openElementAt(editor, caret - 1);
    } else {
        TagScanner scanner(editor);
        open = openElementAt(scanner, caret - 1);
    }
    return open.found() ? QLatin1Char('/') + open.name + QLatin1Char('>') : QString();
}

bool typeClosingTag(EditingInterface &editor, OpenElementStops *stops)
{
    const QString closing = closingTagFor(editor, stops);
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
