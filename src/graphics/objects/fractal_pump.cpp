#include "graphics/objects/fractal_pump.h"

#include "win/message/message_loop.h"

namespace graphics {

std::optional<int> APPLICATIONEXECCLOSEONQUIT()
{
    // Taking each message as it is looked at, rather than looking first and
    // fetching after, cannot mistake a message that arrived in between for
    // the WM_QUIT that was looked at.
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
        if (msg.message == win::WM_QUIT)
            return static_cast<int>(msg.wParam);
        win::TranslateMessage(&msg);
        win::DispatchMessageA(&msg);
    }
    return std::nullopt;
}

} // namespace graphics
