// Enhanced metafiles built byte by byte for tests and benchmarks: a header
// with the frame and reference device asked for, the records given and
// EMR_EOF. Records are 32-bit words; bytes() can then be cut or patched to
// make the damaged files a player must survive.
#pragma once

#include "win/metafile/emf_records.h"
#include "win/metafile/enhanced_metafiles.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace wintest {

class EmfBuilder {
public:
    // A picture of width x height reference-device pixels at one pixel per
    // millimetre: bounds (0, 0, width - 1, height - 1), frame in hundredths of
    // a millimetre (0, 0, width * 100, height * 100).
    EmfBuilder(int32_t width, int32_t height, uint16_t handles = 8);

    // The frame as the header gives it, in hundredths of a millimetre.
    EmfBuilder& frame(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The reference device: its size in pixels and in millimetres.
    EmfBuilder& device(int32_t pixelsX, int32_t pixelsY, int32_t millimetresX, int32_t millimetresY);
    // The record of that type with these words after its type and size.
    EmfBuilder& record(uint32_t type, std::initializer_list<uint32_t> words);
    EmfBuilder& record(uint32_t type, const std::vector<uint32_t>& words);
    // Records that most tests use.
    EmfBuilder& solidBrush(uint32_t slot, uint32_t colour);
    EmfBuilder& pen(uint32_t slot, uint32_t style, int32_t width, uint32_t colour);
    EmfBuilder& select(uint32_t slot);
    EmfBuilder& selectStock(uint32_t stockObject);
    EmfBuilder& rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    EmfBuilder& text(int32_t x, int32_t y, const std::u16string& text);

    // Where the next record starts in bytes(), which helps to damage it.
    size_t size() const;
    // The whole file, ending with EMR_EOF unless told not to.
    std::vector<uint8_t> bytes(bool withEof = true) const;
    // The file in the layer's table; DeleteEnhMetaFile releases it.
    static win::HENHMETAFILE handle(const std::vector<uint8_t>& bytes);

private:
    std::vector<uint8_t> m_header;
    std::vector<uint8_t> m_records;
    uint32_t m_count = 0;
};

// Words for a record: a float's bits, and two 16-bit values in one word.
uint32_t floatWord(float value);
uint32_t pointWord(int16_t x, int16_t y);

} // namespace wintest
