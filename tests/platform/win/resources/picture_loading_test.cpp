// The platform's picture loader: image files of the common formats, made by
// netpbm, load with their pixels; what no reader decodes, or what announces
// more pixels than the limit, loads nothing.
#include "gdi_test_support.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi/objects/qt_images.h"
#include "win/resources/picture_loading.h"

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
