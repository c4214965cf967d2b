// Placeable Windows metafiles built byte by byte for tests, fuzz seeds and
// benchmarks: a placeable header with the box and units per inch asked for
// and its checksum, the metafile header, the records given and the end
// record. Records are 16-bit words, their parameters in the file's order
// (mostly the reverse of the GDI call's arguments); the helpers take the
// GDI call's order. bytes() can then be cut or patched to make the damaged
// files a player must survive.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace wintest {

class WmfBuilder {
public:
    // A picture whose box is (0, 0, width, height) at `inch` units per inch,
    // with a table of `objects` places.
    WmfBuilder(int16_t width, int16_t height, uint16_t inch = 96, uint16_t objects = 8);

    // The box as the placeable header gives it.
    WmfBuilder& box(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // The record of that function with these words after its size and
    // function.
    WmfBuilder& record(uint16_t function, std::initializer_list<uint16_t> words);
    WmfBuilder& record(uint16_t function, const std::vector<uint16_t>& words);

    // Records that most tests use, with the arguments of the GDI call.
    WmfBuilder& mapMode(uint16_t mode);
    WmfBuilder& window(int16_t x, int16_t y, int16_t cx, int16_t cy);
    WmfBuilder& pen(uint16_t style, int16_t width, uint32_t colour);
    WmfBuilder& brush(uint16_t style, uint32_t colour, uint16_t hatch = 0);
    WmfBuilder& solidBrush(uint32_t colour) { return brush(0, colour); }
    WmfBuilder& font(int16_t height, const std::string& face, int16_t weight = 400, int16_t escapement = 0);
    WmfBuilder& select(uint16_t index);
    WmfBuilder& remove(uint16_t index);
    WmfBuilder& rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
    WmfBuilder& ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom);
    WmfBuilder& polygon(const std::vector<std::pair<int16_t, int16_t>>& points);
    WmfBuilder& polyline(const std::vector<std::pair<int16_t, int16_t>>& points);
    WmfBuilder& textOut(int16_t x, int16_t y, const std::string& text);
    // A 32-bit DIB of width x height (rows top first, 0x00RRGGBB) stretched
    // to the box at (x, y).
    WmfBuilder& stretchDib(int16_t x, int16_t y, int16_t cx, int16_t cy, int16_t width, int16_t height,
        const std::vector<uint32_t>& pixels);

    // Where the next record starts in bytes(), which helps to damage it.
    size_t size() const;
    // The whole file, ending with the end record unless told not to.
    std::vector<uint8_t> bytes(bool withEof = true) const;

private:
    std::vector<uint8_t> m_placeable;
    uint16_t m_objects;
    std::vector<uint8_t> m_records;
    uint32_t m_largest = 3;
};

} // namespace wintest
