/*
 * Builds markup by appending to one string, with the style deciding letter case, the form of
 * boolean attributes and the ending of empty elements. Callers open a tag, add attributes and
 * flags, then end it; the order is theirs to keep, as no state tracks whether a tag is open. Most
 * methods return the writer so that calls can be chained.
 */
#include "wizards/TagWriter.h"

#include "app/Settings.h"

#include <algorithm>
#include <iterator>
#include <utility>

MarkupStyle markupStyle(const Settings &settings)
{
    // The values are matched by position, so their order must follow that of MarkupStyle.
    return {settings.lowercaseTags, settings.xmlExpand, settings.xmlClosing};
}

void TagWriter::name(QStringView name)
{
    // Names are ASCII; mapping both ways makes a name given in any case come out as the rule asks.
    // Mapped in a small buffer and appended at once: names are written once per cell of a table.
    char16_t mapped[32];
    qsizetype done = 0;
    while (done < name.size()) {
        // Names longer than the buffer go out in pieces: 40 characters are appended as 32 and then
        // 8.
        const qsizetype count = std::min<qsizetype>(name.size() - done, std::size(mapped));
        for (qsizetype i = 0; i < count; ++i) {
            const char16_t u = name[done + i].unicode();
            if (m_style.lowercase && u >= u'A' && u <= u'Z')
                mapped[i] = char16_t(u + (u'a' - u'A'));
            else if (!m_style.lowercase && u >= u'a' && u <= u'z')
                mapped[i] = char16_t(u - (u'a' - u'A'));
            else
                mapped[i] = u;
        }
        m_out.append(QStringView(mapped, count));
        done += count;
    }
}

TagWriter &TagWriter::open(QStringView name)
{
    m_out += QLatin1Char('<');
    // The parameter hides the method of the same name, hence the explicit this.
    this->name(name);
    return *this;
}

TagWriter &TagWriter::attribute(QStringView name, QStringView value)
{
    m_out += QLatin1Char(' ');
    this->name(name);
    m_out += QLatin1String("=\"");
    // A quote would end the value early, so it becomes &quot;. Testing first spares the usual
    // value a temporary copy.
    if (value.contains(QLatin1Char('"')))
        m_out += quotedValue(value);
    else
        m_out += value;
    m_out += QLatin1Char('"');
    return *this;
}

TagWriter &TagWriter::attribute(QStringView name, qint64 value)
{
    return attribute(name, QString::number(value));
}

TagWriter &TagWriter::flag(QStringView name)
{
    // The value repeats the name exactly as passed in; the case rule is applied to the attribute
    // name alone.
    if (m_style.expandBooleans)
        return attribute(name, name);
    m_out += QLatin1Char(' ');
    this->name(name);
    return *this;
}

TagWriter &TagWriter::end()
{
    m_out += QLatin1Char('>');
    return *this;
}

TagWriter &TagWriter::endEmpty()
{
    m_out += m_style.closeEmpty ? QLatin1String(" />") : QLatin1String(">");
    return *this;
}

TagWriter &TagWriter::close(QStringView name)
{
    m_out += QLatin1String("</");
    this->name(name);
    m_out += QLatin1Char('>');
    return *this;
}

TagWriter &TagWriter::text(QStringView text)
{
    m_out += text;
    return *this;
}

QString TagWriter::take()
{
    // Leaves the writer empty, so a later use starts a new text instead of adding to the one
    // handed out.
    return std::exchange(m_out, QString());
}

QString TagWriter::quotedValue(QStringView value)
{
    QString out = value.toString();
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}
