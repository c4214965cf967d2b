// Keeps the caller's window events flowing during long calls: the caller's
// hook is invoked from the calling thread, at most a few tens of milliseconds
// apart, whenever a long loop ticks.
#pragma once

#include <chrono>

namespace sondrik {

class EventPump {
public:
    using Hook = void (*)();

    EventPump() = default;
    explicit EventPump(Hook hook)
        : m_hook(hook)
        , m_last(std::chrono::steady_clock::now())
    { }

    void tick()
    {
        if (!m_hook)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last >= kInterval) {
            m_hook();
            m_last = std::chrono::steady_clock::now();
        }
    }

private:
    // Well below the 50 ms the application expects, so that a slow tick still
    // keeps within it.
    static constexpr std::chrono::milliseconds kInterval{20};

    Hook m_hook = nullptr;
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace sondrik
