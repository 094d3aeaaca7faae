#include "app/Settings.h"

#include <array>

Settings &settings()
{
    static Settings instance;
    return instance;
}

namespace {

using S = Settings;

const std::array kMainWindow = {
    SettingDecl{"SaveSize", &S::saveSize},
    SettingDecl{"SavePosition", &S::savePosition},
    SettingDecl{"Max", &S::max},
    SettingDecl{"Left", &S::left},
    SettingDecl{"Top", &S::top},
    SettingDecl{"Width", &S::width},
    SettingDecl{"Height", &S::height},
    SettingDecl{"FontName", &S::fontName},
    SettingDecl{"FontSize", &S::fontSize},
    SettingDecl{"FontStyle", &S::fontStyle},
    SettingDecl{"LowercaseTags", &S::lowercaseTags},
    SettingDecl{"ImageAlt", &S::imageAlt},
    SettingDecl{"Toolbar", &S::toolbar},
    SettingDecl{"Statusbar", &S::statusbar},
    SettingDecl{"AutoItems", &S::autoItems, 4, 20},
    SettingDecl{"AutoIndent", &S::autoIndent},
    SettingDecl{"DialogPath", &S::dialogPath},
    SettingDecl{"SpellColor", &S::spellColor},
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
    SettingDecl{"PreviewWindow", &S::previewWindow},
    SettingDecl{"PreviewRedirect", &S::previewRedirect},
    SettingDecl{"PreviewErrors", &S::previewErrors},
    SettingDecl{"Tooltips", &S::tooltips},
    SettingDecl{"NoLoadFolders", &S::noLoadFolders},
    SettingDecl{"XPSkin", &S::xpSkin},
};

const std::array kFolderBar = {
    SettingDecl{"ShowFolders", &S::showFolders},
    SettingDecl{"Folder", &S::folder},
    SettingDecl{"FolderRoot", &S::folderRoot},
    SettingDecl{"FolderWidth", &S::folderWidth},
    SettingDecl{"FolderHeight", &S::folderHeight},
    SettingDecl{"FolderMask", &S::folderMask},
};

} // namespace

std::span<const SettingDecl> mainWindowSettings()
{
    return kMainWindow;
}

std::span<const SettingDecl> folderBarSettings()
{
    return kFolderBar;
}
