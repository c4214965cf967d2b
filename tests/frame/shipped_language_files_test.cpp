// The language files installed beside the program against the table of the
// texts each window uses (tests/frame/language_texts.txt, one text a line:
// section, key, number of "#" placeholders, where it is used). A key of a
// "_STRING" section is the text's number.
#include "frame/funclib/settings_file.h"
#include "frame/getpfade.h"
#include "frame/globals.h"
#include "frame/language_table.h"
#include "rt/numbers.h"
#include "rt/strings.h"
#include "win/system/ini_document.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ListedText {
    std::string section;
    std::string key; // the number in a "_STRING" section
    int placeholders = 0;
};

std::vector<ListedText> listedTexts()
{
    std::ifstream in(TSQ_LANGUAGE_TEXTS_TABLE);
    std::vector<ListedText> texts;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ListedText text;
        if (fields >> text.section >> text.key >> text.placeholders)
            texts.push_back(text);
    }
    return texts;
}

bool isNumbered(const std::string& section)
{
    return section.ends_with("_STRING");
}

std::string fileKey(const ListedText& text)
{
    return isNumbered(text.section) ? "STRING_" + rt::StrZero(rt::Val(text.key), 3) : text.key;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// "SECTION" and "SECTION/KEY" for every section and key of a file,
// upper-cased as they compare.
std::set<std::string> namesOf(const std::string& file)
{
    const win::IniDocument document = win::IniDocument::parse(readBytes(file));
    std::set<std::string> names;
    for (const std::string& section : document.sectionNames()) {
        names.insert(upper(section));
        for (const std::string& key : document.keyNames(section).value_or(std::vector<std::string>{}))
            names.insert(upper(section) + "/" + upper(key));
    }
    return names;
}

// The names of `names` that `others` lacks, one a line.
std::string missingFrom(const std::set<std::string>& names, const std::set<std::string>& others)
{
    std::string missing;
    for (const std::string& name : names) {
        if (!others.contains(name))
            missing += name + "\n";
    }
    return missing;
}

class ShippedLanguageFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::resetGlobals();
        frame::g_progDataDir = frame::programDirectory() + "ProgData/";
        m_texts = listedTexts();
        ASSERT_FALSE(m_texts.empty()) << TSQ_LANGUAGE_TEXTS_TABLE;
    }
    void TearDown() override { frame::resetGlobals(); }

    std::vector<std::string> files() const
    {
        return {frame::g_progDataDir + "tsq_eng.lng", frame::g_progDataDir + "tsq_ger.lng"};
    }

    std::vector<ListedText> m_texts;
};

TEST_F(ShippedLanguageFilesTest, BothLanguagesAreOfferedWithoutConversionOrWarning)
{
    frame::SPRACHENLADEN();
    ASSERT_EQ(frame::g_languages.size(), 2u);
    for (const auto& [row, code, name] : {std::tuple{0, "eng", "English"}, std::tuple{1, "ger", "Deutsch"}}) {
        const frame::LanguageEntry& entry = frame::g_languages[static_cast<std::size_t>(row)];
        EXPECT_EQ(entry.code, code);
        EXPECT_EQ(entry.displayName, name);
        EXPECT_EQ(entry.codePage, 0);
        EXPECT_FALSE(entry.warn);
    }
}

TEST_F(ShippedLanguageFilesTest, EveryListedTextIsThereWithItsPlaceholders)
{
    for (const std::string& file : files()) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(file));
        for (const ListedText& text : m_texts) {
            const std::string value = frame::GETINISTRING(text.section, fileKey(text), file, 1000);
            EXPECT_FALSE(value.empty()) << text.section << " " << fileKey(text) << " is missing";
            // "<#>" is a placeholder written so that it stands out.
            const std::string placeholders = rt::StrTran(value, "<#>", "#");
            EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), '#'), text.placeholders)
                << text.section << " " << fileKey(text) << ": " << value;
        }
    }
}

TEST_F(ShippedLanguageFilesTest, NumberedTextsHaveNoGapBelowTheHighestUsed)
{
    // A look-up stops at the first number missing in both files.
    std::map<std::string, int> highest;
    for (const ListedText& text : m_texts) {
        if (isNumbered(text.section))
            highest[text.section] = std::max(highest[text.section], static_cast<int>(rt::Val(text.key)));
    }
    for (const std::string& file : files()) {
        SCOPED_TRACE(file);
        for (const auto& [section, last] : highest) {
            for (int number = 1; number <= last; ++number) {
                const std::string key = "STRING_" + rt::StrZero(number, 3);
                EXPECT_FALSE(frame::GETINISTRING(section, key, file, 1000).empty())
                    << section << " " << key << " is missing below " << last;
            }
        }
    }
}

TEST_F(ShippedLanguageFilesTest, BothFilesHaveTheSameSectionsAndKeys)
{
    const std::set<std::string> english = namesOf(files()[0]);
    const std::set<std::string> german = namesOf(files()[1]);
    EXPECT_EQ(missingFrom(english, german), "") << "only in the English file";
    EXPECT_EQ(missingFrom(german, english), "") << "only in the German file";
    // Every section the table names is in the files.
    for (const ListedText& text : m_texts)
        EXPECT_TRUE(english.contains(upper(text.section))) << text.section;
}

} // namespace
