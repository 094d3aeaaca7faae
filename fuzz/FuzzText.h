#pragma once

#include <QString>

#include <cstdint>
#include <cstring>

/** Fuzz bytes as text: raw UTF-16 (lone surrogates, NULs) when utf16, else UTF-8. */
inline QString fuzzText(const uint8_t *data, size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * sizeof(QChar));
    return text;
}

/** Whether every CR of the text is followed by LF and every LF follows a CR (the editor's breaks). */
inline bool crLfOnly(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')))
            return false;
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            return false;
    }
    return true;
}
