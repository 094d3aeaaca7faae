#include "text/CrLfBreaks.h"

#include <QString>

QString toCrLf(const QString &text)
{
    // Most texts (decoded files, composed markup) already break with CR LF: find the first break
    // that is not one and share the text untouched when there is none.
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype first = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u'\r') {
            if (i + 1 < n && p[i + 1] == u'\n') {
                ++i;
                continue;
            }
            first = i;
            break;
        }
        if (c == u'\n') {
            first = i;
            break;
        }
    }
    if (first < 0)
        return text;

    QString out;
    out.reserve(n + (n - first) / 8 + 2);
    out.append(QStringView(p, first));
    qsizetype run = first; // start of the run of characters not yet copied
    for (qsizetype i = first; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        out.append(QStringView(p + run, i - run));
        out.append(u"\r\n");
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        run = i + 1;
    }
    out.append(QStringView(p + run, n - run));
    return out;
}
