/*
 * Holds the table that ties a feature to its installer and to the action ids it depends on, and
 * walks it from top to bottom. The needs of a feature are checked just before its installer runs,
 * so ids registered by earlier installers count and those of later ones do not. The order of the
 * table is therefore a rule the program depends on.
 */
#include "app/Features.h"

#include "app/ActionIds.h"
#include "app/FeatureHost.h"
#include "app/HistoryMenus.h"
#include "app/NewWindows.h"
#include "find/FindDialogs.h"
#include "findfiles/FindInFiles.h"
#include "folders/FolderBar.h"
#include "html/ActiveXMenu.h"
#include "html/AutoComp.h"
#include "html/MarkupMenus.h"
#include "html/TagPairCommands.h"
#include "html/TemplatesAndLinks.h"
#include "markup/MarkupCheck.h"
#include "options/OptionsDlg.h"
#include "recovery/Recovery.h"
#include "spelling/Speller.h"
#include "tools/ColorToolsMenu.h"
#include "tools/TextToolsMenu.h"
#include "web/LivePreview.h"
#include "web/PreviewWin.h"
#include "web/WebCommands.h"
#include "wizards/WizardsMenu.h"

const QList<Feature> &features()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Moving an entry can break it: TextTools must stay below MarkupCommands, because
    // Convert1 would otherwise be missing when its needs are checked.
    static const QList<Feature> table = {
        {"History", installHistory, {ActionId::FileSepPrint}},
        {"WebTransfer", installWebTransfer, {ActionId::FileSepSave, ActionId::FileSepHistory}},
        {"FolderBar", installFolderBar, {ActionId::ViewSepAutoComplete}},
        {"AutoComplete", installAutoComplete, {ActionId::ViewSepPreview}},
        {"FindReplace", installFindReplace, {ActionId::SearchSepGoTo, ActionId::PopupSepEdit, ActionId::Cut1, ActionId::Copy1, ActionId::Paste1}},
        {"FindInFiles", installFindInFiles, {ActionId::SearchSepGoTo}},
        {"TagPairs", installTagPairs, {ActionId::GoToLine1}},
        {"Wizards", installWizards, {}},
        {"MarkupCommands", installMarkupCommands, {ActionId::FormatSepWrap}},
        {"TemplatesAndLinks", installTemplatesAndLinks, {ActionId::GoToFolder1, ActionId::PreventCenter1}},
        // The text tools go into the Convert submenu of the markup commands.
        {"TextTools", installTextTools, {ActionId::Convert1}},
        {"WebPreview", installWebPreview, {ActionId::ViewSepOptions, ActionId::WorkOffline1}},
        {"LivePreview", installLivePreview, {ActionId::ViewSepOptions, ActionId::WorkOffline1}},
        {"Recovery", installRecovery, {}},
        {"ColorTools", installColorTools, {}},
        {"ActiveX", installActiveX, {}},
        // Spell Check goes before the context menu's Find.
        {"Spelling", installSpelling, {ActionId::Find2, ActionId::PopupSepEdit}},
        // Check Markup and Tidy Up Markup go after Spell Check in the Tools menu.
        {"MarkupCheck", installMarkupCheck, {ActionId::CheckSpelling1}},
        {"Options", installOptions, {}},
        {"NewWindows", installNewWindows, {ActionId::FileSepOpen}},
    };
    return table;
}

// Tries each id instead of stopping at the first miss, so the fatal message can name them
// together, in the order of the table.
QStringList missingNeeds(const FeatureHost &host, const Feature &feature)
{
    QStringList missing;
    for (const char *id : feature.needs) {
        if (!host.action(QLatin1String(id)))
            missing << QLatin1String(id);
    }
    return missing;
}

void installFeatures(FeatureHost &host)
{
    for (const Feature &feature : features()) {
        // The check belongs inside the loop: made for the whole table beforehand, it would report
        // ids that earlier features had yet to register. qFatal does not return, so no installer
        // runs with a listed need unmet.
        if (const QStringList missing = missingNeeds(host, feature); !missing.isEmpty())
            qFatal("The feature %s needs %s, which is not there", feature.name, qPrintable(missing.join(QStringLiteral(", "))));
        feature.install(host);
    }
}
