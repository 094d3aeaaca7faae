#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class SettingsStore;

/** The places of the desktop integration, from HOME and the XDG variables (tests point them elsewhere). */
struct DesktopPlaces
{
    QString home;
    QString configHome; // XDG_CONFIG_HOME, else ~/.config
    QString dataHome;   // XDG_DATA_HOME, else ~/.local/share

    static DesktopPlaces current();

    QString mimeAppsList() const { return configHome + QStringLiteral("/mimeapps.list"); }
    QString desktopEntry() const { return dataHome + QStringLiteral("/applications/quillo.desktop"); }
    QString mimeFolder() const { return dataHome + QStringLiteral("/mime"); }
    QString mimePackage() const { return mimeFolder() + QStringLiteral("/packages/quillo.xml"); }
    QString sendToScript() const { return dataHome + QStringLiteral("/nautilus/scripts/Vantor Quillo"); }
    /** Firefox folders holding profiles.ini: the usual one, the snap's and the flatpak's. */
    QStringList firefoxFolders() const;
};

/** The boxes of the File Associations page that name file types. */
enum class AssocGroup { Html, Code, Txt, Css, Inf };
constexpr int kAssocGroups = 5;
using AssocStates = std::array<bool, kAssocGroups>;

/**
 * Quillo as the editor of file types, the freedesktop way: the desktop entry quillo.desktop in the
 * user's applications folder lists the associated types; the HTML and script groups add it to
 * [Added Associations] of the user's mimeapps.list (an "Open With" choice, like an Edit action),
 * the .txt, .css and .ini/.inf groups make it the [Default Applications] entry. A default replaced
 * is kept (in the settings store, once) and put back when the box is unticked. Extensions without
 * a MIME type of their own get one from the user MIME package quillo.xml.
 *
 * Reading never writes. Every change returns its failures as texts for the user (apply and
 * setViewSourceEditor a list of them, empty when all went well); one failed step does not stop the
 * others.
 */
class FileAssociations
{
public:
    FileAssociations(QString programPath, SettingsStore &store, DesktopPlaces places = DesktopPlaces::current());

    /** The MIME types of a group ("text/plain"), those of the user package among them. */
    static QStringList mimeTypes(AssocGroup group);
    /** The type the user package gives an extension the system has none for ("ini"); "" for others. */
    static QString packageType(const QString &extension);

    bool isAssociated(AssocGroup group) const;
    AssocStates states() const;
    /** Applies the groups whose state differs from before; a group that did not change is not touched. */
    QStringList apply(const AssocStates &before, const AssocStates &wanted);

    bool isViewSourceEditor() const;
    /** Sets or restores Firefox's View Source editor in every profile; nothing when already so. */
    QStringList setViewSourceEditor(bool on);

    bool hasSendToScript() const;
    /** Makes (replacing) or removes the file manager's "Vantor Quillo" script; a failure is worded for the user. */
    Result<void> setSendToScript(bool on);

    /** The desktop entry's text for the types given. */
    QString desktopEntryText(const QStringList &types) const;
    /** The Send To script's text. */
    QString sendToScriptText() const;

private:
    bool desktopEntryExists() const;
    /** The entry there was written by these associations (not installed with the program). */
    bool desktopEntryIsOurs() const;
    /** The value kept under name; nullopt when none is kept. */
    std::optional<QString> keptValue(const QString &name) const;
    void keep(const QString &name, const QString &value);
    void forget(const QString &name);

    QString m_program;
    SettingsStore &m_store;
    DesktopPlaces m_places;
};
