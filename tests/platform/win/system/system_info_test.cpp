#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/system/system_info.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The drive type each file-system name of /proc/self/mounts must give.
std::map<std::string, win::UINT> expectedTypes()
{
    return {{"tmpfs", win::DRIVE_RAMDISK}, {"ramfs", win::DRIVE_RAMDISK}, {"ext4", win::DRIVE_FIXED},
        {"ext3", win::DRIVE_FIXED}, {"xfs", win::DRIVE_FIXED}, {"btrfs", win::DRIVE_FIXED},
        {"overlay", win::DRIVE_FIXED}, {"proc", win::DRIVE_FIXED}, {"nfs", win::DRIVE_REMOTE},
        {"nfs4", win::DRIVE_REMOTE}, {"cifs", win::DRIVE_REMOTE}, {"smb3", win::DRIVE_REMOTE},
        {"fuse.sshfs", win::DRIVE_REMOTE}, {"iso9660", win::DRIVE_CDROM}, {"udf", win::DRIVE_CDROM}};
}

TEST(WinSystemInfo, DriveTypesFollowTheMountedFileSystems)
{
    // The mount table is read independently of statfs; the last mount on a
    // point is the one that shows.
    std::ifstream mounts("/proc/self/mounts");
    std::map<std::string, std::string> typeOfMountPoint;
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        fields >> device >> point >> type;
        if (point.find('\\') == std::string::npos)
            typeOfMountPoint[point] = type;
    }
    const auto expected = expectedTypes();
    int checked = 0;
    for (const auto& [point, type] : typeOfMountPoint) {
        const auto wanted = expected.find(type);
        if (wanted == expected.end() || ::access(point.c_str(), X_OK) != 0)
            continue;
        EXPECT_EQ(win::GetDriveTypeA(point.c_str()), wanted->second) << point << " (" << type << ")";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(WinSystemInfo, NetworkFuseMounts)
{
    EXPECT_TRUE(win::detail::isNetworkFuseMount("fuse.sshfs"));
    EXPECT_TRUE(win::detail::isNetworkFuseMount("fuse.rclone"));
    EXPECT_FALSE(win::detail::isNetworkFuseMount("fuse.ntfs-3g"));
    EXPECT_FALSE(win::detail::isNetworkFuseMount("fuseblk"));
    EXPECT_FALSE(win::detail::isNetworkFuseMount("sshfs"));
}

TEST(WinSystemInfo, AMissingPathHasNoRoot)
{
    const testsupport::TempDir dir;
    EXPECT_EQ(win::GetDriveTypeA((dir.path() / "missing/folder").c_str()), win::DRIVE_NO_ROOT_DIR);
    EXPECT_NE(win::GetDriveTypeA(dir.path().c_str()), win::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(win::GetDriveTypeA(nullptr), win::GetDriveTypeA("."));
}

TEST(WinSystemInfo, OverridesCoverWholeNamesAndNest)
{
    const win::UINT real = win::GetDriveTypeA("/");
    {
        const win::test::DriveTypeOverride share("/srv/share/", win::DRIVE_REMOTE);
        EXPECT_EQ(win::GetDriveTypeA("/srv/share"), win::DRIVE_REMOTE);
        EXPECT_EQ(win::GetDriveTypeA("/srv/share/prog/"), win::DRIVE_REMOTE);
        EXPECT_EQ(win::GetDriveTypeA("/srv/shared"), win::DRIVE_NO_ROOT_DIR);
        {
            const win::test::DriveTypeOverride disc("/srv/share/disc", win::DRIVE_CDROM);
            EXPECT_EQ(win::GetDriveTypeA("/srv/share/disc/x"), win::DRIVE_CDROM);
            EXPECT_EQ(win::GetDriveTypeA("/srv/share/prog"), win::DRIVE_REMOTE);
        }
        EXPECT_EQ(win::GetDriveTypeA("/srv/share/disc/x"), win::DRIVE_REMOTE);
        const win::test::DriveTypeOverride root("/", win::DRIVE_UNKNOWN);
        EXPECT_EQ(win::GetDriveTypeA("/usr"), win::DRIVE_UNKNOWN);
    }
    EXPECT_EQ(win::GetDriveTypeA("/srv/share/prog/"), win::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(win::GetDriveTypeA("/"), real);
}

TEST(WinSystemInfo, UserNameIsTheLoginName)
{
    const passwd* entry = ::getpwuid(::geteuid());
    if (!entry)
        GTEST_SKIP() << "the user has no password entry";
    const std::string login = entry->pw_name;

    char buffer[256];
    win::DWORD size = sizeof buffer;
    ASSERT_TRUE(win::GetUserNameA(buffer, &size));
    EXPECT_EQ(std::string(buffer), login);
    EXPECT_EQ(size, login.size() + 1);

    char tiny[1];
    size = sizeof tiny;
    win::SetLastError(win::ERROR_SUCCESS);
    EXPECT_FALSE(win::GetUserNameA(tiny, &size));
    EXPECT_EQ(size, login.size() + 1);
    EXPECT_EQ(win::GetLastError(), win::ERROR_INSUFFICIENT_BUFFER);
}

TEST(WinSystemInfo, MemoryFiguresFromMeminfo)
{
    const char* meminfo = "MemTotal:        8000000 kB\n"
                          "MemFree:          500000 kB\n"
                          "MemAvailable:    2000000 kB\n"
                          "SwapTotal:       1000000 kB\n"
                          "SwapFree:         250000 kB\n";
    win::MEMORYSTATUSEX status;
    ASSERT_TRUE(win::detail::memoryStatusFromMeminfo(meminfo, status));
    EXPECT_EQ(status.ullTotalPhys, 8000000ull * 1024);
    EXPECT_EQ(status.ullAvailPhys, 2000000ull * 1024);
    EXPECT_EQ(status.dwMemoryLoad, 75u);
    EXPECT_EQ(status.ullTotalPageFile, 9000000ull * 1024);
    EXPECT_EQ(status.ullAvailPageFile, 2250000ull * 1024);

    // Old kernels: free memory plus buffers and caches.
    const char* old = "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 150 kB\n";
    ASSERT_TRUE(win::detail::memoryStatusFromMeminfo(old, status));
    EXPECT_EQ(status.ullAvailPhys, 300ull * 1024);
    EXPECT_EQ(status.dwMemoryLoad, 70u);

    EXPECT_FALSE(win::detail::memoryStatusFromMeminfo("MemFree: 100 kB\n", status));
}

TEST(WinSystemInfo, MemoryStatusOfThisComputer)
{
    win::MEMORYSTATUSEX status;
    ASSERT_TRUE(win::GlobalMemoryStatusEx(&status));
    EXPECT_GT(status.ullTotalPhys, 0u);
    EXPECT_LE(status.ullAvailPhys, status.ullTotalPhys);
    EXPECT_LE(status.dwMemoryLoad, 100u);
    EXPECT_LE(status.ullAvailVirtual, status.ullTotalVirtual);

    status.dwLength = 0;
    EXPECT_FALSE(win::GlobalMemoryStatusEx(&status));
}

} // namespace
