// The test recorder of GDI calls: every call on a DC with its arguments and
// the device values they came to.
#include "dc_states.h"
#include "win/test/gdi_recorder.h"
#include "window_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace {

using namespace gditest;
using Texts = std::vector<std::string>;

TEST(GdiRecorder, RecordsEveryCallWithItsLogicalAndDeviceValues)
{
    Canvas canvas(40, 100);
    setYUp(canvas.dc(), 40, 100);
    test::GdiRecorder recorder(canvas.dc());
    const HBRUSH brush = CreateSolidBrush(kRed);

    const HGDIOBJ previous = SelectObject(canvas.dc(), brush);
    SetROP2(canvas.dc(), R2_XORPEN);
    Rectangle(canvas.dc(), 10, 9, 31, 20);
    SelectObject(canvas.dc(), previous);

    ASSERT_EQ(recorder.calls().size(), 4u);
    const test::GdiCallRecord& rectangle = recorder.calls()[2];
    EXPECT_EQ(rectangle.hdc, canvas.dc());
    EXPECT_EQ(rectangle.text(), "Rectangle(10,9,31,20)");
    // Logical y 9 and 20 are device rows 90 and 79.
    EXPECT_EQ(rectangle.deviceText(), "Rectangle[10,79,31,90]");
    EXPECT_EQ(recorder.calls()[1].text(), "SetROP2(7)");
    EXPECT_EQ(recorder.calls()[0].args,
        (std::vector<long long>{static_cast<long long>(reinterpret_cast<uintptr_t>(brush))}));
    EXPECT_EQ(recorder.texts({"SetROP2", "Rectangle"}), (Texts{"SetROP2(7)", "Rectangle(10,9,31,20)"}));
    EXPECT_EQ(recorder.calls("SelectObject").size(), 2u);
    DeleteObject(brush);
}

TEST(GdiRecorder, PointListsAndBlits)
{
    Canvas source(4, 4);
    Canvas canvas(10, 10);
    test::GdiRecorder recorder(canvas.dc());
    const POINT points[] = {{1, 2}, {3, 4}, {5, 2}};
    Polygon(canvas.dc(), points, 3);
    SetViewportOrgEx(canvas.dc(), 1, 1, nullptr);
    BitBlt(canvas.dc(), 0, 0, 2, 2, source.dc(), 1, 1, SRCCOPY);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 4, 0);
    EXPECT_EQ(recorder.calls("Polygon").front().text(), "Polygon(1,2,3,4,5,2)");
    const test::GdiCallRecord blit = recorder.calls("BitBlt").front();
    EXPECT_EQ(blit.args.back(), static_cast<long long>(SRCCOPY));
    EXPECT_EQ(blit.deviceText(), "BitBlt[1,1,3,3,1,1,3,3]");
    EXPECT_EQ(recorder.calls("LineTo").front().deviceText(), "LineTo[1,1,5,1]");
}

TEST(GdiRecorder, HearsAPixelGroupAsOneSetPixelVPerPoint)
{
    Canvas canvas(10, 10);
    SetViewportOrgEx(canvas.dc(), 1, 2, nullptr);
    test::GdiRecorder recorder(canvas.dc());
    const POINT points[] = {{1, 1}, {2, 1}, {40, 1}};
    const COLORREF colours[] = {kRed, kGreen, kBlue};
    EXPECT_EQ(SetPixelsV(canvas.dc(), points, colours, 3), 2);
    EXPECT_EQ(
        recorder.texts(), (Texts{"SetPixelV(1,1,255)", "SetPixelV(2,1,65280)", "SetPixelV(40,1,16711680)"}));
    EXPECT_EQ(recorder.calls()[1].deviceText(), "SetPixelV[3,3]");
    EXPECT_EQ(canvas.at(3, 3), kGreen);
}

// A pixel call on a DC nobody listens to takes a shorter way than one a
// recorder hears; both must set the same pixels and say the same, whatever
// the DC's state.
TEST(GdiRecorder, ADcHeardDrawsWhatOneUnheardDraws)
{
    constexpr int kWidth = 12;
    constexpr int kHeight = 8;
    const POINT points[] = {{0, 0}, {3, 2}, {5, 5}, {8, 3}, {11, 7}, {7, 7}, {-1, 3}, {12, 0}, {4, 100000}};

    for (const DcState& state : dcStates(kWidth, kHeight)) {
        SCOPED_TRACE(state.name);
        QImage pictures[2];
        std::vector<COLORREF> answers[2];
        for (int way = 0; way < 2; ++way) {
            pictures[way] = drawnIn(state, kWidth, kHeight, BLACKNESS, [&](HDC hdc) {
                std::optional<test::GdiRecorder> recorder;
                if (way == 1)
                    recorder.emplace(hdc);
                for (size_t i = 0; i < std::size(points); ++i) {
                    const COLORREF colour
                        = RGB(static_cast<BYTE>(40 * i), 200, static_cast<BYTE>(250 - 20 * i));
                    answers[way].push_back(SetPixel(hdc, points[i].x, points[i].y, colour));
                    answers[way].push_back(SetPixelV(hdc, points[i].x + 1, points[i].y, colour));
                }
            });
        }
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_EQ(pictures[0], pictures[1]);
    }
}

TEST(GdiRecorder, AttachesToAnyDcAndLetsGo)
{
    Canvas first(4, 4);
    Canvas second(4, 4);
    {
        test::GdiRecorder recorder;
        EXPECT_TRUE(recorder.attach(first.dc()));
        EXPECT_TRUE(recorder.attach(second.dc()));
        SetPixelV(first.dc(), 1, 1, kRed);
        GetPixel(second.dc(), 1, 1);
        EXPECT_EQ(recorder.texts(), (Texts{"SetPixelV(1,1,255)", "GetPixel(1,1)"}));
        EXPECT_EQ(recorder.calls()[1].hdc, second.dc());
        recorder.detach(first.dc());
        SetPixelV(first.dc(), 2, 2, kRed);
        EXPECT_EQ(recorder.calls().size(), 2u);
        recorder.clear();
        EXPECT_TRUE(recorder.calls().empty());
        const HDC gone = CreateCompatibleDC(nullptr);
        DeleteDC(gone);
        EXPECT_FALSE(recorder.attach(gone));
    }
    // The recorder is gone: drawing goes on unheard.
    EXPECT_TRUE(SetPixelV(second.dc(), 3, 3, kRed));
}

TEST(GdiRecorder, HearsTheDefaultEraseOfAPaintDc)
{
    using namespace wintest;
    static const HBRUSH blue = CreateSolidBrush(kBlue);
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &recordingProc;
    wndClass.cbWndExtra = kExtraBytes;
    wndClass.lpszClassName = "TsqRecordedErase";
    wndClass.hbrBackground = blue;
    RegisterClassA(&wndClass);
    Windows windows;
    MessageLog log;
    const HWND top = windows.keep(CreateWindowExA(
        0, "TsqRecordedErase", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, &log));
    test::GdiRecorder recorder;
    log.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND)
            recorder.attach(reinterpret_cast<HDC>(wParam));
        return std::nullopt;
    };
    const RECT area{10, 10, 20, 30};
    InvalidateRect(top, &area, TRUE);
    UpdateWindow(top);
    const std::vector<test::GdiCallRecord> fills = recorder.calls("FillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills.front().deviceText(), "FillRect[10,10,20,30]");
}

} // namespace
