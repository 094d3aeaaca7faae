/*
 * Escapes text for the three readers of the integration files: desktop entries, the shell and
 * JavaScript. Each function walks its input once, so the escapes it adds are not escaped again.
 * Only execArgument has two layers and passes its result through desktopString.
 */
#include "platform/DesktopQuoting.h"

namespace DesktopQuoting {

QString desktopString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// The Exec quoting comes first and the string escaping second, because a reader undoes them in
// reverse. For a$b the first layer gives "a\$b" and the second "a\\$b"; 5% becomes "5%%", as a
// single percent sign would start a field code.
QString execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == u'%')
            quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    return desktopString(quoted);
}

// Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added and a
// new one opened: it's becomes 'it'\''s'.
QString shellWord(const QString &word)
{
    QString out = word;
    out.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString jsString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == u'\n') {
            out += QLatin1String("\\n");
        } else if (u == u'\r') {
            out += QLatin1String("\\r");
        } else if (u == u'\t') {
            out += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace DesktopQuoting
