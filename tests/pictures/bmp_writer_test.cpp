// BMP files: 24-bit rows padded to four bytes, bottom row first, whatever
// the bitmap, read back by netpbm's bmptopnm; failures leave no file.
#include "picture_files.h"
#include "pictures/bmp_writer.h"
#include "pictures/memory_bitmap.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace picturetest;
using pictures::MemoryBitmap;
using testsupport::TempDir;

const auto kStockPalette
    = [] { return static_cast<win::HPALETTE>(win::GetStockObject(win::DEFAULT_PALETTE)); };

// 5 x 3 pixels of different colours: rows of 15 bytes padded to 16.
void paintSample(win::HDC hdc)
{
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            win::SetPixelV(
                hdc, x, y, win::RGB(win::BYTE(40 * x + 3), win::BYTE(100 * y + 7), win::BYTE(x * y + 11)));
    }
}

TEST(BmpWriter, TwentyFourBitRowsPaddedToFourBytesBottomRowFirst)
{
    const MemoryBitmap picture(nullptr, 5, 3);
    ASSERT_TRUE(picture);
    paintSample(picture.dc());
    TempDir dir;
    const auto file = dir.path() / "sample.bmp";
    ASSERT_TRUE(pictures::SAVEIMAGEOLE(file.string(), picture.bitmap(), kStockPalette()));
    const std::string bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 54u + 16u * 3u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(dword(bytes, 2), 54u + 48u);
    EXPECT_EQ(dword(bytes, 10), 54u);
    EXPECT_EQ(dword(bytes, 14), 40u);
    EXPECT_EQ(dword(bytes, 18), 5u);
    EXPECT_EQ(dword(bytes, 22), 3u) << "positive: bottom row first";
    EXPECT_EQ(word(bytes, 26), 1u);
    EXPECT_EQ(word(bytes, 28), 24u);
    EXPECT_EQ(dword(bytes, 30), 0u);
    EXPECT_EQ(dword(bytes, 34), 48u);
    // The first row in the file is the bottom row (y = 2): blue, green, red.
    EXPECT_EQ(uint8_t(bytes[54]), 11);
    EXPECT_EQ(uint8_t(bytes[55]), 207);
    EXPECT_EQ(uint8_t(bytes[56]), 3);
    EXPECT_EQ(bytes[54 + 15], 0) << "the padding byte";
}

TEST(BmpWriter, BmptopnmReadsThePixelsBack)
{
    const std::optional<QString> bmptopnm = toolPath("bmptopnm");
    if (!bmptopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("bmptopnm (netpbm)");
    const MemoryBitmap picture(nullptr, 5, 3);
    paintSample(picture.dc());
    TempDir dir;
    const auto file = dir.path() / "sample.bmp";
    ASSERT_TRUE(pictures::SAVEIMAGEOLE(file.string(), picture.bitmap(), kStockPalette()));
    const QImage decoded = decodedByNetpbm(*bmptopnm, file);
    EXPECT_EQ(decoded, win::imageFromBitmap(picture.bitmap()));
    const ToolRun verbose = runTool(*bmptopnm, {"-verbose", QString::fromStdString(file.string())});
    EXPECT_TRUE(verbose.err.contains("Bits per pixel in raster: 24")) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains("Row order: bottom up")) << verbose.err.toStdString();
}

TEST(BmpWriter, AWriteThatFailsHalfWayLeavesNoPartOfTheFile)
{
    const MemoryBitmap picture(nullptr, 40, 40);
    TempDir dir;
    {
        const FileSizeLimit full(1000); // of 54 + 40 * 120 bytes
        EXPECT_FALSE(
            pictures::SAVEIMAGEOLE((dir.path() / "half.bmp").string(), picture.bitmap(), kStockPalette()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "neither the file nor a temporary one";
}

TEST(BmpWriter, FailuresLeaveNoFileAndKeepAnExistingOne)
{
    const MemoryBitmap picture(nullptr, 2, 2);
    TempDir dir;
    EXPECT_FALSE(pictures::SAVEIMAGEOLE("", picture.bitmap(), kStockPalette()));
    EXPECT_FALSE(
        pictures::SAVEIMAGEOLE((dir.path() / "missing" / "a.bmp").string(), picture.bitmap(), nullptr));
    const auto kept = dir.path() / "kept.bmp";
    std::filesystem::create_directory(kept);
    EXPECT_FALSE(pictures::SAVEIMAGEOLE(kept.string(), picture.bitmap(), nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(kept));
    EXPECT_FALSE(pictures::SAVEIMAGEOLE((dir.path() / "none.bmp").string(), nullptr, nullptr));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "no partial or temporary file";
}

} // namespace
