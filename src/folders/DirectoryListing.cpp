/*
 * Reads one folder into two sorted lists, folders and files. The directory scan takes names and
 * kinds from the directory entries and reads an entry's status only when its kind is a link or
 * unknown. Sorting goes by shown name first; only entries that tie there have their size, date and
 * attributes read, through readDetails(), to settle the order. Other entries therefore leave
 * readDirectory() with detailed unset, and a caller that needs their details calls readDetails()
 * itself.
 */
#include "folders/DirectoryListing.h"

#include "folders/FileMask.h"
#include "folders/SizeText.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the user may write an entry, from its mode bits: no access() call per entry.
class WriteAccess
{
public:
    WriteAccess() : m_uid(geteuid()), m_gid(getegid())
    {
        // The first call only asks for the count. The second can still fail with -1, which becomes
        // an empty list.
        const int count = getgroups(0, nullptr);
        if (count > 0) {
            m_groups.resize(size_t(count));
            m_groups.resize(size_t(std::max(0, getgroups(count, m_groups.data()))));
        }
    }

    // The first class that fits decides alone, as in the kernel's own mode check: with mode 0464
    // the owner cannot write, even as a member of the group that can.
    bool writable(const struct stat &st) const
    {
        if (m_uid == 0)
            return true;
        if (st.st_uid == m_uid)
            return st.st_mode & S_IWUSR;
        if (st.st_gid == m_gid || std::find(m_groups.begin(), m_groups.end(), st.st_gid) != m_groups.end())
            return st.st_mode & S_IWGRP;
        return st.st_mode & S_IWOTH;
    }

private:
    uid_t m_uid;
    gid_t m_gid;
    std::vector<gid_t> m_groups;
};

// Built on first use and kept for the process, so the user and group ids are read once, not per
// entry.
const WriteAccess &writeAccess()
{
    static const WriteAccess access;
    return access;
}

// Only adds AttrReadOnly, so an AttrSystem set earlier by the scan stays.
void takeDetails(const struct stat &st, ListedEntry &entry)
{
    entry.size = S_ISDIR(st.st_mode) ? 0 : st.st_size;
    entry.modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    if (!writeAccess().writable(st))
        entry.attributes |= AttrReadOnly;
    entry.detailed = true;
}

// The status of a link's target; of the link itself when it is broken.
bool statEntry(int dirFd, const char *name, struct stat &st)
{
    return fstatat(dirFd, name, &st, 0) == 0 || fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The order of QStringView::compare without regard to case (code units compared after case
// folding), with a quick path for ASCII: sorting a large folder is mostly this comparison.
int compareTexts(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // The quick path needs both characters to be ASCII, since others can fold into ASCII: the
        // Kelvin sign folds to "k".
        if (x < 128 && y < 128) {
            x = (x >= u'A' && x <= u'Z') ? char16_t(x + 32) : x;
            y = (y >= u'A' && y <= u'Z') ? char16_t(y + 32) : y;
        } else {
            x = QChar::toCaseFolded(x);
            y = QChar::toCaseFolded(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool byShownName(const ListedEntry &a, const ListedEntry &b)
{
    const int order = compareTexts(a.shownName(), b.shownName());
    // Names equal but for case, such as "A" and "a", fall back to the exact name, which keeps the
    // order the same on every run.
    return order != 0 ? order < 0 : a.name < b.name;
}

// Entries whose shown names tie go on by the texts of the following columns.
struct TieOrder
{
    const FileTypeTable &types;
    const ModifiedFormat &dates;

    bool operator()(const ListedEntry &a, const ListedEntry &b) const
    {
        const auto size = [](const ListedEntry &e) { return e.folder ? QString() : sizeText(e.size); };
        // Sizes are compared as the text shown, not as numbers; folders give an empty text and so
        // tie with each other here.
        if (const int bySize = compareTexts(size(a), size(b)))
            return bySize < 0;
        if (const int byType = compareTexts(types.type(a.type).name, types.type(b.type).name))
            return byType < 0;
        // Formatting a date is costly, so equal times skip it. Different times can still give the
        // same text, and then the attributes decide.
        if (a.modified != b.modified) {
            if (const int byDate = compareTexts(dates.text(a.modified), dates.text(b.modified)))
                return byDate < 0;
        }
        if (const int byAttributes = compareTexts(attributeText(a.attributes), attributeText(b.attributes)))
            return byAttributes < 0;
        return a.name < b.name;
    }
};

// Ties are common when extensions are hidden: "a.doc" and "a.txt" can both show as "a". The first
// sort puts such entries side by side, so each run can be found by scanning ahead and sorted again
// by itself.
void sortRecords(const QString &folder, std::vector<ListedEntry> &entries, const FileTypeTable &types)
{
    std::sort(entries.begin(), entries.end(), byShownName);
    const ModifiedFormat dates;
    for (auto first = entries.begin(); first != entries.end();) {
        auto last = std::find_if(first + 1, entries.end(), [&](const ListedEntry &e) {
            return compareTexts(e.shownName(), first->shownName()) != 0;
        });
        if (last - first > 1) {
            // Details must be complete before the second sort, because TieOrder compares them and
            // reads nothing itself.
            for (auto it = first; it != last; ++it) {
                if (!it->detailed)
                    readDetails(folder, *it);
            }
            std::stable_sort(first, last, TieOrder{types, dates});
        }
        first = last;
    }
}

} // namespace

DirectoryListing readDirectory(const QString &folder, const ListingOptions &options, FileTypeTable &types)
{
    DirectoryListing listing;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return listing;
    // The descriptor belongs to dir: closedir() closes it, so it must not be closed separately or
    // used afterwards.
    const int fd = dirfd(dir);
    const FileMask mask(options.mask);
    while (const dirent *found = readdir(dir)) {
        // Skips "." and ".." along with every hidden entry.
        if (found->d_name[0] == '.')
            continue;
        ListedEntry entry;
        entry.name = QFile::decodeName(found->d_name);
        switch (found->d_type) {
        case DT_DIR:
            entry.folder = true;
            break;
        case DT_REG:
            break;
        case DT_LNK:
        case DT_UNKNOWN: {
            // The entry's kind is that of the link's target: one status read, which gives the details too.
            struct stat st;
            // Fails when the entry vanished after it was read from the directory; it is then left
            // out.
            if (!statEntry(fd, found->d_name, st))
                continue;
            entry.folder = S_ISDIR(st.st_mode);
            // A status that is still a link means a broken link, which is listed as an ordinary
            // file.
            if (!entry.folder && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
                entry.attributes |= AttrSystem;
            takeDetails(st, entry);
            break;
        }
        default: // pipes, sockets, devices
            entry.attributes |= AttrSystem;
            break;
        }
        if (entry.folder) {
            entry.shownLength = quint16(entry.name.size());
            listing.folders.push_back(std::move(entry));
            continue;
        }
        if ((entry.attributes & AttrSystem) && !options.showAllFiles)
            continue;
        const int matches = mask.matchCount(entry.name);
        if (matches == 0)
            continue;
        entry.type = types.typeOfFile(entry.name);
        const bool hideExtension = types.type(entry.type).known && !options.showExtensions;
        entry.shownLength = quint16(entry.name.size() - (hideExtension ? fileExtension(entry.name).size() : 0));
        // A file is listed once per match: with matches = 3 the loop adds two copies and the move
        // below the third. The move comes last because it empties entry.
        for (int i = 1; i < matches; ++i)
            listing.files.push_back(entry);
        listing.files.push_back(std::move(entry));
    }
    closedir(dir);
    sortRecords(folder, listing.folders, types);
    sortRecords(folder, listing.files, types);
    return listing;
}

void readDetails(const QString &folder, ListedEntry &entry)
{
    struct stat st;
    // The two are joined with no separator, so folder must end in "/".
    const QByteArray path = QFile::encodeName(folder + entry.name);
    if (statEntry(AT_FDCWD, path.constData(), st))
        takeDetails(st, entry);
    else
        entry.detailed = true;
}

QString attributeText(quint8 attributes)
{
    QString text;
    if (attributes & AttrReadOnly)
        text = QStringLiteral("R");
    // Both attributes together read "R, S".
    if (attributes & AttrSystem)
        text += text.isEmpty() ? QStringLiteral("S") : QStringLiteral(", S");
    return text;
}

ModifiedFormat::ModifiedFormat(const QLocale &locale) : m_locale(locale)
{
    // The long time format without its time-zone field ("t" outside quotes), as the desktop's
    // long time reads.
    QString time;
    bool quoted = false;
    // "H:mm:ss t" becomes "H:mm:ss" once trimmed, while a "t" in quoted literal text stays. The
    // quotes are copied too, since the finished format still needs them.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            time += c;
    }
    m_format = locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time.trimmed();
}

QString ModifiedFormat::text(qint64 msecsSinceEpoch) const
{
    // fromMSecsSinceEpoch() yields local time, so the text follows the system's time zone.
    return m_locale.toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch), m_format);
}
