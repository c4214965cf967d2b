// The program-wide variables of the application frame, with the values they
// hold when the application's start method begins. Windows and dialogs of
// later subsystems add theirs here as their classes come.
#pragma once

#include "gui/drawing/brush.h"
#include "gui/drawing/color.h"
#include "gui/printing/printing_device.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace frame {

// {south, north, east, west} in degrees, longitudes positive east.
struct ExtentRow {
    double south = 0, north = 0, east = 0, west = 0;
};

// {south, north, east, west, latitude increment, longitude increment} in degrees.
struct SubGridRecord {
    double south = 0, north = 0, east = 0, west = 0, latInc = 0, lonInc = 0;
};

// One usable language file.
struct LanguageEntry {
    std::string code; // ISO code: "eng", "ger", ...
    std::string path;
    std::string displayName;
    int codePage = 0; // to convert the file's texts from; 0: none
    bool warn = false; // the computer's code page may not show the language
};

// A window colour, marked when it is one of the default colours rather than
// one read from the settings or chosen by the user: the colours dialog's
// reset replaces only colours without the mark.
struct WindowColour {
    gui::COLOR colour;
    bool isDefault = false;
    friend bool operator==(const WindowColour&, const WindowColour&) = default;
};

inline constexpr const char* kProgramVersion = "7.01";
inline constexpr const char* kProductName = "Tessaric";
inline constexpr const char* kMakerName = "Harvik Vermlab Ing.-GbR";

// Extents of the three files: row 1 the overall extent, then one row per
// sub-grid (NTv2 input) or Polygon figure (shapefile); g_boxOut: row 1 holds
// the output's overall extent in its first four columns.
extern std::vector<ExtentRow> g_boxNTv2;
extern std::vector<ExtentRow> g_boxShape;
extern std::vector<SubGridRecord> g_boxOut;

extern std::vector<LanguageEntry> g_languages;

// The five window colours, the five defaults (each marked as such), and one
// brush per window colour, shared with the windows that paint with it. Empty
// until the settings are read and again after the shell closes; the brushes
// must go before the window layer does.
extern std::vector<WindowColour> g_colors;
extern std::vector<WindowColour> g_defaultColors;
extern std::vector<std::shared_ptr<gui::BRUSH>> g_brushes;

// Captions of the standard message-box buttons, learnt on first use.
extern std::string g_captionOk, g_captionCancel, g_captionAbort, g_captionRetry, g_captionIgnore,
    g_captionYes, g_captionNo, g_captionHelp;

extern bool g_networkInstall;
extern std::string g_version;
extern std::string g_title;
extern bool g_tooltips;
extern bool g_confirmExit;
extern bool g_greeting;
extern std::string g_language;
extern bool g_refresh;
extern bool g_busy;
extern bool g_polyTypGen;

// Directories, each ending with "/": user data, the shared settings file,
// the program's ProgData folder. Fixed once at start-up.
extern std::string g_root;
extern std::string g_iniDir;
extern std::string g_progDataDir;

// Settings of [Config].
extern std::string g_dirNTv2, g_dirShape, g_dirPoly, g_dirResult, g_dirProto, g_dirBmp;
extern std::string g_colorString;
extern int g_gradient;
extern int g_gradDir;

// The printer every printout prints on: none until the printer set-up or
// the result printout makes one for the default printer.
extern std::optional<gui::PRINTINGDEVICE> g_printer;

// Whether the shell has painted its greeting picture in this run: it paints
// it once, during the start-up pause.
extern bool g_greetingPainted;

// Gives every variable above its initial value again (the runtime does this
// once before the start method; tests do it before each start-up).
void resetGlobals();

} // namespace frame
