/*
 * Translates between the settings record and the plain values the Options dialog edits. Reading
 * brings the start page, the item count and the color into the form the controls expect. Storing
 * first notes what differs and then overwrites the record, so the result tells the caller what
 * changed. The color helpers swap the byte order between the setting's text and the dialog's
 * number.
 */
#include "options/OptionsModel.h"

#include "app/Settings.h"

#include <algorithm>

OptionsValues optionsFromSettings(const Settings &s)
{
    OptionsValues v;
    // Any number but 0 counts as HTML: a record holding 5 gives 1, and OK then stores 1 and
    // reports start as changed.
    v.start = s.start == 0 ? 0 : 1;
    v.saveSize = s.saveSize;
    v.savePosition = s.savePosition;
    v.noLoadFolders = s.noLoadFolders;
    v.tooltips = s.tooltips;
    v.xpSkin = s.xpSkin;
    v.lowercaseTags = s.lowercaseTags;
    v.imageAlt = s.imageAlt;
    v.imageBorder = s.imageBorder;
    v.imageGallery = s.imageGallery;
    v.divCenter = s.divCenter;
    v.closePTag = s.closePTag;
    v.completeAsYouType = s.completeAsYouType;
    v.closeTags = s.closeTags;
    v.autoIndent = s.autoIndent;
    v.autoItems = std::clamp(s.autoItems, kAutoItemsMin, kAutoItemsMax);
    v.useHistory = s.useHistory;
    v.recoveryFiles = s.recoveryFiles;
    v.spellColor = spellColorValue(s.spellColor);
    v.useTemplateFile = !s.templateFile.isEmpty();
    v.templateFile = s.templateFile;
    v.xmlExpand = s.xmlExpand;
    v.xmlClosing = s.xmlClosing;
    return v;
}

OptionsChange storeOptions(const OptionsValues &v, Settings &s)
{
    OptionsChange change;
    const QString spellColor = spellColorText(v.spellColor);
    // Compared before the assignments below; after them each of these would find equal values.
    change.start = s.start != v.start;
    change.tooltips = s.tooltips != v.tooltips;
    change.xpSkin = s.xpSkin != v.xpSkin;
    // Case is ignored, so a stored "a00000" keeps its spelling while the color stays A00000.
    change.spellColor = s.spellColor.compare(spellColor, Qt::CaseInsensitive) != 0;
    change.recoveryFiles = s.recoveryFiles != v.recoveryFiles;

    s.saveSize = v.saveSize;
    s.savePosition = v.savePosition;
    s.lowercaseTags = v.lowercaseTags;
    s.imageAlt = v.imageAlt;
    s.useHistory = v.useHistory;
    s.autoItems = std::clamp(v.autoItems, kAutoItemsMin, kAutoItemsMax);
    s.autoIndent = v.autoIndent;
    s.recoveryFiles = v.recoveryFiles;
    if (change.spellColor)
        s.spellColor = spellColor;
    s.start = v.start;
    s.xmlExpand = v.xmlExpand;
    s.xmlClosing = v.xmlClosing;
    s.imageBorder = v.imageBorder;
    s.imageGallery = v.imageGallery;
    s.divCenter = v.divCenter;
    s.closePTag = v.closePTag;
    s.completeAsYouType = v.completeAsYouType;
    s.closeTags = v.closeTags;
    s.tooltips = v.tooltips;
    s.noLoadFolders = v.noLoadFolders;
    s.xpSkin = v.xpSkin;
    s.templateFile = v.useTemplateFile && !v.templateFile.trimmed().isEmpty() ? v.templateFile : QString();
    return change;
}

quint32 spellColorValue(const QString &rrggbb)
{
    bool ok = false;
    // With any other length ok stays false and the default is returned. "FF8000" is read as
    // 0xFF8000 and returned as 0x0080FF.
    const quint32 rgb = rrggbb.size() == 6 ? rrggbb.toUInt(&ok, 16) : 0;
    if (!ok)
        return 0x0000A0;
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

QString spellColorText(quint32 bbggrr)
{
    const quint32 rgb = ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
    // Padded to six digits, as spellColorValue() accepts no other length: 0xFF0000 gives "0000FF".
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QString withoutDoubleQuotes(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('"'));
    return result;
}
