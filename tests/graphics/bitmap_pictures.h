// Pictures for the tests of the bitmap painters, made and transformed by
// netpbm's tools, so that what the kit draws is compared with what programs
// we did not write make of the same input.
#pragma once

#include "picture_files.h"
#include "win/gdi.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

inline constexpr win::COLORREF kGrey = win::RGB(128, 128, 128);

// The first tool of those the tests need that is not on PATH, or null.
inline const char* missingNetpbmTool()
{
    for (const char* tool : {"bash", "ppmmake", "pamcat", "pamtopnm", "ppmtobmp", "pnmtopng", "pamflip",
             "pnminvert", "pnmtile", "pamcut", "pamenlarge", "ppmchange", "bmptopnm", "giftopnm"}) {
        if (!picturetest::toolPath(tool))
            return tool;
    }
    return nullptr;
}

// A PPM picture from a pipeline of netpbm tools; null when it fails.
inline QImage netpbm(const std::string& pipeline)
{
    const auto run
        = picturetest::runTool("bash", {"-c", QString::fromStdString("set -o pipefail; " + pipeline)});
    if (run.exitCode != 0)
        return {};
    return QImage::fromData(run.out, "PPM").convertToFormat(QImage::Format_RGB32);
}

// A 9 x 5 picture of six blocks of unequal sizes, so that every turn, mirror
// and shift by a row or column shows: red 3 x 2 (the top-left corner), green
// 2 x 2, blue 4 x 2 above yellow 5 x 3, black 1 x 3 and cyan 3 x 3. No pixel
// is white. Written to `dir` as picture.ppm, picture.bmp and picture.png.
inline bool makeBlockPicture(const std::filesystem::path& dir)
{
    return !netpbm("cd '" + dir.string()
        + "' && ppmmake red 3 2 > a && ppmmake green 2 2 > b && ppmmake blue 4 2 > c"
          " && ppmmake yellow 5 3 > e && ppmmake black 1 3 > f && ppmmake cyan 3 3 > g"
          " && pamcat -lr a b c > top && pamcat -lr e f g > bottom"
          " && pamcat -tb top bottom | pamtopnm > picture.ppm && ppmtobmp picture.ppm 2>/dev/null > "
          "picture.bmp"
          " && pnmtopng picture.ppm 2>/dev/null > picture.png && cat picture.ppm")
                .isNull();
}

// The block picture after the tools of `filters` ("cat": as it is).
inline QImage blockPictureAfter(const std::filesystem::path& dir, const std::string& filters)
{
    return netpbm("< '" + (dir / "picture.ppm").string() + "' " + filters);
}

// Where two pictures differ, for the failure message.
inline ::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected)
{
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no expected picture";
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width() << "x" << expected.height();
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return ::testing::AssertionFailure()
                    << "pixel " << x << "," << y << " is " << std::hex << (actual.pixel(x, y) & 0xFFFFFF)
                    << ", expected " << (expected.pixel(x, y) & 0xFFFFFF);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
