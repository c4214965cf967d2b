// Object handles: stock objects, selecting, deleting what is selected, what
// GetObjectA reports, and saving and restoring a DC's state.
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Checks the full default state of a fresh memory DC, and that its handle stops working once the
// DC is deleted.
TEST(GdiObjects, ANewMemoryDcHoldsTheStockObjectsAndAOnePixelMonochromeBitmap)
{
    // A null reference DC gives a memory DC that has no bitmap of its own beyond the default one.
    const HDC hdc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
    BITMAP info;
    ASSERT_EQ(
        GetObjectA(GetCurrentObject(hdc, OBJ_BITMAP), sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(GetObjectType(hdc), OBJ_MEMDC);
    EXPECT_EQ(GetBkColor(hdc), kWhite);
    EXPECT_EQ(GetTextColor(hdc), kBlack);
    EXPECT_EQ(GetBkMode(hdc), OPAQUE);
    EXPECT_EQ(GetROP2(hdc), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(hdc), ALTERNATE);
    EXPECT_EQ(GetArcDirection(hdc), AD_COUNTERCLOCKWISE);
    EXPECT_EQ(GetStretchBltMode(hdc), BLACKONWHITE);
    EXPECT_EQ(GetMapMode(hdc), MM_TEXT);
    EXPECT_TRUE(DeleteDC(hdc));
    // A second delete of the same handle fails. After that, any query on it returns CLR_INVALID,
    // as the next line checks.
    EXPECT_FALSE(DeleteDC(hdc));
    EXPECT_EQ(GetBkColor(hdc), CLR_INVALID);
}

TEST(GdiObjects, SelectObjectReturnsWhatWasSelected)
{
    Canvas canvas(4, 4);
    const HPEN red = CreatePen(PS_SOLID, 1, kRed);
    const HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    // Each select returns the object it replaces, starting with the black pen that a new canvas
    // holds.
    EXPECT_EQ(SelectObject(canvas.dc(), red), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(canvas.dc(), blue), red);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), blue);
    EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)), blue);
    // A null object or a null DC selects nothing and returns null.
    EXPECT_EQ(SelectObject(canvas.dc(), nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, red), nullptr);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST(GdiObjects, ADeletedObjectDrawsOnWhereItIsSelectedButItsHandleIsGone)
{
    Canvas canvas(4, 4);
    const HPEN red = CreatePen(PS_SOLID, 1, kRed);
    // The replaced pen is kept so that it can be selected back at the end.
    const HGDIOBJ previous = SelectObject(canvas.dc(), red);
    // Deleting a selected pen still succeeds: the handle becomes invalid, with object type 0, and
    // a second delete fails, yet the DC keeps drawing with the pen.
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_EQ(GetObjectType(red), 0u);
    EXPECT_FALSE(DeleteObject(red));
    MoveToEx(canvas.dc(), 0, 1, nullptr);
    LineTo(canvas.dc(), 4, 1);
    EXPECT_EQ(canvas.at(2, 1), kRed);
    // A stale handle cannot be selected; the previous object can.
    EXPECT_EQ(SelectObject(canvas.dc(), red), nullptr);
    // Selecting the previous pen hands back the stale red handle, because that is what the DC
    // still held.
    EXPECT_EQ(SelectObject(canvas.dc(), previous), red);
}

TEST(GdiObjects, StockObjectsSurviveDeleteObject)
{
    for (const int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) {
        SCOPED_TRACE(index);
        const HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr);
        // DeleteObject reports success on a stock object, yet the handle stays valid and
        // GetStockObject still returns the same handle.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_NE(GetObjectType(stock), 0u);
        EXPECT_EQ(GetStockObject(index), stock);
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
}

TEST(GdiObjects, ABitmapLivesInOneMemoryDcAndCannotBeDeletedThere)
{
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    const HDC first = CreateCompatibleDC(nullptr);
    const HDC second = CreateCompatibleDC(nullptr);
    // `stock` is the default 1 by 1 bitmap that the first DC held.
    const HGDIOBJ stock = SelectObject(first, bitmap);
    ASSERT_NE(stock, nullptr);
    // While the bitmap is selected in `first`, the second memory DC and the screen DC both refuse
    // it, and it cannot be deleted.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(SelectObject(screen, bitmap), nullptr);
    ReleaseDC(nullptr, screen);
    // The stock bitmap goes into any number of DCs.
    EXPECT_EQ(SelectObject(second, stock), stock);
    // Putting the stock bitmap back into `first` frees the bitmap, so `second` can now take it.
    EXPECT_EQ(SelectObject(first, stock), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    DeleteDC(second); // lets go of the bitmap
    // The delete succeeds only now that no DC holds the bitmap.
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(first);
}

TEST(GdiObjects, GetObjectDescribesPensBrushesAndBitmaps)
{
    const HPEN pen = CreatePen(PS_DASH, 3, kRed);
    LOGPEN logPen;
    EXPECT_EQ(GetObjectA(pen, sizeof logPen, &logPen), static_cast<int>(sizeof logPen));
    EXPECT_EQ(logPen.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(logPen.lopnWidth.x, 3);
    EXPECT_EQ(logPen.lopnColor, kRed);
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);

    const LOGBRUSH solid{BS_SOLID, kBlue, 0};
    const DWORD style = PS_GEOMETRIC | PS_DOT | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;
    const HPEN extended = ExtCreatePen(style, 5, &solid, 0, nullptr);
    EXTLOGPEN extLogPen;
    EXPECT_EQ(GetObjectA(extended, sizeof extLogPen, &extLogPen), static_cast<int>(sizeof extLogPen));
    EXPECT_EQ(extLogPen.elpPenStyle, style);
    EXPECT_EQ(extLogPen.elpWidth, 5u);
    EXPECT_EQ(extLogPen.elpColor, kBlue);
    EXPECT_EQ(GetObjectType(extended), OBJ_EXTPEN);

    const HBRUSH hatch = CreateHatchBrush(HS_CROSS, kGreen);
    LOGBRUSH logBrush;
    EXPECT_EQ(GetObjectA(hatch, sizeof logBrush, &logBrush), static_cast<int>(sizeof logBrush));
    EXPECT_EQ(logBrush.lbStyle, BS_HATCHED);
    EXPECT_EQ(logBrush.lbColor, kGreen);
    EXPECT_EQ(logBrush.lbHatch, static_cast<uintptr_t>(HS_CROSS));

    const HBITMAP mono = CreateBitmap(17, 3, 1, 1, nullptr);
    BITMAP info;
    EXPECT_EQ(GetObjectA(mono, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 17);
    EXPECT_EQ(info.bmHeight, 3);
    // 17 one-bit pixels need 3 bytes, and padding to a 16-bit boundary makes 4.
    EXPECT_EQ(info.bmWidthBytes, 4); // rows padded to 16 bits
    EXPECT_EQ(info.bmPlanes, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // With a null buffer GetObjectA returns the size it needs; with a buffer too small for a
    // BITMAP it returns 0.
    EXPECT_EQ(GetObjectA(mono, 0, nullptr), static_cast<int>(sizeof info));
    EXPECT_EQ(GetObjectA(mono, 4, &info), 0);

    for (const HGDIOBJ each : {HGDIOBJ(pen), HGDIOBJ(extended), HGDIOBJ(hatch), HGDIOBJ(mono)})
        DeleteObject(each);
}

TEST(GdiObjects, PensAndBrushesThatCannotBeMade)
{
    const LOGBRUSH solid{BS_SOLID, kBlack, 0};
    const DWORD dashes[] = {2, 2};
    // The test expects each of these to make no pen: a cosmetic pen of width 2, a geometric user
    // style with dashes, and a geometric pen with no brush.
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 2, &solid, 0, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &solid, 2, dashes), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC, 2, nullptr, 0, nullptr), nullptr);
    // Hatch styles run from 0 to 5, so 6 and -1 are outside that range.
    EXPECT_EQ(CreateHatchBrush(6, kBlack), nullptr);
    EXPECT_EQ(CreateHatchBrush(-1, kBlack), nullptr);
}

TEST(GdiObjects, SaveDcAndRestoreDcKeepTheWholeState)
{
    Canvas canvas(8, 8);
    const HDC hdc = canvas.dc();
    const HPEN red = CreatePen(PS_SOLID, 1, kRed);
    const HBRUSH blue = CreateSolidBrush(kBlue);

    // SaveDC returns the new depth of the saved-state stack, counting from 1.
    EXPECT_EQ(SaveDC(hdc), 1);
    SelectObject(hdc, red);
    SelectObject(hdc, blue);
    SetBkColor(hdc, kGreen);
    SetBkMode(hdc, TRANSPARENT);
    SetROP2(hdc, R2_XORPEN);
    setYUp(hdc, 8, 8);
    const HRGN clip = CreateRectRgn(0, 0, 2, 2);
    // The region is deleted right after it is selected, so the clip check below relies on the DC
    // holding its own copy.
    SelectClipRgn(hdc, clip);
    DeleteObject(clip);
    MoveToEx(hdc, 3, 3, nullptr);
    EXPECT_EQ(SaveDC(hdc), 2);
    SetBkColor(hdc, kBlack);
    EXPECT_EQ(SaveDC(hdc), 3);

    EXPECT_FALSE(RestoreDC(hdc, 4));
    // Level 2 was saved after the green background and before the black one, so restoring it
    // brings back green.
    EXPECT_TRUE(RestoreDC(hdc, 2)); // drops level 3 too
    EXPECT_EQ(GetBkColor(hdc), kGreen);
    // Level 2 was used up by the restore above, and level 3 went with it, so this call fails.
    EXPECT_FALSE(RestoreDC(hdc, 2));
    // -1 restores the most recent save, now level 1, which holds the state as it was before any
    // change.
    EXPECT_TRUE(RestoreDC(hdc, -1));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_BITMAP), canvas.bitmap());
    EXPECT_EQ(GetBkColor(hdc), kWhite);
    EXPECT_EQ(GetBkMode(hdc), OPAQUE);
    EXPECT_EQ(GetROP2(hdc), R2_COPYPEN);
    EXPECT_EQ(GetMapMode(hdc), MM_TEXT);
    RECT box;
    EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 8, 8}));
    POINT position;
    GetCurrentPositionEx(hdc, &position);
    EXPECT_EQ(position.x, 0);
    // No saved levels remain, so this fails.
    EXPECT_FALSE(RestoreDC(hdc, -1));
    DeleteObject(red);
    DeleteObject(blue);
}

TEST(GdiObjects, TheStateGuardRestoresOnLeavingTheScope)
{
    Canvas canvas(4, 4);
    {
        // The test expects leaving this block to undo both the raster operation and the pen
        // choice.
        const DCStateGuard guard(canvas.dc());
        SetROP2(canvas.dc(), R2_NOT);
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    }
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST(GdiObjects, ModesOutOfRangeAreRefused)
{
    Canvas canvas(2, 2);
    // The valid values are 1 to 16 for SetROP2, 1 to 2 for the background mode, polygon fill mode
    // and arc direction, and 1 to 4 for the stretch mode; each call outside these ranges returns
    // 0.
    EXPECT_EQ(SetROP2(canvas.dc(), 0), 0);
    EXPECT_EQ(SetROP2(canvas.dc(), 17), 0);
    EXPECT_EQ(SetBkMode(canvas.dc(), 3), 0);
    EXPECT_EQ(SetPolyFillMode(canvas.dc(), 0), 0);
    EXPECT_EQ(SetStretchBltMode(canvas.dc(), 5), 0);
    EXPECT_EQ(SetArcDirection(canvas.dc(), 3), 0);
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
    // SetBkColor returns the previous colour, and the test expects the top byte of the new value
    // to be dropped, leaving 0x00345678.
    EXPECT_EQ(SetBkColor(canvas.dc(), 0x12345678), kWhite);
    EXPECT_EQ(GetBkColor(canvas.dc()), 0x00345678u);
}

} // namespace
