#include "app/Settings.h"

#include <array>

// The record is built on the first call, and the reference stays good until static objects are
// destroyed at exit. Only that construction is guarded between threads, not later access to the
// fields.
Settings &settings()
{
    static Settings instance;
    return instance;
}

namespace {

using S = Settings;

// The length is tested first, so empty text and "#A00000" (seven characters) fail before the loop
// looks at single characters.
bool isHexColor(const QVariant &stored)
{
    const QString text = stored.toString();
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

// Four 32-bit numbers take 16 bytes. Only the size is checked, not the coordinates inside.
bool isPreviewBounds(const QVariant &stored)
{
    return stored.toByteArray().size() == 16;
}

constexpr auto Clamp = OutOfRange::Clamp;

const std::array kMainWindow = {
    SettingDecl{"SaveSize", &S::saveSize},
    SettingDecl{"SavePosition", &S::savePosition},
    SettingDecl{"Max", &S::max, 0, 0, Clamp, WriteWhen::SaveSize},
    SettingDecl{"Left", &S::left, 0, 0, Clamp, WriteWhen::SavePositionNotMax},
    SettingDecl{"Top", &S::top, 0, 0, Clamp, WriteWhen::SavePositionNotMax},
    SettingDecl{"Width", &S::width, 0, 0, Clamp, WriteWhen::SaveSizeNotMax},
    SettingDecl{"Height", &S::height, 0, 0, Clamp, WriteWhen::SaveSizeNotMax},
    SettingDecl{"FontName", &S::fontName},
    SettingDecl{"FontSize", &S::fontSize},
    SettingDecl{"FontStyle", &S::fontStyle, 0, 3, OutOfRange::Keep},
    SettingDecl{"LowercaseTags", &S::lowercaseTags},
    SettingDecl{"ImageAlt", &S::imageAlt},
    SettingDecl{"Toolbar", &S::toolbar},
    SettingDecl{"Statusbar", &S::statusbar},
    SettingDecl{"AutoItems", &S::autoItems, 4, 20},
    SettingDecl{"AutoIndent", &S::autoIndent},
    SettingDecl{"DialogPath", &S::dialogPath},
    SettingDecl{"SpellColor", &S::spellColor, 0, 0, Clamp, WriteWhen::Always, isHexColor},
    SettingDecl{"Filter", &S::filter},
    SettingDecl{"ColDlgAuto", &S::colDlgAuto},
    SettingDecl{"UseHistory", &S::useHistory},
    SettingDecl{"Start", &S::start},
    SettingDecl{"WordWrap", &S::wordWrap},
    SettingDecl{"TemplateFile", &S::templateFile},
    SettingDecl{"XMLExpand", &S::xmlExpand},
    SettingDecl{"XMLClosing", &S::xmlClosing},
    SettingDecl{"ImageBorder", &S::imageBorder},
    SettingDecl{"DivCenter", &S::divCenter},
    SettingDecl{"ClosePTag", &S::closePTag},
    SettingDecl{"ImageGallery", &S::imageGallery},
    SettingDecl{"PreviewWindow", &S::previewWindow, 0, 0, Clamp, WriteWhen::Always, isPreviewBounds},
    SettingDecl{"PreviewRedirect", &S::previewRedirect},
    SettingDecl{"PreviewErrors", &S::previewErrors},
    SettingDecl{"Tooltips", &S::tooltips},
    SettingDecl{"NoLoadFolders", &S::noLoadFolders},
    SettingDecl{"XPSkin", &S::xpSkin},
    SettingDecl{"RecoveryFiles", &S::recoveryFiles},
    SettingDecl{"CompleteAsYouType", &S::completeAsYouType},
    SettingDecl{"CloseTags", &S::closeTags},
};

// Kept apart from kMainWindow, so loading and saving the main window's table does not touch these
// values.
const std::array kFolderBar = {
    SettingDecl{"ShowFolders", &S::showFolders},
    SettingDecl{"Folder", &S::folder},
    SettingDecl{"FolderRoot", &S::folderRoot},
    SettingDecl{"FolderWidth", &S::folderWidth},
    SettingDecl{"FolderHeight", &S::folderHeight},
    SettingDecl{"FolderMask", &S::folderMask},
};

} // namespace

// The span points into a static array, so callers may hold it without copying the rows.
std::span<const SettingDecl> mainWindowSettings()
{
    return kMainWindow;
}

std::span<const SettingDecl> folderBarSettings()
{
    return kFolderBar;
}
