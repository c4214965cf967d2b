// Pseudo-terminals standing in for serial ports in tests: the test holds the
// far end of each pair (the peer) and a settings file maps port names to the
// near ends, which the serial port opens.
#pragma once

#include "temp_dir.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace serialtest {

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        m_peer = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_peer < 0 || ::grantpt(m_peer) != 0 || ::unlockpt(m_peer) != 0)
            throw std::runtime_error("no pseudo-terminal");
        m_device = ::ptsname(m_peer);
    }
    ~PseudoTerminal()
    {
        if (m_peer >= 0)
            ::close(m_peer);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& device() const { return m_device; }
    int peer() const { return m_peer; }

    // Closes the far end: the kernel hangs the near end up, as it does a
    // serial port whose USB adapter is pulled out. No privilege needed, as
    // TIOCVHANGUP would.
    void hangUp()
    {
        if (m_peer >= 0)
            ::close(std::exchange(m_peer, -1));
    }

    // Sends bytes to the port, all of them.
    void send(const std::string& bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_peer, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n < 0 && errno == EAGAIN)
                waitFor(POLLOUT, std::chrono::seconds(10));
            else if (n < 0 && errno != EINTR)
                return;
        }
    }
    // What the port sent: everything that arrives until nothing has come for
    // `quiet` (a wait for the end of the data, not a timing).
    std::string receive(std::chrono::milliseconds quiet = std::chrono::milliseconds(200)) const
    {
        std::string bytes;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(m_peer, chunk, sizeof chunk);
            if (n > 0) {
                bytes.append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (!waitFor(POLLIN, quiet))
                return bytes;
        }
    }
    // Receives until `count` bytes came or a generous limit passed.
    std::string receiveCount(std::size_t count) const
    {
        std::string bytes;
        char chunk[4096];
        while (bytes.size() < count) {
            const ssize_t n = ::read(m_peer, chunk, std::min(sizeof chunk, count - bytes.size()));
            if (n > 0)
                bytes.append(chunk, static_cast<std::size_t>(n));
            else if ((n < 0 && errno != EAGAIN && errno != EINTR)
                || !waitFor(POLLIN, std::chrono::seconds(10)))
                break;
        }
        return bytes;
    }

private:
    int m_peer = -1;
    std::string m_device;

    bool waitFor(short events, std::chrono::milliseconds limit) const
    {
        pollfd watched{m_peer, events, 0};
        return ::poll(&watched, 1, static_cast<int>(limit.count())) > 0;
    }
};

// A settings file whose [Serial] section maps port names to devices.
class PortSettings {
public:
    PortSettings() = default;
    void map(const std::string& name, const std::string& device) { m_lines += name + "=" + device + "\n"; }
    // The file, written anew with the names mapped so far.
    std::string file() const
    {
        const std::string path = (m_dir.path() / "tessaric.ini").string();
        std::ofstream(path) << "[Serial]\n" << m_lines;
        return path;
    }

private:
    testsupport::TempDir m_dir;
    std::string m_lines;
};

// Asks `done` until it holds or a generous limit passed, with short sleeps:
// for what arrives through the kernel's pseudo-terminal buffers. A wait,
// not a timing.
inline bool waitUntil(
    const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace serialtest
