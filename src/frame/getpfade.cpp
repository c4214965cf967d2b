#include "frame/getpfade.h"

#include "frame/funclib/file_functions.h"
#include "frame/funclib/settings_file.h"
#include "frame/funclib/string_functions.h"
#include "frame/globals.h"
#include "gui/dialogs/boxes.h"
#include "rt/files.h"
#include "rt/system.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace frame {

namespace {

namespace fs = std::filesystem;

constexpr int kDriveUnknown = 0;
constexpr int kDriveNoRoot = 1;
constexpr int kDriveRemote = 4;

// The folder that stands for Windows' APPDATA: $APPDATA when set, else the
// XDG data folder.
std::string appDataFolder()
{
    for (const char* variable : {"APPDATA", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share" : std::string();
}

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The number a text starts with, after blanks; 0 when it starts with none.
double leadingDecimal(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

// Copies the file of `row` into `folder` unless a copy of the same or a later
// date is there already; only dates count, not times of day.
void copyByDate(const DirectoryRowA& row, const std::string& folder)
{
    const std::string target = folder + row.name;
    const auto existing = DIRECTORYA({target});
    if (!existing.empty() && !(existing.front().date < row.date))
        return;
    // The copy keeps its source's date, as Windows' file copy does, so the
    // next start finds it as old as its source. A failed copy is not
    // reported here: the check of the first file decides.
    rt::FCopy(row.directory + row.name, target);
}

void copyByDate(const std::vector<DirectoryRowA>& rows, const std::string& folder)
{
    for (const DirectoryRowA& row : rows)
        copyByDate(row, folder);
}

// A shapefile cannot be read without its index, so the index and the
// attribute file go with every example shapefile, under the same rule.
void copyShapefileCompanions(const std::vector<DirectoryRowA>& rows, const std::string& folder)
{
    for (const DirectoryRowA& row : rows) {
        const fs::path shp(row.name);
        if (shp.extension() != ".shp")
            continue;
        for (const char* extension : {".shx", ".dbf"}) {
            const std::string companion = fs::path(shp).replace_extension(extension).string();
            for (const DirectoryRowA& found : DIRECTORYA({row.directory + companion}))
                copyByDate(found, folder);
        }
    }
}

bool firstCopied(const std::vector<DirectoryRowA>& rows, const std::string& folder)
{
    return !rows.empty() && FFILE(folder + rows.front().name);
}

void writeVersionSection(const std::string& file)
{
    WRITEINISTRING(kVersionSection, kCompanyKey, kCompanyName, file);
    WRITEINISTRING(kVersionSection, "Version", g_title + " " + g_version, file);
}

// Brings the settings files in line with the program's version; returns the
// failure text or nothing.
std::optional<std::string> prepareSettingsFiles()
{
    const std::string shared = g_iniDir + kSettingsFileName;
    const std::string user = g_root + kSettingsFileName;
    const bool separate = shared != user;

    if (FFILE(shared)) {
        const std::string stored = GETINISTRING(kVersionSection, "Version", shared);
        const double fileVersion
            = leadingDecimal(stored.size() > 5 ? stored.substr(stored.size() - 5) : stored);
        const double programVersion = leadingDecimal(g_version);
        if (INTEG(programVersion) > INTEG(fileVersion)) {
            std::error_code ec;
            fs::remove(shared, ec);
            if (separate)
                fs::remove(user, ec);
        } else if (programVersion > fileVersion) {
            WRITEINISTRING(kVersionSection, "Version", g_title + " " + g_version, shared);
            if (separate)
                WRITEINISTRING(kVersionSection, "Version", g_title + " " + g_version, user);
        }
    }
    if (!FFILE(shared))
        writeVersionSection(shared);
    if (separate && !FFILE(user))
        writeVersionSection(user);

    if (!FFILE(shared))
        return "Error on create INI-file\n" + fs::absolute(shared).string();
    if (separate && !FFILE(user))
        return "Error on create INI-file\n" + fs::absolute(user).string();
    return std::nullopt;
}

// The steps in order; the first failure ends them with its text.
std::optional<std::string> prepare(const std::string& programDir)
{
    g_networkInstall = false;
    const int driveType = GETDRIVETYPDATEI(programDir);
    if (driveType == kDriveUnknown || driveType == kDriveNoRoot)
        return "Error on access to directory\n" + programDir;
    g_progDataDir = programDir + "ProgData/";
    if (driveType == kDriveRemote) {
        g_networkInstall = true;
        g_iniDir = g_progDataDir;
    }
    g_root.clear();

    // The user's data folder: the first candidate that exists or can be made.
    const std::string appData = appDataFolder();
    if (!appData.empty() && DIRMAKEPATH(withSlash(appData) + "tessaric"))
        g_root = withSlash(appData) + "tessaric/";
    if (g_root.empty() && g_networkInstall) {
        const std::string user = GETNETUSERNAME();
        if (!user.empty() && DIRMAKEPATH(programDir + "user/" + user))
            g_root = programDir + "user/" + user + "/";
    }
    if (g_root.empty()) {
        // Stands for the first fixed drive's folder: tried once, no further fallback.
        const char* home = std::getenv("HOME");
        if (home && *home && DIRMAKEEX(withSlash(home) + "tessaric"))
            g_root = withSlash(home) + "tessaric/";
    }
    if (g_root.empty())
        return std::string("Error on create the programs data directory");
    if (!g_networkInstall)
        g_iniDir = g_root;

    const auto helpFiles = DIRECTORYA({g_progDataDir + "tessaric_?.chm"});
    copyByDate(helpFiles, g_root);
    if (!firstCopied(helpFiles, g_root))
        return "Error on copy files to\n" + g_root;

    const std::string examples = g_root + "UserData/";
    if (!ISDIR(examples))
        DIRMAKEEX(examples);
    std::vector<DirectoryRowA> exampleFiles;
    if (ISDIR(examples)) {
        exampleFiles = DIRECTORYA({programDir + "UserData/*.shp", programDir + "UserData/*.gsb"});
        copyByDate(exampleFiles, examples);
        copyShapefileCompanions(exampleFiles, examples);
    }
    if (!ISDIR(examples) || !firstCopied(exampleFiles, examples))
        return "Error on copy files to\n" + examples;

    if (g_networkInstall && GETDRIVETYPDATEI(g_root) == kDriveRemote)
        SETREGCHMHELP();

    return prepareSettingsFiles();
}

} // namespace

std::string programDirectory()
{
    return rt::WorkDir();
}

bool GETPFADE(const std::string& programDir)
{
    const auto failure = prepare(withSlash(programDir));
    if (!failure)
        return true;
    gui::InfoBox(nullptr, g_title, *failure).Show();
    return false;
}

} // namespace frame
