// The message pump of a fractal drawing: every pending window message is
// processed, then the drawing goes on. WM_QUIT does not end the program from
// inside a drawing: it is taken out of the queue and its exit code handed
// back, so that the drawing can end, unwind, and post it again for the
// application's loop.
#pragma once

#include <chrono>
#include <optional>

namespace graphics {

// Processes the pending messages; the exit code of a WM_QUIT that was
// waiting, which is then no longer in the queue.
std::optional<int> APPLICATIONEXECCLOSEONQUIT();

// When a drawing that processes messages runs its pump. Asking the window
// layer whether anything waits means running Qt's event loop once, which
// costs far more than painting a pixel, and every run lets the window show
// the picture so far, which costs it a copy of its surface when the drawing
// paints on. So the clock decides: the pump runs after the first painted
// pixel, and then after the first painted pixel once 25 ms have passed since
// it last ran, 40 times a second, which keeps the window as responsive as
// the eye can tell. Even the clock costs more than a pixel on some machines,
// so it is read at every 32nd painted pixel only.
class FractalPumpGate {
public:
    bool due()
    {
        if (!m_ran)
            return true;
        if (++m_sinceLook < kPixelsPerLook)
            return false;
        m_sinceLook = 0;
        return std::chrono::steady_clock::now() - m_last >= kInterval;
    }
    void ran()
    {
        m_ran = true;
        m_sinceLook = 0;
        m_last = std::chrono::steady_clock::now();
    }

private:
    static constexpr std::chrono::microseconds kInterval{25000};
    static constexpr int kPixelsPerLook = 32;
    bool m_ran = false;
    int m_sinceLook = 0;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace graphics
