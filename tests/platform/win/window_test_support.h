// Windows whose procedure records every message, their rectangles, and
// pumping Qt's loop until something has happened.
#pragma once

#include "pump_until.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace wintest {

using namespace win;

struct Recorded {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const Recorded&) const = default;
};

// The messages of the windows that share it, in the order they came. A
// handler may answer a message; otherwise DefWindowProcA does.
struct MessageLog {
    std::vector<Recorded> messages;
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;

    std::vector<Recorded> of(UINT message) const
    {
        std::vector<Recorded> found;
        std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
            [message](const Recorded& each) { return each.message == message; });
        return found;
    }
    // Message and window, for checking an order.
    std::vector<std::pair<HWND, UINT>> sequence(const std::vector<UINT>& wanted) const
    {
        std::vector<std::pair<HWND, UINT>> found;
        for (const Recorded& each : messages) {
            if (std::find(wanted.begin(), wanted.end(), each.message) != wanted.end())
                found.emplace_back(each.hwnd, each.message);
        }
        return found;
    }
};

// The log lives in the window's first extra bytes, so GWL_USERDATA stays free.
inline constexpr int kLogOffset = 0;
inline constexpr int kFreeExtraOffset = sizeof(LONG_PTR);
inline constexpr int kExtraBytes = sizeof(LONG_PTR) + 16;

inline MessageLog* logOf(HWND hwnd)
{
    return reinterpret_cast<MessageLog*>(GetWindowLongPtrA(hwnd, kLogOffset));
}

inline LRESULT recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, kLogOffset, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    MessageLog* log = logOf(hwnd);
    if (log) {
        log->messages.push_back({hwnd, message, wParam, lParam});
        if (log->handler) {
            if (auto answer = log->handler(hwnd, message, wParam, lParam))
                return *answer;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

inline constexpr const char* kClassName = "TsqRecording";
inline constexpr const char* kDblClkClassName = "TsqRecordingDblClk";
// Windows that draw on their parent's surface, as controls do.
inline constexpr const char* kParentDcClassName = "TsqParentDc";
// Windows that keep one DC.
inline constexpr const char* kOwnDcClassName = "TsqOwnDc";

// A class of recording windows with the class style; already there after the
// first test that registers it.
inline void registerRecordingClass(const char* name, UINT style)
{
    WNDCLASSA wndClass;
    wndClass.style = style;
    wndClass.lpfnWndProc = &recordingProc;
    wndClass.cbWndExtra = kExtraBytes;
    wndClass.lpszClassName = name;
    RegisterClassA(&wndClass);
}

inline void registerTestClasses()
{
    registerRecordingClass(kClassName, 0);
    registerRecordingClass(kDblClkClassName, CS_DBLCLKS);
    registerRecordingClass(kParentDcClassName, CS_PARENTDC);
    registerRecordingClass(kOwnDcClassName, CS_OWNDC);
}

// Destroys what it made when the test ends.
class Windows {
public:
    Windows() { registerTestClasses(); }
    // The logs of a test may be gone by now: the windows go without recording.
    ~Windows()
    {
        for (HWND each : m_made)
            SetWindowLongPtrA(each, kLogOffset, 0);
        for (auto each = m_made.rbegin(); each != m_made.rend(); ++each)
            DestroyWindow(*each);
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    HWND top(MessageLog& log, DWORD style = WS_OVERLAPPEDWINDOW, HWND owner = nullptr, const char* name = "")
    {
        return keep(
            CreateWindowExA(0, kClassName, name, style, 10, 20, 300, 200, owner, nullptr, nullptr, &log));
    }
    HWND child(MessageLog& log, HWND parent, int id = 0, RECT rect = {5, 6, 75, 46}, DWORD style = WS_VISIBLE,
        const char* className = kClassName)
    {
        return keep(CreateWindowExA(0, className, "", WS_CHILD | style, rect.left, rect.top,
            rect.right - rect.left, rect.bottom - rect.top, parent,
            reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, &log));
    }
    HWND keep(HWND hwnd)
    {
        if (hwnd)
            m_made.push_back(hwnd);
        return hwnd;
    }

private:
    std::vector<HWND> m_made;
};

using testsupport::pumpUntil;

// Empties the thread's queue, which all tests share.
inline void drainThreadMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) { }
}

inline RECT windowRect(HWND hwnd)
{
    RECT rect;
    EXPECT_TRUE(GetWindowRect(hwnd, &rect));
    return rect;
}

inline RECT clientRect(HWND hwnd)
{
    RECT rect;
    EXPECT_TRUE(GetClientRect(hwnd, &rect));
    return rect;
}

} // namespace wintest
