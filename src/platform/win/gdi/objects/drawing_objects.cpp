// Pens, brushes, stock objects, SelectObject and DeleteObject.
#include "win/gdi/objects/drawing_objects.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/dib_layout.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/objects/selection.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/state/gdi_call.h"

#include <cstring>

namespace win {

namespace {

using namespace detail;

// Wraps the reference in a non-stock GdiObject, enters it in the table and casts the returned
// handle to the wanted type.
template<typename Handle, typename Ref> Handle add(Ref object)
{
    return static_cast<Handle>(gdiState().addObject({std::move(object)}));
}

HPEN makePen(Pen pen)
{
    return add<HPEN>(PenRef(std::make_shared<const Pen>(std::move(pen))));
}

HBRUSH makeBrush(Brush brush)
{
    return add<HBRUSH>(BrushRef(std::make_shared<const Brush>(std::move(brush))));
}

// A null buffer asks for the size. A short buffer fails with ERROR_INSUFFICIENT_BUFFER and returns
// 0. Otherwise the whole struct is copied and its size returned, never a truncated part.
template<typename T> int copyOut(const T& value, int size, void* buffer)
{
    if (!buffer)
        return static_cast<int>(sizeof(T));
    if (size < static_cast<int>(sizeof(T)))
        return failWith(ERROR_INSUFFICIENT_BUFFER, 0);
    std::memcpy(buffer, &value, sizeof(T));
    return static_cast<int>(sizeof(T));
}

int bitmapObject(Bitmap& bitmap, int size, void* buffer)
{
    BITMAP info;
    info.bmWidth = bitmap.width();
    info.bmHeight = bitmap.height();
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(bitmap.bitsPerPixel());
    // Monochrome rows pad to 16 bits: width 20 needs (20 + 15) / 16 * 2 = 4 bytes. 32-bit rows are
    // width * 4.
    info.bmWidthBytes = bitmap.monochrome() ? (bitmap.width() + 15) / 16 * 2 : bitmap.width() * 4;
    if (bitmap.dibSection()) {
        // Sections report the caller's layout instead: an 8-bit section's index stride (padded to
        // 4 bytes), otherwise 4 bytes a pixel.
        info.bmWidthBytes = bitmap.indexed() ? static_cast<LONG>(bitmap.indexStride()) : bitmap.width() * 4;
        info.bmBits = bitmap.dibBits();
        // A buffer that fits a DIBSECTION gets one. A smaller buffer, or none, falls through to
        // the BITMAP, so the size answered for no buffer is sizeof(BITMAP).
        if (buffer && size >= static_cast<int>(sizeof(DIBSECTION))) {
            DIBSECTION section;
            section.dsBm = info;
            section.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
            section.dsBmih.biWidth = bitmap.width();
            // A negative height reports a top-down section, as its header gave it.
            section.dsBmih.biHeight = bitmap.bottomUp() ? bitmap.height() : -bitmap.height();
            section.dsBmih.biPlanes = 1;
            section.dsBmih.biBitCount = info.bmBitsPixel;
            section.dsBmih.biCompression = BI_RGB;
            section.dsBmih.biSizeImage = static_cast<DWORD>(info.bmWidthBytes * bitmap.height());
            section.dsBmih.biClrUsed = static_cast<DWORD>(bitmap.colourTable().size());
            return copyOut(section, size, buffer);
        }
    }
    return copyOut(info, size, buffer);
}

} // namespace

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (!detail::checkGuiThread())
        return nullptr;
    Pen pen;
    // Only the low four bits count. Styles above PS_INSIDEFRAME, PS_USERSTYLE and PS_ALTERNATE
    // included, become solid.
    pen.lineStyle = style & PS_STYLE_MASK;
    if (pen.lineStyle > PS_INSIDEFRAME)
        pen.lineStyle = PS_SOLID;
    // Negative widths become 0, the one-pixel pen.
    pen.width = std::max(0, width);
    // The top byte of the COLORREF is dropped.
    pen.color = color & 0xFFFFFF;
    // Keeps the unmasked style so that GetObjectA reports what was asked.
    pen.styleAsGiven = static_cast<DWORD>(style);
    return makePen(pen);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // User styles are refused, and so is any style array, even alongside another style.
    if (!brush || (style & PS_STYLE_MASK) == PS_USERSTYLE || styleCount != 0 || styles)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    Pen pen;
    pen.lineStyle = static_cast<int>(style & PS_STYLE_MASK);
    pen.endCap = static_cast<int>(style & PS_ENDCAP_MASK);
    pen.join = static_cast<int>(style & PS_JOIN_MASK);
    // Anything in the type bits other than PS_GEOMETRIC counts as cosmetic.
    pen.geometric = (style & PS_TYPE_MASK) == static_cast<DWORD>(PS_GEOMETRIC);
    pen.extended = true;
    pen.styleAsGiven = style;
    pen.brushStyle = brush->lbStyle;
    pen.brushHatch = brush->lbHatch;
    if (pen.geometric) {
        if (pen.lineStyle == PS_ALTERNATE || pen.lineStyle > PS_INSIDEFRAME)
            return failWith(ERROR_INVALID_PARAMETER, nullptr);
        // The geometric width is capped at 65536; 0 stays 0.
        pen.width = static_cast<int>(std::min<DWORD>(width, 1 << 16));
    } else {
        // Cosmetic pens are one pixel wide and solid-coloured.
        if (width != 1 || brush->lbStyle != BS_SOLID || pen.lineStyle == PS_INSIDEFRAME)
            return failWith(ERROR_INVALID_PARAMETER, nullptr);
        pen.width = 1;
    }
    // A BS_NULL brush makes the pen PS_NULL with colour 0, whatever style was asked.
    pen.color = brush->lbStyle == BS_NULL ? 0 : brush->lbColor & 0xFFFFFF;
    if (brush->lbStyle == BS_NULL)
        pen.lineStyle = PS_NULL;
    return makePen(pen);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    if (!detail::checkGuiThread())
        return nullptr;
    Brush brush;
    brush.style = BS_SOLID;
    brush.color = color & 0xFFFFFF;
    return makeBrush(brush);
}

HBRUSH CreateHatchBrush(int style, COLORREF color)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // Hatch styles run from 0 to 5.
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    Brush brush;
    brush.style = BS_HATCHED;
    brush.color = color & 0xFFFFFF;
    brush.hatch = style;
    brush.givenHatch = static_cast<uintptr_t>(style);
    return makeBrush(brush);
}

HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const auto* info = static_cast<const BITMAPINFO*>(packedDib);
    const std::optional<DibLayout> layout = dibLayout(info);
    // dibLayout has already refused non-BI_RGB, unsupported depths and oversize sides; here
    // DIB_PAL_COLORS tables are refused as well.
    if (!layout || usage != DIB_RGB_COLORS)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    Brush brush;
    brush.style = BS_DIBPATTERNPT;
    // The pointer is kept only to report as lbHatch. The pixels are copied below, so the brush
    // does not read the caller's DIB afterwards.
    brush.givenHatch = reinterpret_cast<uintptr_t>(packedDib);
    brush.patternWidth = layout->width;
    brush.patternHeight = layout->height;
    brush.pattern.reserve(static_cast<size_t>(layout->width) * static_cast<size_t>(layout->height));
    const uint8_t* bits = packedDibBits(info, *layout);
    // rowOffset turns a bottom-up DIB's storage into the top-first order the pattern keeps.
    for (int y = 0; y < layout->height; ++y) {
        const uint8_t* row = bits + layout->rowOffset(y);
        for (int x = 0; x < layout->width; ++x)
            brush.pattern.push_back(readDibPixel(*layout, row, x));
    }
    return makeBrush(std::move(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const BitmapRef* found = objectAs<BitmapRef>(gdiState(), bitmap);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    Bitmap& source = **found;
    // An 8-bit section's rows are refreshed from the caller's indexes first, so the pattern copies
    // what the caller last wrote.
    source.readIndexes();
    Brush brush;
    brush.style = BS_PATTERN;
    brush.givenHatch = reinterpret_cast<uintptr_t>(bitmap);
    brush.patternWidth = source.width();
    brush.patternHeight = source.height();
    brush.monochromePattern = source.monochrome();
    for (int y = 0; y < source.height(); ++y) {
        const uint32_t* row = source.rows().row(y);
        // Copies row by row, because the stride may differ from the width or be negative.
        brush.pattern.insert(brush.pattern.end(), row, row + source.width());
    }
    return makeBrush(std::move(brush));
}

HGDIOBJ GetStockObject(int index)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return gdiState().stock(index);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const DcCall call(hdc, "SelectObject", {argOf(object)});
    // A DC that DcCall rejects ends the call with NULL.
    if (!call)
        return nullptr;
    GdiObject* found = call.gdi().object(object);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    // Regions are not held as selected objects. The DC clips to a copy, and the result is
    // selectClip's value cast to a handle, not a previous region.
    if (const QRegion* region = std::get_if<QRegion>(&found->value)) {
        const QRegion copy = *region;
        return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(selectClip(call.dc(), copy, RGN_COPY)));
    }
    // A bitmap goes only into a memory DC, and into one at a time.
    const HGDIOBJ previous = selectInto(call.dc(), object, *found);
    // selectInto gives the previously selected handle, or null when the selection is refused; a
    // refusal becomes ERROR_INVALID_PARAMETER.
    return previous ? previous : failWith(ERROR_INVALID_PARAMETER, nullptr);
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!detail::checkGuiThread())
        return FALSE;
    GdiState& gdi = gdiState();
    GdiObject* found = gdi.object(object);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, FALSE);
    // Stock objects report success and stay in the table.
    if (found->stock)
        return TRUE;
    if (const BitmapRef* bitmap = std::get_if<BitmapRef>(&found->value)) {
        // selectedIn may name a DC that no longer holds this bitmap. Comparing that DC's current
        // bitmap means only a bitmap still selected there blocks the deletion.
        const DeviceContext* holder = gdi.dc((*bitmap)->selectedIn);
        if (holder && holder->state.bitmap.object == *bitmap)
            return failWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    // Removes the table's entry only; DCs that hold the object keep their own references.
    gdi.removeObject(object);
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* buffer)
{
    if (!detail::checkGuiThread())
        return 0;
    GdiObject* found = gdiState().object(object);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, 0);
    if (const PenRef* pen = std::get_if<PenRef>(&found->value)) {
        // Extended pens answer with EXTLOGPEN and the others with LOGPEN, so the buffer must fit
        // whichever applies.
        if ((*pen)->extended) {
            EXTLOGPEN info;
            info.elpPenStyle = (*pen)->styleAsGiven;
            info.elpWidth = static_cast<DWORD>((*pen)->width);
            info.elpBrushStyle = (*pen)->brushStyle;
            info.elpColor = (*pen)->color;
            info.elpHatch = (*pen)->brushHatch;
            return copyOut(info, size, buffer);
        }
        LOGPEN info;
        info.lopnStyle = (*pen)->styleAsGiven;
        info.lopnWidth.x = (*pen)->width;
        info.lopnColor = (*pen)->color;
        return copyOut(info, size, buffer);
    }
    if (const BrushRef* brush = std::get_if<BrushRef>(&found->value)) {
        LOGBRUSH info;
        info.lbStyle = (*brush)->style;
        info.lbColor = (*brush)->color;
        info.lbHatch = (*brush)->givenHatch;
        return copyOut(info, size, buffer);
    }
    if (const BitmapRef* bitmap = std::get_if<BitmapRef>(&found->value))
        return bitmapObject(**bitmap, size, buffer);
    if (const FontRef* font = std::get_if<FontRef>(&found->value))
        return copyOut((*font)->logFont, size, buffer);
    if (const PaletteRef* palette = std::get_if<PaletteRef>(&found->value))
        return copyOut(static_cast<WORD>((*palette)->entries.size()), size, buffer);
    // Regions have nothing to tell.
    return failWith(ERROR_INVALID_PARAMETER, 0);
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const DcCall call(hdc, "GetCurrentObject", {type});
    if (!call)
        return nullptr;
    const DcState& state = call.state();
    // OBJ_PEN and OBJ_EXTPEN both give the selected pen, whichever kind it is.
    switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return state.pen.handle;
    case OBJ_BRUSH:
        return state.brush.handle;
    case OBJ_FONT:
        return state.font.handle;
    case OBJ_BITMAP:
        return state.bitmap.handle;
    case OBJ_PAL:
        return state.palette.handle;
    default:
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    }
}

DWORD GetObjectType(HGDIOBJ object)
{
    if (!detail::checkGuiThread())
        return 0;
    GdiState& gdi = gdiState();
    // DC handles are checked first, so a handle that names a DC never reaches the object table.
    if (const DeviceContext* dc = gdi.dc(static_cast<HDC>(object)))
        return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    const GdiObject* found = gdi.object(object);
    if (!found)
        return failWith(ERROR_INVALID_HANDLE, 0);
    // The cases follow the order of GdiObject's variant: pen, brush, bitmap, region, font. Index
    // 5, the palette, falls to default.
    switch (found->value.index()) {
    case 0:
        return std::get<PenRef>(found->value)->extended ? OBJ_EXTPEN : OBJ_PEN;
    case 1:
        return OBJ_BRUSH;
    case 2:
        return OBJ_BITMAP;
    case 3:
        return OBJ_REGION;
    case 4:
        return OBJ_FONT;
    default:
        return OBJ_PAL;
    }
}

} // namespace win
