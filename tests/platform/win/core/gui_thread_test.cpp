// The layer's entry points refuse other threads than the GUI thread, in every
// build: they fail with ERROR_INVALID_THREAD_ID and leave Qt and the layer's
// state alone. The calls that are meant for any thread work there.
#include "gdi_test_support.h"
#include "thread_test_support.h"
#include "win/controls/tooltips.h"
#include "win/core/last_error.h"
#include "win/message/timers.h"
#include "win/message/wait_message.h"
#include "win/resources/cursors.h"
#include "win/resources/icons.h"
#include "win/system/code_pages.h"
#include "win/system/profile.h"
#include "win/system/sound.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace wintest;

// What Qt says while it lives: a call that reaches Qt from the wrong thread
// makes Qt warn, when it does not crash.
class QtMessages {
public:
    QtMessages() { m_previous = qInstallMessageHandler(&QtMessages::record); }
    ~QtMessages() { qInstallMessageHandler(m_previous); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    static std::vector<std::string> taken()
    {
        const std::lock_guard lock(s_mutex);
        return std::exchange(s_messages, {});
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard lock(s_mutex);
        s_messages.push_back(message.toStdString());
    }

    QtMessageHandler m_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline std::vector<std::string> s_messages;
};

// One entry point called with handles the GUI thread made; true when it gave
// its failure value.
struct EntryPoint {
    std::string name;
    std::function<bool()> failed;
};

struct Outcome {
    bool failed = false;
    DWORD error = ERROR_SUCCESS;
};

// Runs every entry point on a thread of its own, starting each with a clear
// last error.
std::vector<Outcome> callOnAnotherThread(const std::vector<EntryPoint>& entryPoints)
{
    const threadtest::HangGuard guard("a call of the layer from another thread did not return");
    std::vector<Outcome> outcomes;
    std::thread other([&] {
        for (const EntryPoint& each : entryPoints) {
            SetLastError(ERROR_SUCCESS);
            const bool failed = each.failed();
            outcomes.push_back({failed, GetLastError()});
        }
    });
    other.join();
    return outcomes;
}

TEST(GuiThread, EveryConcernRefusesAnotherThreadWithoutTouchingQt)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW, nullptr, "title");
    gditest::Canvas canvas(8, 8);
    const HDC dc = canvas.dc();
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HRGN region = CreateRectRgn(0, 0, 4, 4);
    const RECT rect{0, 0, 4, 4};
    LOGFONTA logFont;
    WNDCLASSA newClass;
    newClass.lpfnWndProc = &DefWindowProcA;
    newClass.lpszClassName = "TsqMadeOffTheGuiThread";
    MSG msg;
    msg.hwnd = top;
    msg.message = WM_USER;
    PAINTSTRUCT paint;
    RECT outer;

    const std::vector<EntryPoint> entryPoints = {
        // Windows
        {"CreateWindowExA",
            [&] {
                return !CreateWindowExA(
                    0, kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr, nullptr, &log);
            }},
        {"RegisterClassA", [&] { return RegisterClassA(&newClass) == 0; }},
        {"IsWindow", [&] { return !IsWindow(top); }},
        {"ShowWindow", [&] { return !ShowWindow(top, SW_SHOW); }},
        {"SetWindowTextA", [&] { return !SetWindowTextA(top, "changed"); }},
        {"SetWindowLongA", [&] { return SetWindowLongA(top, GWL_USERDATA, 7) == 0; }},
        {"GetWindowRect", [&] { return !GetWindowRect(top, &outer); }},
        {"MoveWindow", [&] { return !MoveWindow(top, 1, 2, 30, 40, TRUE); }},
        {"DefWindowProcA", [&] { return DefWindowProcA(top, WM_GETTEXTLENGTH, 0, 0) == 0; }},
        {"CallWindowProcA",
            [&] { return CallWindowProcA(&DefWindowProcA, top, WM_GETTEXTLENGTH, 0, 0) == 0; }},
        {"DestroyWindow", [&] { return !DestroyWindow(top); }},
        // Messages and timers
        {"PeekMessageA", [&] { return !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); }},
        {"GetMessageA", [&] { return GetMessageA(&msg, nullptr, 0, 0) == -1; }},
        {"DispatchMessageA", [&] { return DispatchMessageA(&msg) == 0; }},
        {"WaitMessage", [&] { return !WaitMessage(); }},
        {"SetTimer", [&] { return SetTimer(top, 1, 10, nullptr) == 0; }},
        // The paint cycle and window DCs
        {"InvalidateRect", [&] { return !InvalidateRect(top, nullptr, TRUE); }},
        {"UpdateWindow", [&] { return !UpdateWindow(top); }},
        {"BeginPaint", [&] { return !BeginPaint(top, &paint); }},
        {"GetDC", [&] { return !GetDC(top); }},
        // GDI
        {"CreateSolidBrush", [&] { return !CreateSolidBrush(RGB(4, 5, 6)); }},
        {"CreateCompatibleDC", [&] { return !CreateCompatibleDC(nullptr); }},
        {"GetStockObject", [&] { return !GetStockObject(BLACK_PEN); }},
        {"SelectObject", [&] { return !SelectObject(dc, brush); }},
        {"SetPixelV", [&] { return !SetPixelV(dc, 1, 1, RGB(9, 9, 9)); }},
        {"GetPixel", [&] { return GetPixel(dc, 1, 1) == CLR_INVALID; }},
        {"FillRect", [&] { return FillRect(dc, &rect, brush) == 0; }},
        {"BitBlt", [&] { return !BitBlt(dc, 0, 0, 2, 2, dc, 4, 4, SRCCOPY); }},
        {"SetMapMode", [&] { return SetMapMode(dc, MM_LOMETRIC) == 0; }},
        {"CreateRectRgn", [&] { return !CreateRectRgn(0, 0, 1, 1); }},
        {"CombineRgn", [&] { return CombineRgn(region, region, region, RGN_OR) == ERROR; }},
        {"CreateFontIndirectA", [&] { return !CreateFontIndirectA(&logFont); }},
        {"TextOutA", [&] { return !TextOutA(dc, 0, 0, "x", 1); }},
        {"SetTextAlign", [&] { return SetTextAlign(dc, TA_BOTTOM) == GDI_ERROR; }},
        {"DeleteObject", [&] { return !DeleteObject(brush); }},
        // Resources, controls, system
        {"LoadIconA", [&] { return !LoadIconA(nullptr, IDI_APPLICATION); }},
        {"LoadCursorA", [&] { return !LoadCursorA(nullptr, IDC_ARROW); }},
        {"SetToolTipTextA", [&] { return !SetToolTipTextA(top, "tip"); }},
        {"GetSystemMetrics", [&] { return GetSystemMetrics(SM_CXSCREEN) == 0; }},
        {"GetSysColorBrush", [&] { return !GetSysColorBrush(COLOR_WINDOW); }},
        {"MessageBeep", [&] { return !MessageBeep(MB_OK); }},
    };
    const QtMessages qtMessages;
    const std::vector<Outcome> outcomes = callOnAnotherThread(entryPoints);

    for (std::size_t i = 0; i < entryPoints.size(); ++i) {
        SCOPED_TRACE(entryPoints[i].name);
        EXPECT_TRUE(outcomes[i].failed);
        EXPECT_EQ(outcomes[i].error, ERROR_INVALID_THREAD_ID);
    }
    EXPECT_EQ(QtMessages::taken(), std::vector<std::string>());
    // Nothing changed behind the GUI thread's back.
    char text[16] = {};
    GetWindowTextA(top, text, sizeof text);
    EXPECT_STREQ(text, "title");
    EXPECT_EQ(GetWindowLongA(top, GWL_USERDATA), 0);
    EXPECT_FALSE(IsWindowVisible(top));
    EXPECT_EQ(GetPixel(dc, 1, 1), gditest::kWhite);
    EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_TRUE(log.of(WM_CREATE).size() == 1 && log.of(WM_USER).empty());
    DeleteObject(brush);
    DeleteObject(region);
}

TEST(GuiThread, TheCallsMeantForAnyThreadWorkThere)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const char16_t expectedWide[] = u"\u00e4b";
    char16_t wide[8] = {};
    char value[16] = {};
    int converted = 0;
    DWORD copied = 0;
    COLORREF color = 0;
    BOOL posted = FALSE;
    DWORD otherThreadsError = 0;

    SetLastError(ERROR_FILE_NOT_FOUND);
    std::thread other([&] {
        SetLastError(ERROR_ACCESS_DENIED);
        converted = MultiByteToWideChar(CP_UTF8, 0,
            "\xC3\xA4"
            "b",
            -1, wide, 8);
        copied
            = GetPrivateProfileStringA("none", "key", "fallback", value, sizeof value, "/nonexistent/x.ini");
        color = GetSysColor(COLOR_WINDOW);
        posted = PostMessageA(top, WM_USER, 5, 0);
        otherThreadsError = GetLastError();
    });
    other.join();

    EXPECT_EQ(converted, 3);
    EXPECT_EQ(std::u16string(wide), std::u16string(expectedWide));
    EXPECT_EQ(copied, 8U);
    EXPECT_STREQ(value, "fallback");
    EXPECT_EQ(color, GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(posted);
    EXPECT_TRUE(pumpUntil([&] { return !log.of(WM_USER).empty(); }));
    // Each thread has its own last error.
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(otherThreadsError, ERROR_INVALID_THREAD_ID);
}

} // namespace
