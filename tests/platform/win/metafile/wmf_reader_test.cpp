// Reading placeable Windows metafiles built byte by byte: the headers a
// picture needs and the size they give it, and the records of a sound file
// walked to its end record.
#include "win/metafile/wmf_reader.h"
#include "win/metafile/wmf_records.h"
#include "win/test/wmf_builder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using wintest::WmfBuilder;
namespace wmf = win::detail::wmf;

// A box of 100 x 100 with a red square in it.
std::vector<uint8_t> redSquare()
{
    return WmfBuilder(100, 100)
        .pen(5, 0, 0)
        .solidBrush(0xFF)
        .select(0)
        .select(1)
        .rectangle(10, 10, 50, 50)
        .bytes();
}

// The key, the checksum and the metafile header's type, size and version are read at bytes 0, 20,
// 22, 24 and 26. Each case damages one of them, or cuts the file inside the headers, and both the
// header reader and the whole-file check must refuse it.
TEST(WindowsMetafileHeaders, OnlyAPlaceableMetafileWithABoxIsAPicture)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Writes a 16-bit value low byte first: 0x0200 becomes 0x00 at the offset and 0x02 after it.
    const auto put16 = [](std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
        bytes[at] = static_cast<uint8_t>(value);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    };
    const Case cases[] = {
        {"another key", [](std::vector<uint8_t>& b) { b[0] ^= 1; }},
        {"a wrong checksum", [](std::vector<uint8_t>& b) { b[20] ^= 1; }},
        {"cut inside the headers", [](std::vector<uint8_t>& b) { b.resize(30); }},
        {"a metafile header of another type", [&](std::vector<uint8_t>& b) { put16(b, 22, 3); }},
        {"a metafile header of another size", [&](std::vector<uint8_t>& b) { put16(b, 24, 12); }},
        {"another version", [&](std::vector<uint8_t>& b) { put16(b, 26, 0x0200); }},
    };
    // The sound file must pass first, so each refusal below comes from its one damage.
    const std::vector<uint8_t> sound = redSquare();
    ASSERT_TRUE(wmf::readHeader(sound));
    EXPECT_TRUE(wmf::checkFile(sound));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on a fresh copy, so damage never carries over to the next case.
        std::vector<uint8_t> bytes = sound;
        c.damage(bytes);
        EXPECT_FALSE(wmf::readHeader(bytes));
        EXPECT_FALSE(wmf::checkFile(bytes));
    }
    // The box needs a width, a height and units per inch; the checksum is
    // made right each time.
    struct Box {
        int16_t left, top, right, bottom;
        uint16_t inch;
    };
    // Each box lacks one thing. The first has no width (right equals left), the second a bottom
    // above its top, the third a right left of its left, and the fourth zero units per inch.
    for (const Box& b :
        {Box{0, 0, 0, 100, 96}, Box{0, 0, 100, -5, 96}, Box{10, 0, 5, 100, 96}, Box{0, 0, 100, 100, 0}}) {
        WmfBuilder file(100, 100, b.inch);
        file.box(b.left, b.top, b.right, b.bottom);
        EXPECT_FALSE(wmf::readHeader(file.bytes()))
            << b.left << " " << b.top << " " << b.right << " " << b.bottom;
    }
}

TEST(WindowsMetafileHeaders, TheSizeIsTheBoxAtItsUnitsPerInch)
{
    struct Case {
        int16_t width, height;
        uint16_t inch;
        int32_t cx, cy; // hundredths of a millimetre
    };
    // At 2540 hundredths of a millimetre an inch, 200 units at 100 per inch is 2 inches, or 5080.
    // 100 units at 96 per inch is 2645.83, and 2646 is expected, so the size is rounded to the
    // nearest rather than cut down.
    for (const Case& c : {Case{200, 100, 100, 5080, 2540}, Case{96, 48, 96, 2540, 1270},
             Case{1440, 720, 1440, 2540, 1270}, Case{100, 100, 96, 2646, 2646}}) {
        const std::optional<wmf::Header> header
            = wmf::readHeader(WmfBuilder(c.width, c.height, c.inch).bytes());
        ASSERT_TRUE(header);
        const wmf::HimetricSize size = wmf::himetricSize(*header);
        EXPECT_EQ(size.cx, c.cx) << c.width << " at " << c.inch;
        EXPECT_EQ(size.cy, c.cy) << c.height << " at " << c.inch;
    }
}

TEST(WindowsMetafileRecords, ASoundFileIsWalkedToItsEndRecord)
{
    const std::vector<uint8_t> bytes = redSquare();
    const std::optional<wmf::Header> header = wmf::readHeader(bytes);
    ASSERT_TRUE(header);
    // The builder was given no table size, so this is the number of places it writes by default.
    EXPECT_EQ(header->objects, 8);
    wmf::RecordReader reader(bytes, *header);
    std::vector<uint16_t> functions;
    // next() gives nothing both at the end record and at damage; damaged() tells the two apart.
    // The end record is not among the records returned.
    while (const std::optional<win::detail::emf::RecordView> record = reader.next())
        functions.push_back(wmf::functionOf(*record));
    EXPECT_FALSE(reader.damaged());
    EXPECT_EQ(functions,
        (std::vector<uint16_t>{wmf::META_CREATEPENINDIRECT, wmf::META_CREATEBRUSHINDIRECT,
            wmf::META_SELECTOBJECT, wmf::META_SELECTOBJECT, wmf::META_RECTANGLE}));
    // Bytes after the end record are not read.
    std::vector<uint8_t> trailing = bytes;
    // Three stray bytes after the end record leave the file sound, since the check stops there.
    trailing.insert(trailing.end(), {1, 2, 3});
    EXPECT_TRUE(wmf::checkFile(trailing));
}

} // namespace
