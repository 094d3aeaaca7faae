/*
 * Finds Hunspell dictionaries on disk and decides which are in use. Folder order matters from
 * start to end: it settles which of two paths to the same file is kept and which dictionary is the
 * last resort when neither the locale nor en_US is found. A word file counts only with its affix
 * file beside it.
 */
#include "spelling/Dictionaries.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

QStringList systemDictionaryFolders()
{
    QStringList folders;
    const QString dicPath = qEnvironmentVariable("DICPATH");
    if (!dicPath.isEmpty())
        folders << dicPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (!data.contains(QStringLiteral("/usr/share")))
        data << QStringLiteral("/usr/share");
    for (const QString &base : std::as_const(data)) {
        folders << base + QStringLiteral("/hunspell") << base + QStringLiteral("/myspell")
                << base + QStringLiteral("/myspell/dicts");
    }
    folders.removeDuplicates();
    return folders;
}

// The name must end in a four-character suffix, which is cut unchecked: "/d/en_US.dic" gives
// "/d/en_US.aff".
QString affixFile(const QString &dicFile)
{
    QString aff = dicFile;
    aff.chop(4);
    return aff + QStringLiteral(".aff");
}

QString dictionaryName(const QString &file)
{
    const QString base = QFileInfo(file).completeBaseName();
    const QLocale locale(base);
    // QLocale falls back to the C locale for a name it cannot read. Otherwise "de" gives "German"
    // and "de_DE" gives "German (Germany)".
    if (locale.language() == QLocale::C)
        return QStringLiteral("???");
    const QString language = QLocale::languageToString(locale.language());
    if (!base.contains(QLatin1Char('_')) && !base.contains(QLatin1Char('-')))
        return language;
    return language + QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + QLatin1Char(')');
}

QList<MainDictionary> findMainDictionaries(const QStringList &folders)
{
    QList<MainDictionary> found;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
        for (const QFileInfo &info : files) {
            // Resolves symbolic links, so a file reached through several folders or linked names
            // is listed once.
            const QString canonical = info.canonicalFilePath();
            if (seen.contains(canonical) || !QFileInfo::exists(affixFile(info.absoluteFilePath())))
                continue;
            // Hyphenation and thesaurus files share the folders.
            if (info.fileName().startsWith(QLatin1String("hyph_")) || info.fileName().startsWith(QLatin1String("th_")))
                continue;
            // Marked after the checks, so a link without an affix file beside it does not hide a
            // later path that has one.
            seen.insert(canonical);
            found.append({dictionaryName(info.fileName()), info.absoluteFilePath()});
        }
    }
    return found;
}

QStringList activeDictionaries(const std::optional<QStringList> &chosen, const QList<MainDictionary> &found,
                               const QString &localeName)
{
    QStringList active;
    for (const QString &file : chosen.value_or(QStringList())) {
        if (QFileInfo::exists(file) && QFileInfo::exists(affixFile(file)))
            active << file;
    }
    // A choice is final even if empty or if its files are gone; defaults are for no choice at all.
    if (chosen || found.isEmpty())
        return active;
    // Names must match in full: for de_AT with de_DE and en_US found, en_US is taken.
    for (const QString &wanted : {localeName, QStringLiteral("en_US")}) {
        for (const MainDictionary &d : found) {
            if (QFileInfo(d.file).completeBaseName() == wanted)
                return {d.file};
        }
    }
    return {found.first().file};
}
