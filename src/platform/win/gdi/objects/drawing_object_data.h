// What the handles of drawing objects stand for: pens, brushes, bitmaps,
// fonts and palettes. Pens, brushes, fonts and palettes never change once
// made; bitmaps are shared by their handle and the DC that holds them.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/gdi/objects/palettes.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/text/fonts.h"

#include <QRect>
#include <QRegion>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

namespace win::detail {

// Rows of 0xFFRRGGBB pixels (see raster_ops.h); the stride may be negative.
struct PixelRows {
    uint32_t* first = nullptr;
    ptrdiff_t stride = 0; // in pixels
    int width = 0;
    int height = 0;

    bool valid() const { return first && width > 0 && height > 0; }
    uint32_t* row(int y) const { return first + y * stride; }
};

class Bitmap {
public:
    // Black.
    Bitmap(int width, int height, bool monochrome);
    // Pixels the caller owns (an ImageDC's image).
    Bitmap(uint32_t* pixels, int width, int height, ptrdiff_t stride);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return m_rows.width; }
    int height() const { return m_rows.height; }
    bool monochrome() const { return m_monochrome; }
    const PixelRows& rows() const { return m_rows; }

    // A DIB section keeps its rows in the order its header gave, so that the
    // caller's pointer sees them that way.
    void makeDibSection(bool bottomUp);
    bool dibSection() const { return m_dibSection; }
    bool bottomUp() const { return m_bottomUp; }
    void* dibBits()
    {
        return m_dibSection ? (indexed() ? m_indexes.data() : static_cast<void*>(m_storage.data())) : nullptr;
    }

    // An 8-bit DIB section: the caller's memory holds one index into the
    // colour table per pixel, rows padded to 32 bits, in the header's order;
    // the rows above hold their colours while GDI reads or draws. All
    // indexes start at 0.
    void makeIndexedSection(bool bottomUp, std::vector<uint32_t> colourTable);
    bool indexed() const { return m_indexedSection; }
    int bitsPerPixel() const { return m_monochrome ? 1 : m_indexedSection ? 8 : 32; }
    const std::vector<uint32_t>& colourTable() const { return m_colourTable; }
    size_t indexStride() const { return m_indexStride; }
    // The indexes of row y, counted from the top.
    const uint8_t* indexRow(int y) const;
    // The rows take the colours of the indexes, which the caller may have
    // written; an index beyond the table is black.
    void readIndexes();
    // The pixels of `area` (clipped to the bitmap) take the nearest colour of
    // the table (see nearest_colour.h) and their indexes go to the caller's
    // memory. Whatever drew on the rows calls this for what it changed.
    void matchIndexes(const QRect& area);

    // The one DC that holds it; NULL when none does (see SelectObject).
    HDC selectedIn = nullptr;

private:
    size_t indexOffset(int y) const;

    std::vector<uint32_t> m_storage;
    PixelRows m_rows;
    bool m_monochrome = false;
    bool m_dibSection = false;
    bool m_bottomUp = false;
    bool m_indexedSection = false;
    std::vector<uint8_t> m_indexes;
    size_t m_indexStride = 0;
    std::vector<uint32_t> m_colourTable;
};

struct Pen {
    int lineStyle = 0; // PS_SOLID..PS_ALTERNATE
    int endCap = 0; // PS_ENDCAP_*
    int join = 0; // PS_JOIN_*
    bool geometric = false;
    bool extended = false; // made by ExtCreatePen
    int width = 0; // logical units; 0 is one device pixel
    COLORREF color = 0;
    DWORD styleAsGiven = 0;
    UINT brushStyle = 0;
    uintptr_t brushHatch = 0;
};

struct Brush {
    UINT style = 0; // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_DIBPATTERNPT
    COLORREF color = 0;
    int hatch = 0;
    // Patterns: pixels, top row first. A monochrome pattern's pixels are
    // black or white and take the text and background colours when drawn.
    std::vector<uint32_t> pattern;
    int patternWidth = 0;
    int patternHeight = 0;
    bool monochromePattern = false;
    uintptr_t givenHatch = 0; // what GetObjectA reports as lbHatch
};

// A font is its description; it becomes a Qt font for each DC that uses it
// (see device_font.h).
struct Font {
    LOGFONTA logFont;
};

struct Palette {
    std::vector<PALETTEENTRY> entries;

    // The entries as pixels (0xFFRRGGBB), for colour matching.
    std::vector<uint32_t> colours() const;
    // The stock DEFAULT_PALETTE: the 20 static colours of the system.
    static Palette systemDefault();
};

using PenRef = std::shared_ptr<const Pen>;
using BrushRef = std::shared_ptr<const Brush>;
using BitmapRef = std::shared_ptr<Bitmap>;
using FontRef = std::shared_ptr<const Font>;
using PaletteRef = std::shared_ptr<const Palette>;

// Regions are values: the DC keeps a copy of its clip region.
struct GdiObject {
    std::variant<PenRef, BrushRef, BitmapRef, QRegion, FontRef, PaletteRef> value;
    bool stock = false;
};

// 0xFFRRGGBB of a colour (see raster_ops.h); black or white (the nearer one)
// for a monochrome target.
inline uint32_t pixelOf(COLORREF color, bool monochrome = false)
{
    const uint32_t red = GetRValue(color);
    const uint32_t green = GetGValue(color);
    const uint32_t blue = GetBValue(color);
    if (monochrome)
        return red + green + blue > 382 ? kWhite : kBlack;
    return kOpaque | red << 16 | green << 8 | blue;
}
inline COLORREF colorOf(uint32_t pixel)
{
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

} // namespace win::detail
