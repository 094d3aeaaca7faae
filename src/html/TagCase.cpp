#include "html/TagCase.h"

#include <QHash>
#include <QLocale>

namespace {

/**
 * The user's case mapping, one UTF-16 unit to one unit as a character-wise conversion works: a
 * mapping that would change the length (ß to SS) keeps the character. ASCII letters map to ASCII
 * letters in every locale, since markup names are ASCII-case-insensitive only (a Turkish I must not
 * become a dotless ı in <TITLE>). Other characters go through the locale once per call.
 */
class CaseMapper
{
public:
    explicit CaseMapper(bool lowercase) : m_lowercase(lowercase) {}

    char16_t map(char16_t c)
    {
        if (c < 128) {
            if (m_lowercase)
                return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
        }
        const auto cached = m_cache.constFind(c);
        if (cached != m_cache.constEnd())
            return *cached;
        const QString one(QChar{c});
        const char16_t mapped = single(m_lowercase ? m_locale.toLower(one) : m_locale.toUpper(one), c);
        m_cache.insert(c, mapped);
        return mapped;
    }

    /** A surrogate pair mapped as one character, kept when its mapping is no single pair. */
    void mapPair(QChar &high, QChar &low) const
    {
        const QChar units[2] = {high, low};
        const QString pair(units, 2);
        const QString mapped = m_lowercase ? m_locale.toLower(pair) : m_locale.toUpper(pair);
        if (mapped.size() == 2 && mapped[0].isHighSurrogate() && mapped[1].isLowSurrogate()) {
            high = mapped[0];
            low = mapped[1];
        }
    }

private:
    static char16_t single(const QString &mapped, char16_t fallback)
    {
        return mapped.size() == 1 ? mapped[0].unicode() : fallback;
    }

    QLocale m_locale;
    bool m_lowercase;
    QHash<char16_t, char16_t> m_cache;
};

} // namespace

QString convertTagCase(const QString &text, bool lowercase)
{
    if (!text.contains(QLatin1Char('<')))
        return text;

    CaseMapper mapper(lowercase);
    QString out = text; // the mapping keeps every length, so positions stay as they were
    QChar *p = out.data();
    const qsizetype n = out.size();
    bool inTag = false;
    bool inName = false;
    // Survives the end of a tag on purpose: a quote left open in one tag protects everything up to
    // the next double quote inside a later tag.
    bool inQuotes = false;
    const QStringView view(text);
    for (qsizetype i = 0; i < n; ++i) {
        if (!inTag) {
            // Only a '<' matters between tags; the search runs far faster than the loop.
            i = view.indexOf(QLatin1Char('<'), i);
            if (i < 0)
                break;
        }
        const char16_t c = p[i].unicode();
        if (c == u'<') {
            inTag = true;
            inName = true;
        } else if (c == u'>') {
            inTag = false;
            inName = false;
        } else if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            continue;
        } else if ((c == u'%' || c == u'!') && i > 0 && p[i - 1] == u'<') {
            // Server blocks and comments or declarations are copied as they stand up to the next '<'.
            inTag = false;
        } else if (c == u' ') {
            inName = true;
        } else if (c == u'=') {
            inName = false;
        } else if (inName) {
            if (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) {
                mapper.mapPair(p[i], p[i + 1]);
                ++i;
            } else {
                p[i] = QChar(mapper.map(c));
            }
        }
    }
    return out;
}
