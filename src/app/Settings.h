#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <span>
#include <variant>

/**
 * The process-wide settings record: one field per value of the settings store, read once at
 * start-up and written back when the main window closes. Owning features read and change the
 * fields directly. Defaults are the field initialisers; kSettingsTable declares each stored value
 * once (name, type, field, clamp) for start-up, close and the Options dialog.
 */
struct Settings
{
    bool saveSize = true;
    bool savePosition = true;
    bool max = false;
    int left = -1; // -1: centred on the screen
    int top = -1;
    int width = 584;
    int height = 432;
    QString fontName = QStringLiteral("Tahoma");
    int fontSize = 8;
    int fontStyle = 0; // 1 bold, 2 italic, 3 both, 0 anything else
    bool lowercaseTags = false;
    bool imageAlt = false;
    bool toolbar = true;
    bool statusbar = true;
    int autoItems = 8;
    bool autoIndent = false;
    QString dialogPath; // empty: the user's home folder
    QString spellColor = QStringLiteral("A00000");
    int filter = 1; // 1 text files, 2 web pages, 3 all files
    bool colDlgAuto = false;
    bool useHistory = true;
    int start = 1; // 0 text, 1 HTML
    bool wordWrap = true;
    QString templateFile;
    bool xmlExpand = false;
    bool xmlClosing = false;
    bool imageBorder = false;
    bool divCenter = false;
    bool closePTag = false;
    /** "/" typed after "<" closes the innermost open element (the HTML page of Options). */
    bool closeTags = true;
    bool imageGallery = false;
    // Left, top, width, height as little-endian int32; a left of -500 means never placed.
    QByteArray previewWindow = QByteArray::fromHex("0cfeffff000000000000000000000000");
    bool previewRedirect = false;
    bool previewErrors = true;
    bool tooltips = true;
    bool noLoadFolders = true;
    bool xpSkin = true;
    /** Unsaved text is kept in recovery files while the program runs (the Editor page of Options). */
    bool recoveryFiles = true;
    /** AutoComplete lists open as names are typed in HTML5 pages and style sheets (the HTML page of Options). */
    bool completeAsYouType = true;

    // Written by the folder bar; start-up reads ShowFolders only.
    bool showFolders = false;
    QString folder;
    QString folderRoot;
    int folderWidth = 150;
    int folderHeight = 157;
    int folderMask = 1;
};

/** The one settings record of the process. */
Settings &settings();

/** What a stored integer outside [min, max] does on reading. */
enum class OutOfRange { Clamp, Keep };

/** When a value is written at close (the window geometry depends on SaveSize, SavePosition, Max). */
enum class WriteWhen { Always, SaveSize, SaveSizeNotMax, SavePositionNotMax };

/** One stored value of the settings record. */
struct SettingDecl
{
    using Field = std::variant<bool Settings::*, int Settings::*, QString Settings::*, QByteArray Settings::*>;
    const char *name;
    Field field;
    int min = 0; // range checked on reading when min < max
    int max = 0;
    OutOfRange outOfRange = OutOfRange::Clamp;
    WriteWhen when = WriteWhen::Always;
    /** A stored value this rejects leaves the field at its default. */
    bool (*accepts)(const QVariant &stored) = nullptr;
};

/** The values the main window writes at close and reads at start-up, in store order. */
std::span<const SettingDecl> mainWindowSettings();

/** The values the folder bar writes. */
std::span<const SettingDecl> folderBarSettings();
