// Metafiles written by libEMF, a producer we did not write, played onto
// memory bitmaps: each drawing's pixels where its frame puts them.
#include "gdi_test_support.h"
#include "generated_files.h"
#include "win/metafile/metafile_player.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace libemf_playback_test {

using namespace gditest;

// The generator's pictures are 200 x 200 pixels of its reference device.
constexpr int kSize = 200;

struct Pixel {
    int x, y;
    COLORREF colour;
};

// The box compared exactly with the smallest rectangle holding every pixel of colour.
struct Bounds {
    COLORREF colour;
    RECT box; // right and bottom exclusive
};

// Either list may be empty. Each entry is checked on a canvas of kSize * scale pixels a side.
struct Drawing {
    const char* name;
    int scale; // the picture played at this many times its size
    std::vector<Pixel> pixels;
    std::vector<Bounds> bounds;
};

struct LibEmf {
    static constexpr const char* program = TSQ_LIBEMF_DRAWINGS;
    static constexpr const char* missing = "libEMF (libemf-dev) and its drawings";
};

class LibEmfPlayback : public testsupport::GeneratedFilesTest<LibEmf> {
protected:
    // The libEMF file named name with ".emf" appended, among the generated files.
    static std::string path(const char* name) { return generatedFile(std::string(name) + ".emf").string(); }
};

TEST_F(LibEmfPlayback, EachDrawingLandsWhereItsFrameSays)
{
    // Boxes follow from GDI's rules. A rectangle without a pen fills one pixel short on the right
    // and bottom, so mapping's 200..800 of 1000 becomes 40..160 and then 40..159. world_transform
    // maps 10..50 through ×2 + 10 to 30..110 and then 30..109. rectangle at 2x spans 80..320, and
    // its outer pixel is outline, leaving red 81..319.
    const Drawing drawings[] = {
        {"rectangle", 1,
            {{100, 80, kRed}, {40, 80, kBlack}, {159, 80, kBlack}, {100, 40, kBlack}, {100, 119, kBlack},
                {100, 125, kWhite}, {165, 80, kWhite}, {20, 20, kWhite}},
            {}},
        {"rectangle", 2, {{200, 160, kRed}, {70, 160, kWhite}, {200, 250, kWhite}},
            {{kRed, {81, 81, 319, 239}}}},
        {"ellipse", 1, {{100, 100, kBlue}, {100, 25, kBlue}, {25, 25, kWhite}, {175, 175, kWhite}}, {}},
        {"polyline", 1,
            {{100, 100, kGreen}, {30, 96, kGreen}, {170, 104, kGreen}, {100, 92, kWhite}, {100, 108, kWhite}},
            {}},
        {"mapping", 1, {}, {{kRed, {40, 40, 159, 159}}}},
        {"saved_state", 1, {}, {{kBlue, {20, 20, 79, 79}}, {kRed, {100, 100, 149, 149}}}},
        {"world_transform", 1, {}, {{kRed, {30, 30, 109, 109}}}},
        {"figures", 1,
            {{20, 20, kGreen}, {50, 50, kWhite}, {80, 80, kGreen}, {120, 20, kRed}, {180, 80, kWhite},
                {150, 150, kBlue}, {150, 147, kBlue}, {150, 140, kWhite}, {150, 160, kWhite}},
            {}},
    };
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(d.scale) + "x");
        const int size = kSize * d.scale;
        const Canvas canvas(size, size);
        const HENHMETAFILE metafile = GetEnhMetaFileA(path(d.name).c_str());
        ASSERT_NE(metafile, nullptr);
        const RECT rect{0, 0, size, size};
        // Playing into the whole canvas stretches the 200-pixel frame to the canvas size, giving
        // the drawing's scale.
        EXPECT_TRUE(PlayEnhMetaFile(canvas.dc(), metafile, &rect));
        // Pixels are read from the canvas after deletion, so the handle is no longer needed.
        DeleteEnhMetaFile(metafile);
        for (const Pixel& p : d.pixels)
            EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
        for (const Bounds& b : d.bounds) {
            const RECT found = canvas.boundsOf(b.colour);
            EXPECT_EQ(found, b.box);
        }
    }
}

TEST_F(LibEmfPlayback, TextTakesItsFontColourAndPlace)
{
    const Canvas canvas(kSize, kSize);
    const HENHMETAFILE metafile = GetEnhMetaFileA(path("text").c_str());
    ASSERT_NE(metafile, nullptr);
    const RECT rect{0, 0, kSize, kSize};
    EXPECT_TRUE(PlayEnhMetaFile(canvas.dc(), metafile, &rect));
    DeleteEnhMetaFile(metafile);
    // "EMF" 40 pixels high from (20, 20): capitals some 28 pixels high.
    const RECT glyphs = canvas.boundsOf(kBlue);
    EXPECT_GE(glyphs.left, 20) << testing::PrintToString(glyphs);
    EXPECT_GE(glyphs.top, 20) << testing::PrintToString(glyphs);
    // Glyph shapes depend on the font found, so only loose bounds are checked: capitals of a
    // 40-pixel font stand at least 24 high.
    EXPECT_GE(glyphs.bottom - glyphs.top, 24) << testing::PrintToString(glyphs);
    // 20 plus the 40-pixel cell gives 60, and 62 allows two pixels more.
    EXPECT_LE(glyphs.bottom, 62) << testing::PrintToString(glyphs);
    // Three capitals are expected to span at least 60 pixels.
    EXPECT_GE(glyphs.right - glyphs.left, 60) << testing::PrintToString(glyphs);
}

} // namespace libemf_playback_test
