// Regions, the clip region and painting regions.
#include "gdi_test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Returns the region's bounding rectangle as GetRgnBox fills it, with the right and bottom edges
// exclusive; the call's complexity result is dropped.
RECT boxOf(HRGN region)
{
    RECT box;
    GetRgnBox(region, &box);
    return box;
}

TEST(GdiRegion, RectangleRegionsAndTheirCombinations)
{
    const HRGN a = CreateRectRgn(4, 4, 0, 0); // put in order
    // b straddles a's right edge: its columns 2 and 3 lie inside a and columns 4 and 5 outside, in
    // rows 0 and 1 only, so every combine mode gives a different shape.
    const HRGN b = CreateRectRgn(2, 0, 6, 2);
    EXPECT_EQ(boxOf(a), (RECT{0, 0, 4, 4}));
    EXPECT_TRUE(PtInRegion(a, 3, 3));
    EXPECT_FALSE(PtInRegion(a, 4, 3)); // right edge excluded
    const RECT touching{3, 3, 9, 9};
    // RectInRegion is true on any overlap: touching covers 3..8 and a covers 0..3, so they share
    // only pixel (3, 3).
    EXPECT_TRUE(RectInRegion(a, &touching));

    // One combine mode with the complexity CombineRgn must return, the bounding box it must leave,
    // and sample points that must fall inside or outside the result.
    struct Case {
        const char* name;
        int mode;
        int complexity;
        RECT box;
        std::vector<POINT> inside;
        std::vector<POINT> outside;
    };
    // Worked shapes: AND keeps the 2x2 overlap, one rectangle; OR adds b's columns 4..5 in rows
    // 0..1 to a, an L shape with (5, 3) left out; XOR drops the overlap, so (3, 1) falls out; DIFF
    // cuts a notch from a's top right; COPY takes a alone.
    const Case cases[] = {
        {"and", RGN_AND, SIMPLEREGION, {2, 0, 4, 2}, {{3, 1}}, {{1, 1}, {5, 1}}},
        {"or", RGN_OR, COMPLEXREGION, {0, 0, 6, 4}, {{5, 1}, {1, 3}}, {{5, 3}}},
        {"xor", RGN_XOR, COMPLEXREGION, {0, 0, 6, 4}, {{5, 1}, {1, 1}}, {{3, 1}}},
        {"diff", RGN_DIFF, COMPLEXREGION, {0, 0, 4, 4}, {{1, 1}, {3, 3}}, {{3, 1}}},
        {"copy", RGN_COPY, SIMPLEREGION, {0, 0, 4, 4}, {{3, 1}}, {{5, 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The destination must already be a region; CombineRgn replaces its empty shape with the
        // result.
        const HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(result, a, b, each.mode), each.complexity);
        EXPECT_EQ(boxOf(result), each.box);
        for (const POINT& point : each.inside)
            EXPECT_TRUE(PtInRegion(result, point.x, point.y)) << point.x << "," << point.y;
        for (const POINT& point : each.outside)
            EXPECT_FALSE(PtInRegion(result, point.x, point.y)) << point.x << "," << point.y;
        DeleteObject(result);
    }
    // The destination may be a source.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), SIMPLEREGION);
    // After the in-place AND, a is just the overlap that b shared with it.
    EXPECT_EQ(boxOf(a), (RECT{2, 0, 4, 2}));
    // Moving by (10, 1) shifts both corners: {2, 0, 4, 2} becomes {12, 1, 14, 3}.
    EXPECT_EQ(OffsetRgn(a, 10, 1), SIMPLEREGION);
    EXPECT_EQ(boxOf(a), (RECT{12, 1, 14, 3}));
    // b is reshaped to the same rectangle, so EqualRgn compares two distinct regions by shape.
    EXPECT_TRUE(SetRectRgn(b, 12, 1, 14, 3));
    EXPECT_TRUE(EqualRgn(a, b));
    // Removing an equal region leaves nothing, reported as NULLREGION.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_DIFF), NULLREGION);
    // A two-source mode with a null second source fails with ERROR.
    EXPECT_EQ(CombineRgn(a, a, nullptr, RGN_AND), ERROR);
    DeleteObject(a);
    DeleteObject(b);
}

TEST(GdiRegion, EllipticAndRoundedRegionsAreWhatTheNullPenFills)
{
    struct Case {
        const char* name;
        HRGN region;
        std::function<void(HDC)> draw;
    };
    const Case cases[] = {
        {"ellipse", CreateEllipticRgn(1, 2, 15, 11), [](HDC hdc) { Ellipse(hdc, 1, 2, 15, 11); }},
        {"rounded rectangle", CreateRoundRectRgn(1, 2, 15, 11, 6, 4),
            [](HDC hdc) { RoundRect(hdc, 1, 2, 15, 11, 6, 4); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(16, 12);
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        // With the null pen only the brush interior is painted, so each of the 16 x 12 pixels must
        // be red exactly when PtInRegion says it lies in the region built from the same box.
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        each.draw(canvas.dc());
        const QImage pixels = canvas.image();
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(PtInRegion(each.region, x, y) != 0, Canvas::colorAt(pixels, x, y) == kRed)
                    << x << "," << y;
        }
        DeleteObject(each.region);
    }
    // The shaped button's window region: a W x H window filled to its edges.
    const HRGN shape = CreateEllipticRgn(0, 0, 41, 21);
    // The elliptic region's box ends one short of the given right and bottom, so a W x H shape is
    // made with W + 1 and H + 1.
    EXPECT_EQ(boxOf(shape), (RECT{0, 0, 40, 20}));
    DeleteObject(shape);
}

TEST(GdiRegion, APolygonRegionIsWhatPolygonFills)
{
    const POINT points[] = {{0, 0}, {10, 0}, {0, 10}};
    const HRGN region = CreatePolygonRgn(points, 3, ALTERNATE);
    // The corner (0, 0) is inside; (4, 4) lies under the slanted edge x + y = 10 and (6, 6) beyond
    // it; the corner (10, 0) lies on the right-hand edge and is left out.
    EXPECT_TRUE(PtInRegion(region, 0, 0));
    EXPECT_TRUE(PtInRegion(region, 4, 4));
    EXPECT_FALSE(PtInRegion(region, 6, 6));
    EXPECT_FALSE(PtInRegion(region, 10, 0));
    DeleteObject(region);
}

TEST(GdiRegion, TheClipIsACopyInDevicePixels)
{
    Canvas canvas(10, 10);
    const HRGN clip = CreateRectRgn(2, 2, 6, 5);
    // SelectClipRgn copies the region, so the changes and the delete below leave the DC's clip as
    // it was.
    EXPECT_EQ(SelectClipRgn(canvas.dc(), clip), SIMPLEREGION);
    SetRectRgn(clip, 0, 0, 1, 1); // the DC keeps its own copy
    DeleteObject(clip);
    SetViewportOrgEx(canvas.dc(), 3, 0, nullptr); // moving the mapping leaves the clip
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{-10, -10, 20, 20};
    // A fill far larger than the surface paints only the clip, still at device pixels 2..6 and
    // 2..5 although the viewport origin moved 3 to the right.
    FillRect(canvas.dc(), &all, red);
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{2, 2, 6, 5}));
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc(), &box), SIMPLEREGION);
    // Device columns 2..6 less the origin's 3 give logical -1..3.
    EXPECT_EQ(box, (RECT{-1, 2, 3, 5})); // logical
    const HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 1 when a clip is set and copies it in device pixels.
    EXPECT_EQ(GetClipRgn(canvas.dc(), copy), 1);
    EXPECT_EQ(boxOf(copy), (RECT{2, 2, 6, 5}));
    // Without a clip the DC draws on the whole surface.
    EXPECT_EQ(SelectClipRgn(canvas.dc(), nullptr), SIMPLEREGION);
    // With no clip GetClipRgn returns 0 and leaves copy alone.
    EXPECT_EQ(GetClipRgn(canvas.dc(), copy), 0);
    GetClipBox(canvas.dc(), &box);
    // The whole 10 x 10 surface less the origin's 3 columns.
    EXPECT_EQ(box, (RECT{-3, 0, 7, 10}));
    DeleteObject(copy);
    DeleteObject(red);
}

TEST(GdiRegion, TheKitsWholeAreaClipReachesBeyondTheSurface)
{
    // Left 0, top -1, right 201, bottom 100 on a 200 x 100 surface.
    Canvas canvas(200, 100);
    const HRGN clip = CreateRectRgn(0, -1, 201, 100);
    EXPECT_EQ(SelectClipRgn(canvas.dc(), clip), SIMPLEREGION);
    DeleteObject(clip);
    RECT box;
    GetClipBox(canvas.dc(), &box);
    // GetClipBox reports only the part of the clip that lies on the surface.
    EXPECT_EQ(box, (RECT{0, 0, 200, 100}));
}

TEST(GdiRegion, ClipRectanglesAddToTheClip)
{
    Canvas canvas(10, 10);
    // From no clip, the intersection is one rectangle.
    EXPECT_EQ(IntersectClipRect(canvas.dc(), 1, 1, 9, 9), SIMPLEREGION);
    // Cutting a hole at columns 3..4, rows 3..4 makes the clip complex.
    EXPECT_EQ(ExcludeClipRect(canvas.dc(), 3, 3, 5, 5), COMPLEXREGION);
    // The offset moves the clip to columns 2..9 and the hole to columns 4..5.
    EXPECT_EQ(OffsetClipRgn(canvas.dc(), 1, 0), COMPLEXREGION);
    const HRGN extra = CreateRectRgn(0, 0, 1, 1);
    // OR adds the lone pixel (0, 0) outside the shifted clip.
    EXPECT_EQ(ExtSelectClipRgn(canvas.dc(), extra, RGN_OR), COMPLEXREGION);
    DeleteObject(extra);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 10, 10};
    FillRect(canvas.dc(), &all, red);
    DeleteObject(red);
    // (0, 0) comes from extra, (1, 1) lies left of the shifted clip, (2, 1) inside it, (4, 3) in
    // the moved hole and (9, 5) on the clip's last column.
    EXPECT_EQ(canvas.at(0, 0), kRed);
    EXPECT_EQ(canvas.at(1, 1), kWhite);
    EXPECT_EQ(canvas.at(2, 1), kRed);
    EXPECT_EQ(canvas.at(4, 3), kWhite);
    EXPECT_EQ(canvas.at(9, 5), kRed);
    // Rows 1..8 of columns 2..9 plus pixel (0, 0) give bounds {0, 0, 10, 9}.
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{0, 0, 10, 9}));
}

TEST(GdiRegion, PaintingRegionsGivenInLogicalCoordinates)
{
    Canvas canvas(12, 12, kBlue);
    setYUp(canvas.dc(), 12, 12);
    // Logical corners (2, 2) and (8, 6) are device (2, 9) and (8, 5): rows 5..8.
    const HRGN region = CreateRectRgn(2, 2, 8, 6);
    const HBRUSH red = CreateSolidBrush(kRed);
    // FillRgn maps the logical region through the DC's y-up mapping before filling.
    EXPECT_TRUE(FillRgn(canvas.dc(), region, red));
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{2, 5, 8, 9}));

    canvas.fill(kBlue);
    EXPECT_TRUE(FrameRgn(canvas.dc(), region, red, 1, 1));
    // A 1 x 1 frame of the 6 x 4 device box: full top and bottom rows of 6 pixels each, and the
    // two middle rows add one pixel at each side, 16 in all; the interior at (4, 7) stays blue.
    EXPECT_EQ(canvas.pixelsOf(kRed).size(), 2u * 6u + 2u * 2u);
    EXPECT_EQ(canvas.at(4, 7), kBlue);

    canvas.fill(kBlue);
    EXPECT_TRUE(InvertRgn(canvas.dc(), region));
    // Inverting blue (0, 0, 255) gives yellow (255, 255, 0).
    EXPECT_EQ(canvas.at(4, 7), RGB(255, 255, 0));

    canvas.fill(kBlue);
    SelectObject(canvas.dc(), red);
    // R2_MERGEPEN ORs the selected red brush into blue, so PaintRgn leaves magenta.
    SetROP2(canvas.dc(), R2_MERGEPEN);
    EXPECT_TRUE(PaintRgn(canvas.dc(), region));
    EXPECT_EQ(canvas.at(4, 7), RGB(255, 0, 255));
    // The stock brush goes back in before red is deleted, so the DC no longer holds it.
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    DeleteObject(region);
}

} // namespace
