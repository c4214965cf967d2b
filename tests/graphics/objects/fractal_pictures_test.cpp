// Reference pictures of the fractal drawing: the default picture, a
// Julia-type picture and each colour scheme of escaped and of inside
// pixels, each with pixel facts worked out by hand from the formulas. The
// corner pixel (-1.5, -1.1) of the default window escapes after 2 steps
// (t = 2/64, its fourth root 0.4204); the pixel at (-0.204, 0.009) lies in
// the main cardioid.
#include "fractal_canvas.h"
#include "graphics/context/colour_table.h"
#include "kit_canvas.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using fractaltest::FractalCanvas;
using fractaltest::paramsWith;
using testsupport::kitPixel;

namespace fractal_pictures_test {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr win::COLORREF kGround = win::RGB(128, 128, 128);
// The background colour of the scheme pictures; reduced it is pure blue.
constexpr win::COLORREF kBackground = win::RGB(40, 90, 200);
// Pixel (103, 60): c = (-0.204, 0.009), inside the main cardioid.
constexpr int kInsideCol = 103;
constexpr int kInsideRow = 60;

struct PictureCase {
    const char* name;
    std::vector<std::pair<int, rt::Usual>> entries;
    std::optional<win::COLORREF> corner; // pixel (0, 0), when the formulas fix it
    std::optional<win::COLORREF> inside; // pixel (103, 60), when the formulas fix it
};

class FractalPicture : public ::testing::TestWithParam<PictureCase> { };

TEST_P(FractalPicture, MatchesItsReferenceAndItsFacts)
{
    const PictureCase& c = GetParam();
    FractalCanvas canvas(kWidth, kHeight, kGround);
    // The default and the Julia picture keep the default white background.
    if (std::string(c.name).starts_with("fractal_escaped")
        || std::string(c.name).starts_with("fractal_inside"))
        canvas.g.SETBACKGROUNDCOLOR(gui::COLOR(kBackground));
    canvas.g.PAINTFRACTAL(0, 0, kWidth, kHeight, 0, paramsWith(c.entries));
    const QImage picture = canvas.picture();
    if (c.corner) {
        EXPECT_EQ(kitPixel(picture, 0, 0), *c.corner) << c.name;
    }
    if (c.inside) {
        EXPECT_EQ(kitPixel(picture, kInsideCol, kInsideRow), *c.inside) << c.name;
    }
    testsupport::expectMatchesReference(picture, std::string(c.name) + ".png");
}

win::COLORREF tableRow(size_t row)
{
    const graphics::ColorRow& r = graphics::g_colorTable.at(row - 1);
    return win::RGB(win::BYTE(r.red), win::BYTE(r.green), win::BYTE(r.blue));
}

// The escaped pictures show escaped scheme k (entry 11) around a black
// inside (a background one for k = 1); the inside pictures show inside
// scheme k (entry 14) with the escaped pixels left out on the grey ground.
// The corner's ramp value is 255 x 0.4204 = 107.
const win::COLORREF kBlack = win::RGB(0, 0, 0);
const PictureCase kPictures[] = {
    {"fractal_default", {}, win::RGB(255, 107, 107), win::RGB(255, 255, 255)},
    // The rabbit: c = -0.123 + 0.745i over -1.6..1.6 by -1.0..1.0; the
    // corner (-1.6, -1.0) escapes after 2 steps.
    {"fractal_julia", {{1, 1.0}, {2, -1.0}, {3, 1.6}, {4, -1.6}, {9, -0.123}, {10, 0.745}},
        win::RGB(255, 107, 107), std::nullopt},
    {"fractal_escaped_0", {{11, 0}, {14, 1}}, kGround, kBlack},
    {"fractal_escaped_1", {{11, 1}, {14, 2}}, kBlack, kBackground},
    {"fractal_escaped_2", {{11, 2}, {14, 1}}, kBackground, kBlack},
    {"fractal_escaped_3", {{11, 3}, {14, 1}}, win::RGB(255, 107, 107), kBlack},
    {"fractal_escaped_4", {{11, 4}, {14, 1}}, win::RGB(107, 255, 255), kBlack},
    // The background reduced is pure blue.
    {"fractal_escaped_5", {{11, 5}, {14, 1}}, win::RGB(107, 107, 255), kBlack},
    {"fractal_escaped_6", {{11, 6}, {14, 1}}, std::nullopt, kBlack}, // see below
    // Rainbow: v = 2 of the unit 64/3, green 255 x 2 / 21.33 = 23.9.
    {"fractal_escaped_7", {{11, 7}, {14, 1}}, win::RGB(0, 24, 255), kBlack},
    {"fractal_inside_0", {{11, 0}, {14, 0}}, kGround, kGround},
    {"fractal_inside_1", {{11, 0}, {14, 1}}, kGround, kBlack},
    {"fractal_inside_2", {{11, 0}, {14, 2}}, kGround, kBackground},
    {"fractal_inside_3", {{11, 0}, {14, 3}}, kGround, std::nullopt},
    {"fractal_inside_4", {{11, 0}, {14, 4}}, kGround, std::nullopt},
    {"fractal_inside_5", {{11, 0}, {14, 5}}, kGround, std::nullopt},
    {"fractal_inside_6", {{11, 0}, {14, 6}}, kGround, std::nullopt},
    {"fractal_inside_7", {{11, 0}, {14, 7}}, kGround, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Pictures, FractalPicture, ::testing::ValuesIn(kPictures),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(FractalPictures, TheTableSchemeTakesTheRowOfTheStepCount)
{
    // 2 of 64 steps x 411 rows = 12.8: row 12.
    FractalCanvas canvas(kWidth, kHeight, kGround);
    canvas.g.PAINTFRACTAL(0, 0, kWidth, kHeight, 0, paramsWith({{11, 6}, {14, 6}}));
    ASSERT_EQ(graphics::g_colorTable.size(), graphics::kBuiltInColorCount);
    EXPECT_EQ(kitPixel(canvas.picture(), 0, 0), tableRow(12));
}

} // namespace fractal_pictures_test
