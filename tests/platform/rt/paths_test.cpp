#include "rt/paths.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(RtPaths, SplitPathParts)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/opt/tessaric/ProgData/tsq_eng.lng", "/opt/tessaric/ProgData/", "tsq_eng", ".lng"},
        {"/a.b/file", "/a.b/", "file", ""},
        {"archive.tar.gz", "", "archive.tar", ".gz"},
        {"/home/u/.profile", "/home/u/", ".profile", ""},
        {"/home/u/.config.bak", "/home/u/", ".config", ".bak"},
        {"/folder/", "/folder/", "", ""},
        {"name.", "", "name", "."},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const rt::PathParts parts = rt::SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

TEST(RtPaths, FullPathIsAbsoluteAndNormal)
{
    EXPECT_EQ(rt::FullPath("/a/./b//c/../d"), "/a/b/d");
    EXPECT_EQ(rt::FullPath("/a/b/"), "/a/b/");
    EXPECT_EQ(rt::FullPath("/a/b/."), "/a/b");
    EXPECT_EQ(rt::FullPath("/"), "/");
    EXPECT_EQ(rt::FullPath(""), "");
    EXPECT_EQ(rt::FullPath("x/y"), (std::filesystem::current_path() / "x/y").string());
}

TEST(RtPaths, Wildcards)
{
    EXPECT_TRUE(rt::HasWildcards("/a/*.gsb"));
    EXPECT_TRUE(rt::HasWildcards("tessaric_?.chm"));
    EXPECT_FALSE(rt::HasWildcards("/a/b.gsb"));
}

TEST(RtPaths, CanonicalPathResolvesLinksForExistingAndNewFiles)
{
    namespace fs = std::filesystem;
    testsupport::TempDir dir;
    const fs::path real = fs::canonical(dir.path()) / "data";
    fs::create_directory(real);
    std::ofstream(real / "in.gsb") << "x";
    fs::create_directory_symlink(real, dir.path() / "link");
    fs::create_symlink(real / "in.gsb", dir.path() / "in-link.gsb");

    EXPECT_EQ(rt::CanonicalPath((dir.path() / "link/in.gsb").string()), (real / "in.gsb").string());
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "in-link.gsb").string()), (real / "in.gsb").string());
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "link/../data/./in.gsb").string()), (real / "in.gsb").string());
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "link/").string()), real.string());
    // Not there yet: the folder's canonical form and the name.
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "link/out.gsb").string()), (real / "out.gsb").string());
    // Neither the file nor its folder, a name below a file, an empty path.
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "nowhere/out.gsb").string()), "");
    EXPECT_EQ(rt::CanonicalPath((real / "in.gsb/out.gsb").string()), "");
    EXPECT_EQ(rt::CanonicalPath((dir.path() / "nowhere/").string()), "");
    EXPECT_EQ(rt::CanonicalPath(""), "");

    struct Case {
        fs::path first;
        fs::path second;
        bool same;
    };
    const Case cases[] = {
        {dir.path() / "link/in.gsb", real / "in.gsb", true},
        {dir.path() / "in-link.gsb", dir.path() / "link/in.gsb", true},
        {dir.path() / "link/out.gsb", real / "out.gsb", true},
        {dir.path() / "link/out.gsb", real / "in.gsb", false},
        {dir.path() / "nowhere/a.gsb", dir.path() / "nowhere/../nowhere/a.gsb", true},
        {dir.path() / "nowhere/a.gsb", dir.path() / "nowhere/b.gsb", false},
        {dir.path() / "nowhere/a.gsb", real / "a.gsb", false},
        {"", "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.first.string() + " | " + each.second.string());
        EXPECT_EQ(rt::SamePath(each.first.string(), each.second.string()), each.same);
        EXPECT_EQ(rt::SamePath(each.second.string(), each.first.string()), each.same);
    }
}

} // namespace
