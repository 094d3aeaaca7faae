#pragma once

/**
 * Alt with a character key is a menu or access key, never text: once installed, such a key that
 * no menu, button or label took reaches no text box, list or editor of the program as typing (Alt
 * with a letter no menu uses does nothing). Keys without a character (Alt+Down in a combo box,
 * Alt+Shift+arrows in the editor) and AltGr characters pass as before. Installing twice is harmless.
 */
void installAltLetterGuard();
