#pragma once

class FeatureHost;

/**
 * Adds the markup commands to the main window: the Tags and Characters menus, Insert > Time & Date,
 * the Format menu's block, case and tag-case items with the Indent and Unindent buttons, and
 * Tools > Convert.
 */
void installMarkupCommands(FeatureHost &main);
