// Reading the [Config] settings into the program-wide variables when the
// shell is made, and writing them back when it closes. Between the two the
// settings change only in the variables. Nothing is reported: a missing or
// garbled value gives its default, a failed write is ignored.
#pragma once

#include <string>

namespace gui {
class WINDOW;
}

namespace frame {

// The settings file, g_root + "tessaric.ini".
std::string settingsFile();

// Reads [Config] (every key but "TextEditor") and places the shell: at its
// stored placement, or at (50, 50) with the default size when none is
// stored, kept on the screen. Needs the language table (SPRACHENLADEN) for
// the check of the stored language.
void PROFILLADEN(gui::WINDOW& shell, int defaultWidth, int defaultHeight);

// Writes [Config] back, key after key in a fixed order; the placement is
// left as it was while the shell is minimised.
void PROFILSICHERN(const gui::WINDOW& shell);

// Releases the brushes, then the window colours and the default colours,
// as the shell does when it closes.
void releaseWindowColours();

} // namespace frame
