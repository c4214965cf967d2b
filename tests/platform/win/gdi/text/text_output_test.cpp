// Drawing text: where TextOutA puts the text's box for each alignment and
// mapping, turned text, background modes, clipping, the current position,
// and DrawTextA's lines. Glyph shapes are Qt's: they are checked by their
// extent only; where the box goes is our rule and is checked to the pixel.
#include "text_test_support.h"
#include "win/test/gdi_recorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace gditest;

constexpr COLORREF kPaper = kWhite;
constexpr COLORREF kInk = kBlack;
constexpr COLORREF kBack = kRed;

// The smallest device rectangle around every pixel that is not `background`.
RECT boundsOfAllBut(const Canvas& canvas, COLORREF background)
{
    const QImage pixels = canvas.image();
    RECT box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (Canvas::colorAt(pixels, x, y) == background)
                continue;
            box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                std::max<LONG>(box.bottom, y + 1)};
        }
    }
    return box.left > box.right ? RECT{} : box;
}

std::set<COLORREF> colorsOf(const Canvas& canvas)
{
    const QImage pixels = canvas.image();
    std::set<COLORREF> colors;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            colors.insert(Canvas::colorAt(pixels, x, y));
    }
    return colors;
}

bool filled(const Canvas& canvas, const RECT& box, COLORREF background)
{
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (canvas.at(x, y) == background)
                return false;
        }
    }
    return true;
}

// A canvas with the given font selected, opaque red behind black text.
class TextCanvas : public Canvas {
public:
    TextCanvas(int width, int height, HFONT font)
        : Canvas(width, height, kPaper)
        , m_font(dc(), font)
    {
        SetTextColor(dc(), kInk);
        SetBkColor(dc(), kBack);
    }

private:
    Selected m_font;
};

TEST(GdiText, EachAlignmentPutsTheBoxWhereGdiDoes)
{
    TextCanvas canvas(120, 80, makeFont("Arial", -20));
    const SIZE size = extentOf(canvas.dc(), "Hg");
    const int ascent = metricsOf(canvas.dc()).tmAscent;
    const int x = 60;
    const int y = 40;
    struct Case {
        UINT align;
        RECT box;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, {x, y, x + size.cx, y + size.cy}},
        {TA_RIGHT | TA_TOP, {x - size.cx, y, x, y + size.cy}},
        {TA_CENTER | TA_TOP, {x - size.cx / 2, y, x - size.cx / 2 + size.cx, y + size.cy}},
        {TA_LEFT | TA_BOTTOM, {x, y - size.cy, x + size.cx, y}},
        {TA_RIGHT | TA_BOTTOM, {x - size.cx, y - size.cy, x, y}},
        {TA_LEFT | TA_BASELINE, {x, y - ascent, x + size.cx, y - ascent + size.cy}},
        {TA_CENTER | TA_BASELINE,
            {x - size.cx / 2, y - ascent, x - size.cx / 2 + size.cx, y - ascent + size.cy}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.align);
        canvas.fill(kPaper);
        SetTextAlign(canvas.dc(), each.align);
        ASSERT_TRUE(textOut(canvas.dc(), x, y, "Hg"));
        EXPECT_EQ(boundsOfAllBut(canvas, kPaper), each.box);
        EXPECT_TRUE(filled(canvas, each.box, kPaper));
        // The glyphs lie within the box.
        const RECT ink = canvas.boundsOf(kInk);
        EXPECT_GE(ink.left, each.box.left);
        EXPECT_GE(ink.top, each.box.top);
        EXPECT_LE(ink.right, each.box.right);
        EXPECT_LE(ink.bottom, each.box.bottom);
    }
}

TEST(GdiText, TheMeasuredWidthIsTheDrawnWidth)
{
    TextCanvas canvas(300, 60, makeFont("Arial", -24));
    SetBkMode(canvas.dc(), TRANSPARENT);
    for (const char* text : {"HIH", "HIHIHIHIHIH", "Hamburg 1952"}) {
        SCOPED_TRACE(text);
        canvas.fill(kPaper);
        textOut(canvas.dc(), 10, 10, text);
        const RECT ink = canvas.boundsOf(kInk);
        const SIZE size = extentOf(canvas.dc(), text);
        // Only the side bearings lie between the ink and the box.
        EXPECT_GE(ink.left, 10);
        EXPECT_LE(ink.left, 13);
        EXPECT_LE(ink.right, 10 + size.cx);
        EXPECT_GE(ink.right, 10 + size.cx - 3);
    }
}

TEST(GdiText, TextIsNeitherSmoothedNorTouchedByTheRasterOperation)
{
    TextCanvas canvas(120, 40, makeFont("Times New Roman", -22));
    canvas.fill(kBlue);
    SetTextColor(canvas.dc(), kGreen);
    SetROP2(canvas.dc(), R2_XORPEN);
    SetBkMode(canvas.dc(), TRANSPARENT);
    textOut(canvas.dc(), 4, 4, "Qualit\xC3\xA4t");
    EXPECT_EQ(colorsOf(canvas), (std::set<COLORREF>{kBlue, kGreen}));

    // Opaque: the box in the background colour, the glyphs on it.
    SetBkMode(canvas.dc(), OPAQUE);
    SetROP2(canvas.dc(), R2_NOT);
    canvas.fill(kBlue);
    textOut(canvas.dc(), 4, 4, "Qualit\xC3\xA4t");
    EXPECT_EQ(colorsOf(canvas), (std::set<COLORREF>{kBlue, kGreen, kBack}));
    const SIZE size = extentOf(canvas.dc(), "Qualit\xC3\xA4t");
    EXPECT_EQ(boundsOfAllBut(canvas, kBlue), (RECT{4, 4, 4 + size.cx, 4 + size.cy}));
}

TEST(GdiText, TheKitsUpwardMappingDrawsTheSameUprightText)
{
    for (const UINT align : {TA_LEFT | TA_TOP, TA_CENTER | TA_BOTTOM, TA_RIGHT | TA_BASELINE}) {
        SCOPED_TRACE(align);
        TextCanvas plain(100, 60, makeFont("Arial", -18));
        TextCanvas upwards(100, 60, makeFont("Arial", -18));
        setYUp(upwards.dc(), 100, 60);
        for (const Canvas* canvas : {&plain, &upwards})
            SetTextAlign(canvas->dc(), align);
        // Device (50, 30) is logical (50, 29) on the upward DC.
        textOut(plain.dc(), 50, 30, "Fg");
        textOut(upwards.dc(), 50, 29, "Fg");
        EXPECT_EQ(upwards.image(), plain.image());
        EXPECT_NE(boundsOfAllBut(plain, kPaper), RECT{});
    }
}

TEST(GdiText, EscapementTurnsTheTextAboutItsReferencePoint)
{
    // Device (60, 60) in both mappings; 900 reads upwards on MM_TEXT and
    // downwards where the y axis is turned over, as GDI turns outline fonts.
    struct Case {
        const char* name;
        bool upwards;
        LONG escapement;
        std::function<RECT(SIZE)> box;
        // Where the first character lies along the text.
        std::function<bool(const RECT& first, SIZE)> firstAtStart;
    };
    const int x = 60;
    const int y = 60;
    const Case cases[] = {
        {"900 on MM_TEXT", false, 900,
            [](SIZE s) {
                return RECT{x, y - s.cx, x + s.cy, y};
            },
            [](const RECT& first, SIZE h) { return first.top >= y - h.cx && first.bottom <= y; }},
        {"2700 on MM_TEXT", false, 2700,
            [](SIZE s) {
                return RECT{x - s.cy, y, x, y + s.cx};
            },
            [](const RECT& first, SIZE h) { return first.top >= y && first.bottom <= y + h.cx; }},
        {"1800 on MM_TEXT", false, 1800,
            [](SIZE s) {
                return RECT{x - s.cx, y - s.cy, x, y};
            },
            [](const RECT& first, SIZE h) { return first.left >= x - h.cx && first.right <= x; }},
        {"900 upwards", true, 900,
            [](SIZE s) {
                return RECT{x - s.cy, y, x, y + s.cx};
            },
            [](const RECT& first, SIZE h) { return first.top >= y && first.bottom <= y + h.cx; }},
        {"-900 upwards", true, -900,
            [](SIZE s) {
                return RECT{x, y - s.cx, x + s.cy, y};
            },
            [](const RECT& first, SIZE h) { return first.top >= y - h.cx && first.bottom <= y; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TextCanvas canvas(120, 120, makeFont("Arial", -16, each.escapement));
        TextCanvas single(120, 120, makeFont("Arial", -16, each.escapement));
        for (const Canvas* target : {&canvas, &single}) {
            if (each.upwards)
                setYUp(target->dc(), 120, 120);
        }
        const int logicalY = each.upwards ? 119 - y : y;
        const SIZE size = extentOf(canvas.dc(), "Hgw");
        textOut(canvas.dc(), x, logicalY, "Hgw");
        EXPECT_EQ(boundsOfAllBut(canvas, kPaper), each.box(size));
        EXPECT_TRUE(filled(canvas, each.box(size), kPaper));
        SetBkMode(single.dc(), TRANSPARENT);
        textOut(single.dc(), x, logicalY, "H");
        EXPECT_TRUE(each.firstAtStart(single.boundsOf(kInk), extentOf(single.dc(), "H")));
    }
}

TEST(GdiText, AnyAngleTurnsTheBoxCounterClockwise)
{
    TextCanvas canvas(120, 120, makeFont("Arial", -16, 300));
    SetBkMode(canvas.dc(), TRANSPARENT);
    textOut(canvas.dc(), 20, 80, "Tessaric");
    const SIZE size = extentOf(canvas.dc(), "Tessaric");
    // Each glyph pixel's centre in the text's own coordinates: along the
    // text from the reference point, and down from the top of the cell.
    const double c = std::cos(M_PI / 6);
    const double s = std::sin(M_PI / 6);
    double nearest = size.cx;
    double farthest = 0;
    for (const auto& [x, y] : canvas.pixelsOf(kInk)) {
        const double dx = x + 0.5 - 20;
        const double dy = y + 0.5 - 80;
        const double along = dx * c - dy * s;
        const double down = dx * s + dy * c;
        EXPECT_GE(along, -1.5);
        EXPECT_LE(along, size.cx + 1.5);
        EXPECT_GE(down, -1.5);
        EXPECT_LE(down, size.cy + 1.5);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    EXPECT_LT(nearest, 3);
    EXPECT_GT(farthest, size.cx - 4);
}

TEST(GdiText, TheClipHoldsForText)
{
    TextCanvas canvas(100, 40, makeFont("Arial", -20));
    IntersectClipRect(canvas.dc(), 0, 0, 30, 40);
    textOut(canvas.dc(), 10, 5, "Hamburg");
    const RECT drawn = boundsOfAllBut(canvas, kPaper);
    EXPECT_EQ(drawn.left, 10);
    EXPECT_EQ(drawn.right, 30);
}

TEST(GdiText, UpdatingTheCurrentPositionIgnoresTheCoordinatesGiven)
{
    TextCanvas canvas(200, 60, makeFont("Arial", -14));
    const int width = extentOf(canvas.dc(), "ab").cx;
    MoveToEx(canvas.dc(), 20, 10, nullptr);
    EXPECT_EQ(SetTextAlign(canvas.dc(), TA_UPDATECP), TA_LEFT | TA_TOP);
    textOut(canvas.dc(), 150, 50, "ab");
    EXPECT_EQ(boundsOfAllBut(canvas, kPaper).left, 20);
    POINT position;
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position.x, 20 + width);
    EXPECT_EQ(position.y, 10);
    textOut(canvas.dc(), 150, 50, "ab");
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position.x, 20 + 2 * width);

    SetTextAlign(canvas.dc(), TA_UPDATECP | TA_CENTER);
    textOut(canvas.dc(), 0, 0, "ab");
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position.x, 20 + 2 * width);
    SetTextAlign(canvas.dc(), TA_UPDATECP | TA_RIGHT);
    textOut(canvas.dc(), 0, 0, "ab");
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position.x, 20 + width);
    EXPECT_EQ(GetTextAlign(canvas.dc()), TA_UPDATECP | TA_RIGHT);

    // Turned text moves the position along its direction, in logical units.
    TextCanvas upwards(100, 100, makeFont("Arial", -14, 900));
    setYUp(upwards.dc(), 100, 100);
    SetTextAlign(upwards.dc(), TA_UPDATECP);
    MoveToEx(upwards.dc(), 40, 60, nullptr);
    textOut(upwards.dc(), 0, 0, "ab");
    GetCurrentPositionEx(upwards.dc(), &position);
    EXPECT_EQ(position.x, 40);
    EXPECT_EQ(position.y, 60 - extentOf(upwards.dc(), "ab").cx);
}

TEST(GdiText, TheAlignmentIsStateOfTheDc)
{
    Canvas canvas(4, 4);
    EXPECT_EQ(GetTextAlign(canvas.dc()), TA_TOP | TA_LEFT);
    SetTextAlign(canvas.dc(), TA_BOTTOM | TA_LEFT);
    {
        const DCStateGuard guard(canvas.dc());
        EXPECT_EQ(SetTextAlign(canvas.dc(), TA_BASELINE | TA_CENTER), TA_BOTTOM | TA_LEFT);
    }
    EXPECT_EQ(GetTextAlign(canvas.dc()), TA_BOTTOM | TA_LEFT);
    EXPECT_EQ(SetTextAlign(nullptr, TA_LEFT), GDI_ERROR);
    EXPECT_EQ(GetTextAlign(nullptr), GDI_ERROR);
    EXPECT_FALSE(TextOutA(canvas.dc(), 0, 0, "x", -1));
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "x", 1));
    EXPECT_TRUE(TextOutA(canvas.dc(), 0, 0, nullptr, 0));
}

TEST(GdiDrawText, MeasuringSetsTheRectangleToTheText)
{
    TextCanvas canvas(4, 4, makeFont("Arial", -14));
    const SIZE line = extentOf(canvas.dc(), "aaa bbb");
    const int height = line.cy;
    struct Case {
        const char* text;
        LONG width;
        UINT format;
        LONG right;
        int lines;
    };
    const Case cases[] = {
        {"Hello", 200, DT_SINGLELINE, extentOf(canvas.dc(), "Hello").cx, 1},
        {"ab\r\ncdef\nx", 200, 0, extentOf(canvas.dc(), "cdef").cx, 3},
        {"ab\r\ncdef", 200, DT_SINGLELINE, extentOf(canvas.dc(), "ab  cdef").cx, 1},
        {"aaa bbb aaa", line.cx, DT_WORDBREAK, line.cx, 2},
        {"aaa bbb aaa", line.cx - 1, DT_WORDBREAK,
            std::max(extentOf(canvas.dc(), "aaa").cx, extentOf(canvas.dc(), "bbb").cx), 3},
        {"aaaaaaaaaa b", 10, DT_WORDBREAK, extentOf(canvas.dc(), "aaaaaaaaaa").cx, 2},
        {"aaa bbb aaa", line.cx, 0x815, line.cx, 2},
        {"aaa bbb aaa", line.cx, 0x835, extentOf(canvas.dc(), "aaa bbb aaa").cx, 1},
        {"", 200, DT_WORDBREAK, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        RECT rect{5, 7, 5 + each.width, 9};
        EXPECT_EQ(
            DrawTextA(canvas.dc(), each.text, -1, &rect, each.format | DT_CALCRECT), each.lines * height);
        EXPECT_EQ(rect, (RECT{5, 7, 5 + each.right, 7 + each.lines * height}));
    }
    EXPECT_EQ(boundsOfAllBut(canvas, kPaper), RECT{});
}

TEST(GdiDrawText, LinesArePlacedInTheRectangle)
{
    TextCanvas canvas(120, 80, makeFont("Arial", -14));
    const SIZE size = extentOf(canvas.dc(), "Hg");
    const RECT area{10, 10, 91, 51};
    struct Case {
        UINT format;
        RECT box;
        int result;
    };
    const Case cases[] = {
        {DT_SINGLELINE, {10, 10, 10 + size.cx, 10 + size.cy}, size.cy},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER,
            {10 + (81 - size.cx) / 2, 10 + (41 - size.cy) / 2, 10 + (81 - size.cx) / 2 + size.cx,
                10 + (41 - size.cy) / 2 + size.cy},
            (41 - size.cy) / 2 + size.cy},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {91 - size.cx, 51 - size.cy, 91, 51}, 41},
        // Without DT_SINGLELINE a line stays at the top.
        {DT_VCENTER | DT_CENTER,
            {10 + (81 - size.cx) / 2, 10, 10 + (81 - size.cx) / 2 + size.cx, 10 + size.cy}, size.cy},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.format);
        canvas.fill(kPaper);
        RECT rect = area;
        EXPECT_EQ(DrawTextA(canvas.dc(), "Hg", 2, &rect, each.format), each.result);
        EXPECT_EQ(boundsOfAllBut(canvas, kPaper), each.box);
        EXPECT_TRUE(filled(canvas, each.box, kPaper));
        EXPECT_EQ(rect, area);
    }

    // Lines one below the other, each centred by itself.
    canvas.fill(kPaper);
    RECT rect = area;
    EXPECT_EQ(DrawTextA(canvas.dc(), "Hg\nHgHg", -1, &rect, DT_CENTER), 2 * size.cy);
    const int wide = extentOf(canvas.dc(), "HgHg").cx;
    EXPECT_EQ(boundsOfAllBut(canvas, kPaper),
        (RECT{10 + (81 - wide) / 2, 10, 10 + (81 - wide) / 2 + wide, 10 + 2 * size.cy}));
    EXPECT_TRUE(filled(
        canvas, {10 + (81 - size.cx) / 2, 10, 10 + (81 - size.cx) / 2 + size.cx, 10 + size.cy}, kPaper));
    EXPECT_EQ(canvas.at(10 + (81 - wide) / 2, 10), kPaper);
}

TEST(GdiDrawText, TextIsClippedToTheRectangleUnlessToldOtherwise)
{
    TextCanvas canvas(200, 40, makeFont("Arial", -14));
    RECT rect{10, 5, 40, 30};
    DrawTextA(canvas.dc(), "Hamburg Altona", -1, &rect, DT_SINGLELINE);
    EXPECT_EQ(boundsOfAllBut(canvas, kPaper).right, 40);
    DrawTextA(canvas.dc(), "Hamburg Altona", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(boundsOfAllBut(canvas, kPaper).right, 10 + extentOf(canvas.dc(), "Hamburg Altona").cx);
}

TEST(GdiDrawText, AnAmpersandMarksTheNextCharacter)
{
    TextCanvas canvas(120, 40, makeFont("Arial", -14));
    SetBkMode(canvas.dc(), TRANSPARENT);
    const TEXTMETRICA metrics = metricsOf(canvas.dc());
    const auto widthOf = [&canvas](const char* text, UINT format) {
        RECT rect{0, 0, 200, 0};
        DrawTextA(canvas.dc(), text, -1, &rect, format | DT_CALCRECT | DT_SINGLELINE);
        return rect.right;
    };
    EXPECT_EQ(widthOf("&Hi", 0), extentOf(canvas.dc(), "Hi").cx);
    EXPECT_EQ(widthOf("a&&b", 0), extentOf(canvas.dc(), "a&b").cx);
    EXPECT_EQ(widthOf("&Hi", DT_NOPREFIX), extentOf(canvas.dc(), "&Hi").cx);

    // The mark is a line under the character, a clear row below the baseline.
    const int row = 5 + metrics.tmAscent + 1;
    const int start = 10 + extentOf(canvas.dc(), "a").cx;
    const int end = start + extentOf(canvas.dc(), "H").cx;
    RECT rect{10, 5, 110, 35};
    DrawTextA(canvas.dc(), "a&Hi", -1, &rect, DT_SINGLELINE);
    for (int x = start; x < end; ++x)
        EXPECT_EQ(canvas.at(x, row), kInk) << x;
    canvas.fill(kPaper);
    DrawTextA(canvas.dc(), "a&Hi", -1, &rect, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(canvas.at(start + 1, row), kPaper);
}

TEST(GdiDrawText, TabsExpandToStopsWhenAsked)
{
    TextCanvas canvas(200, 30, makeFont("Arial", -14));
    const int average = metricsOf(canvas.dc()).tmAveCharWidth;
    const int b = extentOf(canvas.dc(), "b").cx;
    const auto widthOf = [&canvas](UINT format) {
        RECT rect{0, 0, 400, 0};
        DrawTextA(canvas.dc(), "a\tb", -1, &rect, format | DT_CALCRECT);
        return rect.right;
    };
    EXPECT_EQ(widthOf(DT_EXPANDTABS), 8 * average + b);
    EXPECT_EQ(widthOf(0), extentOf(canvas.dc(), "a b").cx);

    // With DT_TABSTOP the second byte counts characters: 0x400 is no longer
    // DT_CALCRECT, so this draws.
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT rect{0, 0, 200, 30};
    DrawTextA(canvas.dc(), "\tH", -1, &rect, DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
    EXPECT_EQ(rect, (RECT{0, 0, 200, 30}));
    const RECT ink = canvas.boundsOf(kInk);
    EXPECT_GE(ink.left, 4 * average);
    EXPECT_LE(ink.left, 4 * average + 2);
}

TEST(GdiText, TheRecorderHearsTextCalls)
{
    TextCanvas canvas(100, 60, makeFont("Arial", -12));
    setYUp(canvas.dc(), 100, 60);
    test::GdiRecorder recorder(canvas.dc());
    SetTextAlign(canvas.dc(), TA_BOTTOM | TA_LEFT);
    textOut(canvas.dc(), 5, 8, "Hi");
    RECT rect{0, 0, 50, 20};
    DrawTextA(canvas.dc(), "Ok", -1, &rect, DT_SINGLELINE | DT_CALCRECT);
    const SIZE size = extentOf(canvas.dc(), "Hi");
    EXPECT_EQ(recorder.texts(),
        (std::vector<std::string>{"SetTextAlign(8)", "TextOutA(5,8,2,\"Hi\")",
            "DrawTextA(2,0,0,50,20,1056,\"Ok\")", "GetTextExtentPoint32A(2,\"Hi\")"}));
    // Logical y 8 is device row 51: the box ends just above it. The
    // rectangle's corners are rows 59 and 39.
    const std::vector<long long> box{5, 51 - size.cy, 5 + size.cx, 51};
    EXPECT_EQ(recorder.calls("TextOutA").front().device, box);
    EXPECT_EQ(recorder.calls("DrawTextA").front().deviceText(), "DrawTextA[0,39,50,59]");
}

} // namespace
