// Start-up preparation in temporary program and user folders: where the user's
// data folder goes, which files are copied, the settings file's version
// check, and each failure's message.
#include "frame/getpfade.h"
#include "frame/globals.h"
#include "temp_dir.h"
#include "win/dialogs/message_box.h"
#include "win/system/system_info.h"
#include "win/test/modal_script.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// Sets an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void setDaysAgo(const fs::path& path, int days)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
}

class GetPfade : public ::testing::Test {
public:
    void SetUp() override
    {
        frame::resetGlobals();
        program = dir.path() / "program";
        writeFile(program / "ProgData" / "tessaric_d.chm", "help de");
        writeFile(program / "ProgData" / "tessaric_e.chm", "help en");
        for (const char* name : {"areas.shp", "areas.shx", "areas.dbf", "grid.gsb", "notes.txt"})
            writeFile(program / "UserData" / name, std::string("example ") + name);
        fs::create_directories(dir.path() / "home");
    }

    std::string programDir() const { return program.string() + "/"; }
    fs::path appDataRoot() const { return dir.path() / "appdata" / "tessaric"; }

    // The cases of the tables below reach these.
    testsupport::TempDir dir;
    fs::path program;
    EnvVar appData{"APPDATA", (dir.path() / "appdata").string()};
    EnvVar xdg{"XDG_DATA_HOME", std::nullopt};
    EnvVar home{"HOME", (dir.path() / "home").string()};
};

TEST_F(GetPfade, PreparesTheUserFolderAndWritesTheVersionSection)
{
    win::test::ModalScript noBoxes;
    ASSERT_TRUE(frame::GETPFADE(programDir()));
    EXPECT_TRUE(noBoxes.calls().empty());

    const std::string root = appDataRoot().string() + "/";
    EXPECT_EQ(frame::g_root, root);
    EXPECT_EQ(frame::g_iniDir, root);
    EXPECT_EQ(frame::g_progDataDir, programDir() + "ProgData/");
    EXPECT_FALSE(frame::g_networkInstall);
    EXPECT_EQ(readFile(appDataRoot() / "tessaric_d.chm"), "help de");
    EXPECT_EQ(readFile(appDataRoot() / "tessaric_e.chm"), "help en");
    // Shapefiles come with their index and attributes; nothing else but .gsb.
    for (const char* name : {"areas.shp", "areas.shx", "areas.dbf", "grid.gsb"})
        EXPECT_EQ(readFile(appDataRoot() / "UserData" / name), std::string("example ") + name) << name;
    EXPECT_FALSE(fs::exists(appDataRoot() / "UserData" / "notes.txt"));
    EXPECT_EQ(readFile(appDataRoot() / "tessaric.ini"),
        "[Tessaric]\r\nHersteller=Tessaric-Entwickler\r\nVersion=Tessaric 7.01\r\n");
}

TEST_F(GetPfade, CopiesOnlyOverFilesOfAnEarlierDate)
{
    writeFile(appDataRoot() / "tessaric_d.chm", "user's newer help");
    writeFile(appDataRoot() / "tessaric_e.chm", "user's older help");
    setDaysAgo(appDataRoot() / "tessaric_e.chm", 3);
    // Same day, earlier time: only dates count, so it stays.
    writeFile(appDataRoot() / "UserData" / "grid.gsb", "user's grid of today");
    fs::last_write_time(appDataRoot() / "UserData" / "grid.gsb",
        fs::last_write_time(program / "UserData" / "grid.gsb") - std::chrono::seconds(1));

    win::test::ModalScript noBoxes;
    ASSERT_TRUE(frame::GETPFADE(programDir()));
    EXPECT_EQ(readFile(appDataRoot() / "tessaric_d.chm"), "user's newer help");
    EXPECT_EQ(readFile(appDataRoot() / "tessaric_e.chm"), "help en");
    EXPECT_EQ(readFile(appDataRoot() / "UserData" / "grid.gsb"), "user's grid of today");
    // A copy keeps its source's date, so the next start copies nothing again.
    EXPECT_EQ(fs::last_write_time(appDataRoot() / "tessaric_e.chm"),
        fs::last_write_time(program / "ProgData" / "tessaric_e.chm"));
}

TEST_F(GetPfade, FallsBackToTheHomeFolderWhenAppDataCannotBeMade)
{
    writeFile(dir.path() / "blocked", "a file, so no folder can be made below it");
    EnvVar badAppData("APPDATA", (dir.path() / "blocked").string());
    win::test::ModalScript noBoxes;
    ASSERT_TRUE(frame::GETPFADE(programDir()));
    EXPECT_EQ(frame::g_root, (dir.path() / "home" / "tessaric").string() + "/");
}

TEST_F(GetPfade, NetworkInstallationUsesTheProgramsUserFolderAndASharedSettingsFile)
{
    win::test::DriveTypeOverride network(program.string(), win::DRIVE_REMOTE);
    writeFile(dir.path() / "blocked", "no folder below this");
    EnvVar badAppData("APPDATA", (dir.path() / "blocked").string());
    win::test::ModalScript noBoxes;
    ASSERT_TRUE(frame::GETPFADE(programDir()));

    EXPECT_TRUE(frame::g_networkInstall);
    EXPECT_EQ(frame::g_iniDir, programDir() + "ProgData/");
    ASSERT_EQ(frame::g_root.rfind(programDir() + "user/", 0), 0u) << frame::g_root;
    const std::string versionOnly
        = "[Tessaric]\r\nHersteller=Tessaric-Entwickler\r\nVersion=Tessaric 7.01\r\n";
    EXPECT_EQ(readFile(frame::g_iniDir + "tessaric.ini"), versionOnly);
    EXPECT_EQ(readFile(frame::g_root + "tessaric.ini"), versionOnly);
}

// An existing settings file: how its version value is treated.
struct VersionCase {
    const char* name;
    const char* versionLine; // nullptr: the key is missing
    bool rebuilt; // deleted and written anew (the [Config] key is gone)
    const char* newVersion; // the value afterwards
};

class SettingsVersion : public GetPfade, public ::testing::WithParamInterface<VersionCase> { };

TEST_P(SettingsVersion, DecidesWhatHappensToTheFile)
{
    const VersionCase& c = GetParam();
    std::string before = "[Tessaric]\r\nHersteller=Tessaric-Entwickler\r\n";
    if (c.versionLine)
        before += std::string("Version=") + c.versionLine + "\r\n";
    before += "\r\n[Config]\r\nSprache=ger\r\n";
    writeFile(appDataRoot() / "tessaric.ini", before);

    win::test::ModalScript noBoxes;
    ASSERT_TRUE(frame::GETPFADE(programDir()));
    const std::string after = readFile(appDataRoot() / "tessaric.ini");
    if (c.rebuilt) {
        EXPECT_EQ(after, "[Tessaric]\r\nHersteller=Tessaric-Entwickler\r\nVersion=Tessaric 7.01\r\n");
    } else if (std::string(c.newVersion) == c.versionLine) {
        EXPECT_EQ(after, before);
    } else {
        EXPECT_EQ(after,
            "[Tessaric]\r\nHersteller=Tessaric-Entwickler\r\nVersion=" + std::string(c.newVersion)
                + "\r\n\r\n[Config]\r\nSprache=ger\r\n");
    }
}

const VersionCase kVersionCases[] = {
    {"OlderMajorIsRebuilt", "Tessaric 6.20", true, "Tessaric 7.01"},
    {"OlderMinorIsRewritten", "Tessaric 7.00", false, "Tessaric 7.01"},
    {"SameIsUntouched", "Tessaric 7.01", false, "Tessaric 7.01"},
    {"NewerIsUntouched", "Tessaric 8.00", false, "Tessaric 8.00"},
    {"LastFiveNotANumberIsRebuilt", "Tessaric 8.0", true, "Tessaric 7.01"},
    {"MissingKeyIsRebuilt", nullptr, true, "Tessaric 7.01"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsVersion, ::testing::ValuesIn(kVersionCases),
    [](const auto& info) { return std::string(info.param.name); });

// A failure: how to cause it, and the message that ends the start.
struct FailureCase {
    const char* name;
    std::function<void(GetPfade& fixture, const fs::path& base, std::vector<std::unique_ptr<EnvVar>>& env,
        std::unique_ptr<win::test::DriveTypeOverride>& drive)>
        cause;
    std::function<std::string(const GetPfade& fixture, const fs::path& base)> message;
};

class StartFailure : public GetPfade, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(StartFailure, ShowsItsMessageAndReturnsFalse)
{
    std::vector<std::unique_ptr<EnvVar>> env;
    std::unique_ptr<win::test::DriveTypeOverride> drive;
    GetParam().cause(*this, dir.path(), env, drive);
    win::test::ModalScript script;
    script.answer(win::IDOK);
    EXPECT_FALSE(frame::GETPFADE(programDir()));
    ASSERT_EQ(script.calls().size(), 1u);
    const win::ModalCall& box = script.calls().front();
    EXPECT_EQ(box.kind, "MessageBoxA");
    EXPECT_EQ(box.caption, "Tessaric");
    EXPECT_EQ(box.text, GetParam().message(*this, dir.path()));
    EXPECT_EQ(box.flags & win::MB_ICONMASK, win::MB_ICONINFORMATION);
    EXPECT_EQ(box.flags & win::MB_TYPEMASK, win::MB_OK);
}

const FailureCase kFailures[] = {
    {"ProgramFolderWithoutRoot",
        [](GetPfade& f, auto&, auto&, auto& drive) {
            drive
                = std::make_unique<win::test::DriveTypeOverride>(f.program.string(), win::DRIVE_NO_ROOT_DIR);
        },
        [](const GetPfade& f, auto&) { return "Error on access to directory\n" + f.programDir(); }},
    {"NoUserDataFolder",
        [](GetPfade&, const fs::path& base, auto& env, auto&) {
            writeFile(base / "blocked", "x");
            env.push_back(std::make_unique<EnvVar>("APPDATA", (base / "blocked").string()));
            env.push_back(std::make_unique<EnvVar>("HOME", (base / "blocked").string()));
        },
        [](const GetPfade&, auto&) { return std::string("Error on create the programs data directory"); }},
    {"NoHelpFile", [](GetPfade& f, auto&, auto&, auto&) { fs::remove_all(f.program / "ProgData"); },
        [](const GetPfade& f, auto&) { return "Error on copy files to\n" + f.appDataRoot().string() + "/"; }},
    {"NoExampleFile",
        [](GetPfade& f, auto&, auto&, auto&) {
            for (const char* name : {"areas.shp", "grid.gsb"})
                fs::remove(f.program / "UserData" / name);
        },
        [](const GetPfade& f, auto&) {
            return "Error on copy files to\n" + f.appDataRoot().string() + "/UserData/";
        }},
    {"SettingsFileCannotBeMade",
        [](GetPfade& f, auto&, auto&, auto&) { fs::create_directories(f.appDataRoot() / "tessaric.ini"); },
        [](const GetPfade& f, auto&) {
            return "Error on create INI-file\n" + (f.appDataRoot() / "tessaric.ini").string();
        }},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartFailure, ::testing::ValuesIn(kFailures),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
