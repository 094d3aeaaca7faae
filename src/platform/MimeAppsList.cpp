/*
 * Keeps a text as a list of lines and edits single key lines in place, so the other lines keep
 * their order. Lookups and edits alike ask group() for the span of lines under a header, then walk
 * it and compare keys through keyOf(). No index is kept, so a walk that removes lines must shrink
 * its own span.
 */
#include "platform/MimeAppsList.h"

MimeAppsList::MimeAppsList(const QString &text)
{
    m_lines = text.split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast(); // the final line break opens no line
}

QString MimeAppsList::text() const
{
    // Puts back the break the constructor dropped: "a\n" is held as one line and comes out as
    // "a\n", while "a" gains a break.
    return m_lines.isEmpty() ? QString() : m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Comments, headers and lines without "=" give nullopt, which equals no type, so callers can
// compare the result directly.
std::optional<QString> MimeAppsList::keyOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

MimeAppsList::Range MimeAppsList::group(const QString &name) const
{
    const QString header = QLatin1Char('[') + name + QLatin1Char(']');
    Range range;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (range.begin < 0) {
            if (trimmed == header)
                range.begin = i + 1;
        } else if (trimmed.startsWith(QLatin1Char('['))) {
            range.end = i;
            return range;
        }
    }
    if (range.begin >= 0)
        range.end = int(m_lines.size());
    return range;
}

std::optional<QString> MimeAppsList::value(const QString &groupName, const QString &type) const
{
    const Range range = group(groupName);
    for (int i = range.begin; i >= 0 && i < range.end; ++i) {
        if (keyOf(m_lines[i]) == type)
            return m_lines[i].mid(m_lines[i].indexOf(QLatin1Char('=')) + 1).trimmed();
    }
    return std::nullopt;
}

QStringList MimeAppsList::entries(const QString &groupName, const QString &type) const
{
    return value(groupName, type).value_or(QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void MimeAppsList::setValue(const QString &groupName, const QString &type, const QString &value)
{
    const QString line = type + QLatin1Char('=') + value;
    Range range = group(groupName);
    if (range.begin < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + groupName + QLatin1Char(']') << line;
        return;
    }
    bool done = false;
    for (int i = range.begin; i < range.end;) {
        if (keyOf(m_lines[i]) == type) {
            if (done) {
                // The next line moves into place i, so i must not advance here.
                m_lines.removeAt(i);
                --range.end;
                continue;
            }
            m_lines[i] = line;
            done = true;
        }
        ++i;
    }
    if (done)
        return;
    // After the group's last entry, before the blank lines that part it from the next group.
    int at = range.end;
    // Stopping at range.begin puts the line right under the header when the group holds only blank
    // lines.
    while (at > range.begin && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
}

void MimeAppsList::remove(const QString &groupName, const QString &type)
{
    Range range = group(groupName);
    for (int i = range.begin; i >= 0 && i < range.end;) {
        if (keyOf(m_lines[i]) == type) {
            m_lines.removeAt(i);
            --range.end;
        } else {
            ++i;
        }
    }
}
