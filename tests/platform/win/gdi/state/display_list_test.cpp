// DCs that keep a display list: each drawing call keeps its figure in device
// coordinates with the objects and modes it was drawn with, and what needs
// pixels fails as on a device without them.
#include "gdi_test_support.h"
#include "recording_test_support.h"
#include "win/gdi/text/device_font.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;
using win::detail::ArcItem;
using win::detail::ArcShape;
using win::detail::AreaItem;
using win::detail::BoxItem;
using win::detail::BoxShape;
using win::detail::DeviceFont;
using win::detail::DisplayList;
using win::detail::DrawAttributes;
using win::detail::ImageItem;
using win::detail::LinesItem;
using win::detail::Mapping;
using win::detail::PathItem;
using win::detail::PixelsItem;
using win::detail::PolygonsItem;
using win::detail::TextItem;

TEST(DisplayList, FiguresAreKeptWhereTheRasteriserPutsThem)
{
    // The kit's y-up mapping on both.
    Canvas canvas(100, 100);
    RecordingCanvas recording;
    // The same rectangle is drawn on a raster canvas and on the recording, both under the y-up
    // mapping.
    for (const HDC dc : {canvas.dc(), recording.dc()}) {
        setYUp(dc, 100, 100);
        Rectangle(dc, 10, 20, 40, 5);
    }
    const auto boxes = recording.items<BoxItem>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->shape, BoxShape::Rectangle);
    // The black outline on the raster canvas gives the device pixels the rasteriser covered; the
    // kept box must cover the same ones.
    const RECT outline = canvas.boundsOf(kBlack);
    EXPECT_EQ(boxes[0]->box,
        QRect(outline.left, outline.top, outline.right - outline.left, outline.bottom - outline.top));

    MoveToEx(recording.dc(), 50, 50, nullptr);
    LineTo(recording.dc(), 70, 60);

    const auto lines = recording.items<LinesItem>();
    ASSERT_EQ(lines.size(), 1u);
    // Under the y-up mapping logical rows 50 and 60 become device rows 49 and 39, so the line is
    // kept in device coordinates.
    EXPECT_EQ(lines[0]->points, (std::vector<QPoint>{{50, 49}, {70, 39}}));
    POINT position;
    GetCurrentPositionEx(recording.dc(), &position);
    // The current position stays in logical units.
    EXPECT_EQ(position.x, 70);
    EXPECT_EQ(position.y, 60);
}

TEST(DisplayList, EachKindOfCallKeepsItsOwnFigure)
{
    RecordingCanvas recording;
    const HDC dc = recording.dc();
    const POINT triangle[] = {{10, 10}, {50, 10}, {30, 40}};
    Polygon(dc, triangle, 3);
    RoundRect(dc, 0, 0, 20, 10, 6, 4);
    Ellipse(dc, 0, 0, 30, 20);
    Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0);
    MoveToEx(dc, 5, 5, nullptr);
    ArcTo(dc, 0, 0, 40, 40, 40, 20, 20, 0);
    const POINT curve[] = {{0, 0}, {10, 20}, {20, 20}, {30, 0}};
    PolyBezier(dc, curve, 4);
    BeginPath(dc);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 10, 0);
    LineTo(dc, 10, 10);
    EndPath(dc);
    StrokeAndFillPath(dc);

    ASSERT_EQ(recording.items<PolygonsItem>().size(), 1u);
    // One polygon of three points gives a counts list of one entry.
    EXPECT_EQ(recording.items<PolygonsItem>()[0]->counts, std::vector<int>{3});
    const auto boxes = recording.items<BoxItem>();
    ASSERT_EQ(boxes.size(), 2u);
    // RoundRect and Ellipse both keep box items, told apart by shape; the rounded one keeps its
    // corner size.
    EXPECT_EQ(boxes[0]->shape, BoxShape::RoundRect);
    EXPECT_EQ(boxes[0]->corner, QSize(6, 4));
    EXPECT_EQ(boxes[1]->shape, BoxShape::Ellipse);
    const auto arcs = recording.items<ArcItem>();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->shape, ArcShape::Pie);
    EXPECT_EQ(arcs[0]->towardsStart, QPoint(40, 20));
    // Pie starts nowhere in particular, whereas ArcTo keeps the current position (5, 5) it starts
    // from.
    EXPECT_FALSE(arcs[0]->from);
    EXPECT_EQ(arcs[1]->from, QPoint(5, 5));
    const auto lines = recording.items<LinesItem>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->bezier);
    // The Bezier's four control points are kept as given, with the bezier flag set.
    EXPECT_EQ(lines[0]->points.size(), 4u);
    const auto paths = recording.items<PathItem>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0]->fill && paths[0]->stroke);
    ASSERT_EQ(paths[0]->figures.size(), 1u);
    // StrokeAndFillPath keeps the path's single figure, its move and two lines, with both fill and
    // stroke set.
    EXPECT_EQ(paths[0]->figures[0].points.size(), 3u);
}

TEST(DisplayList, ObjectsAndModesAreKeptAsTheyWereWhenDrawn)
{
    RecordingCanvas recording;
    const HDC dc = recording.dc();
    // Two units to the pixel: the pen's logical width doubles on the device.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    // Pen width 3 logical becomes 6 device under the 1-to-2 mapping set above.
    const HPEN pen = CreatePen(PS_SOLID, 3, kRed);
    const HGDIOBJ previous = SelectObject(dc, pen);
    SetROP2(dc, R2_NOTCOPYPEN);
    Rectangle(dc, 0, 0, 10, 10);
    Ellipse(dc, 0, 0, 10, 10);
    SelectObject(dc, previous);
    DeleteObject(pen);
    const HRGN clip = CreateRectRgn(0, 0, 50, 50);
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
    Rectangle(dc, 0, 0, 10, 10);

    const DisplayList& list = recording.list();
    // The clip selection itself keeps no record: only the three figures do.
    ASSERT_EQ(list.records().size(), 3u);
    const DrawAttributes& first = list.attributesOf(list.records()[0]);
    ASSERT_TRUE(first.pen);
    EXPECT_EQ(first.pen->color, kRed);
    EXPECT_EQ(first.penWidth, 6);
    EXPECT_EQ(first.rop2, R2_NOTCOPYPEN);
    // Figures drawn alike share their attributes and clip.
    EXPECT_EQ(list.records()[0].attributes, list.records()[1].attributes);
    EXPECT_EQ(list.records()[0].clip, list.records()[1].clip);
    EXPECT_FALSE(list.clipOf(list.records()[0]));
    // The third rectangle draws with the pen selected back, not the red one.
    EXPECT_NE(list.attributesOf(list.records()[2]).pen, first.pen);
    // The clip set before the third figure is kept as a device region.
    EXPECT_EQ(list.clipOf(list.records()[2]), QRegion(0, 0, 50, 50));
}

TEST(DisplayList, TextKeepsTheFontTheMappingMakesOfIt)
{
    RecordingCanvas recording;
    const HDC dc = recording.dc();
    // Twice the size and y upwards: the em height doubles, the turn reverses.
    SetMapMode(dc, MM_ANISOTROPIC);
    // Window extent (1, -1) against viewport (2, 2) doubles sizes and turns y over; the viewport
    // origin moves y = 0 to row 500.
    SetWindowExtEx(dc, 1, -1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SetViewportOrgEx(dc, 0, 500, nullptr);
    const Selected font(dc, CreateFontA(-12, 0, 300, 300, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 20, "Turned", 6);

    const auto texts = recording.items<TextItem>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Turned");
    // Logical (10, 20) becomes (20, 500 - 2 * 20) = (20, 460).
    EXPECT_EQ(texts[0]->reference, QPoint(20, 460));
    EXPECT_FALSE(texts[0]->opaque);
    // An identity Mapping reads the kept font as stored, so the doubling and the reversed turn
    // must already be in it.
    const DeviceFont kept(texts[0]->font, Mapping{});
    EXPECT_EQ(kept.emHeight(), 24);
    // The escapement of 300 tenths of a degree is 30 degrees; turning y over makes it -30.
    EXPECT_DOUBLE_EQ(kept.angle(), -30.0);
    EXPECT_EQ(kept.font().weight(), QFont::Bold);
}

TEST(DisplayList, DrawTextKeepsItsLinesClippedToItsBox)
{
    RecordingCanvas recording;
    const HDC dc = recording.dc();
    SetBkColor(dc, kGreen);
    RECT box{10, 10, 200, 100};
    // DrawText splits the text at the newline and keeps each line as its own text item.
    DrawTextA(dc, "One\nTwo", -1, &box, DT_LEFT);
    const auto texts = recording.items<TextItem>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "One");
    EXPECT_EQ(texts[1]->text, "Two");
    EXPECT_GT(texts[1]->reference.y(), texts[0]->reference.y());
    // Each line keeps the box {10, 10, 200, 100} as its clip, a 190 x 90 QRect.
    EXPECT_EQ(texts[0]->clipBox, QRect(10, 10, 190, 90));
    // The opaque background of each line, in the background colour.
    const auto cells = recording.items<AreaItem>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->brush->color, kGreen);
}

TEST(DisplayList, WhatNeedsPixelsFails)
{
    RecordingCanvas recording;
    Canvas canvas(10, 10);
    // GetPixel, flood fill, blits from the recording, the MERGECOPY blit and MaskBlt all fail.
    EXPECT_EQ(GetPixel(recording.dc(), 1, 1), CLR_INVALID);
    EXPECT_FALSE(ExtFloodFill(recording.dc(), 1, 1, kBlack, FLOODFILLBORDER));
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, 5, 5, recording.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(recording.dc(), 0, 0, 5, 5, canvas.dc(), 0, 0, MERGECOPY));
    const HBITMAP mask = CreateBitmap(5, 5, 1, 1, nullptr);
    EXPECT_FALSE(MaskBlt(recording.dc(), 0, 0, 5, 5, canvas.dc(), 0, 0, mask, 0, 0, SRCCOPY));
    DeleteObject(mask);
    // The failed calls keep nothing.
    EXPECT_TRUE(recording.list().empty());
    // What reads no pixels still works.
    EXPECT_TRUE(PatBlt(recording.dc(), 0, 0, 5, 5, PATCOPY));
    // DSTINVERT with no source is kept as an area without a brush; 0x55 is DSTINVERT's operation
    // byte.
    EXPECT_TRUE(BitBlt(recording.dc(), 0, 0, 5, 5, nullptr, 0, 0, DSTINVERT));
    const auto areas = recording.items<AreaItem>();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(areas[0]->brush);
    EXPECT_FALSE(areas[1]->brush);
    EXPECT_EQ(areas[1]->rop, 0x55);
}

TEST(DisplayList, ABlitLeavesOneImageOfWhatItGivesOnWhitePaper)
{
    Canvas source(4, 2, kRed);
    // The blue top-left pixel shows whether the kept image is mirrored or inverted.
    SetPixelV(source.dc(), 0, 0, kBlue);
    struct Case {
        const char* name;
        int width; // negative: mirrored
        DWORD rop;
        COLORREF corner; // the image's top-left pixel
    };
    const Case cases[] = {
        {"copy", 8, SRCCOPY, kBlue},
        {"inverted", 8, NOTSRCCOPY, RGB(255, 255, 0)},
        {"mirrored", -8, SRCCOPY, kRed},
        // AND with white paper leaves the source.
        {"and", 8, SRCAND, kBlue},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RecordingCanvas recording;
        // StretchBlt draws the 4 x 2 source into an 8 x 4 target, mirrored when the width is
        // negative.
        EXPECT_TRUE(StretchBlt(recording.dc(), 20, 10, each.width, 4, source.dc(), 0, 0, 4, 2, each.rop));
        const auto images = recording.items<ImageItem>();
        ASSERT_EQ(images.size(), 1u);
        // The image keeps the source's own size; only the target is stretched.
        EXPECT_EQ(images[0]->image.size(), QSize(4, 2));
        EXPECT_EQ(images[0]->target.size(), QSize(8, 4));
        // Inverting blue gives yellow; mirroring puts the red right-hand pixel at the top left.
        EXPECT_EQ(Canvas::colorAt(images[0]->image, 0, 0), each.corner);
    }
}

TEST(DisplayList, ATransparentPictureIsItsImageClippedToTheMasksClearPixels)
{
    // Where the mask is 1 the black brush's PATINVERT leaves the page alone:
    // the record is the picture, clipped to the pixels where the mask is 0,
    // within the clip the DC had, which stays as it was.
    Canvas source(4, 2, kRed);
    // Each mask row is a 16-bit word, low byte first, so 0xA0 sets the first and third pixels of
    // row 0.
    const uint16_t rows[2] = {0x00A0, 0x0000}; // 1, 0, 1, 0 above 0, 0, 0, 0
    const HBITMAP mask = CreateBitmap(4, 2, 1, 1, rows);
    RecordingCanvas recording;
    // Column 23 lies outside this clip, so it also cuts the picture.
    const HRGN clip = CreateRectRgn(0, 0, 23, 100);
    SelectClipRgn(recording.dc(), clip);
    DeleteObject(clip);
    SelectObject(recording.dc(), GetStockObject(BLACK_BRUSH));
    // 0xCC5A0049 is SRCCOPY where the mask is 0 and PATINVERT where it is 1; with the black brush
    // the latter changes nothing.
    EXPECT_TRUE(MaskBlt(recording.dc(), 20, 10, 4, 2, source.dc(), 0, 0, mask, 0, 0, 0xCC5A0049));
    const auto images = recording.items<ImageItem>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->target, QRect(20, 10, 4, 2));
    EXPECT_EQ(Canvas::colorAt(images[0]->image, 0, 0), kRed);
    const auto& record = recording.list().records().back();
    ASSERT_TRUE(recording.list().clipOf(record));
    // Mask-0 pixels are columns 21 and 23 of row 10 and all of row 11; the DC clip removes column
    // 23.
    EXPECT_EQ(*recording.list().clipOf(record), QRegion(21, 10, 1, 1) + QRegion(20, 11, 3, 1));
    RECT box;
    // The DC's own clip still ends at column 23.
    EXPECT_EQ(GetClipBox(recording.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 23);

    // An operation that would change the page where the mask is 1 needs
    // pixels the device does not keep: it fails and keeps nothing.
    SelectObject(recording.dc(), GetStockObject(WHITE_BRUSH));
    // With a white brush PATINVERT would invert the page where the mask is 1.
    EXPECT_FALSE(MaskBlt(recording.dc(), 20, 10, 4, 2, source.dc(), 0, 0, mask, 0, 0, 0xCC5A0049));
    // Where the mask is 1 SRCAND must read the page.
    EXPECT_FALSE(
        MaskBlt(recording.dc(), 20, 10, 4, 2, source.dc(), 0, 0, mask, 0, 0, MAKEROP4(SRCAND, SRCCOPY)));
    // Neither failed call added an image.
    EXPECT_EQ(recording.items<ImageItem>().size(), 1u);
    DeleteObject(mask);
}

TEST(DisplayList, BetweenPagesCallsSucceedAndKeepNothing)
{
    RecordingCanvas recording;
    // keep(false) puts the recording between pages.
    recording.keep(false);
    EXPECT_TRUE(Rectangle(recording.dc(), 0, 0, 10, 10));
    EXPECT_TRUE(TextOutA(recording.dc(), 0, 0, "x", 1));
    EXPECT_TRUE(recording.list().empty());
}

TEST(DisplayList, TheDeviceAnswersForItsSizeAndCapabilities)
{
    RecordingCanvas recording(QSize(300, 200));
    recording.setCaps(LOGPIXELSX, 600);
    EXPECT_EQ(GetDeviceCaps(recording.dc(), LOGPIXELSX), 600);
    // Clipping starts from the device's own pixels.
    IntersectClipRect(recording.dc(), 100, 50, 1000, 1000);
    RECT box;
    EXPECT_EQ(GetClipBox(recording.dc(), &box), SIMPLEREGION);
    // Clipping is bounded by the 300 x 200 device, so the intersection stops at its edges.
    EXPECT_EQ(box, (RECT{100, 50, 300, 200}));
    // (10, 10) lies outside the clip, so it fails; (150, 60) inside is kept as one pixels item.
    EXPECT_FALSE(SetPixelV(recording.dc(), 10, 10, kRed));
    EXPECT_TRUE(SetPixelV(recording.dc(), 150, 60, kRed));
    EXPECT_EQ(recording.items<PixelsItem>().size(), 1u);
}

} // namespace
