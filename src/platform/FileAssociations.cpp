/*
 * Makes the program an editor for groups of file extensions on a freedesktop desktop, the View
 * Source editor of Firefox and a Send To target of the file manager. Extensions become MIME types,
 * and apply() carries the wanted groups into three files: a MIME package, a desktop entry and
 * mimeapps.list. The settings store holds the defaults and Firefox lines that were replaced, so
 * that switching off can put them back. State is read from the files each time it is asked for,
 * and failures are gathered as messages while the remaining steps go on.
 */
#include "platform/FileAssociations.h"

#include "platform/DesktopQuoting.h"
#include "platform/FirefoxPrefs.h"
#include "platform/MimeAppsList.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The id that stands for the program in mimeapps.list: isAssociated() looks for it and apply()
// writes it.
const QString kDesktopId = QStringLiteral("quillo.desktop");

// One file type the user package can define; the extension is written without its dot, as in
// extensions().
struct PackageType
{
    const char *extension;
    const char *type;
    const char *comment;
};

// Extensions the shared MIME database leaves without a type: the user package gives them one of
// their own, so that making Quillo their editor never changes the editor of text/plain.
const PackageType kPackageTypes[] = {
    {"hta", "application/hta", "HTML application"},
    {"bat", "application/x-bat", "DOS batch file"},
    {"ini", "text/x-ini", "Settings file"},
    {"inf", "text/x-inf", "Setup information file"},
};

// The extensions behind each box, without dots. Their order carries over to mimeTypes() and so to
// the desktop entry's MimeType line.
QStringList extensions(AssocGroup group)
{
    switch (group) {
    case AssocGroup::Html: return {QStringLiteral("htm"), QStringLiteral("asp"), QStringLiteral("hta")};
    case AssocGroup::Code: return {QStringLiteral("js"), QStringLiteral("vbs"), QStringLiteral("bat")};
    case AssocGroup::Txt: return {QStringLiteral("txt")};
    case AssocGroup::Css: return {QStringLiteral("css")};
    case AssocGroup::Inf: return {QStringLiteral("inf"), QStringLiteral("ini")};
    }
    return {};
}

// Tells the two kinds of association apart. These groups make the program the default, in first
// place under kDefaults; the HTML and code groups only add it to the programs offered under
// kAdded, so the user's default for those types stays.
bool isDefaultGroup(AssocGroup group)
{
    return group == AssocGroup::Txt || group == AssocGroup::Css || group == AssocGroup::Inf;
}

// The type the system's database gives the extension by name, not counting our own package's.
QString systemType(const QString &extension)
{
    static QMimeDatabase db;
    // Once the package is installed, the database may answer with our own type. Counting that as
    // the system's would make packageExtensions() find the package unneeded, and the next apply()
    // would remove it while its types are still in use.
    const QString own = FileAssociations::packageType(extension);
    for (const QMimeType &type : db.mimeTypesForFileName(QStringLiteral("x.") + extension)) {
        if (type.name() != own)
            return type.name();
    }
    return QString();
}

// The system's type wins; ours is the fallback. Empty when neither knows the extension.
QString typeOf(const QString &extension)
{
    const QString system = systemType(extension);
    return system.isEmpty() ? FileAssociations::packageType(extension) : system;
}

/** The extensions among groups that need the user package. */
QStringList packageExtensions(const AssocStates &states)
{
    QStringList needed;
    for (int g = 0; g < kAssocGroups; ++g) {
        if (!states[g])
            continue;
        for (const QString &ext : extensions(AssocGroup(g))) {
            // Both conditions matter: the table must have a type to offer, and the system must
            // have none. If the system already knows "bat", for example, that extension is left
            // out and its system type is used.
            if (!FileAssociations::packageType(ext).isEmpty() && systemType(ext).isEmpty())
                needed << ext;
        }
    }
    return needed;
}

QString packageText(const QStringList &extensionsNeeded)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    // Walks the table, not the argument, so the output order is fixed and an extension without a
    // table row adds nothing. The subclass line lets programs that handle plain text open these
    // types too.
    for (const PackageType &p : kPackageTypes) {
        if (!extensionsNeeded.contains(QLatin1String(p.extension)))
            continue;
        xml += QStringLiteral("  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                              "    <sub-class-of type=\"text/plain\"/>\n    <glob pattern=\"*.%3\"/>\n  </mime-type>\n")
                   .arg(QLatin1String(p.type), QLatin1String(p.comment), QLatin1String(p.extension));
    }
    return xml + QStringLiteral("</mime-info>\n");
}

/** Reads a file that may be missing (as empty); a file there that cannot be read is a failure. */
Result<QString> readOptional(const QString &path)
{
    // The two cases must stay apart, because callers write the whole file back. Were an unreadable
    // mimeapps.list taken as empty, saving would drop the associations of other programs.
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return Failure{file.errorString()};
    return QString::fromUtf8(file.readAll());
}

Result<void> writeMaking(const QString &path, const QString &text, SavePermissions permissions = SavePermissions::KeepExisting)
{
    // On a fresh account the folders may not exist yet, so the parent path is made first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Failure{QStringLiteral("The folder %1 could not be made").arg(QFileInfo(path).absolutePath())};
    return writeFileAtomically(path, text.toUtf8(), permissions);
}

QString failure(const QString &what, const QString &path, const QString &error)
{
    // All three texts go into one arg() call, which replaces the markers in a single pass; with
    // chained calls, a "%3" inside a path would be taken for a marker.
    return QStringLiteral("%1 (%2): %3").arg(what, QDir::toNativeSeparators(path), error);
}

Result<void> removeFile(const QString &path)
{
    QFile file(path);
    // A file already gone counts as success. The link test is needed for a link whose target is
    // missing: exists() follows it and says false, yet the link itself must go.
    if ((file.exists() || QFileInfo(path).isSymLink()) && !file.remove())
        return Failure{file.errorString()};
    return {};
}

} // namespace

DesktopPlaces DesktopPlaces::current()
{
    DesktopPlaces places;
    places.home = QDir::homePath();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rules: a variable that is unset, empty or not absolute counts as unset.
    places.configHome = QDir::isAbsolutePath(config) ? config : places.home + QStringLiteral("/.config");
    places.dataHome = QDir::isAbsolutePath(data) ? data : places.home + QStringLiteral("/.local/share");
    return places;
}

QStringList DesktopPlaces::firefoxFolders() const
{
    // The profile roots of an ordinary, a Snap and a Flatpak Firefox. A user may have several, and
    // callers go through them all.
    return {home + QStringLiteral("/.mozilla/firefox"), home + QStringLiteral("/snap/firefox/common/.mozilla/firefox"),
            home + QStringLiteral("/.var/app/org.mozilla.firefox/.mozilla/firefox")};
}

FileAssociations::FileAssociations(QString programPath, SettingsStore &store, DesktopPlaces places)
    : m_program(std::move(programPath)), m_store(store), m_places(std::move(places))
{
}

// Empty for an extension outside the table, which callers use as the test for whether the package
// can supply a type.
QString FileAssociations::packageType(const QString &extension)
{
    for (const PackageType &p : kPackageTypes) {
        if (extension == QLatin1String(p.extension))
            return QLatin1String(p.type);
    }
    return QString();
}

QStringList FileAssociations::mimeTypes(AssocGroup group)
{
    QStringList types;
    for (const QString &ext : extensions(group)) {
        const QString type = typeOf(ext);
        // Several extensions can share one type, which is listed once; an extension without a type
        // is passed over.
        if (!type.isEmpty() && !types.contains(type))
            types << type;
    }
    return types;
}

bool FileAssociations::desktopEntryExists() const
{
    return QFileInfo(m_places.desktopEntry()).isFile();
}

bool FileAssociations::desktopEntryIsOurs() const
{
    QFile file(m_places.desktopEntry());
    // The marker must be a whole line, with a line break on both sides. desktopEntryText()
    // therefore has to keep it, spelled the same and never as the first line, or entries written
    // here would be taken for foreign ones and no longer be updated or removed.
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("\nX-Quillo-Associations=true\n");
}

// True only when all types of the group name the program; one missing type clears the box. Without
// a desktop entry, or with a list that cannot be opened, the answer is false.
bool FileAssociations::isAssociated(AssocGroup group) const
{
    if (!desktopEntryExists())
        return false;
    QFile file(m_places.mimeAppsList());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const MimeAppsList list(QString::fromUtf8(file.readAll()));
    const QStringList types = mimeTypes(group);
    for (const QString &type : types) {
        if (isDefaultGroup(group)) {
            // Only first place counts for a default: "quillo.desktop;a.desktop;" passes and
            // "a.desktop;quillo.desktop;" does not. With no entries value(0) is an empty string,
            // which fails as well.
            if (list.entries(QLatin1String(MimeAppsList::kDefaults), type).value(0) != kDesktopId)
                return false;
        } else if (!list.entries(QLatin1String(MimeAppsList::kAdded), type).contains(kDesktopId)) {
            return false;
        }
    }
    // With no types the loop checks nothing, so an empty group must be refused here.
    return !types.isEmpty();
}

AssocStates FileAssociations::states() const
{
    AssocStates states{};
    for (int g = 0; g < kAssocGroups; ++g)
        states[g] = isAssociated(AssocGroup(g));
    return states;
}

// No value and an empty value mean different things: setViewSourceEditor() keeps an empty text to
// record that there was no earlier setting. Callers must test for both.
std::optional<QString> FileAssociations::keptValue(const QString &name) const
{
    const SettingsKey key(SettingsKeys::path(SettingsKeys::kAssociations), false, m_store);
    return key.isOpen() ? key.readString(name) : std::nullopt;
}

// Callers first check that nothing is kept under the name, so the value from before the program
// took over is not overwritten by a later one.
void FileAssociations::keep(const QString &name, const QString &value)
{
    SettingsKey key(SettingsKeys::path(SettingsKeys::kAssociations), true, m_store);
    key.writeString(name, value);
}

void FileAssociations::forget(const QString &name)
{
    SettingsKey key(SettingsKeys::path(SettingsKeys::kAssociations), false, m_store);
    if (key.isOpen())
        key.deleteValue(name);
}

// The "%f" after the program is the Exec field code that the desktop replaces with the path of the
// file to open; arg() leaves it alone, as it is no numbered marker.
QString FileAssociations::desktopEntryText(const QStringList &types) const
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Vantor Quillo\n"
                                  "GenericName=HTML Editor\n"
                                  "Comment=Edit web pages and plain text by hand\n"
                                  "Exec=%1 %f\n"
                                  "Icon=accessories-text-editor\n"
                                  "Terminal=false\n"
                                  "Categories=Development;WebDevelopment;TextEditor;\n"
                                  "X-Quillo-Associations=true\n")
                       .arg(DesktopQuoting::execArgument(m_program));
    if (!types.isEmpty())
        text += QStringLiteral("MimeType=") + types.join(QLatin1Char(';')) + QStringLiteral(";\n");
    return text;
}

// Brings the files from the state the boxes showed to the state wanted. The package and the
// desktop entry are built from all wanted groups, while mimeapps.list is touched only for groups
// that differ. A failed step adds a message and the later ones still run, so an empty result means
// that everything worked.
QStringList FileAssociations::apply(const AssocStates &before, const AssocStates &wanted)
{
    QStringList failures;
    if (before == wanted)
        return failures;

    // The MIME package first, so the types the desktop entry and mimeapps.list name exist.
    const QStringList needed = packageExtensions(wanted);
    bool packageChanged = false;
    if (!needed.isEmpty()) {
        const Result<void> written = writeMaking(m_places.mimePackage(), packageText(needed));
        if (!written)
            failures << failure(QStringLiteral("The file types could not be installed"), m_places.mimePackage(), written.error());
        packageChanged = true;
    }

    // Collected from all wanted groups, not just the changed ones, because the entry is rewritten
    // whole and would otherwise lose the types of boxes left checked.
    QStringList entryTypes;
    for (int g = 0; g < kAssocGroups; ++g) {
        if (wanted[g])
            entryTypes << mimeTypes(AssocGroup(g));
    }
    entryTypes.removeDuplicates();
    // An entry installed there with the program (cmake --install to ~/.local) serves as it is and
    // is never replaced or removed; only the one written here follows the boxes.
    const bool ownEntry = !desktopEntryExists() || desktopEntryIsOurs();
    if (ownEntry && !entryTypes.isEmpty()) {
        const Result<void> written = writeMaking(m_places.desktopEntry(), desktopEntryText(entryTypes));
        if (!written)
            failures << failure(QStringLiteral("The desktop entry could not be written"), m_places.desktopEntry(), written.error());
    }

    const Result<QString> read = readOptional(m_places.mimeAppsList());
    if (!read) {
        failures << failure(QStringLiteral("The file associations could not be read"), m_places.mimeAppsList(), read.error());
    } else {
        MimeAppsList list(read.value());
        for (int g = 0; g < kAssocGroups; ++g) {
            // A group the user did not click keeps its lines, including anything other programs
            // have put there.
            if (before[g] == wanted[g])
                continue;
            const bool defaults = isDefaultGroup(AssocGroup(g));
            const QString group = QLatin1String(defaults ? MimeAppsList::kDefaults : MimeAppsList::kAdded);
            for (const QString &type : mimeTypes(AssocGroup(g))) {
                QStringList entries = list.entries(group, type);
                const QString keptName = group + QLatin1Char('/') + type;
                if (!defaults) {
                    // Removing before prepending moves the program to the front without listing it
                    // twice: "a.desktop;quillo.desktop;" becomes "quillo.desktop;a.desktop;". When
                    // the box is cleared, only the removal happens and "a.desktop;" stays.
                    entries.removeAll(kDesktopId);
                    if (wanted[g])
                        entries.prepend(kDesktopId);
                    if (entries.isEmpty())
                        list.remove(group, type);
                    else
                        list.setValue(group, type, entries.join(QLatin1Char(';')) + QLatin1Char(';'));
                    continue;
                }
                // The same first-place test as in isAssociated(), so a line that merely lists the
                // program further back is not ours.
                const bool ours = entries.value(0) == kDesktopId;
                const std::optional<QString> kept = keptValue(keptName);
                if (wanted[g]) {
                    const std::optional<QString> current = list.value(group, type);
                    // Keeps the full former value, once. For example, "a.desktop;b.desktop;" is
                    // stored under the group and type, the line then names only this program, and
                    // clearing the box puts both back in their order.
                    if (!ours && current && !kept)
                        keep(keptName, *current);
                    list.setValue(group, type, kDesktopId + QLatin1Char(';'));
                } else if (ours) {
                    // Reached only while the program is still the first default; if the user has
                    // since chosen another one, that choice stands. With nothing kept, the line is
                    // dropped and the desktop falls back to its own default.
                    if (kept && !kept->isEmpty())
                        list.setValue(group, type, *kept);
                    else
                        list.remove(group, type);
                    // Cleared after use, so that the next time the box is checked the default of
                    // that moment is kept instead of this old one.
                    forget(keptName);
                }
            }
        }
        const Result<void> written = writeMaking(m_places.mimeAppsList(), list.text());
        if (!written)
            failures << failure(QStringLiteral("The file associations could not be saved"), m_places.mimeAppsList(), written.error());
    }

    // Undoing runs in the reverse order of setting up: the list is dealt with first, then the
    // entry it names, then the package whose types both refer to.
    if (ownEntry && entryTypes.isEmpty()) {
        const Result<void> removed = removeFile(m_places.desktopEntry());
        if (!removed)
            failures << failure(QStringLiteral("The desktop entry could not be removed"), m_places.desktopEntry(), removed.error());
    }
    // No wanted group relies on the package any more, either because its boxes are clear or
    // because the system now has types of its own.
    if (needed.isEmpty() && QFileInfo::exists(m_places.mimePackage())) {
        const Result<void> removed = removeFile(m_places.mimePackage());
        if (!removed)
            failures << failure(QStringLiteral("The file types could not be removed"), m_places.mimePackage(), removed.error());
        packageChanged = true;
    }
    if (packageChanged) {
        // The desktop reads the compiled database, not the package file, so a change shows only
        // after this tool has run. Where the tool is not installed, the step is passed over
        // without a message.
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!updater.isEmpty()) {
            QProcess process;
            process.start(updater, {m_places.mimeFolder()});
            // Waits up to 30 seconds, blocking the caller. A tool that does not start, runs too
            // long, crashes or returns a nonzero code is reported with whatever it wrote to its
            // error output.
            if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
                failures << failure(QStringLiteral("The file type database could not be updated"), m_places.mimeFolder(),
                                    QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        }
    }
    return failures;
}

// One profile naming the program is enough for true, whereas setViewSourceEditor() changes every
// profile it finds. A user.js that is missing or unreadable counts as not naming it.
bool FileAssociations::isViewSourceEditor() const
{
    for (const QString &firefox : m_places.firefoxFolders()) {
        for (const QString &profile : FirefoxPrefs::profileFolders(firefox)) {
            QFile file(profile + QStringLiteral("/user.js"));
            if (file.open(QIODevice::ReadOnly) && FirefoxPrefs::namesEditor(QString::fromUtf8(file.readAll()), m_program))
                return true;
        }
    }
    return false;
}

QStringList FileAssociations::setViewSourceEditor(bool on)
{
    QStringList failures;
    QStringList profiles;
    for (const QString &firefox : m_places.firefoxFolders())
        profiles << FirefoxPrefs::profileFolders(firefox);
    // Only switching on needs a profile; switching off with none has nothing to undo.
    if (on && profiles.isEmpty())
        failures << QStringLiteral("No Firefox profile was found, so no View Source editor was set.");
    for (const QString &profile : std::as_const(profiles)) {
        const QString userJs = profile + QStringLiteral("/user.js");
        const Result<QString> read = readOptional(userJs);
        if (!read) {
            failures << failure(QStringLiteral("The View Source editor could not be read"), userJs, read.error());
            continue;
        }
        const QString &text = read.value();
        const bool ours = FirefoxPrefs::namesEditor(text, m_program);
        // Skipping profiles already in the wanted state also keeps our own lines from being stored
        // as the former editor when this is switched on twice.
        if (ours == on)
            continue;
        // The profile path is part of the name, so each profile gets its own former lines back.
        const QString keptName = QStringLiteral("ViewSource/") + profile;
        const std::optional<QString> kept = keptValue(keptName);
        QStringList lines;
        if (on) {
            if (!kept) {
                // The editor in use: user.js decides, else what Firefox saved in prefs.js.
                QStringList previous = FirefoxPrefs::viewSourceLines(text);
                if (previous.isEmpty())
                    previous = FirefoxPrefs::viewSourceLines(readOptional(profile + QStringLiteral("/prefs.js")).valueOr(QString()));
                // Stored even when no lines were found: the empty text then says that there was no
                // earlier editor, and switching off writes the line for the built-in viewer.
                keep(keptName, previous.join(QLatin1Char('\n')));
            }
            lines = FirefoxPrefs::editorLines(m_program);
        } else {
            // Firefox has copied our lines into prefs.js: the former state is written out, the
            // built-in viewer when there was none.
            lines = kept.value_or(QString()).isEmpty()
                ? QStringList{QStringLiteral("user_pref(\"%1\", false);").arg(QLatin1String(FirefoxPrefs::kExternal))}
                : kept->split(QLatin1Char('\n'));
        }
        const Result<void> written = writeFileAtomically(userJs, FirefoxPrefs::replaceViewSourceLines(text, lines).toUtf8());
        // The former lines are forgotten only once user.js has been written. After a failed write
        // they are still there for another try.
        if (!written)
            failures << failure(QStringLiteral("The View Source editor could not be saved"), userJs, written.error());
        else if (!on)
            forget(keptName);
    }
    return failures;
}

QString FileAssociations::sendToScriptText() const
{
    // Each file gets its own process in the background, so the loop does not wait for a window to
    // close. A name such as "-a.html" is passed as "./-a.html", which cannot be mistaken for an
    // option.
    return QStringLiteral("#!/bin/sh\n"
                          "# Opens each file selected in the file manager in a window of Vantor Quillo.\n"
                          "for file in \"$@\"; do\n"
                          "    case $file in -*) file=./$file ;; esac\n"
                          "    %1 \"$file\" &\n"
                          "done\n")
        .arg(DesktopQuoting::shellWord(m_program));
}

// Only the presence of the file is tested, not its text or the program path inside it.
bool FileAssociations::hasSendToScript() const
{
    return QFileInfo(m_places.sendToScript()).isFile();
}

Result<void> FileAssociations::setSendToScript(bool on)
{
    const QString path = m_places.sendToScript();
    if (!on) {
        const Result<void> removed = removeFile(path);
        if (!removed)
            return Failure{failure(QStringLiteral("The Send To script could not be removed"), path, removed.error())};
        return {};
    }
    // Written anew each time it is switched on, so the script takes up the present program path.
    Result<void> written = writeMaking(path, sendToScriptText(), SavePermissions::OwnerOnly);
    // A file manager can run the script only with the execute permission, which is set once the
    // file is in place. If that fails, the whole call fails, although the script exists by then.
    if (written && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        written = Failure{QStringLiteral("The file could not be made executable")};
    if (!written)
        return Failure{failure(QStringLiteral("The Send To script could not be written"), path, written.error())};
    return {};
}
