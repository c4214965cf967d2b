// Threads in tests: a guard that turns a hang into a failure, and looks at
// the process's threads and their scheduler state.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace threadtest {

// Ends the test program with a message when the scope does not end within
// `limit`: a deadlock fails the suite instead of stopping it. The limit is a
// safety net far above the time the work takes, not a timing.
class HangGuard {
public:
    explicit HangGuard(std::string what, std::chrono::seconds limit = std::chrono::seconds(30))
        : m_watch([this, what = std::move(what), limit] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; })) {
                std::fprintf(stderr, "Hung: %s.\n", what.c_str());
                std::fflush(stderr);
                std::abort();
            }
        })
    { }
    ~HangGuard()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_watch.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

// The threads of this process, by id.
inline std::set<std::string> threads()
{
    std::set<std::string> ids;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.')
                ids.insert(entry->d_name);
        ::closedir(dir);
    }
    return ids;
}

// The scheduler's state of a thread of this process: 'S' while it sleeps in
// a wait, '?' when it is gone.
inline char stateOf(const std::string& thread)
{
    std::ifstream stat("/proc/self/task/" + thread + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t name = text.rfind(')');
    return name == std::string::npos || name + 2 >= text.size() ? '?' : text[name + 2];
}

} // namespace threadtest
