// What the program asks the system about the computer: drive types, the
// user's name, memory.
#pragma once

#include "win/core/basic_types.h"

#include <string>
#include <string_view>

namespace win {

using DWORDLONG = uint64_t;

inline constexpr UINT DRIVE_UNKNOWN = 0;
inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;
inline constexpr UINT DRIVE_RAMDISK = 6;

// The type of the file system that holds `path` (any path, not only a
// root): network file systems (NFS, SMB/CIFS, sshfs and other network FUSE
// mounts, AFS, Ceph, 9P, ...) DRIVE_REMOTE; ISO 9660 and UDF DRIVE_CDROM;
// tmpfs and ramfs DRIVE_RAMDISK; everything else DRIVE_FIXED. A path that
// does not exist gives DRIVE_NO_ROOT_DIR; one that cannot be examined for
// another reason DRIVE_UNKNOWN. A null path asks for the current folder.
UINT GetDriveTypeA(LPCSTR path);

// The login name of the user the program runs as. `size` holds the buffer's
// size in bytes and receives the name's length with its terminating zero;
// FALSE, with `size` set to the length needed, when the buffer is too small
// (ERROR_INSUFFICIENT_BUFFER) or no name can be found.
BOOL GetUserNameA(LPSTR buffer, DWORD* size);

struct MEMORYSTATUSEX {
    DWORD dwLength = sizeof(MEMORYSTATUSEX);
    DWORD dwMemoryLoad = 0; // percent of physical memory in use
    DWORDLONG ullTotalPhys = 0;
    DWORDLONG ullAvailPhys = 0;
    DWORDLONG ullTotalPageFile = 0; // memory plus swap
    DWORDLONG ullAvailPageFile = 0;
    DWORDLONG ullTotalVirtual = 0; // the process's address space
    DWORDLONG ullAvailVirtual = 0;
    DWORDLONG ullAvailExtendedVirtual = 0;
};

// From /proc/meminfo (sysinfo when it cannot be read). FALSE when dwLength
// is not the structure's size.
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

namespace detail {

// Whether a mount type of /proc/self/mountinfo ("fuse.sshfs") is a FUSE file
// system that reaches another computer.
bool isNetworkFuseMount(std::string_view mountType);

// The memory figures of a /proc/meminfo text; FALSE when MemTotal is missing.
BOOL memoryStatusFromMeminfo(std::string_view meminfo, MEMORYSTATUSEX& status);

} // namespace detail

namespace test {

// While it lives, GetDriveTypeA answers `type` for `prefix` and every path
// below it (whole names only: "/srv/share" covers "/srv/share/x" but not
// "/srv/shared"), whether the path exists or not, so that start-up tests can
// pretend the program lies on a network share. The innermost living
// override that covers a path wins.
class DriveTypeOverride {
public:
    DriveTypeOverride(std::string prefix, UINT type);
    ~DriveTypeOverride();
    DriveTypeOverride(const DriveTypeOverride&) = delete;
    DriveTypeOverride& operator=(const DriveTypeOverride&) = delete;

    bool covers(std::string_view path) const;
    UINT type() const { return m_type; }
    const DriveTypeOverride* previous() const { return m_previous; }

private:
    std::string m_prefix;
    UINT m_type;
    DriveTypeOverride* m_previous = nullptr;
};

} // namespace test

} // namespace win
