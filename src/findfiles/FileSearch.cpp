#include "findfiles/FileSearch.h"

#include "folders/FileMask.h"
#include "platform/TextFile.h"
#include "text/TextSearch.h"
#include "text/Utf8Text.h"

#include <QFile>

#include <algorithm>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/** The UTF-16 length of valid UTF-8 bytes, without building the string. */
int utf16Length(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return int(units);
}

/** The line around the occurrence, cut to kLongestExcerpt characters with "..." where cut. */
void setExcerpt(LineHit &hit, QByteArrayView line, qsizetype atInLine)
{
    // Cut by bytes first so a long line is never converted whole, then by characters.
    constexpr qsizetype kBefore = kLongestExcerpt / 3;
    qsizetype start = 0;
    qsizetype end = line.size();
    if (line.size() > 4 * kLongestExcerpt) {
        start = std::max<qsizetype>(0, atInLine - 4 * kBefore);
        end = std::min(line.size(), atInLine + 4 * kLongestExcerpt);
        while (start > 0 && isContinuation(line[start]))
            --start;
        while (end < line.size() && isContinuation(line[end]))
            ++end;
    }
    QString text = utf8Text(line.sliced(start, end - start));
    qsizetype column = utf16Length(line.sliced(start, atInLine - start));
    bool cutBefore = start > 0;
    bool cutAfter = end < line.size();
    if (column > kBefore) {
        qsizetype drop = column - kBefore;
        if (text[drop].isLowSurrogate())
            ++drop;
        text.remove(0, drop);
        column -= drop;
        cutBefore = true;
    }
    if (text.size() > kLongestExcerpt) {
        qsizetype keep = std::max<qsizetype>(kLongestExcerpt, column + hit.length);
        if (keep < text.size() && text[keep].isLowSurrogate())
            ++keep;
        text.truncate(keep);
        cutAfter = true;
    }
    if (cutBefore) {
        text.prepend(QStringLiteral("..."));
        column += 3;
    }
    if (cutAfter)
        text += QStringLiteral("...");
    // Tabs and other control characters would draw as boxes or gaps in the list.
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    hit.excerpt = text;
    hit.excerptColumn = int(column);
}

/**
 * Folders of the kernel's own file systems hold "regular" files that are no files: some block a
 * read for ever (/proc/kmsg), others never end; a search does not go there.
 */
bool onKernelFileSystem(int dirFd)
{
    struct statfs info;
    if (::fstatfs(dirFd, &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x62656570: // configfs
        return true;
    default:
        return false;
    }
}

} // namespace

QList<LineHit> findLines(QByteArrayView text, const QString &findText, bool matchCase, qsizetype limit)
{
    QList<LineHit> hits;
    qsizetype from = 0;
    qsizetype counted = 0;   // line breaks before this offset are counted in line
    qsizetype lineBegin = 0; // the start of the line holding `counted`
    int line = 1;
    qsizetype units = 0; // the UTF-16 length of the text before `counted`
    while (hits.size() < limit) {
        const qsizetype at = searchForwardUtf8(text, from, findText, matchCase);
        if (at < 0)
            break;
        for (qsizetype nl = text.indexOf('\n', counted); nl >= 0 && nl < at; nl = text.indexOf('\n', nl + 1)) {
            ++line;
            lineBegin = nl + 1;
        }
        units += utf16Length(text.sliced(counted, at - counted));
        counted = at;
        qsizetype lineEnd = text.indexOf('\n', at);
        const qsizetype next = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd > lineBegin && text[lineEnd - 1] == '\r')
            --lineEnd;
        LineHit hit;
        hit.line = line;
        hit.position = units;
        // An occurrence reaching over the line's end (a find text holding a break) is cut there.
        hit.length = int(std::min<qsizetype>(findText.size(), utf16Length(text.sliced(at, std::max(at, lineEnd) - at))));
        setExcerpt(hit, text.sliced(lineBegin, std::max(lineEnd, at) - lineBegin), at - lineBegin);
        hits << hit;
        from = next;
        if (from >= text.size())
            break;
    }
    return hits;
}

void walkFolder(const FileSearchRequest &request, const std::atomic<bool> &stop,
                const std::function<void(const QString &path)> &onFile)
{
    const FileMask mask(request.mask);
    std::set<std::pair<dev_t, ino_t>> entered;
    QStringList folders{request.folder};
    while (!folders.isEmpty() && !stop.load(std::memory_order_relaxed)) {
        QString folder = folders.takeLast();
        if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        const QByteArray encoded = QFile::encodeName(folder);
        const int dirFd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0)
            continue;
        struct stat info;
        if (::fstat(dirFd, &info) != 0 || !entered.insert({info.st_dev, info.st_ino}).second || onKernelFileSystem(dirFd)) {
            ::close(dirFd);
            continue;
        }
        DIR *dir = ::fdopendir(dirFd);
        if (!dir) {
            ::close(dirFd);
            continue;
        }
        QStringList files;
        QStringList subfolders;
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            unsigned char type = entry->d_type;
            if (type == DT_REG && mask.matchCount(name) == 0)
                continue;
            if (type == DT_DIR && !request.subfolders)
                continue;
            if (type != DT_REG && type != DT_DIR) {
                // A link or a file system that does not say: what the name leads to decides.
                if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
                    continue;
                type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_UNKNOWN;
                if (type == DT_REG && mask.matchCount(name) == 0)
                    continue;
            }
            if (type == DT_REG)
                files << name;
            else if (type == DT_DIR && request.subfolders)
                subfolders << name;
        }
        ::closedir(dir);
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        files.sort();
        for (const QString &name : std::as_const(files)) {
            if (stop.load(std::memory_order_relaxed))
                return;
            onFile(prefix + name);
        }
        // The stack takes them last first, so the first name is entered first.
        subfolders.sort();
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            folders << prefix + *it;
    }
}

QList<LineHit> searchFile(const QString &path, const QString &text, bool matchCase, qsizetype limit)
{
    const TextReadUtf8Result read = readTextFileUtf8(path);
    if (!read.ok || read.oddities.binary)
        return {};
    return findLines(read.utf8, text, matchCase, limit);
}
