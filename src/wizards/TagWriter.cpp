#include "wizards/TagWriter.h"

#include "app/Settings.h"

#include <utility>

MarkupStyle markupStyle(const Settings &settings)
{
    return {settings.lowercaseTags, settings.xmlExpand, settings.xmlClosing};
}

void TagWriter::name(QStringView name)
{
    // Names are ASCII; mapping both ways makes a name given in any case come out as the rule asks.
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (m_style.lowercase && u >= u'A' && u <= u'Z')
            m_out += QChar(u + (u'a' - u'A'));
        else if (!m_style.lowercase && u >= u'a' && u <= u'z')
            m_out += QChar(u - (u'a' - u'A'));
        else
            m_out += c;
    }
}

TagWriter &TagWriter::open(QStringView name)
{
    m_out += QLatin1Char('<');
    this->name(name);
    return *this;
}

TagWriter &TagWriter::attribute(QStringView name, QStringView value)
{
    m_out += QLatin1Char(' ');
    this->name(name);
    m_out += QLatin1String("=\"");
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
    return std::exchange(m_out, QString());
}

QString TagWriter::quotedValue(QStringView value)
{
    QString out = value.toString();
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}
