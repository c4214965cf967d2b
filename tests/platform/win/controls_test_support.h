// A parent window for the standard controls: its class paints it green, its
// procedure records every message and may answer them, and its surface is
// what the controls draw on.
#pragma once

#include "gdi_test_support.h"
#include "win/controls/standard_controls.h"
#include "win/system/system_colors.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "window_test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>

namespace controlstest {

using namespace gditest;
using namespace wintest;

inline constexpr const char* kParentClass = "TsqControlParent";
inline constexpr COLORREF kParentColor = RGB(0, 160, 0);

inline COLORREF sysColor(int index)
{
    return GetSysColor(index);
}

// Lets Qt run a number of times without waiting: enough for the paint cycle
// to reach every window, with no clock involved.
inline void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A WM_COMMAND notification: the control's id, the code and the control.
struct Notification {
    WORD id = 0;
    WORD code = 0;
    HWND from = nullptr;
    bool operator==(const Notification&) const = default;
};

inline void PrintTo(const Notification& each, std::ostream* out)
{
    *out << "{id " << each.id << ", code " << each.code << "}";
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wndClass;
        wndClass.lpfnWndProc = &recordingProc;
        wndClass.cbWndExtra = kExtraBytes;
        wndClass.lpszClassName = kParentClass;
        // A class brush lives as long as the program, as on Windows.
        static const HBRUSH green = CreateSolidBrush(kParentColor);
        wndClass.hbrBackground = green;
        RegisterClassA(&wndClass);
        parent = windows.keep(CreateWindowExA(0, kParentClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20,
            320, 240, nullptr, nullptr, nullptr, &log));
        ASSERT_NE(parent, nullptr);
    }

    HWND control(const char* className, const char* text, DWORD style, RECT rect, int id = 0)
    {
        return windows.keep(CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left,
            rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
            reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr));
    }

    // The parent's pixels, which the controls draw on.
    COLORREF at(int x, int y) const { return surfaceAt(parent, x, y); }

    // How many pixels of the rectangle have each of the colours; the rest
    // under "other".
    struct Census {
        int matching = 0;
        int other = 0;
    };
    Census count(const RECT& rect, std::initializer_list<COLORREF> colors) const
    {
        Census census;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF pixel = at(x, y);
                const bool listed = std::find(colors.begin(), colors.end(), pixel) != colors.end();
                listed ? ++census.matching : ++census.other;
            }
        }
        return census;
    }
    int countOf(const RECT& rect, COLORREF color) const { return count(rect, {color}).matching; }

    // Paints the control anew now, over what the parent shows.
    void repaintNow(HWND hwnd)
    {
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }

    // The WM_COMMAND notifications the parent got.
    std::vector<Notification> notifications() const
    {
        std::vector<Notification> found;
        for (const Recorded& each : log.of(WM_COMMAND))
            found.push_back({LOWORD(each.wParam), HIWORD(each.wParam), reinterpret_cast<HWND>(each.lParam)});
        return found;
    }

    Windows windows;
    MessageLog log;
    HWND parent = nullptr;
};

} // namespace controlstest
