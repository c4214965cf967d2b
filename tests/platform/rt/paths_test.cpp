#include "rt/paths.h"

#include <filesystem>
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

} // namespace
