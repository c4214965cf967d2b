// The platform's picture loader: image files of the common formats, made by
// netpbm, load with their pixels; metafiles load with their own size; what
// no reader decodes, what is damaged, or what announces more pixels than the
// limit, loads nothing.
#include "gdi_test_support.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi/objects/qt_images.h"
#include "win/resources/picture_loading.h"
#include "win/test/emf_builder.h"
#include "win/test/wmf_builder.h"

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace gditest;
namespace fs = std::filesystem;

// A 3 x 2 pixmap: red, green, blue over white, black, white.
const char kPixmap[] = "P3\n3 2\n255\n255 0 0  0 255 0  0 0 255\n255 255 255  0 0 0  255 255 255\n";

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The pixmap converted by a netpbm tool; empty when the tool is missing.
std::optional<fs::path> convertedBy(
    const testsupport::TempDir& dir, const QString& tool, const std::string& name)
{
    const fs::path ppm = dir.path() / "picture.ppm";
    writeFile(ppm, kPixmap);
    if (!picturetest::toolPath(tool))
        return std::nullopt;
    const picturetest::ToolRun run = picturetest::runTool(tool, {QString::fromStdString(ppm.string())});
    if (run.exitCode != 0)
        return std::nullopt;
    const fs::path out = dir.path() / name;
    writeFile(out, run.out.toStdString());
    return out;
}

struct FormatCase {
    const char* tool;
    const char* file;
};

class PictureLoading : public ::testing::TestWithParam<FormatCase> { };

TEST_P(PictureLoading, DecodesTheFileWithItsPixels)
{
    testsupport::TempDir dir;
    const std::optional<fs::path> file = convertedBy(dir, GetParam().tool, GetParam().file);
    if (!file)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING(GetParam().tool);
    const std::optional<LoadedPicture> picture = LoadPictureFile(file->c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    const QImage image = imageFromBitmap(picture->bitmap);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(2, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0x000000u);
    DeleteObject(picture->bitmap);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureLoading,
    ::testing::Values(
        FormatCase{"pnmtopng", "p.png"}, FormatCase{"ppmtobmp", "p.bmp"}, FormatCase{"pamtogif", "p.gif"}),
    [](const auto& info) { return std::string(info.param.tool); });

TEST(PictureLoadingFailures, GivesNothingForWhatNoReaderDecodes)
{
    testsupport::TempDir dir;
    const std::optional<fs::path> png = convertedBy(dir, "pnmtopng", "whole.png");
    if (!png)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("pnmtopng");
    const std::string bytes = picturetest::fileBytes(*png);
    writeFile(dir.path() / "cut.png", bytes.substr(0, bytes.size() / 2));
    writeFile(dir.path() / "text.png", "not a picture at all\n");
    writeFile(dir.path() / "empty.gif", "");

    for (const char* name : {"cut.png", "text.png", "empty.gif", "missing.png"})
        EXPECT_FALSE(LoadPictureFile((dir.path() / name).c_str())) << name;
    EXPECT_FALSE(LoadPictureFile(""));
    EXPECT_FALSE(LoadPictureFile(nullptr));
}

TEST(PictureLoadingFailures, RefusesAPictureThatAnnouncesMoreThanTheLimit)
{
    // A BMP header of 40000 x 40000 pixels over a few bytes: refused by its
    // header, before a gigabyte is asked for.
    std::string bmp(54, '\0');
    auto put32 = [&bmp](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + 16);
    put32(10, 54);
    put32(14, 40);
    put32(18, 40000);
    put32(22, 40000);
    bmp[26] = 1;
    bmp[28] = 24;
    bmp += std::string(16, '\x7F');
    testsupport::TempDir dir;
    writeFile(dir.path() / "huge.bmp", bmp);
    EXPECT_FALSE(LoadPictureFile((dir.path() / "huge.bmp").c_str()));
}

TEST(PictureLoadingSizes, HimetricRoundTripsAtTheScreenResolution)
{
    struct Case {
        int pixels;
        LONG himetric;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 26}, Case{96, 2540}, Case{100, 2646}, Case{4000, 105833}}) {
        EXPECT_EQ(PixelsToHimetric(c.pixels), c.himetric) << c.pixels;
        EXPECT_EQ(HimetricToPixels(c.himetric, 96), c.pixels) << c.pixels;
    }
    EXPECT_EQ(HimetricToPixels(2540, 300), 300);
}

} // namespace

// Metafiles are pictures of the loader too: no bitmap, but the metafile
// with its size in hundredths of a millimetre; damaged ones are none.
class MetafilePictures : public ::testing::Test {
protected:
    fs::path written(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const fs::path path = dir.path() / name;
        writeFile(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }

    testsupport::TempDir dir;
};

TEST_F(MetafilePictures, LoadWithTheirOwnSize)
{
    wintest::EmfBuilder emf(100, 50);
    emf.frame(0, 0, 4000, 2000).solidBrush(1, RGB(255, 0, 0)).select(1).rectangle(0, 0, 50, 50);
    wintest::WmfBuilder wmf(200, 100, 100);
    wmf.solidBrush(RGB(255, 0, 0)).select(0).rectangle(0, 0, 50, 50);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        MetafilePicture::Format format;
        LONG cx, cy;
    };
    const Case cases[] = {
        {"picture.emf", emf.bytes(), MetafilePicture::Format::Enhanced, 4000, 2000},
        {"picture.wmf", wmf.bytes(), MetafilePicture::Format::Windows, 5080, 2540},
        // The name does not count, the bytes do.
        {"metafile.png", wmf.bytes(), MetafilePicture::Format::Windows, 5080, 2540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LoadedPicture> picture = LoadPictureFile(written(c.name, c.bytes).c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->bitmap, nullptr);
        ASSERT_TRUE(picture->metafile);
        EXPECT_EQ(picture->metafile->format(), c.format);
        EXPECT_EQ(picture->himetricWidth(), c.cx);
        EXPECT_EQ(picture->himetricHeight(), c.cy);
    }
    // An enhanced metafile whose frame has no size takes its bounds at its
    // reference device's resolution: 100 x 50 pixels of a millimetre each.
    emf.frame(0, 0, 0, 0);
    const std::optional<LoadedPicture> bounds = LoadPictureFile(written("bounds.emf", emf.bytes()).c_str());
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->himetricWidth(), 10000);
    EXPECT_EQ(bounds->himetricHeight(), 5000);
}

TEST_F(MetafilePictures, ADamagedOrCutMetafileIsNoPicture)
{
    wintest::EmfBuilder emf(100, 50);
    emf.solidBrush(1, RGB(255, 0, 0)).select(1).rectangle(0, 0, 50, 50);
    wintest::WmfBuilder wmf(200, 100);
    wmf.solidBrush(RGB(255, 0, 0)).select(0).rectangle(0, 0, 50, 50);
    std::vector<uint8_t> badChecksum = wmf.bytes();
    badChecksum[20] ^= 0xFF;
    std::vector<uint8_t> badPoints = wintest::WmfBuilder(200, 100).record(0x0324, {50, 1, 1}).bytes();
    std::vector<uint8_t> badRecord = emf.bytes();
    badRecord[emf.size() - 20] = 0xFC; // the last drawing record's size reaches past the file
    const std::vector<uint8_t> cutEmf = emf.bytes(false);
    const std::vector<uint8_t> cutWmf = wmf.bytes(false);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"checksum.wmf", badChecksum},
        {"points.wmf", badPoints},
        {"record.emf", badRecord},
        {"cut.emf", cutEmf},
        {"cut.wmf", cutWmf},
        {"header.wmf", std::vector<uint8_t>(cutWmf.begin(), cutWmf.begin() + 30)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(LoadPictureFile(written(name, bytes).c_str())) << name;
}
