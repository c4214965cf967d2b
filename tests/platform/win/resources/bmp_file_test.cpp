// BMP files: the decoder against netpbm's bmptopnm on every kind of file it
// takes, damaged files refused without a read past the end, and LoadImageA
// loading a file.
#include "gdi_test_support.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/core/last_error.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/bmp_file.h"

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace gditest;
using win::detail::decodeBmp;
using win::detail::DecodedBmp;
using win::detail::MemoryBmpReader;

using Bytes = std::vector<uint8_t>;

// Writes the low byte first, then the next, keeping only the low 16 bits: 0x1234 gives 0x34, 0x12,
// and anything above bit 15 is dropped.
void put16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Little-endian in four bytes, low half first: 70 gives 70, 0, 0, 0.
void put32(Bytes& out, uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A BMP file from its parts; the offset of the pixels follows the table
// unless given.
struct BmpParts {
    // 12 selects the short layout with 16-bit sides; any other value selects the long layout,
    // padded or cut to exactly this many bytes.
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 1;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t colorsUsed = 0;
    Bytes masks; // 12 bytes: behind a 40-byte header, else inside the header
    Bytes table;
    Bytes pixels;
    // When empty, the real offset of the pixels is written; set it to point anywhere else, for the
    // damaged cases.
    std::optional<uint32_t> offset;

    // The header is built first because the file header needs its size to place the pixels.
    Bytes bytes() const
    {
        Bytes header;
        put32(header, headerSize);
        // In the short layout put16 keeps only the low 16 bits of each side.
        if (headerSize == 12) {
            put16(header, static_cast<uint32_t>(width));
            put16(header, static_cast<uint32_t>(height));
            put16(header, planes);
            put16(header, bitCount);
        } else {
            put32(header, static_cast<uint32_t>(width));
            put32(header, static_cast<uint32_t>(height));
            put16(header, planes);
            put16(header, bitCount);
            put32(header, compression);
            put32(header, sizeImage);
            put32(header, 2835);
            put32(header, 2835);
            put32(header, colorsUsed);
            // The long layout has 40 bytes at this point, so larger headers get the masks at
            // header offset 40, then zeros up to headerSize.
            put32(header, 0);
            if (headerSize > 40)
                header.insert(header.end(), masks.begin(), masks.end());
            // A headerSize under 40, such as 20, cuts the fields written so far instead of
            // padding.
            header.resize(headerSize);
            // Masks behind a 40-byte header count in header.size(), so the pixel offset below
            // steps over them.
            if (headerSize == 40)
                header.insert(header.end(), masks.begin(), masks.end());
        }
        // For eightBit this is 14 + 40 + 16 = 70.
        const auto pixelOffset = static_cast<uint32_t>(14 + header.size() + table.size());
        Bytes file{'B', 'M'};
        // The size field counts every byte; eightBit gives 70 + 12 = 82.
        put32(file, static_cast<uint32_t>(pixelOffset + pixels.size()));
        put32(file, 0);
        put32(file, offset.value_or(pixelOffset));
        file.insert(file.end(), header.begin(), header.end());
        file.insert(file.end(), table.begin(), table.end());
        file.insert(file.end(), pixels.begin(), pixels.end());
        return file;
    }
};

// Three 32-bit masks, red first, 12 bytes in all, the size the masks field expects.
Bytes maskBytes(uint32_t red, uint32_t green, uint32_t blue)
{
    Bytes out;
    put32(out, red);
    put32(out, green);
    put32(out, blue);
    return out;
}

// Four colours: red, green, blue, white.
Bytes fourColours()
{
    // Each colour takes four bytes, so the 16 bytes here are the four entries colorsUsed = 4
    // claims in eightBit.
    return {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
}

// 4 x 3, 8 bits per pixel and a table of 4 colours, bottom row first.
BmpParts eightBit()
{
    // Rows of four 8-bit pixels are already a multiple of four bytes, so three rows need exactly
    // 12 bytes with no padding.
    BmpParts parts;
    parts.width = 4;
    parts.height = 3;
    parts.bitCount = 8;
    parts.colorsUsed = 4;
    parts.table = fourColours();
    // The last four bytes are the top row, so the top-left pixel is colour 1, green, which the
    // LoadImage test checks.
    parts.pixels = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2};
    return parts;
}

// 4 x 3 run-length coded: runs, a literal and the end marks.
BmpParts runLength8()
{
    // Keeps the sides and table of eightBit; only the compression and the pixel bytes change, and
    // sizeImage stays 0.
    BmpParts parts = eightBit();
    parts.compression = 1;
    parts.pixels = {
        4, 1, 0, 0, // row 0: four greens
        0, 3, 2, 3, 1, 0, 1, 2, 0, 0, // row 1: a literal of three, padded, then one blue
        2, 0, 2, 3, 0, 1, // row 2: two reds, two whites, the end
    };
    return parts;
}

Bytes fileOf(const BmpParts& parts)
{
    return parts.bytes();
}

// Replaces any file of the same name; the stream closes when this function returns, so the bytes
// are on disk before the caller reads them.
std::filesystem::path write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes)
{
    const std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Decodes from memory without touching the disk; an empty result means the bytes were refused.
std::optional<DecodedBmp> decoded(const Bytes& bytes)
{
    MemoryBmpReader reader(bytes);
    return decodeBmp(reader);
}

// Pixels are row-major, top row first: in a 4 by 3 picture, x 1 and y 2 is index 2 * 4 + 1 = 9.
QImage imageOf(const DecodedBmp& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, picture.pixels[static_cast<size_t>(y * picture.width + x)]);
    return image;
}

// The pixels of a bitmap, top row first.
QImage imageOf(HBITMAP bitmap)
{
    BITMAP description{};
    // A handle GetObjectA can't describe gives a null image, which compares unequal to any real
    // picture.
    if (!GetObjectA(bitmap, sizeof description, &description))
        return {};
    QImage image(description.bmWidth, description.bmHeight, QImage::Format_RGB32);
    BITMAPINFO header;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = description.bmWidth;
    // A negative height asks for the top row first, the order QImage keeps; at 32 bits a row is
    // width * 4 bytes, so no padding differs between the two.
    header.bmiHeader.biHeight = -description.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    // GetDIBits needs a device context; a memory one compatible with the screen is made and
    // deleted around the call.
    const HDC screen = CreateCompatibleDC(nullptr);
    GetDIBits(
        screen, bitmap, 0, static_cast<UINT>(description.bmHeight), image.bits(), &header, DIB_RGB_COLORS);
    DeleteDC(screen);
    return image;
}

class BmpFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ppmtobmp makes the files and bmptopnm is the reference reading, so either one missing
        // skips or fails the whole fixture.
        for (const char* tool : {"bmptopnm", "ppmtobmp"})
            if (!picturetest::toolPath(tool))
                TSQ_SKIP_OR_FAIL_WHEN_MISSING(tool << " (netpbm)");
    }

    // A PPM of the picture, turned into a BMP by ppmtobmp with `arguments`.
    std::filesystem::path byPpmtobmp(
        const std::string& name, const QImage& picture, const QStringList& arguments)
    {
        const std::filesystem::path ppm = m_folder.path() / (name + ".ppm");
        // EXPECT rather than ASSERT lets the test go on; a failed run leaves an empty .bmp, which
        // the decoder then refuses.
        EXPECT_TRUE(picture.save(QString::fromStdString(ppm.string()), "PPM"));
        const picturetest::ToolRun run = picturetest::runTool(
            "ppmtobmp", QStringList(arguments) << QString::fromStdString(ppm.string()));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return write(m_folder.path(), name + ".bmp", Bytes(run.out.begin(), run.out.end()));
    }

    // A fresh folder for each test, since gtest makes a new fixture for each.
    testsupport::TempDir m_folder;
};

// Colours repeat in row-major order across row ends: 11 wide with 3 colours, the second row starts
// with the third colour.
QImage picture(int width, int height, std::initializer_list<QRgb> colours)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto next = colours.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, *next);
            if (++next == colours.end())
                next = colours.begin();
        }
    return image;
}

TEST_F(BmpFiles, NetpbmFilesOfEachDepthDecodeToTheirPixels)
{
    // two has only black and white, fitting 1 bit; few has five colours, fitting 4 bits; many has
    // six, used at 8 and 24 bits.
    const QImage two = picture(11, 5, {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF});
    const QImage few = picture(7, 4, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF804020, 0xFFFFFFFF});
    const QImage many
        = picture(13, 6, {0xFF102030, 0xFFFEDCBA, 0xFF00FF7F, 0xFF7F00FF, 0xFF010203, 0xFFABCDEF});

    struct Case {
        const char* name;
        QImage image;
        QStringList arguments;
    };
    const Case cases[] = {
        {"bpp1", two, {"-bpp", "1"}},
        {"bpp4", few, {"-bpp", "4"}},
        {"bpp8", many, {"-bpp", "8"}},
        {"bpp24", many, {"-bpp", "24"}},
        {"core header", few, {"-os2"}},
        {"core header 24", many, {"-os2", "-bpp", "24"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::filesystem::path file = byPpmtobmp(each.name, each.image, each.arguments);
        // decodeBmpFile reads from disk, and the result must match both the source picture and
        // bmptopnm's reading.
        const std::optional<DecodedBmp> result = win::detail::decodeBmpFile(file.string());
        ASSERT_TRUE(result);
        EXPECT_EQ(imageOf(*result), each.image);
        EXPECT_EQ(imageOf(*result), picturetest::decodedByNetpbm("bmptopnm", file));
    }
}

TEST_F(BmpFiles, HandMadeFilesDecodeAsBmptopnmReadsThem)
{
    // A negative height stores the top row first; three 24-bit pixels take 9 bytes, padded to 12,
    // so two rows make 24 bytes.
    BmpParts topDown;
    topDown.width = 3;
    topDown.height = -2;
    topDown.pixels = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 1, 2, 3, 4, 5, 6, 0, 0, 0};

    // Takes eightBit's four-colour table but codes 5 by 2 pixels at 4 bits with compression 2.
    BmpParts runLength4 = eightBit();
    runLength4.width = 5;
    runLength4.height = 2;
    runLength4.bitCount = 4;
    runLength4.compression = 2;
    runLength4.colorsUsed = 4;
    runLength4.pixels = {5, 0x12, 0, 0, 0, 5, 0x30, 0x12, 0x30, 0, 0, 1};

    // A 108-byte header holds the masks inside it; three 16-bit pixels take 6 bytes, padded to 8,
    // so two rows make 16.
    BmpParts bitfields16;
    bitfields16.headerSize = 108;
    bitfields16.width = 3;
    bitfields16.height = 2;
    bitfields16.bitCount = 16;
    bitfields16.compression = 3;
    bitfields16.masks = maskBytes(0xF800, 0x07E0, 0x001F);
    bitfields16.pixels = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0, 0xFF, 0xFF, 0x10, 0x84, 0x08, 0x42, 0, 0};

    // The same pixel bytes with no masks and compression 0, so the decoder reads them in its own
    // 16-bit layout.
    BmpParts rgb16 = bitfields16;
    rgb16.headerSize = 40;
    rgb16.compression = 0;
    rgb16.masks.clear();

    BmpParts bitfields32;
    bitfields32.headerSize = 108;
    bitfields32.width = 2;
    bitfields32.height = 2;
    bitfields32.bitCount = 32;
    bitfields32.compression = 3;
    bitfields32.masks = maskBytes(0x00FF0000, 0x0000FF00, 0x000000FF);
    // Two 32-bit pixels make an 8-byte row, so no padding.
    bitfields32.pixels = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 10, 20, 30, 40};

    BmpParts rgb32 = bitfields32;
    rgb32.headerSize = 40;
    rgb32.compression = 0;
    rgb32.masks.clear();

    // A 124-byte header keeps the masks at offset 40 and zeros after them.
    BmpParts v5 = bitfields32;
    v5.headerSize = 124;

    // topDown's pixels with a positive height, so its rows are read bottom first; topDown has no
    // masks, so the 108-byte header holds only zeros there.
    BmpParts v4 = topDown;
    v4.headerSize = 108;
    v4.height = 2;

    struct Case {
        const char* name;
        BmpParts parts;
    };
    const Case cases[] = {
        {"8 bits, a short table", eightBit()},
        {"top-down", topDown},
        {"V4 header", v4},
        {"RLE8", runLength8()},
        {"RLE4", runLength4},
        {"bit fields 5-6-5 in a V4 header", bitfields16},
        {"16 bits 5-5-5", rgb16},
        {"bit fields 32 in a V4 header", bitfields32},
        {"32 bits", rgb32},
        {"V5 header with its masks", v5},
    };
    // bmptopnm takes the masks of a 40-byte header for pixels: the masks
    // behind the header must give what they give inside a V4 header.
    for (const BmpParts& inside : {bitfields16, bitfields32}) {
        BmpParts behind = inside;
        behind.headerSize = 40;
        // Only the decoder is compared here; bmptopnm would read the two layouts differently.
        const std::optional<DecodedBmp> a = decoded(fileOf(inside));
        const std::optional<DecodedBmp> b = decoded(fileOf(behind));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->pixels, b->pixels);
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case writes the same name, so each file replaces the one before.
        const std::filesystem::path file = write(m_folder.path(), "hand.bmp", fileOf(each.parts));
        const std::optional<DecodedBmp> result = decoded(fileOf(each.parts));
        ASSERT_TRUE(result);
        const QImage expected = picturetest::decodedByNetpbm("bmptopnm", file);
        // A null image means bmptopnm failed, and comparing against it would tell nothing.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(imageOf(*result), expected);
    }
}

// bmptopnm takes no jumps; the skipped pixels keep the table's first colour.
TEST(BmpRunLengths, JumpsLeaveTheFirstColourBehind)
{
    BmpParts parts = runLength8();
    parts.pixels = {0, 2, 1, 0, 3, 2, 0, 0, 0, 2, 0, 1, 0, 2, 2, 0, 2, 3, 0, 1};
    const std::optional<DecodedBmp> result = decoded(fileOf(parts));
    ASSERT_TRUE(result);
    // Colours are 0xAARRGGBB with full alpha, as imageOf and the decoder use them.
    const uint32_t red = 0xFFFF0000;
    const uint32_t white = 0xFFFFFFFF;
    const uint32_t blue = 0xFF0000FF;
    // Listed top row first, as the decoder stores them, so the row written first in the file comes
    // last here.
    const std::vector<uint32_t> expected = {
        red, red, white, white, // the top row, reached by the second jump
        red, red, red, red, // a row only jumped over
        red, blue, blue, blue, // the bottom row after a jump of one
    };
    EXPECT_EQ(result->pixels, expected);
}

// bmptopnm reads 32 bits as blue, green, red whatever the masks say.
TEST(BmpBitFields, MasksInAnyOrderPlaceTheirColours)
{
    BmpParts parts;
    parts.width = 2;
    parts.height = 1;
    parts.bitCount = 32;
    parts.compression = 3;
    parts.masks = maskBytes(0x000000FF, 0xFF000000, 0x0000FF00);
    parts.pixels = {10, 20, 30, 40, 255, 0, 0, 0};
    const std::optional<DecodedBmp> result = decoded(fileOf(parts));
    ASSERT_TRUE(result);
    // The first pixel reads as 0x281E140A; mask 0xFF gives red 0x0A, mask 0xFF000000 gives green
    // 0x28, mask 0xFF00 gives blue 0x14, so 0xFF0A2814; the second, 0x000000FF, is pure red.
    EXPECT_EQ(result->pixels, (std::vector<uint32_t>{0xFF0A2814, 0xFFFF0000}));
}

// Each case must be refused by the decoder and by LoadImageA, which must also set
// ERROR_INVALID_DATA.
TEST_F(BmpFiles, DamagedFilesGiveNoPictureAndNoBitmap)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    auto add = [&cases](const char* name, const BmpParts& parts) { cases.push_back({name, fileOf(parts)}); };
    // Takes the parts by value, so the change never touches what eightBit or runLength8 return.
    auto changed = [](BmpParts parts, auto change) {
        change(parts);
        return parts;
    };

    Bytes truncated = fileOf(eightBit());
    // The size fields still claim 82 bytes while only 81 remain.
    truncated.pop_back();
    cases.push_back({"pixel data cut short", truncated});
    Bytes headerCut = fileOf(eightBit());
    // 30 bytes hold the 14-byte file header and the info header through the bit count, cutting off
    // the compression and everything after it.
    headerCut.resize(30);
    cases.push_back({"file ends in the header", headerCut});
    cases.push_back({"empty file", {}});
    Bytes notBm = fileOf(eightBit());
    notBm[1] = 'A';
    cases.push_back({"no BM signature", notBm});
    Bytes rleCut = fileOf(runLength8());
    // Drops the last six bytes, the whole third row and its end mark as laid out in runLength8.
    rleCut.resize(rleCut.size() - 6);
    cases.push_back({"run-length data cut short", rleCut});

    add("offset past the end", changed(eightBit(), [](BmpParts& p) { p.offset = 5000; }));
    // 14 + 40 + 4 = 58 points at the second table entry, since the table starts at 54.
    add("offset inside the colour table", changed(eightBit(), [](BmpParts& p) { p.offset = 14 + 40 + 4; }));
    add("sides beyond the largest", changed(eightBit(), [](BmpParts& p) { p.width = 70000; }));
    // 65535 * 65535 = 4294836225 still fits in 32 unsigned bits, yet must be refused.
    add("width times height too many pixels", changed(eightBit(), [](BmpParts& p) {
        p.width = 65535;
        p.height = 65535;
    }));
    // The product overflows 32 bits; the negative height also makes the file top-down.
    add("sides that overflow 32 bits", changed(eightBit(), [](BmpParts& p) {
        p.width = 0x7FFFFFFF;
        p.height = -0x7FFFFFFF;
    }));
    add("negative width", changed(eightBit(), [](BmpParts& p) { p.width = -4; }));
    add("zero width", changed(eightBit(), [](BmpParts& p) { p.width = 0; }));
    add("zero height", changed(eightBit(), [](BmpParts& p) { p.height = 0; }));
    add("bit count 7", changed(eightBit(), [](BmpParts& p) { p.bitCount = 7; }));
    add("bit count 0", changed(eightBit(), [](BmpParts& p) { p.bitCount = 0; }));
    add("two planes", changed(eightBit(), [](BmpParts& p) { p.planes = 2; }));
    add("unknown header size", changed(eightBit(), [](BmpParts& p) { p.headerSize = 20; }));
    add("colour table longer than the depth allows",
        changed(eightBit(), [](BmpParts& p) { p.colorsUsed = 300; }));
    // 200 entries of four bytes run to 14 + 40 + 800 = 854, far past the pixel offset of 70.
    add("colour table over the pixels", changed(eightBit(), [](BmpParts& p) { p.colorsUsed = 200; }));
    // 0x40000000 entries of four bytes make exactly 2 to the 32; a 24-bit file skips the table,
    // but its length is still checked.
    add("skipped table of a 24-bit file too long", changed(eightBit(), [](BmpParts& p) {
        p.bitCount = 24;
        p.colorsUsed = 0x40000000;
    }));
    add("unknown compression", changed(eightBit(), [](BmpParts& p) { p.compression = 4; }));
    add("RLE8 of 4 bits", changed(runLength8(), [](BmpParts& p) { p.bitCount = 4; }));
    add("RLE top-down", changed(runLength8(), [](BmpParts& p) { p.height = -3; }));
    // A first run of 5 pixels on a row 4 pixels wide.
    add("RLE run past the row", changed(runLength8(), [](BmpParts& p) { p.pixels[0] = 5; }));
    add("RLE literal past the row", changed(runLength8(), [](BmpParts& p) {
        p.pixels = {0, 3, 1, 1, 1, 0, 0, 3, 1, 1, 1, 0};
    }));
    add("RLE jump past the picture", changed(runLength8(), [](BmpParts& p) {
        p.pixels = {0, 2, 0, 5, 0, 1};
    }));
    add("RLE jump past the row", changed(runLength8(), [](BmpParts& p) { p.pixels = {0, 2, 5, 0, 0, 1}; }));
    add("RLE rows past the picture", changed(runLength8(), [](BmpParts& p) {
        p.pixels = {0, 0, 0, 0, 0, 0, 1, 1, 0, 1};
    }));
    add("RLE size beyond the file", changed(runLength8(), [](BmpParts& p) { p.sizeImage = 1000; }));
    add("RLE without an end, rows missing", changed(runLength8(), [](BmpParts& p) {
        p.pixels = {4, 1, 0, 0};
    }));
    // One row of two 16-bit pixels, 4 bytes, with the masks behind a 40-byte header.
    BmpParts fields;
    fields.width = 2;
    fields.height = 1;
    fields.bitCount = 16;
    fields.compression = 3;
    fields.masks = maskBytes(0xF800, 0x07E0, 0x001F);
    fields.pixels = {0, 0, 0, 0};
    add("bit fields split mask",
        changed(fields, [](BmpParts& p) { p.masks = maskBytes(0xF0F0, 0x0700, 0x000F); }));
    add("bit fields overlapping",
        changed(fields, [](BmpParts& p) { p.masks = maskBytes(0xFF00, 0x0FF0, 0x000F); }));
    add("bit fields beyond the pixel",
        changed(fields, [](BmpParts& p) { p.masks = maskBytes(0xF0000, 0x07E0, 0x1F); }));
    add("bit fields of 24 bits", changed(fields, [](BmpParts& p) { p.bitCount = 24; }));
    Bytes masksCut = fileOf(fields);
    // 14 + 40 + 6 = 60 keeps only half of the 12 mask bytes.
    masksCut.resize(14 + 40 + 6);
    cases.push_back({"bit fields masks cut short", masksCut});

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_FALSE(decoded(each.bytes));
        const std::filesystem::path file = write(m_folder.path(), "damaged.bmp", each.bytes);
        // Clears the error first, so the check below sees only what LoadImageA set.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    }
}

TEST_F(BmpFiles, LoadImageLoadsAFileAtItsOwnSizeOnly)
{
    const std::filesystem::path file = write(m_folder.path(), "picture.bmp", fileOf(eightBit()));
    const QImage expected = imageOf(*decoded(fileOf(eightBit())));
    EXPECT_EQ(expected.pixel(0, 0), 0xFF00FF00u) << "the top row, green first";

    struct Case {
        const char* name;
        int width;
        int height;
        UINT flags;
        bool loads;
    };
    // 0 for a side means the file's own size; stating 4 by 3 also loads, and any other size is
    // refused.
    const Case cases[] = {
        {"its own size", 0, 0, 0, true},
        {"its own size given", 4, 3, 0, true},
        {"a DIB section", 0, 0, LR_CREATEDIBSECTION, true},
        {"another width", 8, 0, 0, false},
        {"another height", 0, 6, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto bitmap = static_cast<HBITMAP>(LoadImageA(
            nullptr, file.c_str(), IMAGE_BITMAP, each.width, each.height, LR_LOADFROMFILE | each.flags));
        EXPECT_EQ(bitmap != nullptr, each.loads);
        // Skips the comparison and the DeleteObject for a bitmap that didn't load.
        if (!bitmap)
            continue;
        EXPECT_EQ(imageOf(bitmap), expected);
        DeleteObject(bitmap);
    }
}

TEST_F(BmpFiles, LoadImageOfAMissingFileOrOtherTypeGivesNothing)
{
    const std::filesystem::path file = write(m_folder.path(), "picture.bmp", fileOf(eightBit()));
    SetLastError(ERROR_SUCCESS);
    // The file written above exists, so only the folder and the IMAGE_ICON calls differ from a
    // load that works.
    EXPECT_EQ(
        LoadImageA(nullptr, (m_folder.path() / "none.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
        nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(LoadImageA(nullptr, m_folder.path().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr)
        << "a folder";
    EXPECT_EQ(LoadImageA(nullptr, file.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
}

} // namespace
