/*
 * Keeps bitmap pixels as rows of 0xFFRRGGBB. An 8-bit DIB section is held twice: as the index
 * array the caller sees and as the colour rows that drawing uses. readIndexes refreshes the
 * colours from the indexes before GDI reads the rows. matchIndexes turns what was drawn into
 * nearest-table indexes afterwards. Palettes convert their entries to pixels for that matching.
 */
#include "win/gdi/objects/drawing_object_data.h"

#include "win/gdi/objects/nearest_colour.h"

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
    // Owned storage: the stride equals the width and the top row comes first.
    m_rows = {m_storage.data(), width, width, height};
}

Bitmap::Bitmap(uint32_t* pixels, int width, int height, ptrdiff_t stride)
{
    // m_storage stays empty here. The section methods address m_storage, so they belong to bitmaps
    // made by the owning constructor.
    m_rows = {pixels, stride, width, height};
}

void Bitmap::makeDibSection(bool bottomUp)
{
    m_dibSection = true;
    m_bottomUp = bottomUp;
    // Bottom-up: first points at the last stored row and the stride is negative, so row(0) is the
    // picture's top while memory holds the bottom row first. For width 4 and height 3, row(0)
    // starts at pixel 8 and row(1) at pixel 4.
    if (bottomUp && m_rows.height > 0)
        m_rows = {m_storage.data() + static_cast<ptrdiff_t>(m_rows.height - 1) * m_rows.width, -m_rows.width,
            m_rows.width, m_rows.height};
}

void Bitmap::makeIndexedSection(bool bottomUp, std::vector<uint32_t> colourTable)
{
    m_dibSection = true;
    m_indexedSection = true;
    m_bottomUp = bottomUp;
    m_colourTable = std::move(colourTable);
    // Index rows pad to 4 bytes: width 5 gives a stride of 8.
    m_indexStride = (static_cast<size_t>(m_rows.width) + 3) / 4 * 4;
    m_indexes.assign(m_indexStride * static_cast<size_t>(m_rows.height), 0);
    // The indexes are all 0 here, so every pixel takes table entry 0, or black when the table is
    // empty.
    readIndexes();
}

size_t Bitmap::indexOffset(int y) const
{
    return static_cast<size_t>(m_bottomUp ? m_rows.height - 1 - y : y) * m_indexStride;
}

const uint8_t* Bitmap::indexRow(int y) const
{
    return m_indexes.data() + indexOffset(y);
}

void Bitmap::readIndexes()
{
    if (!m_indexedSection)
        return;
    for (int y = 0; y < m_rows.height; ++y) {
        const uint8_t* indexes = indexRow(y);
        uint32_t* row = m_rows.row(y);
        for (int x = 0; x < m_rows.width; ++x)
            row[x] = indexes[x] < m_colourTable.size() ? m_colourTable[indexes[x]] : kBlack;
    }
}

void Bitmap::matchIndexes(const QRect& area)
{
    if (!m_indexedSection)
        return;
    // Clipping first keeps the loops inside the rows. An area wholly outside gives an empty
    // rectangle and no iterations.
    const QRect inside = area & QRect(0, 0, m_rows.width, m_rows.height);
    NearestColour nearest(m_colourTable);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uint8_t* indexes = m_indexes.data() + indexOffset(y);
        uint32_t* row = m_rows.row(y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int index = nearest.indexOf(row[x]);
            indexes[x] = static_cast<uint8_t>(index);
            // The row takes the matched table entry rather than the drawn colour, so later reads
            // agree with the indexes.
            row[x] = m_colourTable.empty() ? kBlack : m_colourTable[static_cast<size_t>(index)];
        }
    }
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
