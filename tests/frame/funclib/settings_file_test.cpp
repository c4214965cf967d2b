#include "frame/funclib/settings_file.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using frame::GETINISTRING;
using frame::WRITEINISTRING;

class SettingsFileTest : public ::testing::Test {
protected:
    std::string file() const { return (m_dir.path() / "tessaric.ini").string(); }

    void put(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }

    std::string contents() const
    {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void writeAll(
        const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys) const
    {
        for (const auto& [key, value] : keys)
            EXPECT_TRUE(WRITEINISTRING(section, key, value, file())) << section << "/" << key;
    }

    testsupport::TempDir m_dir;
};

// The [Config] keys in the order in which the shell writes them at close.
std::vector<std::pair<std::string, std::string>> configKeys(const std::string& language)
{
    const std::string userData = "/home/user/tessaric/UserData/";
    return {{"Farben", ""}, {"Gradient", "015"}, {"GradDir", "007"}, {"Ansicht", "00050000500079600624"},
        {"Sprache", language}, {"Tooltip", "T"}, {"Begruessung", "T"}, {"EndeNachfrage", "F"},
        {"PfadNtv2", userData}, {"PfadShape", userData}, {"PfadPoly", userData}, {"PfadAusgabe", userData},
        {"PfadProto", userData}, {"PfadBmp", userData}, {"PolyTypGen", "T"}};
}

std::string configSection(const std::string& language)
{
    std::string text = "[Config]\r\n";
    for (const auto& [key, value] : configKeys(language))
        text += key + "=" + value + "\r\n";
    return text;
}

TEST_F(SettingsFileTest, NewSettingsFileHasTheSectionsApartByOneBlankLine)
{
    const std::string versionSection = "[Tessaric]\r\nCompany=Example Maker\r\nVersion=Tessaric 7.01\r\n";
    writeAll("Tessaric", {{"Company", "Example Maker"}, {"Version", "Tessaric 7.01"}});
    writeAll("Config", configKeys("ger"));
    writeAll("FlaechenFenster", {{"Ansicht", "00050000500050000500"}});
    const std::string view = "[FlaechenFenster]\r\nAnsicht=00050000500050000500\r\n";
    EXPECT_EQ(contents(), versionSection + "\r\n" + configSection("ger") + "\r\n" + view);

    // The next close rewrites every key in place; a key written later goes to
    // the end of its section, a second view to the end of the file.
    writeAll("Config", configKeys("eng"));
    writeAll("Config", {{"TextEditor", "/usr/bin/kate"}});
    writeAll("PolyGueltFenster", {{"Ansicht", "00010000200030000400"}});
    EXPECT_EQ(contents(),
        versionSection + "\r\n" + configSection("eng") + "TextEditor=/usr/bin/kate\r\n\r\n" + view
            + "\r\n[PolyGueltFenster]\r\nAnsicht=00010000200030000400\r\n");

    EXPECT_EQ(GETINISTRING("Config", "Sprache", file()), "eng");
    EXPECT_EQ(GETINISTRING("Tessaric", "Version", file()), "Tessaric 7.01");
    EXPECT_EQ(GETINISTRING("Config", "Farben", file()), "");
}

struct SectionCase {
    const char* what;
    std::string before;
    std::string section;
    std::string after;
};

TEST_F(SettingsFileTest, MatchesSectionsWholeAndWithoutRegardToCase)
{
    const SectionCase cases[] = {
        {"another case is the same section", "[Config]\r\nSprache=ger\r\n", "CONFIG",
            "[Config]\r\nSprache=eng\r\n"},
        {"a name inside another is not that section", "[FlaechenFenster]\r\nAnsicht=1\r\n", "Fenster",
            "[FlaechenFenster]\r\nAnsicht=1\r\n\r\n[Fenster]\r\nSprache=eng\r\n"},
        {"a name that holds another is not that section", "[Config]\r\nSprache=ger\r\n", "Config2",
            "[Config]\r\nSprache=ger\r\n\r\n[Config2]\r\nSprache=eng\r\n"},
        {"no blank line in front of the first section", "", "Config", "[Config]\r\nSprache=eng\r\n"},
    };
    for (const SectionCase& c : cases) {
        put(c.before);
        EXPECT_TRUE(WRITEINISTRING(c.section, "Sprache", "eng", file())) << c.what;
        EXPECT_EQ(contents(), c.after) << c.what;
        EXPECT_EQ(GETINISTRING(c.section, "sprache", file()), "eng") << c.what;
    }
}

struct CutCase {
    std::size_t valueLength;
    int bufferSize;
    std::size_t expectedLength;
};

TEST_F(SettingsFileTest, CutsLongValuesToTheBuffer)
{
    const CutCase cases[] = {
        {255, 256, 255},
        {256, 256, 255},
        {300, 256, 255},
        {999, 1000, 999},
        {1200, 1000, 999},
        {5, 0, 0},
    };
    for (const CutCase& c : cases) {
        const std::string value(c.valueLength, 'v');
        put("[LANGUAGE]\r\nLANG_TEXT=" + value + "\r\n");
        const std::string read = c.bufferSize == 256
            ? GETINISTRING("LANGUAGE", "LANG_TEXT", file())
            : GETINISTRING("LANGUAGE", "LANG_TEXT", file(), c.bufferSize);
        EXPECT_EQ(read, value.substr(0, c.expectedLength)) << c.valueLength << " in " << c.bufferSize;
    }
}

TEST_F(SettingsFileTest, ReadsWithoutSurroundingBlanks)
{
    put("[Config]\nTooltip =  t \nLeer=   \nCut=abc def\n");
    EXPECT_EQ(GETINISTRING("Config", "Tooltip", file()), "t");
    EXPECT_EQ(GETINISTRING("Config", "Leer", file()), "");
    EXPECT_EQ(GETINISTRING("Config", "Cut", file(), 5), "abc") << "no blank left by the cut";
    EXPECT_EQ(GETINISTRING("Config", "Missing", file()), "");
    EXPECT_EQ(GETINISTRING("Missing", "Tooltip", file()), "");
    EXPECT_EQ(GETINISTRING("Config", "Tooltip", file() + ".none"), "");
}

TEST_F(SettingsFileTest, FailedWriteReturnsFalseAndKeepsTheFile)
{
    put("[Config]\r\nSprache=ger\r\n");
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(WRITEINISTRING("Config", "Sprache", "eng", file()));
    EXPECT_EQ(GETINISTRING("Config", "Sprache", file()), "ger");
    EXPECT_FALSE(
        WRITEINISTRING("Config", "Sprache", "eng", (m_dir.path() / "gone" / "tessaric.ini").string()));
}

} // namespace
