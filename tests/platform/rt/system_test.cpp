// What the runtime tells of the system and the program: the operating system
// as the about box shows it, and the program's folder.
#include "rt/system.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/utsname.h>

namespace {

TEST(RtSystem, OsIsNameReleaseAndMachine)
{
    struct utsname names { };
    ASSERT_EQ(::uname(&names), 0);
    const std::string os = rt::OS();
    EXPECT_EQ(os, std::string(names.sysname) + " " + names.release + " " + names.machine);
    EXPECT_TRUE(std::regex_match(os, std::regex(R"(\S+ \S+ \S+)"))) << os;
}

TEST(RtSystem, WorkDirIsTheProgramsFolderWithItsSlash)
{
    const std::string folder = rt::WorkDir();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(
        std::filesystem::equivalent(folder, std::filesystem::canonical("/proc/self/exe").parent_path()));
}

} // namespace
