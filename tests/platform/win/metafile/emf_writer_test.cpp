// Drawing on a metafile DC and reading the records back: each figure comes
// out as the record of its kind with its device coordinates, objects and
// modes come before it only when they change, and the header agrees with
// the records.
#include "emf_bytes.h"
#include "gdi_test_support.h"
#include "win/core/last_error.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/emf_writer.h"
#include "win/metafile/metafile_dc.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace emf_writer_test {

using namespace gditest;
using namespace win::detail;
using emftest::ofType;
using emftest::Record;
using emftest::recordsOf;
using emftest::typesOf;

// The bytes of a memory metafile with the drawing.
std::vector<uint8_t> recorded(
    const std::function<void(HDC)>& draw, const RECT* frame = nullptr, LPCSTR description = nullptr)
{
    const HDC dc = CreateEnhMetaFileA(nullptr, nullptr, frame, description);
    EXPECT_NE(dc, nullptr);
    draw(dc);
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    EXPECT_NE(metafile, nullptr);
    const EnhMetaFileBytes bytes = enhMetaFileTable().bytes(metafile);
    std::vector<uint8_t> copy = bytes ? *bytes : std::vector<uint8_t>{};
    DeleteEnhMetaFile(metafile);
    return copy;
}

// The types of the records that draw, without objects and modes.
std::vector<uint32_t> figureTypes(const std::vector<Record>& records)
{
    std::vector<uint32_t> figures;
    for (const Record& record : records) {
        switch (record.type) {
        case emf::EMR_HEADER:
        case emf::EMR_EOF:
        case emf::EMR_CREATEPEN:
        case emf::EMR_EXTCREATEPEN:
        case emf::EMR_CREATEBRUSHINDIRECT:
        case emf::EMR_CREATEDIBPATTERNBRUSHPT:
        case emf::EMR_EXTCREATEFONTINDIRECTW:
        case emf::EMR_SELECTOBJECT:
        case emf::EMR_DELETEOBJECT:
        case emf::EMR_SETBKCOLOR:
        case emf::EMR_SETBKMODE:
        case emf::EMR_SETTEXTCOLOR:
        case emf::EMR_SETTEXTALIGN:
        case emf::EMR_SETROP2:
        case emf::EMR_SETPOLYFILLMODE:
        case emf::EMR_SETARCDIRECTION:
        case emf::EMR_SETBRUSHORGEX:
        case emf::EMR_EXTSELECTCLIPRGN:
            break;
        default:
            figures.push_back(record.type);
        }
    }
    return figures;
}

TEST(EmfWriter, TheHeaderAgreesWithTheRecordsAndTheReference)
{
    const RECT frame{0, 0, 10000, 5000};
    const std::vector<uint8_t> bytes
        = recorded([](HDC dc) { Rectangle(dc, 10, 20, 50, 60); }, &frame, "App\0Title\0");
    ASSERT_TRUE(looksLikeEnhMetaFile(bytes));
    const std::vector<Record> records = recordsOf(bytes);
    ASSERT_GE(records.size(), 3u);
    const Record& header = records.front();
    EXPECT_EQ(header.type, emf::EMR_HEADER);
    EXPECT_EQ(header.u32(emf::header::kSignature), emf::kSignature);
    EXPECT_EQ(header.u32(emf::header::kVersion), emf::kVersion);
    EXPECT_EQ(header.u32(emf::header::kBytes), bytes.size());
    EXPECT_EQ(header.u32(emf::header::kRecords), records.size());
    EXPECT_EQ(records.back().type, emf::EMR_EOF);
    EXPECT_EQ(header.rect(emf::header::kFrame), (std::vector<int32_t>{0, 0, 10000, 5000}));
    // Inclusive pixels of the rectangle with its one-pixel pen.
    EXPECT_EQ(header.rect(emf::header::kBounds), (std::vector<int32_t>{10, 20, 49, 59}));
    EXPECT_EQ(emftest::descriptionOf(header), std::string("App\0Title\0\0", 11));
    const HDC screen = CreateCompatibleDC(nullptr);
    EXPECT_EQ(header.i32(emf::header::kDevice), GetDeviceCaps(screen, HORZRES));
    EXPECT_EQ(header.i32(emf::header::kDevice + 4), GetDeviceCaps(screen, VERTRES));
    EXPECT_EQ(header.i32(emf::header::kMillimetres), GetDeviceCaps(screen, HORZSIZE));
    EXPECT_EQ(header.i32(emf::header::kMicrometres), GetDeviceCaps(screen, HORZSIZE) * 1000);
    DeleteDC(screen);
    EXPECT_EQ(header.u32(emf::header::kDescriptionOffset), emf::header::kExtension2Size);
    const std::vector<Record> rectangles = ofType(records, emf::EMR_RECTANGLE);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].rect(8), (std::vector<int32_t>{10, 20, 50, 60}));
}

TEST(EmfWriter, AnEmptyDrawingIsAHeaderAndTheEnd)
{
    const std::vector<uint8_t> bytes = recorded([](HDC) {});
    ASSERT_TRUE(looksLikeEnhMetaFile(bytes));
    const std::vector<Record> records = recordsOf(bytes);
    EXPECT_EQ(typesOf(records), (std::vector<uint32_t>{emf::EMR_HEADER, emf::EMR_EOF}));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].rect(emf::header::kBounds), (std::vector<int32_t>{0, 0, -1, -1}));
    EXPECT_EQ(records[0].u32(emf::header::kDescriptionLength), 0u);
    EXPECT_EQ(records[0].u32(emf::header::kRecords), 2u);
}

TEST(EmfWriter, EachFigureBecomesTheRecordOfItsKind)
{
    const POINT line[] = {{1, 2}, {30, 40}, {50, 2}};
    const POINT bezier[] = {{0, 0}, {10, 30}, {20, 30}, {30, 0}};
    const POINT shapes[] = {{0, 0}, {20, 0}, {10, 20}, {40, 40}, {60, 40}, {50, 60}};
    const int shapeCounts[] = {3, 3};
    const DWORD lineCounts[] = {2, 1};
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        std::vector<uint32_t> figures;
    };
    const Case cases[] = {
        {"Polyline", [&](HDC dc) { Polyline(dc, line, 3); }, {emf::EMR_POLYLINE16}},
        {"PolyPolyline", [&](HDC dc) { PolyPolyline(dc, line, lineCounts, 2); }, {emf::EMR_POLYPOLYLINE16}},
        {"PolyBezier", [&](HDC dc) { PolyBezier(dc, bezier, 4); }, {emf::EMR_POLYBEZIER16}},
        {"Polygon", [&](HDC dc) { Polygon(dc, shapes, 3); }, {emf::EMR_POLYGON16}},
        {"PolyPolygon", [&](HDC dc) { PolyPolygon(dc, shapes, shapeCounts, 2); }, {emf::EMR_POLYPOLYGON16}},
        {"Ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 40, 20); }, {emf::EMR_ELLIPSE}},
        {"RoundRect", [](HDC dc) { RoundRect(dc, 0, 0, 40, 20, 8, 6); }, {emf::EMR_ROUNDRECT}},
        {"Arc", [](HDC dc) { Arc(dc, 0, 0, 40, 40, 40, 20, 20, 0); }, {emf::EMR_ARC}},
        {"Chord", [](HDC dc) { Chord(dc, 0, 0, 40, 40, 40, 20, 20, 0); }, {emf::EMR_CHORD}},
        {"Pie", [](HDC dc) { Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); }, {emf::EMR_PIE}},
        {"ArcTo", [](HDC dc) { ArcTo(dc, 0, 0, 40, 40, 40, 20, 20, 0); },
            {emf::EMR_MOVETOEX, emf::EMR_ARCTO}},
        {"SetPixelV", [](HDC dc) { SetPixelV(dc, 3, 4, kRed); }, {emf::EMR_SETPIXELV}},
        {"PatBlt", [](HDC dc) { PatBlt(dc, 0, 0, 10, 10, PATCOPY); }, {emf::EMR_BITBLT}},
        {"TextOutA", [](HDC dc) { TextOutA(dc, 5, 5, "Ab", 2); }, {emf::EMR_EXTTEXTOUTW}},
        {"a filled path",
            [](HDC dc) {
                BeginPath(dc);
                MoveToEx(dc, 0, 0, nullptr);
                LineTo(dc, 30, 0);
                LineTo(dc, 15, 20);
                EndPath(dc);
                StrokeAndFillPath(dc);
            },
            {emf::EMR_BEGINPATH, emf::EMR_MOVETOEX, emf::EMR_POLYLINETO16, emf::EMR_CLOSEFIGURE,
                emf::EMR_ENDPATH, emf::EMR_STROKEANDFILLPATH}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(figureTypes(recordsOf(recorded(each.draw))), each.figures);
    }
}

TEST(EmfWriter, CoordinatesBeyondSixteenBitsUseTheWideRecords)
{
    const POINT near[] = {{0, 0}, {32767, -32768}};
    const POINT far[] = {{0, 0}, {32768, 10}};
    const POINT farDown[] = {{0, 0}, {10, -32769}, {5, 5}};
    const std::vector<Record> records = recordsOf(recorded([&](HDC dc) {
        Polyline(dc, near, 2);
        Polyline(dc, far, 2);
        Polygon(dc, farDown, 3);
    }));
    EXPECT_EQ(figureTypes(records),
        (std::vector<uint32_t>{emf::EMR_POLYLINE16, emf::EMR_POLYLINE, emf::EMR_POLYGON}));
    const std::vector<Record> narrow = ofType(records, emf::EMR_POLYLINE16);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].i16(32), 32767);
    EXPECT_EQ(narrow[0].i16(34), -32768);
    const std::vector<Record> wide = ofType(records, emf::EMR_POLYLINE);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].i32(36), 32768);
    EXPECT_EQ(wide[0].i32(40), 10);
}

TEST(EmfWriter, ObjectsAndModesAreWrittenOnlyWhenTheyChange)
{
    const std::vector<Record> records = recordsOf(recorded([](HDC dc) {
        const HPEN red = CreatePen(PS_SOLID, 3, kRed);
        const HPEN sameRed = CreatePen(PS_SOLID, 3, kRed);
        const HBRUSH blue = CreateSolidBrush(kBlue);
        SelectObject(dc, red);
        SelectObject(dc, blue);
        SetBkColor(dc, kGreen);
        Rectangle(dc, 0, 0, 10, 10);
        Rectangle(dc, 20, 0, 30, 10);
        // An equal pen made anew is not written again.
        SelectObject(dc, sameRed);
        SetBkColor(dc, kGreen);
        Rectangle(dc, 40, 0, 50, 10);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SelectObject(dc, GetStockObject(WHITE_PEN));
        Rectangle(dc, 60, 0, 70, 10);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
        DeleteObject(sameRed);
        DeleteObject(blue);
    }));
    EXPECT_EQ(ofType(records, emf::EMR_CREATEPEN).size(), 1u);
    EXPECT_EQ(ofType(records, emf::EMR_CREATEBRUSHINDIRECT).size(), 1u);
    EXPECT_EQ(ofType(records, emf::EMR_SETBKCOLOR).size(), 1u);
    const std::vector<Record> pens = ofType(records, emf::EMR_CREATEPEN);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].i32(16), 3) << "width";
    EXPECT_EQ(pens[0].u32(24), kRed);
    std::vector<uint32_t> selected;
    for (const Record& select : ofType(records, emf::EMR_SELECTOBJECT))
        selected.push_back(select.u32(8));
    // The pen and brush in slots 1 and 2, then the stock ones by number.
    EXPECT_EQ(selected,
        (std::vector<uint32_t>{1, 2, emf::kStockObject | WHITE_PEN, emf::kStockObject | NULL_BRUSH}));
    std::vector<uint32_t> deleted;
    for (const Record& del : ofType(records, emf::EMR_DELETEOBJECT))
        deleted.push_back(del.u32(8));
    EXPECT_EQ(deleted, (std::vector<uint32_t>{1, 2})) << "each made object goes once it is replaced";
    EXPECT_EQ(records.front().bytes[emf::header::kHandles], 3) << "two slots and the reserved one";
}

TEST(EmfWriter, PensThatCreatePenCannotSayAreExtendedPens)
{
    const std::vector<Record> records = recordsOf(recorded([](HDC dc) {
        const LOGBRUSH brush{BS_SOLID, kBlue, 0};
        const HPEN pen
            = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &brush, 0, nullptr);
        SelectObject(dc, pen);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 50, 0);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }));
    const std::vector<Record> pens = ofType(records, emf::EMR_EXTCREATEPEN);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(
        pens[0].u32(28), static_cast<uint32_t>(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_MITER));
    EXPECT_EQ(pens[0].i32(32), 5);
    EXPECT_EQ(pens[0].u32(40), kBlue);
    EXPECT_TRUE(ofType(records, emf::EMR_CREATEPEN).empty());
}

TEST(EmfWriter, AClipChangeBetweenFiguresIsWrittenBeforeTheNextFigure)
{
    const std::vector<Record> records = recordsOf(recorded([](HDC dc) {
        Rectangle(dc, 0, 0, 10, 10);
        const HRGN clip = CreateRectRgn(5, 6, 70, 80);
        SelectClipRgn(dc, clip);
        DeleteObject(clip);
        Rectangle(dc, 0, 0, 100, 100);
        SelectClipRgn(dc, nullptr);
        Rectangle(dc, 0, 0, 10, 10);
    }));
    std::vector<uint32_t> order;
    for (const Record& record : records) {
        if (record.type == emf::EMR_RECTANGLE || record.type == emf::EMR_EXTSELECTCLIPRGN)
            order.push_back(record.type);
    }
    EXPECT_EQ(order,
        (std::vector<uint32_t>{emf::EMR_RECTANGLE, emf::EMR_EXTSELECTCLIPRGN, emf::EMR_RECTANGLE,
            emf::EMR_EXTSELECTCLIPRGN, emf::EMR_RECTANGLE}));
    const std::vector<Record> clips = ofType(records, emf::EMR_EXTSELECTCLIPRGN);
    ASSERT_EQ(clips.size(), 2u);
    constexpr uint32_t kRgnCopy = 5;
    EXPECT_EQ(clips[0].u32(12), kRgnCopy);
    EXPECT_EQ(clips[0].u32(8), 48u) << "the region's header and one rectangle";
    EXPECT_EQ(clips[0].u32(16 + 8), 1u) << "rectangles";
    EXPECT_EQ(clips[0].rect(16 + 32), (std::vector<int32_t>{5, 6, 70, 80}));
    EXPECT_EQ(clips[1].u32(8), 0u) << "no region: no clip";
    EXPECT_EQ(clips[1].u32(12), kRgnCopy);
    // The clipped rectangle counts only where it shows.
    EXPECT_EQ(records.front().rect(emf::header::kBounds), (std::vector<int32_t>{0, 0, 69, 79}));
}

TEST(EmfWriter, TextKeepsItsStringPlaceAndFont)
{
    const std::vector<Record> records = recordsOf(recorded([](HDC dc) {
        SetTextColor(dc, kBlue);
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, TA_BASELINE | TA_CENTER);
        LOGFONTA font;
        font.lfHeight = -20;
        std::strcpy(font.lfFaceName, "Sans");
        const HFONT handle = CreateFontIndirectA(&font);
        SelectObject(dc, handle);
        TextOutA(dc, 100, 50, "Grüße", 7);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(handle);
    }));
    const std::vector<Record> texts = ofType(records, emf::EMR_EXTTEXTOUTW);
    ASSERT_EQ(texts.size(), 1u);
    const Record& text = texts[0];
    EXPECT_EQ(text.i32(36), 100);
    EXPECT_EQ(text.i32(40), 50);
    const uint32_t count = text.u32(44);
    ASSERT_EQ(count, 5u) << "UTF-16 units of the UTF-8 string";
    const uint32_t offset = text.u32(48);
    std::u16string string;
    for (uint32_t i = 0; i < count; ++i)
        string
            += static_cast<char16_t>(text.bytes.at(offset + 2 * i) | text.bytes.at(offset + 2 * i + 1) << 8);
    EXPECT_EQ(string, u"Grüße");
    const uint32_t dx = text.u32(72);
    for (uint32_t i = 0; i < count; ++i)
        EXPECT_GT(text.i32(dx + 4 * i), 0) << "advance of character " << i;
    const std::vector<Record> aligns = ofType(records, emf::EMR_SETTEXTALIGN);
    ASSERT_EQ(aligns.size(), 1u);
    EXPECT_EQ(aligns[0].u32(8), TA_BASELINE | TA_CENTER);
    const std::vector<Record> colours = ofType(records, emf::EMR_SETTEXTCOLOR);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].u32(8), kBlue);
    const std::vector<Record> fonts = ofType(records, emf::EMR_EXTCREATEFONTINDIRECTW);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].i32(12), -20);
    EXPECT_EQ(fonts[0].bytes.at(12 + 28), 'S');
    EXPECT_EQ(fonts[0].bytes.size(), 332u) << "the description with its panose part";
}

TEST(EmfWriter, TextOptionsFollowTheBackgroundModeAndTheClip)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        uint32_t options;
        std::vector<int32_t> rect; // when an option needs it
    };
    const Case cases[] = {
        {"transparent",
            [](HDC dc) {
                SetBkMode(dc, TRANSPARENT);
                TextOutA(dc, 5, 5, "Ab", 2);
            },
            0, {0, 0, 0, 0}},
        {"opaque", [](HDC dc) { TextOutA(dc, 5, 5, "Ab", 2); }, emf::ETO_OPAQUE, {}},
        {"clipped to DrawText's box",
            [](HDC dc) {
                SetBkMode(dc, TRANSPARENT);
                RECT box{10, 10, 30, 40};
                DrawTextA(dc, "Some text", -1, &box, 0);
            },
            emf::ETO_CLIPPED, {10, 10, 30, 40}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::vector<Record> records = recordsOf(recorded(each.draw));
        const std::vector<Record> texts = ofType(records, emf::EMR_EXTTEXTOUTW);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].u32(52), each.options);
        const std::vector<int32_t> rect = texts[0].rect(56);
        if (!each.rect.empty())
            EXPECT_EQ(rect, each.rect);
        else
            EXPECT_TRUE(rect[2] > rect[0] && rect[3] > rect[1]) << "the text's box";
        const std::vector<Record> modes = ofType(records, emf::EMR_SETBKMODE);
        EXPECT_EQ(modes.empty() ? uint32_t{OPAQUE} : modes.back().u32(8),
            each.options & emf::ETO_OPAQUE ? uint32_t{OPAQUE} : uint32_t{TRANSPARENT});
    }
}

TEST(EmfWriter, PatternBrushesCarryTheirPixels)
{
    // A 2 x 2 pattern: red, green on top, blue, white below.
    Canvas colours(2, 2);
    SetPixelV(colours.dc(), 0, 0, kRed);
    SetPixelV(colours.dc(), 1, 0, kGreen);
    SetPixelV(colours.dc(), 0, 1, kBlue);
    const HBITMAP mono = CreateBitmap(2, 2, 1, 1, nullptr); // all black
    struct Case {
        const char* name;
        HBITMAP bitmap;
        std::vector<COLORREF> bottomUp; // the DIB's pixels, bottom row first
    };
    const Case cases[] = {
        {"colours", static_cast<HBITMAP>(GetCurrentObject(colours.dc(), OBJ_BITMAP)),
            {kBlue, gditest::kWhite, kRed, kGreen}},
        // Black pattern pixels take the text colour the brush is drawn with.
        {"monochrome", mono, {kGreen, kGreen, kGreen, kGreen}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::vector<Record> records = recordsOf(recorded([&](HDC dc) {
            const HBRUSH brush = CreatePatternBrush(each.bitmap);
            SetTextColor(dc, kGreen);
            SelectObject(dc, brush);
            Rectangle(dc, 0, 0, 20, 20);
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            DeleteObject(brush);
        }));
        const std::vector<Record> brushes = ofType(records, emf::EMR_CREATEDIBPATTERNBRUSHPT);
        ASSERT_EQ(brushes.size(), 1u);
        const Record& brush = brushes[0];
        const uint32_t header = brush.u32(16);
        const uint32_t bits = brush.u32(24);
        EXPECT_EQ(brush.i32(header + 4), 2);
        EXPECT_EQ(brush.i32(header + 8), 2);
        std::vector<COLORREF> pixels;
        for (const size_t row : {size_t{0}, size_t{8}}) {
            for (const size_t column : {size_t{0}, size_t{3}}) {
                const size_t at = bits + row + column;
                pixels.push_back(RGB(brush.bytes.at(at + 2), brush.bytes.at(at + 1), brush.bytes.at(at)));
            }
        }
        EXPECT_EQ(pixels, each.bottomUp);
    }
    DeleteObject(mono);
}

TEST(EmfWriter, PicturesBecomeDeviceIndependentBitmaps)
{
    Canvas source(3, 2, kRed);
    SetPixelV(source.dc(), 0, 0, kBlue);
    const std::vector<Record> records = recordsOf(
        recorded([&](HDC dc) { StretchBlt(dc, 10, 20, 6, 4, source.dc(), 0, 0, 3, 2, SRCCOPY); }));
    const std::vector<Record> images = ofType(records, emf::EMR_STRETCHDIBITS);
    ASSERT_EQ(images.size(), 1u);
    const Record& image = images[0];
    EXPECT_EQ(image.i32(24), 10);
    EXPECT_EQ(image.i32(28), 20);
    EXPECT_EQ(image.i32(72), 6);
    EXPECT_EQ(image.i32(76), 4);
    const uint32_t header = image.u32(48);
    const uint32_t bits = image.u32(56);
    const int width = image.i32(header + 4);
    const int height = image.i32(header + 8);
    EXPECT_EQ(image.i16(header + 14), 24);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    // Bottom-up rows: the top-left pixel starts the last row, blue first.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const size_t topLeft = bits + rowBytes * static_cast<size_t>(height - 1);
    EXPECT_EQ(image.bytes.at(topLeft), 255);
    EXPECT_EQ(image.bytes.at(topLeft + 2), 0);
    EXPECT_EQ(image.bytes.at(bits + 2), 255) << "bottom-left is red";
}

TEST(EmfWriter, AreasArePatternBlitsPerRectangle)
{
    const std::vector<Record> records = recordsOf(recorded([](HDC dc) {
        const HBRUSH brush = CreateHatchBrush(HS_CROSS, kRed);
        const HRGN left = CreateRectRgn(0, 0, 10, 10);
        const HRGN right = CreateRectRgn(20, 5, 30, 8);
        CombineRgn(left, left, right, RGN_OR);
        FillRgn(dc, left, brush);
        PatBlt(dc, 0, 0, 4, 4, DSTINVERT);
        DeleteObject(left);
        DeleteObject(right);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
    }));
    const std::vector<Record> blits = ofType(records, emf::EMR_BITBLT);
    ASSERT_GE(blits.size(), 3u);
    for (const Record& blit : blits)
        EXPECT_EQ(blit.bytes.size(), 100u) << "no source bitmap";
    EXPECT_EQ(blits.front().u32(40), PATCOPY);
    EXPECT_EQ(blits.back().u32(40), DSTINVERT);
    const std::vector<Record> brushes = ofType(records, emf::EMR_CREATEBRUSHINDIRECT);
    ASSERT_EQ(brushes.size(), 1u);
    EXPECT_EQ(brushes[0].u32(12), BS_HATCHED);
    EXPECT_EQ(brushes[0].u32(20), static_cast<uint32_t>(HS_CROSS));
}

TEST(EmfWriter, PixelsPerMillimetreFallBackToNinetySixDotsPerInch)
{
    struct Case {
        int pixels;
        int millimetres;
        double expected;
    };
    const Case cases[] = {
        {1920, 508, 1920 / 508.0},
        {1920, 0, 96 / 25.4},
        {0, 508, 96 / 25.4},
        {-5, -5, 96 / 25.4},
    };
    for (const Case& each : cases)
        EXPECT_DOUBLE_EQ(pixelsPerMillimetre(each.pixels, each.millimetres), each.expected)
            << each.pixels << " over " << each.millimetres;
}

TEST(EmfWriter, WithoutAFrameTheFrameIsTheDrawingInHundredthsOfAMillimetre)
{
    const std::vector<Record> records
        = recordsOf(recorded([](HDC dc) { PatBlt(dc, 0, 0, 200, 100, PATCOPY); }));
    ASSERT_FALSE(records.empty());
    const HDC screen = CreateCompatibleDC(nullptr);
    const double perPixel
        = 100 / pixelsPerMillimetre(GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, HORZSIZE));
    DeleteDC(screen);
    const std::vector<int32_t> frame = records.front().rect(emf::header::kFrame);
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(frame[1], 0);
    EXPECT_NEAR(frame[2], 200 * perPixel, 2);
    EXPECT_NEAR(frame[3], 100 * perPixel, 2);
}

} // namespace emf_writer_test
