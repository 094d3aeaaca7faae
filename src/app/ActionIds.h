#pragma once

/**
 * The ids of the main window's actions and of the menu anchors features insert before. An id is
 * the action's object name, which tests and the access-key checks look items up by; features'
 * own items keep their ids in their own menu tables, except those other features need.
 *
 * Where items go (insertAction(host.require(anchor), item)):
 * - File: New Window before FileSepOpen; Open From Web before FileSepSave; Save To Web before
 *   FileSepHistory; the History submenu before FileSepPrint.
 * - Edit: Cut To New Window (CutNew1) and Copy To New Window (CopyNew1) are appended.
 * - View: folder bar items before ViewSepAutoComplete; AutoComplete before ViewSepPreview;
 *   the previews before ViewSepOptions; Spell Check Options and Options are appended.
 * - Format: the block and case items before FormatSepWrap.
 * - Search: Find, Find Next, Replace, then Find in Files before SearchSepGoTo; Go To Matching Tag
 *   after GoToLine1, at the end.
 * - Tools: GoToFolder1 is there from the start; the text tools go into Convert1's submenu; Check
 *   Markup and Tidy Up Markup after Spell Check (CheckSpelling1) and its separator.
 * - Context menu: Find, Replace before PopupSepEdit and Spell Check before Find2; Undo, Redo,
 *   then PopupSepClipboard before Cut; Cut and Copy To New Window (CutNew2, CopyNew2) are appended.
 * Toolbar buttons of features ("butHistory", "butFind", "butReplace", "butIndent", "butUnindent",
 * "butSpell", "butPreview") are hidden until their installer shows them; a drop-down button's
 * items are in qobject_cast<QToolButton *>(button(...))->menu().
 *
 * Items that need a selection are enabled exactly while the selection is non-empty: Cut1, Copy1,
 * CutNew1, CopyNew1, ToUppercase1, ToLowercase1, PrintSelection1, BlockIndent1, BlockUnindent1,
 * BlockSpaces1, and in the context menu Cut2, Copy2, CutNew2, CopyNew2.
 */
namespace ActionId {

// File
inline constexpr char NewHTML1[] = "NewHTML1";
inline constexpr char New1[] = "New1";
inline constexpr char FileSepOpen[] = "FileSepOpen";
inline constexpr char Open1[] = "Open1";
inline constexpr char OpenAsTemplate1[] = "OpenAsTemplate1";
inline constexpr char OpenAtCursor1[] = "OpenAtCursor1";
inline constexpr char FileSepSave[] = "FileSepSave";
inline constexpr char Save1[] = "Save1";
inline constexpr char SaveAs1[] = "SaveAs1";
inline constexpr char FileSepHistory[] = "FileSepHistory";
inline constexpr char FileSepPrint[] = "FileSepPrint";
inline constexpr char Print1[] = "Print1";
inline constexpr char PrintSelection1[] = "PrintSelection1";
inline constexpr char FileSepOffline[] = "FileSepOffline";
inline constexpr char WorkOffline1[] = "WorkOffline1";
inline constexpr char FileSepExit[] = "FileSepExit";
inline constexpr char Exit1[] = "Exit1";

// Edit
inline constexpr char Undo1[] = "Undo1";
inline constexpr char Redo1[] = "Redo1";
inline constexpr char EditSepClipboard[] = "EditSepClipboard";
inline constexpr char Cut1[] = "Cut1";
inline constexpr char Copy1[] = "Copy1";
inline constexpr char Paste1[] = "Paste1";
inline constexpr char SelectAll1[] = "SelectAll1";
inline constexpr char EditSepNewWindow[] = "EditSepNewWindow";
inline constexpr char CutNew1[] = "CutNew1";
inline constexpr char CopyNew1[] = "CopyNew1";

// View
inline constexpr char Toolbar1[] = "Toolbar1";
inline constexpr char StatusBar1[] = "StatusBar1";
inline constexpr char ViewSepFolders[] = "ViewSepFolders";
inline constexpr char ViewSepAutoComplete[] = "ViewSepAutoComplete";
inline constexpr char ViewSepPreview[] = "ViewSepPreview";
inline constexpr char ViewSepOptions[] = "ViewSepOptions";

// Format
inline constexpr char ToUppercase1[] = "ToUppercase1";
inline constexpr char ToLowercase1[] = "ToLowercase1";
inline constexpr char BlockIndent1[] = "BlockIndent1";
inline constexpr char BlockUnindent1[] = "BlockUnindent1";
inline constexpr char BlockSpaces1[] = "BlockSpaces1";
inline constexpr char FormatSepWrap[] = "FormatSepWrap";
inline constexpr char WordWrap1[] = "WordWrap1";
inline constexpr char SetFont1[] = "SetFont1";

// Search
inline constexpr char SearchSepGoTo[] = "SearchSepGoTo";
inline constexpr char GoToLine1[] = "GoToLine1";

// Tools
inline constexpr char CheckSpelling1[] = "CheckSpelling1";
inline constexpr char Convert1[] = "Convert1";
inline constexpr char GoToFolder1[] = "GoToFolder1";

// Help
inline constexpr char HelpTopics1[] = "HelpTopics1";
inline constexpr char QuickStart1[] = "QuickStart1";
inline constexpr char HelpSepOnline[] = "HelpSepOnline";
inline constexpr char VantorWebsite1[] = "VantorWebsite1";
inline constexpr char VantorLabs1[] = "VantorLabs1";
inline constexpr char VantorStudio1[] = "VantorStudio1";
inline constexpr char EmailVantor1[] = "EmailVantor1";
inline constexpr char HelpSepAbout[] = "HelpSepAbout";
inline constexpr char AboutQuillo1[] = "AboutQuillo1";

// Hidden: keys that do nothing
inline constexpr char PreventCenter1[] = "PreventCenter1";
inline constexpr char PreventJustify1[] = "PreventJustify1";
inline constexpr char PreventLeft1[] = "PreventLeft1";

// Context menu
inline constexpr char Find2[] = "Find2";
inline constexpr char PopupSepEdit[] = "PopupSepEdit";
inline constexpr char Undo2[] = "Undo2";
inline constexpr char Redo2[] = "Redo2";
inline constexpr char PopupSepClipboard[] = "PopupSepClipboard";
inline constexpr char Cut2[] = "Cut2";
inline constexpr char Copy2[] = "Copy2";
inline constexpr char Paste2[] = "Paste2";
inline constexpr char SelectAll2[] = "SelectAll2";
inline constexpr char PopupSepNewWindow[] = "PopupSepNewWindow";
inline constexpr char CutNew2[] = "CutNew2";
inline constexpr char CopyNew2[] = "CopyNew2";

} // namespace ActionId
