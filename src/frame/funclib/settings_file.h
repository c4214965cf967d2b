// The two access functions of the settings file: the only code that reads and
// writes INI files (the language files are read through GETINISTRING too).
#pragma once

#include <string>

namespace frame {

// The value of key in section of file, without leading and trailing blanks;
// "" when the file, the section or the key is missing. The value is read into
// a buffer of bufferSize bytes, so a longer value is cut to bufferSize - 1.
std::string GETINISTRING(
    const std::string& section, const std::string& key, const std::string& file, int bufferSize = 256);

// Writes key = value. Section and key names match without regard to case;
// a new key goes to the end of its section; a new section to the end of the
// file, after one blank line when the file already holds a section. False
// when the file cannot be written; nothing is reported.
bool WRITEINISTRING(
    const std::string& section, const std::string& key, const std::string& value, const std::string& file);

} // namespace frame
