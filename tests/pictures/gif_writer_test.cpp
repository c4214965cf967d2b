// GIF files of bitmaps: the file byte by byte for the known sample, the
// halftone reduction of true-colour pictures read back by giflib's and
// netpbm's tools, the busy flag, and failures that leave no file.
#include "picture_files.h"
#include "pictures/gif_writer.h"
#include "pictures/halftone_table.h"
#include "pictures/memory_bitmap.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace picturetest;
using pictures::MemoryBitmap;
using testsupport::TempDir;

// An 8-bit section of the given indexes (rows bottom first, 4-byte padded),
// selected into a memory DC, with the colour table {index i: (i, 2i, 3i)}.
class IndexedBitmap {
public:
    IndexedBitmap(int width, int height, const std::vector<uint8_t>& rows)
        : m_dc(win::CreateCompatibleDC(nullptr))
    {
        pictures::BitmapInfo256 info;
        info.bmiHeader.biSize = sizeof(win::BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 8;
        for (int i = 0; i < 256; ++i)
            info.bmiColors[i] = {win::BYTE(3 * i), win::BYTE(2 * i), win::BYTE(i), 0};
        void* bits = nullptr;
        m_bitmap = win::CreateDIBSection(nullptr, info.info(), win::DIB_RGB_COLORS, &bits, nullptr, 0);
        std::copy(rows.begin(), rows.end(), static_cast<uint8_t*>(bits));
        m_previous = win::SelectObject(m_dc, m_bitmap);
    }
    ~IndexedBitmap()
    {
        win::SelectObject(m_dc, m_previous);
        win::DeleteDC(m_dc);
        win::DeleteObject(m_bitmap);
    }
    IndexedBitmap(const IndexedBitmap&) = delete;
    IndexedBitmap& operator=(const IndexedBitmap&) = delete;

    win::HDC dc() const { return m_dc; }
    win::HBITMAP bitmap() const { return m_bitmap; }

private:
    win::HDC m_dc;
    win::HBITMAP m_bitmap = nullptr;
    win::HGDIOBJ m_previous = nullptr;
};

// The halftone table's colour nearest to a colour: the smallest squared
// distance, the first of equal ones.
QRgb nearestHalftone(QRgb colour)
{
    pictures::BitmapInfo256 info;
    pictures::FILLHALFTONEPAL(info);
    QRgb best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (const win::RGBQUAD& entry : info.bmiColors) {
        const int r = qRed(colour) - entry.rgbRed;
        const int g = qGreen(colour) - entry.rgbGreen;
        const int b = qBlue(colour) - entry.rgbBlue;
        if (r * r + g * g + b * b < bestDistance) {
            bestDistance = r * r + g * g + b * b;
            best = qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
        }
    }
    return best;
}

TEST(GifWriter, OneRowOfFourPixelsOfIndexFiveIsTheKnownFile)
{
    TempDir dir;
    const auto file = dir.path() / "sample.gif";
    const IndexedBitmap picture(4, 1, {5, 5, 5, 5});
    ASSERT_TRUE(pictures::SAVEIMAGEGIF(file.string(), picture.dc(), picture.bitmap()));
    const std::string bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 801u);
    EXPECT_EQ(bytes.substr(0, 6), "GIF87a");
    EXPECT_EQ(word(bytes, 6), 4u);
    EXPECT_EQ(word(bytes, 8), 1u);
    EXPECT_EQ(uint8_t(bytes[10]), 0xF7);
    EXPECT_EQ(bytes[11], 0);
    EXPECT_EQ(bytes[12], 0);
    // The section's own table, red, green, blue.
    EXPECT_EQ(uint8_t(bytes[13 + 3 * 5]), 5);
    EXPECT_EQ(uint8_t(bytes[13 + 3 * 5 + 1]), 10);
    EXPECT_EQ(uint8_t(bytes[13 + 3 * 5 + 2]), 15);
    const std::string descriptor = bytes.substr(781, 11);
    EXPECT_EQ(std::vector<uint8_t>(descriptor.begin(), descriptor.end()),
        (std::vector<uint8_t>{0x2C, 0, 0, 0, 0, 4, 0, 1, 0, 0x07, 8}));
    const std::string data = bytes.substr(792);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.end()),
        (std::vector<uint8_t>{0x06, 0x00, 0x0B, 0x08, 0x2C, 0x10, 0x10, 0x00, 0x3B}));
}

TEST(GifWriter, ATrueColourPictureIsReducedToTheHalftoneTableAndReadsBackBottomRowFirst)
{
    const std::optional<QString> giftopnm = toolPath("giftopnm");
    const std::optional<QString> giftext = toolPath("giftext");
    const std::optional<QString> gif2rgb = toolPath("gif2rgb");
    if (!giftopnm || !giftext || !gif2rgb)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("giftopnm, giftext and gif2rgb (netpbm, giflib-tools)");
    // Wide enough for several sub-blocks and table clears: bands of colours
    // of the table and of colours between its entries.
    constexpr int width = 300;
    constexpr int height = 7;
    const MemoryBitmap picture(nullptr, width, height);
    ASSERT_TRUE(picture);
    const win::COLORREF colours[] = {win::RGB(255, 0, 0), win::RGB(0, 102, 204), win::RGB(192, 220, 192),
        win::RGB(10, 36, 106), win::RGB(200, 120, 30), win::RGB(127, 127, 127), win::RGB(250, 250, 250)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            win::SetPixelV(picture.dc(), x, y, colours[(x / 7 + y) % 7]);
    }
    TempDir dir;
    const auto file = dir.path() / "halftone.gif";
    ASSERT_TRUE(pictures::SAVEIMAGEGIF(file.string(), picture.dc(), picture.bitmap()));

    const ToolRun text = runTool(*giftext, {QString::fromStdString(file.string())});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("Screen Size - Width = 300, Height = 7")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Image Size - Left = 0, Top = 0, Width = 300, Height = 7"))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("BitsPerPixel = 8")) << text.out.toStdString();
    // The file's table: the default palette's colours, then the cube.
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(bytes.substr(13 + 3 * 13, 3), std::string("\xFF\x00\x00", 3)) << "entry 13: red";
    EXPECT_EQ(bytes.substr(13 + 3 * 21, 3), std::string("\x00\x00\x33", 3)) << "entry 21: (0, 0, 51)";

    const QImage decoded = decodedByNetpbm(*giftopnm, file);
    ASSERT_EQ(decoded.size(), QSize(width, height));
    const QImage source = win::imageFromBitmap(picture.bitmap());
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The file's first row is the bitmap's bottom row.
            const QRgb expected = nearestHalftone(source.pixel(x, height - 1 - y));
            wrong += (decoded.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(decoded.pixel(0, height - 1) & 0xFFFFFF, 0xFF0000u) << "a table colour stays itself";

    // giflib's own decoder agrees.
    const auto rgb = dir.path() / "halftone.rgb";
    const ToolRun raw = runTool(
        *gif2rgb, {"-1", "-o", QString::fromStdString(rgb.string()), QString::fromStdString(file.string())});
    ASSERT_EQ(raw.exitCode, 0) << raw.err.toStdString();
    const std::string triples = fileBytes(rgb);
    ASSERT_EQ(triples.size(), size_t(width * height * 3));
    for (int i = 0; i < width * height; i += 37) {
        const QRgb pixel = decoded.pixel(i % width, i / width);
        EXPECT_EQ(uint8_t(triples[size_t(3 * i)]), qRed(pixel)) << i;
        EXPECT_EQ(uint8_t(triples[size_t(3 * i + 2)]), qBlue(pixel)) << i;
    }
}

TEST(GifWriter, ACallWhileTheWriterIsBusyWritesNothing)
{
    TempDir dir;
    const auto file = dir.path() / "busy.gif";
    const IndexedBitmap picture(2, 2, {1, 2, 0, 0, 3, 4, 0, 0});
    {
        const pictures::GifWriterBusy running;
        ASSERT_TRUE(running.held());
        const pictures::GifWriterBusy second;
        EXPECT_FALSE(second.held());
        EXPECT_FALSE(pictures::SAVEIMAGEGIF(file.string(), picture.dc(), picture.bitmap()));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_TRUE(pictures::SAVEIMAGEGIF(file.string(), picture.dc(), picture.bitmap()));
}

TEST(GifWriter, FailuresLeaveNoFileAndTheWriterFree)
{
    TempDir dir;
    const IndexedBitmap picture(2, 1, {1, 2, 0, 0});
    // A folder that does not exist, and a name that is a folder.
    EXPECT_FALSE(
        pictures::SAVEIMAGEGIF((dir.path() / "missing" / "a.gif").string(), picture.dc(), picture.bitmap()));
    std::filesystem::create_directory(dir.path() / "taken.gif");
    EXPECT_FALSE(pictures::SAVEIMAGEGIF((dir.path() / "taken.gif").string(), picture.dc(), picture.bitmap()));
    EXPECT_FALSE(pictures::SAVEIMAGEGIF("", picture.dc(), picture.bitmap()));
    EXPECT_FALSE(pictures::SAVEIMAGEGIF((dir.path() / "none.gif").string(), picture.dc(), nullptr));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"taken.gif"}) << "no partial or temporary file";
    // The busy flag was let go on every one of those ways out.
    EXPECT_TRUE(pictures::SAVEIMAGEGIF((dir.path() / "after.gif").string(), picture.dc(), picture.bitmap()));
}

TEST(GifWriter, AWriteThatFailsHalfWayLeavesNoPartOfTheFile)
{
    TempDir dir;
    const auto file = dir.path() / "half.gif";
    const IndexedBitmap picture(4, 1, {5, 5, 5, 5});
    {
        const FileSizeLimit full(300); // of the 801 bytes
        EXPECT_FALSE(pictures::SAVEIMAGEGIF(file.string(), picture.dc(), picture.bitmap()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "neither the file nor a temporary one";
}

TEST(GifWriter, APictureWiderThanAGifCanDescribeWritesNoFile)
{
    TempDir dir;
    const auto file = dir.path() / "wide.gif";
    const MemoryBitmap wide(nullptr, pictures::kMostGifPixels + 1, 1);
    ASSERT_TRUE(wide);
    EXPECT_FALSE(pictures::SAVEIMAGEGIF(file.string(), wide.dc(), wide.bitmap()));
    EXPECT_FALSE(std::filesystem::exists(file));
    const MemoryBitmap high(nullptr, 1, pictures::kMostGifPixels + 1);
    ASSERT_TRUE(high);
    EXPECT_FALSE(pictures::SAVEIMAGEGIF(file.string(), high.dc(), high.bitmap()));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(GifWriter, AnExistingFileIsReplacedWhole)
{
    TempDir dir;
    const auto file = dir.path() / "again.gif";
    const IndexedBitmap small(1, 1, {9, 0, 0, 0});
    const IndexedBitmap large(4, 1, {5, 5, 5, 5});
    ASSERT_TRUE(pictures::SAVEIMAGEGIF(file.string(), large.dc(), large.bitmap()));
    ASSERT_TRUE(pictures::SAVEIMAGEGIF(file.string(), small.dc(), small.bitmap()));
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(word(bytes, 6), 1u);
    EXPECT_EQ(uint8_t(bytes.back()), 0x3B);
}

} // namespace
