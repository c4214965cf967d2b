#include "frame/globals.h"

#include "frame/shell_services.h"

namespace frame {

// Defined empty here; resetGlobals() holds the initial values, and runs once
// before main() through kInitialValues below.
std::vector<ExtentRow> g_boxNTv2;
std::vector<ExtentRow> g_boxShape;
std::vector<SubGridRecord> g_boxOut;
std::vector<LanguageEntry> g_languages;
std::vector<WindowColour> g_colors;
std::vector<WindowColour> g_defaultColors;
std::vector<std::shared_ptr<gui::BRUSH>> g_brushes;
std::string g_captionOk, g_captionCancel, g_captionAbort, g_captionRetry, g_captionIgnore, g_captionYes,
    g_captionNo, g_captionHelp;
bool g_networkInstall;
std::string g_version;
std::string g_title;
bool g_tooltips;
bool g_confirmExit;
bool g_greeting;
std::string g_language;
bool g_refresh;
bool g_busy;
bool g_polyTypGen;
std::string g_root, g_iniDir, g_progDataDir;
std::string g_dirNTv2, g_dirShape, g_dirPoly, g_dirResult, g_dirProto, g_dirBmp;
std::string g_colorString;
int g_gradient;
int g_gradDir;
bool g_greetingPainted;
std::optional<gui::PRINTINGDEVICE> g_printer;

void resetGlobals()
{
    g_boxNTv2.clear();
    g_boxShape.clear();
    g_boxOut.clear();
    g_languages.clear();
    g_brushes.clear();
    g_colors.clear();
    g_defaultColors.clear();
    for (std::string* caption : {&g_captionOk, &g_captionCancel, &g_captionAbort, &g_captionRetry,
             &g_captionIgnore, &g_captionYes, &g_captionNo, &g_captionHelp})
        caption->clear();
    g_networkInstall = false;
    g_version = kProgramVersion;
    g_title = kProductName;
    g_tooltips = true;
    g_confirmExit = true;
    g_greeting = true;
    g_language = "eng";
    g_refresh = false;
    g_busy = false;
    g_polyTypGen = true;
    for (std::string* text : {&g_root, &g_iniDir, &g_progDataDir, &g_dirNTv2, &g_dirShape, &g_dirPoly,
             &g_dirResult, &g_dirProto, &g_dirBmp, &g_colorString})
        text->clear();
    g_gradient = 0;
    g_gradDir = 0;
    g_greetingPainted = false;
    g_printer.reset();
    g_openWindows.reset();
}

namespace {
[[maybe_unused]] const bool kInitialValues = (resetGlobals(), true);
}

} // namespace frame
