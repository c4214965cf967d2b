#include "frame/funclib/file_functions.h"
#include "temp_dir.h"
#include "win/system/system_info.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FileFunctions : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }
    std::string folder() const { return m_dir.path().string() + "/"; }
    void touch(const std::string& name) const { std::ofstream(m_dir.path() / name) << "x"; }
    testsupport::TempDir m_dir;
};

TEST_F(FileFunctions, DriveTypeOfANetworkInstallation)
{
    fs::create_directories(path("share/prog"));
    const auto local = static_cast<int>(win::GetDriveTypeA(m_dir.path().c_str()));
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("share/prog/")), local);
    // A folder not made yet answers for the nearest existing one.
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("share/prog/user/name/")), local);
    EXPECT_EQ(frame::GETDRIVETYPDATEI(""), 1);

    const win::test::DriveTypeOverride share(path("share"), win::DRIVE_REMOTE);
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("share/prog/")), 4);
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("share/prog/user/name/")), 4);
    // With "..": the folder counts, not its spelling.
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("other/../share/prog")), 4);
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("shared")), local);
}

TEST_F(FileFunctions, AnExistingFolderAnswersForItself)
{
    fs::create_directories(path("prog"));
    {
        const win::test::DriveTypeOverride unreadable(path("prog"), win::DRIVE_NO_ROOT_DIR);
        EXPECT_EQ(frame::GETDRIVETYPDATEI(path("prog/")), 1);
    }
    const win::test::DriveTypeOverride unknown(path("prog"), win::DRIVE_UNKNOWN);
    EXPECT_EQ(frame::GETDRIVETYPDATEI(path("prog/")), 0);
}

TEST_F(FileFunctions, FileAndFolderTests)
{
    touch("tessaric.ini");
    touch(".hidden.chm");
    fs::create_directory(path("UserData"));
    struct Case {
        std::string path;
        bool file;
        bool dir;
    };
    const Case cases[] = {
        {path("tessaric.ini"), true, false},
        {path("*.ini"), true, false},
        {path("tessaric.???"), true, false},
        {path("*.chm"), false, false}, // only a hidden file matches
        {path(".hidden.chm"), true, false},
        {path("missing.ini"), false, false},
        {path("UserData"), false, true},
        {path("UserData/"), false, true},
        {path("User*"), false, false},
        {"/", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::FFILE(c.path), c.file) << c.path;
        EXPECT_EQ(frame::ISDIR(c.path), c.dir) << c.path;
    }
}

TEST_F(FileFunctions, DirMakeExMakesOneLevel)
{
    fs::create_directory(path("UserData"));
    touch("UserData/keep.gsb");
    EXPECT_TRUE(frame::DIRMAKEEX(path("UserData/")));
    EXPECT_EQ(std::distance(fs::directory_iterator(path("UserData")), fs::directory_iterator()), 1);

    EXPECT_TRUE(frame::DIRMAKEEX(path("new/")));
    EXPECT_TRUE(fs::is_directory(path("new")));
    EXPECT_FALSE(frame::DIRMAKEEX(path("a/b")));
    EXPECT_FALSE(fs::exists(path("a")));
    touch("file");
    EXPECT_FALSE(frame::DIRMAKEEX(path("file")));
}

TEST_F(FileFunctions, DirMakePathMakesTheParentsToo)
{
    EXPECT_TRUE(frame::DIRMAKEPATH(path("share/tessaric/")));
    EXPECT_TRUE(fs::is_directory(path("share/tessaric")));
    EXPECT_TRUE(frame::DIRMAKEPATH(path("share/tessaric")));
    touch("file");
    EXPECT_FALSE(frame::DIRMAKEPATH(path("file/sub/deeper")));
}

TEST_F(FileFunctions, DirectoryAListsEachMaskInTurn)
{
    fs::create_directory(path("ProgData"));
    for (const char* name : {"ProgData/tessaric_e.chm", "ProgData/tessaric_d.chm", "ProgData/tessaric_de.chm",
             "ProgData/.tessaric_x.chm", "b.gsb", "a.shp"})
        touch(name);
    fs::create_directory(path("ProgData/tessaric_f.chm"));

    const auto rows
        = frame::DIRECTORYA({path("*.shp"), path("ProgData/tessaric_?.chm"), path("*.none"), path("*.shp")});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "a.shp");
    EXPECT_EQ(rows[0].directory, folder());
    EXPECT_EQ(rows[1].name, "tessaric_d.chm");
    EXPECT_EQ(rows[1].directory, folder() + "ProgData/");
    EXPECT_EQ(rows[1].size, 1);
    EXPECT_EQ(rows[1].attributes, "A");
    EXPECT_TRUE(rows[1].date.isValid());
    EXPECT_EQ(rows[2].name, "tessaric_e.chm");
    EXPECT_EQ(rows[3].name, "a.shp");
    EXPECT_TRUE(frame::DIRECTORYA({path("*.none")}).empty());
    EXPECT_TRUE(frame::DIRECTORYA({}).empty());
}

TEST(FileFunctionsPaths, PathComponents)
{
    struct Case {
        std::string file;
        std::string result, path, dir, name, ext;
    };
    const Case cases[] = {
        {"/opt/tessaric/ProgData/tessaric_?.chm", "tessaric_?.chm", "/opt/tessaric/ProgData/",
            "/opt/tessaric/ProgData/", "tessaric_?", ".chm"},
        {"grid.gsb", "grid.gsb", "", "", "grid", ".gsb"},
        {"/home/u/.profile", ".profile", "/home/u/", "/home/u/", ".profile", ""},
        {"/data/", "", "/data/", "/data/", "", ""},
    };
    for (const Case& c : cases) {
        std::string path = "?", drive = "?", dir = "?", name = "?", ext = "?";
        EXPECT_EQ(frame::GETPATHCOMPONENTS(c.file, &path, &drive, &dir, &name, &ext), c.result) << c.file;
        EXPECT_EQ(path, c.path) << c.file;
        EXPECT_EQ(drive, "") << c.file;
        EXPECT_EQ(dir, c.dir) << c.file;
        EXPECT_EQ(name, c.name) << c.file;
        EXPECT_EQ(ext, c.ext) << c.file;
        EXPECT_EQ(frame::GETPATHALONE(c.file), c.path) << c.file;
    }
    EXPECT_EQ(frame::GETPATHCOMPONENTS("/a/b.c"), "b.c");
}

TEST(FileFunctionsComputer, UserNameAndMemory)
{
    char buffer[100];
    win::DWORD size = sizeof buffer;
    const bool known = win::GetUserNameA(buffer, &size);
    EXPECT_EQ(frame::GETNETUSERNAME(), known ? std::string(buffer) : std::string());

    const double load = frame::MEMORYEX(100);
    EXPECT_GE(load, 0.0);
    EXPECT_LE(load, 100.0);
    EXPECT_GT(frame::MEMORYEX(0), 0.0);
    EXPECT_LE(frame::MEMORYEX(1), frame::MEMORYEX(0));
    EXPECT_EQ(frame::MEMORYEX(2), 0.0);
    frame::SETREGCHMHELP();
}

} // namespace
