// Reading [Config] when the shell is made and writing it back when it closes:
// defaults for a missing or garbled key, the shell's placement, the colours
// with their default marks, and the file a close writes.
#include "frame/funclib/settings_file.h"
#include "frame/funclib/window_placement.h"
#include "frame/globals.h"
#include "frame/language_table.h"
#include "frame/settings_forms.h"
#include "frame/settings_profile.h"
#include "gui/windows/app_window.h"
#include "language_folder.h"
#include "win/system/system_metrics.h"
#include "win/system/user_language.h"
#include "win/window.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace settings_profile_test {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kDefaultWidth = 796;
constexpr int kDefaultHeight = 624;

using Keys = std::vector<std::pair<std::string, std::string>>;

class SettingsProfileTest : public testsupport::LanguageFolderTest {
protected:
    void SetUp() override
    {
        LanguageFolderTest::SetUp();
        writeLanguage("tsq_eng.lng", "eng", "");
        writeLanguage("tsq_ger.lng", "ger", "");
        frame::SPRACHENLADEN();
        frame::g_root = m_root.path().string() + "/";
        fs::create_directory(userData());
        fs::create_directory(m_root.path() / "ntv2");
    }

    std::string userData() const { return frame::g_root + "UserData/"; }
    std::string ntv2Folder() const { return frame::g_root + "ntv2/"; }

    void writeConfig(const Keys& keys) const
    {
        std::ofstream(frame::settingsFile(), std::ios::binary) << configSection(keys);
    }

    std::string contents() const
    {
        std::ifstream in(frame::settingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Every [Config] key in the order the close writes them, with values
    // other than the defaults.
    Keys storedKeys() const
    {
        return {{"Farben", "010020030040050060070080090100110120130140150"}, {"Gradient", "020"},
            {"GradDir", "003"}, {"Ansicht", "00100001200060000400"}, {"Sprache", "eng"}, {"Tooltip", "F"},
            {"Begruessung", "F"}, {"EndeNachfrage", "F"}, {"PfadNtv2", ntv2Folder()},
            {"PfadShape", ntv2Folder()}, {"PfadPoly", ntv2Folder()}, {"PfadAusgabe", ntv2Folder()},
            {"PfadProto", ntv2Folder()}, {"PfadBmp", ntv2Folder()}, {"PolyTypGen", "F"}};
    }

    static std::string configSection(const Keys& keys)
    {
        std::string text = "[Config]\r\n";
        for (const auto& [key, value] : keys)
            text += key + "=" + value + "\r\n";
        return text;
    }

    win::test::ScreenOverride m_screen{kScreenWidth, kScreenHeight};
    // A German user, so that the default language is not the first file's.
    win::test::LocaleEnvironmentOverride m_locale{std::nullopt, std::nullopt, "de_DE.UTF-8"};
    testsupport::TempDir m_root;
};

TEST_F(SettingsProfileTest, WithoutAConfigSectionEveryDefaultIsReadAndEveryKeyWritten)
{
    frame::WRITEINISTRING("Tessaric", "Version", "Tessaric 7.01", frame::settingsFile());
    gui::TOPAPPWINDOW shell;
    frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);

    EXPECT_EQ(shell.ORIGIN(), (gui::POINT{50, 50}));
    EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{kDefaultWidth, kDefaultHeight}));
    EXPECT_EQ(frame::g_language, "ger");
    EXPECT_EQ(frame::g_defaultColors, frame::defaultWindowColours());
    EXPECT_EQ(frame::g_colors, frame::g_defaultColors);
    ASSERT_EQ(frame::g_brushes.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(frame::g_brushes[i]->colour(), frame::g_colors[i].colour);
    EXPECT_EQ(frame::g_colorString, "");
    EXPECT_EQ(frame::g_gradient, 15);
    EXPECT_EQ(frame::g_gradDir, 7);
    EXPECT_TRUE(frame::g_tooltips);
    EXPECT_TRUE(frame::g_greeting);
    EXPECT_TRUE(frame::g_confirmExit);
    for (const std::string* folder : {&frame::g_dirNTv2, &frame::g_dirShape, &frame::g_dirPoly,
             &frame::g_dirResult, &frame::g_dirProto, &frame::g_dirBmp})
        EXPECT_EQ(*folder, userData());
    EXPECT_TRUE(frame::g_polyTypGen);

    frame::PROFILSICHERN(shell);
    const std::string u = userData();
    EXPECT_EQ(contents(),
        "[Tessaric]\r\nVersion=Tessaric 7.01\r\n\r\n"
            + configSection({{"Farben", ""}, {"Gradient", "015"}, {"GradDir", "007"},
                {"Ansicht", "00050000500079600624"}, {"Sprache", "ger"}, {"Tooltip", "T"},
                {"Begruessung", "T"}, {"EndeNachfrage", "T"}, {"PfadNtv2", u}, {"PfadShape", u},
                {"PfadPoly", u}, {"PfadAusgabe", u}, {"PfadProto", u}, {"PfadBmp", u}, {"PolyTypGen", "T"}}));
}

TEST_F(SettingsProfileTest, StoredSettingsAreReadAndWrittenBackUnchanged)
{
    writeConfig(storedKeys());
    const std::string before = contents();
    gui::TOPAPPWINDOW shell;
    frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);

    EXPECT_EQ(shell.ORIGIN(), (gui::POINT{100, 120}));
    EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{600, 400}));
    EXPECT_EQ(frame::g_language, "eng");
    EXPECT_EQ(frame::g_colors[0], (frame::WindowColour{gui::COLOR(10, 20, 30), false}));
    EXPECT_EQ(frame::g_colors[4], (frame::WindowColour{gui::COLOR(130, 140, 150), false}));
    EXPECT_EQ(frame::g_brushes[4]->colour(), gui::COLOR(130, 140, 150));
    EXPECT_EQ(frame::g_defaultColors, frame::defaultWindowColours());
    EXPECT_EQ(frame::g_gradient, 20);
    EXPECT_EQ(frame::g_gradDir, 3);
    EXPECT_FALSE(frame::g_tooltips);
    EXPECT_FALSE(frame::g_greeting);
    EXPECT_FALSE(frame::g_confirmExit);
    EXPECT_EQ(frame::g_dirBmp, ntv2Folder());
    EXPECT_FALSE(frame::g_polyTypGen);

    frame::PROFILSICHERN(shell);
    EXPECT_EQ(contents(), before);
}

TEST_F(SettingsProfileTest, AMissingOrGarbledKeyReadsAsItsDefault)
{
    using Check = std::function<void(const gui::WINDOW& shell)>;
    struct Case {
        const char* what;
        const char* key;
        std::optional<std::string> value; // nullopt: the key is missing
        Check check;
    };
    const std::string gone = frame::g_root + "deleted/";
    const Case cases[] = {
        {"no placement", "Ansicht", std::nullopt,
            [](const gui::WINDOW& shell) {
                EXPECT_EQ(shell.ORIGIN(), (gui::POINT{50, 50}));
                EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{kDefaultWidth, kDefaultHeight}));
            }},
        {"a placement 50 wide: 100 wide", "Ansicht", "00100001200005000400",
            [](const gui::WINDOW& shell) {
                EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{100, 400}));
            }},
        {"a placement off the screen: moved back inside", "Ansicht", "02000-03000060000400",
            [](const gui::WINDOW& shell) {
                EXPECT_EQ(shell.ORIGIN(), (gui::POINT{kScreenWidth - 600, 0}));
                EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{600, 400}));
            }},
        {"a garbled placement: the corner at the minimum size", "Ansicht", "garbled",
            [](const gui::WINDOW& shell) {
                EXPECT_EQ(shell.ORIGIN(), (gui::POINT{0, 0}));
                EXPECT_EQ(shell.SIZE(), (gui::DIMENSION{100, 100}));
            }},
        {"no language: the user's", "Sprache", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_language, "ger"); }},
        {"a language without a file: the user's", "Sprache", "fra",
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_language, "ger"); }},
        {"codes compare exactly", "Sprache", "ENG",
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_language, "ger"); }},
        {"colours 44 digits long: the defaults", "Farben", std::string(44, '1'),
            [](const gui::WINDOW&) {
                EXPECT_EQ(frame::g_colors, frame::defaultWindowColours());
                EXPECT_EQ(frame::g_colorString, std::string(44, '1'));
            }},
        {"no colours: the defaults", "Farben", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_colors, frame::defaultWindowColours()); }},
        {"no gradient", "Gradient", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_gradient, 15); }},
        {"a gradient without a number", "Gradient", "x",
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_gradient, 0); }},
        {"no background style", "GradDir", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_EQ(frame::g_gradDir, 7); }},
        {"no tooltip setting", "Tooltip", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_TRUE(frame::g_tooltips); }},
        {"a lower-case t", "Tooltip", "t", [](const gui::WINDOW&) { EXPECT_FALSE(frame::g_tooltips); }},
        {"no greeting setting", "Begruessung", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_TRUE(frame::g_greeting); }},
        {"no exit question setting", "EndeNachfrage", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_TRUE(frame::g_confirmExit); }},
        {"a deleted folder", "PfadShape", gone,
            [this](const gui::WINDOW&) { EXPECT_EQ(frame::g_dirShape, userData()); }},
        {"no folder", "PfadProto", std::nullopt,
            [this](const gui::WINDOW&) { EXPECT_EQ(frame::g_dirProto, userData()); }},
        {"a folder without its slash", "PfadBmp", frame::g_root + "ntv2",
            [this](const gui::WINDOW&) { EXPECT_EQ(frame::g_dirBmp, ntv2Folder()); }},
        {"no poly type", "PolyTypGen", std::nullopt,
            [](const gui::WINDOW&) { EXPECT_TRUE(frame::g_polyTypGen); }},
        {"a poly type of X", "PolyTypGen", "X", [](const gui::WINDOW&) { EXPECT_TRUE(frame::g_polyTypGen); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove(frame::settingsFile());
        Keys keys = storedKeys();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            if (key->first == each.key) {
                if (each.value)
                    key->second = *each.value;
                else
                    keys.erase(key);
                break;
            }
        }
        writeConfig(keys);
        gui::TOPAPPWINDOW shell;
        frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);
        each.check(shell);
    }
}

TEST_F(SettingsProfileTest, DefaultsReadAtStartAreWrittenBackSo)
{
    Keys keys = storedKeys();
    keys[0].second = ""; // Farben
    keys[9].second = frame::g_root + "deleted/"; // PfadShape
    writeConfig(keys);
    gui::TOPAPPWINDOW shell;
    frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);
    frame::PROFILSICHERN(shell);

    // Empty colours stay empty, so the defaults stay in force.
    EXPECT_EQ(frame::GETINISTRING("Config", "Farben", frame::settingsFile()), "");
    EXPECT_EQ(frame::GETINISTRING("Config", "PfadShape", frame::settingsFile()), userData());
}

TEST_F(SettingsProfileTest, ClosingWhileMinimisedKeepsTheStoredPlacement)
{
    writeConfig(storedKeys());
    gui::TOPAPPWINDOW shell;
    frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);
    shell.SHOW();
    frame::FENAUFFENPOSITIONIEREN(shell, 10, 10, 300, 300);
    win::ShowWindow(shell.HANDLE(), win::SW_MINIMIZE);
    ASSERT_TRUE(shell.ISICONIC());
    frame::PROFILSICHERN(shell);
    EXPECT_EQ(frame::GETINISTRING("Config", "Ansicht", frame::settingsFile()), "00100001200060000400");

    win::ShowWindow(shell.HANDLE(), win::SW_RESTORE);
    ASSERT_FALSE(shell.ISICONIC());
    frame::PROFILSICHERN(shell);
    EXPECT_EQ(frame::GETINISTRING("Config", "Ansicht", frame::settingsFile()), "00010000100030000300");
}

TEST_F(SettingsProfileTest, ReleasingTheColoursEmptiesAllThree)
{
    gui::TOPAPPWINDOW shell;
    frame::PROFILLADEN(shell, kDefaultWidth, kDefaultHeight);
    // A window that paints with a brush keeps it.
    const std::shared_ptr<gui::BRUSH> kept = frame::g_brushes[3];
    frame::releaseWindowColours();
    EXPECT_TRUE(frame::g_brushes.empty());
    EXPECT_TRUE(frame::g_colors.empty());
    EXPECT_TRUE(frame::g_defaultColors.empty());
    EXPECT_NE(kept->HANDLE(), nullptr);
    EXPECT_EQ(kept->colour(), gui::COLOR(153, 204, 153));
}

} // namespace settings_profile_test
