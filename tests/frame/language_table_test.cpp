// The language table from the header of each language file: codes, names,
// code pages, the warning flag, and the files that are left out.
#include "frame/globals.h"
#include "frame/language_table.h"
#include "language_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using frame::LanguageEntry;

class LanguageTableTest : public testsupport::LanguageFolderTest { };

std::string header(const std::string& lines)
{
    return "[LANGUAGE]\n" + lines + "\n[WINSHELL_STRING]\nSTRING_001=text\n";
}

TEST_F(LanguageTableTest, EachFileHeaderGivesOneRow)
{
    struct Case {
        const char* what;
        const char* file;
        std::string contents;
        std::optional<LanguageEntry> row; // path filled in below
    };
    const std::string longName(300, 'n');
    const Case cases[] = {
        {"no LANG_ISO: the code from the file name", "tsq_fra.lng", header("LANG_TEXT=Français"),
            LanguageEntry{"fra", "", "Français", 0, true}},
        {"LANG_ISO in upper case", "tsq_xyz.lng", header("LANG_ISO=ENG\nLANG_TEXT=English"),
            LanguageEntry{"eng", "", "English", 0, true}},
        {"file-name code in lower case", "tsq_SLV.lng", header("LANG_TEXT=Slovenščina"),
            LanguageEntry{"slv", "", "Slovenščina", 0, true}},
        {"a blank-only LANG_ISO counts as missing", "tsq_dan.lng", header("LANG_ISO=   \nLANG_TEXT=Dansk"),
            LanguageEntry{"dan", "", "Dansk", 0, true}},
        {"no LANG_TEXT: left out", "tsq_ger.lng", header("LANG_ISO=ger"), std::nullopt},
        {"a blank-only LANG_TEXT: left out", "tsq_ger.lng", header("LANG_ISO=ger\nLANG_TEXT=  "),
            std::nullopt},
        {"a file code page other than the computer's", "tsq_rus.lng",
            header("LANG_TEXT=Russian\nLANG_CODEPAGE_FILE=1251 (Cyrillic)"),
            LanguageEntry{"rus", "", "Russian", 1251, true}},
        {"the computer's code page needs no conversion", "tsq_eng.lng",
            header("LANG_TEXT=English\nLANG_CODEPAGE_FILE=65001\nLANG_CODEPAGE_COMP=65001"),
            LanguageEntry{"eng", "", "English", 0, false}},
        {"an unknown code page: no conversion", "tsq_eng.lng",
            header("LANG_TEXT=English\nLANG_CODEPAGE_FILE=99999"),
            LanguageEntry{"eng", "", "English", 0, true}},
        {"no number: no conversion", "tsq_eng.lng", header("LANG_TEXT=English\nLANG_CODEPAGE_FILE=latin"),
            LanguageEntry{"eng", "", "English", 0, true}},
        {"a negative number: no conversion", "tsq_eng.lng",
            header("LANG_TEXT=English\nLANG_CODEPAGE_FILE=-1252"),
            LanguageEntry{"eng", "", "English", 0, true}},
        {"LANG_CODEPAGE_COMP another code page: warn", "tsq_eng.lng",
            header("LANG_TEXT=English\nLANG_CODEPAGE_COMP=1252"),
            LanguageEntry{"eng", "", "English", 0, true}},
        {"LANG_CODEPAGE_COMP with words after the number", "tsq_eng.lng",
            header("LANG_TEXT=English\nLANG_CODEPAGE_COMP=65001 (UTF-8)"),
            LanguageEntry{"eng", "", "English", 0, false}},
        {"a header value is cut to 255 characters", "tsq_lng.lng", header("LANG_TEXT=" + longName),
            LanguageEntry{"lng", "", longName.substr(0, 255), 0, true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testsupport::TempDir folder;
        frame::g_progDataDir = folder.path().string() + "/";
        writeFile(each.file, each.contents);
        frame::SPRACHENLADEN();
        ASSERT_EQ(frame::g_languages.size(), 1u);
        const LanguageEntry& row = frame::g_languages.front();
        if (!each.row) {
            EXPECT_EQ(row.code, "???");
            continue;
        }
        EXPECT_EQ(row.code, each.row->code);
        EXPECT_EQ(row.path, frame::g_progDataDir + each.file);
        EXPECT_EQ(row.displayName, each.row->displayName);
        EXPECT_EQ(row.codePage, each.row->codePage);
        EXPECT_EQ(row.warn, each.row->warn);
    }
}

TEST_F(LanguageTableTest, FilesAreListedByNameAndTheFirstOfACodeIsTheOneFound)
{
    writeFile("tsq_bbb.lng", header("LANG_ISO=same\nLANG_TEXT=Second"));
    writeFile("tsq_aaa.lng", header("LANG_ISO=same\nLANG_TEXT=First\nLANG_CODEPAGE_FILE=1252"));
    writeFile("tsq_ccc.lng", header("LANG_TEXT=Third"));
    // Not "tsq_" + three characters + ".lng".
    writeFile("tsq_engl.lng", header("LANG_TEXT=Long"));
    writeFile("tsq_en.lng", header("LANG_TEXT=Short"));
    writeFile("tsq_eng.txt", header("LANG_TEXT=Text"));
    frame::SPRACHENLADEN();

    ASSERT_EQ(frame::g_languages.size(), 3u);
    EXPECT_EQ(frame::g_languages[0].displayName, "First");
    EXPECT_EQ(frame::g_languages[1].displayName, "Second");
    EXPECT_EQ(frame::g_languages[2].code, "ccc");
    // Both rows of "same" are listed; only the first is ever found.
    EXPECT_EQ(frame::GETSPRACHPFAD("same"), folder() + "tsq_aaa.lng");
    EXPECT_EQ(frame::GETSPRACHCODEPAGE("same"), 1252);
    EXPECT_TRUE(frame::ISSPRACHE("ccc"));
    // Codes are compared exactly.
    EXPECT_FALSE(frame::ISSPRACHE("CCC"));
    EXPECT_FALSE(frame::ISSPRACHE("cc"));
    EXPECT_FALSE(frame::ISSPRACHE(""));
    EXPECT_EQ(frame::GETSPRACHPFAD("zzz"), "");
    EXPECT_EQ(frame::GETSPRACHCODEPAGE("zzz"), 0);
}

TEST_F(LanguageTableTest, WithoutUsableFilesAPlaceholderStandsIn)
{
    for (const bool withUnnamedFile : {false, true}) {
        SCOPED_TRACE(withUnnamedFile ? "a file without LANG_TEXT" : "no file");
        if (withUnnamedFile)
            writeFile("tsq_ger.lng", header("LANG_ISO=ger"));
        frame::SPRACHENLADEN();
        ASSERT_EQ(frame::g_languages.size(), 1u);
        const LanguageEntry& row = frame::g_languages.front();
        EXPECT_EQ(row.code, "???");
        EXPECT_EQ(row.path, folder() + "tsq_???.lng");
        EXPECT_EQ(row.displayName, "No language files found");
        EXPECT_EQ(row.codePage, 0);
        EXPECT_FALSE(row.warn);
        EXPECT_FALSE(frame::ISSPRACHE("ger"));
    }
}

} // namespace
