/*
 * Reads the mount table of the running process and turns it into an ordered list of volumes, then
 * answers questions about that list. mountedVolumes() fetches the table text and hands it to
 * volumesFromMountTable() with removableDevice() as the test; after that it drops fixed mounts
 * that are not folders and fills in labels. The parser opens no file itself, so it can be given
 * any table text and any test. volumeCaption() and volumeOfPath() depend on the trailing "/" that
 * the parser puts on each root.
 */
#include "folders/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// The mount table writes blanks, tabs, line breaks and backslashes as octal escapes (\040).
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bound admits an escape that ends the field: in "a\040" the backslash is at 1 and 1 +
        // 3 is still below the size of 5.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            // Base 8: "040" gives 32, a blank, and "134" gives 92, a backslash. Digits that are
            // not octal fail here, and the backslash is then copied as it stands.
            const int code = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    // Decoded as a whole at the end, because a character of several bytes must be complete before
    // it is converted.
    return QFile::decodeName(out);
}

bool isNetworkFileSystem(const QByteArray &type)
{
    static const QList<QByteArray> kNetwork = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "coda", "ceph", "glusterfs", "lustre", "9p",
        "davfs", "sshfs", "fuse.sshfs", "fuse.davfs2", "fuse.rclone", "fuse.glusterfs", "fuse.s3fs", "fuse.cephfs",
    };
    return kNetwork.contains(type);
}

// Expects root with its trailing "/": that way "/dev/" itself matches while "/devices/" does not.
bool belowSystemFolder(const QString &root)
{
    for (const char *system : {"/proc/", "/sys/", "/dev/"}) {
        if (root.startsWith(QLatin1String(system)))
            return true;
    }
    return root.startsWith(QLatin1String("/run/")) && !root.startsWith(QLatin1String("/run/media/"));
}

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Labels of /dev/disk/by-label, by the canonical device they point to.
QHash<QString, QString> deviceLabels()
{
    QHash<QString, QString> labels;
    const QDir byLabel(QStringLiteral("/dev/disk/by-label"));
    // The links lead to device nodes, which Qt lists under QDir::System; QDir::Files alone would
    // leave them out.
    for (const QFileInfo &link : byLabel.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        QString label = link.fileName();
        // udev writes characters that are not safe in a file name as \xNN.
        QByteArray decoded;
        const QByteArray raw = QFile::encodeName(label);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            bool ok = false;
            // An escape takes four characters: "Backup\x20disk" becomes "Backup disk". Anything
            // else is copied byte by byte.
            if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
                const int code = raw.mid(i + 2, 2).toInt(&ok, 16);
                if (ok) {
                    decoded += char(code);
                    i += 3;
                    continue;
                }
            }
            decoded += raw[i];
        }
        // The key is the resolved device path, so mountedVolumes() must resolve a volume's device
        // the same way before it looks up the label.
        labels.insert(link.canonicalFilePath(), QFile::decodeName(decoded));
    }
    return labels;
}

bool removableDevice(const QString &device)
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // /sys/class/block goes by kernel names, so a link to the device is resolved first.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    // The entry is itself a link into the disk's folder, so for a partition such as sda1 the ".."
    // leads to sda, where the flag is kept.
    const QString block = QStringLiteral("/sys/class/block/") + name;
    // A partition's removable flag is its disk's.
    const QString flag = QFileInfo::exists(block + QStringLiteral("/partition")) ? block + QStringLiteral("/../removable")
                                                                                : block + QStringLiteral("/removable");
    QFile file(flag);
    return file.open(QIODevice::ReadOnly) && file.read(1) == "1";
}

} // namespace

QList<Volume> volumesFromMountTable(const QByteArray &table, const std::function<bool(const QString &device)> &removable)
{
    QList<Volume> volumes;
    for (const QByteArray &line : table.split('\n')) {
        // simplified() folds runs of blanks and tabs into one blank, so the fields keep their
        // positions. Blanks inside a name are still escaped at this point, which is why unescaping
        // comes after the split.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QString device = unescapeMountField(fields[0]);
        const QString root = withSlash(QDir::cleanPath(unescapeMountField(fields[1])));
        const QByteArray &type = fields[2];
        const bool network = isNetworkFileSystem(type);
        const bool block = device.startsWith(QLatin1String("/dev/")) && !device.startsWith(QLatin1String("/dev/loop"));
        // A container's "/" on an overlay is neither a block device nor a network mount and is
        // skipped here; the end of the function adds a plain "/" for it.
        if ((!network && !block) || (root != QLatin1String("/") && belowSystemFolder(root)))
            continue;
        Volume volume;
        volume.root = root;
        volume.device = device;
        // Network is tested first, so a share mounted below /media stays Network and its device is
        // not passed to removable().
        if (network)
            volume.kind = Volume::Network;
        else if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
                 || (removable && removable(device)))
            volume.kind = Volume::Removable;
        // A later mount over the same point hides the earlier one.
        volumes.removeIf([&](const Volume &v) { return v.root == root; });
        volumes.append(volume);
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume &a, const Volume &b) {
        const bool aRoot = a.root == QLatin1String("/");
        const bool bRoot = b.root == QLatin1String("/");
        return aRoot != bRoot ? aRoot : a.root < b.root;
    });
    // Sorting has put "/" in front if there is one, so looking at the first entry is enough. The
    // added entry has no device, and mountedVolumes() therefore looks up no label for it.
    if (volumes.isEmpty() || volumes.first().root != QLatin1String("/"))
        volumes.prepend(Volume{QStringLiteral("/"), QString(), QString(), Volume::Fixed});
    return volumes;
}

QList<Volume> mountedVolumes()
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    // A table that cannot be opened counts as empty, which leaves "/" as the single volume.
    const QByteArray table = mounts.open(QIODevice::ReadOnly) ? mounts.readAll() : QByteArray();
    QList<Volume> volumes = volumesFromMountTable(table, removableDevice);
    const QHash<QString, QString> labels = deviceLabels();
    // The kind is compared before isDir(), so the file system is asked about fixed volumes and not
    // about the others.
    volumes.removeIf([](const Volume &v) { return v.kind == Volume::Fixed && !QFileInfo(v.root).isDir(); });
    for (Volume &volume : volumes) {
        if (volume.kind == Volume::Fixed && !volume.device.isEmpty())
            volume.label = labels.value(QFileInfo(volume.device).canonicalFilePath());
    }
    return volumes;
}

// The root "/data/" with the label "BACKUP DISK" gives "/data (Backup disk)"; the root "/" keeps
// its slash.
QString volumeCaption(const Volume &volume)
{
    QString caption = volume.root;
    if (caption.size() > 1)
        caption.chop(1);
    if (volume.kind == Volume::Fixed && !volume.label.isEmpty())
        caption += QStringLiteral(" (") + volume.label.left(1).toUpper() + volume.label.mid(1).toLower()
                   + QLatin1Char(')');
    return caption;
}

// Because roots end in "/", "/database/" does not fall under "/data/". With "/" and "/data/" in
// the list, "/data/music/" gives "/data/". The result points into the caller's list and is valid
// until that list is changed or destroyed.
const Volume *volumeOfPath(const QList<Volume> &volumes, const QString &path)
{
    const Volume *best = nullptr;
    for (const Volume &volume : volumes) {
        if (path.startsWith(volume.root) && (!best || volume.root.size() > best->root.size()))
            best = &volume;
    }
    return best;
}
