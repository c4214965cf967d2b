#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/system/profile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace std::string_literals;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name = "test.ini") const { return (m_dir.path() / name).string(); }

    void put(const std::string& bytes, const std::string& name = "test.ini") const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string contents(const std::string& name = "test.ini") const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The value as GetPrivateProfileStringA gives it, checked against its count.
    std::string get(
        const char* section, const char* key, const char* fallback = "dflt  ", win::DWORD size = 256) const
    {
        std::vector<char> buffer(size + 2, 'X');
        const win::DWORD n
            = win::GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, path().c_str());
        EXPECT_EQ(buffer[n], '\0');
        return std::string(buffer.data(), n);
    }

    testsupport::TempDir m_dir;
};

const std::string sample = "; written by hand, LF line ends\n"
                           "[Config]\n"
                           "  Sprache =  ger  \n"
                           "Leer=\n"
                           "Quoted=\"  a b  \"\n"
                           "Single='x'\n"
                           "Half=\"abc\n"
                           "NoEquals\n"
                           "; Hidden=1\n"
                           "[Other]\n"
                           "Sprache=eng\n"
                           "[config]\n"
                           "Sprache=second\n";

struct ReadCase {
    const char* section;
    const char* key;
    std::string expected;
};

TEST_F(ProfileTest, ReadsValuesAsWindowsDoes)
{
    put(sample);
    const ReadCase cases[] = {
        {"Config", "Sprache", "ger"}, // blanks around key and value dropped
        {"CONFIG", "sprache", "ger"}, // names without regard to case; the first section wins
        {"Config", "Leer", ""}, // an empty value is a value, not the default
        {"Config", "Quoted", "  a b  "}, // one pair of quotes removed, blanks inside kept
        {"Config", "Single", "x"},
        {"Config", "Half", "\"abc"},
        {"Config", "NoEquals", "dflt"}, // a line without '=' is no key
        {"Config", "; Hidden", "dflt"}, // comments are no keys
        {"Config", "Missing", "dflt"}, // default without its trailing blanks
        {"Other", "SPRACHE", "eng"},
        {"Conf", "Sprache", "dflt"}, // a section name matches whole, never a part
        {"Missing", "Sprache", "dflt"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, MissingFileOrFolderGivesDefault)
{
    EXPECT_EQ(get("Config", "Sprache"), "dflt");
    EXPECT_EQ(get("Config", "Sprache", nullptr), "");
    std::filesystem::create_directory(path());
    EXPECT_EQ(get("Config", "Sprache"), "dflt");
}

struct CutCase {
    std::string value;
    win::DWORD size;
    std::string expected;
};

TEST_F(ProfileTest, CutsValuesToTheBuffer)
{
    const CutCase cases[] = {
        {std::string(255, 'a'), 256, std::string(255, 'a')},
        {std::string(300, 'a'), 256, std::string(255, 'a')},
        {"abc", 1, ""},
        {"abc", 3, "ab"},
        // UTF-8 is never cut inside a character ...
        {"\xC3\xA4\xC3\xA4\xC3\xA4", 4, "\xC3\xA4"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4", 6, "\xC3\xA4\xC3\xA4"},
        // ... other code pages are cut at the byte.
        {"\xC0\xC1\xC2", 3, "\xC0\xC1"},
        {"\"" + std::string(10, 'q') + "\"", 5, "qqqq"},
    };
    for (const CutCase& c : cases) {
        put("[S]\r\nk=" + c.value + "\r\n");
        EXPECT_EQ(get("S", "k", "", c.size), c.expected) << c.value << " in " << c.size;
    }
}

struct ListCase {
    const char* section; // null: the section names
    win::DWORD size;
    std::string expected; // the buffer up to and including the final '\0'
    win::DWORD count;
};

TEST_F(ProfileTest, ListsSectionsAndKeys)
{
    put("[Alpha]\r\none=1\r\n; c=3\r\nnone\r\nTwo=2\r\n[Beta]\r\n[gamma]\r\nx=\r\n");
    const ListCase cases[] = {
        {nullptr, 100, "Alpha\0Beta\0gamma\0\0"s, 17},
        {nullptr, 18, "Alpha\0Beta\0gamma\0\0"s, 17}, // exactly fits
        {nullptr, 14, "Alpha\0Beta\0g\0\0"s, 12}, // the last name cut, size - 2
        {nullptr, 2, "\0\0"s, 0},
        {"ALPHA", 100, "one\0Two\0\0"s, 8},
        {"Alpha", 6, "one\0\0\0"s, 4},
        {"gamma", 100, "x\0\0"s, 2},
        {"Beta", 100, "dflt\0"s, 4}, // no keys: the default
        {"Delta", 100, "dflt\0"s, 4},
    };
    for (const ListCase& c : cases) {
        std::vector<char> buffer(c.size, 'X');
        const win::DWORD n = win::GetPrivateProfileStringA(
            c.section, nullptr, "dflt", buffer.data(), c.size, path().c_str());
        EXPECT_EQ(n, c.count) << (c.section ? c.section : "sections") << " in " << c.size;
        EXPECT_EQ(std::string(buffer.data(), c.expected.size()), c.expected)
            << (c.section ? c.section : "sections") << " in " << c.size;
    }
    std::vector<char> buffer(100, 'X');
    EXPECT_EQ(win::GetPrivateProfileSectionNamesA(buffer.data(), 100, path().c_str()), 17u);
    EXPECT_EQ(std::string(buffer.data(), 18), "Alpha\0Beta\0gamma\0\0"s);
    EXPECT_EQ(win::GetPrivateProfileSectionNamesA(buffer.data(), 100, path("none.ini").c_str()), 0u);
    EXPECT_EQ(std::string(buffer.data(), 2), "\0\0"s);
}

struct Write {
    std::string section;
    std::optional<std::string> key; // none: delete the section
    std::optional<std::string> value; // none: delete the key
};

struct LayoutCase {
    const char* what;
    std::optional<std::string> before; // none: no file
    std::vector<Write> writes;
    win::SectionSpacing spacing;
    std::optional<std::string> after; // none: no file
};

TEST_F(ProfileTest, WritesTheFileLayout)
{
    using win::SectionSpacing;
    const std::string twoSections = "[A]\r\nk=1\r\n\r\n[B]\r\nx=2\r\n";
    const LayoutCase cases[] = {
        {"creates the file", std::nullopt, {{"A", "k", "1"}}, SectionSpacing::Adjacent, "[A]\r\nk=1\r\n"},
        {"appends a section as Windows does", "[A]\r\nk=1\r\n", {{"B", "x", "2"}}, SectionSpacing::Adjacent,
            "[A]\r\nk=1\r\n[B]\r\nx=2\r\n"},
        {"appends a section after a blank line", "[A]\r\nk=1\r\n", {{"B", "x", "2"}, {"C", "y", "3"}},
            SectionSpacing::BlankLineBetween, "[A]\r\nk=1\r\n\r\n[B]\r\nx=2\r\n\r\n[C]\r\ny=3\r\n"},
        {"no blank line before the first section", "; settings\r\n", {{"B", "x", "2"}},
            SectionSpacing::BlankLineBetween, "; settings\r\n[B]\r\nx=2\r\n"},
        {"no second blank line", "[A]\r\n\r\n", {{"B", "x", "2"}}, SectionSpacing::BlankLineBetween,
            "[A]\r\n\r\n[B]\r\nx=2\r\n"},
        {"appends a key after the section's last key", twoSections, {{"a", "NEU", "3"}},
            SectionSpacing::Adjacent, "[A]\r\nk=1\r\nNEU=3\r\n\r\n[B]\r\nx=2\r\n"},
        {"a key into a section without keys", "[A]\r\n\r\n[B]\r\n", {{"A", "k", "1"}},
            SectionSpacing::Adjacent, "[A]\r\nk=1\r\n\r\n[B]\r\n"},
        {"replaces in place, keeping spelling, comments and order", "; c\r\n[A]\r\n  Key = old\r\nz=9\r\n",
            {{"a", "KEY", "new"}}, SectionSpacing::Adjacent, "; c\r\n[A]\r\n  Key =new\r\nz=9\r\n"},
        {"LF-only lines come back with CR LF", "[A]\nk=1\n; note\n", {{"A", "m", "2"}},
            SectionSpacing::Adjacent, "[A]\r\nk=1\r\nm=2\r\n; note\r\n"},
        {"a last line without line end", "[A]\r\nk=1", {{"A", "m", "2"}}, SectionSpacing::Adjacent,
            "[A]\r\nk=1\r\nm=2\r\n"},
        {"the byte-order mark stays", "\xEF\xBB\xBF[A]\r\n", {{"A", "k", "1"}}, SectionSpacing::Adjacent,
            "\xEF\xBB\xBF[A]\r\nk=1\r\n"},
        {"a section whose name holds another is another", "[Config2]\r\nk=1\r\n", {{"Config", "k", "2"}},
            SectionSpacing::BlankLineBetween, "[Config2]\r\nk=1\r\n\r\n[Config]\r\nk=2\r\n"},
        {"deletes a key", twoSections, {{"B", "X", std::nullopt}}, SectionSpacing::Adjacent,
            "[A]\r\nk=1\r\n\r\n[B]\r\n"},
        {"deletes a section up to the next one", twoSections, {{"a", std::nullopt, std::nullopt}},
            SectionSpacing::Adjacent, "[B]\r\nx=2\r\n"},
        {"deleting what is not there leaves the file", "[A]\nk=1\n",
            {{"A", "q", std::nullopt}, {"Q", std::nullopt, std::nullopt}}, SectionSpacing::Adjacent,
            "[A]\nk=1\n"},
        {"deleting from no file makes none", std::nullopt, {{"A", "k", std::nullopt}},
            SectionSpacing::Adjacent, std::nullopt},
    };
    for (const LayoutCase& c : cases) {
        std::filesystem::remove(path());
        if (c.before)
            put(*c.before);
        for (const Write& w : c.writes) {
            EXPECT_EQ(win::writeProfileString(w.section.c_str(), w.key ? w.key->c_str() : nullptr,
                          w.value ? w.value->c_str() : nullptr, path().c_str(), c.spacing),
                win::TRUE)
                << c.what;
        }
        EXPECT_EQ(std::filesystem::exists(path()), c.after.has_value()) << c.what;
        if (c.after) {
            EXPECT_EQ(contents(), *c.after) << c.what;
        }
    }
}

TEST_F(ProfileTest, PlainWriteAppendsSectionsWithoutBlankLine)
{
    ASSERT_EQ(win::WritePrivateProfileStringA("A", "k", "1", path().c_str()), win::TRUE);
    ASSERT_EQ(win::WritePrivateProfileStringA("B", "k", "2", path().c_str()), win::TRUE);
    EXPECT_EQ(contents(), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    EXPECT_EQ(get("b", "K"), "2");
}

TEST_F(ProfileTest, FailedWritesLeaveTheFileAsItWas)
{
    const std::string before = "[A]\r\nk=1\r\n";
    put(before);
    EXPECT_EQ(win::WritePrivateProfileStringA("A", "k", "two\r\nlines", path().c_str()), win::FALSE);
    EXPECT_EQ(win::WritePrivateProfileStringA("A\n", "k", "2", path().c_str()), win::FALSE);
    EXPECT_EQ(win::WritePrivateProfileStringA(nullptr, "k", "2", path().c_str()), win::FALSE);
    EXPECT_EQ(win::WritePrivateProfileStringA("A", "k", "2", path("missing/test.ini").c_str()), win::FALSE);

    // Read-only refuses even for root, who could replace it.
    std::filesystem::permissions(
        path(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(win::WritePrivateProfileStringA("A", "k", "2", path().c_str()), win::FALSE);
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 1)
        << "a temporary stayed";
}

TEST_F(ProfileTest, EachFailureSaysWhy)
{
    put("[A]\r\nk=1\r\n");
    put("", "readonly.ini");
    std::filesystem::permissions(
        path("readonly.ini"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::filesystem::create_directory(path("folder.ini"));
    char buffer[16];
    const auto read = [&](const char* section, const char* key, const std::string& file) {
        return [this, section, key, file, &buffer] {
            win::GetPrivateProfileStringA(section, key, "d", buffer, sizeof buffer, path(file).c_str());
            return std::string(buffer) == "d";
        };
    };
    const auto write = [&](const char* section, const char* value, const std::string& file) {
        return [this, section, value, file] {
            return !win::WritePrivateProfileStringA(section, "k", value, path(file).c_str());
        };
    };
    struct Failure {
        const char* name;
        std::function<bool()> failed;
        win::DWORD error;
    };
    // Reading gives the default; Windows says why all the same.
    const Failure failures[] = {
        {"reading a missing file", read("A", "k", "missing.ini"), win::ERROR_FILE_NOT_FOUND},
        {"reading a missing section", read("B", "k", "test.ini"), win::ERROR_FILE_NOT_FOUND},
        {"reading a missing key", read("A", "j", "test.ini"), win::ERROR_FILE_NOT_FOUND},
        {"reading a folder", read("A", "k", "folder.ini"), win::ERROR_ACCESS_DENIED},
        {"writing without section", write(nullptr, "2", "test.ini"), win::ERROR_INVALID_PARAMETER},
        {"writing a line break", write("A", "two\nlines", "test.ini"), win::ERROR_INVALID_PARAMETER},
        {"writing a read-only file", write("A", "2", "readonly.ini"), win::ERROR_ACCESS_DENIED},
        {"writing into a missing folder", write("A", "2", "missing/test.ini"), win::ERROR_PATH_NOT_FOUND},
        {"writing a folder", write("A", "2", "folder.ini"), win::ERROR_ACCESS_DENIED},
    };
    for (const Failure& each : failures) {
        SCOPED_TRACE(each.name);
        win::SetLastError(win::ERROR_SUCCESS);
        EXPECT_TRUE(each.failed());
        EXPECT_EQ(win::GetLastError(), each.error);
    }

    // Reading a value that is there, and writing, leave the last error alone.
    win::SetLastError(win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(get("A", "k"), "1");
    EXPECT_TRUE(win::WritePrivateProfileStringA("A", "k", "2", path().c_str()));
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);
}

TEST_F(ProfileTest, ReplacingKeepsModeAndSymbolicLink)
{
    put("[A]\r\nk=1\r\n", "real.ini");
    std::filesystem::permissions(path("real.ini"), std::filesystem::perms(0640));
    std::filesystem::create_symlink(path("real.ini"), path());
    ASSERT_EQ(win::WritePrivateProfileStringA("A", "k", "2", path().c_str()), win::TRUE);
    EXPECT_TRUE(std::filesystem::is_symlink(path()));
    EXPECT_EQ(contents("real.ini"), "[A]\r\nk=2\r\n");
    EXPECT_EQ(std::filesystem::status(path("real.ini")).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()), {}), 2)
        << "a temporary stayed";
}

} // namespace
