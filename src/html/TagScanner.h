#pragma once

#include <QHash>
#include <QString>

class EditingInterface;

/**
 * Finds the tags of a page one at a time, forwards or backwards from a position, reading the
 * editor's text in small blocks (EditingInterface::textRange): a scan costs the distance it walks,
 * never the length of the document.
 */
namespace tags {

/** A piece of markup: [start, end) runs from its "<" to just after its ">". */
struct Tag
{
    enum class Kind {
        None,  // nothing found
        Start, // <name ...>
        End,   // </name>
        Empty, // a void element (<br>) or one closed by "/>"
        Raw,   // a whole <script> or <style> element, its contents unread
        Other, // a comment, a doctype, a server block (<% %>, <? ?>)
    };
    Kind kind = Kind::None;
    int start = -1;
    int end = -1;
    /** The element name as written (Start, End, Empty, Raw); empty otherwise. */
    QString name;

    bool found() const { return kind != Kind::None; }
};

/** True for the elements that never have an end tag (br, img, input, meta, ...), any case. */
bool isVoidElement(QStringView name);

/** Reads an editor's text block by block, keeping the two blocks read last. */
class TextBlocks
{
public:
    explicit TextBlocks(const EditingInterface &editor);

    int length() const { return m_length; }
    /** The character at pos; a null character outside the text. */
    QChar at(int pos);
    /**
     * The characters of [pos, pos + count), clamped to the text: a view of the block read last
     * when they lie in it, else of a copy that lives until the next call.
     */
    QStringView view(int pos, int count);
    /** The last c at or before from and at or after floor; -1 when there is none. */
    int lastIndexOf(QChar c, int from, int floor);
    /** The first c at or after from and before ceiling; -1 when there is none. */
    int indexOf(QChar c, int from, int ceiling);

private:
    struct Block
    {
        int start = -1;
        QString text;
    };
    const Block &blockAt(int pos);
    const EditingInterface &m_editor;
    int m_length = 0;
    Block m_blocks[2];
    int m_last = 0;
    QString m_spanning; // a view() across two blocks
};

/**
 * The tag scanner. Every search stays within [floor, ceiling) (the whole text unless narrowed), so
 * that a caller on a budget can bound what a scan may read.
 */
class TagScanner
{
public:
    explicit TagScanner(const EditingInterface &editor);

    /** Searches stay within [floor, ceiling), clamped to the text. */
    void setBounds(int floor, int ceiling);

    /** The last tag that ends at or before pos; a </script> or </style> gives the whole element. */
    Tag previous(int pos);
    /** The first tag that starts at or after pos; a <script> or <style> gives the whole element. */
    Tag next(int pos);
    /**
     * The tag the caret at pos stands in: one that holds pos inside it, else the one starting at
     * pos, else the one ending at pos. Script and style tags come as Start and End here.
     */
    Tag around(int pos);

    /** The position of the first "</name" (any case) at or after pos, -1 when there is none. */
    int findEndTag(int pos, QStringView name);
    /** The position of the last "<name" (any case) before pos, -1 when there is none. */
    int findStartTag(int pos, QStringView name);

    TextBlocks &text() { return m_text; }

private:
    Tag tagEndingAt(int gt);
    Tag tagStartingAt(int lt);
    Tag parse(int lt, int gt);
    int findBack(int pos, QStringView what, bool ignoreCase = false);
    int findForward(int pos, QStringView what, bool ignoreCase = false);
    bool matchesAt(int pos, QStringView what, bool ignoreCase);

    TextBlocks m_text;
    int m_floor = 0;
    int m_ceiling = 0;
    // What a search found missing: no "<!--" (say) starts at or before m_missBack["<!--"], none at
    // or after m_missForward["-->"]. A page of "-->" without "<!--" is then walked once, not once
    // for every "-->" in it.
    QHash<QString, int> m_missBack;
    QHash<QString, int> m_missForward;
};

} // namespace tags
