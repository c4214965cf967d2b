// Playing a display list as vector figures: played back onto pixels at the
// device's own resolution, a drawing comes out as the rasteriser draws it on
// a memory DC, and raster operations come out as on white paper.
#include "gdi_test_support.h"
#include "recording_test_support.h"
#include "win/print/page_player.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

constexpr int kSide = 120;

// The drawing's pixels when its display list is played with QPainter onto
// a white picture of the device's own resolution.
QImage played(const std::function<void(HDC)>& draw)
{
    RecordingCanvas recording(QSize(kSide, kSide));
    draw(recording.dc());
    QImage page(kSide, kSide, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    win::detail::playDisplayList(recording.list(), painter, QTransform(), QRect(0, 0, kSide, kSide));
    return page;
}

QImage rasterised(const std::function<void(HDC)>& draw)
{
    Canvas canvas(kSide, kSide);
    draw(canvas.dc());
    return canvas.image();
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    }
    return count;
}

int pixelsOf(const QImage& image, COLORREF color)
{
    const QRgb wanted = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    }
    return count;
}

void withBrush(HDC dc, HBRUSH brush, const std::function<void()>& draw)
{
    const Selected selected(dc, brush);
    draw();
}

TEST(PagePlayer, VectorFiguresComeOutAsTheRasteriserDrawsThem)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        // Pixels that may differ: a thin pen's slanted and curved lines pick
        // their pixels a little differently from the rasteriser's steps.
        int tolerance;
    };
    const std::array<int, 64> checkers = [] {
        std::array<int, 64> pattern{};
        for (int i = 0; i < 64; ++i)
            pattern[static_cast<size_t>(i)] = ((i / 8 + i % 8) % 2) ? 0xFF0000 : 0x00FF00;
        return pattern;
    }();
    std::vector<uint8_t> packed(sizeof(BITMAPINFOHEADER) + 64 * 4);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 8;
    header.biHeight = 8;
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::memcpy(packed.data(), &header, sizeof header);
    std::memcpy(packed.data() + sizeof header, checkers.data(), 64 * 4);
    const Case cases[] = {
        {"hatches, opaque and transparent",
            [](HDC dc) {
                for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
                    SetBkMode(dc, style % 2 ? TRANSPARENT : OPAQUE);
                    SetBkColor(dc, RGB(200, 200, 255));
                    const int left = 5 + (style % 3) * 38;
                    const int top = 5 + (style / 3) * 55;
                    withBrush(dc, CreateHatchBrush(style, kRed),
                        [&] { Rectangle(dc, left, top, left + 35, top + 50); });
                }
            },
            0},
        {"a pattern brush from a shifted origin",
            [&](HDC dc) {
                SetBrushOrgEx(dc, 3, 5, nullptr);
                withBrush(dc, CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS), [&] {
                    const Selected pen(dc, GetStockObject(NULL_PEN));
                    Rectangle(dc, 10, 10, 100, 90);
                });
            },
            0},
        {"polygons by the winding rule",
            [](HDC dc) {
                SetPolyFillMode(dc, WINDING);
                const POINT star[] = {{60, 5}, {90, 110}, {5, 40}, {115, 40}, {30, 110}};
                withBrush(dc, CreateSolidBrush(kGreen), [&] { Polygon(dc, star, 5); });
            },
            120},
        {"a clipped ellipse without a pen",
            [](HDC dc) {
                const HRGN clip = CreateRectRgn(10, 10, 70, 60);
                SelectClipRgn(dc, clip);
                DeleteObject(clip);
                const Selected pen(dc, GetStockObject(NULL_PEN));
                withBrush(dc, CreateSolidBrush(kBlue), [&] { Ellipse(dc, 10, 10, 110, 90); });
            },
            4},
        {"wide pens and lines",
            [](HDC dc) {
                const Selected pen(dc, CreatePen(PS_SOLID, 5, kBlue));
                MoveToEx(dc, 10, 10, nullptr);
                LineTo(dc, 100, 60);
                const POINT zigzag[] = {{10, 100}, {40, 70}, {70, 100}, {100, 70}};
                Polyline(dc, zigzag, 4);
            },
            12},
        {"text turned by its escapement",
            [](HDC dc) {
                const Selected font(
                    dc, CreateFontA(-24, 0, 450, 450, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
                SetBkMode(dc, TRANSPARENT);
                TextOutA(dc, 20, 100, "Turned", 6);
            },
            0},
        {"filled rectangles and pixels",
            [](HDC dc) {
                const RECT box{10, 10, 50, 30};
                const HBRUSH brush = CreateHatchBrush(HS_CROSS, kRed);
                FillRect(dc, &box, brush);
                DeleteObject(brush);
                for (int x = 60; x < 100; x += 3)
                    SetPixelV(dc, x, 20, kBlue);
            },
            0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QImage expected = rasterised(each.draw);
        const QImage page = played(each.draw);
        EXPECT_LE(differingPixels(expected, page), each.tolerance);
        // Not an empty page that passes by accident.
        EXPECT_GT(kSide * kSide - pixelsOf(page, kWhite), 100);
    }
}

TEST(PagePlayer, RasterOperationsComeOutAsOnWhitePaper)
{
    struct Case {
        int rop2;
        COLORREF expected;
    };
    const Case cases[] = {
        {R2_COPYPEN, kRed},
        {R2_NOTCOPYPEN, RGB(0, 255, 255)},
        {R2_XORPEN, RGB(0, 255, 255)},
        {R2_MASKPEN, kRed},
        {R2_BLACK, kBlack},
        {R2_NOP, kWhite},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rop2);
        const QImage page = played([&](HDC dc) {
            SetROP2(dc, each.rop2);
            const Selected pen(dc, GetStockObject(NULL_PEN));
            withBrush(dc, CreateSolidBrush(kRed), [&] { Rectangle(dc, 10, 10, 50, 50); });
        });
        EXPECT_EQ(Canvas::colorAt(page, 20, 20), each.expected);
        EXPECT_EQ(Canvas::colorAt(page, 60, 60), kWhite);
    }
}

} // namespace
