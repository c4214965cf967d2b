#include "umask_spy.h"

#include <atomic>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> g_calls{0};

mode_t systemUmask(mode_t mask)
{
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

} // namespace

// Takes the place of the C library's function in the test program.
extern "C" mode_t umask(mode_t mask) noexcept
{
    ++g_calls;
    return systemUmask(mask);
}

namespace testsupport {

int umaskCalls()
{
    return g_calls.load();
}

ScopedUmask::ScopedUmask(mode_t mask)
    : m_previous(systemUmask(mask))
{ }

ScopedUmask::~ScopedUmask()
{
    systemUmask(m_previous);
}

mode_t permissionBits(const std::filesystem::path& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

} // namespace testsupport
