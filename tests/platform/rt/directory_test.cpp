#include "rt/directory.h"
#include "rt/files.h"
#include "temp_dir.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(RtMasks, WindowsWildcardsOnCaseSensitiveNames)
{
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"tessaric_?.chm", "tessaric_d.chm", true},
        {"tessaric_?.chm", "tessaric_de.chm", false},
        {"tessaric_?.chm", "tessaric_.chm", false},
        {"tessaric_?.chm", "Tessaric_d.chm", false},
        {"tessaric_?.chm", "tessaric_ü.chm", true}, // "?" is one character, two bytes
        {"*.gsb", "grid.gsb", true},
        {"*.gsb", "grid.gsb.bak", false},
        {"*.gsb", ".gsb", true},
        {"*.gsb", "grid.GSB", false},
        {"*.*", "README", true},
        {"*", "", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"*a", "banana", true},
        {"tsq_???.lng", "tsq_eng.lng", true},
        {"tsq_???.lng", "tsq_en.lng", false},
        {"exact.txt", "exact.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::MaskMatches(c.mask, c.name), c.matches) << c.mask << " / " << c.name;
}

class RtDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"b.gsb", "a.gsb", "c.shp", ".hidden.gsb"})
            std::ofstream(m_dir.path() / name) << "12345";
        fs::create_directory(m_dir.path() / "sub.gsb");
        fs::create_directory(m_dir.path() / ".cache");
    }
    std::string mask(const std::string& pattern) const { return (m_dir.path() / pattern).string(); }
    static std::vector<std::string> names(const std::vector<rt::DirectoryEntry>& rows)
    {
        std::vector<std::string> result;
        for (const rt::DirectoryEntry& row : rows)
            result.push_back(row.name + ":" + row.attributes);
        return result;
    }
    testsupport::TempDir m_dir;
};

TEST_F(RtDirectory, ListsWhatTheAttributesAskFor)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(rt::Directory(mask("*.gsb"))), (Names{"a.gsb:A", "b.gsb:A"}));
    EXPECT_EQ(names(rt::Directory(mask("*.gsb"), "D")), (Names{"a.gsb:A", "b.gsb:A", "sub.gsb:D"}));
    EXPECT_EQ(names(rt::Directory(mask("*.gsb"), "h")), (Names{".hidden.gsb:HA", "a.gsb:A", "b.gsb:A"}));
    EXPECT_EQ(names(rt::Directory(mask("*"), "DH")),
        (Names{".cache:HD", ".hidden.gsb:HA", "a.gsb:A", "b.gsb:A", "c.shp:A", "sub.gsb:D"}));
    EXPECT_EQ(names(rt::Directory(mask("*.none"))), Names{});
    EXPECT_EQ(names(rt::Directory(mask("nothing/*"))), Names{});
}

TEST_F(RtDirectory, RowsCarrySizeDateAndTime)
{
    const fs::path file = m_dir.path() / "a.gsb";
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
        fs::perm_options::remove);
    const auto rows = rt::Directory(file.string());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "a.gsb");
    EXPECT_EQ(rows[0].size, 5);
    EXPECT_EQ(rows[0].attributes, "RA");
    EXPECT_EQ(rows[0].date, rt::FileDate(file.string()));
    EXPECT_EQ(rows[0].time, rt::FileTime(file.string()));
}

TEST_F(RtDirectory, ANameWithoutWildcardsNamesOneEntry)
{
    EXPECT_EQ(rt::Directory(mask("sub.gsb")).size(), 0u);
    EXPECT_EQ(names(rt::Directory(mask("sub.gsb"), "D")), std::vector<std::string>{"sub.gsb:D"});
    EXPECT_EQ(rt::Directory(mask("missing.gsb")).size(), 0u);
    EXPECT_EQ(rt::FError(), ENOENT);
    EXPECT_EQ(rt::Directory(mask("")).size(), 0u);
}

TEST_F(RtDirectory, FileFindsFilesButNotFolders)
{
    EXPECT_TRUE(rt::File(mask("a.gsb")));
    EXPECT_TRUE(rt::File(mask(".hidden.gsb")));
    EXPECT_TRUE(rt::File(mask("?.shp")));
    EXPECT_FALSE(rt::File(mask("sub.gsb")));
    EXPECT_FALSE(rt::File(mask(".cache")));
    EXPECT_FALSE(rt::File(mask("*.none")));
    EXPECT_FALSE(rt::File(mask("sub.gsb/")));
}

TEST_F(RtDirectory, DirMakeMakesOneLevel)
{
    EXPECT_EQ(rt::DirMake(mask("new")), 0);
    EXPECT_TRUE(fs::is_directory(mask("new")));
    EXPECT_EQ(rt::DirMake(mask("new")), EEXIST);
    EXPECT_EQ(rt::DirMake(mask("x/y")), ENOENT);
    EXPECT_EQ(rt::FError(), ENOENT);
}

} // namespace
