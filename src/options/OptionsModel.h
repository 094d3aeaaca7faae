#pragma once

#include <QString>

struct Settings;

/**
 * What the Options dialog edits of the settings record, one member per control. The dialog is
 * filled from optionsFromSettings() and its OK hands the values to storeOptions(); Cancel drops
 * them, so the record changes only on OK.
 */
struct OptionsValues
{
    // General
    int start = 1; // 0 text, 1 HTML
    bool saveSize = true;
    bool savePosition = true;
    bool noLoadFolders = true;
    bool tooltips = true;
    bool xpSkin = true;
    // HTML
    bool lowercaseTags = false;
    bool imageAlt = false;
    bool imageBorder = false;
    bool imageGallery = false;
    bool divCenter = false;
    bool closePTag = false;
    bool completeAsYouType = true;
    bool closeTags = true;
    // Editor
    bool autoIndent = false;
    int autoItems = 8; // the up-down: 0 to 20, not clamped further here
    bool useHistory = true;
    bool recoveryFiles = true;
    quint32 spellColor = 0x0000A0; // 0xBBGGRR
    // HTML Template
    bool useTemplateFile = false;
    QString templateFile;
    // XHTML
    bool xmlExpand = false;
    bool xmlClosing = false;

    bool operator==(const OptionsValues &) const = default;
};

/** What OK changed that the window shows at once. */
struct OptionsChange
{
    bool start = false;
    bool tooltips = false;
    bool xpSkin = false;
    bool spellColor = false;
    bool recoveryFiles = false;
};

/** The dialog's values as the record holds them now. */
OptionsValues optionsFromSettings(const Settings &record);

/**
 * OK: every field into the record. TemplateFile is empty with the internal template, else the
 * field's text when that is not blank (stored untrimmed). Returns what changed.
 */
OptionsChange storeOptions(const OptionsValues &values, Settings &record);

/** The up-down's range for AutoItems. */
constexpr int kAutoItemsMin = 0;
constexpr int kAutoItemsMax = 20;

/** "RRGGBB" (the SpellColor setting) as 0xBBGGRR; a text that is not six hex digits gives 0x0000A0. */
quint32 spellColorValue(const QString &rrggbb);
/** 0xBBGGRR as "RRGGBB", capitals. */
QString spellColorText(quint32 bbggrr);

/** The template file box drops every double quote as it is typed. */
QString withoutDoubleQuotes(const QString &text);
