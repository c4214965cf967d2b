// Preparing the installation at start-up: the program's folders, the user's
// data folder with its help and example files, and the settings file.
#pragma once

#include <string>

namespace frame {

// The settings file's version section: its name and company key are ours.
inline constexpr const char* kVersionSection = "Tessaric";
inline constexpr const char* kCompanyKey = "Hersteller";
inline constexpr const char* kCompanyName = "Tessaric-Entwickler";
inline constexpr const char* kSettingsFileName = "tessaric.ini";

// The folder of the program file, ending with "/".
std::string programDirectory();

// Fixes g_root, g_iniDir, g_progDataDir and g_networkInstall, copies the help
// and example files, creates or version-checks the settings file. On
// failure it has shown its message (fixed English words, title g_title) and
// returns false.
bool GETPFADE(const std::string& programDir = programDirectory());

} // namespace frame
