// What GDI's failures leave as the last error: a DC or object that is none,
// a selection that cannot be made, an object that cannot be made.
#include "gdi_test_support.h"
#include "win/core/last_error.h"
#include "window_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace gditest;

struct Failure {
    std::string name;
    // Calls GDI; true when the call gave its failure value.
    std::function<bool()> failed;
    DWORD error;
};

TEST(GdiErrors, EachFailureSaysWhy)
{
    wintest::Windows windows;
    wintest::MessageLog log;
    const HWND top = windows.top(log);
    Canvas canvas(8, 8);
    Canvas other(8, 8);
    const HDC dc = canvas.dc();
    const HDC windowDc = GetDC(top);
    const HDC goneDc = CreateCompatibleDC(nullptr);
    DeleteDC(goneDc);
    const HBRUSH goneBrush = CreateSolidBrush(kRed);
    DeleteObject(goneBrush);
    const HBITMAP goneBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    DeleteObject(goneBitmap);
    const HRGN region = CreateRectRgn(0, 0, 4, 4);
    const HRGN goneRegion = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(goneRegion);
    const HBRUSH brush = CreateSolidBrush(kBlue);
    const RECT rect{0, 0, 4, 4};
    char tooSmall[1];

    const std::vector<Failure> failures = {
        // A DC that is none
        {"FillRect on a deleted DC", [&] { return FillRect(goneDc, &rect, brush) == 0; },
            ERROR_INVALID_HANDLE},
        {"SetPixelV without a DC", [&] { return !SetPixelV(nullptr, 0, 0, kRed); }, ERROR_INVALID_HANDLE},
        {"CreateCompatibleDC of a deleted DC", [&] { return !CreateCompatibleDC(goneDc); },
            ERROR_INVALID_HANDLE},
        {"DeleteDC twice", [&] { return !DeleteDC(goneDc); }, ERROR_INVALID_HANDLE},
        {"CreateCompatibleBitmap for a deleted DC", [&] { return !CreateCompatibleBitmap(goneDc, 2, 2); },
            ERROR_INVALID_HANDLE},
        // An object that is none
        {"SelectObject of a deleted brush", [&] { return !SelectObject(dc, goneBrush); },
            ERROR_INVALID_HANDLE},
        {"DeleteObject twice", [&] { return !DeleteObject(goneBrush); }, ERROR_INVALID_HANDLE},
        {"GetObjectType of a deleted region", [&] { return GetObjectType(goneRegion) == 0; },
            ERROR_INVALID_HANDLE},
        {"CreatePatternBrush of a deleted bitmap", [&] { return !CreatePatternBrush(goneBitmap); },
            ERROR_INVALID_HANDLE},
        {"CombineRgn into a deleted region",
            [&] { return CombineRgn(goneRegion, region, region, RGN_OR) == ERROR; }, ERROR_INVALID_HANDLE},
        {"FillRgn with a deleted brush", [&] { return !FillRgn(dc, region, goneBrush); },
            ERROR_INVALID_HANDLE},
        // A selection that cannot be made
        {"a bitmap into a window DC", [&] { return !SelectObject(windowDc, canvas.bitmap()); },
            ERROR_INVALID_PARAMETER},
        {"a bitmap another DC holds", [&] { return !SelectObject(other.dc(), canvas.bitmap()); },
            ERROR_INVALID_PARAMETER},
        {"deleting a selected bitmap", [&] { return !DeleteObject(canvas.bitmap()); },
            ERROR_INVALID_PARAMETER},
        {"a background mode that is none", [&] { return SetBkMode(dc, 7) == 0; }, ERROR_INVALID_PARAMETER},
        {"restoring a state never saved", [&] { return !RestoreDC(dc, 5); }, ERROR_INVALID_PARAMETER},
        {"a clip mode that is none", [&] { return ExtSelectClipRgn(dc, region, 99) == ERROR; },
            ERROR_INVALID_PARAMETER},
        {"GetObjectA into a buffer too small",
            [&] { return GetObjectA(brush, sizeof tooSmall, tooSmall) == 0; }, ERROR_INSUFFICIENT_BUFFER},
        // An object that cannot be made
        {"a bitmap of negative width", [&] { return !CreateBitmap(-1, 5, 1, 32, nullptr); },
            ERROR_INVALID_PARAMETER},
        {"a bitmap of 8 bits per pixel", [&] { return !CreateBitmap(4, 4, 1, 8, nullptr); },
            ERROR_INVALID_PARAMETER},
        {"a bitmap of 2^28 pixels", [&] { return !CreateCompatibleBitmap(dc, 1 << 14, 1 << 14); },
            ERROR_NOT_ENOUGH_MEMORY},
        {"a hatch that is none", [&] { return !CreateHatchBrush(99, kRed); }, ERROR_INVALID_PARAMETER},
        {"a font without description", [&] { return !CreateFontIndirectA(nullptr); },
            ERROR_INVALID_PARAMETER},
        {"a combination that is none", [&] { return CombineRgn(region, region, region, 99) == ERROR; },
            ERROR_INVALID_PARAMETER},
    };
    for (const Failure& each : failures) {
        SCOPED_TRACE(each.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_TRUE(each.failed());
        EXPECT_EQ(GetLastError(), each.error);
    }

    // Successes leave the last error as it was.
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_NE(FillRect(dc, &rect, brush), 0);
    EXPECT_NE(CombineRgn(region, region, nullptr, RGN_COPY), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    ReleaseDC(top, windowDc);
    DeleteObject(region);
    DeleteObject(brush);
}

} // namespace
