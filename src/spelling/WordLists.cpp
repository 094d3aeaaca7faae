/*
 * Reads and rewrites line-based word files and settles which file names count as custom
 * dictionaries. An update holds a lock file from its read to its write, so the edit starts from
 * the newest lines. Paths of the user's lists are built on spellingFolder, which makes the folder
 * on first use.
 */
#include "spelling/WordLists.h"

#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

namespace {

/** The lines of a list, broken by CR LF, LF or CR alike; a break never ends up inside a word. */
QStringList splitLines(const QByteArray &bytes)
{
    // CR and LF each break a line, so CR LF leaves an empty piece between them. Skipping empty
    // parts drops that piece and blank lines as well.
    static const QRegularExpression breaks(QStringLiteral("[\r\n]"));
    return QString::fromUtf8(bytes).split(breaks, Qt::SkipEmptyParts);
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

} // namespace

QStringList ListFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitLines(file.readAll());
}

Result<void> ListFile::update(const std::function<void(QStringList &lines)> &change, QStringList *lines) const
{
    // The lock file sits beside the list, so the folder has to exist before the lock can be taken.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0); // stale only when the process holding it is gone
    // Waits up to ten seconds for another holder; after that change is not called and the file
    // stays as it is.
    if (!lock.tryLock(10000))
        return Failure{QStringLiteral("The word list %1 is locked by another program.").arg(QFileInfo(m_path).fileName())};
    // read takes no lock itself, so it can run while this one is held.
    QStringList current = read();
    const QStringList before = current;
    change(current);
    Result<void> written;
    // Lines are compared, not bytes: an edit without effect leaves the file alone, while a real
    // one rewrites it whole, with LF breaks and no blank lines.
    if (current != before)
        written = writeFileAtomically(m_path, joinLines(current));
    if (lines)
        *lines = written ? current : before;
    return written;
}

QString spellingFolder()
{
    const QString folder = AppPaths::dataFolder() + QStringLiteral("/spelling");
    // Permissions are set just when the folder is made here; an existing folder keeps its own.
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

bool isCustomDictionaryName(const QString &name)
{
    // The size test refuses a bare ".dic", and the fileName comparison refuses a name with a
    // folder in it: "sub/a.dic" yields "a.dic", which differs.
    return name.endsWith(QLatin1String(".dic"), Qt::CaseInsensitive) && name.size() > 4
        && QFileInfo(name).fileName() == name && !name.startsWith(QLatin1Char('.'));
}

QString customDictionaryPath(const QString &name)
{
    return spellingFolder() + QLatin1Char('/') + QFileInfo(name).fileName();
}

QStringList customDictionaries()
{
    QStringList names = QDir(spellingFolder()).entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString &n) { return !isCustomDictionaryName(n); }),
                names.end());
    return names;
}

QStringList customDictionaryChoices(const QString &active)
{
    QStringList names = customDictionaries();
    if (isCustomDictionaryName(active) && !names.contains(active))
        names.prepend(active);
    return names;
}

QString autoCorrectPath()
{
    return spellingFolder() + QStringLiteral("/autocorrect.txt");
}

QList<QPair<QString, QString>> autoCorrectPairs(const QStringList &lines)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at 0 would mean an empty word, and -1 means no tab. Later tabs stay in the
        // replacement.
        if (tab > 0)
            pairs.append({line.left(tab), line.mid(tab + 1)});
    }
    return pairs;
}
