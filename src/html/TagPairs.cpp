#include "html/TagPairs.h"

#include "editor/EditPrimitives.h"
#include "editor/EditingInterface.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <limits>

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
    /**
     * Drops the nearest entry of name (any case) and those after it: how many went after it, or
     * -1 (nothing dropped) when none of name waits.
     */
    qsizetype take(const QString &name)
    {
        const QString lower = name.toLower();
        if (m_count.value(lower) == 0)
            return -1;
        for (qsizetype dropped = 0;; ++dropped) {
            const bool found = m_names.last() == lower;
            --m_count[m_names.last()];
            m_names.removeLast();
            if (found)
                return dropped;
        }
    }
    qsizetype size() const { return m_names.size(); }
    bool isEmpty() const { return m_names.isEmpty(); }

private:
    QStringList m_names;
    QHash<QString, int> m_count;
};

// Walking on from a start tag: its end tag, unless an end tag of an element around it comes first
// (which closed it, as </ul> closes an <li> without its own end tag).
Tag endTagAfter(TagScanner &scanner, const Tag &start)
{
    WaitingTags open;
    for (Tag t = scanner.next(start.end); t.found(); t = scanner.next(t.end)) {
        if (t.kind == Tag::Kind::Start)
            open.push(t.name);
        else if (t.kind == Tag::Kind::End && open.take(t.name) < 0)
            return t.name.compare(start.name, Qt::CaseInsensitive) == 0 ? t : Tag();
    }
    return {};
}

bool isRawTextName(const QString &name)
{
    return name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

Tag openElementAt(TagScanner &scanner, int pos)
{
    return OpenElementStops(std::numeric_limits<int>::max()).openElementAt(scanner, pos, QString());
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
            next = std::move(const_cast<Open &>(*next).outer); // made non-const by replay
    }
};

// The start and end tags a walk passed, nearest first. Their names are kept once each (a long walk
// passes millions of tags), and each has a key shared by the names that differ only in case.
struct OpenElementStops::Walk
{
    struct Walked
    {
        int start;
        int end;
        int name; // in names
        int key;  // in keys
        bool opens;
    };
    std::vector<Walked> tags;
    QStringList names;
    std::vector<int> nameKeys;
    QHash<QString, int> nameIds;
    QHash<QString, int> keys; // lower-case name -> key

    void add(const Tag &t)
    {
        auto id = nameIds.constFind(t.name);
        if (id == nameIds.constEnd()) {
            const QString lower = t.name.toLower();
            auto key = keys.constFind(lower);
            if (key == keys.constEnd())
                key = keys.insert(lower, int(keys.size()));
            nameKeys.push_back(*key);
            names.append(t.name);
            id = nameIds.insert(t.name, int(names.size()) - 1);
        }
        tags.push_back({t.start, t.end, *id, nameKeys[*id], t.kind == Tag::Kind::Start});
    }
    int keyOf(const QString &name) const { return keys.value(name.toLower(), -1); }
};

Tag OpenElementStops::openElementAt(const EditingInterface &editor, int pos)
{
    // Stops beyond the text come from edits nobody told of: they are given up.
    m_stops.erase(std::upper_bound(m_stops.begin(), m_stops.end(), editor.textLength(),
                                   [](int p, const Stop &s) { return p < s.pos; }),
                  m_stops.end());
    TagScanner scanner(editor);
    return openElementAt(scanner, pos, QString());
}

Tag OpenElementStops::openElementAt(TagScanner &scanner, int pos, const QString &wanted)
{
    const auto byPos = [](int p, const Stop &s) { return p < s.pos; };
    WaitingTags ends;
    Walk walk;
    auto after = std::upper_bound(m_stops.begin(), m_stops.end(), pos, byPos); // the first stop beyond the walk
    Tag found;
    bool answered = false;
    // Every end tag walked so far was taken by the nearest start tag of its name with no other
    // end tag between them still waiting: each closes that start tag and what it holds, whatever
    // lies further back.
    bool nested = true;
    // The nearest start tag without its end tag met while end tags after it still waited: open at
    // pos unless one of those is taken further back (its element then held the candidate).
    Tag candidate;
    qsizetype waitingAtCandidate = 0;
    bool atStop = false;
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
            // The walk from here on is the one from that stop: it holds what is open there.
            base = std::prev(after)->open;
            atStop = true;
            break;
        }
        if (t.kind == Tag::Kind::Start || t.kind == Tag::Kind::End)
            walk.add(t);
        if (!answered && nested) {
            if (t.kind == Tag::Kind::End) {
                ends.push(t.name);
            } else if (t.kind == Tag::Kind::Start) {
                const qsizetype dropped = ends.take(t.name);
                if (dropped > 0) {
                    // An end tag passed over inside this element closes elements around it, or
                    // is ignored when none of its name is open: only the text before can tell.
                    nested = false;
                } else if (dropped == 0) {
                    if (ends.size() < waitingAtCandidate)
                        candidate = Tag();
                } else if (!candidate.found() && (wanted.isEmpty() || sameName(t.name, wanted))) {
                    if (!ends.isEmpty()) {
                        candidate = t;
                        waitingAtCandidate = ends.size();
                    } else {
                        found = t;
                        answered = true;
                        // A short walk stays cheap. After a long one the walk goes on, at most as
                        // far again, to what is open below that start tag, so that stops can be made.
                        if (pos - t.start < m_spacing)
                            return found;
                        giveUpBelow = t.start - (pos - t.start);
                    }
                }
            }
        }
        x = t.start;
        if (answered && x < giveUpBelow)
            return found;
    }
    // At the top of the text the end tags still waiting close nothing.
    if (!answered && nested && !atStop) {
        found = candidate;
        answered = true;
    }
    const bool makeStops = pos - x >= m_spacing;
    if (!answered || makeStops) {
        const Tag replayed = replay(base, walk, wanted, makeStops);
        if (!answered)
            found = replayed;
    }
    return found;
}

Tag OpenElementStops::replay(const Chain &base, const Walk &walk, const QString &wanted, bool makeStops)
{
    // Forwards, the rule reads: a start tag opens an element; an end tag closes the innermost open
    // element of its name and those opened inside it, and is passed over when none is open.
    // Counts by key tell at once whether one is open, in `open` or in the chain below it.
    Chain below = base;                 // the open elements under those in `open`
    std::vector<const Walk::Walked *> open; // innermost last
    std::vector<int> openCount(walk.keys.size(), 0);
    std::vector<int> belowCount; // counted when an end tag first needs it
    std::vector<Chain> made;     // made[i]: open[0..i] on `below`, made when a stop needed it
    std::vector<Stop> added;
    const auto popOpen = [&] {
        --openCount[size_t(open.back()->key)];
        open.pop_back();
    };
    int last = walk.tags.empty() ? 0 : walk.tags.back().start;
    for (auto it = walk.tags.rbegin(); it != walk.tags.rend(); ++it) {
        const Walk::Walked &t = *it;
        const size_t key = size_t(t.key);
        if (t.opens) {
            open.push_back(&t);
            ++openCount[key];
        } else if (openCount[key] > 0) {
            while (open.back()->key != t.key)
                popOpen();
            popOpen();
            made.resize(std::min(made.size(), open.size()));
        } else {
            if (belowCount.empty()) {
                belowCount.assign(walk.keys.size(), 0);
                for (const Open *o = below.get(); o; o = o->outer.get()) {
                    const int k = walk.keyOf(o->tag.name);
                    if (k >= 0)
                        ++belowCount[size_t(k)];
                }
            }
            if (belowCount[key] > 0) {
                while (!open.empty())
                    popOpen();
                made.clear();
                for (bool closed = false; !closed; below = below->outer) {
                    const int k = walk.keyOf(below->tag.name);
                    closed = k == t.key;
                    if (k >= 0)
                        --belowCount[size_t(k)];
                }
            }
        }
        if (makeStops && t.end - last >= m_spacing) {
            for (size_t i = made.size(); i < open.size(); ++i)
                made.push_back(std::make_shared<Open>(
                    Tag{Tag::Kind::Start, open[i]->start, open[i]->end, walk.names.at(open[i]->name)},
                    i == 0 ? below : made[i - 1]));
            added.push_back({t.end, open.empty() ? below : made.back()});
            last = t.end;
        }
    }
    if (makeStops) {
        const auto byPos = [](const Stop &a, const Stop &b) { return a.pos < b.pos; };
        const auto middle = m_stops.insert(m_stops.end(), added.begin(), added.end());
        std::inplace_merge(m_stops.begin(), middle, m_stops.end(), byPos);
        m_stops.erase(std::unique(m_stops.begin(), m_stops.end(),
                                  [](const Stop &a, const Stop &b) { return a.pos == b.pos; }),
                      m_stops.end());
    }
    // The innermost open element (of the wanted name).
    for (auto o = open.rbegin(); o != open.rend(); ++o) {
        const QString &name = walk.names.at((*o)->name);
        if (wanted.isEmpty() || sameName(name, wanted))
            return Tag{Tag::Kind::Start, (*o)->start, (*o)->end, name};
    }
    for (const Open *o = below.get(); o; o = o->outer.get()) {
        if (wanted.isEmpty() || sameName(o->tag.name, wanted))
            return o->tag;
    }
    return {};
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
            start = OpenElementStops(std::numeric_limits<int>::max()).openElementAt(scanner, here.start, here.name);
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
    // The end tag may follow already (an element template wrote both tags): the "<" typed and
    // that end tag become one, with the caret after it, instead of a second end tag.
    const QString endTag = QLatin1Char('<') + closing;
    if (editor.textRange(caret, int(endTag.size())).compare(endTag, Qt::CaseInsensitive) == 0) {
        editor.setSelection(caret - 1, 1);
        replaceSelection(editor, QString());
        editor.setSelection(caret - 1 + int(endTag.size()), 0);
        return true;
    }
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
