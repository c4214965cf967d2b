#include "win/gdi/drawing_object_data.h"

#include "win/gdi/raster/raster_ops.h"

namespace win::detail {

Bitmap::Bitmap(int width, int height, bool monochrome)
    : m_storage(static_cast<size_t>(width) * static_cast<size_t>(height), kBlack)
    , m_monochrome(monochrome)
{
    m_rows = {m_storage.data(), width, width, height};
}

Bitmap::Bitmap(uint32_t* pixels, int width, int height, ptrdiff_t stride)
{
    m_rows = {pixels, stride, width, height};
}

void Bitmap::makeDibSection(bool bottomUp)
{
    m_dibSection = true;
    m_bottomUp = bottomUp;
    if (bottomUp && m_rows.height > 0)
        m_rows = {m_storage.data() + static_cast<ptrdiff_t>(m_rows.height - 1) * m_rows.width, -m_rows.width,
            m_rows.width, m_rows.height};
}

uint32_t pixelOf(COLORREF color, bool monochrome)
{
    const uint32_t red = GetRValue(color);
    const uint32_t green = GetGValue(color);
    const uint32_t blue = GetBValue(color);
    if (monochrome)
        return red + green + blue > 382 ? kWhite : kBlack;
    return kOpaque | red << 16 | green << 8 | blue;
}

COLORREF colorOf(uint32_t pixel)
{
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

} // namespace win::detail
