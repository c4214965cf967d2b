// What the demo programs that a driver runs under Xvfb share: a line told to
// the driver at once, and the application's message loop.
#pragma once

#include "win/message/message_loop.h"
#include "win/window.h"

#include <cstdio>
#include <string>

namespace kitdemo {

// One line on stdout, flushed: the driver reads it as it comes.
inline void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Runs the application's loop until WM_QUIT; its exit code.
inline int runMessageLoop()
{
    win::ApplicationLoopScope loop;
    win::MSG msg{};
    while (win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        win::TranslateMessage(&msg);
        win::DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace kitdemo
