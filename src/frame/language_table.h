// The table of usable language files (g_languages) and the questions the
// windows ask of it. The table is built once, while the shell is made;
// language files added later are seen at the next start.
#pragma once

#include <string>

namespace frame {

// Lists the files "tsq_???.lng" in g_progDataDir, sorted by name, and fills
// g_languages with one row per file that names its language (LANG_TEXT).
// The code is LANG_ISO, else the three characters of the file name, in lower
// case. The file's code page is LANG_CODEPAGE_FILE when it is a code page
// other than the computer's; warn is set unless LANG_CODEPAGE_COMP is the
// computer's code page. With no usable file the table holds the single row
// "???" / "No language files found".
void SPRACHENLADEN();

// Whether a row of the table has exactly this code; false for "".
bool ISSPRACHE(const std::string& code);
// The file of the first row with this code; "" when there is none.
std::string GETSPRACHPFAD(const std::string& code);
// The code page to convert the texts of the first row with this code from;
// 0 (no conversion) when there is none.
int GETSPRACHCODEPAGE(const std::string& code);

} // namespace frame
