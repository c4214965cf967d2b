#include "win/system/system_info.h"

#include "win/core/last_error.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace win {

namespace {

// The innermost living drive-type override. Only tests install overrides,
// from the GUI thread, before the code they test runs.
test::DriveTypeOverride* g_innermostOverride = nullptr;

// File-system magic numbers of statfs (linux/magic.h and the file systems'
// own headers).
constexpr long kNfs = 0x6969;
constexpr long kSmb = 0x517B;
constexpr long kCifs = 0xFF534D42;
constexpr long kSmb2 = 0xFE534D42;
constexpr long kCoda = 0x73757245;
constexpr long kAfs = 0x5346414F;
constexpr long kAfsFs = 0x6B414653;
constexpr long kNcp = 0x564C;
constexpr long kCeph = 0x00C36400;
constexpr long kV9fs = 0x01021997;
constexpr long kLustre = 0x0BD00BD0;
constexpr long kOrangeFs = 0x20030528;
constexpr long kIso9660 = 0x9660;
constexpr long kUdf = 0x15013346;
constexpr long kTmpfs = 0x01021994;
constexpr long kRamfs = 0x858458F6;
constexpr long kFuse = 0x65735546;

// The type name of the mount that holds device `device`, from
// /proc/self/mountinfo ("fuse.sshfs"); empty when not found.
std::string mountTypeOf(dev_t device)
{
    std::ifstream mountinfo("/proc/self/mountinfo");
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::string line;
    while (std::getline(mountinfo, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted)
            continue;
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos)
            continue;
        std::istringstream rest(line.substr(separator + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return {};
}

UINT fuseDriveType(const char* path)
{
    struct stat info { };
    if (::stat(path, &info) != 0)
        return DRIVE_FIXED;
    return detail::isNetworkFuseMount(mountTypeOf(info.st_dev)) ? DRIVE_REMOTE : DRIVE_FIXED;
}

UINT driveTypeOfFileSystem(long magic, const char* path)
{
    switch (magic) {
    case kNfs:
    case kSmb:
    case kCifs:
    case kSmb2:
    case kCoda:
    case kAfs:
    case kAfsFs:
    case kNcp:
    case kCeph:
    case kV9fs:
    case kLustre:
    case kOrangeFs:
        return DRIVE_REMOTE;
    case kIso9660:
    case kUdf:
        return DRIVE_CDROM;
    case kTmpfs:
    case kRamfs:
        return DRIVE_RAMDISK;
    case kFuse:
        return fuseDriveType(path);
    default:
        return DRIVE_FIXED;
    }
}

// The number of kB of a "Key:   1234 kB" line, or -1.
long long meminfoValue(std::string_view meminfo, std::string_view key)
{
    std::size_t at = 0;
    while (at < meminfo.size()) {
        const std::size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        const std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':')
            continue;
        std::string_view number = line.substr(key.size() + 1);
        number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
        long long value = -1;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value;
    }
    return -1;
}

std::string readFile(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The process's address space and what of it is not mapped yet.
void fillVirtual(MEMORYSTATUSEX& status)
{
    // 47 bits of user address space on x86-64 and most 64-bit systems.
    constexpr DWORDLONG kAddressSpace = (DWORDLONG{1} << 47) - 1;
    status.ullTotalVirtual = kAddressSpace;
    status.ullAvailVirtual = kAddressSpace;
    const std::string statm = readFile("/proc/self/statm");
    unsigned long long pages = 0;
    if (std::from_chars(statm.data(), statm.data() + statm.size(), pages).ec == std::errc()) {
        const DWORDLONG used = pages * static_cast<DWORDLONG>(::sysconf(_SC_PAGESIZE));
        status.ullAvailVirtual = used < kAddressSpace ? kAddressSpace - used : 0;
    }
}

void fillLoad(MEMORYSTATUSEX& status)
{
    if (status.ullTotalPhys == 0)
        return;
    const DWORDLONG used = status.ullTotalPhys - std::min(status.ullAvailPhys, status.ullTotalPhys);
    status.dwMemoryLoad = static_cast<DWORD>((used * 100 + status.ullTotalPhys / 2) / status.ullTotalPhys);
}

} // namespace

UINT GetDriveTypeA(LPCSTR path)
{
    const std::string text = path && *path ? path : ".";
    for (const test::DriveTypeOverride* o = g_innermostOverride; o; o = o->previous()) {
        if (o->covers(text))
            return o->type();
    }
    struct statfs info { };
    if (::statfs(text.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DRIVE_NO_ROOT_DIR : DRIVE_UNKNOWN;
    return driveTypeOfFileSystem(static_cast<long>(info.f_type), text.c_str());
}

BOOL GetUserNameA(LPSTR buffer, DWORD* size)
{
    if (!size)
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> scratch(static_cast<std::size_t>(bufferSize > 0 ? bufferSize : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, scratch.data(), scratch.size(), &found) != 0 || !found
        || !found->pw_name || !*found->pw_name)
        return FALSE;
    const std::size_t length = std::strlen(found->pw_name);
    if (!buffer || *size < length + 1) {
        *size = static_cast<DWORD>(length + 1);
        return detail::failWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    }
    std::memcpy(buffer, found->pw_name, length + 1);
    *size = static_cast<DWORD>(length + 1);
    return TRUE;
}

namespace detail {

bool isNetworkFuseMount(std::string_view mountType)
{
    static constexpr std::string_view network[] = {"sshfs", "rclone", "s3fs", "gcsfuse", "curlftpfs",
        "smbnetfs", "glusterfs", "ceph-fuse", "davfs", "httpfs", "webdavfs", "afpfs"};
    const std::size_t dot = mountType.find('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view subtype = mountType.substr(dot + 1);
    return std::find(std::begin(network), std::end(network), subtype) != std::end(network);
}

BOOL memoryStatusFromMeminfo(std::string_view meminfo, MEMORYSTATUSEX& status)
{
    const long long total = meminfoValue(meminfo, "MemTotal");
    if (total <= 0)
        return FALSE;
    long long available = meminfoValue(meminfo, "MemAvailable");
    if (available < 0) {
        // Kernels before 3.14 lack MemAvailable: free memory plus caches.
        available = std::max(0LL, meminfoValue(meminfo, "MemFree"))
            + std::max(0LL, meminfoValue(meminfo, "Buffers"))
            + std::max(0LL, meminfoValue(meminfo, "Cached"));
    }
    const long long swapTotal = std::max(0LL, meminfoValue(meminfo, "SwapTotal"));
    const long long swapFree = std::max(0LL, meminfoValue(meminfo, "SwapFree"));
    constexpr DWORDLONG kKiB = 1024;
    status.ullTotalPhys = static_cast<DWORDLONG>(total) * kKiB;
    status.ullAvailPhys = std::min(static_cast<DWORDLONG>(available) * kKiB, status.ullTotalPhys);
    status.ullTotalPageFile = status.ullTotalPhys + static_cast<DWORDLONG>(swapTotal) * kKiB;
    status.ullAvailPageFile = status.ullAvailPhys + static_cast<DWORDLONG>(swapFree) * kKiB;
    fillLoad(status);
    return TRUE;
}

} // namespace detail

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status)
{
    if (!status || status->dwLength != sizeof(MEMORYSTATUSEX))
        return detail::failWith(ERROR_INVALID_PARAMETER, FALSE);
    MEMORYSTATUSEX result;
    if (!detail::memoryStatusFromMeminfo(readFile("/proc/meminfo"), result)) {
        struct sysinfo info { };
        if (::sysinfo(&info) != 0)
            return FALSE;
        const DWORDLONG unit = info.mem_unit ? info.mem_unit : 1;
        result.ullTotalPhys = info.totalram * unit;
        result.ullAvailPhys = (info.freeram + info.bufferram) * unit;
        result.ullTotalPageFile = (info.totalram + info.totalswap) * unit;
        result.ullAvailPageFile = (info.freeram + info.bufferram + info.freeswap) * unit;
        fillLoad(result);
    }
    fillVirtual(result);
    *status = result;
    return TRUE;
}

namespace test {

DriveTypeOverride::DriveTypeOverride(std::string prefix, UINT type)
    : m_prefix(std::move(prefix))
    , m_type(type)
    , m_previous(g_innermostOverride)
{
    while (m_prefix.size() > 1 && m_prefix.back() == '/')
        m_prefix.pop_back();
    g_innermostOverride = this;
}

DriveTypeOverride::~DriveTypeOverride()
{
    if (g_innermostOverride == this) {
        g_innermostOverride = m_previous;
        return;
    }
    for (DriveTypeOverride* o = g_innermostOverride; o; o = o->m_previous) {
        if (o->m_previous == this) {
            o->m_previous = m_previous;
            return;
        }
    }
}

bool DriveTypeOverride::covers(std::string_view path) const
{
    if (path.substr(0, m_prefix.size()) != m_prefix)
        return false;
    return path.size() == m_prefix.size() || m_prefix == "/" || path[m_prefix.size()] == '/';
}

} // namespace test

} // namespace win
