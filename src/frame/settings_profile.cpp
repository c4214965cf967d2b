#include "frame/settings_profile.h"

#include "frame/default_language.h"
#include "frame/funclib/settings_file.h"
#include "frame/funclib/window_placement.h"
#include "frame/getpfade.h"
#include "frame/globals.h"
#include "frame/language_table.h"
#include "frame/settings_forms.h"
#include "gui/windows/window.h"

#include <string>

namespace frame {

namespace {

constexpr const char* kConfig = "Config";
constexpr int kDefaultOrigin = 50;
constexpr int kDefaultGradient = 15;
constexpr int kDefaultGradDir = 7;

// The folder settings and the variables they feed, in the order written.
struct FolderKey {
    const char* key;
    std::string* folder;
};
const FolderKey kFolderKeys[]
    = {{"PfadNtv2", &g_dirNTv2}, {"PfadShape", &g_dirShape}, {"PfadPoly", &g_dirPoly},
        {"PfadAusgabe", &g_dirResult}, {"PfadProto", &g_dirProto}, {"PfadBmp", &g_dirBmp}};

std::string readConfig(const char* key)
{
    return GETINISTRING(kConfig, key, settingsFile());
}

void writeConfig(const char* key, const std::string& value)
{
    WRITEINISTRING(kConfig, key, value, settingsFile());
}

void placeShell(gui::WINDOW& shell, int defaultWidth, int defaultHeight)
{
    const std::string stored = readConfig("Ansicht");
    const Placement placement = stored.empty()
        ? Placement{kDefaultOrigin, kDefaultOrigin, defaultWidth, defaultHeight}
        : placementFromText(stored);
    FENAUFFENPOSITIONIEREN(shell, placement.x, placement.y, placement.width, placement.height);
}

void readColours()
{
    g_defaultColors = defaultWindowColours();
    const std::string stored = readConfig("Farben");
    g_colors = coloursFromText(stored).value_or(g_defaultColors);
    g_brushes.clear();
    for (const WindowColour& each : g_colors)
        g_brushes.push_back(std::make_shared<gui::BRUSH>(each.colour));
    // Kept as read, so that an empty value stays empty and the defaults stay
    // in force until colours are chosen.
    g_colorString = stored;
}

} // namespace

std::string settingsFile()
{
    return g_root + kSettingsFileName;
}

void PROFILLADEN(gui::WINDOW& shell, int defaultWidth, int defaultHeight)
{
    placeShell(shell, defaultWidth, defaultHeight);
    const std::string language = readConfig("Sprache");
    g_language = !language.empty() && ISSPRACHE(language) ? language : SPRACHEZUWEISEN();
    readColours();
    g_gradient = wholeNumberSetting(readConfig("Gradient"), kDefaultGradient);
    g_gradDir = wholeNumberSetting(readConfig("GradDir"), kDefaultGradDir);
    g_tooltips = logicalSetting(readConfig("Tooltip"));
    g_greeting = logicalSetting(readConfig("Begruessung"));
    g_confirmExit = logicalSetting(readConfig("EndeNachfrage"));
    for (const FolderKey& each : kFolderKeys)
        *each.folder = folderSetting(readConfig(each.key));
    g_polyTypGen = logicalSettingUnlessF(readConfig("PolyTypGen"));
}

void PROFILSICHERN(const gui::WINDOW& shell)
{
    writeConfig("Farben", g_colorString);
    writeConfig("Gradient", threeDigitText(g_gradient));
    writeConfig("GradDir", threeDigitText(g_gradDir));
    if (!shell.ISICONIC()) {
        const gui::POINT origin = shell.ORIGIN();
        const gui::DIMENSION size = shell.SIZE();
        writeConfig("Ansicht", placementText({origin.x, origin.y, size.width, size.height}));
    }
    writeConfig("Sprache", g_language);
    writeConfig("Tooltip", logicalText(g_tooltips));
    writeConfig("Begruessung", logicalText(g_greeting));
    writeConfig("EndeNachfrage", logicalText(g_confirmExit));
    for (const FolderKey& each : kFolderKeys)
        writeConfig(each.key, *each.folder);
    writeConfig("PolyTypGen", logicalText(g_polyTypGen));
}

void releaseWindowColours()
{
    g_brushes.clear();
    g_colors.clear();
    g_defaultColors.clear();
}

} // namespace frame
