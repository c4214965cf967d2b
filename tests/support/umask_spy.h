// Counts the calls of umask() made by the code under test. Reading the mask
// by setting it and back races with every other thread that creates files,
// so file-writing code must never call it. Link umask_spy.cpp into the test
// program: its umask() takes the place of the C library's.
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace testsupport {

// umask() calls since the program started.
int umaskCalls();

// Sets the mask without being counted; returns the previous one. Restores
// the previous mask when the object goes out of scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// The permission bits of a file, as a new one gets them less the umask;
// 07777 (never a result of the umask) when the file cannot be examined.
mode_t permissionBits(const std::filesystem::path& path);

} // namespace testsupport
