#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/** How runRestricted runs its child. */
enum class Restriction {
    Unprivileged,  // without root's rights, which ignore file permissions
    FileSizeLimit, // files limited to 4096 bytes: a full disk as a writer sees it
    MemoryLimit,   // 256 MiB more address space than the child has: a large allocation fails
};

/**
 * Runs work in a forked child under the restriction, leaving this process as it was, and returns
 * the bytes work returned. Unprivileged drops root to the user "nobody" (other users stay as they
 * are) and needs folder to be reachable then. Nothing when the child cannot be restricted, cannot
 * reach the folder or dies.
 */
std::optional<QByteArray> runRestricted(Restriction restriction, const QString &folder,
                                        const std::function<QByteArray()> &work);
