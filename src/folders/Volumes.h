#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

/** A mounted volume: a top node of the drive tree. */
struct Volume
{
    enum Kind { Fixed, Removable, Network };
    QString root;   // the mount point with a trailing "/"
    QString device; // as the mount table names it
    QString label;  // the volume's label, "" when unknown
    Kind kind = Fixed;
};

/**
 * The real volumes of a mount table in the format of /proc/self/mounts: block devices (loop images
 * left out) and network file systems; pseudo file systems and mounts below /proc, /sys, /dev and
 * /run (except /run/media) are left out, and a mount point mounted twice counts once. "/" comes
 * first (also when the table lacks it, as in a container), the others in mount-point order.
 * Mounts below /media or /run/media, and devices removable() says yes to, are removable.
 */
QList<Volume> volumesFromMountTable(const QByteArray &table, const std::function<bool(const QString &device)> &removable);

/**
 * The volumes mounted now: the table of this process, removable devices from /sys/class/block,
 * labels of fixed volumes from /dev/disk/by-label. Network and removable volumes are never
 * touched (a dead server or an empty card reader must not stall the tree); a local mount point
 * that is not a folder (a file bound into a container) is left out.
 */
QList<Volume> mountedVolumes();

/** The caption in the drive tree: the mount point, and a fixed volume's label as "/data (Backup disk)". */
QString volumeCaption(const Volume &volume);

/** The volume whose root is the longest leading part of path (a folder path ending in "/"), or nullptr. */
const Volume *volumeOfPath(const QList<Volume> &volumes, const QString &path);
