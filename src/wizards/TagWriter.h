#pragma once

#include <QString>
#include <QStringView>

struct Settings;

/** The rules every composed piece of markup follows, as the settings stand when a command runs. */
struct MarkupStyle
{
    bool lowercase = false;      // LowercaseTags: names in lower case instead of capitals
    bool expandBooleans = false; // XMLExpand: NOWRAP="NOWRAP" instead of NOWRAP
    bool closeEmpty = false;     // XMLClosing: empty elements end in " />"
};

/** The three settings of the tag-case and XHTML rules. */
MarkupStyle markupStyle(const Settings &settings);

/**
 * Writes markup for the wizards and dialogs that compose it (table, form, frameset, ActiveX).
 *
 * Element and attribute names are given in capitals and come out in the case the tag-case rule
 * asks, so the result is what convertTagCase() would make of the capital form, without a second
 * pass over the text. Attribute values keep their case and are always double-quoted; a double quote
 * inside a value is written as &quot; (nothing else is escaped), so that no value can end its
 * element early.
 *
 *     TagWriter w(markupStyle(settings));
 *     w.open(u"TD").attribute(u"WIDTH", u"50%").flag(u"NOWRAP").end();   // <TD WIDTH="50%" NOWRAP>
 *     w.close(u"TD").newLine();                                          // </TD> CR LF
 *     QString markup = w.take();
 */
class TagWriter
{
public:
    explicit TagWriter(const MarkupStyle &style) : m_style(style) {}

    const MarkupStyle &style() const { return m_style; }

    /** Room for about this many characters, for large results. */
    void reserve(qsizetype characters) { m_out.reserve(characters); }

    /** "<NAME": attributes may follow, then end() or endEmpty(). */
    TagWriter &open(QStringView name);
    /** " NAME=\"value\"". */
    TagWriter &attribute(QStringView name, QStringView value);
    TagWriter &attribute(QStringView name, qint64 value);
    /**
     * A boolean attribute: " NAME", or " NAME=\"NAME\"" when booleans are expanded (the value keeps
     * the capitals, as the tag-case rule leaves quoted text alone).
     */
    TagWriter &flag(QStringView name);
    /** ">" closing an opening tag. */
    TagWriter &end();
    /** Ends an element that has no content: ">", or " />" when empty elements are closed. */
    TagWriter &endEmpty();
    /** "<NAME>": an opening tag without attributes. */
    TagWriter &tag(QStringView name) { return open(name).end(); }
    /** "</NAME>". */
    TagWriter &close(QStringView name);
    /** Text written as it stands (content between tags, layout). */
    TagWriter &text(QStringView text);
    TagWriter &tab() { return text(u"\t"); }
    /** CR LF. */
    TagWriter &newLine() { return text(u"\r\n"); }

    const QString &markup() const { return m_out; }
    /** The markup written so far; the writer starts empty again. */
    QString take();

    /** An attribute value as written between the quotes: each double quote as &quot;. */
    static QString quotedValue(QStringView value);

private:
    void name(QStringView name);

    MarkupStyle m_style;
    QString m_out;
};
