// The forms of the [Config] values: how each is read from its text, with the
// default a missing or garbled text gives, and how it is written.
#pragma once

#include "frame/globals.h"

#include <optional>
#include <string>
#include <vector>

namespace frame {

// A window placement in the library's coordinates (y upwards).
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// "Ansicht": characters 1-5 x, 6-10 y, 11-15 width, 16-20 height; a field
// that holds no number (or is missing) reads as 0.
Placement placementFromText(const std::string& text);
// Twenty characters, each field zero-padded to five; a field beyond what
// five characters hold is written as the nearest value that fits, which
// the placement then pulls back onto the screen anyway.
std::string placementText(const Placement& placement);

inline constexpr int kWindowColourCount = 5;
// Digits of the colour form: three per component, nine per colour.
inline constexpr int kColourTextLength = 45;

// The five default window colours, each marked as a default.
std::vector<WindowColour> defaultWindowColours();
// "Farben": five colours of three-digit red, green and blue components;
// characters beyond the 45th are ignored and a component above 255 counts as
// 255. nullopt for a text shorter than 45 characters.
std::optional<std::vector<WindowColour>> coloursFromText(const std::string& text);
// The 45-digit form of five colours.
std::string colourText(const std::vector<WindowColour>& colours);

// "T"/"F" settings: empty or "T" is true, anything else false ...
bool logicalSetting(const std::string& value);
// ... except where only "F" is false (PolyTypGen).
bool logicalSettingUnlessF(const std::string& value);
std::string logicalText(bool value);

// A whole number: `defaultValue` when the text is empty, else the number it
// begins with (0 for none), toward zero and kept within int.
int wholeNumberSetting(const std::string& value, int defaultValue);
// At least three digits, zero-padded ("015"), never cut.
std::string threeDigitText(int value);

// A folder setting: the folder with one trailing "/" when it is not empty
// and exists, else the user's example folder g_root + "UserData/".
std::string folderSetting(const std::string& value);

} // namespace frame
