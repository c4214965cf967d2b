// Windows metafiles written by libUEMF, a producer we did not write, played
// onto memory bitmaps: compared with the pictures libwmf's wmf2svg and
// rsvg-convert make of the same files, and, where libwmf draws no picture to
// compare (clipping, arcs, bitmaps, a window turned upwards) or lays text
// out by fonts of its own, each drawing's pixels where its box puts them.
#include "gdi_test_support.h"
#include "generated_files.h"
#include "picture_files.h"
#include "picture_mixes.h"
#include "skip_or_fail.h"
#include "win/metafile/wmf_player.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

using namespace gditest;

// The generator's pictures: boxes of 200 x 200 units, played 200 x 200
// pixels.
constexpr int kSize = 200;
constexpr COLORREF kGround = RGB(255, 255, 224);

std::vector<uint8_t> bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LibUemf {
    static constexpr const char* program = TSQ_LIBUEMF_DRAWINGS;
    static constexpr const char* missing = "libUEMF (libuemf-dev) and its drawings";
};

class LibUemfPlayback : public testsupport::GeneratedFilesTest<LibUemf> {
protected:
    static std::filesystem::path path(const char* name) { return generatedFile(std::string(name) + ".wmf"); }

    // The drawing played over a white bitmap of its size.
    static QImage played(const char* name)
    {
        const Canvas canvas(kSize, kSize);
        EXPECT_TRUE(win::detail::wmf::play(canvas.dc(), bytesOf(path(name)), {0, 0, kSize, kSize})) << name;
        return canvas.image();
    }
};

// libwmf's picture of the drawing through SVG, at the same size; a null
// image when a tool fails.
QImage drawnByLibwmf(const QString& wmf2svg, const QString& rsvg, const std::filesystem::path& file)
{
    const QString svg = QString::fromStdString(file.string()) + ".svg";
    const QString png = QString::fromStdString(file.string()) + ".png";
    if (picturetest::runTool(wmf2svg, {"-o", svg, QString::fromStdString(file.string())}).exitCode != 0
        || picturetest::runTool(
               rsvg, {"-w", QString::number(kSize), "-h", QString::number(kSize), svg, "-o", png})
                .exitCode
            != 0)
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

TEST_F(LibUemfPlayback, EachDrawingLooksAsLibwmfDrawsIt)
{
    const std::optional<QString> wmf2svg = picturetest::toolPath("wmf2svg");
    const std::optional<QString> rsvg = picturetest::toolPath("rsvg-convert");
    if (!wmf2svg || !rsvg)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("wmf2svg (libwmf-bin) and rsvg-convert (librsvg2-bin)");
    struct Drawing {
        const char* name;
        // Not compared: where libwmf fills a polyline (its SVG leaves the
        // fill on).
        std::vector<QRect> skipped;
    };
    const Drawing drawings[] = {
        {"shapes", {QRect(100, 110, 90, 80)}},
        {"objects", {}},
        {"mapping", {}},
        {"saved_state", {}},
        {"hole", {}},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        QImage ours = played(drawing.name);
        QImage theirs = drawnByLibwmf(*wmf2svg, *rsvg, path(drawing.name));
        ASSERT_EQ(theirs.size(), ours.size());
        for (const QRect& skipped : drawing.skipped) {
            for (QImage* picture : {&ours, &theirs}) {
                for (int y = skipped.top(); y <= skipped.bottom(); ++y) {
                    for (int x = skipped.left(); x <= skipped.right(); ++x)
                        picture->setPixel(x, y, qRgb(255, 255, 224));
                }
            }
        }
        const int allowed = kSize * kSize / 1000;
        EXPECT_LE(testsupport::pixelsWithoutNeighbour(ours, theirs), allowed);
        EXPECT_LE(testsupport::pixelsWithoutNeighbour(theirs, ours), allowed);
    }
}

TEST_F(LibUemfPlayback, TextTakesTheFilesFontAndPlace)
{
    // "WMF", 40 units high from (20, 20), its top aligned there: capital
    // letters some 28 pixels high a few pixels below the top.
    const QImage picture = played("text");
    QRect letters;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (Canvas::colorAt(picture, x, y) == kBlue)
                letters |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_GE(letters.left(), 20);
    EXPECT_LE(letters.left(), 24);
    EXPECT_GE(letters.top(), 22);
    EXPECT_LE(letters.top(), 32);
    EXPECT_GE(letters.height(), 26);
    EXPECT_LE(letters.height(), 31);
    EXPECT_GE(letters.width(), 80);
    EXPECT_LE(letters.width(), 110);
}

TEST_F(LibUemfPlayback, WhatLibwmfDoesNotDrawLandsWhereTheBoxSays)
{
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    struct Drawing {
        const char* name;
        std::vector<Pixel> pixels;
    };
    const COLORREF black = kBlack;
    const Drawing drawings[] = {
        // Red only inside the clip (50, 20) - (150, 120); blue in its band
        // but for the part excluded (80 to 120 across).
        {"clipping",
            {{100, 70, kRed}, {40, 70, kGround}, {160, 70, kGround}, {100, 10, kGround}, {100, 130, kGround},
                {20, 170, kBlue}, {100, 170, kGround}, {150, 170, kBlue}, {100, 145, kBlue}}},
        // The pie's upper-right quarter, the chord's lower-left half, the
        // rounded rectangle's middle but not its corner, the arc's upper
        // half.
        {"figures",
            {{140, 30, kRed}, {60, 30, kGround}, {40, 170, kBlue}, {85, 125, kGround},
                {155, 150, RGB(0, 160, 0)}, {121, 111, kGround}, {100, 62, black}, {100, 139, kGround}}},
        // Red and green over blue and white, the bitmap's rows upright.
        {"bitmap",
            {{50, 50, kRed}, {150, 50, RGB(0, 160, 0)}, {50, 150, kBlue}, {150, 150, kWhite},
                {10, 10, kGround}}},
        // y upwards: red in the lower left, blue in the upper right.
        {"upwards", {{50, 150, kRed}, {150, 50, kBlue}, {50, 50, kGround}, {150, 150, kGround}}},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        const QImage picture = played(drawing.name);
        for (const Pixel& p : drawing.pixels)
            EXPECT_EQ(Canvas::colorAt(picture, p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
}

} // namespace
