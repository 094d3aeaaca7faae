#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <type_traits>

// The editor's text has every line break as CR LF; text from elsewhere may have lone CRs and LFs.

class QString;

/** Line breaks of any style (CR LF, LF, CR) made CR LF. */
QString toCrLf(const QString &text);

/** The map of copyWithCrLf that keeps every byte: its runs are copied whole. */
struct SameByte
{
    char operator()(char c) const { return c; }
};

/** How many of the n bytes at p are a CR or an LF that is not part of a CR LF pair. */
inline qsizetype loneBreaks(const char *p, qsizetype n)
{
    qsizetype lone = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        else if (p[i] == '\r' || p[i] == '\n')
            ++lone;
    }
    return lone;
}

/**
 * Copies bytes [from, to) of p (size bytes in all) to out, every lone CR and lone LF made CR LF and
 * every other byte mapped by map; returns the end of the output, which needs room for the bytes
 * and one more for each lone break.
 */
template <typename Out, typename Map>
Out *copyWithCrLf(const char *p, qsizetype from, qsizetype to, qsizetype size, Out *out, Map map)
{
    if (from >= to) // memchr must not be given the null data of an empty text
        return out;
    // Copied in runs between breaks, each found by memchr: most of a text is neither CR nor LF.
    const char *at = p + from;
    const char *const end = p + to;
    const auto next = [end](const char *start, char c) {
        const void *found = std::memchr(start, c, size_t(end - start));
        return found ? static_cast<const char *>(found) : end;
    };
    const char *cr = next(at, '\r');
    const char *lf = next(at, '\n');
    while (at < end) {
        const char *brk = std::min(cr, lf);
        if constexpr (std::is_same_v<Map, SameByte>) {
            std::memcpy(out, at, size_t(brk - at));
            out += brk - at;
        } else {
            out = std::transform(at, brk, out, map);
        }
        if (brk == end)
            break;
        *out++ = Out('\r');
        *out++ = Out('\n');
        at = brk + (brk == cr && brk + 1 < p + size && brk[1] == '\n' ? 2 : 1);
        if (at >= end)
            break;
        if (cr < at)
            cr = next(at, '\r');
        if (lf < at)
            lf = next(at, '\n');
    }
    return out;
}
