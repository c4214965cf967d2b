// The versions of what draws a picture's text: the fonts-liberation2
// package, the FreeType library and the Liberation Sans file's own version
// string. A reference picture with text holds only for the versions it was
// made with; they are recorded beside the pictures, one line per picture,
// in a file like tests/graphics/reference/fonts.txt:
//
//   text_alignments.png: fonts-liberation2=2.1.5-1; FreeType=2.12.1; Liberation Sans=Version 2.1.5
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Component and version, in a fixed order of components.
using FontVersions = std::vector<std::pair<std::string, std::string>>;

// The versions in use now. The font's version comes from its 'name' table
// through Qt, so a QGuiApplication must exist. A version that cannot be
// found reads "unknown".
FontVersions runningFontVersions();

// "fonts-liberation2=2.1.5-1; FreeType=2.12.1; ..." and back; parsing
// skips parts without "=".
std::string formatFontVersions(const FontVersions& versions);
FontVersions parseFontVersions(const std::string& text);

// "made with FreeType 2.12.1, running FreeType 2.13.2" for the components
// whose versions differ (a component missing on one side counts); empty
// when none does.
std::string fontVersionDrift(const FontVersions& made, const FontVersions& running);

// The versions recorded for picture `name` in the record file, if any.
std::optional<FontVersions> recordedFontVersions(
    const std::filesystem::path& record, const std::string& name);

// Records `versions` for picture `name`, keeping the other pictures' lines.
// Several test processes may record into one file at once. False when the
// file cannot be written.
bool recordFontVersions(
    const std::filesystem::path& record, const std::string& name, const FontVersions& versions);

} // namespace testsupport
