#include "win/gdi/drawing_object_data.h"

namespace win::detail {

namespace {

PALETTEENTRY entry(BYTE red, BYTE green, BYTE blue)
{
    return {red, green, blue, 0};
}

} // namespace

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

std::vector<uint32_t> Palette::colours() const
{
    std::vector<uint32_t> pixels;
    pixels.reserve(entries.size());
    for (const PALETTEENTRY& each : entries)
        pixels.push_back(pixelOf(RGB(each.peRed, each.peGreen, each.peBlue)));
    return pixels;
}

Palette Palette::systemDefault()
{
    // The first ten and the last ten entries of the system palette: the
    // dark and light basic colours, grey and the four reserved tints.
    return {{entry(0, 0, 0), entry(128, 0, 0), entry(0, 128, 0), entry(128, 128, 0), entry(0, 0, 128),
        entry(128, 0, 128), entry(0, 128, 128), entry(192, 192, 192), entry(192, 220, 192),
        entry(166, 202, 240), entry(255, 251, 240), entry(160, 160, 164), entry(128, 128, 128),
        entry(255, 0, 0), entry(0, 255, 0), entry(255, 255, 0), entry(0, 0, 255), entry(255, 0, 255),
        entry(0, 255, 255), entry(255, 255, 255)}};
}

} // namespace win::detail
