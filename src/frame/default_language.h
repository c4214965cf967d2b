// The language the program starts in when the settings name none it has.
#pragma once

#include <string>

namespace frame {

// "ger" for a German user language, "slv" for a Slovenian one, "eng" for any
// other; the system's language stands in when the user's is neutral. A code
// without a language file becomes "eng", and without an English file the
// first code of g_languages.
std::string SPRACHEZUWEISEN();

} // namespace frame
