// FILESPEC: a path's parts as the file-tools dialog takes them, its full
// path, and whether the file is there.
#include "rt/path_parts.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(RtPathParts, PartsAndFullPath)
{
    const std::string current = fs::current_path().string();
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
        std::string full;
    };
    const Case cases[] = {
        {"/usr/bin/gedit", "/usr/bin/", "gedit", "", "/usr/bin/gedit"},
        {"/home/u/Tools/my editor.sh", "/home/u/Tools/", "my editor", ".sh", "/home/u/Tools/my editor.sh"},
        {"/home/u/proto/", "/home/u/proto/", "", "", "/home/u/proto/"},
        {"/home/u/proto", "/home/u/", "proto", "", "/home/u/proto"},
        {"/a/./b/../c.txt", "/a/./b/../", "c", ".txt", "/a/c.txt"},
        {"notes.txt", "", "notes", ".txt", current + "/notes.txt"},
        {"", "", "", "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        const rt::FILESPEC parts(each.path);
        EXPECT_EQ(parts.DRIVE(), "");
        EXPECT_EQ(parts.PATH(), each.folder);
        EXPECT_EQ(parts.FILENAME(), each.name);
        EXPECT_EQ(parts.EXTENSION(), each.extension);
        EXPECT_EQ(parts.FULLPATH(), each.full);
    }
}

TEST(RtPathParts, FindSeesFilesOnly)
{
    testsupport::TempDir dir;
    const std::string folder = dir.path().string() + "/";
    std::ofstream(folder + "editor.sh") << "#!/bin/sh\n";
    std::ofstream(folder + "*.sh") << "";
    fs::create_directory(folder + "sub");
    fs::create_symlink(folder + "editor.sh", folder + "link");

    EXPECT_TRUE(rt::FILESPEC(folder + "editor.sh").FIND());
    EXPECT_TRUE(rt::FILESPEC(folder + "link").FIND()) << "a link to a file";
    EXPECT_FALSE(rt::FILESPEC(folder + "missing.sh").FIND());
    EXPECT_FALSE(rt::FILESPEC(folder + "sub").FIND()) << "a folder";
    EXPECT_FALSE(rt::FILESPEC(folder + "e*.sh").FIND()) << "no wildcards";
    EXPECT_TRUE(rt::FILESPEC(folder + "*.sh").FIND()) << "a name with a star is a name";
    EXPECT_FALSE(rt::FILESPEC("").FIND());
}

} // namespace
